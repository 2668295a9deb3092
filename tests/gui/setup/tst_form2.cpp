// The data entry grid: generated controls, typing rules, row figures,
// keyboard movement with its scroll rule, when the grid is kept, the
// completeness check, interpolation and the way on to the results.

#include "app/workflow.h"
#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "core/app/test_document.h"
#include "app_fixture.h"
#include "setup_fixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// Generated controls have no member in the form, so the tests reach them by the object name the
// grid gives them.
QLabel *label(const QString &name) { return findChildByName<QLabel>(form2(), name); }
// A row's figures, the row reached through its first field as the user
// reaches it (rows are built when reached).
QString meanText(int c) {
  form2()->massField(1, c);
  return label(QStringLiteral("Lab_Media%1").arg(c))->text();
}
QString totalText(int c) {
  form2()->massField(1, c);
  return label(QStringLiteral("Lab_Total%1").arg(c))->text();
}

// Sends one key event per character, so the field's handling runs on each partial text and not
// just on the final one. With "1.234,5" it sees "1", then "1.", and so on. Where a test needs
// exactly one change of text it calls setText instead.
void type(int r, int c, const QString &text) {
  QLineEdit *edit = form2()->massField(r, c);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Asks the window for its focus widget instead of asking the application, so the answer does not
// depend on the window being the active one on the desktop.
QWidget *focused() { return screens().window->focusWidget(); }

}  // namespace

class TestForm2 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs init() and cleanup() around every test function and every data row, so no grid,
  // flag or recorded dialog carries over from one case to the next. Resetting in cleanup()
  // destroys the old fixture before the next one is built; assignment in init() alone would have
  // two alive for a moment.
  void init() { m_app = std::make_unique<AppFixture>(); }
  void cleanup() { m_app.reset(); }

  void generatesNamedControls();
  void typingNormalisesOrRefuses_data();
  void typingNormalisesOrRefuses();
  void caretStaysWhereTheMarkWasTyped();
  void rowFigures();
  void rowThatShowedZeroShowsDashesOnce();
  void threeDigitTraysUpdateTheirRow();
  void keyboardMovesAndScrolls();
  void keepConditionsOfTheGeneration();
  void emptiesTheResultsTableOrReportsTheError();
  void headerButtonsAndMenu();
  void interpolationFillsAndRounds_data();
  void interpolationFillsAndRounds();
  void interpolatedFieldsAreMarked();
  void resultadosRefusesEmptyFields();
  void resultadosOpensTheResults();
  void resultadosReadsBegunAndUnreadableTexts_data();
  void resultadosReadsBegunAndUnreadableTexts();
  void walksTheGridWithItsOwnSizeAfterSetupChanges();
  void unreadablePassesShowTheConversionError();
  void farRowsAreThereWhenReached();
  void tabGoesOnToTheNextRepetition();
  void thousandTraysWork();

 private:
  std::unique_ptr<AppFixture> m_app;
};

