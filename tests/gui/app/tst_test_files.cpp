// Test files: Ctrl+S saves the test the screens hold, Ctrl+O puts it back
// on the screens, and the window title names the file and its unsaved changes.

#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/form_inc.h"
#include "app/startup.h"
#include "app/test_files.h"
#include "app/workflow.h"
#include "core/app/test_document.h"
#include "user_actions.h"
#include "app_fixture.h"
#include "app/widgets.h"
#include "charts/form7.h"
#include "export/form9.h"
#include "setup_fixture.h"
#include "simulation/form8.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// One inner list per repetition and one text per tray, so this is five trays in one repetition.
// Every mass is present, so a reopened test lands on the results screen.
const QVector<QStringList> kFullMasses = {{"10", "12.5", "15", "12.5", "10"}};
// The third tray has no mass, so a reopened test lands on data entry until that tray is filled.
const QVector<QStringList> kIncompleteMasses = {{"10", "12.5", "", "12.5", "10"}};

// What the screens show of a test file, as the user reads it.
struct Shown {
  // The tray count comes first in `setup`; recentTestsOpenFromHome relies on that when it reads
  // constFirst().
  QStringList setup, masses;
  QString name, notes, limit;
  // These have no initial value; shown() sets all three before it returns.
  bool switchD, switchE, switchC;
  QStringList widths;
};

// Reads the widgets and not the document, so a comparison of two of these covers the whole way
// from the file to the screen. Texts are compared as they stand: "12.50" and "12.5" count as
// different.
Shown shown() {
  const Screens &s = screens();
  Shown v;
  v.setup = {s.Form1->Edit_NColetor->text(), s.Form1->Edit_NRepeti->text(), s.Form1->Edit_NPassadas->text(),
             s.Form1->Edit_LarguraCol->text()};
  // Trays count from 1. Repetition 1 alone is read, up to tray 5, which is the size of the tests
  // compared with this.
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

// A file that cannot be opened gives the same empty string as an empty file, so a caller that
// compares two results has to check that they are not empty.
QString readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The results table as texts, one list per row. Rows count from 1, and a cell is found by its name
// prefix and row number.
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

// Whether the data folder holds a copy of an unsaved test.
bool hasRecoveryCopy() {
  // A recovery folder that does not exist lists nothing, so it counts as no copy.
  return !QDir(DataFolder::recoveryDir()).entryList({QStringLiteral("*.kovantel")}, QDir::Files).isEmpty();
}

// Sends the shortcut to the main window. The answers to the dialogs it opens must be queued before
// the call, as the tests check the outcome right after it.
void press(QKeyCombination keys) {
  QWidget *window = screens().window;
  QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
}

}  // namespace

