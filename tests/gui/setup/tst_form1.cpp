// The setup screen: captions and styles of the four fields, keyboard
// movement, registering a test with its notices and flags, "Editar",
// "Simular Agora" and the tab's hover colours.

#include "app/workflow.h"
#include "core/analysis/data_module.h"
#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "planner/form4.h"
#include "setup_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace kov;
using namespace kov::test;

// Drives the setup screen through simulated keys and clicks, then checks it through field texts,
// styles, focus, the current screen and the program's shared flags. Registration is the main path:
// values typed into the fields and a click on Rectangle6 either leave a notice or a message and
// stay on the screen, or build a grid on the next screen and reset the gates of the stages after
// it. The other tests cover moving between fields, going back to a registered grid, and opening
// the planner from the tab. Flags, notices and grid outlive a single registration, so steps within
// one test depend on their order.
class TestForm1 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // A new fixture for each test: several tests expect no registration, no grid rows and closed
  // gates without clearing them first.
  void init() { m_app = std::make_unique<AppFixture>(); }
  // Destroys the fixture before the next init(). Assigning over a live one would build the new
  // fixture while the old one still existed.
  void cleanup() { m_app.reset(); }

  void captionsAndStylesFollowTheFields();
  void keyboardMovesBetweenFields_data();
  void keyboardMovesBetweenFields();
  void refusedRegistrationChangesNothing_data();
  void refusedRegistrationChangesNothing();
  void fieldThatIsNotANumberEndsWithAMessage();
  void registeringOpensAFreshGridAndSetsTheFlags();
  void moreThan200CollectorsWarnsAndRegisters();
  void editarNeedsARegisteredGrid();
  void simularAgoraOpensThePlanner();
  void tabHoverColours();
  void clickOnTheArrowOpensThePlannerOnce();
  void activationFocusesTheFirstField();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestForm1::captionsAndStylesFollowTheFields() {
  TForm1 *f = form1();
  QCOMPARE(f->Edit_LarguraCol->text(), QString("25"));
  QVERIFY(!f->Label_Largura->isHidden());
  QCOMPARE(editStyleOf(f->Edit_LarguraCol), QString("Editstyle_Ativo"));
  // These three start empty, so each shows its prompt as placeholder and hides its caption; the
  // width field starts at 25 and is already in the active state checked above.
  for (auto [edit, caption, prompt] :
       {std::tuple{f->Edit_NColetor, f->Label_Coletores, "Número de Coletores"},
        std::tuple{f->Edit_NRepeti, f->Label_Repeti, "Número de Repetições"},
        std::tuple{f->Edit_NPassadas, f->Label_Passadas, "Número de Passadas"}}) {
    QCOMPARE(edit->placeholderText(), QString(prompt));
    QCOMPARE(caption->text(), QString(prompt));
    QVERIFY(caption->isHidden());
    QCOMPARE(editStyleOf(edit), QString("Editstyle_Kov"));
    // One character is enough to switch caption and style, and deleting it must switch both back,
    // so the state follows the text and not the focus.
    QTest::keyClicks(edit, "7");
    QVERIFY(!caption->isHidden());
    QCOMPARE(editStyleOf(edit), QString("Editstyle_Ativo"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(caption->isHidden());
    QCOMPARE(editStyleOf(edit), QString("Editstyle_Kov"));
  }
  f->Edit_LarguraCol->clear();
  QVERIFY(f->Label_Largura->isHidden());
  QCOMPARE(f->Label_Largura->text(), QString("Largura de Coletor (cm)"));
}

// Each row gives the starting field, the key and the field that should then have focus. Up on the
// first field, and Enter or Down on the last, have nowhere to go and stay.
void TestForm1::keyboardMovesBetweenFields_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  // The key is cast because the column is declared as int, and QTest requires the streamed type to
  // match the column's.
  QTest::newRow("N enter") << "Edit_NColetor" << int(Qt::Key_Return) << "Edit_NRepeti";
  QTest::newRow("N keypad enter") << "Edit_NColetor" << int(Qt::Key_Enter) << "Edit_NRepeti";
  QTest::newRow("N down") << "Edit_NColetor" << int(Qt::Key_Down) << "Edit_NRepeti";
  QTest::newRow("N up stays") << "Edit_NColetor" << int(Qt::Key_Up) << "Edit_NColetor";
  QTest::newRow("R enter") << "Edit_NRepeti" << int(Qt::Key_Return) << "Edit_NPassadas";
  QTest::newRow("R up") << "Edit_NRepeti" << int(Qt::Key_Up) << "Edit_NColetor";
  QTest::newRow("P down") << "Edit_NPassadas" << int(Qt::Key_Down) << "Edit_LarguraCol";
  QTest::newRow("P up") << "Edit_NPassadas" << int(Qt::Key_Up) << "Edit_NRepeti";
  QTest::newRow("width enter stays") << "Edit_LarguraCol" << int(Qt::Key_Return) << "Edit_LarguraCol";
  QTest::newRow("width down stays") << "Edit_LarguraCol" << int(Qt::Key_Down) << "Edit_LarguraCol";
  QTest::newRow("width up") << "Edit_LarguraCol" << int(Qt::Key_Up) << "Edit_NPassadas";
}

void TestForm1::keyboardMovesBetweenFields() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  showScreen(form1());
  auto *start = findChildByName<QLineEdit>(form1(), from);
  start->setFocus();
  QTest::keyClick(start, Qt::Key(key));
  // Asks the window, not the application, for its focus widget, which also answers when the window
  // system has not made the window active.
  QCOMPARE(screens().window->focusWidget()->objectName(), to);
  // Other keys type normally.
  QTest::keyClicks(start, "4");
  // The key goes to the starting field even if focus has moved on. Only the ending is compared
  // because the width field already holds 25 and becomes 254.
  QVERIFY(start->text().endsWith('4'));
}