// The three texts given to registerGrid are the trays, the repetitions and the passes: here 3
// trays with 2 repetitions, so fields run from (1, 1) to (2, 3). In massField(r, c) the repetition
// comes first and the tray second.
void TestForm2::generatesNamedControls() {
  registerGrid("3", "2", "1");
  TForm2 *f = form2();
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      QWidget *retan = findChildByName<QWidget>(f, QStringLiteral("Retan%1_I_%2").arg(r).arg(c));
      QVERIFY(retan);
      // Each repetition has its own column widget: Layout3 holds repetition 1 and Layout4
      // repetition 2. The cast gives the conditional the type QWidget *, which is what
      // parentWidget() returns.
      QCOMPARE(retan->parentWidget(), r == 1 ? static_cast<QWidget *>(f->Layout3) : f->Layout4);
      QLineEdit *edit = f->massField(r, c);
      QCOMPARE(edit->objectName(), QStringLiteral("Edit%1_I%2").arg(r).arg(c));
      QCOMPARE(edit->parentWidget(), retan);
      QCOMPARE(edit->placeholderText(), QStringLiteral("Recipiente %1").arg(c));
      QCOMPARE(edit->text(), QString());
      QCOMPARE(editStyleOf(edit), QString("Editstyle_Kov"));
      QCOMPARE(retan->height(), 40);
    }
  // Outside the grid massField answers null: repetition 3 of 2, then tray 4 of 3. The name lookup
  // after them shows that asking for tray 4 did not build a cell for it.
  QVERIFY(!f->massField(3, 1));
  QVERIFY(!f->massField(1, 4));
  QVERIFY(!findChildByName<QWidget>(f, "Retan1_I_4"));
  for (int c = 1; c <= 3; ++c) {
    QCOMPARE(label(QStringLiteral("Lab_Media%1").arg(c))->parentWidget(), f->Layout8);
    QCOMPARE(label(QStringLiteral("Lab_Total%1").arg(c))->parentWidget(), f->Layout9);
    QCOMPARE(meanText(c), QString("--------"));
    QCOMPARE(totalText(c), QString("--------"));
  }
  QCOMPARE(f->Label1->text(), QString("Repetição 1"));
  QCOMPARE(f->Label6->text(), QString("Média"));
  QCOMPARE(f->Label7->text(), QString("Total"));
  // Label2 and Label3 head the second and third repetitions, so a grid of two repetitions shows
  // the first of them and hides the other.
  QVERIFY(!f->Label2->isHidden());
  QVERIFY(f->Label3->isHidden());
  // Lets pending layout work finish; the heights read next could otherwise be those from before
  // the grid was generated. The expected 210 is 3 trays of 50 plus 60, the same sum that
  // thousandTraysWork checks for 1000 trays.
  QApplication::processEvents();
  for (QWidget *column : {f->Layout3, f->Layout4, f->Layout8, f->Layout9}) QCOMPARE(column->height(), 210);
  QCOMPARE(f->GridPanelLayout1->minimumHeight(), 210);

  // The caption shows "Recipiente c" while the field holds text.
  QTest::keyClicks(f->massField(2, 2), "4");
  QLabel *caption = label("Lab2_Titulo2");
  QVERIFY(caption);
  QCOMPARE(caption->text(), QString("Recipiente 2"));
  QVERIFY(!caption->isHidden());
  QCOMPARE(editStyleOf(f->massField(2, 2)), QString("Editstyle_Ativo"));
  // Removing the only character must undo everything the first one caused: the caption hides again
  // and the style goes back to that of an empty field.
  QTest::keyClick(f->massField(2, 2), Qt::Key_Backspace);
  QVERIFY(caption->isHidden());
  QCOMPARE(editStyleOf(f->massField(2, 2)), QString("Editstyle_Kov"));
}

// Each row gives the locale, the keys typed, the text that must be left in the field and whether
// the notice appears. The text and the notice are separate because a refused text is sometimes
// emptied and sometimes kept.
void TestForm2::typingNormalisesOrRefuses_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("notice");
  QTest::newRow("point becomes comma") << "pt_BR" << "12.5" << "12,5" << false;
  QTest::newRow("comma becomes point") << "en_US" << "12,5" << "12.5" << false;
  QTest::newRow("comma kept") << "pt_BR" << "0,75" << "0,75" << false;
  QTest::newRow("lone minus stays") << "pt_BR" << "-" << "-" << false;
  QTest::newRow("negative") << "pt_BR" << "-3,5" << "-3,5" << false;
  QTest::newRow("letters emptied") << "pt_BR" << "abc" << "" << true;
  QTest::newRow("letter after digits") << "en_US" << "12x" << "" << true;
  // A minus sign is accepted only at the start: "1" passes, then "1-" can no longer become a
  // number and the field is emptied.
  QTest::newRow("minus after digits") << "pt_BR" << "1-" << "" << true;
  // Texts that can still become a number are kept, so no typed digit is lost.
  QTest::newRow("leading comma") << "pt_BR" << ",5" << ",5" << false;
  QTest::newRow("leading point pt") << "pt_BR" << ".5" << ",5" << false;
  QTest::newRow("leading comma en") << "en_US" << ",5" << ".5" << false;
  QTest::newRow("minus and comma") << "pt_BR" << "-,25" << "-,25" << false;
  QTest::newRow("trailing mark") << "pt_BR" << "12." << "12," << false;
  QTest::newRow("lone comma") << "pt_BR" << "," << "," << false;
  // A grouped number cannot become one: kept with the notice, not emptied
  // for the next keys to start another number.
  QTest::newRow("grouped pt") << "pt_BR" << "1.234,5" << "1,234,5" << true;
  // Each comma turns into a point as it is typed, so "1,234" stands as "1.234", still a number.
  // The point typed next is a second decimal mark, which raises the notice while the text stays.
  QTest::newRow("grouped en") << "en_US" << "1,234.5" << "1.234.5" << true;
  // Not numbers at all, whatever their case and sign.
  QTest::newRow("NaN") << "pt_BR" << "NaN" << "" << true;
  QTest::newRow("nan") << "en_US" << "nan" << "" << true;
  QTest::newRow("INF") << "pt_BR" << "INF" << "" << true;
  QTest::newRow("-inf") << "en_US" << "-inf" << "" << true;
  QTest::newRow("+Infinity") << "pt_BR" << "+Infinity" << "" << true;
  // Beyond what an analysis keeps finite and exact: the digits stay for the
  // user to mend, with the notice.
  QTest::newRow("at the bound") << "pt_BR" << "1000000000000" << "1000000000000" << false;
  // The thirteenth zero takes the value from 10^12, which the row before accepts, to 10^13. The
  // notice comes with that last key and the digits stay.
  QTest::newRow("past the bound") << "pt_BR" << "10000000000000" << "10000000000000" << true;
  QTest::newRow("far past the bound") << "en_US" << "1e13" << "" << true;
}

