#include "app/test_files.h"

#include "app/recent_tests_panel.h"
#include "app/screens.h"
#include "app/colors.h"
#include "app/services.h"
#include "app/widgets.h"
#include "app/workflow.h"
#include "app/navigation.h"
#include "core/app/test_document.h"
#include "core/app/fonts.h"
#include "core/app/data_folder.h"
#include "core/app/errors.h"
#include "core/app/file_save.h"
#include "core/app/recovery_copies.h"
#include "app/notice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

// The copy of the test being worked on: its own file in the data folder's
// recovery folder, made at the first unsaved change; `written` is false
// while there is none.
struct WorkingCopy {
  std::unique_ptr<RecoveryCopy> copy;
  bool written = false;
  QString originalPath;
};
WorkingCopy g_copy;
// A write of the working copy is asked for and runs when the event loop
// next turns, so a burst of changes (an import) is written once.
bool g_copyRequested = false;

// Whether the last write of the copy failed, so that a crash would lose the
// unsaved changes: the title says so while there are any. The user is told
// once when the writes start failing (unless the start said so already) and
// once when they work again.
bool g_copyFailing = false;

// What a write of the working copy came to: nothing when it was written.
struct CopyOutcome {
  bool written = true;
  FolderProblem problem = FolderProblem::None;
};

// One writer thread, so the working copy is never written twice at once.
QThreadPool &writerPool() {
  static QThreadPool *pool = [] {
    auto *p = new QThreadPool;
    p->setMaxThreadCount(1);
    return p;
  }();
  return *pool;
}
QFuture<CopyOutcome> g_write;
// Writes are numbered; each outcome is taken into account once, when the
// write is waited for or when its end reaches the event loop, whichever
// comes first.
quint64 g_writesStarted = 0;
quint64 g_writesSettled = 0;

QSettings programSettings() { return QSettings(DataFolder::settingsPath(), QSettings::IniFormat); }

void remember(const QString &path, const TestFile &file) {
  QSettings settings = programSettings();
  rememberRecentTest(settings, {QFileInfo(path).absoluteFilePath(), file.saved.isValid() ? file.saved : QDateTime::currentDateTime(),
                                file.test.masses.trays(), file.test.masses.repetitions()});
  refreshRecentTests();
}

void discardWorkingCopy() {
  finishWorkingCopy();
  if (g_copy.copy) g_copy.copy->remove();
  g_copy = WorkingCopy();
}

// The test is now the one of the file at `path`, as the document holds it.
void belongTo(const QString &path, const TestFile &saved) {
  document().markSaved(path);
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
  belongTo(QFileInfo(path).absoluteFilePath(), file);
}

void openRead(const QString &path) {
  TestFile file;
  try {
    file = readTestFile(path);
  } catch (const UserError &e) {
    services().message(e.message());
    return;
  }
  if (!mayReplaceTest(Texts::tr("Salvar as alterações do ensaio antes de abrir outro?"))) return;
  openTestFile(file, QFileInfo(path).absoluteFilePath());
  // What the screens show of the file (its masses in the locale's decimal
  // mark, the widths its results choose) is the test without changes.
  belongTo(QFileInfo(path).absoluteFilePath(), file);
}

QString copyFailureNotice(FolderProblem problem) {
  QString why;
  switch (problem) {
    case FolderProblem::ReadOnly: why = Texts::tr("disco somente para leitura"); break;
    case FolderProblem::Full: why = Texts::tr("disco cheio"); break;
    case FolderProblem::NoPermission: why = Texts::tr("sem permissão de gravação"); break;
    case FolderProblem::Missing: why = Texts::tr("a pasta de dados não existe"); break;
    case FolderProblem::Unwritable:
    case FolderProblem::None: why = Texts::tr("erro de gravação"); break;
  }
  return Texts::tr("A cópia de recuperação não pôde ser gravada (%1). Salve o ensaio com Ctrl+S.").arg(why);
}

void settleCopyWrite(quint64 number, const CopyOutcome &outcome) {
  if (number <= g_writesSettled) return;
  g_writesSettled = number;
  if (outcome.written == !g_copyFailing) return;
  g_copyFailing = !outcome.written;
  raiseNotice(g_copyFailing ? copyFailureNotice(outcome.problem)
                            : Texts::tr("A cópia de recuperação do ensaio voltou a ser gravada."));
  refreshWindowTitle();
}

