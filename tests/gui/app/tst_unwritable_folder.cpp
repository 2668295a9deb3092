// A data folder that cannot be written: a read-only mount (--data-dir on a
// write-protected stick, used before or empty) and a full disk. The start
// says so once, by its cause; a test goes from the setup to the report on
// the test document alone; a working copy that cannot be written is marked
// in the title and told once, and told again when it is written again.

#include "analysis/form5.h"
#include "app/animation.h"
#include "app/clock.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/startup.h"
#include "app/test_files.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/app/data_folder.h"
#include "dialog_support.h"
#include "export/form9.h"
#include "full_disk.h"
#include "kov_test_support.h"
#include "preview_watch.h"
#include "setup_fixture.h"
#include "simulation/form8.h"

#include <QApplication>
#include <QDir>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <sched.h>
#include <sys/mount.h>

using namespace kov;
using namespace kov::test;

namespace {

// The program as main starts it on the data folder, with scripted dialogs,
// instant animations and a clock the test steps.
class Session {
 public:
  Session() {
    FloatAnimation::setInstant(true);
    programClock::setStepped(true);
    startProgram();
  }
  ~Session() {
    destroyScreens();
    programClock::setStepped(false);
    FloatAnimation::setInstant(false);
  }
  ScriptedServices dialogs;
  PreviewWatch preview;
};

// `dir` mounted read-only over itself while alive, in this test's own mount
// namespace (made in main, before any thread).
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const QString &dir) : m_dir(QFile::encodeName(dir)) {
    m_active = ::mount(m_dir.constData(), m_dir.constData(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, m_dir.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyMount() { ::umount2(m_dir.constData(), MNT_DETACH); }
  bool active() const { return m_active; }

 private:
  QByteArray m_dir;
  bool m_active = false;
};

bool g_ownMounts = false;

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

QString folderMessage(const QString &why, const QString &extra = QString()) {
  return why + "\n" + native(DataFolder::root()) +
         QStringLiteral("\n\nPor isso os resultados não serão gravados no banco de dados, a lista de ensaios "
                        "recentes não muda e o ensaio não terá cópia de recuperação: salve-o com Ctrl+S em outro "
                        "disco ou pasta para não perder o trabalho.") +
         extra +
         QStringLiteral("\n\nA análise, os gráficos, a simulação, o relatório e as exportações funcionam "
                        "normalmente.");
}

const QString kFullDisk = QStringLiteral("O disco da pasta de dados do Kovantel está cheio:");
// The title of a test without a file while its copy cannot be written; the
// program's name stays last, or the desktop would add it a second time.
const QString kNoCopy = QStringLiteral("Sem cópia de recuperação — Kovantel 4.0");
const QString kCopyFails =
    QStringLiteral("A cópia de recuperação não pôde ser gravada (disco cheio). Salve o ensaio com Ctrl+S.");
const QString kCopyBack = QStringLiteral("A cópia de recuperação do ensaio voltou a ser gravada.");

void clickEntry(Screen *screen, MenuEntry entry) {
  QTest::mouseClick(screen->menu()->entry(entry), Qt::LeftButton, {}, QPoint(20, 20));
  QCoreApplication::processEvents();
}

// A mass typed into the grid, replacing what the field held.
void typeMass(int r, int c, const QString &text) {
  QLineEdit *field = form2()->massField(r, c);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

QStringList recoveryCopies() {
  return QDir(DataFolder::recoveryDir()).entryList({QStringLiteral("*.kovantel")}, QDir::Files);
}

}  // namespace

class TestUnwritableFolder : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
    DataFolder::setRoot(m_base->path() + "/Kovantel");
  }
  void cleanup() {
    DataFolder::setRoot(QString());
    m_base.reset();
  }

  void readOnlyFolderTakesATestToTheReport_data();
  void readOnlyFolderTakesATestToTheReport();
  void fullDiskIsToldOnceAndAgainWhenItClears_data();
  void fullDiskIsToldOnceAndAgainWhenItClears();

 private:
  // A first start on a writable folder fills it, as the program leaves it.
  void startOnceWritable() {
    Session first;
    QVERIFY(first.dialogs.messages.isEmpty());
  }
  std::unique_ptr<QTemporaryDir> m_base;
};

void TestUnwritableFolder::readOnlyFolderTakesATestToTheReport_data() {
  QTest::addColumn<bool>("usedBefore");
  QTest::newRow("a folder used before") << true;
  QTest::newRow("an empty stick") << false;
}

