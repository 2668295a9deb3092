// One program per data folder. A second start of the program (the real
// executable, as the desktop starts it) hands its test file to the window
// of the first and ends with 0; the window comes to the front and opens it
// after its question about unsaved changes, once the dialog the user is in
// is closed. A lock left by a program that crashed is taken over; a program
// that holds the folder and does not answer is named at the start. On a
// folder that cannot be written, the window's socket alone holds it. The
// socket is the user's alone and goes with the window. The report and the
// analysis of files run beside the window without waiting on its database.

#include "analysis/form5.h"
#include "app/animation.h"
#include "app/clock.h"
#include "app/screens.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "core/app/data_folder.h"
#include "core/setup/test_file.h"
#include "dialog_support.h"
#include "kov_test_support.h"
#include "setup_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kov;
using namespace kov::test;

namespace {

const char *const kClaimAndCrash = "--claim-and-crash";
const char *const kHoldLock = "--hold-lock";

// The program as main starts it, once it holds the folder.
class Session {
 public:
  Session() {
    FloatAnimation::setInstant(true);
    programClock::setStepped(true);
  }
  void start() { startProgram(); }
  ~Session() {
    destroyScreens();
    releaseDataFolder();
    programClock::setStepped(false);
    FloatAnimation::setInstant(false);
  }
  ScriptedServices dialogs;
};

QString program() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Kovantel4_Desktop")); }

// The real program, started as the file manager starts it.
struct Run {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
};
Run runProgram(const QStringList &arguments) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QSignalSpy finished(&child, &QProcess::finished);
  child.start(program(), arguments);
  // The event loop turns meanwhile: the window serves what it is handed.
  if (!child.waitForStarted() || !finished.wait(60000)) {
    child.kill();
    child.waitForFinished();
    return {};
  }
  return {child.exitCode(), child.exitStatus()};
}

// A child that stands for another program: it says "pronto" once it holds
// what it was asked to, and ends when it is killed or its input closes.
void waitForChild(QProcess &child, const QStringList &arguments) {
  child.start(QCoreApplication::applicationFilePath(), arguments);
  QVERIFY(child.waitForStarted());
  while (!child.canReadLine()) QVERIFY2(child.waitForReadyRead(30000), "the child did not get ready");
  QCOMPARE(child.readLine(), QByteArray("pronto\n"));
}

int childMain(const QString &mode, const QString &root) {
  DataFolder::setRoot(root);
  QLockFile lock(DataFolder::instanceLockPath());
  if (mode == QLatin1String(kClaimAndCrash)) {
    claimDataFolder(QString());
  } else {
    QDir().mkpath(root);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) return 3;
  }
  std::puts("pronto");
  std::fflush(stdout);
  // Killed without a word: the lock file and the socket stay behind.
  if (mode == QLatin1String(kClaimAndCrash)) ::kill(::getpid(), SIGKILL);
  char byte;
  while (::read(STDIN_FILENO, &byte, 1) > 0) {
  }
  return 0;
}

bool g_ownMounts = false;

// `dir` mounted read-only over itself while alive, in the test's own mount
// namespace, which the programs it starts share.
struct ReadOnlyFolder {
  explicit ReadOnlyFolder(const QString &dir) : path(QFile::encodeName(dir)) {
    active = ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
             ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyFolder() { ::umount2(path.constData(), MNT_DETACH); }
  QByteArray path;
  bool active = false;
};

// The sockets in the temporary folder, which is the test's own (set in main).
QList<struct stat> sockets() {
  QList<struct stat> found;
  const QDir folder(QDir::tempPath());
  for (const QString &name : folder.entryList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
    struct stat info;
    if (::lstat(QFile::encodeName(folder.filePath(name)).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
      found << info;
  }
  return found;
}

// A test saved in a file of its own.
QString savedTest(const QString &path, const QStringList &masses) {
  TestFile file;
  file.test = fieldTest(QStringLiteral("25"), QStringLiteral("1"), {masses});
  file.saved = QDateTime::currentDateTime();
  writeTestFile(path, file);
  return path;
}

}  // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    if (!QFileInfo(program()).isExecutable()) QSKIP("the program is not built beside the tests");
    m_base = std::make_unique<QTemporaryDir>();
    DataFolder::setRoot(m_base->path() + "/Kovantel");
  }
  void cleanup() {
    DataFolder::setRoot(QString());
    m_base.reset();
  }

