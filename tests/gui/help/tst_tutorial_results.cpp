// The guided tutorial on the results screen and the two charts: arrival from the
// grid, every step's "Próximo", "Voltar" and "Voltar à tutoria", the
// colour-scheme waits, the CV chart's "Atenção" wait, leaving, the mark the CV
// chart's first step keeps, the pointer on its control at every size, and
// "Voltar à tutoria" clear of the chart's buttons.

#include "analysis/form5.h"
#include "app/clock.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "user_actions.h"
#include "tutorial_paths.h"
#include "charts/comparison_bar.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/setup/test_file.h"
#include "help/tutorial_grid.h"
#include "help/tutorial_home.h"
#include "help/tutorial_results.h"
#include "help/tutorial_setup.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// The pointer stands just right of its control, level with its centre, inside the window.
void verifyPointerBeside(const QWidget *pointer, const QWidget *target, const QString &step) {
  // Both rectangles are mapped into window coordinates first, since the pointer and its target can
  // have different parents. A failed check returns from this helper alone; Qt Test marks the test
  // as failed, but the calling test runs on.
  const QRect p = inWindow(pointer);
  const QRect t = inWindow(target);
  const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, target %6,%7 %8x%9")
                            .arg(step).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())
                            .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
  QVERIFY2(pointer->isVisible() && p.width() > 0, qPrintable(where));
  // QRect::center() rounds to whole pixels, so two boxes of odd and even height can be level and
  // still differ by 1.
  QVERIFY2(qAbs(p.center().y() - t.center().y()) <= 1, qPrintable(where));
  // QRect::right() is left + width - 1, so the bounds allow a gap of 0 to 15 pixels. A target at x
  // 10, 40 wide, has right() 49, and the pointer's left edge may lie from 50 to 65.
  QVERIFY2(p.left() > t.right() && p.left() - t.right() <= 16, qPrintable(where));
  QVERIFY2(pointer->window()->rect().contains(p), qPrintable(where));
  // Never over the card of its own overlay.
  const QWidget *host = pointer->parentWidget();
  // A pointer can be a child of the overlay or of the widget that holds the overlay. In the second
  // case the overlay is looked for among the direct children, so that one nested deeper is not
  // taken by mistake. One of the two lookups has to find an overlay.
  const auto *overlay = qobject_cast<const TutorialOverlay *>(host);
  if (!overlay) overlay = host->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly);
  QVERIFY2(!inWindow(overlay->Rec_MSN).intersects(p), qPrintable(where));
}

// The pointer stands just under its control, its arrow under the control's middle.
void verifyPointerUnder(const TutorialPointer *pointer, const QWidget *target, const QString &step) {
  const QRect p = inWindow(pointer);
  const QRect t = inWindow(target);
  const QWidget *arrow = pointer->arrowImage();
  // The arrow is measured on its own because the caption can make the pointer much wider than the
  // arrow, so the pointer's own centre says nothing about where the arrow aims.
  const int arrowX = inWindow(arrow).center().x();
  const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, arrow x %6, target %7,%8 %9x%10")
                            .arg(step).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height()).arg(arrowX)
                            .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
  QVERIFY2(arrow->isVisible() && arrow->height() > arrow->width(), qPrintable(where));  // standing up
  // bottom() is top + height - 1, so this allows a gap of 0 to 10 pixels. A target whose bottom()
  // is 99 takes a pointer whose top lies from 100 to 110.
  QVERIFY2(p.top() > t.bottom() && p.top() - t.bottom() <= 11, qPrintable(where));
  QVERIFY2(qAbs(arrowX - t.center().x()) <= 2, qPrintable(where));
  QVERIFY2(pointer->window()->rect().contains(p), qPrintable(where));
}

// Names the screen a data row runs on. reach(), overlayOf() and firstStepsIgnoreTheWaysBack()
// switch over it, while other tests use a two-way choice that treats anything but Profile as Cv,
// so a new value has to be worked into both kinds.
enum class Where { Results, Profile, Cv };

}  // namespace

// Registers Where as a meta type, through which addColumn<Where>() and QFETCH store and fetch it.
// The macro specialises a Qt template, so it stands outside the namespace.
Q_DECLARE_METATYPE(Where)

