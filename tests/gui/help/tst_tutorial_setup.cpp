// The guided tutorial on the setup screen and the data entry grid: opening on
// arrival from the home steps, the example form and its warnings, the hand-over
// to the grid, the user's turn on the grid, "Interpolar", leaving, and the
// pointer on its control at every window size.

#include "app/clock.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "user_actions.h"
#include "tutorial_paths.h"
#include "help/tutorial_grid.h"
#include "help/tutorial_home.h"
#include "help/tutorial_setup.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// Title of the overlay's first step. The tests look for it on arrival, after "Voltar" from the
// second step and after "Sair", where it shows that the tutorial was rewound.
const QString kSetupFirst = QStringLiteral("Página de cadastro de dados");
const QString kGridFirst = QStringLiteral("Página de inserção de dados");

// The pointer stands just right of its control, level with its centre, inside the window.
void verifyPointerOn(const QWidget *pointer, const QWidget *target, const QString &step) {
  // Both rectangles are taken in window coordinates. The pointer and its control sit under
  // different parents, so their own geometry() values could not be compared directly.
  const QRect p = inWindow(pointer);
  const QRect t = inWindow(target);
  // The message is built before the checks so that a failure prints the measured numbers. Without
  // them a geometry failure at one window size would say little.
  const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, target right %6 centre %7")
                            .arg(step).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())
                            .arg(t.right()).arg(t.center().y());
  QVERIFY2(p.width() > 0, qPrintable(where));
  // One pixel is allowed because QRect::center() rounds to whole pixels. A 40-pixel-high rectangle
  // at y 100 has its centre at 119, a 41-pixel-high one at 120.
  QVERIFY2(qAbs(p.center().y() - t.center().y()) <= 1, qPrintable(where));
  // QRect::right() is left + width - 1, the last column inside the rectangle. For a control at x
  // 200 and 130 wide it is 329, so the pointer's left edge may lie from 330 to 345.
  QVERIFY2(p.left() > t.right() && p.left() - t.right() <= 16, qPrintable(where));
  QVERIFY2(pointer->window()->rect().contains(p), qPrintable(where));
}

}  // namespace

// Drives the setup and grid tutorials through real clicks and key presses on a newly built
// application. QtTest runs init() and cleanup() around each test function, and around each data
// row, so no tutorial step, timer or typed value carries over. The accessors below go through
// screens() on each call instead of keeping pointers, because the widgets belong to the current
// fixture.
class TestTutorialSetup : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  // Destroying the fixture here, and not leaving it to the assignment in init(), matters for the
  // order: make_unique would build the new application before the old one was released.
  void cleanup() { m_app.reset(); }
  void arrivalFromHomeOpensTheSetupOverlay();
  void emptyExampleFieldWarnsAndRetriesEveryEightSeconds();
  void stepsPointAtTheirControl_data();
  void stepsPointAtTheirControl();
  void exampleRegisterOpensTheGridOverlay();
  void gridTurnThenInterpolar_data();
  void gridTurnThenInterpolar();
  void sairEndsTheTutorialEverywhere_data();
  void sairEndsTheTutorialEverywhere();
  void activationAloneNeverReopensTheOverlay();
  void testFileButtonsStandAsideWhileTheOverlayShows();

 private:
  TForm1 *form1() const { return screens().Form1; }
  TForm2 *form2() const { return screens().Form2; }
  // findChild searches the form's whole object tree by type, so the tutorial must stay a
  // descendant of its form. If it were parented elsewhere this would give null, and setupOverlay()
  // would dereference it.
  SetupTutorial *setup() const { return form1()->findChild<SetupTutorial *>(); }
  GridTutorial *grid() const { return form2()->findChild<GridTutorial *>(); }
  TutorialOverlay *setupOverlay() const { return setup()->overlay(); }
  TutorialOverlay *gridOverlay() const { return grid()->overlay(); }
  void reachSetupScreen();
  void reachGrid();
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialSetup::init() {
  m_app = std::make_unique<AppFixture>();
  // The pixel values expected below, such as the 728 for the return button, hold for this window
  // size. Tests that need another size resize again before they enter the screen.
  screens().window->resize(1000, 600);
  // Runs the pending resize and layout events, so that positions measured later are those of the
  // new size.
  QCoreApplication::processEvents();
}