void TestForm1::refusedRegistrationChangesNothing_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("notice");
  // The values are in the order collectors, repetitions, passes, width. Each row spoils one of
  // them and keeps the others acceptable, so the notice can only come from that one.
  QTest::newRow("empty collectors") << "pt_BR" << QStringList{"", "2", "1", "25"}
                                    << "Por favor, coloque um número de coletores entre 1 e 200";
  QTest::newRow("00 collectors") << "pt_BR" << QStringList{"00", "2", "1", "25"}
                                 << "Por favor, coloque um número de coletores entre 1 e 200";
  // The decimal separator belongs to the row's locale: 2,5 here and 2.5 in the en_US row are both
  // read as two and a half, a number but not a whole one.
  QTest::newRow("2,5 collectors") << "pt_BR" << QStringList{"2,5", "2", "1", "25"}
                                  << "Por favor, coloque um número inteiro de coletores";
  QTest::newRow("2.5 collectors en") << "en_US" << QStringList{"2.5", "2", "1", "25"}
                                     << "Por favor, coloque um número inteiro de coletores";
  QTest::newRow("R 6") << "pt_BR" << QStringList{"10", "6", "1", "25"}
                       << "Por favor, coloque um número de repetições entre 1 e 5";
  QTest::newRow("P 0") << "pt_BR" << QStringList{"10", "2", "0", "25"}
                       << "Por favor, coloque um número de passadas maior do que 1";
  QTest::newRow("width empty") << "pt_BR" << QStringList{"10", "2", "1", ""}
                               << "Por favor, coloque a largura do coletor maior do que 1";
  QTest::newRow("width decimal") << "en_US" << QStringList{"10", "2", "1", "2.5"}
                                 << "Por favor, coloque um número inteiro de largura";
}

