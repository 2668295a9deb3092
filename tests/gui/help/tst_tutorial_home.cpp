// The guided tutorial on the home screen: starting, the welcome panel, the
// eleven steps driven by "Próximo", "Voltar" and the menu's own icons, the
// "Observar" pause, the pointer on its menu entry at every window size, and
// leaving.

#include "app/clock.h"
#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "user_actions.h"
#include "help/tutorial_home.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QLabel>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// Ordered by step and indexed from zero, so step 3, "Janela inicial", is kTitles[2] and the last
// step is kTitles[10]. The tests tell which step is open by comparing the card's title with this
// list. A step added or moved here also shifts the loop bounds below and the list of menu targets.
const QStringList kTitles = {
    QStringLiteral("Abertura do menu lateral"),     QStringLiteral("Fechamento do menu lateral"),
    QStringLiteral("Janela inicial"),               QStringLiteral("Janela de cadastro de dados"),
    QStringLiteral("Aba de resultados calculados"), QStringLiteral("Janela com o gráfico de perfil"),
    QStringLiteral("Janela do gráfico de CV"),      QStringLiteral("Janela de simulação"),
    QStringLiteral("Aba de exportação de projeto"), QStringLiteral("Página com guias de ajuda"),
    QStringLiteral("Próxima página")};

// The rectangle a user sees of a widget: clipped by every parent.
QRect visiblePart(const QWidget *w) {
  // Starts from the full rectangle in window coordinates and cuts it with one ancestor after
  // another, up to the top-level window. A widget scrolled or clipped out of sight ends as a null
  // rectangle.
  QRect r = inWindow(w);
  for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) r &= inWindow(p);
  return r;
}

}  // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so no test sees
// the menu state or step left by another. The small accessors look the screen up at each call
// instead of storing pointers into an application that cleanup() destroys.
class TestTutorialHome : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup() { m_app.reset(); }
  void startingCoversTheWindowAndShowsTheWelcomePanel();
  void menuIconsDriveTheFirstSteps();
  void observarPausesForFiveSecondsOnStepThree();
  void nextAndBackWalkTheSteps();
  void pointerLandsOnItsMenuEntry_data();
  void pointerLandsOnItsMenuEntry();
  void leavingStopsEverythingAndASecondRunLooksTheSame();

 private:
  TForm_Inc *home() const { return screens().Form_Inc; }
  HomeTutorial *tut() const { return home()->tutorial; }
  // Leaves the tutorial at step 1, with the menu collapsed. It checks nothing itself; the callers'
  // first title comparison shows whether both clicks worked.
  void startAndBegin();
  QString title() const { return tut()->Label14->text(); }
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialHome::init() {
  // cleanup() has already emptied m_app, so the previous application is gone before this one is
  // built.
  m_app = std::make_unique<AppFixture>();
  screens().window->resize(1000, 600);
  // Lets the resize reach the layouts before a test measures a rectangle.
  QCoreApplication::processEvents();
}

void TestTutorialHome::startAndBegin() {
  click(home()->Rectangle5);
  click(tut()->Rectangle11);
}