void TestUnwritableFolder::readOnlyFolderTakesATestToTheReport() {
  QFETCH(bool, usedBefore);
  if (!g_ownMounts) QSKIP("no mount namespace of its own (needs root)");
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  if (usedBefore) startOnceWritable();
  QVERIFY(QDir().mkpath(DataFolder::root()));
  ReadOnlyMount readOnly(DataFolder::root());
  QVERIFY(readOnly.active());
  DataFolder::setRoot(DataFolder::root());  // a new run: nothing known about the folder yet

  Session session;
  const QStringList told = {
      folderMessage(QStringLiteral("A pasta de dados do Kovantel está num disco somente para leitura:"))};
  QCOMPARE(session.dialogs.messages, told);

  // A 30 × 3 test as the user enters it: the setup, "Cadastrar Dados", the
  // masses of a spreader's bell-shaped profile typed tray by tray.
  registerGrid(QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("1"));
  QCOMPARE(currentScreen(), form2());
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 30; ++c)
      typeMass(r, c, QString::number(std::lround(2 + 18 * std::exp(-std::pow((c - 15.0) / 7.5, 2))) + r));
  QCoreApplication::processEvents();
  QCOMPARE(screens().window->windowTitle(), kNoCopy);

  clickEntry(form2(), MenuEntry::Resultados);
  QCOMPARE(currentScreen(), screens().Form5);
  QCOMPARE(screens().Form5->tableRows(), 30);
  clickEntry(screens().Form5, MenuEntry::Gr_Perfil);
  QCOMPARE(currentScreen(), screens().Form6);
  QCOMPARE(screens().Form6->Series4->data()->size(), 30);
  clickEntry(screens().Form6, MenuEntry::Gr_CV);
  clickEntry(screens().Form7, MenuEntry::Simula);
  TForm8 *simulation = screens().Form8;
  QCOMPARE(currentScreen(), simulation);
  // The best widths of the analysis, not the placeholders of a screen without results.
  QVERIFY2(simulation->Label1->text().startsWith(QStringLiteral("Largura A. Direito: ")) &&
               !simulation->Label1->text().endsWith(QStringLiteral(": ")) &&
               !simulation->Label1->text().contains(QStringLiteral(": 00")),
           qPrintable(simulation->Label1->text()));
  QVERIFY2(simulation->Edit1->text() != QStringLiteral("11"), qPrintable(simulation->Edit1->text()));

  clickEntry(simulation, MenuEntry::EXP);
  QCOMPARE(currentScreen(), screens().Form9);
  QTest::mouseClick(screens().Form9->Image2, Qt::LeftButton);
  QCOMPARE(session.preview.shown.size(), 1);
  const Report &report = session.preview.shown.constFirst();
  for (const char *picture : {"Picture_Perfil", "Picture_CV", "Picture_Simu"})
    QVERIFY2(report.findObject(QLatin1String(picture)) && !report.findObject(QLatin1String(picture))->picture.isNull(),
             picture);
  QCOMPARE(report.findObject(QStringLiteral("Memo_NC"))->text, QStringLiteral("30"));
  QCOMPARE(report.findObject(QStringLiteral("Memo_Rep"))->text, QStringLiteral("3"));

  // From the start to the report, that one message.
  QCOMPARE(session.dialogs.messages, told);
  QVERIFY(recoveryCopies().isEmpty());

  // Saved on another disk, as the message says; a change after that is marked again.
  session.dialogs.saveAnswers << m_base->filePath(QStringLiteral("campo.kovantel"));
  QTest::mouseClick(testFileButtonsOf(screens().Form9)->findChild<QWidget *>(QStringLiteral("SaveTestButton")),
                    Qt::LeftButton);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("campo.kovantel — Kovantel 4.0"));
  showScreen(form2());
  typeMass(1, 1, QStringLiteral("9"));
  QCOMPARE(screens().window->windowTitle(),
           QStringLiteral("campo.kovantel* — sem cópia de recuperação — Kovantel 4.0"));
  QCOMPARE(session.dialogs.messages, told);
}

void TestUnwritableFolder::fullDiskIsToldOnceAndAgainWhenItClears_data() {
  QTest::addColumn<bool>("fullAtStart");
  QTest::newRow("full at the start") << true;
  QTest::newRow("full while typing") << false;
}

void TestUnwritableFolder::fullDiskIsToldOnceAndAgainWhenItClears() {
  QFETCH(bool, fullAtStart);
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  startOnceWritable();
  auto disk = std::make_unique<FullDisk>(256);
  QVERIFY(disk->active());
  if (!fullAtStart) disk.reset();

  auto session = std::make_unique<Session>();
  const QStringList told = {folderMessage(
      kFullDisk, QStringLiteral(" Assim que houver espaço livre, o programa volta a gravar."))};
  QCOMPARE(session->dialogs.messages, fullAtStart ? told : QStringList());
  registerGrid(QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"));
  if (!disk) disk = std::make_unique<FullDisk>(256);

  // Each write of the copy is waited for by the next one: the second mass
  // brings the outcome of the first.
  setAviso(QString());
  typeMass(1, 1, QStringLiteral("5"));
  QCoreApplication::processEvents();
  typeMass(1, 2, QStringLiteral("6"));
  QCoreApplication::processEvents();
  QCOMPARE(screens().window->windowTitle(), kNoCopy);
  // Told once: at the start, or by a notice at the first failure.
  QCOMPARE(Aviso(), fullAtStart ? QString() : kCopyFails);
  setAviso(QString());
  typeMass(1, 3, QStringLiteral("7"));
  QCoreApplication::processEvents();
  typeMass(2, 1, QStringLiteral("8"));
  QCoreApplication::processEvents();
  QCOMPARE(Aviso(), QString());

  // Space again: the next copy is written, and the user is told.
  disk.reset();
  typeMass(2, 2, QStringLiteral("9"));
  QCoreApplication::processEvents();
  typeMass(2, 3, QStringLiteral("10"));
  QCoreApplication::processEvents();
  QCOMPARE(Aviso(), kCopyBack);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Kovantel 4.0"));
  QCOMPARE(session->dialogs.messages, fullAtStart ? told : QStringList());

  // Killed now, the test comes back.
  session.reset();
  Session after;
  QCOMPARE(after.dialogs.questions.size(), 1);
  QCOMPARE(fieldText(2, 3), QStringLiteral("10"));
  QCOMPARE(fieldText(1, 1), QStringLiteral("5"));
}

// A mount namespace of the test's own, for the read-only mounts, made before
// any thread starts (a thread keeps the namespace it was started in).
int main(int argc, char **argv) {
  g_ownMounts = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestUnwritableFolder test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_unwritable_folder.moc"
