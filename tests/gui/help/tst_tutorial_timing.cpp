// The tutorial's edge cases that only real timing shows: animations run on the
// program clock as the user sees them, and clicks arrive between its steps.

#include "app/animation.h"
#include "app/clock.h"
#include "app_fixture.h"
#include "charts/form7.h"
#include "help/tutorial_overlay.h"
#include "tutorial_paths.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

void advance(int ms) {
  programClock::advance(ms);
  QCoreApplication::processEvents();
}

// The card's centre is the overlay's centre, across.
void verifyCardCentred(const TutorialOverlay *o, const QString &step) {
  const int cardCentre = o->Rec_MSN->x() + o->Rec_MSN->width() / 2;
  QVERIFY2(qAbs(cardCentre - o->width() / 2) <= 1,
           qPrintable(QStringLiteral("%1: card centre %2, overlay width %3").arg(step).arg(cardCentre).arg(o->width())));
}

// The up-pointing pointer under its control, the arrow's tip under its middle.
void verifyPointerUnder(const TutorialPointer *pointer, const QWidget *target, const QString &step) {
  const QRect p = inWindow(pointer);
  const QRect t = inWindow(target);
  const QWidget *arrow = pointer->arrowImage();
  const int arrowX = inWindow(arrow).center().x();
  const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, arrow x %6, target %7,%8 %9x%10")
                            .arg(step).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height()).arg(arrowX)
                            .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
  QVERIFY2(p.width() > 0 && p.top() > t.bottom() && p.top() - t.bottom() <= 11, qPrintable(where));
  QVERIFY2(qAbs(arrowX - t.center().x()) <= 2, qPrintable(where));
}

}  // namespace

class TestTutorialTiming : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void nextClickedTwiceAtExemploKeepsTheUsersTurn();
  void schemeWaitLeavesThePointerOnItsControl_data();
  void schemeWaitLeavesThePointerOnItsControl();
  void cardCentredAfterTheMenuCollapses_data();
  void cardCentredAfterTheMenuCollapses();
  void menuIconAdvancesWhileTheWelcomeCloses();
  void editarPointerLeavesImportarFree_data();
  void editarPointerLeavesImportarFree();
  void doubleClickOnNextMovesOneStep();
  void theCardsButtonsLeaveTheTypingInTheField_data();
  void theCardsButtonsLeaveTheTypingInTheField();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialTiming::init() {
  m_app = std::make_unique<AppFixture>();
  screens().window->resize(1000, 600);
  QCoreApplication::processEvents();
}

void TestTutorialTiming::cleanup() {
  m_app.reset();
  FloatAnimation::setInstant(false);
}