void TestTutorialHome::startingCoversTheWindowAndShowsTheWelcomePanel() {
  // Calls the icon's handler directly, as opening the menu is only the starting condition here and
  // not what is tested.
  home()->menu()->Img_AbrirClick();  // the user had opened the menu
  // isHidden() reports the icon's own state, whereas isVisible() would also be false when a parent
  // is hidden.
  QVERIFY(home()->menu()->Img_Abrir->isHidden());
  click(home()->Rectangle5);
  QVERIFY(!home()->menu()->Img_Abrir->isHidden());  // collapsed again
  QVERIFY(home()->Layout_Tutoria->isVisible());
  // On the welcome panel the overlay covers the menu too. From step 1 on, its left edge moves to
  // the menu's right side.
  QCOMPARE(inWindow(home()->Layout_Tutoria), screens().window->rect());
  QVERIFY(tut()->Layout_Inic->isVisible());
  QVERIFY(!tut()->Layout_Abr_Menu->isVisible());
  QCOMPARE(tut()->Label2->text(), QStringLiteral("Bem-vindo à tutoria do software Kovantel 4.0"));
  QCOMPARE(tut()->Rectangle11->label()->text(), QStringLiteral("Iniciar"));
  QCOMPARE(tut()->Rectangle_MSN->size(), QSize(441, 454));
  // The card's buttons are closed by a width of 0, not by hiding them, so the tests check the
  // width to learn whether a button is offered.
  QCOMPARE(tut()->Rec_Next->width(), 0);
  QCOMPARE(tut()->Rec_Back->width(), 0);
  // 0 while the tutorial may show itself on that screen; leaving the tutorial turns it to 1.
  QCOMPARE(tutorial::screenLeft(screens().Form1), 0);

  click(tut()->Rectangle11);
  QCOMPARE(title(), kTitles[0]);
  QVERIFY(tut()->Layout_Abr_Menu->isVisible());
  QVERIFY(!tut()->Layout_Inic->isVisible());
  QCOMPARE(tut()->Rectangle_MSN->height(), 333);
  // The overlay now leaves the collapsed menu uncovered.
  QCOMPARE(inWindow(home()->Layout_Tutoria).left(), home()->menu()->width());
  // "Voltar" is open even in step 1, because it leads back to the welcome panel. "Próximo" stays
  // closed, since this step advances by the menu's own icon.
  QCOMPARE(tut()->Rec_Back->width(), 130);
  QCOMPARE(tut()->Rec_Next->width(), 0);
  QCOMPARE(tut()->Rectangle_Click->caption()->text(), QStringLiteral("Click aqui"));
}

void TestTutorialHome::menuIconsDriveTheFirstSteps() {
  startAndBegin();
  click(home()->menu()->Img_Abrir);
  QCOMPARE(title(), kTitles[1]);
  // The overlay follows the opened menu.
  QCOMPARE(inWindow(home()->Layout_Tutoria).left(), home()->menu()->width());
  // Together with the line above, this puts the overlay's left edge at x = 220.
  QCOMPARE(home()->menu()->width(), 220);

  // "Voltar" collapses the menu without advancing.
  click(tut()->Rec_Back);
  QCOMPARE(title(), kTitles[0]);
  QVERIFY(!home()->menu()->Img_Abrir->isHidden());

  click(home()->menu()->Img_Abrir);
  click(home()->menu()->Img_Fechar);
  QCOMPARE(title(), kTitles[2]);
  // Step 3 is the first that offers "Próximo"; the two before it wait for the menu's icons.
  QCOMPARE(tut()->Rec_Next->width(), 130);
  QCOMPARE(tut()->Rectangle_Click->caption()->text(), QStringLiteral("Observar"));

  // Opening and collapsing the menu in later steps changes nothing.
  click(home()->menu()->Img_Abrir);
  click(home()->menu()->Img_Fechar);
  QCOMPARE(title(), kTitles[2]);
}

void TestTutorialHome::observarPausesForFiveSecondsOnStepThree() {
  startAndBegin();
  click(home()->menu()->Img_Abrir);
  click(home()->menu()->Img_Fechar);
  QCOMPARE(title(), kTitles[2]);
  // The click on the pointer hides the card's background and shows the two arcs, so the user can
  // look at the screen during the pause.
  click(tut()->Rectangle_Click);
  QVERIFY(!tut()->Rec_Fundo->isVisible());
  QVERIFY(tut()->Arc1->isVisible() && tut()->Arc2->isVisible());
  QVERIFY(home()->Layout_Tutoria->isVisible());  // the tutorial still runs
  // The arcs need not start at zero, so the turn is measured as a difference.
  const double start = tut()->Arc1->rotationAngle();
  // The program's clock is moved by hand, so the pause takes no real time. 249 ticks of 20 ms make
  // 4980 ms, one tick short of the 5000 ms at which the card returns.
  programClock::advance(249 * 20);
  QVERIFY(!tut()->Rec_Fundo->isVisible());
  programClock::advance(20);  // the 250th tick
  QVERIFY(tut()->Rec_Fundo->isVisible());
  QVERIFY(!tut()->Arc1->isVisible());
  QCOMPARE(title(), kTitles[2]);
  // 250 ticks of 2.88 degrees make 720. The angle must therefore keep counting past 360 rather
  // than wrap. QCOMPARE compares doubles with a small relative tolerance, which absorbs the
  // rounding of the many additions.
  QCOMPARE(tut()->Arc1->rotationAngle() - start, 720.0);  // two full turns

  // In step 4 a click on the pointer does nothing.
  click(tut()->Rec_Next);
  QCOMPARE(title(), kTitles[3]);
  QCOMPARE(tut()->Rectangle_Click->width(), 57);
  click(tut()->Rectangle_Click);
  QVERIFY(tut()->Rec_Fundo->isVisible());
  // A pause started by mistake would have left this timer running.
  QVERIFY(!tut()->Timer1->isActive());
}