void TestForm2::typingNormalisesOrRefuses() {
  QFETCH(QString, locale);
  QFETCH(QString, typed);
  QFETCH(QString, text);
  QFETCH(bool, notice);
  LocaleGuard guard(locale);
  registerGrid("2", "1", "1");
  // Starts the flag at zero, so the value compared below can only come from this typing.
  setMassRejected(0);
  type(1, 1, typed);
  QCOMPARE(fieldText(1, 1), text);
  // Comparing the two booleans tests both directions: a row that expects no notice fails if one
  // appears, and the other way round.
  QCOMPARE(Aviso() == "O valor digitado não é um número válido", notice);
  QCOMPARE(int(massRejected()), notice ? 1 : 0);
  if (notice && text.isEmpty())
    QCOMPARE(editStyleOf(form2()->massField(1, 1)), QString("Editstyle_Kov"));
  // With a single repetition the total follows the typing, so the valid beginnings of a refused
  // text have already shown a figure. The dashes prove that the figure is withdrawn once the text
  // stops being a number.
  if (notice) QCOMPARE(totalText(1), QString("--------"));
}

void TestForm2::caretStaysWhereTheMarkWasTyped() {
  LocaleGuard guard("pt_BR");
  registerGrid("2", "1", "1");
  QLineEdit *edit = form2()->massField(1, 1);
  QTest::keyClicks(edit, "125");
  // Places the caret between "12" and "5". Replacing a QLineEdit's text by program moves the caret
  // to the end, here position 4, so the 3 expected below shows that the caret is put back just
  // after the new comma.
  edit->setCursorPosition(2);
  QTest::keyClicks(edit, ".");
  QCOMPARE(edit->text(), QString("12,5"));
  QCOMPARE(edit->cursorPosition(), 3);
}

// The total is the plain sum of a tray's masses, and the mean is that sum divided by repetitions
// times passes. The figures stay as dashes until the last repetition has a mass.
void TestForm2::rowFigures() {
  LocaleGuard guard("pt_BR");
  registerGrid("3", "2", "1");
  type(1, 1, "10");
  QCOMPARE(totalText(1), QString("--------"));  // the last repetition is still empty
  type(2, 1, "15");
  // 10 + 15 = 25, and 25 / (2 repetitions × 1 pass) = 12,5.
  QCOMPARE(meanText(1), QString("12,5"));
  QCOMPARE(totalText(1), QString("25"));
  // A lone "-" does not count; the mean still divides by every repetition.
  type(1, 2, "-");
  type(2, 2, "9");
  QCOMPARE(totalText(2), QString("9"));
  // Only 9 is added, but the divisor remains 2 repetitions × 1 pass, which gives 4,5 and not 9.
  QCOMPARE(meanText(2), QString("4,5"));

  // Two passes double the divisor and leave the total alone: 10 + 11 = 21, and 21 / (2 × 2) =
  // 5,25.
  registerGrid("3", "2", "2");
  type(1, 1, "10");
  type(2, 1, "11");
  QCOMPARE(meanText(1), QString("5,25"));
  QCOMPARE(totalText(1), QString("21"));
}

// After a row has shown a total of 0, the next change of text gives dashes, and the change after
// that gives figures again. The test uses setText because each call is one change; type() clears
// the field first and then sends keys, so it would run past the single step with dashes.
void TestForm2::rowThatShowedZeroShowsDashesOnce() {
  LocaleGuard guard("en_US");
  registerGrid("1", "1", "1");
  QLineEdit *edit = form2()->massField(1, 1);
  edit->setText("0");
  QCOMPARE(totalText(1), QString("0"));
  QCOMPARE(meanText(1), QString("0"));
  edit->setText("2");
  QCOMPARE(totalText(1), QString("--------"));
  edit->setText("3");
  QCOMPARE(totalText(1), QString("3"));
  QCOMPARE(meanText(1), QString("3"));
}