class TestTutorialResults : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs init(), the test and cleanup() once for every data row, and finds a test's rows
  // in the slot of the same name ending in _data. No row therefore sees the tutorial state that
  // another row left in the fixture's screens.
  void init();
  void cleanup() { m_app.reset(); }
  void arrivalFromTheGridOpensTheResultsOverlay();
  void stepsLeadWhereTheyShould_data();
  void stepsLeadWhereTheyShould();
  void firstStepsIgnoreTheWaysBack_data();
  void firstStepsIgnoreTheWaysBack();
  void colourSchemeClickWaitsWithTheOverlayShown_data();
  void colourSchemeClickWaitsWithTheOverlayShown();
  void atencaoMovesOnToSimulacaoByItself();
  void backToTheCvFirstStepMarksTheScreenUntilNext_data();
  void backToTheCvFirstStepMarksTheScreenUntilNext();
  void sairEndsTheTutorialEverywhere_data();
  void sairEndsTheTutorialEverywhere();
  void pointersLandOnTheirControls_data();
  void pointersLandOnTheirControls();
  void returnButtonStandsClearOfTheChartButtons_data();
  void returnButtonStandsClearOfTheChartButtons();

 private:
  // The screens are asked for on every call instead of being kept, because each row builds a new
  // fixture and a stored pointer would outlive its screen.
  TForm5 *form5() const { return screens().Form5; }
  TForm6 *form6() const { return screens().Form6; }
  TForm7 *form7() const { return screens().Form7; }
  ResultsTutorial *results() const { return form5()->findChild<ResultsTutorial *>(); }
  ProfileTutorial *profile() const { return form6()->findChild<ProfileTutorial *>(); }
  CvTutorial *cv() const { return form7()->findChild<CvTutorial *>(); }
  // Inside the class this name hides the free overlayOf() that takes a screen, so calls here have
  // to pass a Where.
  TutorialOverlay *overlayOf(Where where) const;
  void reachResults();
  void reachProfile();
  void reachCv();
  void reach(Where where);
  // Plays the buttons of `path` on an overlay: N "Próximo", B "Voltar",
  // R "Voltar à tutoria", W the 4 s of a wait; X puts the first step's title
  // on the card, as a screen may retitle its card.
  void play(TutorialOverlay *o, const QString &path);
  // Owns the running program for one row; cleanup() resets it before the next init().
  std::unique_ptr<AppFixture> m_app;
  // The card's title on arrival, set by reach(). Tests that call reachCv() or reachResults()
  // directly leave it empty, so they can't use play()'s X or compare against it.
  QString m_firstTitle;
};

// Starts every row at 1000 x 600, the size the fixed positions in these tests belong to. The
// events are processed so that the layout has settled before a test clicks or measures.
void TestTutorialResults::init() {
  m_app = std::make_unique<AppFixture>();
  screens().window->resize(1000, 600);
  QCoreApplication::processEvents();
}

TutorialOverlay *TestTutorialResults::overlayOf(Where where) const {
  switch (where) {
    case Where::Results: return results()->overlay();
    case Where::Profile: return profile()->overlay();
    case Where::Cv: return cv()->overlay();
  }
  return nullptr;
}

// The whole way from "Iniciar Tutorial" through the setup screen and the grid
// to "Resultados".
void TestTutorialResults::reachResults() {
  toResults();
  // The grid's card keeps its last title after the screen has changed, so reading it here shows
  // that the walk left the grid from its "Continue" step.
  QCOMPARE(screens().Form2->findChild<GridTutorial *>()->overlay()->Lab_Titulo->text(), QStringLiteral("Continue"));
  QCOMPARE(currentScreen(), form5());
}

void TestTutorialResults::reachProfile() {
  toProfile();
  QCOMPARE(currentScreen(), form6());
}

// Goes through the profile chart's whole tutorial first, because the CV chart is opened here from
// that chart's menu, as a user following the steps would do it.
void TestTutorialResults::reachCv() {
  toProfileLastStep();
  click(form6()->menu()->entry(MenuEntry::Gr_CV));
  QCOMPARE(currentScreen(), form7());
}

void TestTutorialResults::reach(Where where) {
  switch (where) {
    case Where::Results: reachResults(); break;
    case Where::Profile: reachProfile(); break;
    case Where::Cv: reachCv(); break;
  }
  // Read before any button is played, while the card still shows the first step.
  m_firstTitle = overlayOf(where)->Lab_Titulo->text();
}

// Runs the letters from left to right and passes over a letter it doesn't know. After a step that
// puts the overlay away, R has to come before the next N or B, since those buttons sit on the
// hidden card. On the CV chart "NNNRN" gives Limitador, Configure, Salvar with the overlay away,
// the overlay back, then Atenção.
void TestTutorialResults::play(TutorialOverlay *o, const QString &path) {
  for (QChar step : path) {
    if (step == u'N') click(o->Rec_Next);
    if (step == u'B') click(o->Rec_Back);
    if (step == u'R') click(o->Rec_Voltar_Tuto);
    // Moves the program's clock forward without really waiting, so the timers that depend on it
    // run within the call.
    if (step == u'W') programClock::advance(4000);
    if (step == u'X') o->Lab_Titulo->setText(m_firstTitle);
  }
}

