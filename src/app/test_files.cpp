#include "app/test_files.h"

#include "app/recent_tests_panel.h"
#include "app/screens.h"
#include "app/colors.h"
#include "app/services.h"
#include "app/widgets.h"
#include "app/workflow.h"
#include "core/app/fonts.h"
#include "core/app/data_folder.h"
#include "core/app/errors.h"
#include "core/app/file_save.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QHBoxLayout>
#include <QLocale>
#include <QSettings>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>

namespace kov {

namespace {

const QString kRecoveredFileKey = QStringLiteral("Recuperacao/arquivo");

// The file the test belongs to and the test as it was when last saved or
// opened (without the time and version of the save, which the screens do not
// hold). Without a file, `clean` is the screens as the program started.
struct FileState {
  QString path;
  TestFile clean;
  // A recovered test that was never saved to a file of its own.
  bool recovered = false;
};
FileState g_state;

// The test as last written to the working copy; `written` is false while the
// data folder holds none of this program's.
struct WorkingCopy {
  bool written = false;
  TestFile contents;
  QString originalPath;
};
WorkingCopy g_copy;

// One writer thread, so the working copy is never written twice at once.
QThreadPool &writerPool() {
  static QThreadPool *pool = [] {
    auto *p = new QThreadPool;
    p->setMaxThreadCount(1);
    return p;
  }();
  return *pool;
}
QFuture<void> g_write;

TestFile withoutStamp(TestFile file) {
  file.saved = QDateTime();
  file.programVersion.clear();
  return file;
}

QSettings programSettings() { return QSettings(DataFolder::settingsPath(), QSettings::IniFormat); }

void remember(const QString &path, const TestFile &file) {
  QSettings settings = programSettings();
  rememberRecentTest(settings, {QFileInfo(path).absoluteFilePath(), file.saved.isValid() ? file.saved : QDateTime::currentDateTime(),
                                file.test.masses.trays(), file.test.masses.repetitions()});
  refreshRecentTests();
}

void discardWorkingCopy() {
  finishWorkingCopy();
  if (!g_copy.written && !QFile::exists(DataFolder::workingCopyPath())) return;
  QFile::remove(DataFolder::workingCopyPath());
  QSettings settings = programSettings();
  settings.remove(kRecoveredFileKey);
  g_copy = WorkingCopy();
}

// The test is now the one of the file at `path`: `saved` is the file as
// written or read, `shown` the test as the screens hold it.
void belongTo(const QString &path, const TestFile &saved, const TestFile &shown) {
  g_state = {path, withoutStamp(shown), false};
  remember(path, saved);
  discardWorkingCopy();
  refreshWindowTitle();
}

// Writes the test to `path`; the file becomes the test's file.
void writeTo(const QString &path) {
  TestFile file = currentTestFile();
  file.saved = QDateTime::currentDateTime();
  try {
    writeTestFile(path, file);
  } catch (const UserError &e) {
    services().message(e.message());
    return;
  }
  belongTo(QFileInfo(path).absoluteFilePath(), file, file);
}

// Opening another test replaces the one on the screens: unsaved changes are
// saved or left as the user says. False when the user stays with them.
bool mayReplaceTest() {
  if (!testFileModified()) return true;
  const int answer = services().ask(QStringLiteral("Salvar as alterações do ensaio antes de abrir outro?"),
                                    {QStringLiteral("Salvar"), QStringLiteral("Não salvar"), QStringLiteral("Cancelar")},
                                    0, 2);
  if (answer == 2) return false;
  if (answer == 0) saveTest();
  return answer == 1 || !testFileModified();
}

void openRead(const QString &path) {
  TestFile file;
  try {
    file = readTestFile(path);
  } catch (const UserError &e) {
    services().message(e.message());
    return;
  }
  if (!mayReplaceTest()) return;
  openTestFile(file);
  // What the screens show of the file (its masses in the locale's decimal
  // mark) is the test without changes.
  belongTo(QFileInfo(path).absoluteFilePath(), file, currentTestFile());
}

}  // namespace

void saveTest() {
  if (g_state.path.isEmpty()) {
    saveTestAs();
    return;
  }
  writeTo(g_state.path);
}

void saveTestAs() {
  SaveDialogOptions options;
  options.filter = kTestFileFilter;
  options.defaultSuffix = kTestFileSuffix;
  options.title = QStringLiteral("Salvar ensaio");
  options.fileName = g_state.path.isEmpty() ? QString() : QFileInfo(g_state.path).fileName();
  QString path = services().saveFile(options);
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".") + kTestFileSuffix, Qt::CaseInsensitive))
    path += QStringLiteral(".") + kTestFileSuffix;
  writeTo(path);
}

