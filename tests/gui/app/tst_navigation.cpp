// The side menu: gates and their notices on every screen, the shared flags,
// the menu state carried across switches, hover colours and closing.

#include "app/colors.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app_fixture.h"
#include "planner/form4.h"
#include "setup/form2.h"

#include <QLabel>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

// Drives the program's screens with synthetic clicks on their menu rectangles, then compares the
// current screen, the notice text, the gate flags and the menu's width with what is expected. Two
// helpers split the work: goTo() switches without a menu click, while click() presses an entry and
// so meets its gate. The flags and the current screen are shared program state, so the tests rely
// on a fixture built anew for each of them, starting on the home screen. The metatype declared
// here lets MenuEntry be a column of the data table.
Q_DECLARE_METATYPE(kov::MenuEntry)

namespace {

// Notices are compared character for character, so near twins stay separate: M4 is M1 without its
// comma and exclamation mark, M6 is M2 without its exclamation mark, and M5 differs from M6 by one
// letter.
const QString M1 = QStringLiteral("Por favor, adicione valores primeiro!");
const QString M2 = QStringLiteral("Por favor, gere os resultados primeiro!");
const QString M3 = QStringLiteral("Por favor, gere a simulação primeiro!");
const QString M4 = QStringLiteral("Por favor adicione valores primeiro");
const QString M5 = QStringLiteral("Por favor, gere os resultado primeiro");
const QString M6 = QStringLiteral("Por favor, gere os resultados primeiro");
const QString M7 = QStringLiteral("Por favor, realize a simulação primeiro!");

// A missing entry fails the test, but QVERIFY2 returns from this helper only; the caller goes on
// to its next line. The click lands 20 pixels in from the rectangle's own corner, not at its
// centre, a distance smaller than the 60 pixels of a collapsed menu.
void click(Screen *screen, MenuEntry entry) {
  RoundedRect *rect = screen->menu()->entry(entry);
  QVERIFY2(rect, qPrintable(entryName(entry)));
  QTest::mouseClick(rect, Qt::LeftButton, {}, QPoint(20, 20));
}

// Needs no open gate, so a test can stand on Form9, say, while the flags are still 0.
void goTo(const QString &name) { showScreen(screenNamed(name)); }

// A screen that counts its hooks.
class CountingScreen : public Screen {
 public:
  explicit CountingScreen(QWidget *parent) : Screen(QStringLiteral("FormTeste"), MenuEntry::Home, parent) {}
  // Finds the topmost widget at the window's centre and climbs its parents to the nearest Screen.
  // The loop ends at the first match and is skipped once one is stored, so later shows keep the
  // first answer.
  void FormShow() override {
    ++shows;
    const QPoint centre = window()->rect().center();
    for (QWidget *w = window()->childAt(centre); w && !topWhileShowing; w = w->parentWidget())
      topWhileShowing = qobject_cast<Screen *>(w);
  }
  void FormHide() override { ++hides; }
  void FormActivate() override { ++activations; }
  int shows = 0, hides = 0, activations = 0;
  Screen *topWhileShowing = nullptr;  // the screen the user sees while the show hook runs
};

}  // namespace

class TestNavigation : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test calls this before each test function and also before each data row, so a gate opened
  // by one row cannot help the next.
  void init() { m_app = std::make_unique<AppFixture>(); }
  // Destroys the fixture before the next init() builds another; with the assignment in init()
  // alone, the new one would be constructed while the old one still existed.
  void cleanup() { m_app.reset(); }

  void startsOnHomeWithMenuCollapsed();
  void gatesRefuseWithTheirNotice_data();
  void gatesRefuseWithTheirNotice();
  void flagsOpenTheGates();
  void exportGateOpensOnlyFromResultsAndCharts();
  void menuStateTravelsWithTheSwitch();
  void extraButtonFollowsTheMenuOnForm2();
  void helpEntryOnHelpScreenStays();
  void arrivalFlagSkipsTheHelpScreen();
  void hoverColours();
  void closingEndsTheProgramButPlannerReturns();
  void sharedRectangle();
  void hooksRunOnSwitchAndOnReactivation();
  void targetIsOnTopWhileItsShowHookRuns();

 private:
  std::unique_ptr<AppFixture> m_app;
};