// The tests share one pattern: queue the answers in m_app->dialogs, press a shortcut or click,
// then check the questions, messages and requests recorded there, and the screens. An answer is
// queued before the action that asks for it.
class TstTestFiles : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    // Qt Test calls this before each test function and again for each data row, so answers,
    // recorded questions and the data folder do not carry over from one row to the next.
    m_app = new AppFixture;
    QVERIFY(AppFixture::activateWindow());
  }
  void cleanup() { delete m_app; }

  void savedTestComesBack_data();
  void savedTestComesBack();
  void massesTakeTheLocaleMark();
  void badFileChangesNothing();
  void titleNamesFileAndChanges();
  void closingAsksAboutUnsavedChanges_data();
  void closingAsksAboutUnsavedChanges();
  void crashedTestIsRecovered_data();
  void crashedTestIsRecovered();
  void discardedRecoveryStartsClean();
  void recentTestsOpenFromHome();
  void fileGivenAtStartOpens();
  void reopenedTestExportsTheSameBytes();
  void buttonsOnSetupAndExport_data();
  void buttonsOnSetupAndExport();

 private:
  // A 5-tray test of one repetition with a name, notes, a CV limit, a switch
  // and simulation widths, on the screens.
  void enterTest(const QVector<QStringList> &masses) {
    enterFieldTest(fieldTest(QStringLiteral("25"), QStringLiteral("1"), masses));
    const Screens &s = screens();
    // The accented letters also have to survive the way through the file and back.
    s.Form9->Edit_Nome->setText(QStringLiteral("Ensaio da Fazenda São José"));
    s.Form9->Edit_OBS->setText(QStringLiteral("Vento fraco, ureia"));
    s.Form7->Edit1->setText(QStringLiteral("12"));
    // Without results yet, the switch has no widths to choose again.
    document().setSwitches(false, true, false);
    // Three different widths, so that two fields exchanged on the way back would show in the
    // comparison.
    s.Form8->Edit1->setText(QStringLiteral("10"));
    s.Form8->Edit2->setText(QStringLiteral("11"));
    s.Form8->Edit3->setText(QStringLiteral("12"));
  }
  // For a test that has no file yet: once it has one, Ctrl+S asks for no name and the queued path
  // would not be used. The path comes back as it was given, so a caller that passed "ensaio" adds
  // ".kovantel" to reach the file on disk, while one that passed "brasil.kovantel" uses it
  // directly.
  QString saveAs(const QString &name) {
    const QString path = m_app->folder.dir.filePath(name);
    m_app->dialogs.saveAnswers << path;
    press(Qt::CTRL | Qt::Key_S);
    return path;
  }

  // A mass typed into the grid as the user types it.
  void typeMass(int c, const QString &text) {
    // Back to the grid as it is, as "Editar" goes.
    if (currentScreen() != form2()) {
      setEditingGrid(true);
      showScreen(form2());
    }
    QLineEdit *field = form2()->massField(1, c);
    field->setFocus();
    // With the old text selected the keys replace it: typing "9,5" over "10" leaves "9,5", not
    // both.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // The program ends without closing its window (a crash, a kill) and starts again.
  void restartAfterCrash() {
    // Since the window gets no close event, nothing is asked and the recovery copy stays for
    // startProgram to find. m_app lives on through the restart: an answer for the recovery
    // question is queued before this call, and the recorded questions add up over several
    // restarts.
    destroyScreens();
    startProgram();
    QVERIFY(AppFixture::activateWindow());
  }

  AppFixture *m_app = nullptr;
};

// `landing` is the object name of the screen that opening the file should lead to.
void TstTestFiles::savedTestComesBack_data() {
  QTest::addColumn<QVector<QStringList>>("masses");
  QTest::addColumn<QString>("landing");
  QTest::newRow("complete: results") << kFullMasses << QStringLiteral("Form5");
  QTest::newRow("missing mass: data entry") << kIncompleteMasses << QStringLiteral("Form2");
}

// Saves a test, puts other values on the screens and opens the file again. The name, the limit and
// the first width are overwritten in between, so finding the old ones afterwards shows that they
// came from the file.
void TstTestFiles::savedTestComesBack() {
  QFETCH(QVector<QStringList>, masses);
  QFETCH(QString, landing);
  enterTest(masses);
  const Shown before = shown();
  QList<QStringList> table;
  // Just the complete test has results to compare; for the other one `table` stays empty and is
  // not used.
  if (landing == QLatin1String("Form5")) {
    form2()->Rec_ResultadosClick();
    table = resultTable();
    QVERIFY(!table.isEmpty());
  }

  const QString path = saveAs(QStringLiteral("ensaio"));
  QCOMPARE(m_app->dialogs.saveRequests.size(), 1);
  // The label stands before the bar and the pattern after it.
  QCOMPARE(m_app->dialogs.saveRequests[0].filter, QStringLiteral("Ensaio Kovantel (*.kovantel)|*.kovantel"));
  // The dialog was answered with "ensaio", without a suffix, so the program has added it.
  QVERIFY(QFile::exists(path + QStringLiteral(".kovantel")));

  // Another test on other screens.
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("2"), {{"1", "2", "3"}}));
  screens().Form9->Edit_Nome->setText(QStringLiteral("Outro"));
  screens().Form7->Edit1->setText(QStringLiteral("20"));
  screens().Form8->Edit1->setText(QStringLiteral("30"));
  // Neither row expects to land on Form1, so the landing check below cannot pass just because the
  // screen never changed.
  showScreen(screens().Form1);

  m_app->dialogs.openAnswers << path + QStringLiteral(".kovantel");
  // Answers are button positions counted from 0, in the order Salvar, Não salvar, Cancelar: 1
  // drops the other test without saving it.
  m_app->dialogs.askAnswers << 1;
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
  // The switches as enterTest set them: E on, D and C off.
  QCOMPARE(after.switchE, true);
  QCOMPARE(after.switchD || after.switchC, false);
  QCOMPARE(after.widths, before.widths);
  if (landing == QLatin1String("Form5")) QCOMPARE(resultTable(), table);
  QCoreApplication::processEvents();  // the working copy is written as the event loop turns
  // No asterisk: opening a file does not count as a change, even after the pending events have
  // run.
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("ensaio.kovantel — Kovantel 4.0"));
}