void TestForm1::refusedRegistrationChangesNothing() {
  QFETCH(QString, locale);
  QFETCH(QStringList, fields);
  QFETCH(QString, notice);
  // Has to precede the click, as the field texts are read under the locale in force at that
  // moment.
  LocaleGuard guard(locale);
  showScreen(form1());
  typeSetup(fields[0], fields[1], fields[2], fields[3]);
  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
  QCOMPARE(Aviso(), notice);
  QVERIFY(screens().Form3->isVisible());
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(int(testRegistered()), 0);
  QCOMPARE(gateFlag(Gate::Resultados), 0);
  QCOMPARE(form2()->gridRows(), 0);
  // A refused number is reported by the notice alone; the message dialog is for text that is no
  // number at all, as in the next test.
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TestForm1::fieldThatIsNotANumberEndsWithAMessage() {
  showScreen(form1());
  typeSetup("10", "dois", "1");
  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages,
           QStringList{"O texto 'dois' do campo \"Número de Repetições\" não é um número válido."});
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(int(testRegistered()), 0);
  QCOMPARE(gateFlag(Gate::Resultados), 0);
}

void TestForm1::registeringOpensAFreshGridAndSetsTheFlags() {
  LocaleGuard guard("pt_BR");
  // A stored result and every later stage open, as after an earlier test.
  screens().DataModule11->insertRow(1, 0.25, 1, 2, 3, 4);
  // Opened on purpose, so that the zeros checked after registering prove a reset and not just the
  // starting state.
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) setGateFlag(g, 1);
  setMassRejected(1);
  setGridImported(1);

  registerGrid("3", "2", "1");
  QCOMPARE(currentScreen(), form2());
  QVERIFY(!form1()->isVisible());
  QCOMPARE(arrivalFlag(), 1);
  QCOMPARE(int(testRegistered()), 1);
  QCOMPARE(gateFlag(Gate::Resultados), 1);
  // Registering opens the results gate only. The four later ones close again because their stages
  // would rest on the earlier test's data.
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) QCOMPARE(gateFlag(g), 0);
  QCOMPARE(int(massRejected()), 0);
  QCOMPARE(int(gridImported()), 0);
  QVERIFY(screens().DataModule11->selectAll().isEmpty());
  // Three collectors give three rows and two repetitions give two columns, so the second header
  // shows and the third is hidden.
  QCOMPARE(form2()->gridRows(), 3);
  QCOMPARE(form2()->gridRepetitions(), 2);
  QVERIFY(!form2()->Label2->isHidden());
  QVERIFY(form2()->Label3->isHidden());

  // A whole value written with decimals counts as that integer; the old grid
  // and its values are discarded.
  QTest::keyClicks(form2()->massField(1, 1), "5");
  // Under pt_BR 4,0 is exactly 4 and is accepted, unlike 2,5. Five repetitions is the upper limit
  // and brings out all five headers.
  registerGrid("4,0", "5", "1");
  QCOMPARE(form2()->gridRows(), 4);
  QCOMPARE(form2()->gridRepetitions(), 5);
  QCOMPARE(fieldText(1, 1), QString());
  for (QLabel *header : {form2()->Label1, form2()->Label2, form2()->Label3, form2()->Label4, form2()->Label5})
    QVERIFY(!header->isHidden());
}

// Above 200 the notice is a warning, not a refusal: 201 still builds 201 rows, while 200 is the
// last count without it.
void TestForm1::moreThan200CollectorsWarnsAndRegisters() {
  registerGrid("201", "1", "1");
  QCOMPARE(Aviso(), QString("Projeto otimazado para 200 recipientes, mas pode continuar"));
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(form2()->gridRows(), 201);

  // Without clearing it, the warning from 201 would still be there and the check below could not
  // tell whether 200 had raised one.
  setAviso(QString());
  registerGrid("200", "1", "1");
  QCOMPARE(Aviso(), QString());
  QCOMPARE(form2()->gridRows(), 200);

  // A later failure replaces the warning and nothing is registered.
  registerGrid("201", "", "1");
  QCOMPARE(Aviso(), QString("Por favor, coloque um número de repetições entre 1 e 5"));
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(form2()->gridRows(), 200);
}