// Checks that a tray number of three digits is read whole. Rows 10 and 15 are made of digits of
// 105 and must keep their dashes, while row 105 shows 7 and 7 / (1 repetition × 2 passes) = 3,5.
void TestForm2::threeDigitTraysUpdateTheirRow() {
  LocaleGuard guard("pt_BR");
  registerGrid("120", "1", "2");
  type(1, 105, "7");
  QCOMPARE(totalText(105), QString("7"));
  QCOMPARE(meanText(105), QString("3,5"));
  QCOMPARE(totalText(10), QString("--------"));
  QCOMPARE(totalText(15), QString("--------"));
}

void TestForm2::keyboardMovesAndScrolls() {
  registerGrid("40", "3", "1");
  QApplication::processEvents();
  TForm2 *f = form2();
  QScrollBar *bar = f->VertScrollBox1->verticalScrollBar();
  const int viewport = f->VertScrollBox1->viewport()->height();
  // Gives a widget's top in the coordinates of the whole grid, not of the visible part, so the
  // result does not change when the view scrolls.
  auto top = [f](QWidget *w) { return w->mapTo(f->GridPanelLayout1, QPoint(0, 0)).y(); };

  // At the first tray and the first repetition, Up and Left have nowhere to go and must leave the
  // focus where it is instead of wrapping round.
  f->massField(1, 1)->setFocus();
  QTest::keyClick(f->massField(1, 1), Qt::Key_Up);
  QCOMPARE(focused(), f->massField(1, 1));
  QTest::keyClick(f->massField(1, 1), Qt::Key_Left);
  QCOMPARE(focused(), f->massField(1, 1));
  QTest::keyClick(f->massField(1, 1), Qt::Key_Right);
  QCOMPARE(focused(), f->massField(2, 1));
  QTest::keyClick(f->massField(2, 1), Qt::Key_Right);
  QTest::keyClick(f->massField(3, 1), Qt::Key_Right);
  QCOMPARE(focused(), f->massField(3, 1));  // the last repetition keeps the focus
  QTest::keyClick(f->massField(3, 1), Qt::Key_Left);
  QCOMPARE(focused(), f->massField(2, 1));

  // Down until a field lies below the visible bottom: the view scrolls by
  // exactly the part that was hidden.
  int c = 1;
  // With the bar at 0, a field counts as visible while its top plus 25 is within the viewport
  // height. Moves between such fields must not scroll at all. The loop ends with c on the last
  // tray that still passes.
  while (top(f->massField(2, c + 1)) + 25 <= viewport) {
    QTest::keyClick(f->massField(2, c), Qt::Key_Down);
    ++c;
    QCOMPARE(bar->value(), 0);
  }
  // Return moves down just as Down does. Which of the two makes the scrolling step depends on
  // whether c is odd, and so on the height of the viewport.
  QTest::keyClick(f->massField(2, c), c % 2 ? Qt::Key_Return : Qt::Key_Down);
  ++c;
  QCOMPARE(focused(), f->massField(2, c));
  // The bar started at 0, so its value is the hidden part itself. With a viewport of 400 and a
  // field top of 390, 390 + 25 - 400 = 15.
  QCOMPARE(bar->value(), top(f->massField(2, c)) + 25 - viewport);

  // Up past the visible top: the view scrolls by the hidden part plus 20.
  bar->setValue(bar->maximum());
  const int scrolled = bar->value();
  QLineEdit *above = f->massField(2, 2);
  f->massField(2, 3)->setFocus();
  QTest::keyClick(f->massField(2, 3), Qt::Key_Up);
  QCOMPARE(focused(), above);
  // The scrolled value cancels out: the result is the field's top minus 20, and not below 0. A top
  // of 70 would put the bar at 50, which leaves a margin of 20 above the field.
  QCOMPARE(bar->value(), qMax(0, scrolled - (scrolled - top(above)) - 20));

  // Enter on the last tray keeps the focus; other keys type.
  f->massField(1, 40)->setFocus();
  QTest::keyClick(f->massField(1, 40), Qt::Key_Enter);
  QCOMPARE(focused(), f->massField(1, 40));
  QTest::keyClicks(f->massField(1, 40), "8");
  QCOMPARE(fieldText(1, 40), QString("8"));
}

// Three flags make generateGrid() keep the masses. The first two serve for one generation and are
// cleared by it. The import flag stays set after the generation, so the test clears it by hand
// before showing that a generation with no flag empties the grid.
void TestForm2::keepConditionsOfTheGeneration() {
  LocaleGuard guard("pt_BR");
  registerGrid("3", "1", "1");
  type(1, 2, "4");
  // Pairs each setter with a name that is printed on failure. The second round relies on the first
  // having kept the mass, since nothing types it again.
  for (auto [keep, name] : {std::pair{&setMassRejected, "notice"}, std::pair{&setEditingGrid, "editar"}}) {
    keep(true);
    form2()->generateGrid();
    QVERIFY2(fieldText(1, 2) == "4", name);
    QCOMPARE(int(massRejected()), 0);
    QCOMPARE(int(editingGrid()), 0);
  }
  setGridImported(1);
  form2()->generateGrid();
  QCOMPARE(fieldText(1, 2), QString("4"));
  QCOMPARE(int(gridImported()), 1);
  setGridImported(0);
  form2()->generateGrid();
  QCOMPARE(fieldText(1, 2), QString());
}