void TstTestFiles::massesTakeTheLocaleMark() {
  QString path;
  {
    // The inner block ends this guard before the English one is made, so the two locales do not
    // overlap.
    LocaleGuard portuguese(QStringLiteral("pt_BR"));
    enterTest({{"10", "12,50", "15", "12,5", "10"}});
    path = saveAs(QStringLiteral("brasil.kovantel"));
  }
  LocaleGuard english(QStringLiteral("en_US"));
  // Other masses on the screens, so that the ones read at the end can come from the file alone.
  enterTest({{"1", "1", "1", "1", "1"}});
  m_app->dialogs.openAnswers << path;
  m_app->dialogs.askAnswers << 1;
  press(Qt::CTRL | Qt::Key_O);
  // The decimal mark changes and nothing else: "12,50" comes back as "12.50" with its last zero,
  // so the mass is kept as it was typed and not rewritten from a number.
  QCOMPARE(shown().masses, (QStringList{"10", "12.50", "15", "12.5", "10"}));
}

void TstTestFiles::badFileChangesNothing() {
  enterTest(kFullMasses);
  const Shown before = shown();
  // Plain text under the right suffix: the file is refused for its content, not for its name.
  m_app->dialogs.openAnswers << writeFile(m_app->folder.dir, QStringLiteral("ruim.kovantel"), "isto não é um ensaio");
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(m_app->dialogs.messages,
           QStringList{QStringLiteral("O arquivo \"ruim.kovantel\" não é um ensaio do Kovantel.")});
  const Shown after = shown();
  QCOMPARE(after.setup, before.setup);
  QCOMPARE(after.masses, before.masses);
  QCOMPARE(after.name, before.name);
  // The title still names no file, so the refused one has not become the file of this test.
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Kovantel 4.0"));
}

void TstTestFiles::titleNamesFileAndChanges() {
  QWidget *window = screens().window;
  QCOMPARE(window->windowTitle(), QStringLiteral("Kovantel 4.0"));
  enterTest(kIncompleteMasses);
  saveAs(QStringLiteral("fazenda"));
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel — Kovantel 4.0"));

  showScreen(form2());
  // Tray 3 is the empty one of kIncompleteMasses, so there is no old text to select before typing.
  QLineEdit *empty = form2()->massField(1, 3);
  empty->setFocus();
  QTest::keyClicks(empty, QStringLiteral("14"));
  QCoreApplication::processEvents();  // the working copy is written as the event loop turns
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel* — Kovantel 4.0"));

  // Saved again in the same file without asking.
  press(Qt::CTRL | Qt::Key_S);
  // Still the one request made by saveAs: the second save went to the known file.
  QCOMPARE(m_app->dialogs.saveRequests.size(), 1);
  QCOMPARE(window->windowTitle(), QStringLiteral("fazenda.kovantel — Kovantel 4.0"));
}

