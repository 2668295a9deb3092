// Test files: Ctrl+S saves the test the screens hold, Ctrl+O puts it back
// on the screens, and the window title names the file and its unsaved changes.

#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/workflow.h"
#include "app_fixture.h"
#include "app/widgets.h"
#include "charts/form7.h"
#include "export/form9.h"
#include "setup_fixture.h"
#include "simulation/form8.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

const QVector<QStringList> kFullMasses = {{"10", "12.5", "15", "12.5", "10"}};
const QVector<QStringList> kIncompleteMasses = {{"10", "12.5", "", "12.5", "10"}};

// What the screens show of a test file, as the user reads it.
struct Shown {
  QStringList setup, masses;
  QString name, notes, limit;
  bool switchD, switchE, switchC;
  QStringList widths;
};

Shown shown() {
  const Screens &s = screens();
  Shown v;
  v.setup = {s.Form1->Edit_NColetor->text(), s.Form1->Edit_NRepeti->text(), s.Form1->Edit_NPassadas->text(),
             s.Form1->Edit_LarguraCol->text()};
  for (int c = 1; c <= 5; ++c) v.masses << fieldText(1, c);
  v.name = s.Form9->Edit_Nome->text();
  v.notes = s.Form9->Edit_OBS->text();
  v.limit = s.Form7->Edit1->text();
  v.switchD = s.Form7->Switch_D->isChecked();
  v.switchE = s.Form7->Switch_E->isChecked();
  v.switchC = s.Form7->Switch_C->isChecked();
  v.widths = {s.Form8->Edit1->text(), s.Form8->Edit2->text(), s.Form8->Edit3->text()};
  return v;
}

QList<QStringList> resultTable() {
  TForm5 *form = screens().Form5;
  QList<QStringList> rows;
  for (int k = 1; k <= form->tableRows(); ++k) {
    QStringList texts;
    for (const char *prefix : {"Lab_Coletor", "Lab_Largura", "Lab_CVAD", "Lab_CVAE", "Lab_CVC", "Lab_Massa"}) {
      TableCell *cell = form->cell(QLatin1String(prefix), k);
      texts << (cell ? cell->text() : QStringLiteral("<none>"));
    }
    rows << texts;
  }
  return rows;
}

void press(QKeyCombination keys) {
  QWidget *window = screens().window;
  QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
}

}  // namespace

class TstTestFiles : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    m_app = new AppFixture;
    screens().window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screens().window));
  }
  void cleanup() { delete m_app; }

  void savedTestComesBack_data();
  void savedTestComesBack();
  void massesTakeTheLocaleMark();
  void badFileChangesNothing();
  void titleNamesFileAndChanges();

 private:
  // A 5-tray test of one repetition with a name, notes, a CV limit, a switch
  // and simulation widths, on the screens.
  void enterTest(const QVector<QStringList> &masses) {
    enterFieldTest(fieldTest(QStringLiteral("25"), QStringLiteral("1"), masses));
    const Screens &s = screens();
    s.Form9->Edit_Nome->setText(QStringLiteral("Ensaio da Fazenda São José"));
    s.Form9->Edit_OBS->setText(QStringLiteral("Vento fraco, ureia"));
    s.Form7->Edit1->setText(QStringLiteral("12"));
    {
      // Without results yet, the switch has no widths to choose again.
      const QSignalBlocker block(s.Form7->Switch_E);
      s.Form7->Switch_E->setChecked(true);
    }
    s.Form8->Edit1->setText(QStringLiteral("10"));
    s.Form8->Edit2->setText(QStringLiteral("11"));
    s.Form8->Edit3->setText(QStringLiteral("12"));
  }
  QString saveAs(const QString &name) {
    const QString path = m_app->folder.dir.filePath(name);
    m_app->dialogs.saveAnswers << path;
    press(Qt::CTRL | Qt::Key_S);
    return path;
  }

  AppFixture *m_app = nullptr;
};

void TstTestFiles::savedTestComesBack_data() {
  QTest::addColumn<QVector<QStringList>>("masses");
  QTest::addColumn<QString>("landing");
  QTest::newRow("complete: results") << kFullMasses << QStringLiteral("Form5");
  QTest::newRow("missing mass: data entry") << kIncompleteMasses << QStringLiteral("Form2");
}