// Home steps 1 to 11, then "Adicionar Dados".
void TestTutorialSetup::reachSetupScreen() {
  toHomeLastStep();
  // Confirms that the home tutorial stands on its last step before the menu is used. A broken home
  // path then fails here and not as a missing setup overlay.
  QCOMPARE(screens().Form_Inc->tutorial->Label14->text(), QStringLiteral("Próxima página"));
  click(screens().Form_Inc->menu()->entry(MenuEntry::ADD));
  QCOMPARE(currentScreen(), form1());
}

void TestTutorialSetup::reachGrid() {
  // The path taken here fills in the example form with 5 collectors and 2 repetitions. The grid
  // tests depend on those numbers, so a change to the path must be carried into them.
  toGrid();
  QCOMPARE(currentScreen(), form2());
}

void TestTutorialSetup::arrivalFromHomeOpensTheSetupOverlay() {
  reachSetupScreen();
  TutorialOverlay *o = setupOverlay();
  QVERIFY(o->isVisible());
  QVERIFY(tutorial::running());
  QCOMPARE(o->Lab_Titulo->text(), kSetupFirst);
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("Inicialmente, devem ser informadas as características do teste de campo e, "
                          "posteriormente, os dados coletados."));
  // The arrival flag must read 0 again once the overlay is open.
  QCOMPARE(arrivalFlag(), 0);
  QCOMPARE(o->Rec_MSN->size(), QSize(441, 333));
  // A part that the step does not use is recognised by a size of 0: here the example form, closed
  // in height, and the pointer, closed in width. The "Próximo" button counts as present at 130.
  QCOMPARE(o->Lay_Exemplo1->height(), 0);
  QCOMPARE(o->Rec_Click->width(), 0);
  QCOMPARE(o->Rec_Next->width(), 130);
  QVERIFY(form1()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(form1()->menu()->state(), 1);  // collapsed

  // "Próximo": the example form opens beside the card, with the collectors' picture.
  click(o->Rec_Next);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Número de coletores"));
  QCOMPARE(o->Lay_Exemplo1->height(), 500);
  QCOMPARE(o->Rec_MSN->size(), QSize(400, 500));
  QCOMPARE(o->Rec_MSN->Rec_Img->height(), 170);
  QCOMPARE(o->Rec_MSN->Img_Tutorial->resource(), QStringLiteral(":/tutorial/img_ncol.svg"));
  QCOMPARE(setup()->Label_Exemplo->text(), QStringLiteral("Montar Teste de Campo"));
  // The collector width comes filled in, while the other three fields must be typed. This is why
  // the tests that walk the form supply three values, not four.
  QCOMPARE(setup()->Edit4->text(), QStringLiteral("25"));
  QCOMPARE(setup()->Edit2->placeholderText(), QStringLiteral("Número de Repetições"));
  // The card grew to 400 x 500 and the example is 500 high. Measured in the window, the two must
  // stand side by side without covering each other.
  QVERIFY(!inWindow(o->Lay_Exemplo1).intersects(inWindow(o->Rec_MSN)));
  // The step hands the keyboard to its own field, so the user can type without clicking first.
  QVERIFY(setup()->Edit1->hasFocus());

  // "Voltar" goes back to the first step: example closed, card 333 high.
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), kSetupFirst);
  QCOMPARE(o->Lay_Exemplo1->height(), 0);
  QCOMPARE(o->Rec_MSN->height(), 333);
  QCOMPARE(o->Rec_Back->width(), 0);
  QCOMPARE(o->Rec_Click->width(), 0);
}