void TstTestFiles::closingAsksAboutUnsavedChanges_data() {
  QTest::addColumn<bool>("changed");
  QTest::addColumn<int>("answer");  // -1: not asked
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("saved");
  QTest::newRow("nothing changed") << false << -1 << true << false;
  QTest::newRow("Salvar") << true << 0 << true << true;
  QTest::newRow("Não salvar") << true << 1 << true << false;
  QTest::newRow("Cancelar") << true << 2 << false << false;
  // Like -1, -2 queues no answer, but here the question does appear, and leaving it unanswered
  // stands for Escape. The window then stays open, as with "Cancelar".
  QTest::newRow("Escape") << true << -2 << false << false;
}

void TstTestFiles::closingAsksAboutUnsavedChanges() {
  QFETCH(bool, changed);
  QFETCH(int, answer);
  QFETCH(bool, closes);
  QFETCH(bool, saved);
  if (changed) {
    enterTest(kIncompleteMasses);
    QCoreApplication::processEvents();  // the working copy is written as the event loop turns
  }
  if (answer >= 0) m_app->dialogs.askAnswers << answer;
  const QString path = m_app->folder.dir.filePath(QStringLiteral("fim.kovantel"));
  // Queued in every row but used just when the answer is "Salvar", so whether this file exists
  // tells if the test was saved.
  m_app->dialogs.saveAnswers << path;
  screens().window->close();
  if (changed) {
    QCOMPARE(m_app->dialogs.questions, QStringList{QStringLiteral("Salvar as alterações do ensaio antes de sair?")});
    QCOMPARE(m_app->dialogs.questionButtons.constFirst(),
             (QStringList{QStringLiteral("Salvar"), QStringLiteral("Não salvar"), QStringLiteral("Cancelar")}));
  } else {
    QVERIFY(m_app->dialogs.questions.isEmpty());
  }
  // Quitting is recorded as a request and not carried out, which lets the test go on after the
  // window has closed.
  QCOMPARE(m_app->dialogs.quitRequests, closes ? 1 : 0);
  QCOMPARE(QFile::exists(path), saved);
  if (saved) QCOMPARE(readTestFile(path).test.masses.text(1, 2), QStringLiteral("12.5"));
  // Once closed, nothing is left to recover; while open, the work stays safe.
  destroyScreens();
  // True for "Cancelar" and Escape, where changed work is still open. With "Não salvar" the window
  // closes, so true && !true gives false: the user gave the work up and its copy goes too.
  QCOMPARE(hasRecoveryCopy(), changed && !closes);
}

void TstTestFiles::crashedTestIsRecovered_data() {
  QTest::addColumn<bool>("savedBefore");
  QTest::addColumn<QString>("title");
  // The asterisk stands in both titles, because the recovered masses are in no saved file yet.
  QTest::newRow("never saved") << false << QStringLiteral("Ensaio recuperado* — Kovantel 4.0");
  QTest::newRow("saved, then changed") << true << QStringLiteral("fazenda.kovantel* — Kovantel 4.0");
}

