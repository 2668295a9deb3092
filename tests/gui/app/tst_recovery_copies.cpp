// Each test has its own recovery copy: two programs killed in the middle of
// typing give back both tests at the next start, a copy that a running
// program holds is not offered, and the copy of the version before is still
// offered.

#include "app/animation.h"
#include "app/clock.h"
#include "app/screens.h"
#include "app/startup.h"
#include "app/test_files.h"
#include "core/app/data_folder.h"
#include "core/setup/test_file.h"
#include "dialog_support.h"
#include "export/form9.h"
#include "kov_test_support.h"
#include "setup_fixture.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace kov;
using namespace kov::test;

namespace {

const char *const kTypeTest = "--type-test";

// The program as main starts it on the data folder, with scripted dialogs.
class Session {
 public:
  Session() {
    FloatAnimation::setInstant(true);
    programClock::setStepped(true);
  }
  void start() { startProgram(); }
  ~Session() {
    destroyScreens();
    programClock::setStepped(false);
    FloatAnimation::setInstant(false);
  }
  ScriptedServices dialogs;
};

void typeInto(QLineEdit *field, const QString &text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
  QCoreApplication::processEvents();
}

// The child: a program on `root` where the user registers a test of three
// trays, types its masses and its name; once its copy is on disk it says
// "pronto" and goes on until it is killed.
int typeTestUntilKilled(const QString &root, const QString &name, const QStringList &masses) {
  DataFolder::setRoot(root);
  Session session;
  session.start();
  registerGrid(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"));
  for (int c = 1; c <= 3; ++c) typeInto(form2()->massField(1, c), masses.at(c - 1));
  typeInto(screens().Form9->Edit_Nome, name);
  finishWorkingCopy();
  std::puts("pronto");
  std::fflush(stdout);
  char byte;
  while (::read(STDIN_FILENO, &byte, 1) != 0) {
  }
  return 0;
}

QStringList shownMasses() { return {fieldText(1, 1), fieldText(1, 2), fieldText(1, 3)}; }

}  // namespace

class TestRecoveryCopies : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_base = std::make_unique<QTemporaryDir>();
    DataFolder::setRoot(m_base->path() + "/Kovantel");
  }
  void cleanup() {
    DataFolder::setRoot(QString());
    m_base.reset();
  }

  void twoProgramsKilledWhileTypingGiveBackBothTests();
  void copyOfTheVersionBeforeIsOffered();

 private:
  // A child program typing a test; returns once its copy is written.
  void startTyping(QProcess &child, const QString &name, const QStringList &masses) {
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(kTypeTest), DataFolder::root(), name} + masses);
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine()) QVERIFY2(child.waitForReadyRead(30000), "the child did not get ready");
    QCOMPARE(child.readLine(), QByteArray("pronto\n"));
  }
  std::unique_ptr<QTemporaryDir> m_base;
};

void TestRecoveryCopies::twoProgramsKilledWhileTypingGiveBackBothTests() {
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  QProcess first, second;
  startTyping(first, QStringLiteral("Ensaio A"), {"11", "12", "13"});
  startTyping(second, QStringLiteral("Ensaio B"), {"21", "22", "23"});
  {
    // While they run, their copies are theirs: nothing is offered.
    Session meanwhile;
    meanwhile.start();
    QCOMPARE(meanwhile.dialogs.questions, QStringList());
  }
  for (QProcess *child : {&first, &second}) {
    child->kill();
    QVERIFY(child->waitForFinished());
  }

  Session after;
  const QString saved = m_base->filePath(QStringLiteral("ensaio-a.kovantel"));
  after.dialogs.askAnswers << 0 << 0 << 0;  // Recuperar, Recuperar, then Salvar the first
  after.dialogs.saveAnswers << saved;
  after.start();
  QCOMPARE(after.dialogs.questions.size(), 3);
  QVERIFY2(after.dialogs.questions[0].startsWith(QStringLiteral("Recuperar o ensaio não salvo de ")) &&
               after.dialogs.questions[0].endsWith(QStringLiteral(" (Ensaio A)?")),
           qPrintable(after.dialogs.questions[0]));
  QVERIFY2(after.dialogs.questions[1].endsWith(QStringLiteral(" (Ensaio B)?")), qPrintable(after.dialogs.questions[1]));
  QCOMPARE(after.dialogs.questions[2], QStringLiteral("Salvar as alterações do ensaio antes de abrir outro?"));
  // The first test in its file, the second on the screens.
  const TestFile first_ = readTestFile(saved);
  QCOMPARE(first_.test.name, QStringLiteral("Ensaio A"));
  QCOMPARE(first_.test.masses.text(1, 3), QStringLiteral("13"));
  QCOMPARE(shownMasses(), (QStringList{"21", "22", "23"}));
  QCOMPARE(screens().Form9->Edit_Nome->text(), QStringLiteral("Ensaio B"));
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Ensaio recuperado* — Kovantel 4.0"));
}

void TestRecoveryCopies::copyOfTheVersionBeforeIsOffered() {
  // The one copy the versions before kept, and the file it belonged to.
  FieldTest test = fieldTest(QStringLiteral("25"), QStringLiteral("1"), {{"4", "5", "6"}});
  TestFile file;
  file.test = test;
  file.saved = QDateTime::currentDateTime();
  const QString original = m_base->filePath(QStringLiteral("fazenda.kovantel"));
  writeTestFile(original, file);
  file.test.masses.setText(1, 2, QStringLiteral("7"));
  QVERIFY(QDir().mkpath(DataFolder::recoveryDir()));
  writeTestFile(DataFolder::recoveryDir() + QStringLiteral("/Ensaio_Nao_Salvo.kovantel"), file);
  QSettings(DataFolder::settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("Recuperacao/arquivo"), original);

  Session session;
  session.start();
  QCOMPARE(session.dialogs.questions.size(), 1);
  QVERIFY2(session.dialogs.questions[0].endsWith(QStringLiteral(" (fazenda.kovantel)?")),
           qPrintable(session.dialogs.questions[0]));
  QCOMPARE(shownMasses(), (QStringList{"4", "7", "6"}));
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("fazenda.kovantel* — Kovantel 4.0"));
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc >= 7 && qstrcmp(argv[1], kTypeTest) == 0)
    return typeTestUntilKilled(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               {QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]),
                                QString::fromLocal8Bit(argv[6])});
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestRecoveryCopies test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery_copies.moc"