void TestTutorialSetup::emptyExampleFieldWarnsAndRetriesEveryEightSeconds() {
  reachSetupScreen();
  TutorialOverlay *o = setupOverlay();
  click(o->Rec_Next);
  click(o->Rec_Next);  // Edit1 is empty
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção!"));
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Adicione um valor no campo número de coletores para prosseguir."));
  // The running timer is the pending retry. Its state is checked as well as the text, because the
  // warning looks the same whether or not a retry is due.
  QVERIFY(setup()->Timer2->isActive());
  // No way back from the collectors' warning.
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção!"));
  // Without typing, the warning is shown again after 8 s, and again.
  programClock::advance(8000);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção!"));
  QVERIFY(setup()->Timer2->isActive());

  // One entry has several effects: the value is copied to the real form's field, the captions show
  // in both forms, and the pending retry is cancelled.
  type(setup()->Edit1, QStringLiteral("10"));
  QCOMPARE(form1()->Edit_NColetor->text(), QStringLiteral("10"));
  // isVisibleTo() asks about the widgets up to the given ancestor, so the result does not depend
  // on whether that ancestor is itself on screen.
  QVERIFY(form1()->Label_Coletores->isVisibleTo(form1()));
  QVERIFY(setup()->Edit1->parentWidget()->findChild<QLabel *>()->isVisibleTo(setup()->Edit1->parentWidget()));
  QVERIFY(!setup()->Timer2->isActive());
  // Two full retry periods pass. With the timer stopped nothing moves on by itself, even though
  // the field now holds a valid value.
  programClock::advance(16000);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção!"));  // stays until "Próximo"

  // From the warning, "Próximo" looks at the field again. It now holds 10, so the tutorial goes on
  // to the repetitions.
  click(o->Rec_Next);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Número de repetições"));
  click(o->Rec_Next);  // Edit2 empty: the repetitions' warning, which "Voltar" leaves
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("Adicione um valor no campo número de repetições para prosseguir."));
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Número de coletores"));
  // Leaving the warning must also stop its timer, or the retry would fire 8 s later over a step
  // the user has already gone back to.
  QVERIFY(!setup()->Timer2->isActive());

  // A field filled while the warning waits lets its retry advance the step.
  click(o->Rec_Next);
  click(o->Rec_Next);
  QVERIFY(setup()->Timer2->isActive());
  // setText() sends no key presses, so this shows that the copy to the real form and the stopping
  // of the timer follow the change of text and not the keyboard.
  setup()->Edit2->setText(QStringLiteral("3"));  // stops the timer, as typing does
  QCOMPARE(form1()->Edit_NRepeti->text(), QStringLiteral("3"));
  QVERIFY(!setup()->Timer2->isActive());

  // Enter, Down and Up move through the example fields as through the real ones.
  setup()->Edit1->setFocus();
  QTest::keyClick(setup()->Edit1, Qt::Key_Return);
  QVERIFY(setup()->Edit2->hasFocus());
  QTest::keyClick(setup()->Edit2, Qt::Key_Down);
  QVERIFY(setup()->Edit3->hasFocus());
  QTest::keyClick(setup()->Edit3, Qt::Key_Up);
  QVERIFY(setup()->Edit2->hasFocus());
}