// Fixes the meaning of the menu numbers used further on: state 1 goes with 60 pixels and a visible
// Img_Abrir, state 0 with 220 pixels. The entry of the screen shown has the darker fill.
void TestNavigation::startsOnHomeWithMenuCollapsed() {
  Screen *home = screenNamed(QStringLiteral("Form_Inc"));
  QCOMPARE(currentScreen(), home);
  QVERIFY(home->isVisible());
  QCOMPARE(home->menu()->width(), 60);
  QVERIFY(home->menu()->Img_Abrir->isVisible());
  QVERIFY(!home->menu()->Img_Fechar->isVisible());
  QCOMPARE(home->menu()->state(), 1);
  QCOMPARE(home->menu()->entry(MenuEntry::Home)->fill(), colors::argb(colors::VeryDarkBlue));
  QCOMPARE(home->menu()->entry(MenuEntry::ADD)->fill(), colors::argb(colors::DarkBlue));
  for (Screen *s : fullWindowScreens()) QCOMPARE(s->isVisible(), s == home);
}

void TestNavigation::gatesRefuseWithTheirNotice_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<MenuEntry>("entry");
  QTest::addColumn<QString>("message");  // empty: the switch happens
  const QList<MenuEntry> gated = {MenuEntry::Resultados, MenuEntry::Gr_Perfil, MenuEntry::Gr_CV,
                                  MenuEntry::Simula, MenuEntry::EXP};
  // Each list follows the order of `gated`. For Form5 that reads: Resultados skipped, both charts
  // and Simula switch, EXP is refused with M7. Nine screens by five entries give 45 cells, of
  // which six are starred, leaving 39 rows.
  const QList<QPair<QString, QStringList>> table = {
      {QStringLiteral("Form_Inc"), {M1, M1, M1, M1, M1}},
      {QStringLiteral("Form1"), {M1, M2, M2, M2, M3}},
      {QStringLiteral("Form2"), {QStringLiteral("*"), M4, M1, M5, M6}},
      {QStringLiteral("Form5"), {QStringLiteral("*"), {}, {}, {}, M7}},
      {QStringLiteral("Form6"), {{}, QStringLiteral("*"), {}, {}, M7}},
      {QStringLiteral("Form7"), {{}, {}, QStringLiteral("*"), {}, M7}},
      {QStringLiteral("Form8"), {{}, {}, {}, QStringLiteral("*"), {}}},
      {QStringLiteral("Form9"), {{}, {}, {}, {}, QStringLiteral("*")}},
      {QStringLiteral("Form10"), {M4, M4, M4, M4, M4}},
  };
  for (const auto &row : table)
    for (int i = 0; i < gated.size(); ++i) {
      if (row.second.at(i) == QLatin1String("*")) continue;  // own entry or extra step
      QTest::newRow(qPrintable(row.first + QLatin1Char(' ') + entryName(gated.at(i))))
          << row.first << gated.at(i) << row.second.at(i);
    }
}

// A row takes one of two paths: an empty message expects the switch with no notice raised, any
// other text expects the same screen to stay with that notice visible.
void TestNavigation::gatesRefuseWithTheirNotice() {
  QFETCH(QString, screen);
  QFETCH(MenuEntry, entry);
  QFETCH(QString, message);
  goTo(screen);
  Screen *from = currentScreen();
  const int stateBefore = from->menu()->state();
  click(from, entry);
  if (message.isEmpty()) {
    QCOMPARE(currentScreen(), targetOf(entry));
    QVERIFY(!from->isVisible());
    QVERIFY(Aviso().isEmpty());
  } else {
    QCOMPARE(currentScreen(), from);
    QCOMPARE(Aviso(), message);
    QCOMPARE(screens().Form3->Label1->text(), message);
    QVERIFY(screens().Form3->isVisible());
    QCOMPARE(from->menu()->state(), stateBefore);
    // A refused click must not open a gate as a side effect; the flags were 0 when the row began.
    for (Gate g : {Gate::Resultados, Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) QCOMPARE(gateFlag(g), 0);
  }
}

void TestNavigation::flagsOpenTheGates() {
  // A registered test opens "Resultados" from home, setup and help screens,
  // while the charts stay closed on the setup screen.
  setGateFlag(Gate::Resultados, 1);
  // Only the Resultados flag is set at this point, so these clicks show that the one flag is
  // enough on all three screens.
  for (const char *name : {"Form_Inc", "Form1", "Form10"}) {
    goTo(QLatin1String(name));
    click(currentScreen(), MenuEntry::Resultados);
    QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  }
  goTo(QStringLiteral("Form1"));
  click(currentScreen(), MenuEntry::Gr_Perfil);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form1"));
  QCOMPARE(Aviso(), M2);

  // "Resultados" on the data entry screen opens the charts and the simulation.
  goTo(QStringLiteral("Form2"));
  click(currentScreen(), MenuEntry::Resultados);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  QVERIFY(!screenNamed(QStringLiteral("Form2"))->isVisible());
  // Set by the click on Form2: just before, Gr_Perfil was still refused on Form1 with M2.
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula}) QCOMPARE(gateFlag(g), 1);
  goTo(QStringLiteral("Form1"));
  // The same click gives M2 in the refusal table; now the flag opened through Form2 lets it pass.
  click(currentScreen(), MenuEntry::Gr_CV);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form7"));
}