void writeWorkingCopy() {
  g_copyRequested = false;
  if (!screens().window) return;
  TestDocument &doc = document();
  if (!doc.isModified()) {
    if (g_copy.written) discardWorkingCopy();
    return;
  }
  // The previous copy may still be on its way to the disk (a small file):
  // one writer at a time, in order.
  finishWorkingCopy();
  if (!g_copy.copy) g_copy.copy = RecoveryCopy::create();
  if (g_copy.originalPath != doc.path() || !g_copy.written) g_copy.copy->setOriginalPath(doc.path());
  g_copy.written = true;
  g_copy.originalPath = doc.path();
  const QString path = g_copy.copy->path();
  // Encoded on the writer thread too: the copy of the test shares its texts.
  g_write = QtConcurrent::run(&writerPool(), [path, file = doc.file()] {
    QByteArray bytes;
    try {
      bytes = encodeTestFile(file);
    } catch (const UserError &) {
      // A test that could not be opened again (a count being retyped that no
      // longer matches the grid) waits until it can; the last copy stays.
      return CopyOutcome();
    }
    const QString dir = QFileInfo(path).path();
    QDir().mkpath(dir);
    if (saveFileAtomically(path, bytes)) return CopyOutcome();
    return CopyOutcome{false, DataFolder::problemWriting(dir, bytes.size())};
  });
  const quint64 number = ++g_writesStarted;
  g_write.then(screens().window, [number](const CopyOutcome &outcome) { settleCopyWrite(number, outcome); });
}

void requestWorkingCopy() {
  if (g_copyRequested || !screens().window) return;
  g_copyRequested = true;
  QMetaObject::invokeMethod(screens().window, [] { writeWorkingCopy(); }, Qt::QueuedConnection);
}

// The screen where a part of the test is seen, when the user may be there.
Screen *screenShowing(TestDocument::Parts parts) {
  const auto named = [](const char *name) { return screenNamed(QLatin1String(name)); };
  if (parts & TestDocument::Masses) return named("Form2");
  if (parts & TestDocument::Setup) return named("Form1");
  if ((parts & TestDocument::Limit) && gateFlag(Gate::GrCV) == 1) return named("Form7");
  if ((parts & TestDocument::Widths) && gateFlag(Gate::Simula) == 1) return named("Form8");
  if ((parts & TestDocument::Notes) && gateFlag(Gate::EXP) == 1) return named("Form9");
  return nullptr;
}

void showUndoneChange(TestDocument::Parts parts) {
  Screen *target = screenShowing(parts);
  Screen *from = currentScreen();
  if (!target || !from || target == from) return;
  // The grid is shown as the document holds it, as "Editar" shows it.
  if (target->objectName() == QLatin1String("Form2")) document().setEditing(true);
  Trocar_Tela(from, target);
}

}  // namespace

QString testFileFilter() { return Texts::tr("Ensaio Kovantel (*.kovantel)") + QStringLiteral("|*.kovantel"); }

bool mayReplaceTest(const QString &question) {
  if (!document().isModified()) return true;
  const int answer = services().ask(question,
                                    {Texts::tr("Salvar"), Texts::tr("Não salvar"), Texts::tr("Cancelar")},
                                    0, 2);
  if (answer == 2) return false;
  if (answer == 0) saveTest();
  return answer == 1 || !document().isModified();
}

void saveTest() {
  if (document().path().isEmpty()) {
    saveTestAs();
    return;
  }
  writeTo(document().path());
}

void saveTestAs() {
  SaveDialogOptions options;
  options.filter = testFileFilter();
  options.defaultSuffix = kTestFileSuffix;
  options.title = Texts::tr("Salvar ensaio");
  const QString current = document().path();
  options.fileName = current.isEmpty() ? QString() : QFileInfo(current).fileName();
  QString path = services().saveFile(options);
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".") + kTestFileSuffix, Qt::CaseInsensitive))
    path += QStringLiteral(".") + kTestFileSuffix;
  writeTo(path);
}