void TestTutorialSetup::stepsPointAtTheirControl_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialSetup::stepsPointAtTheirControl() {
  QFETCH(QSize, size);
  // The resize and its events come before the screen is reached, so the overlay is laid out for
  // this size from the start.
  screens().window->resize(size);
  QCoreApplication::processEvents();
  reachSetupScreen();
  TutorialOverlay *o = setupOverlay();
  SetupTutorial *t = setup();
  // Passes the introductory step, which has no pointer and so has no entry in the table.
  click(o->Rec_Next);
  // What one step must show. An empty picture marks a button step, for which the loop expects a
  // 330-high card without an image and makes no demand on the keyboard focus.
  struct Expect {
    QString title;
    QWidget *target;
    QString picture;
  };
  // The order is that in which "Próximo" visits the steps, since the loops use the index as the
  // position in the tutorial. A step added to the tutorial needs its row at the same place.
  const QList<Expect> steps = {
      {QStringLiteral("Número de coletores"), t->Edit1, QStringLiteral(":/tutorial/img_ncol.svg")},
      {QStringLiteral("Número de repetições"), t->Edit2, QStringLiteral(":/tutorial/img_rep.svg")},
      {QStringLiteral("Número de passadas"), t->Edit3, QStringLiteral(":/tutorial/img_pas.svg")},
      {QStringLiteral("Largura do coletor"), t->Edit4, QStringLiteral(":/tutorial/img_larg.svg")},
      {QStringLiteral("Botão cadastrar dados"), t->Rectangle11, QString()},
      {QStringLiteral("Botão importar"), t->Rectangle13, QString()},
      {QStringLiteral("Botão editar"), t->Rectangle12, QString()},
  };
  const QStringList values = {QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1")};
  for (int i = 0; i < steps.size(); ++i) {
    QCOMPARE(o->Lab_Titulo->text(), steps[i].title);
    // "Editar" shares its row with "Importar": the pointer stands under it
    // (tst_tutorial_timing follows it there).
    if (steps[i].target != t->Rectangle12) verifyPointerOn(o->Rec_Click, steps[i].target, steps[i].title);
    QVERIFY(o->rect().contains(o->Rec_MSN->geometry()));
    QVERIFY(!inWindow(o->Lay_Exemplo1).intersects(inWindow(o->Rec_MSN)));
    if (!steps[i].picture.isEmpty()) {
      QCOMPARE(o->Rec_MSN->Img_Tutorial->resource(), steps[i].picture);
      QCOMPARE(o->Rec_MSN->Rec_Img->height(), 170);
      QVERIFY(static_cast<QWidget *>(steps[i].target)->hasFocus());
    } else {
      QCOMPARE(o->Rec_MSN->Rec_Img->height(), 0);
      QCOMPARE(o->Rec_MSN->height(), 330);
    }
    // Typing comes before the click, because an empty field would lead to the warning and shift
    // the following titles. Rows 0 to 2 take a value; row 3 is the width field, already filled
    // with 25.
    if (i < values.size()) type(static_cast<QLineEdit *>(steps[i].target), values[i]);
    click(o->Rec_Next);
  }
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Manipule os dados"));
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Tente importar um arquivo ou cadastrar dados."));
  // The last step offers neither a pointer nor "Próximo": the user goes on by pressing a button of
  // the example form, whose cursor is therefore checked as a hand.
  QCOMPARE(o->Rec_Click->width(), 0);
  QCOMPARE(o->Rec_Next->width(), 0);
  QCOMPARE(t->Rectangle11->cursor().shape(), Qt::PointingHandCursor);

  // "Voltar" walks the same steps back, pointer on the same controls.
  for (int i = steps.size() - 1; i >= 0; --i) {
    click(o->Rec_Back);
    QCOMPARE(o->Lab_Titulo->text(), steps[i].title);
    if (steps[i].target != t->Rectangle12) verifyPointerOn(o->Rec_Click, steps[i].target, steps[i].title);
    if (!steps[i].picture.isEmpty()) QCOMPARE(o->Rec_MSN->Img_Tutorial->resource(), steps[i].picture);
  }
  // The walk ends on the collectors' step, where the button and the tall card that the later steps
  // had reduced must be back at full size.
  QCOMPARE(o->Rec_Next->width(), 130);
  QCOMPARE(o->Rec_MSN->height(), 500);
}

void TestTutorialSetup::exampleRegisterOpensTheGridOverlay() {
  reachGrid();
  // The value typed in the example form has reached the real form, and the grid was built from it:
  // 5 rows for 5 collectors, with 2 repetitions.
  QCOMPARE(form1()->Edit_NColetor->text(), QStringLiteral("5"));
  QCOMPARE(form2()->gridRows(), 5);
  QCOMPARE(form2()->gridRepetitions(), 2);
  TutorialOverlay *o = gridOverlay();
  QVERIFY(o->isVisible());
  QCOMPARE(o->Lab_Titulo->text(), kGridFirst);
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas "
                          "os campos em que existiam coletores."));
  QCOMPARE(arrivalFlag(), 0);
  QVERIFY(grid()->Rec_sombra_ret->isVisible());
  // The grid's own shade must cover Rectangle1 exactly, compared in window coordinates because the
  // two may have different parents.
  QCOMPARE(inWindow(grid()->Rec_sombra_ret), inWindow(form2()->Rectangle1));

  click(o->Rec_Next);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Exemplo"));
  QCOMPARE(o->Lay_Exemplo1->height(), 500);
  QVERIFY(grid()->Img_Exemplo_Campo->isVisible() && grid()->Img_Exemplo_Tela->isVisible());
  QVERIFY(!inWindow(o->Lay_Exemplo1).intersects(inWindow(o->Rec_MSN)));
  QCOMPARE(o->Rec_Back->width(), 130);
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), kGridFirst);
  QCOMPARE(o->Lay_Exemplo1->height(), 0);
  QCOMPARE(o->Rec_Back->width(), 0);
}

