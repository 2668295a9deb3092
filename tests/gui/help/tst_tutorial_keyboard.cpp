// The guided tutorial followed with the keyboard alone: a step that opens puts
// the focus on its card ("Próximo", or the card itself when the step waits for
// another control), Tab goes along the card's buttons, Enter and Space run them.

#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "help/tutorial_home.h"
#include "help/tutorial_results.h"
#include "tutorial_paths.h"
#include "user_actions.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QVERIFY(focused());
  QTest::keyClick(focused(), key, modifiers);
  QCoreApplication::processEvents();
}

// Tab until `target` holds the focus, as a user looking for it would.
bool tabTo(const QWidget *target) {
  for (int i = 0; i < 200 && focused() != target; ++i) {
    QTest::keyClick(focused() ? focused() : screens().window, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  return focused() == target;
}

}  // namespace

class TestTutorialKeyboard : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_app = std::make_unique<AppFixture>();
    QVERIFY(AppFixture::activateWindow({1000, 600}));
  }
  void cleanup() { m_app.reset(); }
  void homeStepsByKeys();
  void screenStepsByKeys();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialKeyboard::homeStepsByKeys() {
  TForm_Inc *home = screens().Form_Inc;
  HomeTutorial *t = home->tutorial;
  QVERIFY(tabTo(home->Rectangle5));  // "Iniciar Tutorial"
  press(Qt::Key_Return);
  QVERIFY(tutorial::running());
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rectangle11));  // "Iniciar"
  press(Qt::Key_Space);
  QCOMPARE(t->Label14->text(), QStringLiteral("Abertura do menu lateral"));
  // The step waits for the menu's icon: the card holds the focus, and Tab
  // leads on to the icon.
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rectangle_MSN));
  QVERIFY(tabTo(home->menu()->Img_Abrir));
  press(Qt::Key_Return);
  QCOMPARE(t->Label14->text(), QStringLiteral("Fechamento do menu lateral"));
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rectangle_MSN));
  QVERIFY(tabTo(home->menu()->Img_Fechar));
  press(Qt::Key_Return);
  QCOMPARE(t->Label14->text(), QStringLiteral("Janela inicial"));
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rec_Next));

  press(Qt::Key_Return);
  QCOMPARE(t->Label14->text(), QStringLiteral("Janela de cadastro de dados"));
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rec_Next));
  // The card's buttons in the order they read: "Voltar", "Próximo", "Sair".
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rec_Back));
  press(Qt::Key_Return);
  QCOMPARE(t->Label14->text(), QStringLiteral("Janela inicial"));
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rec_Next));
  press(Qt::Key_Tab);
  QCOMPARE(focused(), static_cast<QWidget *>(t->Rec_Sair));
  press(Qt::Key_Return);
  QVERIFY(!tutorial::running());
}

// A screen's overlay: the card takes the focus on arrival and at every step.
void TestTutorialKeyboard::screenStepsByKeys() {
  toResults();
  TutorialOverlay *o = overlayOf(screens().Form5);
  QCOMPARE(o->step(), QStringLiteral("Página de resultados"));
  QCOMPARE(focused(), static_cast<QWidget *>(o->Rec_Next));
  press(Qt::Key_Enter);
  // "Próxima página" leaves the table free to read; "Voltar à tutoria" brings the overlay back.
  QCOMPARE(o->step(), QStringLiteral("Próxima página"));
  QVERIFY(!o->isVisible());
  QVERIFY(tabTo(o->Rec_Voltar_Tuto));
  press(Qt::Key_Return);
  QVERIFY(o->isVisible());
  // The step waits for the menu entry the pointer shows: the card holds the focus.
  QCOMPARE(focused(), static_cast<QWidget *>(o->Rec_MSN));
  QVERIFY(tabTo(o->Rec_Back));
  press(Qt::Key_Space);
  QVERIFY(!o->isVisible());  // the user's turn again
}

QTEST_MAIN(TestTutorialKeyboard)
#include "tst_tutorial_keyboard.moc"