void TstTestFiles::savedTestComesBack() {
  QFETCH(QVector<QStringList>, masses);
  QFETCH(QString, landing);
  enterTest(masses);
  const Shown before = shown();
  QList<QStringList> table;
  if (landing == QLatin1String("Form5")) {
    form2()->Rec_ResultadosClick();
    table = resultTable();
    QVERIFY(!table.isEmpty());
  }

  const QString path = saveAs(QStringLiteral("ensaio"));
  QCOMPARE(m_app->dialogs.saveRequests.size(), 1);
  QCOMPARE(m_app->dialogs.saveRequests[0].filter, QStringLiteral("Ensaio Kovantel (*.kovantel)|*.kovantel"));
  QVERIFY(QFile::exists(path + QStringLiteral(".kovantel")));

  // Another test on other screens.
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("2"), {{"1", "2", "3"}}));
  screens().Form9->Edit_Nome->setText(QStringLiteral("Outro"));
  screens().Form7->Edit1->setText(QStringLiteral("20"));
  screens().Form8->Edit1->setText(QStringLiteral("30"));
  showScreen(screens().Form1);

  m_app->dialogs.openAnswers << path + QStringLiteral(".kovantel");
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(m_app->dialogs.openFilters, QStringList{QStringLiteral("Ensaio Kovantel (*.kovantel)|*.kovantel")});
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join(" / ")));
  QCOMPARE(currentScreen()->objectName(), landing);
  const Shown after = shown();
  QCOMPARE(after.setup, before.setup);
  QCOMPARE(after.masses, before.masses);
  QCOMPARE(after.name, before.name);
  QCOMPARE(after.notes, before.notes);
  QCOMPARE(after.limit, before.limit);
  QCOMPARE(after.switchE, true);
  QCOMPARE(after.switchD || after.switchC, false);
  QCOMPARE(after.widths, before.widths);
  if (landing == QLatin1String("Form5")) QCOMPARE(resultTable(), table);
  programClock::advance(ScreenWindow::kTitleRefreshMs);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("ensaio.kovantel — Kovantel 4.0"));
}

void TstTestFiles::massesTakeTheLocaleMark() {
  QString path;
  {
    LocaleGuard portuguese(QStringLiteral("pt_BR"));
    enterTest({{"10", "12,50", "15", "12,5", "10"}});
    path = saveAs(QStringLiteral("brasil.kovantel"));
  }
  LocaleGuard english(QStringLiteral("en_US"));
  enterTest({{"1", "1", "1", "1", "1"}});
  m_app->dialogs.openAnswers << path;
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(shown().masses, (QStringList{"10", "12.50", "15", "12.5", "10"}));
}

void TstTestFiles::badFileChangesNothing() {
  enterTest(kFullMasses);
  const Shown before = shown();
  m_app->dialogs.openAnswers << writeFile(m_app->folder.dir, QStringLiteral("ruim.kovantel"), "isto não é um ensaio");
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(m_app->dialogs.messages,
           QStringList{QStringLiteral("O arquivo \"ruim.kovantel\" não é um ensaio do Kovantel.")});
  const Shown after = shown();
  QCOMPARE(after.setup, before.setup);
  QCOMPARE(after.masses, before.masses);
  QCOMPARE(after.name, before.name);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Kovantel 4.0"));
}

void TstTestFiles::titleNamesFileAndChanges() {
  QWidget *window = screens().window;
  QCOMPARE(window->windowTitle(), QStringLiteral("Kovantel 4.0"));
  enterTest(kIncompleteMasses);
  saveAs(QStringLiteral("fazenda"));
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel — Kovantel 4.0"));

  showScreen(form2());
  QLineEdit *empty = form2()->massField(1, 3);
  empty->setFocus();
  QTest::keyClicks(empty, QStringLiteral("14"));
  programClock::advance(ScreenWindow::kTitleRefreshMs);
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel* — Kovantel 4.0"));

  // Saved again in the same file without asking.
  press(Qt::CTRL | Qt::Key_S);
  QCOMPARE(m_app->dialogs.saveRequests.size(), 1);
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel — Kovantel 4.0"));
}

QTEST_MAIN(TstTestFiles)
#include "tst_test_files.moc"