void TestTutorialResults::arrivalFromTheGridOpensTheResultsOverlay() {
  reachResults();
  TutorialOverlay *o = results()->overlay();
  QVERIFY(o->isVisible());
  QVERIFY(tutorial::running());
  QCOMPARE(arrivalFlag(), 0);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Página de resultados"));
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos "
                          "sistemas de aplicação."));
  QCOMPARE(o->Rec_Next->label()->text(), QStringLiteral("Observar"));
  // The card opens and closes its controls by width: 0 means closed, so a first step offers the
  // way on but neither "Voltar" nor the pointer.
  QCOMPARE(o->Rec_Next->width(), 140);
  QCOMPARE(o->Rec_Back->width(), 0);
  QCOMPARE(o->Rec_Click->width(), 0);
  // The menu stays shaded while the card explains the page; it is freed further down, once the
  // step needs one of its entries.
  QVERIFY(form5()->menu()->Rec_Sombra->isVisible());
  // The screen's own show sequence ran under the overlay.
  QCOMPARE(form5()->tableRows(), 5);

  // "Próximo": the table is free to read, "Voltar à tutoria" waits at the bottom.
  click(o->Rec_Next);
  QVERIFY(!o->isVisible());
  // The card takes the next step's text while it is still hidden, so it is ready when "Voltar à
  // tutoria" shows it.
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Click no botão dedicado à abertura da página do gráfico de perfil."));
  QVERIFY(o->Rec_Voltar_Tuto->isVisible());
  QCOMPARE(o->Rec_Voltar_Tuto->width(), 204);
  // The menu came open from the grid's "Interpolar".
  QCOMPARE(form5()->menu()->state(), 0);
  // 568 is the button's place with the menu open at this window size, and the 4 pixels either way
  // are its swing, which can be at any point when it is measured.
  QVERIFY(qAbs(o->Rec_Voltar_Tuto->x() - 568) <= 4);
  QVERIFY(form5()->menu()->Rec_Sombra->isVisible());

  // Back with the overlay: the menu is free and the pointer shows the way on.
  click(o->Rec_Voltar_Tuto);
  QVERIFY(o->isVisible());
  QVERIFY(!o->Rec_Voltar_Tuto->isVisible());
  QVERIFY(!form5()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(o->Rec_Click->caption()->text(), QStringLiteral("Click aqui!"));
  // With "Próximo" closed, the step can't be skipped from the card: the user goes on through the
  // menu entry the pointer shows, or takes "Voltar".
  QCOMPARE(o->Rec_Next->width(), 0);
  QCOMPARE(o->Rec_Back->width(), 130);

  // The profile chart opens its own first step.
  click(form5()->menu()->entry(MenuEntry::Gr_Perfil));
  TutorialOverlay *p = profile()->overlay();
  QCOMPARE(currentScreen(), form6());
  QVERIFY(p->isVisible());
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Perfil"));
  QCOMPARE(p->Rec_Next->label()->text(), QStringLiteral("Observar"));
}

// For each row, path brings the overlay to the step under test and action is what is being tested;
// title and overlayShown describe the card afterwards. The row names give the step first, then the
// button.
void TestTutorialResults::stepsLeadWhereTheyShould_data() {
  QTest::addColumn<Where>("where");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("overlayShown");
  const QString pagina = QStringLiteral("Página de resultados");
  const QString proxima = QStringLiteral("Próxima página");
  QTest::newRow("results: Página, Próximo") << Where::Results << "" << "N" << proxima << false;
  QTest::newRow("results: Próxima free, Voltar à tutoria") << Where::Results << "N" << "R" << proxima << true;
  // "Voltar" on this step doesn't return to "Página de resultados". It hides the overlay again and
  // gives the table back to the user, under the same title.
  QTest::newRow("results: Próxima shown, Voltar") << Where::Results << "NR" << "B" << proxima << false;
  QTest::newRow("results: Próxima again, Voltar à tutoria") << Where::Results << "NRB" << "R" << proxima << true;

  const QString perfil = QStringLiteral("Perfil");
  const QString salvar = QStringLiteral("Salvar e alterar cor");
  const QString graficoCv = QStringLiteral("Gráfico de CV");
  QTest::newRow("profile: Perfil, Próximo") << Where::Profile << "" << "N" << salvar << false;
  QTest::newRow("profile: Salvar free, Voltar à tutoria") << Where::Profile << "N" << "R" << salvar << true;
  QTest::newRow("profile: Salvar shown, Voltar") << Where::Profile << "NR" << "B" << salvar << false;
  QTest::newRow("profile: Salvar shown, Próximo") << Where::Profile << "NR" << "N" << graficoCv << true;
  // Coming back to "Salvar e alterar cor" from the step after it leaves the overlay shown, while
  // reaching it forwards puts the overlay away. This is why the next row, "NRNB" then N, needs no
  // R in between.
  QTest::newRow("profile: Gráfico de CV, Voltar") << Where::Profile << "NRN" << "B" << salvar << true;
  QTest::newRow("profile: Salvar via Voltar, Próximo") << Where::Profile << "NRNB" << "N" << graficoCv << true;
  // The card's title is no part of where a step leads.
  QTest::newRow("profile: Salvar retitled, Próximo") << Where::Profile << "NRX" << "N" << graficoCv << true;

  const QString coef = QStringLiteral("Coeficiente de Variação");
  const QString limitador = QStringLiteral("Limitador de CV");
  const QString configure = QStringLiteral("Configure");
  const QString atencao = QStringLiteral("Atenção");
  const QString simulacao = QStringLiteral("Simulação");
  QTest::newRow("cv: Coeficiente, Próximo") << Where::Cv << "" << "N" << limitador << true;
  QTest::newRow("cv: Limitador, Voltar") << Where::Cv << "N" << "B" << coef << true;
  QTest::newRow("cv: Limitador, Próximo") << Where::Cv << "N" << "N" << configure << true;
  QTest::newRow("cv: Configure, Voltar") << Where::Cv << "NN" << "B" << limitador << true;
  QTest::newRow("cv: Configure, Próximo") << Where::Cv << "NN" << "N" << salvar << false;
  QTest::newRow("cv: Salvar free, Voltar à tutoria") << Where::Cv << "NNN" << "R" << salvar << true;
  QTest::newRow("cv: Salvar shown, Voltar") << Where::Cv << "NNNR" << "B" << salvar << false;
  QTest::newRow("cv: Salvar shown, Próximo") << Where::Cv << "NNNR" << "N" << atencao << true;
  QTest::newRow("cv: Atenção, Voltar") << Where::Cv << "NNNRN" << "B" << salvar << true;
  // The card says "Coeficiente de Variação" while the step is still "Atenção". A handler that went
  // by the title would take it for the first step and ignore "Voltar".
  QTest::newRow("cv: Atenção retitled, Voltar") << Where::Cv << "NNNRNX" << "B" << salvar << true;
  // W advances 4000 ms, the full length of the wait, with no button pressed.
  QTest::newRow("cv: Atenção, its wait") << Where::Cv << "NNNRN" << "W" << simulacao << true;
  QTest::newRow("cv: Simulação, Voltar") << Where::Cv << "NNNRNW" << "B" << atencao << true;
}