void openTest() {
  const QString path = services().openFile(testFileFilter(), Texts::tr("Abrir ensaio"));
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
    services().message(listed ? Texts::tr("O arquivo \"%1\" não existe mais e foi retirado da lista de ensaios "
                                          "recentes.")
                                    .arg(QDir::toNativeSeparators(path))
                              : Texts::tr("O arquivo \"%1\" não existe.").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  openRead(path);
  return document().path() == QFileInfo(path).absoluteFilePath() && !document().isModified();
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

// Ctrl+Z in a field being edited undoes its own typing, as a spreadsheet does
// while a cell is being edited; otherwise it goes to the test's undo. A field
// is being edited from the first key typed until its editing finishes (Enter,
// or the focus leaves), which marks it unmodified.
class FieldUndoFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) || isCtrlY(key);
    if (!undo && !redo) return false;
    if (edit->isModified() && ((undo && edit->isUndoAvailable()) || (redo && edit->isRedoAvailable()))) return false;
    // Not taken by the field: the window's shortcut runs.
    event->ignore();
    return true;
  }

 private:
  static bool isCtrlY(const QKeyEvent *key) {
    return key->key() == Qt::Key_Y && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  }
};

}  // namespace

void addUndoShortcuts(QWidget *window) {
  const auto add = [window](const QList<QKeySequence> &keys, void (TestDocument::*step)()) {
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [step] { runGuarded([step] { (document().*step)(); }); });
    window->addAction(action);
  };
  add({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &TestDocument::undoChange);
  add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, &TestDocument::redoChange);
  static FieldUndoFilter *filter = nullptr;
  if (!filter) {
    filter = new FieldUndoFilter(qApp);
    qApp->installEventFilter(filter);
  }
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
  buttons.open = add(QStringLiteral("OpenTestButton"), Texts::tr("Abrir ensaio"), &openTest);
  buttons.save = add(QStringLiteral("SaveTestButton"), Texts::tr("Salvar ensaio"), &saveTest);
  buttons.row->setFixedSize(270, 34);
  return buttons;
}

QWidget *testFileButtonsOf(const QWidget *screen) { return screen->findChild<QWidget *>(kButtonRowName); }

QString currentTestFilePath() { return document().path(); }

bool testFileModified() { return document().isModified(); }

namespace {
// The title for the test with or without unsaved changes.
// The test's part of the title, empty for a test without a file.
QString titleName(bool modified) {
  const TestDocument &doc = document();
  if (doc.isRecovered()) return Texts::tr("Ensaio recuperado*");
  if (doc.path().isEmpty()) return QString();
  // "[*]" is the window's placeholder for the modified mark; a name holding it
  // is shown as it is.
  QString name = QFileInfo(doc.path()).fileName().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  if (modified) name += QLatin1Char('*');
  return name;
}

void setWindowTitle(const QString &title) {
  if (ScreenWindow *window = screens().window)
    if (window->windowTitle() != title) window->setWindowTitle(title);
}
}  // namespace

QString testFileWindowTitle() {
  const bool modified = testFileModified();
  QString name = titleName(modified);
  if (modified && g_copyFailing)
    name = name.isEmpty() ? Texts::tr("Sem cópia de recuperação")
                          : Texts::tr("%1 — sem cópia de recuperação").arg(name);
  // The program's name comes last: the desktop adds it to a title that does not end with it.
  const QString program = QStringLiteral("Kovantel 4.0");
  return name.isEmpty() ? program : name + QStringLiteral(" — ") + program;
}

void refreshWindowTitle() { setWindowTitle(testFileWindowTitle()); }

void forgetTestFile() {
  finishWorkingCopy();
  // The copy stays for the next start, as after a crash.
  g_copy = WorkingCopy();
  g_copyRequested = false;
  g_copyFailing = false;
  g_writesSettled = g_writesStarted;
}

void followTestDocument() {
  TestDocument &doc = document();
  // The window going (the program ends) lets the copy go: it stays on disk,
  // offered at the next start, as after a crash.
  QObject::connect(screens().window, &QObject::destroyed, [] {
    g_copy.copy.reset();
    g_copy.written = false;
  });
  QObject::connect(&doc, &TestDocument::changed, screens().window, [](TestDocument::Parts parts) {
    if (parts & TestDocument::Identity) refreshWindowTitle();
    // Only what a test file holds goes to the working copy.
    if (parts & ~(TestDocument::AnalysisPart | TestDocument::Selection)) requestWorkingCopy();
  });
  QObject::connect(&doc, &TestDocument::massChanged, screens().window, [] { requestWorkingCopy(); });
  QObject::connect(&doc, &TestDocument::undoneOrRedone, screens().window,
                   [](TestDocument::Parts parts) { showUndoneChange(parts); });
  refreshWindowTitle();
}

