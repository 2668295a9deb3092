#include "app/startup.h"

#include "core/analysis/data_module.h"
#include "app/command_line.h"
#include "core/app/data_folder.h"
#include "core/app/fonts.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/test_files.h"
#include "core/export/default_files.h"

#include <QApplication>
#include <QDir>
#include <QFuture>
#include <QStyleFactory>
#include <QtConcurrent/QtConcurrentRun>

#include <future>
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace kov {

namespace {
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

void configureApplication() {
  if (g_fontConfiguration.valid()) g_fontConfiguration.get();
  nameApplication();
  QApplication::setApplicationDisplayName(QStringLiteral("Kovantel 4.0"));
  // Wayland matches windows to the desktop entry, and so to the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("br.com.kovantel.Kovantel4Desktop"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
  DataFolder::ensureFolders(&failures.folders);
  installDefaultFiles(&failures.files);
  failures.databasePath = DataFolder::databasePath();
  QString error;
  if (!TDataModule11::prepareStore(failures.databasePath, &error))
    failures.databaseError = error.isEmpty() ? QStringLiteral("erro desconhecido") : error;
  return failures;
}

QString startupFailureMessage(const StartupFailures &failures) {
  if (!failures.any()) return QString();
  const auto insideFailedFolder = [&failures](const QString &file) {
    for (const QString &folder : failures.folders)
      if (file.startsWith(folder + QLatin1Char('/'))) return true;
    return false;
  };
  QStringList lines;
  for (const QString &folder : failures.folders)
    lines << QStringLiteral("Pasta: ") + QDir::toNativeSeparators(folder);
  for (const QString &file : failures.files)
    if (!insideFailedFolder(file)) lines << QStringLiteral("Arquivo: ") + QDir::toNativeSeparators(file);
  if (!failures.databaseError.isEmpty())
    lines << QStringLiteral("Banco de dados: %1 (%2)")
                 .arg(QDir::toNativeSeparators(failures.databasePath), failures.databaseError);
  return QStringLiteral("Não foi possível criar os arquivos de dados do Kovantel:\n\n") +
         lines.join(QLatin1Char('\n')) +
         QStringLiteral("\n\nO programa será aberto mesmo assim, mas o que depende desses arquivos não "
                        "vai funcionar. Verifique se há espaço livre no disco e permissão de gravação "
                        "em %1.")
             .arg(QDir::toNativeSeparators(DataFolder::root()));
}

void beginDataFolderPreparation() {
  if (!g_preparation.isValid()) g_preparation = QtConcurrent::run(prepareDataFolder);
}

void startProgram(const QString &testFile) {
  beginDataFolderPreparation();
  createScreens();
  // Building the screens reads none of the files prepared there; what comes
  // after (the message, the recovery, a test file) waits for them.
  const QString problems = startupFailureMessage(g_preparation.result());
  g_preparation = QFuture<StartupFailures>();
  if (!problems.isEmpty()) services().message(problems);
  runGuarded([&testFile] {
    // A recovered test is unsaved: opening the given file asks first whether to save it.
    offerRecovery();
    if (!testFile.isEmpty()) openTestAt(testFile);
  });
}

}  // namespace kov