void TestForm2::emptiesTheResultsTableOrReportsTheError() {
  // Stores a result first, so the empty table checked below proves that registering a grid deletes
  // earlier results.
  screens().DataModule11->insertRow(1, 0.25, 1, 2, 3, 4);
  registerGrid("2", "1", "1");
  QVERIFY(screens().DataModule11->selectAll().isEmpty());
  QVERIFY(m_app->dialogs.messages.isEmpty());

  // The database is closed before its file is overwritten with bytes that form no database, so the
  // next use has to open the damaged file and fail.
  screens().DataModule11->close();
  QFile db(DataFolder::databasePath());
  QVERIFY(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
  db.write(QByteArray(4096, 'x'));
  db.close();
  LocaleGuard guard("pt_BR");
  // Clears the notice, so the text examined below can only come from the generation that follows.
  setAviso(QString());
  registerGrid("3", "1", "1");
  QCOMPARE(form2()->gridRows(), 3);  // generation goes on
  // The failure is a notice, which leaves the keys to the grid: a box would
  // take the first mass typed and its Enter.
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
  const QString notice = "Os resultados anteriores não puderam ser apagados do banco de dados (";
  // Checks the fixed beginning and then only that more than 60 characters follow, so a cause must
  // be present without its wording being tied down here.
  QVERIFY2(Aviso().startsWith(notice) && Aviso().size() > notice.size() + 60, qPrintable(Aviso()));
  QCOMPARE(focused(), form2()->massField(1, 1));
  // The keys go to whatever holds the focus, not to a named field. That shows that the failed
  // deletion left the keyboard on tray 1 and that Return still moves on to tray 2.
  QTest::keyClicks(focused(), "12");
  QTest::keyClick(focused(), Qt::Key_Return);
  QTest::keyClicks(focused(), "13");
  QCOMPARE(fieldText(1, 1), QString("12"));
  QCOMPARE(fieldText(1, 2), QString("13"));
}

void TestForm2::headerButtonsAndMenu() {
  // Three repetitions are registered so that both Label2 and Label3 are in use and their hiding on
  // the way back can be seen.
  registerGrid("3", "3", "1");
  QCOMPARE(form2()->Rectangle2->toolTip(), QString("Interpolar"));
  QCOMPARE(form2()->Rectangle5->toolTip(), QString("Voltar"));
  setArrivalFlag(0);
  QTest::mouseClick(form2()->Rectangle5, Qt::LeftButton);
  QCOMPARE(currentScreen(), form1());
  QVERIFY(!form2()->isVisible());
  // Going back leaves the arrival flag at the 0 set above, whereas the menu entry used further
  // down sets it to 1.
  QCOMPARE(arrivalFlag(), 0);
  for (QLabel *h : {form2()->Label2, form2()->Label3}) QVERIFY(h->isHidden());
  QVERIFY(!form2()->Label1->isHidden());

  QTest::mouseClick(form1()->Rectangle4, Qt::LeftButton);  // "Editar"
  // The heading hidden on leaving returns with "Editar", which opens the same three-repetition
  // grid again.
  QVERIFY(!form2()->Label3->isHidden());
  form2()->menuEntryClicked(MenuEntry::ADD);
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(arrivalFlag(), 1);
  QVERIFY(form2()->Label2->isHidden());
}

// "before" is the column of repetition 1 from tray 1 down; "first" and "second" are what it must
// hold after one and after two runs. In the thirds rows 1 + 1/3 is written as 1,33 and 1 + 2/3 as
// 1,67, and a second run must not alter them.
void TestForm2::interpolationFillsAndRounds_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QStringList>("first");
  QTest::addColumn<QStringList>("second");
  QTest::newRow("thirds pt") << "pt_BR" << QStringList{"1", "", "", "2"} << QStringList{"1", "1,33", "1,67", "2"}
                             << QStringList{"1", "1,33", "1,67", "2"};
  QTest::newRow("thirds en") << "en_US" << QStringList{"1", "", "", "2"} << QStringList{"1", "1.33", "1.67", "2"}
                             << QStringList{"1", "1.33", "1.67", "2"};
  // The first run fills the gap between 1 and 3 and leaves the two trays after 3 empty. The second
  // run then continues the column with 4 and 5.
  QTest::newRow("second run fills the tail") << "pt_BR" << QStringList{"1", "", "3", "", ""}
                                             << QStringList{"1", "2", "3", "", ""}
                                             << QStringList{"1", "2", "3", "4", "5"};
  QTest::newRow("lone minus counts as empty") << "pt_BR" << QStringList{"5", "-", "7"}
                                              << QStringList{"5", "6", "7"} << QStringList{"5", "6", "7"};
  // From 3 at tray 3 to 10 at tray 5 the step is 7 / 2 = 3,5. Downwards tray 4 gets 6,5; upwards
  // tray 2 gets -0,5 and tray 1 gets -4.
  QTest::newRow("backwards negative") << "pt_BR" << QStringList{"", "", "3", "", "10"}
                                      << QStringList{"-4", "-0,5", "3", "6,5", "10"}
                                      << QStringList{"-4", "-0,5", "3", "6,5", "10"};
}