void finishWorkingCopy() {
  g_write.waitForFinished();
  if (g_writesStarted > g_writesSettled && screens().window) settleCopyWrite(g_writesStarted, g_write.result());
}

void workingCopyCannotBeWritten() {
  g_copyFailing = true;
  refreshWindowTitle();
}

bool confirmClose() {
  if (testFileModified()) {
    const int answer = services().ask(Texts::tr("Salvar as alterações do ensaio antes de sair?"),
                                      {Texts::tr("Salvar"), Texts::tr("Não salvar"), Texts::tr("Cancelar")},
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

namespace {

// What tells a copy from the others when several are offered: the file the
// test belongs to, or its name, or its size.
QString identityOf(const TestFile &file, const QString &original, bool several) {
  if (!original.isEmpty()) return QFileInfo(original).fileName();
  if (!file.test.name.trimmed().isEmpty()) return file.test.name.trimmed();
  if (!several) return QString();
  return QStringLiteral("%1 × %2").arg(QLocale().toString(file.test.masses.trays()),
                                       QLocale().toString(file.test.masses.repetitions()));
}

// Offers the copy at `copyPath`; true when its test is now on the screens.
bool offerCopy(const QString &copyPath, bool several) {
  std::unique_ptr<RecoveryCopy> copy = RecoveryCopy::takeOver(copyPath);
  if (!copy) return false;  // another program took it since
  TestFile file;
  try {
    file = readTestFile(copyPath);
  } catch (const UserError &e) {
    // Kept aside rather than deleted: the masses may still be read from it by hand.
    const QString aside = copyPath + QStringLiteral(".danificado");
    QFile::remove(aside);
    QFile::rename(copyPath, aside);
    copy->remove();
    services().message(Texts::tr("O ensaio não salvo não pode ser recuperado. O arquivo foi guardado em "
                                 "\"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(aside), e.message()));
    return false;
  }
  const QString original = copy->originalPath();
  const QString when = QLocale().toString(file.saved.toLocalTime(), QLocale::ShortFormat);
  const QString identity = identityOf(file, original, several);
  const QString question = identity.isEmpty()
                               ? Texts::tr("Recuperar o ensaio não salvo de %1?").arg(when)
                               : Texts::tr("Recuperar o ensaio não salvo de %1 (%2)?").arg(when, identity);
  // Escape recovers too: only an explicit "Descartar" throws the test away.
  const int answer = services().ask(question, {Texts::tr("Recuperar"), Texts::tr("Descartar")}, 0, 0);
  if (answer != 0) {
    copy->remove();
    return false;
  }
  // A test recovered before this one is saved or left first; kept, this
  // copy waits for the next start.
  if (!mayReplaceTest(Texts::tr("Salvar as alterações do ensaio antes de abrir outro?"))) return false;
  discardWorkingCopy();
  TestFile onDisk;
  bool originalRead = false;
  if (!original.isEmpty()) {
    try {
      onDisk = readTestFile(original);
      originalRead = true;
    } catch (const UserError &) {
      // The file itself is gone or damaged: everything on the screens is unsaved.
    }
  }
  openTestFile(file, original);
  // The file's own test is the clean state, the recovered one an undo away.
  document().loadRecovered(originalRead ? onDisk : TestFile(), currentTestFile(), original);
  // The copy on disk stays, now this program's, until the test is saved or the user leaves it.
  g_copy.copy = std::move(copy);
  g_copy.written = true;
  g_copy.originalPath = original;
  refreshWindowTitle();
  return true;
}

}  // namespace

bool offerRecovery() {
  const QStringList copies = abandonedRecoveryCopies();
  bool recovered = false;
  for (const QString &copy : copies)
    if (offerCopy(copy, copies.size() > 1)) recovered = true;
  return recovered;
}

QList<RecentTest> recentTests() {
  QSettings settings = programSettings();
  return readRecentTests(settings);
}

}  // namespace kov