void TestNavigation::exportGateOpensOnlyFromResultsAndCharts() {
  // Opens every gate but EXP, so that a change in its flag can come only from the clicks below.
  for (Gate g : {Gate::Resultados, Gate::GrPerfil, Gate::GrCV, Gate::Simula}) setGateFlag(g, 1);
  for (const char *name : {"Form1", "Form2", "Form_Inc"}) {
    goTo(QLatin1String(name));
    click(currentScreen(), MenuEntry::Simula);
    QCOMPARE(gateFlag(Gate::EXP), 0);
  }
  goTo(QStringLiteral("Form6"));
  // Must come before the click on Simula: that click sets the EXP flag, after which this refusal
  // could no longer be seen.
  click(currentScreen(), MenuEntry::EXP);
  QCOMPARE(Aviso(), M7);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form6"));
  click(currentScreen(), MenuEntry::Simula);
  QCOMPARE(gateFlag(Gate::EXP), 1);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form8"));
  // The flag stays open after leaving Form8, so Form5, which refuses EXP with M7 in the table, now
  // lets it through.
  goTo(QStringLiteral("Form5"));
  click(currentScreen(), MenuEntry::EXP);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form9"));
}

// Checks both directions: collapsed from Form1 to the help screen, then expanded from help to
// home.
void TestNavigation::menuStateTravelsWithTheSwitch() {
  goTo(QStringLiteral("Form1"));
  Screen *form1 = currentScreen();
  QTest::mouseClick(form1->menu()->Img_Fechar, Qt::LeftButton);
  QCOMPARE(form1->menu()->width(), 60);
  QVERIFY(form1->menu()->Img_Abrir->isVisible());
  QVERIFY(!form1->menu()->Img_Fechar->isVisible());
  click(form1, MenuEntry::Ajuda);
  Screen *help = currentScreen();
  QCOMPARE(help->objectName(), QStringLiteral("Form10"));
  QCOMPARE(help->menu()->width(), 60);
  QCOMPARE(help->menu()->state(), 1);
  QVERIFY(help->menu()->Img_Abrir->isVisible());

  QTest::mouseClick(help->menu()->Img_Abrir, Qt::LeftButton);
  QCOMPARE(help->menu()->width(), 220);
  QVERIFY(help->menu()->Img_Fechar->isVisible());
  click(help, MenuEntry::Home);
  // Home began at 60 pixels, so 220 here shows that the state came along from the help screen.
  QCOMPARE(currentScreen()->menu()->width(), 220);
  QCOMPARE(currentScreen()->menu()->state(), 0);
}

// Calls Trocar_Tela with the screen left and the screen reached, because the collapsed state of
// home has to carry over to Form2. The button's height then goes 0, 40, 0 as the menu is opened
// and closed.
void TestNavigation::extraButtonFollowsTheMenuOnForm2() {
  Screen *form2 = screenNamed(QStringLiteral("Form2"));
  RoundedRect *interpola = form2->menu()->entry(MenuEntry::Interpola);
  QVERIFY(interpola);
  // Collapsed on the way in (home is collapsed): the button is hidden.
  Trocar_Tela(currentScreen(), form2);
  QCOMPARE(interpola->height(), 0);
  QVERIFY(!interpola->isVisible());
  QTest::mouseClick(form2->menu()->Img_Abrir, Qt::LeftButton);
  QVERIFY(form2->menu()->Img_Fechar->isVisible());
  QCOMPARE(interpola->height(), 40);
  QVERIFY(interpola->isVisible());
  QTest::mouseClick(form2->menu()->Img_Fechar, Qt::LeftButton);
  QVERIFY(form2->menu()->Img_Abrir->isVisible());
  QCOMPARE(interpola->height(), 0);
  click(form2, MenuEntry::ADD);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form1"));
  QVERIFY(!form2->isVisible());
}

void TestNavigation::helpEntryOnHelpScreenStays() {
  goTo(QStringLiteral("Form10"));
  click(currentScreen(), MenuEntry::Ajuda);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form10"));
  // The screen left and the target are the same here, so hiding the one left after showing the
  // target would leave nothing visible.
  QVERIFY(currentScreen()->isVisible());
}