void TestTutorialResults::stepsLeadWhereTheyShould() {
  QFETCH(Where, where);
  QFETCH(QString, path);
  QFETCH(QString, action);
  QFETCH(QString, title);
  QFETCH(bool, overlayShown);
  reach(where);
  TutorialOverlay *o = overlayOf(where);
  // Path and action are played in the same way; keeping them apart in the data only shows which
  // press the row is about.
  play(o, path);
  play(o, action);
  QCOMPARE(o->Lab_Titulo->text(), title);
  QCOMPARE(o->isVisible(), overlayShown);
  QVERIFY(tutorial::running());
  // "Voltar à tutoria" is offered exactly while the overlay is away.
  QCOMPARE(o->Rec_Voltar_Tuto->isVisible(), !overlayShown);
}

void TestTutorialResults::firstStepsIgnoreTheWaysBack_data() {
  QTest::addColumn<Where>("where");
  QTest::newRow("results") << Where::Results;
  QTest::newRow("profile") << Where::Profile;
  QTest::newRow("cv") << Where::Cv;
}

void TestTutorialResults::firstStepsIgnoreTheWaysBack() {
  QFETCH(Where, where);
  reach(where);
  TutorialOverlay *o = overlayOf(where);
  // Taken before the handlers run, so that even a small move of the overlay or pointer shows up,
  // not just a change of step.
  const QRect overlayBefore = o->geometry();
  const QRect pointerBefore = o->Rec_Click->geometry();
  const QString textBefore = o->Lab_Informs->text();
  const int backBefore = o->Rec_Back->width();
  // "Voltar" is closed on a first step; the handler itself is what must not act.
  switch (where) {
    case Where::Results: results()->Rec_BackClick(); results()->Rec_Voltar_TutoClick(); break;
    case Where::Profile: profile()->Rec_BackClick(); profile()->Rec_Voltar_TutoClick(); break;
    case Where::Cv: cv()->Rec_BackClick(); cv()->Rec_Voltar_TutoClick(); break;
  }
  // Lets queued events and layout changes happen first; otherwise a late effect of the handlers
  // would go unseen by the checks below.
  QCoreApplication::processEvents();
  QCOMPARE(o->Lab_Titulo->text(), m_firstTitle);
  QCOMPARE(o->Lab_Informs->text(), textBefore);
  QVERIFY(o->isVisible());
  QCOMPARE(o->geometry(), overlayBefore);
  QCOMPARE(o->Rec_Click->geometry(), pointerBefore);
  QCOMPARE(o->Rec_Back->width(), backBefore);
  QVERIFY(!o->Rec_Voltar_Tuto->isVisible());
}

// overlayShown tells whether "Voltar à tutoria" was pressed before the colour button. The two
// cases behave differently: with the overlay shown the click starts a wait, with it away the click
// just changes the colours.
void TestTutorialResults::colourSchemeClickWaitsWithTheOverlayShown_data() {
  QTest::addColumn<Where>("where");
  QTest::addColumn<bool>("overlayShown");
  QTest::newRow("profile, overlay shown") << Where::Profile << true;
  QTest::newRow("profile, overlay hidden") << Where::Profile << false;
  QTest::newRow("cv, overlay shown") << Where::Cv << true;
  QTest::newRow("cv, overlay collapsed") << Where::Cv << false;
}