void TstTestFiles::crashedTestIsRecovered() {
  QFETCH(bool, savedBefore);
  QFETCH(QString, title);
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  enterTest(kIncompleteMasses);
  if (savedBefore) saveAs(QStringLiteral("fazenda"));
  // This fills the one missing tray, which is why the recovered test lands on the results screen
  // and not on data entry.
  typeMass(3, QStringLiteral("14,25"));
  typeMass(5, QStringLiteral("9,5"));
  const Shown before = shown();
  // The last mass is written as soon as the event loop turns.
  QCoreApplication::processEvents();
  // Taken right after the copy is written and before the restart, to be compared with the date in
  // the question. Only the day is checked, so a few seconds between the two do not matter.
  const QDateTime written = QDateTime::currentDateTime();
  restartAfterCrash();

  QCOMPARE(m_app->dialogs.questions.size(), 1);
  const QString question = m_app->dialogs.questions.constFirst();
  QVERIFY2(question.startsWith(QStringLiteral("Recuperar o ensaio não salvo de ")), qPrintable(question));
  // The date and time of the copy, in the user's format.
  QVERIFY2(question.contains(written.toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(question));
  QCOMPARE(m_app->dialogs.questionButtons.constFirst(),
           (QStringList{QStringLiteral("Recuperar"), QStringLiteral("Descartar")}));
  // Nothing was queued: the box's Escape recovers too.
  const Shown after = shown();
  QCOMPARE(after.setup, before.setup);
  // Written out rather than taken from `before`: the entered "12.5" shows with the Portuguese
  // comma, and both typed masses are there, including the last one before the crash.
  QCOMPARE(after.masses, (QStringList{"10", "12,5", "14,25", "12,5", "9,5"}));
  QCOMPARE(after.name, before.name);
  QCOMPARE(after.notes, before.notes);
  QCOMPARE(after.limit, before.limit);
  QCOMPARE(after.widths, before.widths);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  QCOMPARE(screens().window->windowTitle(), title);

  // Saved again: nothing left to recover at the next start.
  if (!savedBefore) m_app->dialogs.saveAnswers << m_app->folder.dir.filePath(QStringLiteral("recuperado"));
  // A test that was saved before keeps its file through the recovery, so that row queues no name.
  press(Qt::CTRL | Qt::Key_S);
  QVERIFY(!hasRecoveryCopy());
  restartAfterCrash();
  // Still the one question of the first restart: the second found no copy to ask about.
  QCOMPARE(m_app->dialogs.questions.size(), 1);
}

void TstTestFiles::discardedRecoveryStartsClean() {
  enterTest(kFullMasses);
  QCoreApplication::processEvents();  // the working copy is written as the event loop turns
  // The second button of the recovery question, "Descartar".
  m_app->dialogs.askAnswers << 1;
  restartAfterCrash();
  QCOMPARE(m_app->dialogs.questions.size(), 1);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form_Inc"));
  QCOMPARE(shown().name, QString());
  QVERIFY(!hasRecoveryCopy());
  restartAfterCrash();
  // Discarding removed the copy for good, so this start did not ask again.
  QCOMPARE(m_app->dialogs.questions.size(), 1);
}

void TstTestFiles::recentTestsOpenFromHome() {
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  QWidget *panel = screens().Form_Inc->findChild<QWidget *>(QStringLiteral("Layout_Recentes"));
  QVERIFY(panel);
  // With no recent test the whole panel is hidden, not shown empty.
  QVERIFY(!panel->isVisible());

  enterTest(kFullMasses);
  const QString first = saveAs(QStringLiteral("primeiro"));
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("2"), {{"1", "2", "3"}, {"3", "2", "1"}}));
  const QString second = m_app->folder.dir.filePath(QStringLiteral("segundo"));
  m_app->dialogs.saveAnswers << second;
  // Ctrl+Shift+S asks for a name, so the second test gets a file of its own and the first file
  // stays as it was.
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  showScreen(screens().Form_Inc);
  QVERIFY(panel->isVisible());
  QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("Label_Recentes"))->text(), QStringLiteral("Ensaios recentes"));
  // Joins the name and the details of a row, counted from 1 with the latest test first, so that
  // one string can be checked at both ends.
  const auto rowText = [panel](int i) {
    return panel->findChild<QLabel *>(QStringLiteral("Label_Recente%1").arg(i))->text() + QStringLiteral(" | ") +
           panel->findChild<QLabel *>(QStringLiteral("Label_RecenteDetalhes%1").arg(i))->text();
  };
  const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  QVERIFY2(rowText(1).startsWith(QStringLiteral("segundo | ") + today), qPrintable(rowText(1)));
  // Trays × repetitions: two lists of three masses give 3 × 2. What stands between the date and
  // this part is not checked.
  QVERIFY2(rowText(1).endsWith(QStringLiteral(" — 3 × 2")), qPrintable(rowText(1)));
  QVERIFY2(rowText(2).startsWith(QStringLiteral("primeiro | ")) && rowText(2).endsWith(QStringLiteral(" — 5 × 1")),
           qPrintable(rowText(2)));
  // Assistive technology reads the whole line.
  QVERIFY(panel->findChild<QWidget *>(QStringLiteral("Rec_Recente1"))
              ->accessibleName()
              .endsWith(QStringLiteral(" — 3 coletores × 2 repetições")));
  // Two tests are listed. The unused row exists all the same and is hidden, which is why it can be
  // looked up here.
  QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("Rec_Recente3"))->isVisible());
  // Inside the card, clear of the emblem and of the credits.
  const TForm_Inc *home = screens().Form_Inc;
  QVERIFY(!panel->geometry().intersects(home->Image1->geometry()));
  // Label5's position counts from Layout1, so the two are added before they are compared with the
  // panel.
  QVERIFY(panel->geometry().bottom() < home->Layout1->y() + home->Label5->y());

  // Row 2 is the older test, "primeiro". The one on the screens has just been saved, so no answer
  // is queued for a question about changes.
  click(panel->findChild<QWidget *>(QStringLiteral("Rec_Recente2")));
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  QCOMPARE(shown().setup.constFirst(), QStringLiteral("5"));
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("primeiro.kovantel — Kovantel 4.0"));

  // A file that has gone is said so and leaves the list.
  QVERIFY(QFile::remove(second + QStringLiteral(".kovantel")));
  showScreen(screens().Form_Inc);
  // Opening a test moves it to the top, so the deleted "segundo" is now row 2 and is the one
  // clicked next.
  QVERIFY2(rowText(1).startsWith(QStringLiteral("primeiro")), qPrintable(rowText(1)));
  click(panel->findChild<QWidget *>(QStringLiteral("Rec_Recente2")));
  QCOMPARE(m_app->dialogs.messages, QStringList{QStringLiteral("O arquivo \"%1\" não existe mais e foi retirado da lista "
                                                               "de ensaios recentes.")
                                                    .arg(QDir::toNativeSeparators(second + QStringLiteral(".kovantel")))});
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form_Inc"));
  QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("Rec_Recente2"))->isVisible());
  Q_UNUSED(first);
}