void TestForm2::interpolationFillsAndRounds() {
  QFETCH(QString, locale);
  QFETCH(QStringList, before);
  QFETCH(QStringList, first);
  QFETCH(QStringList, second);
  LocaleGuard guard(locale);
  registerGrid(QString::number(before.size()), "2", "1");
  for (int c = 1; c <= before.size(); ++c) {
    type(1, c, before[c - 1]);
    type(2, c, "1");  // a full second repetition is left alone
  }
  auto column = [](int r, int n) {
    QStringList texts;
    for (int c = 1; c <= n; ++c) texts << fieldText(r, c);
    return texts;
  };
  // The first run uses the header button and the second the menu entry, so both ways to the same
  // action are covered.
  QTest::mouseClick(form2()->Rectangle2, Qt::LeftButton);
  QCOMPARE(column(1, before.size()), first);
  QCOMPARE(column(2, before.size()), QStringList(QVector<QString>(before.size(), "1").toList()));
  form2()->menuEntryClicked(MenuEntry::Interpola);
  QCOMPARE(column(1, before.size()), second);
  // Written values go through the field's own handling.
  QCOMPARE(editStyleOf(form2()->massField(1, 2)), QString("Editstyle_Ativo"));
  QCOMPARE(currentScreen(), form2());
  // Interpolating completes the column but does not open the gate to the result screens; that
  // takes "Resultados".
  QCOMPARE(gateFlag(Gate::GrPerfil), 0);
}

// The fields "Interpolar" filled say so, in their text's colour and hint,
// until a mass is typed into them; undo and redo take the marks along.
void TestForm2::interpolatedFieldsAreMarked() {
  LocaleGuard guard("pt_BR");
  registerGrid("4", "1", "1");
  type(1, 1, "1");
  type(1, 4, "2");
  QTest::mouseClick(form2()->Rectangle2, Qt::LeftButton);
  // Writes each field as its text, with "*" added only if both the hint and the text colour mark
  // it as interpolated. A field with just one of the two gets no star and fails the comparison.
  const auto marks = [] {
    QStringList m;
    for (int c = 1; c <= 4; ++c) {
      QLineEdit *edit = form2()->massField(1, c);
      const bool derived = edit->palette().color(QPalette::Text) == colors::argb(colors::Derived);
      m << edit->text() + (edit->toolTip() == "Valor interpolado" && derived ? "*" : "");
    }
    return m;
  };
  QCOMPARE(marks(), (QStringList{"1", "1,33*", "1,67*", "2"}));
  QCOMPARE(form2()->massField(1, 2)->accessibleDescription(), QString("Valor interpolado"));

  type(1, 2, "1,5");
  // Closes the run of key changes as one undo step. The single undo below must therefore bring
  // back "1,33" with its mark, not merely take away the last character.
  document().finishTyping();
  QCOMPARE(marks(), (QStringList{"1", "1,5", "1,67*", "2"}));
  QCOMPARE(form2()->massField(1, 2)->palette().color(QPalette::Text), colors::argb(colors::DarkBlue));
  document().undoChange();  // the typing
  QCOMPARE(marks(), (QStringList{"1", "1,33*", "1,67*", "2"}));
  // One interpolation is one step, however many fields it filled: both trays become empty
  // together, and redo fills and marks both again.
  document().undoChange();  // the interpolation
  QCOMPARE(marks(), (QStringList{"1", "", "", "2"}));
  document().redoChange();
  QCOMPARE(marks(), (QStringList{"1", "1,33*", "1,67*", "2"}));

  // A new grid has no marks.
  registerGrid("4", "1", "1");
  QCOMPARE(marks(), (QStringList{"", "", "", ""}));
}