void TestTutorialResults::colourSchemeClickWaitsWithTheOverlayShown() {
  QFETCH(Where, where);
  QFETCH(bool, overlayShown);
  reach(where);
  TutorialOverlay *o = overlayOf(where);
  const bool onProfile = where == Where::Profile;
  // Both paths end on "Salvar e alterar cor" with the overlay away: one "Próximo" leads there on
  // the profile chart, three on the CV chart.
  play(o, onProfile ? QStringLiteral("N") : QStringLiteral("NNN"));
  if (overlayShown) play(o, QStringLiteral("R"));
  QCustomPlot *chart = onProfile ? form6()->Chart2 : form7()->Chart1;
  RoundedRect *scheme = onProfile ? form6()->Circle1 : form7()->Circle1;
  ArcSpinner *arc1 = onProfile ? profile()->Arc1 : cv()->Arc1;
  ArcSpinner *arc2 = onProfile ? profile()->Arc2 : cv()->Arc2;
  ClockTimer *timer = onProfile ? profile()->Timer2 : cv()->Timer2;
  const int heightBefore = o->height();
  const int pointerBefore = o->Rec_Click->width();
  // The round buttons stay free below the overlay.
  QVERIFY(!inWindow(o).intersects(inWindow(scheme)) || !o->isVisible());
  // The chart's tag holds its colour scheme as 0 or 1, so 1 - schemeBefore is the other one,
  // whichever the chart started with.
  const int schemeBefore = tagOf(chart);

  click(scheme);
  QCOMPARE(tagOf(chart), 1 - schemeBefore);
  // The user already has the chart to look at, so nothing needs to be hidden or timed and the
  // return button stays on offer.
  if (!overlayShown) {
    QVERIFY(!timer->isActive());
    QVERIFY(!arc1->isVisible() && !arc2->isVisible());
    QVERIFY(!o->isVisible());
    QVERIFY(o->Rec_Voltar_Tuto->isVisible());
    return;
  }
  // The overlay steps aside so that the new colours can be seen, and the arcs turn to show that it
  // will come back.
  QVERIFY(!o->isVisible());
  QVERIFY(arc1->isVisible() && arc2->isVisible());
  QCOMPARE(o->Rec_Click->width(), pointerBefore);  // the pointer stays at the buttons
  const double angleBefore = arc1->rotationAngle();
  // Stops one tick short of the end: 199 ticks of 20 ms make 3980 ms, and at 3.6 degrees a tick
  // the arc has turned 716.4 degrees. The angle is compared without wrapping at 360, hence the
  // small tolerance for summed doubles.
  programClock::advance(199 * 20);
  QVERIFY(!o->isVisible());
  QCOMPARE(tutorial::Tempo_Giro, 3980);
  QVERIFY(qAbs(arc1->rotationAngle() - angleBefore - 199 * 3.6) < 1e-6);
  // The 200th tick completes 4000 ms and ends the wait.
  programClock::advance(20);
  QVERIFY(o->isVisible());
  QCOMPARE(o->height(), heightBefore);
  QVERIFY(!timer->isActive());
  QVERIFY(!arc1->isVisible() && !arc2->isVisible());
  // The counter belongs to the tutorial namespace and not to one chart, so it has to be back at 0
  // before another wait counts with it.
  QCOMPARE(tutorial::Tempo_Giro, 0);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Salvar e alterar cor"));
  // The end of the wait brings back the overlay but leaves the colours the user chose.
  QCOMPARE(tagOf(chart), 1 - schemeBefore);
}

void TestTutorialResults::atencaoMovesOnToSimulacaoByItself() {
  reachCv();
  TutorialOverlay *o = cv()->overlay();
  play(o, QStringLiteral("NNNRN"));
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção"));
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras "
                          "mostradas serão sugeridas na simulação."));
  QVERIFY(cv()->Arc3->isVisible() && cv()->Arc4->isVisible());
  // With the pointer and "Próximo" closed, the step goes on by its timer; "Voltar" remains, and is
  // used below to break off the wait.
  QCOMPARE(o->Rec_Click->width(), 0);
  QCOMPARE(o->Rec_Next->width(), 0);
  // The overlay covers the chart's whole content here, unlike on "Salvar e alterar cor", where it
  // leaves the round buttons free.
  QCOMPARE(o->height(), form7()->content()->height());
  // Checked on both sides of the limit: at 3980 ms the step still stands, and 20 ms later it has
  // moved on.
  programClock::advance(3980);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção"));
  programClock::advance(20);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Simulação"));
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Abra o menu lateral e ative a janela de simulação."));
  // Arc3 may be null once the wait is over, so a missing arc counts as hidden.
  QVERIFY(!cv()->Arc3 || !cv()->Arc3->isVisible());
  QVERIFY(!o->Timer1->isActive());
  QVERIFY(!form7()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(o->Rec_Click->caption()->text(), QStringLiteral("Click aqui!"));
  verifyPointerBeside(o->Rec_Click, form7()->menu()->entry(MenuEntry::Simula), QStringLiteral("Simulação"));

  // "Voltar" on "Atenção" stops its wait: nothing moves on by itself.
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Atenção"));
  // 1000 ms falls well inside the 4000 ms wait, and the 8000 ms that follow are twice its length,
  // so a wait still running after "Voltar" would have changed the title by then.
  programClock::advance(1000);
  click(o->Rec_Back);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Salvar e alterar cor"));
  QCOMPARE(o->Rec_Next->width(), 130);
  programClock::advance(8000);
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Salvar e alterar cor"));
  QVERIFY(!cv()->Arc3 || !cv()->Arc3->isVisible());
}