void TestTutorialTiming::nextClickedTwiceAtExemploKeepsTheUsersTurn() {
  toGrid();
  TutorialOverlay *o = tutorialOf<GridTutorial>(screens().Form2)->overlay();
  click(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Exemplo"));
  FloatAnimation::setInstant(false);
  advance(2000);
  // A double click: the second arrives while "Próximo" closes.
  click(o->Rec_Next);
  advance(100);
  click(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Sua vez"));
  advance(1800);
  QVERIFY(o->isVisible());
  advance(200);
  // The wait of "Sua vez" ran out: the grid is the user's.
  QVERIFY(!o->isVisible());
  QCOMPARE(o->step(), QStringLiteral("Sua vez"));
  advance(600);
  QVERIFY(o->Rec_Voltar_Tuto->isVisible() && o->Rec_Voltar_Tuto->width() == 204);
}

void TestTutorialTiming::schemeWaitLeavesThePointerOnItsControl_data() {
  QTest::addColumn<int>("nexts");
  QTest::addColumn<QString>("step");
  QTest::newRow("Limitador de CV") << 1 << QStringLiteral("Limitador de CV");
  QTest::newRow("Configure") << 2 << QStringLiteral("Configure");
}

void TestTutorialTiming::schemeWaitLeavesThePointerOnItsControl() {
  QFETCH(int, nexts);
  QFETCH(QString, step);
  toProfileLastStep();
  click(screens().Form6->menu()->entry(MenuEntry::Gr_CV));
  TForm7 *form7 = screens().Form7;
  TutorialOverlay *o = tutorialOf<CvTutorial>(form7)->overlay();
  for (int i = 0; i < nexts; ++i) click(o->Rec_Next);
  QCOMPARE(o->step(), step);
  const QWidget *target = nexts == 1 ? static_cast<QWidget *>(form7->Edit1) : form7->Rectangle2;
  verifyPointerUnder(o->Rec_Click, target, step);
  // The colour-scheme button below the shortened overlay is the user's.
  click(form7->Circle1);
  for (int ms : {20, 1000, 3000, 500, 700}) {
    advance(ms);
    verifyPointerUnder(o->Rec_Click, target, QStringLiteral("%1, %2 ms on").arg(step).arg(ms));
  }
  QVERIFY(o->isVisible());
  QCOMPARE(o->step(), step);
}

void TestTutorialTiming::cardCentredAfterTheMenuCollapses_data() {
  QTest::addColumn<QString>("screen");
  QTest::newRow("setup screen") << QStringLiteral("Form1");
  QTest::newRow("CV chart") << QStringLiteral("Form7");
}

void TestTutorialTiming::cardCentredAfterTheMenuCollapses() {
  QFETCH(QString, screen);
  // The user opens the menu to go on, so the overlay opens beside an open
  // menu that then collapses.
  Screen *from = nullptr;
  MenuEntry entry = MenuEntry::ADD;
  if (screen == QLatin1String("Form1")) {
    toHomeLastStep();
    from = screens().Form_Inc;
  } else {
    toProfileLastStep();
    from = screens().Form6;
    entry = MenuEntry::Gr_CV;
  }
  from->menu()->Img_AbrirClick();
  FloatAnimation::setInstant(false);
  advance(1000);
  click(from->menu()->entry(entry));
  TutorialOverlay *o = currentScreen()->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(currentScreen()->objectName(), screen);
  QVERIFY(o->isVisible());
  advance(1500);
  QCOMPARE(currentScreen()->menu()->state(), 1);  // collapsed
  QCOMPARE(o->geometry(), currentScreen()->content()->geometry());
  verifyCardCentred(o, o->step());
  if (screen == QLatin1String("Form7")) {
    // The next steps keep the card where it stands across.
    click(o->Rec_Next);
    advance(1500);
    verifyCardCentred(o, o->step());
  }
}

void TestTutorialTiming::menuIconAdvancesWhileTheWelcomeCloses() {
  TForm_Inc *home = screens().Form_Inc;
  click(home->Rectangle5);
  FloatAnimation::setInstant(false);
  advance(1000);
  click(home->tutorial->Rectangle11);
  advance(200);  // the welcome panel is still closing
  click(home->menu()->Img_Abrir);
  QCOMPARE(home->tutorial->Label14->text(), QStringLiteral("Fechamento do menu lateral"));
  advance(1000);
  click(home->menu()->Img_Fechar);
  QCOMPARE(home->tutorial->Label14->text(), QStringLiteral("Janela inicial"));
}

void TestTutorialTiming::editarPointerLeavesImportarFree_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("900 x 560") << QSize(900, 560);
}

void TestTutorialTiming::editarPointerLeavesImportarFree() {
  QFETCH(QSize, size);
  screens().window->resize(size);
  QCoreApplication::processEvents();
  toSetup();
  auto *setup = tutorialOf<SetupTutorial>(screens().Form1);
  TutorialOverlay *o = setup->overlay();
  click(o->Rec_Next);
  type(setup->Edit1, QStringLiteral("5"));
  click(o->Rec_Next);
  type(setup->Edit2, QStringLiteral("2"));
  click(o->Rec_Next);
  type(setup->Edit3, QStringLiteral("1"));
  for (int i = 0; i < 4; ++i) click(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Botão editar"));
  advance(3000);
  const QRect pointer = inWindow(o->Rec_Click);
  const QRect editar = inWindow(setup->Rectangle12);
  const QRect importar = inWindow(setup->Rectangle13);
  const QString where = QStringLiteral("pointer %1,%2 %3x%4").arg(pointer.x()).arg(pointer.y()).arg(pointer.width())
                            .arg(pointer.height());
  QVERIFY2(pointer.width() > 0 && !pointer.intersects(importar), qPrintable(where));
  // Under "Editar", the arrow's tip at its middle.
  const QRect arrow = inWindow(o->Rec_Click->arrowImage());
  QVERIFY2(qAbs(arrow.center().x() - editar.center().x()) <= 5, qPrintable(where));
  QVERIFY2(pointer.top() > editar.bottom() && pointer.top() - editar.bottom() <= 10, qPrintable(where));
  QVERIFY2(screens().window->rect().contains(pointer), qPrintable(where));

  // The steps around it point sideways again.
  click(o->Rec_Back);
  QCOMPARE(o->step(), QStringLiteral("Botão importar"));
  advance(3000);
  QVERIFY(inWindow(o->Rec_Click).left() > importar.right());
}

// A double click arrives as a press, a release, a double-click press and a
// release: the step buttons move one step for it, as for one click.
void TestTutorialTiming::doubleClickOnNextMovesOneStep() {
  toSetup();
  TutorialOverlay *o = overlayOf(screens().Form1);
  QCOMPARE(o->step(), QStringLiteral("Página de cadastro de dados"));
  QWidget *next = o->Rec_Next;
  const QPointF at = QRectF(next->rect()).center();
  const QPointF global = next->mapToGlobal(at);
  QTest::mouseClick(next, Qt::LeftButton, {}, at.toPoint());
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(next, &doubleClick);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(next, &release);
  QCoreApplication::processEvents();
  // Not on to the warning of the empty example field.
  QCOMPARE(o->step(), QStringLiteral("Número de coletores"));
}

void TestTutorialTiming::theCardsButtonsLeaveTheTypingInTheField_data() {
  QTest::addColumn<bool>("doubleClick");
  QTest::newRow("click") << false;
  QTest::newRow("double click") << true;
}

// A user types a value, clicks "Próximo" or "Voltar" (a double click comes as
// a press, a release, a double-click press and a release, each from the
// window system) and types on: every key lands in the field the step asks
// for, or in the field the user was in when the step asks for none.
void TestTutorialTiming::theCardsButtonsLeaveTheTypingInTheField() {
  QFETCH(bool, doubleClick);
  QVERIFY(AppFixture::activateWindow());
  toSetup();
  auto *setup = tutorialOf<SetupTutorial>(screens().Form1);
  TutorialOverlay *o = setup->overlay();
  const auto press = [doubleClick](QWidget *button) {
    const QPoint at = button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    if (doubleClick) {
      QTest::mouseDClick(button, Qt::LeftButton, {}, at);
      QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    }
    QCoreApplication::processEvents();
  };
  const auto typeOn = [](const QString &keys) {
    QVERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QCoreApplication::processEvents();
  };
  press(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Número de coletores"));
  typeOn(QStringLiteral("5"));
  press(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Número de repetições"));
  typeOn(QStringLiteral("2"));
  press(o->Rec_Back);
  QCOMPARE(o->step(), QStringLiteral("Número de coletores"));
  typeOn(QStringLiteral("0"));
  press(o->Rec_Next);
  press(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Número de passadas"));
  typeOn(QStringLiteral("1"));
  press(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Largura do coletor"));
  typeOn(QStringLiteral("0"));
  // "Cadastrar Dados" is a step about a button: the width field keeps the keys.
  press(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Botão cadastrar dados"));
  typeOn(QStringLiteral("0"));
  // So does the example's "Editar", which does nothing.
  press(setup->Rectangle12);
  typeOn(QStringLiteral("0"));
  QCOMPARE(setup->Edit1->text(), QStringLiteral("50"));
  QCOMPARE(setup->Edit2->text(), QStringLiteral("2"));
  QCOMPARE(setup->Edit3->text(), QStringLiteral("1"));
  QCOMPARE(setup->Edit4->text(), QStringLiteral("25000"));
  QCOMPARE(screens().Form1->Edit_LarguraCol->text(), QStringLiteral("25000"));
}

QTEST_MAIN(TestTutorialTiming)
#include "tst_tutorial_timing.moc"