void openTest() {
  const QString path = services().openFile(kTestFileFilter, QStringLiteral("Abrir ensaio"));
  if (!path.isEmpty()) openRead(path);
}

bool openTestAt(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    QSettings settings = programSettings();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    bool listed = false;
    for (const RecentTest &test : readRecentTests(settings)) listed = listed || test.path == absolute;
    forgetRecentTest(settings, absolute);
    refreshRecentTests();
    services().message(listed ? QStringLiteral("O arquivo \"%1\" não existe mais e foi retirado da lista de ensaios "
                                               "recentes.")
                                    .arg(QDir::toNativeSeparators(path))
                              : QStringLiteral("O arquivo \"%1\" não existe.").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  openRead(path);
  return g_state.path == QFileInfo(path).absoluteFilePath() && !testFileModified();
}

void addTestFileShortcuts(QWidget *window) {
  const auto add = [window](const QKeySequence &keys, void (*handler)()) {
    auto *action = new QAction(window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [handler] { runGuarded(handler); });
    window->addAction(action);
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_S), &saveTest);
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &saveTestAs);
  add(QKeySequence(Qt::CTRL | Qt::Key_O), &openTest);
}

namespace {
const QString kButtonRowName = QStringLiteral("TestFileButtons");
}  // namespace

TestFileButtons makeTestFileButtons(QWidget *parent) {
  TestFileButtons buttons;
  buttons.row = new QWidget(parent);
  buttons.row->setObjectName(kButtonRowName);
  auto *row = new QHBoxLayout(buttons.row);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  const auto add = [&](const QString &name, const QString &text, void (*handler)()) {
    RoundedRect *button = makeCaptionButton(buttons.row, name, name + QStringLiteral("Caption"), text, fonts::ui(15),
                                            17, QMargins(8, 0, 8, 0));
    button->setFill(colors::SmallButton);
    setHoverFill(button, colors::Black);
    button->setFixedSize(130, 34);
    QObject::connect(button, &RoundedRect::clicked, button, [handler] { runGuarded(handler); });
    row->addWidget(button);
    return button;
  };
  buttons.open = add(QStringLiteral("OpenTestButton"), QStringLiteral("Abrir ensaio"), &openTest);
  buttons.save = add(QStringLiteral("SaveTestButton"), QStringLiteral("Salvar ensaio"), &saveTest);
  buttons.row->setFixedSize(270, 34);
  return buttons;
}

QWidget *testFileButtonsOf(const QWidget *screen) { return screen->findChild<QWidget *>(kButtonRowName); }

QString currentTestFilePath() { return g_state.path; }

bool testFileModified() { return withoutStamp(currentTestFile()) != g_state.clean; }

namespace {
// The title for the test with or without unsaved changes.
QString titleWith(bool modified) {
  const QString program = QStringLiteral("Kovantel 4.0");
  if (g_state.recovered) return QStringLiteral("Ensaio recuperado* — ") + program;
  if (g_state.path.isEmpty()) return program;
  // "[*]" is the window's placeholder for the modified mark; a name holding it
  // is shown as it is.
  QString name = QFileInfo(g_state.path).fileName().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  if (modified) name += QLatin1Char('*');
  return name + QStringLiteral(" — ") + program;
}

void setWindowTitle(const QString &title) {
  if (ScreenWindow *window = screens().window)
    if (window->windowTitle() != title) window->setWindowTitle(title);
}
}  // namespace

