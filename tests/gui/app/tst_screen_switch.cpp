// Screen switches requested while another switch is still running its show
// sequence (from a show hook, or from a timer that fires while that sequence
// has a message box open): exactly one screen ends up shown, the last one
// requested, and the hooks run in order.

#include "app/screen.h"
#include "app/screens.h"
#include "app/services.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace kov;

namespace {

QStringList g_log;

// A screen that logs its hooks and runs an action from its show hook.
class LoggingScreen : public Screen {
 public:
  LoggingScreen(const QString &name, QWidget *parent) : Screen(name, MenuEntry::Home, parent) {}
  void FormShow() override {
    g_log << objectName() + QStringLiteral(".show");
    if (auto action = std::exchange(onShow, nullptr)) action();
  }
  void FormHide() override { g_log << objectName() + QStringLiteral(".hide"); }
  void FormActivate() override { g_log << objectName() + QStringLiteral(".activate"); }
  std::function<void()> onShow;
};

// A message box whose event loop runs timers while it is open, as a modal
// box does; it closes once the events queued before it ran.
class ModalMessages : public GuiServices {
 public:
  ModalMessages() { setServices(this); }
  ~ModalMessages() override { setServices(nullptr); }
  void message(const QString &text) override {
    g_log << QStringLiteral("message ") + text;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    g_log << QStringLiteral("message closed");
  }
};

}  // namespace

class TestScreenSwitch : public QObject {
  Q_OBJECT

  ScreenWindow *window = nullptr;
  LoggingScreen *a = nullptr, *b = nullptr, *c = nullptr;

  QStringList shown() const {
    QStringList names;
    for (LoggingScreen *s : {a, b, c})
      if (s->isVisible()) names << s->objectName();
    return names;
  }

 private Q_SLOTS:
  void init() {
    window = new ScreenWindow;
    a = new LoggingScreen(QStringLiteral("A"), window);
    b = new LoggingScreen(QStringLiteral("B"), window);
    c = new LoggingScreen(QStringLiteral("C"), window);
    for (Screen *s : {a, b, c}) s->hide();
    window->setProperty("shown", true);
    window->display(a);
    window->show();
    g_log.clear();
  }
  void cleanup() {
    delete window;
    g_log.clear();
  }

  void plainSwitch() {
    window->display(b);
    QCOMPARE(shown(), QStringList{"B"});
    QCOMPARE(g_log, (QStringList{"B.show", "A.hide", "B.activate"}));
  }

  // The switch asked for inside B's show hook runs once B's sequence is done.
  void switchFromShowHook_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("back to the screen being left")
        << "A" << QStringList{"B.show", "A.hide", "A.show", "B.hide", "A.activate"};
    QTest::newRow("on to a third screen")
        << "C" << QStringList{"B.show", "A.hide", "C.show", "B.hide", "C.activate"};
    QTest::newRow("to the screen being shown") << "B" << QStringList{"B.show", "A.hide", "B.activate"};
  }
  void switchFromShowHook() {
    QFETCH(QString, requested);
    QFETCH(QStringList, log);
    Screen *target = window->findChild<Screen *>(requested);
    b->onShow = [&] { window->display(target); };
    window->display(b);
    QCOMPARE(shown(), QStringList{requested});
    QCOMPARE(window->current(), target);
    QCOMPARE(g_log, log);
  }

  // Two switches queued inside one show sequence: the last one wins.
  void lastRequestWins() {
    b->onShow = [&] {
      window->display(c);
      window->display(a);
    };
    window->display(b);
    QCOMPARE(shown(), QStringList{"A"});
    QCOMPARE(g_log, (QStringList{"B.show", "A.hide", "A.show", "B.hide", "A.activate"}));
  }

  // A timer fires while B's show sequence has a message box open.
  void switchFromTimerDuringMessageBox_data() {
    QTest::addColumn<QString>("requested");
    QTest::newRow("back") << "A";
    QTest::newRow("third") << "C";
  }
  void switchFromTimerDuringMessageBox() {
    QFETCH(QString, requested);
    ModalMessages boxes;
    Screen *target = window->findChild<Screen *>(requested);
    b->onShow = [&] {
      QTimer::singleShot(0, window, [&] { window->display(target); });
      services().message(QStringLiteral("aviso"));
    };
    window->display(b);
    QCOMPARE(shown(), QStringList{requested});
    QCOMPARE(window->current(), target);
    QCOMPARE(g_log, (QStringList{"B.show", "message aviso", "message closed", "A.hide", requested + ".show",
                                 "B.hide", requested + ".activate"}));
  }

  // A switch from an activation hook: the new screen is activated too.
  void switchFromActivationHook() {
    struct Activating : LoggingScreen {
      using LoggingScreen::LoggingScreen;
      std::function<void()> onActivate;
      void FormActivate() override {
        LoggingScreen::FormActivate();
        if (auto action = std::exchange(onActivate, nullptr)) action();
      }
    };
    auto *d = new Activating(QStringLiteral("D"), window);
    d->hide();
    d->onActivate = [&] { window->display(c); };
    window->display(d);
    QVERIFY(!d->isVisible());
    QCOMPARE(shown(), QStringList{"C"});
    QCOMPARE(g_log, (QStringList{"D.show", "A.hide", "D.activate", "C.show", "D.hide", "C.activate"}));
  }
};

QTEST_MAIN(TestScreenSwitch)
#include "tst_screen_switch.moc"