void TestTutorialHome::nextAndBackWalkTheSteps() {
  startAndBegin();
  click(home()->menu()->Img_Abrir);
  click(home()->menu()->Img_Fechar);
  // i is the index of the title expected after the click: the walk starts at kTitles[2], the first
  // click gives kTitles[3] and the eighth gives kTitles[10].
  for (int i = 3; i < 11; ++i) {
    click(tut()->Rec_Next);
    QCOMPARE(title(), kTitles[i]);
  }
  // Step 11: no "Próximo"; the pointer asks for "Adicionar Dados".
  QCOMPARE(tut()->Rec_Next->width(), 0);
  QCOMPARE(tut()->Label15->text(),
           QStringLiteral("Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, "
                          "click em “sair”."));
  QCOMPARE(tut()->Rectangle_Click->caption()->text(), QStringLiteral("Click aqui"));
  QCOMPARE(tut()->Rectangle_Click->width(), 190);
  QVERIFY(!tut()->Rectangle6->isVisible());
  // One more click on the closed button must not run past the end of the list.
  click(tut()->Rec_Next);
  QCOMPARE(title(), kTitles[10]);

  // Eight clicks back, from kTitles[9] to kTitles[2], the last step reached by "Próximo" in the
  // other direction.
  for (int i = 9; i >= 2; --i) {
    click(tut()->Rec_Back);
    QCOMPARE(title(), kTitles[i]);
  }
  QCOMPARE(tut()->Rectangle_Click->caption()->text(), QStringLiteral("Observar"));
  click(tut()->Rec_Back);  // step 3 -> 2 opens the menu again
  QCOMPARE(title(), kTitles[1]);
  QVERIFY(home()->menu()->Img_Abrir->isHidden());
  // The first click goes from step 2 to step 1, the second to the welcome panel, where the card
  // grows from 333 back to 454.
  click(tut()->Rec_Back);
  click(tut()->Rec_Back);  // step 1 -> the welcome panel
  QVERIFY(tut()->Layout_Inic->isVisible());
  QCOMPARE(tut()->Rectangle_MSN->height(), 454);
  click(tut()->Rectangle11);
  QCOMPARE(title(), kTitles[0]);
}