QString testFileWindowTitle() { return titleWith(testFileModified()); }

void refreshWindowTitle() { setWindowTitle(testFileWindowTitle()); }

void forgetTestFile() {
  finishWorkingCopy();
  g_state = FileState();
  g_copy = WorkingCopy();
}

void markTestClean() { g_state.clean = withoutStamp(currentTestFile()); }

void checkTestChanges() {
  if (!screens().window) return;
  // The screens are read once per check: the title and the copy both follow from it.
  const TestFile now = withoutStamp(currentTestFile());
  setWindowTitle(titleWith(now != g_state.clean));
  if (now == g_state.clean) {
    if (g_copy.written) discardWorkingCopy();
    return;
  }
  if (g_copy.written && g_copy.contents == now && g_copy.originalPath == g_state.path) return;
  // The previous copy is still being written: this change goes with the next check.
  if (g_write.isRunning()) return;
  QByteArray bytes;
  try {
    bytes = encodeTestFile(now);
  } catch (const UserError &) {
    // A test that could not be opened again (a count being retyped that no
    // longer matches the grid) waits until it can; the last copy stays.
    return;
  }
  if (g_copy.originalPath != g_state.path || !g_copy.written) {
    QSettings settings = programSettings();
    settings.setValue(kRecoveredFileKey, g_state.path);
    settings.sync();
  }
  g_copy = {true, now, g_state.path};
  const QString path = DataFolder::workingCopyPath();
  g_write = QtConcurrent::run(&writerPool(), [path, bytes] {
    QDir().mkpath(QFileInfo(path).path());
    saveFileAtomically(path, bytes);
  });
}

void finishWorkingCopy() { g_write.waitForFinished(); }

bool confirmClose() {
  if (testFileModified()) {
    const int answer = services().ask(QStringLiteral("Salvar as alterações do ensaio antes de sair?"),
                                      {QStringLiteral("Salvar"), QStringLiteral("Não salvar"), QStringLiteral("Cancelar")},
                                      0, 2);
    if (answer == 2) return false;
    // A save the user cancelled or that failed keeps the window open.
    if (answer == 0) {
      saveTest();
      if (testFileModified()) return false;
    }
  }
  discardWorkingCopy();
  return true;
}

bool offerRecovery() {
  const QString copyPath = DataFolder::workingCopyPath();
  if (!QFileInfo(copyPath).isFile()) return false;
  TestFile file;
  try {
    file = readTestFile(copyPath);
  } catch (const UserError &e) {
    // Kept aside rather than deleted: the masses may still be read from it by hand.
    const QString aside = copyPath + QStringLiteral(".danificado");
    QFile::remove(aside);
    QFile::rename(copyPath, aside);
    services().message(QStringLiteral("O ensaio não salvo não pode ser recuperado. O arquivo foi guardado em "
                                      "\"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(aside), e.message()));
    return false;
  }
  const QString when = QLocale().toString(file.saved.toLocalTime(), QLocale::ShortFormat);
  // Escape recovers too: only an explicit "Descartar" throws the test away.
  const int answer = services().ask(QStringLiteral("Recuperar o ensaio não salvo de %1?").arg(when),
                                    {QStringLiteral("Recuperar"), QStringLiteral("Descartar")}, 0, 0);
  if (answer != 0) {
    discardWorkingCopy();
    return false;
  }
  const QString original = programSettings().value(kRecoveredFileKey).toString();
  openTestFile(file);
  g_state = FileState();
  g_state.path = original;
  g_state.recovered = original.isEmpty();
  if (!original.isEmpty()) {
    try {
      g_state.clean = withoutStamp(readTestFile(original));
    } catch (const UserError &) {
      // The file itself is gone or damaged: everything on the screens is unsaved.
    }
  }
  // The copy on disk stays until the test is saved or the user leaves it.
  g_copy = {true, withoutStamp(currentTestFile()), original};
  refreshWindowTitle();
  return true;
}

QList<RecentTest> recentTests() {
  QSettings settings = programSettings();
  return readRecentTests(settings);
}

}  // namespace kov