// The return button's expected x depends on the menu. With the menu open it stands 160 pixels
// further left, at 568 instead of 728.
void TestTutorialSetup::gridTurnThenInterpolar_data() {
  QTest::addColumn<bool>("menuOpen");
  QTest::addColumn<int>("returnX");
  QTest::newRow("menu collapsed") << false << 728;
  QTest::newRow("menu open") << true << 568;
}

void TestTutorialSetup::gridTurnThenInterpolar() {
  QFETCH(bool, menuOpen);
  QFETCH(int, returnX);
  reachGrid();
  if (menuOpen) form2()->menu()->Img_AbrirClick();
  TutorialOverlay *o = gridOverlay();
  click(o->Rec_Next);
  click(o->Rec_Next);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Sua vez"));
  QVERIFY(grid()->Arc1->isVisible());
  QCOMPARE(o->Rec_Next->width(), 0);
  // Stops 20 ms short of the 2 s pause to show that the overlay is still up; the next 20 ms
  // complete the pause and hide it.
  programClock::advance(1980);
  QVERIFY(o->isVisible());
  programClock::advance(20);
  QVERIFY(!o->isVisible());
  QVERIFY(!grid()->Timer2->isActive());
  // Typing goes to the grid's first field.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form2()->massField(1, 1)));
  // The button is visible while the overlay is hidden. In Qt that holds only as long as it is not
  // a child of the overlay.
  QVERIFY(o->Rec_Voltar_Tuto->isVisible());
  QCOMPARE(o->Rec_Voltar_Tuto->width(), 204);
  // Four pixels of play are allowed either way, so 724 to 732 passes for the collapsed menu.
  QCOMPARE(qAbs(o->Rec_Voltar_Tuto->x() - returnX) <= 4, true);
  QCOMPARE(o->Rec_Voltar_Tuto->label()->text(), QStringLiteral("Voltar à tutoria"));

  // The user's turn: trays 2 and 4 of the first row stay empty.
  const QStringList masses = {"10", "", "30", "", "50"};
  // massField() counts from 1, the list from 0, hence c - 1. The second repetition is filled
  // completely, so the gaps lie in the first one alone.
  for (int c = 1; c <= 5; ++c) {
    form2()->massField(1, c)->setText(masses[c - 1]);
    form2()->massField(2, c)->setText(QStringLiteral("7"));
  }
  click(o->Rec_Voltar_Tuto);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Interpolar"));
  QVERIFY(o->isVisible());
  QVERIFY(!o->Rec_Voltar_Tuto->isVisible());
  // "Próximo" is gone on this step: the user moves on by pressing the real menu entry. For that
  // the menu must be open (state 0) and its shade removed.
  QVERIFY(!o->Rec_Next->isVisible());
  QCOMPARE(form2()->menu()->state(), 0);
  QVERIFY(!form2()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(o->Rec_Click->caption()->text(), QStringLiteral("Click aqui"));
  verifyPointerOn(o->Rec_Click, form2()->menu()->entry(MenuEntry::Interpola), QStringLiteral("Interpolar"));

  // One click does two things: the grid interpolates and the tutorial advances to "Continue".
  click(form2()->menu()->entry(MenuEntry::Interpola));
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Continue"));
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Abra a página resultados para prosseguir com a tutoria."));
  verifyPointerOn(o->Rec_Click, form2()->menu()->entry(MenuEntry::Resultados), QStringLiteral("Continue"));
  // Each gap takes the value midway between its neighbours: (10 + 30) / 2 = 20 and (30 + 50) / 2 =
  // 40.
  QCOMPARE(form2()->massField(1, 2)->text(), QStringLiteral("20"));
  QCOMPARE(form2()->massField(1, 4)->text(), QStringLiteral("40"));

  // "Voltar" twice: back to "Interpolar", then the user's turn again.
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Interpolar"));
  verifyPointerOn(o->Rec_Click, form2()->menu()->entry(MenuEntry::Interpola), QStringLiteral("Interpolar"));
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Sua vez"));
  // Coming back, the overlay is hidden at once, without the 2 s pause of the first visit; the
  // clock is not advanced here.
  QVERIFY(!o->isVisible());
  QCOMPARE(form2()->menu()->state(), 1);
  QVERIFY(form2()->menu()->Rec_Sombra->isVisible());
  // The expected value is 728 and not returnX, because going back collapses the menu in both data
  // rows, including the one that began with it open.
  QCOMPARE(qAbs(o->Rec_Voltar_Tuto->x() - 728) <= 4, true);
}

void TestTutorialSetup::sairEndsTheTutorialEverywhere_data() {
  QTest::addColumn<bool>("onGrid");
  QTest::newRow("setup screen") << false;
  QTest::newRow("data entry grid") << true;
}

void TestTutorialSetup::sairEndsTheTutorialEverywhere() {
  QFETCH(bool, onGrid);
  if (onGrid) {
    reachGrid();
    click(gridOverlay()->Rec_Next);
    click(gridOverlay()->Rec_Next);  // the "Sua vez" pause runs
    click(gridOverlay()->Rec_Sair);
    QVERIFY(!gridOverlay()->isVisible());
    QVERIFY(!grid()->Rec_sombra_ret->isVisible());
    QVERIFY(!grid()->Arc1->isVisible());
  } else {
    reachSetupScreen();
    click(setupOverlay()->Rec_Next);
    click(setupOverlay()->Rec_Next);  // a warning: its retry is due in 8 s
    click(setupOverlay()->Rec_Sair);
    QVERIFY(!setupOverlay()->isVisible());
    // Leaving also rewinds the overlay: first title, example form closed.
    QCOMPARE(setupOverlay()->Lab_Titulo->text(), kSetupFirst);
    QCOMPARE(setupOverlay()->Lay_Exemplo1->height(), 0);
  }
  // One branch is cast to Screen * so that the conditional has a common type; the two form
  // pointers do not convert to each other.
  Screen *here = onGrid ? static_cast<Screen *>(form2()) : form1();
  QVERIFY(!tutorial::running());
  QVERIFY(!here->menu()->Rec_Sombra->isVisible());
  // Leaving on one screen must mark the others as left too, among them Form5, which this test has
  // not visited.
  for (Screen *s : {static_cast<Screen *>(form1()), static_cast<Screen *>(form2()), screenNamed("Form5")})
    QCOMPARE(tutorial::screenLeft(s), 1);
  QVERIFY(!setup()->Timer2->isActive());
  // The null check allows for a grid tutorial whose timer does not exist, as may be the case in
  // the row that does not open the grid.
  QVERIFY(!grid()->Timer2 || !grid()->Timer2->isActive());
  // Ten seconds outlast both delays that were pending when "Sair" was pressed, the 8 s retry and
  // the 2 s pause. A timer left running would bring something back here.
  programClock::advance(10000);
  QVERIFY(!setupOverlay()->isVisible());
  QVERIFY(!gridOverlay()->isVisible());
  QVERIFY(!gridOverlay()->Rec_Voltar_Tuto->isVisible());

  // Switching screens opens no overlay any more.
  click(here->menu()->entry(MenuEntry::Home));
  QVERIFY(!screens().Form_Inc->Layout_Tutoria->isVisible());
  click(screens().Form_Inc->menu()->entry(MenuEntry::ADD));
  QCOMPARE(currentScreen(), form1());
  QVERIFY(!setupOverlay()->isVisible());
}

void TestTutorialSetup::activationAloneNeverReopensTheOverlay() {
  reachSetupScreen();
  TutorialOverlay *o = setupOverlay();
  click(o->Rec_Next);
  // The example "Cadastrar Dados" with an empty field: the notice, and the
  // screen activated again when it closes.
  click(setup()->Rectangle11);
  QVERIFY(screens().Form3->isVisible());
  QCOMPARE(currentScreen(), form1());
  // Triggers the screen's activation directly. The step and the open example form must come
  // through it unchanged.
  screens().window->activateCurrent();
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Número de coletores"));
  QCOMPARE(o->Lay_Exemplo1->height(), 500);

  // On the grid, the user's turn survives an activation too.
  type(setup()->Edit1, QStringLiteral("3"));
  type(setup()->Edit2, QStringLiteral("1"));
  type(setup()->Edit3, QStringLiteral("1"));
  click(setup()->Rectangle11);
  QCOMPARE(currentScreen(), form2());
  click(gridOverlay()->Rec_Next);
  click(gridOverlay()->Rec_Next);
  programClock::advance(2000);
  QVERIFY(!gridOverlay()->isVisible());
  // The overlay is hidden but its step is still "Sua vez", so an activation must not take the
  // hidden overlay for one that has yet to be opened.
  screens().window->activateCurrent();
  QVERIFY(!gridOverlay()->isVisible());
  QCOMPARE(gridOverlay()->Lab_Titulo->text(), QStringLiteral("Sua vez"));
}

// "Abrir ensaio" and "Salvar ensaio" would show through the shade beside the
// example form; they come back when the overlay has closed.
void TestTutorialSetup::testFileButtonsStandAsideWhileTheOverlayShows() {
  // Shows the buttons without a tutorial first, so that their absence below can be put down to the
  // overlay. The way back through Home is needed because reachSetupScreen() starts there.
  showScreen(form1());
  QVERIFY(form1()->testFileButtons->isVisible());
  click(form1()->menu()->entry(MenuEntry::Home));
  reachSetupScreen();
  QVERIFY(setupOverlay()->isVisible());
  QVERIFY(!form1()->testFileButtons->isVisible());
  click(setupOverlay()->Rec_Sair);
  // Gives whatever the closing left on the program's clock or in the event queue its turn before
  // the buttons are looked at.
  programClock::advance(1000);
  QCoreApplication::processEvents();
  QVERIFY(!setupOverlay()->isVisible());
  QVERIFY(form1()->testFileButtons->isVisible());
}

// Supplies main() with a QApplication. The moc file is included after it because a Q_OBJECT class
// declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestTutorialSetup)
#include "tst_tutorial_setup.moc"
