#include "app/startup.h"

#include "core/analysis/data_module.h"
#include "app/command_line.h"
#include "core/app/data_folder.h"
#include "core/app/fonts.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/single_instance.h"
#include "app/test_files.h"
#include "app/translations.h"
#include "core/export/default_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QStyleFactory>
#include <QtConcurrent/QtConcurrentRun>

#include <future>
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};
std::future<int> g_fontConfiguration;
QFuture<StartupFailures> g_preparation;
}  // namespace

void nameApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Kovantel"));
  // Also the window class (WM_CLASS) that the desktop entry's StartupWMClass names.
  QCoreApplication::setApplicationName(QStringLiteral("Kovantel4_Desktop"));
  QCoreApplication::setApplicationVersion(programVersion());
}

void beginFontConfiguration() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // Qt's font database here is fontconfig, loaded along with Qt; it loads its
  // configuration once, whichever thread asks first.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init && !g_fontConfiguration.valid()) g_fontConfiguration = std::async(std::launch::async, init);
#endif
}

void configureApplication(const QString &language) {
  if (g_fontConfiguration.valid()) g_fontConfiguration.get();
  nameApplication();
  QApplication::setApplicationDisplayName(QStringLiteral("Kovantel 4.0"));
  // Wayland matches windows to the desktop entry, and so to the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("br.com.kovantel.Kovantel4Desktop"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  installTranslations(startLanguage(language));
  // The program ends when a full-window screen is closed, not when the last
  // window happens to be hidden (the planner hides the main window).
  QApplication::setQuitOnLastWindowClosed(false);
  // Controls without a font of their own use the program's font as well, so
  // every screen looks the same whatever fonts the system has.
  QFont font = QApplication::font();
  font.setFamilies(fonts::families(fonts::family()));
  QApplication::setFont(font);
}

StartupFailures prepareDataFolder() {
  StartupFailures failures;
  // First: what cannot be written there goes to a folder of the run instead.
  failures.folderProblem = DataFolder::checkWritable();
  const FolderClaim claim = dataFolderClaim();
  if (claim.outcome == FolderClaim::Outcome::Shared) {
    failures.shared = true;
    failures.sharedWith = claim.holder;
  }
  DataFolder::ensureFolders(&failures.folders);
  installDefaultFiles(&failures.files, programLanguage());
  failures.databasePath = DataFolder::databasePath();
  // The other copy holds the database for its whole run; a folder that takes
  // no writes takes no results: either is told once, by its cause.
  if (failures.folderProblem != FolderProblem::None || failures.shared) return failures;
  QString error;
  if (!TDataModule11::prepareStore(failures.databasePath, &error))
    failures.databaseError = error.isEmpty() ? Texts::tr("erro desconhecido") : error;
  return failures;
}

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Why the data folder takes no writes, as the first line of its paragraph.
QString folderSentence(FolderProblem problem) {
  switch (problem) {
    case FolderProblem::ReadOnly:
      return Texts::tr("A pasta de dados do Kovantel está num disco somente para leitura:");
    case FolderProblem::NoPermission:
      return Texts::tr("Você não tem permissão de gravação na pasta de dados do Kovantel:");
    case FolderProblem::Full:
      return Texts::tr("O disco da pasta de dados do Kovantel está cheio:");
    case FolderProblem::Missing:
      return Texts::tr("A pasta de dados do Kovantel não existe e não pôde ser criada:");
    case FolderProblem::Unwritable:
    case FolderProblem::None:
      break;
  }
  return Texts::tr("O sistema não permite gravar na pasta de dados do Kovantel:");
}

}  // namespace