// The first two letters of path go to the second step and back, and the rest is played after the
// mark has been checked. The second row thus adds "NNNR", which ends on "Salvar e alterar cor"
// with the overlay shown.
void TestTutorialResults::backToTheCvFirstStepMarksTheScreenUntilNext_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<bool>("savePicture");
  QTest::addColumn<bool>("stillRunning");
  QTest::newRow("Voltar to the first step") << "NB" << false << false;
  QTest::newRow("then Próximo, and the picture saved") << "NBNNNR" << true << true;
}

void TestTutorialResults::backToTheCvFirstStepMarksTheScreenUntilNext() {
  QFETCH(QString, path);
  QFETCH(bool, savePicture);
  QFETCH(bool, stillRunning);
  reachCv();
  TutorialOverlay *o = cv()->overlay();
  QCOMPARE(form7()->menu()->state(), 1);
  play(o, path.left(2));
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Coeficiente de Variação"));
  QCOMPARE(o->Rec_Back->width(), 0);
  QCOMPARE(o->Rec_Click->width(), 0);
  // Returning to the first step sets the same mark that "Sair" puts on the screens. While it
  // stands, the window becoming active again ends the tutorial, as the first row expects;
  // "Próximo" takes it away, and the second row stays running.
  QCOMPARE(tutorial::screenLeft(form7()), 1);
  play(o, path.mid(2));
  const QString title = o->Lab_Titulo->text();
  QTemporaryDir dir;
  if (savePicture) {
    // The answer has to be queued before the click, because the click is what opens the save
    // dialog and takes it. The name is given without an ending, and the check below expects ".png"
    // to have been added.
    m_app->dialogs.saveAnswers.enqueue(dir.filePath(QStringLiteral("grafico")));
    click(form7()->Circle2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("grafico.png"))));
  }
  // The window becomes active again (after the dialog, or coming back from
  // another program).
  screens().window->activateCurrent();
  QCOMPARE(tutorial::running(), stillRunning);
  QCOMPARE(o->isVisible(), stillRunning);
  if (stillRunning) QCOMPARE(o->Lab_Titulo->text(), title);
}

// The paths stop at different kinds of step: two with the overlay brought back over a page that
// was free, and one with a timed wait still running.
void TestTutorialResults::sairEndsTheTutorialEverywhere_data() {
  QTest::addColumn<Where>("where");
  QTest::addColumn<QString>("path");
  QTest::newRow("results, overlay back") << Where::Results << "NR";
  QTest::newRow("profile, during the colour wait's screen") << Where::Profile << "NR";
  QTest::newRow("cv, during Atenção") << Where::Cv << "NNNRN";
}

void TestTutorialResults::sairEndsTheTutorialEverywhere() {
  QFETCH(Where, where);
  QFETCH(QString, path);
  reach(where);
  TutorialOverlay *o = overlayOf(where);
  play(o, path);
  click(o->Rec_Sair);
  QVERIFY(!tutorial::running());
  QVERIFY(!o->isVisible());
  QVERIFY(!o->Rec_Voltar_Tuto->isVisible());
  QCOMPARE(o->Rec_Click->width(), 0);
  QCOMPARE(o->Rec_Back->width(), 0);
  // "Sair" also puts the hidden card back to its first step, so the title is that of the screen's
  // first step and not of the step that was left.
  const QString first = where == Where::Results   ? QStringLiteral("Página de resultados")
                        : where == Where::Profile ? QStringLiteral("Perfil")
                                                  : QStringLiteral("Coeficiente de Variação");
  QCOMPARE(o->Lab_Titulo->text(), first);
  // The mark is set on every screen the tutorial goes through after the home screen, not just the
  // one where "Sair" was pressed. The casts give the list one element type.
  for (Screen *s : {static_cast<Screen *>(screens().Form1), static_cast<Screen *>(screens().Form2),
                    static_cast<Screen *>(form5()), static_cast<Screen *>(form6()), static_cast<Screen *>(form7())})
    QCOMPARE(tutorial::screenLeft(s), 1);
  // More than twice the 4000 ms wait, so in the "Atenção" row a timer that outlived "Sair" would
  // show itself here.
  programClock::advance(10000);
  QVERIFY(!o->isVisible());
  QVERIFY(!cv()->Arc3 || !cv()->Arc3->isVisible());

  // No screen opens its overlay any more.
  Screen *here = currentScreen();
  for (MenuEntry entry : {MenuEntry::Resultados, MenuEntry::Gr_Perfil, MenuEntry::Gr_CV}) {
    // The screen shown at the moment is skipped. After each click the new screen's own menu is
    // used: starting on the results, Resultados is passed over, the profile chart is opened from
    // there, and the CV chart from the profile chart.
    if (here->menu()->currentEntry() == entry) continue;
    click(here->menu()->entry(entry));
    here = currentScreen();
    // A screen without an overlay of its own passes as well.
    const auto *overlay = here->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!overlay || !overlay->isVisible());
    QVERIFY(!here->menu()->Rec_Sombra->isVisible());
  }
}