  void secondStartHandsItsFileToTheFirst();
  void handedFileWaitsForTheDialogTheUserIsIn();
  void holderThatDoesNotAnswerIsNamedAtTheStart();
  void folderThatCannotBeWrittenIsHeldByTheSocket();
  void socketIsTheUsersAloneAndGoesWithTheWindow();
  void reportAndAnalysisRunBesideTheWindow();

 private:
  std::unique_ptr<QTemporaryDir> m_base;
};

void TestSingleInstance::secondStartHandsItsFileToTheFirst() {
  // A program on the folder crashed: its lock and its socket are left.
  QProcess crashed;
  waitForChild(crashed, {QString::fromLatin1(kClaimAndCrash), DataFolder::root()});
  QVERIFY(crashed.waitForFinished());
  QVERIFY(QFileInfo::exists(DataFolder::instanceLockPath()));

  Session first;
  QCOMPARE(claimDataFolder(QString()).outcome, FolderClaim::Outcome::Holder);
  first.start();
  enterFieldTest(fieldTest(QStringLiteral("25"), QStringLiteral("1"), {{"1", "2", "3"}}));
  QLineEdit *field = form2()->massField(1, 2);
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("5"));
  QVERIFY(document().isModified());
  // The user is in another program's window.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

  const QString path = savedTest(m_base->filePath(QStringLiteral("campo.kovantel")), {"7", "8", "9", "8", "7"});
  first.dialogs.askAnswers << 1;  // "Não salvar"
  const Run second = runProgram({QStringLiteral("--data-dir"), DataFolder::root(), path});
  QCOMPARE(second.status, QProcess::NormalExit);
  QCOMPARE(second.exitCode, 0);
  QVERIFY(QTest::qWaitFor([] { return screens().window->windowTitle() == QStringLiteral("campo.kovantel — Kovantel 4.0"); }));
  QCOMPARE(first.dialogs.questions, QStringList{QStringLiteral("Salvar as alterações do ensaio antes de abrir outro?")});
  QCOMPARE(fieldText(1, 5), QStringLiteral("7"));
  QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == screens().window; }));

  // Started again from the menu, without a file: the window comes to the front, nothing else.
  elsewhere.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
  QCOMPARE(runProgram({QStringLiteral("--data-dir"), DataFolder::root()}).exitCode, 0);
  QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == screens().window; }));
  QCOMPARE(first.dialogs.questions.size(), 1);
  QVERIFY(first.dialogs.messages.isEmpty());
}

void TestSingleInstance::handedFileWaitsForTheDialogTheUserIsIn() {
  Session first;
  claimDataFolder(QString());
  first.start();
  const QString before = screens().window->windowTitle();
  QDialog dialog(screens().window);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));

  const QString path = savedTest(m_base->filePath(QStringLiteral("outro.kovantel")), {"4", "5", "4"});
  QCOMPARE(runProgram({QStringLiteral("--data-dir"), DataFolder::root(), path}).exitCode, 0);
  QCoreApplication::processEvents();
  programClock::advance(1000);
  QCOMPARE(screens().window->windowTitle(), before);

  dialog.close();
  programClock::advance(250);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("outro.kovantel — Kovantel 4.0"));
  QCOMPARE(fieldText(1, 2), QStringLiteral("5"));
}

void TestSingleInstance::holderThatDoesNotAnswerIsNamedAtTheStart() {
  QProcess holder;
  waitForChild(holder, {QString::fromLatin1(kHoldLock), DataFolder::root()});
  Session beside;
  const FolderClaim claim = claimDataFolder(QString());
  QCOMPARE(claim.outcome, FolderClaim::Outcome::Shared);
  beside.start();
  QCOMPARE(beside.dialogs.messages,
           QStringList{QStringLiteral("Outra cópia do Kovantel (processo %1) está aberta com esta pasta de dados e não "
                                      "respondeu:\n%2\n\nPor isso os resultados desta janela não serão gravados no "
                                      "banco de dados. O ensaio tem a sua própria cópia de recuperação, e a análise, "
                                      "os gráficos, a simulação, o relatório e as exportações funcionam normalmente.")
                           .arg(holder.processId())
                           .arg(QDir::toNativeSeparators(DataFolder::root()))});
  // The results go on without the database, and nothing more is said.
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  QCOMPARE(screens().Form5->tableRows(), 5);
  QCOMPARE(beside.dialogs.messages.size(), 1);
  holder.closeWriteChannel();
  QVERIFY(holder.waitForFinished());
}