QString startupFailureMessage(const StartupFailures &failures) {
  if (!failures.any()) return QString();
  QStringList paragraphs;
  if (failures.folderProblem != FolderProblem::None) {
    // The files the program brings along then go to a temporary folder; one
    // that could not be put there is told by what it is for, not by that path.
    const bool templateMissing = failures.files.contains(DataFolder::reportTemplatePath());
    const bool guidesMissing = failures.files.size() > (templateMissing ? 1 : 0);
    QString consequence = Texts::tr(
        "Por isso os resultados não serão gravados no banco de dados, a lista de ensaios recentes não muda e o "
        "ensaio não terá cópia de recuperação: salve-o com Ctrl+S em outro disco ou pasta para não perder o "
        "trabalho.");
    if (guidesMissing) consequence += Texts::tr(" Os guias de ajuda não poderão ser abertos.");
    if (templateMissing) consequence += Texts::tr(" O relatório não poderá ser gerado.");
    if (failures.folderProblem == FolderProblem::Full)
      consequence += Texts::tr(" Assim que houver espaço livre, o programa volta a gravar.");
    paragraphs << folderSentence(failures.folderProblem) + QLatin1Char('\n') + native(DataFolder::root())
               << consequence
               << (templateMissing ? Texts::tr("A análise, os gráficos, a simulação e as exportações funcionam "
                                               "normalmente.")
                                   : Texts::tr("A análise, os gráficos, a simulação, o relatório e as "
                                               "exportações funcionam normalmente."));
    return paragraphs.join(QStringLiteral("\n\n"));
  } else if (failures.shared) {
    const QString who = failures.sharedWith.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failures.sharedWith);
    paragraphs << Texts::tr("Outra cópia do Kovantel%1 está aberta com esta pasta de dados e não respondeu:\n")
                          .arg(who) +
                      native(DataFolder::root())
               << Texts::tr("Por isso os resultados desta janela não serão gravados no banco de dados. O ensaio "
                            "tem a sua própria cópia de recuperação, e a análise, os gráficos, a simulação, o "
                            "relatório e as exportações funcionam normalmente.");
  } else if (!failures.databaseError.isEmpty()) {
    paragraphs << Texts::tr("O banco de dados de resultados não pôde ser preparado: %1.\n%2")
                      .arg(failures.databaseError, native(failures.databasePath))
               << Texts::tr("Os resultados não serão gravados nele, mas a análise, os gráficos, a simulação, o "
                            "relatório e as exportações funcionam normalmente.");
  }
  const auto insideFailedFolder = [&failures](const QString &file) {
    for (const QString &folder : failures.folders)
      if (file.startsWith(folder + QLatin1Char('/'))) return true;
    return false;
  };
  QStringList lines;
  // Each path listed is the one that could not be made: when something is
  // there, it is in the way.
  bool obstructed = true;
  for (const QString &folder : failures.folders) {
    lines << Texts::tr("Pasta: %1").arg(native(folder));
    obstructed = obstructed && QFileInfo::exists(folder);
  }
  for (const QString &file : failures.files) {
    if (insideFailedFolder(file)) continue;
    lines << Texts::tr("Arquivo: %1").arg(native(file));
    obstructed = obstructed && QFileInfo::exists(file);
  }
  if (!lines.isEmpty())
    paragraphs << Texts::tr("Não foi possível criar estes arquivos de dados do Kovantel:")
               << lines.join(QLatin1Char('\n'))
               << (obstructed ? Texts::tr("O que depende deles não vai funcionar. Há uma pasta ou um arquivo com "
                                          "o mesmo nome no lugar de cada um: renomeie-o ou tire-o de lá.")
                              : Texts::tr("O que depende deles não vai funcionar."));
  return paragraphs.join(QStringLiteral("\n\n"));
}

void beginDataFolderPreparation() {
  if (!g_preparation.isValid()) g_preparation = QtConcurrent::run(prepareDataFolder);
}

void startProgram(const QString &testFile) {
  beginDataFolderPreparation();
  createScreens();
  // Building the screens reads none of the files prepared there; what comes
  // after (the message, the recovery, a test file) waits for them.
  const StartupFailures failures = g_preparation.result();
  g_preparation = QFuture<StartupFailures>();
  // Told once, here: the store's and the working copy's failures stay quiet.
  if (failures.storeUnusable() && screens().DataModule11) screens().DataModule11->failureAlreadyTold();
  if (failures.folderProblem != FolderProblem::None) workingCopyCannotBeWritten();
  const QString problems = startupFailureMessage(failures);
  if (!problems.isEmpty()) services().message(problems);
  runGuarded([&testFile] {
    // A recovered test is unsaved: opening the given file asks first whether to save it.
    offerRecovery();
    if (!testFile.isEmpty()) openTestAt(testFile);
  });
  serveHandedRequests();
}

}  // namespace kov