void TestTutorialResults::pointersLandOnTheirControls_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialResults::pointersLandOnTheirControls() {
  QFETCH(QSize, size);
  // Resized before the walk begins, so that the steps open at this size instead of being moved to
  // it afterwards.
  screens().window->resize(size);
  QCoreApplication::processEvents();
  reachResults();
  // Checks the card against its overlay and the overlay against the window, since an overlay may
  // cover just part of the screen. It is called again after steps that give the overlay another
  // size.
  const auto cardInside = [](TutorialOverlay *o) {
    QVERIFY(o->rect().contains(o->Rec_MSN->geometry()));
    QVERIFY(o->window()->rect().contains(inWindow(o)));
  };

  TutorialOverlay *r = results()->overlay();
  cardInside(r);
  play(r, QStringLiteral("NR"));
  verifyPointerBeside(r->Rec_Click, form5()->menu()->entry(MenuEntry::Gr_Perfil), QStringLiteral("Próxima página"));
  // The user may open the menu: the pointer keeps to its entry.
  form5()->menu()->Img_AbrirClick();
  QCoreApplication::processEvents();
  verifyPointerBeside(r->Rec_Click, form5()->menu()->entry(MenuEntry::Gr_Perfil), QStringLiteral("menu open"));
  form5()->menu()->Img_FecharClick();
  click(form5()->menu()->entry(MenuEntry::Gr_Perfil));

  TutorialOverlay *p = profile()->overlay();
  cardInside(p);
  play(p, QStringLiteral("NR"));
  QCOMPARE(p->Rec_Click->caption()->text(), QStringLiteral("Teste aqui!"));
  verifyPointerBeside(p->Rec_Click, form6()->Circle2, QStringLiteral("Salvar e alterar cor"));
  // The overlay ends clear of the round buttons, so they can be clicked while the card is shown.
  QVERIFY(!inWindow(p).intersects(inWindow(form6()->Circle1)));
  cardInside(p);
  play(p, QStringLiteral("N"));
  verifyPointerBeside(p->Rec_Click, form6()->menu()->entry(MenuEntry::Gr_CV), QStringLiteral("Gráfico de CV"));
  click(form6()->menu()->entry(MenuEntry::Gr_CV));

  TutorialOverlay *c = cv()->overlay();
  cardInside(c);
  play(c, QStringLiteral("N"));
  verifyPointerUnder(c->Rec_Click, form7()->Edit1, QStringLiteral("Limitador de CV"));
  // On this step the overlay takes exactly the place of Layout3, and the pointer hangs under the
  // field instead of beside it.
  QCOMPARE(inWindow(c), inWindow(form7()->Layout3));
  cardInside(c);
  QVERIFY(!inWindow(c->Rec_MSN).intersects(inWindow(c->Rec_Click)));
  play(c, QStringLiteral("N"));
  QCOMPARE(c->Rec_Next->label()->text(), QStringLiteral("Observe"));
  verifyPointerUnder(c->Rec_Click, form7()->Rectangle2, QStringLiteral("Configure"));
  play(c, QStringLiteral("B"));
  QCOMPARE(c->Rec_Next->label()->text(), QStringLiteral("Próximo"));
  verifyPointerUnder(c->Rec_Click, form7()->Edit1, QStringLiteral("Limitador again"));
  // From Limitador the first N gives Configure, the second Salvar with the overlay away, and R
  // brings the overlay back, which places the pointer beside Circle2.
  play(c, QStringLiteral("NNR"));
  verifyPointerBeside(c->Rec_Click, form7()->Circle2, QStringLiteral("Salvar e alterar cor"));
  QVERIFY(!inWindow(c).intersects(inWindow(form7()->Circle1)));
  cardInside(c);
  // N opens "Atenção" and W lets its 4000 ms run out, so the step reached is "Simulação".
  play(c, QStringLiteral("NW"));
  verifyPointerBeside(c->Rec_Click, form7()->menu()->entry(MenuEntry::Simula), QStringLiteral("Simulação"));
}