// The check goes through one whole repetition before the next. Tray 1 is empty in repetition 2,
// yet the first notice names tray 3 of repetition 1. Filling the named field each time moves the
// notice on to the next gap, and the lone "-" at the end counts as empty.
void TestForm2::resultadosRefusesEmptyFields() {
  LocaleGuard guard("pt_BR");
  registerGrid("3", "2", "1");
  for (int c : {1, 2}) type(1, c, "1");
  type(2, 2, "1");
  type(2, 3, "-");
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(Aviso(), QString("O campo da repetição 1 no recipiente 3 não está preenchido."));
  QCOMPARE(focused(), form2()->massField(1, 3));
  QCOMPARE(currentScreen(), form2());
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula}) QCOMPARE(gateFlag(g), 0);
  QCOMPARE(fieldText(2, 1), QString());  // nothing interpolated

  type(1, 3, "1");
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(Aviso(), QString("O campo da repetição 2 no recipiente 1 não está preenchido."));
  type(2, 1, "1");
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(Aviso(), QString("O campo da repetição 2 no recipiente 3 não está preenchido."));
}

void TestForm2::resultadosOpensTheResults() {
  LocaleGuard guard("pt_BR");
  registerGrid("2", "2", "1");
  for (int r : {1, 2})
    for (int c : {1, 2}) type(r, c, QStringLiteral("%1,5").arg(r + c));
  // Set to 0 so that the 1 expected below can only come from opening the results.
  setArrivalFlag(0);
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(currentScreen()->objectName(), QString("Form5"));
  QVERIFY(!form2()->isVisible());
  QCOMPARE(arrivalFlag(), 1);
  // A complete grid opens these three gates at once, while the EXP gate stays shut.
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula}) QCOMPARE(gateFlag(g), 1);
  QCOMPARE(gateFlag(Gate::EXP), 0);
  QCOMPARE(fieldText(2, 2), QString("4,5"));
  QCOMPARE(currentScreen()->menu()->state(), form2()->menu()->state());
}

// Separates three outcomes: a text with a mark but no digit is reported as not filled in, a text
// with two decimal marks as not a valid number, and a number that ends with its mark is accepted.
void TestForm2::resultadosReadsBegunAndUnreadableTexts_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("notice");  // empty: the results open
  QTest::addColumn<QString>("mass");    // tray 1's "Massa" in the results
  const QString empty = "O campo da repetição 1 no recipiente 1 não está preenchido.";
  QTest::newRow("lone comma") << "pt_BR" << "," << empty << "";
  QTest::newRow("minus and comma") << "pt_BR" << "-," << empty << "";
  QTest::newRow("lone point en") << "en_US" << "." << empty << "";
  QTest::newRow("grouped") << "pt_BR" << "1.234,5"
                           << "O campo da repetição 1 no recipiente 1 não contém um número válido."
                           << "";
  // A number that ends with its mark reads as the number typed so far.
  QTest::newRow("trailing comma") << "pt_BR" << "12," << "" << "12";
  QTest::newRow("trailing point") << "en_US" << "12." << "" << "12";
}

void TestForm2::resultadosReadsBegunAndUnreadableTexts() {
  QFETCH(QString, locale);
  QFETCH(QString, typed);
  QFETCH(QString, notice);
  QFETCH(QString, mass);
  LocaleGuard guard(locale);
  registerGrid("3", "1", "1");
  type(1, 1, typed);
  type(1, 2, "12");
  type(1, 3, "12");
  // Typing the grouped number has already left a notice of its own. Without this reset, the
  // comparison below could read that one instead of the answer of the completeness check.
  setAviso(QString());
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(Aviso(), notice);
  if (!notice.isEmpty()) {
    QCOMPARE(currentScreen(), form2());
    QCOMPARE(focused(), form2()->massField(1, 1));
    // Trays 2 and 3 both hold 12, so continuing the column up to tray 1 would write exactly 12
    // there.
    QVERIFY(fieldText(1, 1) != QLatin1String("12"));  // not interpolated over
    return;
  }
  QCOMPARE(currentScreen()->objectName(), QString("Form5"));
  QCOMPARE(screens().Form5->cell(QStringLiteral("Lab_Massa"), 1)->text(), mass);
}