// Filled fields alone do not let Rectangle4 through: before registration the click changes neither
// screen, arrival flag nor notice. Afterwards it returns to the same grid with its typed masses,
// where registering again would discard them.
void TestForm1::editarNeedsARegisteredGrid() {
  LocaleGuard guard("pt_BR");
  showScreen(form1());
  typeSetup("3", "2", "1");
  QTest::mouseClick(form1()->Rectangle4, Qt::LeftButton);
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(arrivalFlag(), 0);
  QCOMPARE(Aviso(), QString());

  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
  // The last cell of the grid, repetition 2 and collector 3, holds the value that must survive
  // leaving and coming back.
  QTest::keyClicks(form2()->massField(2, 3), "7,5");
  QTest::mouseClick(form2()->Rectangle5, Qt::LeftButton);  // "Voltar"
  QCOMPARE(currentScreen(), form1());
  QVERIFY(form2()->Label2->isHidden());
  QTest::mouseClick(form1()->Rectangle4, Qt::LeftButton);
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(fieldText(2, 3), QString("7,5"));
  QVERIFY(!form2()->Label2->isHidden());
  QCOMPARE(int(editingGrid()), 0);  // cleared by showing the grid
  QCOMPARE(arrivalFlag(), 1);
}

void TestForm1::simularAgoraOpensThePlanner() {
  showScreen(form1());
  QTest::mouseClick(form1()->Rectangle7, Qt::LeftButton);
  QVERIFY(planner()->isVisible());
  // The planner replaces the main window instead of opening as a screen inside it, so the main
  // window has to be hidden.
  QVERIFY(!screens().window->isVisible());
  QCOMPARE(planner()->focusWidget(), planner()->Edit1);
}

void TestForm1::tabHoverColours() {
  showScreen(form1());
  RoundedRect *tab = form1()->Rectangle7;
  QWidget *arrow = form1()->Image1;
  QCOMPARE(tab->fill(), colors::argb(colors::DarkBlue));
  // The pointer travels onto the tab, onto its arrow, back onto the tab and away.
  const QPoint onTab(20, tab->height() / 2);
  // geometry() is relative to the arrow's parent, so this point is right for the tab only as long
  // as the arrow is its direct child.
  const QPoint onArrow = arrow->geometry().center();
  // Starts off the tab so that the next move really enters it.
  QTest::mouseMove(form1(), QPoint(5, 5));
  QTest::mouseMove(tab, onTab);
  QCOMPARE(tab->fill(), colors::argb(colors::VeryDarkBlue));
  QTest::mouseMove(tab, onArrow);
  // Moving onto the arrow must not count as leaving the tab, or the colour would drop back while
  // the pointer is still over it.
  QCOMPARE(tab->fill(), colors::argb(colors::VeryDarkBlue));
  QTest::mouseMove(tab, onTab);
  QCOMPARE(tab->fill(), colors::argb(colors::VeryDarkBlue));
  // Away, it rests as it was, its white caption readable.
  QTest::mouseMove(form1(), QPoint(5, form1()->height() - 5));
  QCOMPARE(tab->fill(), colors::argb(colors::DarkBlue));
}

void TestForm1::clickOnTheArrowOpensThePlannerOnce() {
  showScreen(form1());
  QSignalSpy tabClicks(form1()->Rectangle7, &RoundedRect::clicked);
  QSignalSpy arrowClicks(form1()->Image1, &SvgImage::clicked);
  QTest::mouseClick(form1()->Rectangle7, Qt::LeftButton, {}, form1()->Image1->geometry().center());
  // The sum allows either widget to report the click but not both, which would open the planner
  // twice.
  QCOMPARE(tabClicks.count() + arrowClicks.count(), 1);
  QVERIFY(planner()->isVisible());
}

void TestForm1::activationFocusesTheFirstField() {
  showScreen(form1());
  // Focus is first put on another field, so that finding it on the first one shows activation
  // moved it there.
  form1()->Edit_NPassadas->setFocus();
  screens().window->activateCurrent();
  QCOMPARE(screens().window->focusWidget(), form1()->Edit_NColetor);
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