void TestNavigation::arrivalFlagSkipsTheHelpScreen() {
  Screen *home = currentScreen();
  click(home, MenuEntry::Ajuda);
  QCOMPARE(arrivalFlag(), 0);
  click(currentScreen(), MenuEntry::ADD);
  QCOMPARE(arrivalFlag(), 0);  // from the help screen
  // This click leaves Form1, not the help screen, and is the first of the three to set the flag.
  click(currentScreen(), MenuEntry::Home);
  QCOMPARE(arrivalFlag(), 1);
}

// Emits the signals directly, so the result does not depend on where the real pointer is. An entry
// of the current screen keeps its dark fill on leaving, and Simular has its own pair of colours.
void TestNavigation::hoverColours() {
  Screen *home = currentScreen();
  RoundedRect *add = home->menu()->entry(MenuEntry::ADD);
  RoundedRect *own = home->menu()->entry(MenuEntry::Home);
  Q_EMIT add->entered();
  QCOMPARE(add->fill(), colors::argb(colors::VeryDarkBlue));
  Q_EMIT add->left();
  QCOMPARE(add->fill(), colors::argb(colors::DarkBlue));
  Q_EMIT own->left();
  QCOMPARE(own->fill(), colors::argb(colors::VeryDarkBlue));

  RoundedRect *simular = screenNamed(QStringLiteral("Form8"))->menu()->entry(MenuEntry::Simular);
  Q_EMIT simular->entered();
  QCOMPARE(simular->fill(), colors::argb(colors::LightGrey));
  Q_EMIT simular->left();
  QCOMPARE(simular->fill(), colors::argb(colors::White));
}

void TestNavigation::closingEndsTheProgramButPlannerReturns() {
  goTo(QStringLiteral("Form1"));
  openPlanner();
  QVERIFY(planner()->isVisible());
  QVERIFY(!screens().window->isVisible());
  planner()->close();
  QVERIFY(!planner()->isVisible());
  QVERIFY(screens().window->isVisible());
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form1"));
  // Closing the planner must bring the window back without a quit request; closing the window
  // itself then makes the count exactly 1.
  QCOMPARE(m_app->dialogs.quitRequests, 0);

  screens().window->close();
  QCOMPARE(m_app->dialogs.quitRequests, 1);
}

void TestNavigation::sharedRectangle() {
  // Resized before either switch, so Form7 has to take the window's present size when shown. The
  // notice keeps its own 544 by 76.
  screens().window->resize(1100, 700);
  goTo(QStringLiteral("Form1"));
  goTo(QStringLiteral("Form7"));
  QCOMPARE(currentScreen()->size(), QSize(1100, 700));
  raiseNotice(QStringLiteral("x"));
  QCOMPARE(screens().Form3->size(), QSize(544, 76));
}

void TestNavigation::hooksRunOnSwitchAndOnReactivation() {
  // The window is the parent and deletes the screen with itself, so the test does not.
  auto *screen = new CountingScreen(screens().window);
  screen->hide();
  showScreen(screen);
  QCOMPARE(screen->shows, 1);
  QCOMPARE(screen->activations, 1);
  // The window becomes active again after a dialog: the shown screen hears it.
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers at once, so the counter can be read on the next line.
  QApplication::sendEvent(screens().window, &activate);
  QCOMPARE(screen->activations, 2);
  QCOMPARE(screen->shows, 1);
  // Back from a message box of the screen: its activation does not run again.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(screens().window, &deactivate);
  services().message(QStringLiteral("Aviso da tela"));
  QApplication::sendEvent(screens().window, &activate);
  QCOMPARE(screen->activations, 2);
  // Back from another program: it runs.
  QApplication::sendEvent(screens().window, &deactivate);
  QApplication::sendEvent(screens().window, &activate);
  // The message box held back one activation only; this next round trip counts again, from 2 to 3.
  QCOMPARE(screen->activations, 3);
  showScreen(screenNamed(QStringLiteral("Form1")));
  QCOMPARE(screen->hides, 1);
  QVERIFY(!screen->isVisible());
  QApplication::sendEvent(screens().window, &activate);
  // The screen is hidden by now, so the window's activation no longer reaches it.
  QCOMPARE(screen->activations, 3);
}

void TestNavigation::targetIsOnTopWhileItsShowHookRuns() {
  auto *screen = new CountingScreen(screens().window);
  screen->hide();
  // The screen that switches stands above the target in the window's stack.
  goTo(QStringLiteral("Form1"));
  // Puts Form1 above the target first. If the hook ran before the target was raised, the lookup at
  // the centre would find Form1 instead.
  screenNamed(QStringLiteral("Form1"))->raise();
  showScreen(screen);
  QCOMPARE(screen->topWhileShowing, screen);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