void TstTestFiles::fileGivenAtStartOpens() {
  enterTest(kFullMasses);
  const QString path = saveAs(QStringLiteral("campo")) + QStringLiteral(".kovantel");
  // The test is already saved, so closing needs no answer.
  screens().window->close();
  destroyScreens();
  startProgram(path);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join(" / ")));
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  QCOMPARE(shown().masses, kFullMasses.constFirst());
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("campo.kovantel — Kovantel 4.0"));

  destroyScreens();
  // A file that does not exist is told in a message and the program still starts, on the home
  // screen.
  startProgram(m_app->folder.dir.filePath(QStringLiteral("nada.kovantel")));
  QCOMPARE(m_app->dialogs.messages.constLast(),
           QStringLiteral("O arquivo \"%1\" não existe.")
               .arg(QDir::toNativeSeparators(m_app->folder.dir.filePath(QStringLiteral("nada.kovantel")))));
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form_Inc"));
}

void TstTestFiles::reopenedTestExportsTheSameBytes() {
  LocaleGuard portuguese(QStringLiteral("pt_BR"));
  // 30 trays, 3 repetitions, masses with decimals.
  QVector<QStringList> masses(3);
  // Whole parts run from 10 to 32 and the decimal is the last digit of the tray number. Repetition
  // 0, tray 1 gives 10 + 7 % 23 = 17, so "17,1"; repetition 2, tray 30 gives 10 + 216 % 23 = 19,
  // so "19,0".
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 30; ++c) masses[r] << QStringLiteral("%1,%2").arg(10 + (c * 7 + r * 3) % 23).arg(c % 10);
  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("1"), masses));
  screens().Form9->Edit_Nome->setText(QStringLiteral("Fazenda São José"));
  screens().Form9->Edit_OBS->setText(QStringLiteral("Ureia; vento 2 m/s"));
  form2()->Rec_ResultadosClick();
  // Clicks the two export banners in turn and returns the content of both files. `tag` keeps the
  // two rounds apart: the list size at each turn numbers the files, as in antes0.csv and
  // antes1.csv.
  const auto exportBoth = [this](const QString &tag) {
    QStringList files;
    for (SvgImage *banner : {screens().Form9->Image3, screens().Form9->Image4}) {
      files << m_app->folder.dir.filePath(tag + QString::number(files.size()) + QStringLiteral(".csv"));
      m_app->dialogs.saveAnswers << files.constLast();
      QTest::mouseClick(banner, Qt::LeftButton);
    }
    return QStringList{readAll(files[0]), readAll(files[1])};
  };
  showScreen(screens().Form9);
  const QStringList before = exportBoth(QStringLiteral("antes"));
  const QString path = saveAs(QStringLiteral("teste")) + QStringLiteral(".kovantel");
  screens().window->close();
  QCOMPARE(m_app->dialogs.quitRequests, 1);

  // kovantel4-desktop teste.kovantel
  destroyScreens();
  startProgram(path);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  showScreen(screens().Form9);
  const QStringList after = exportBoth(QStringLiteral("depois"));
  // readAll gives an empty string for a missing file, so without this check two failed exports
  // would compare as equal.
  QVERIFY(!before[0].isEmpty() && !before[1].isEmpty());
  QCOMPARE(after, before);
}