void TestTutorialHome::pointerLandsOnItsMenuEntry_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialHome::pointerLandsOnItsMenuEntry() {
  QFETCH(QSize, size);
  // Resized before the tutorial starts, so that the steps are laid out at the size under test from
  // the beginning.
  screens().window->resize(size);
  QCoreApplication::processEvents();
  startAndBegin();
  // Runs parallel to kTitles: targets[step] is the control the pointer must show in that step. ADD
  // stands twice, for step 4 and again for step 11, which sends the user to the data entry page.
  const QList<QWidget *> targets = {
      home()->menu()->Img_Abrir,           home()->menu()->Img_Fechar,
      home()->menu()->entry(MenuEntry::Home),       home()->menu()->entry(MenuEntry::ADD),
      home()->menu()->entry(MenuEntry::Resultados), home()->menu()->entry(MenuEntry::Gr_Perfil),
      home()->menu()->entry(MenuEntry::Gr_CV),      home()->menu()->entry(MenuEntry::Simula),
      home()->menu()->entry(MenuEntry::EXP),        home()->menu()->entry(MenuEntry::Ajuda),
      home()->menu()->entry(MenuEntry::ADD)};
  const QRect window = screens().window->rect();
  for (int step = 0; step < 11; ++step) {
    // Steps 2 and 3 are reached by the menu's icons and the later ones by "Próximo". Step 1 is
    // already open, so the first pass clicks nothing.
    if (step == 1) click(home()->menu()->Img_Abrir);
    if (step == 2) click(home()->menu()->Img_Fechar);
    if (step > 2) click(tut()->Rec_Next);
    QCOMPARE(title(), kTitles[step]);
    // Measured anew in each step, since opening and collapsing the menu moves things. Window
    // coordinates make the two rectangles comparable whatever their parents.
    const QRect pointer = inWindow(tut()->Rectangle_Click);
    const QRect target = inWindow(targets[step]);
    const QString where = QStringLiteral("%1: pointer %2,%3 target %4,%5")
                              .arg(kTitles[step]).arg(pointer.x()).arg(pointer.center().y())
                              .arg(target.right()).arg(target.center().y());
    // QRect::center() rounds to whole pixels, so two widgets of different height can be truly
    // level and still differ by one.
    QVERIFY2(qAbs(pointer.center().y() - target.center().y()) <= 1, qPrintable(where));
    // Just right of the menu, inside the window.
    const int menuRight = inWindow(home()->menu()).right();
    // QRect::right() is the last column inside the rectangle. A menu covering columns 0 to 219
    // gives menuRight = 219, so the pointer may start anywhere from 220 to 235.
    QVERIFY2(pointer.left() > menuRight && pointer.left() - menuRight <= 16, qPrintable(where));
    QVERIFY2(window.contains(pointer), qPrintable(where));
  }
  QVERIFY(window.contains(visiblePart(tut()->Rec_Sair)));
  // The full size proves that no parent cuts off part of "Sair"; a half-clipped button would still
  // pass the check above.
  QCOMPARE(visiblePart(tut()->Rec_Sair).size(), QSize(100, 32));
}

void TestTutorialHome::leavingStopsEverythingAndASecondRunLooksTheSame() {
  startAndBegin();
  click(home()->menu()->Img_Abrir);
  // Kept from the first run as the reference for the second.
  const QRect pointerInStep2 = tut()->Rectangle_Click->geometry();
  click(tut()->Rec_Sair);
  QVERIFY(!home()->Layout_Tutoria->isVisible());
  QCOMPARE(tutorial::screenLeft(screens().Form1), 1);
  QCOMPARE(tutorial::screenLeft(screens().Form2), 1);
  // Nothing of the tutorial moves any more.
  const QPoint pointer = tut()->Rectangle_Click->pos();
  // Three seconds of program time give a leftover timer or animation the chance to show itself by
  // moving the pointer or bringing the overlay back.
  programClock::advance(3000);
  QCOMPARE(tut()->Rectangle_Click->pos(), pointer);
  QVERIFY(!tut()->Timer1->isActive());
  QVERIFY(!home()->Layout_Tutoria->isVisible());

  // Started again: the same welcome panel, step 1 and step 2 as the first time.
  home()->menu()->Img_FecharClick();
  click(home()->Rectangle5);
  QCOMPARE(tutorial::screenLeft(screens().Form1), 0);
  QVERIFY(tut()->Layout_Inic->isVisible());
  QCOMPARE(tut()->Rectangle_MSN->size(), QSize(441, 454));
  QCOMPARE(tut()->Rectangle_Click->isVisible(), false);
  click(tut()->Rectangle11);
  QCOMPARE(title(), kTitles[0]);
  QCOMPARE(tut()->Rectangle_MSN->size(), QSize(441, 333));
  click(home()->menu()->Img_Abrir);
  QCOMPARE(title(), kTitles[1]);
  // Only size and height on the screen are compared with the first run; x is left out.
  QCOMPARE(tut()->Rectangle_Click->size(), pointerInStep2.size());
  QCOMPARE(tut()->Rectangle_Click->y(), pointerInStep2.y());
}

// Builds the QApplication and runs the private slots, pairing each with its _data function. The
// .moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTutorialHome)
#include "tst_tutorial_home.moc"