void TestForm2::walksTheGridWithItsOwnSizeAfterSetupChanges() {
  LocaleGuard guard("pt_BR");
  registerGrid("3", "2", "1");
  // Changes the setup texts without registering them: the tray count becomes unreadable, the
  // repetitions 5 and the passes 2. The grid must go on with the 3 trays and 2 repetitions it was
  // generated with.
  typeSetup("abc", "5", "2");
  QCOMPARE(form2()->gridRows(), 3);
  QCOMPARE(form2()->gridRepetitions(), 2);
  showScreen(form2());
  type(1, 1, "4");
  type(2, 1, "6");
  // Divides by the grid's two repetitions and the passes now in the field.
  QCOMPARE(totalText(1), QString("10"));
  // 10 / (2 × 2) = 2,5. Dividing by the 5 repetitions now in the setup field would give 1.
  QCOMPARE(meanText(1), QString("2,5"));
  form2()->massField(2, 3)->setFocus();
  QTest::keyClick(form2()->massField(2, 3), Qt::Key_Right);
  QTest::keyClick(form2()->massField(2, 3), Qt::Key_Down);
  QCOMPARE(focused(), form2()->massField(2, 3));
  type(1, 3, "8");
  type(2, 3, "2");
  QTest::mouseClick(form2()->Rectangle2, Qt::LeftButton);
  // Halfway between 4 and 8 is 6, and between 6 and 2 is 4, so interpolation covers both
  // repetitions of the existing grid.
  QCOMPARE(fieldText(1, 2), QString("6"));
  QCOMPARE(fieldText(2, 2), QString("4"));
  form2()->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(currentScreen()->objectName(), QString("Form5"));
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TestForm2::unreadablePassesShowTheConversionError() {
  LocaleGuard guard("pt_BR");
  registerGrid("2", "1", "1");
  type(1, 1, "3");
  QCOMPARE(totalText(1), QString("3"));
  form1()->Edit_NPassadas->setText("x");
  // A single setText is a single change of text, which is why exactly one message is expected
  // below.
  form2()->massField(1, 1)->setText("5");
  QCOMPARE(m_app->dialogs.messages, QStringList{"'x' não é um número inteiro válido."});
  QCOMPARE(fieldText(1, 1), QString("5"));
  QCOMPARE(totalText(1), QString("3"));  // the figures wait for a readable count
}

void TestForm2::farRowsAreThereWhenReached() {
  LocaleGuard guard("pt_BR");
  registerGrid("200", "2", "1");
  QApplication::processEvents();
  TForm2 *f = form2();
  // Tab walks down a column without skipping trays.
  f->massField(1, 1)->setFocus();
  // Sends 79 Tabs, each to the field of the next tray. Most of these rows start below the view, so
  // the focus order must hold for rows that are built only when reached.
  for (int c = 1; c < 80; ++c) QTest::keyClick(f->massField(1, c), Qt::Key_Tab);
  QCOMPARE(focused(), f->massField(1, 80));
  QVERIFY(f->massField(1, 80)->isVisible());
  // Scrolling to the end shows the last rows with their figures.
  f->VertScrollBox1->verticalScrollBar()->setValue(f->VertScrollBox1->verticalScrollBar()->maximum());
  QVERIFY(f->massField(2, 200)->isVisible());
  QVERIFY(label("Lab_Total200")->isVisible());
  // The completeness check reaches a far field.
  f->VertScrollBox1->verticalScrollBar()->setValue(0);
  for (int r : {1, 2})
    for (int c = 1; c <= 200; ++c)
      if (r != 2 || c != 170) f->massField(r, c)->setText("1");
  f->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(Aviso(), QString("O campo da repetição 2 no recipiente 170 não está preenchido."));
  QCOMPARE(focused(), f->massField(2, 170));
  QVERIFY(f->massField(2, 170)->isVisible());
}

// In tab order the last tray of one repetition is followed by the first tray of the next. Going
// back from there must also scroll down again, because tray 40 has to be visible.
void TestForm2::tabGoesOnToTheNextRepetition() {
  registerGrid("40", "2", "1");
  QApplication::processEvents();
  TForm2 *f = form2();
  f->massField(1, 40)->setFocus();
  QTest::keyClick(f->massField(1, 40), Qt::Key_Tab);
  QCOMPARE(focused(), f->massField(2, 1));
  QTest::keyClick(f->massField(2, 1), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(focused(), f->massField(1, 40));
  QVERIFY(f->massField(1, 40)->isVisible());
}

void TestForm2::thousandTraysWork() {
  registerGrid("1000", "5", "1");
  QCOMPARE(form2()->gridRows(), 1000);
  QVERIFY(form2()->massField(5, 1000));
  QTest::keyClicks(form2()->massField(5, 1000), "2");
  // Only the fifth and last repetition is filled. That is enough to show the figures, and the four
  // empty fields add nothing to the sum.
  QCOMPARE(totalText(1000), QString("2"));
  QCOMPARE(form2()->GridPanelLayout1->minimumHeight(), 1000 * 50 + 60);
}

// Supplies main() with a QApplication. The moc file has to be included after it because the class
// with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