void TstTestFiles::buttonsOnSetupAndExport_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("900 x 560") << QSize(900, 560);
}

void TstTestFiles::buttonsOnSetupAndExport() {
  QFETCH(QSize, size);
  screens().window->resize(size);
  enterTest(kFullMasses);
  // The casts give both entries the same type, which the braced list of a range-for needs.
  for (Screen *screen : {static_cast<Screen *>(screens().Form1), static_cast<Screen *>(screens().Form9)}) {
    showScreen(screen);
    QWidget *save = screen->findChild<QWidget *>(QStringLiteral("SaveTestButton"));
    QWidget *open = screen->findChild<QWidget *>(QStringLiteral("OpenTestButton"));
    QVERIFY(save && open);
    QCOMPARE(save->findChild<QLabel *>()->text(), QStringLiteral("Salvar ensaio"));
    QCOMPARE(open->findChild<QLabel *>()->text(), QStringLiteral("Abrir ensaio"));
    // Whole inside the window, and over no other control of the screen.
    for (QWidget *button : {save, open}) {
      QVERIFY2(screens().window->rect().contains(inWindow(button)), qPrintable(screen->objectName()));
      const QPoint centre = button->mapTo(screen, button->rect().center());
      // childAt gives the topmost visible child at that point. It has to be the button or
      // something inside it; a control lying over the button would be found instead.
      QVERIFY(button->isAncestorOf(screen->childAt(centre)) || screen->childAt(centre) == button);
    }
  }
  // On the setup screen the buttons stand below the box of fields.
  QVERIFY(inWindow(screens().Form1->findChild<QWidget *>(QStringLiteral("SaveTestButton"))).top() >
          inWindow(screens().Form1->Rectangle_Campos).bottom());

  const QString path = m_app->folder.dir.filePath(QStringLiteral("botao.kovantel"));
  m_app->dialogs.saveAnswers << path;
  showScreen(screens().Form1);
  click(screens().Form1->findChild<QWidget *>(QStringLiteral("SaveTestButton")));
  QVERIFY(QFile::exists(path));

  enterFieldTest(fieldTest(QStringLiteral("50"), QStringLiteral("2"), {{"1", "2", "3"}}));
  showScreen(screens().Form9);
  m_app->dialogs.openAnswers << path;
  m_app->dialogs.askAnswers << 1;  // the other test is left unsaved
  click(screens().Form9->findChild<QWidget *>(QStringLiteral("OpenTestButton")));
  // One question in the whole test: saving with the button on Form1 asked none, and opening over
  // the unsaved test asked this one.
  QCOMPARE(m_app->dialogs.questions,
           QStringList{QStringLiteral("Salvar as alterações do ensaio antes de abrir outro?")});
  QCOMPARE(shown().masses, kFullMasses.constFirst());
}

// Supplies main with an application object. The .moc file is included after it because the class
// with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TstTestFiles)
#include "tst_test_files.moc"