void TestSingleInstance::folderThatCannotBeWrittenIsHeldByTheSocket() {
  if (!g_ownMounts) QSKIP("no mount namespace of its own (needs root)");
  QVERIFY(QDir().mkpath(DataFolder::root()));
  const ReadOnlyFolder readOnly(DataFolder::root());
  QVERIFY(readOnly.active);

  Session first;
  QCOMPARE(claimDataFolder(QString()).outcome, FolderClaim::Outcome::Holder);
  QVERIFY(!QFileInfo::exists(DataFolder::instanceLockPath()));
  first.start();
  const QString path = savedTest(m_base->filePath(QStringLiteral("pendrive.kovantel")), {"3", "6", "3"});
  const Run second = runProgram({QStringLiteral("--data-dir"), DataFolder::root(), path});
  QCOMPARE(second.status, QProcess::NormalExit);
  QCOMPARE(second.exitCode, 0);
  QVERIFY(QTest::qWaitFor(
      [] { return screens().window->windowTitle() == QStringLiteral("pendrive.kovantel — Kovantel 4.0"); }));
  QCOMPARE(fieldText(1, 2), QStringLiteral("6"));
  // The start told of the folder; the file handed over added nothing to it.
  QCOMPARE(first.dialogs.messages.size(), 1);
}

void TestSingleInstance::socketIsTheUsersAloneAndGoesWithTheWindow() {
  QVERIFY(sockets().isEmpty());
  Session window;
  claimDataFolder(QString());
  window.start();
  const QList<struct stat> listening = sockets();
  QCOMPARE(listening.size(), 1);
  QCOMPARE(listening.constFirst().st_uid, ::getuid());
  QCOMPARE(listening.constFirst().st_mode & 07777, mode_t(S_IRWXU));

  // Ended as its window is closed, the program leaves no socket behind.
  destroyScreens();
  releaseDataFolder();
  QVERIFY(sockets().isEmpty());
}

void TestSingleInstance::reportAndAnalysisRunBesideTheWindow() {
  Session window;
  claimDataFolder(QString());
  window.start();
  // The window's database is open, and held for its whole run.
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  QVERIFY(window.dialogs.messages.isEmpty());

  const QString test = savedTest(m_base->filePath(QStringLiteral("relatorio.kovantel")), {"2", "4", "6", "5", "3"});
  const QString pdf = m_base->filePath(QStringLiteral("relatorio.pdf"));
  QCOMPARE(runProgram({QStringLiteral("--data-dir"), DataFolder::root(), QStringLiteral("--report"), test,
                       QStringLiteral("--output"), pdf})
               .exitCode,
           0);
  QVERIFY(QFileInfo(pdf).size() > 0);
  const QString output = m_base->filePath(QStringLiteral("resultados"));
  QCOMPARE(runProgram({QStringLiteral("--data-dir"), DataFolder::root(), QStringLiteral("--analyse"),
                       QStringLiteral("--output"), output, test})
               .exitCode,
           0);
  QVERIFY(QFileInfo::exists(output + QStringLiteral("/relatorio-Resultados.csv")));
  QVERIFY(window.dialogs.messages.isEmpty());
}

int main(int argc, char **argv) {
  if (argc == 3 && (qstrcmp(argv[1], kClaimAndCrash) == 0 || qstrcmp(argv[1], kHoldLock) == 0)) {
    QApplication app(argc, argv);
    return childMain(QString::fromLatin1(argv[1]), QString::fromLocal8Bit(argv[2]));
  }
  // A temporary folder of the test's own, where the sockets are made, for
  // the programs it starts too.
  QTemporaryDir temporary;
  qputenv("TMPDIR", QFile::encodeName(temporary.path()));
  // A mount namespace of its own for the read-only folder, made before any
  // thread starts (a thread keeps the namespace it was started in).
  g_ownMounts = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestSingleInstance test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
