// The notice pop-up and the home screen.

#include "app/clock.h"
#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/form_inc.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

// Every test raises the pop-up or builds its widgets by itself, and time moves only through
// programClock::advance, so ticks fall on an exact millisecond and nothing waits.
class TestShellScreens : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { m_app = std::make_unique<AppFixture>(); }
  void cleanup() { m_app.reset(); }

  void noticeShowsTheSharedTextNearTheTop();
  void noticeClosesOnTheFreeRunningTick();
  void noticeResetsItsSizeOnEachActivation();
  void homeButtonHoverAndMovingArrow();
  void captionsFollowTheirField();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestShellScreens::noticeShowsTheSharedTextNearTheTop() {
  // Asked for at 100,80 and 1000 wide, the window puts the pop-up at 100 + (1000 - 544) / 2 = 328
  // across and 80 + 50 = 130 down. The geometry is read back, so the check follows what the window
  // really got.
  screens().window->setGeometry(100, 80, 1000, 600);
  const QRect g = screens().window->geometry();
  TForm3 *form3 = screens().Form3;
  QVERIFY(!form3->isVisible());
  raiseNotice(QStringLiteral("Por favor, adicione valores primeiro!"));
  QVERIFY(form3->isVisible());
  QCOMPARE(Aviso(), QStringLiteral("Por favor, adicione valores primeiro!"));
  QCOMPARE(form3->Label1->text(), Aviso());
  QVERIFY(form3->Arc1->isVisible());
  QCOMPARE(form3->paddingLeft(), 0.0);  // slid in
  QCOMPARE(form3->pos(), QPoint(g.left() + (g.width() - 544) / 2, g.top() + 50));
  // A second notice while the first is up replaces the text at once.
  raiseNotice(QStringLiteral("Outro aviso"));
  QCOMPARE(form3->Label1->text(), QStringLiteral("Outro aviso"));
}

void TestShellScreens::noticeClosesOnTheFreeRunningTick() {
  TForm3 *form3 = screens().Form3;
  // Stops 100 ms before the next tick; the steps of 99 and 1 ms below then reach the tick exactly.
  programClock::advance(form3->Timer1->remainingTime() - 100);
  raiseNotice(QStringLiteral("x"));
  // The timer runs freely from start-up: a notice raised just before a tick
  // leaves with that tick, it does not get eight seconds of its own.
  programClock::advance(99);
  QVERIFY(form3->isVisible());
  programClock::advance(1);
  QVERIFY(!form3->Arc1->isVisible());
  // 700 is the slid-out padding, against 0 when the notice is in view.
  QCOMPARE(form3->paddingLeft(), 700.0);
  QVERIFY(!form3->isVisible());
  // A tick while hidden has no visible effect; the pop-up can be shown again.
  programClock::advance(8000);
  QVERIFY(!form3->isVisible());
  // Raised right on a tick, this notice stays for the whole 8000 ms period.
  raiseNotice(QStringLiteral("de novo"));
  QVERIFY(form3->isVisible());
  QCOMPARE(form3->Label1->text(), QStringLiteral("de novo"));
  programClock::advance(8000);
  QVERIFY(!form3->isVisible());
}

void TestShellScreens::noticeResetsItsSizeOnEachActivation() {
  TForm3 *form3 = screens().Form3;
  raiseNotice(QStringLiteral("a"));
  // Size and place are spoiled on purpose; the next notice has to restore both.
  form3->resize(300, 200);
  form3->move(0, 0);
  screens().window->move(40, 30);
  QCOMPARE(form3->pos(), QPoint(0, 0));  // moving the screens does not move it
  raiseNotice(QStringLiteral("b"));
  QCOMPARE(form3->size(), QSize(544, 76));
  const QRect g = screens().window->geometry();
  // The half is kept until the final cut to int: 457 spare pixels and a left edge of 40 give 228.5
  // + 40 = 268.5, so 268.
  QCOMPARE(form3->pos(), QPoint(int((g.width() - 544) / 2.0 + g.left()), g.top() + 50));
}

void TestShellScreens::homeButtonHoverAndMovingArrow() {
  TForm_Inc *home = screens().Form_Inc;
  QCOMPARE(home->Label1->text(), QStringLiteral("Iniciar Tutorial"));
  QCOMPARE(home->Rectangle5->fill(), colors::argb(0xFF01017F));
  // The signals are emitted directly, so the hover colours are checked without moving a pointer.
  Q_EMIT home->Rectangle5->entered();
  QCOMPARE(home->Rectangle5->fill(), colors::argb(colors::Black));
  Q_EMIT home->Rectangle5->left();
  QCOMPARE(home->Rectangle5->fill(), colors::argb(0xFF01017F));
  QVERIFY(home->Anima_Vai_Volta_Tutoria->Running());
  QVERIFY(home->Anima_Vai_Volta_Tutoria->Loop);
  QCOMPARE(home->Label5->text(), QStringLiteral("Elaborador por:"));
  QCOMPARE(home->Label10->text(), QStringLiteral("Coordenado por: "));
  QCOMPARE(home->Label4->text(), QStringLiteral("Base no trabalho de:"));
  QVERIFY(!home->Layout_Tutoria->isVisible());
}

void TestShellScreens::captionsFollowTheirField() {
  QWidget layout;
  auto *caption = new QLabel(QStringLiteral("Número de Coletores"), &layout);
  auto *edit = new QLineEdit(&layout);
  // A child of a hidden parent is never visible, so without this the later check for a visible
  // caption would fail.
  layout.show();
  // Only the layout and the field are passed; the caption has to be found among the layout's
  // children.
  Deixa_Visivel(&layout, edit);
  QVERIFY(!caption->isVisible());
  QCOMPARE(editStyleOf(edit), QStringLiteral("Editstyle_Kov"));
  edit->setText(QStringLiteral("12"));
  Deixa_Visivel(&layout, edit);
  QVERIFY(caption->isVisible());
  QCOMPARE(editStyleOf(edit), QStringLiteral("Editstyle_Ativo"));
}

QTEST_MAIN(TestShellScreens)
#include "tst_shell_screens.moc"