// Crosses two charts, two window sizes, two menu states and two counts of compared tests: 16 rows.
// Each of the last three changes how much room the bottom of the chart has.
void TestTutorialResults::returnButtonStandsClearOfTheChartButtons_data() {
  QTest::addColumn<Where>("where");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  QTest::addColumn<int>("compared");
  for (const Where where : {Where::Profile, Where::Cv})
    for (const QSize size : {QSize(900, 560), QSize(1000, 600)})
      for (const bool open : {true, false})
        for (const int compared : {0, 2})
          QTest::addRow("%s, %dx%d, menu %s, %d compared", where == Where::Profile ? "profile" : "cv", size.width(),
                        size.height(), open ? "open" : "collapsed", compared)
              << where << size << open << compared;
}

// While the user works on a chart, "Voltar à tutoria" swings at the bottom of
// the window, over none of the chart's buttons or compared tests.
void TestTutorialResults::returnButtonStandsClearOfTheChartButtons() {
  QFETCH(Where, where);
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  QFETCH(int, compared);
  screens().window->resize(size);
  QCoreApplication::processEvents();
  reach(where);
  Screen *chart = where == Where::Profile ? static_cast<Screen *>(form6()) : static_cast<Screen *>(form7());
  ComparisonBar *bar = where == Where::Profile ? form6()->comparisonBar : form7()->comparisonBar;
  for (int i = 0; i < compared; ++i) {
    TestFile file;
    file.test = fieldTest(QStringLiteral("25"), QStringLiteral("1"), {{"10", "18", "26", "18", "10"}});
    file.test.name = QStringLiteral("Regulagem %1").arg(i + 1);
    const QString path = m_app->folder.dir.filePath(QStringLiteral("regulagem%1.kovantel").arg(i + 1));
    writeTestFile(path, file);
    // The answer is queued before "Comparar" is clicked, which takes it as the file to open. Each
    // file has a number of its own, so the bar gets different tests.
    m_app->dialogs.openAnswers << path;
    bar->Rec_Comparar->click();
  }
  // Makes sure the files were really added; without their labels, the overlap check below would
  // pass with too little to compare.
  QCOMPARE(bar->nameLabels().size(), compared);
  // Set after reach(), whose walk leaves the menu in a state of its own, and before the button
  // appears, so that the button is placed for this menu state.
  if (menuOpen) chart->menu()->Img_AbrirClick();
  else chart->menu()->Img_FecharClick();
  QCoreApplication::processEvents();
  TutorialOverlay *o = overlayOf(where);
  play(o, where == Where::Profile ? QStringLiteral("N") : QStringLiteral("NNN"));
  QCOMPARE(o->Lab_Titulo->text(), QStringLiteral("Salvar e alterar cor"));
  QVERIFY(!o->isVisible());
  QCoreApplication::processEvents();
  QVERIFY(o->Rec_Voltar_Tuto->isVisible());
  QCOMPARE(o->Rec_Voltar_Tuto->width(), 204);
  // Both ends of its swing.
  const QRect button = inWindow(o->Rec_Voltar_Tuto);
  // The button is caught at an unknown point of its swing, so its box is widened by 4 pixels on
  // both sides. At x 568 and 204 wide it covers 568 to 771, and the swept box 564 to 775.
  const QRect swept = button.adjusted(-4, 0, 4, 0);
  // The round buttons are found by object name because chart is held as a plain Screen here, which
  // lets one list serve both charts.
  QList<QWidget *> controls = {chart->findChild<QWidget *>(QStringLiteral("Circle1")),
                               chart->findChild<QWidget *>(QStringLiteral("Circle2")), bar->Rec_Comparar};
  for (QWidget *w : bar->nameLabels()) controls << w;
  for (QWidget *w : bar->removeButtons()) controls << w;
  const QString at = QStringLiteral("button at %1,%2").arg(button.x()).arg(button.y());
  QVERIFY2(screens().window->rect().contains(swept), qPrintable(at));
  for (QWidget *w : controls) {
    const QRect r = inWindow(w);
    // A hidden control would pass the overlap check without meaning anything, so it also has to be
    // visible.
    QVERIFY2(w->isVisible() && !r.intersects(swept),
             qPrintable(at + QStringLiteral(" over %1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y())
                                 .arg(r.width()).arg(r.height())));
  }
  // Where nothing stands in its way, it keeps its place.
  if (size == QSize(1000, 600) && compared == 0) {
    // The place is fixed for this size with nothing compared: x 568 with the menu open, 728 with
    // it collapsed. In the other rows the button may move aside, so there just the absence of
    // overlap is required.
    QVERIFY(qAbs(o->Rec_Voltar_Tuto->x() - (menuOpen ? 568 : 728)) <= 4);
    QCOMPARE(o->Rec_Voltar_Tuto->y(), 556);
  }
  click(o->Rec_Voltar_Tuto);
  QVERIFY(o->isVisible());
}

// Provides main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTutorialResults)
#include "tst_tutorial_results.moc"
