// The guided tutorial's last part: the export screen's steps and banners, the
// closing message, the hand-over through the setup screen to the planner, the
// planner's own panel, and leaving or restarting the tutorial on the way.

#include "app/clock.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "user_actions.h"
#include "export/form9.h"
#include "help/tutorial_export.h"
#include "help/tutorial_home.h"
#include "help/tutorial_planner.h"
#include "help/tutorial_setup.h"
#include "planner/form4.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// Plays the end of the guided tutorial by working the screens as a user would, and checks what
// each step shows. The helpers build on one another: startTutorial() begins at the home screen,
// reachExport() goes on to the export screen, reachHandOverStep() to the step that sends the user
// on, and reachPlannerPanel() to the planner. The tests pick up from one of these points and then
// go forward, go back, leave or restart. Steps are recognised by their titles, and animations move
// only as far as the tests advance programClock.
const QString kFirst = QStringLiteral("Página de exportação");
// Titles double as step names: overlay()->step() is compared with them, so a changed title has to
// be changed here too.
const QString kHandOver = QStringLiteral("Simular teste de campo");
const QString kClosing = QStringLiteral(
    "Parabéns, você concluiu a tutoria do software e aprendeu suas principais funções. Caso tenha mais dúvidas, "
    "utilize os guias na página de ajuda ou mande um e-mail para suporte@kovantel.com.br.");

// The pointer stands beside its control, level with its centre, its arrow
// towards it: right of the control, or left of it when the arrow points right.
void verifyPointerOn(const QWidget *pointer, const QWidget *target, bool leftOfTarget, const QString &step) {
  // Both rectangles are brought into window coordinates first, since pointer and target may have
  // different parents.
  const QRect p = inWindow(pointer);
  const QRect t = inWindow(target);
  // Built before the checks so that whichever one fails reports the step and both rectangles.
  const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, target %6,%7 %8x%9")
                            .arg(step).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())
                            .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
  QVERIFY2(pointer->isVisible() && p.width() > 0, qPrintable(where));
  // Centres are whole pixels, so an odd and an even height can differ by one and still be level.
  QVERIFY2(qAbs(p.center().y() - t.center().y()) <= 1, qPrintable(where));
  // The gap is 1 to 16 pixels. With a target whose left edge is at 500, the pointer's right edge
  // may lie from 484 to 499; with a right edge at 500, the pointer's left edge may lie from 501 to
  // 516.
  if (leftOfTarget)
    QVERIFY2(p.right() < t.left() && t.left() - p.right() <= 16, qPrintable(where));
  else
    QVERIFY2(p.left() > t.right() && p.left() - t.right() <= 16, qPrintable(where));
  QVERIFY2(pointer->window()->rect().contains(p), qPrintable(where));
}

// A file that cannot be opened gives an empty array, just like an empty file. Two missing files
// would compare equal, so the callers also check the contents against known bytes.
QByteArray fileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the colour set in the palette, not a painted pixel; the tests that care about pixels grab
// a picture instead.
QColor background(const QWidget *w) { return w->palette().color(QPalette::Window); }

// The contrast of two colours as WCAG measures it: 1 (none) to 21.
double contrast(QColor a, QColor b) {
  // Relative luminance: each channel is first turned from its sRGB value into linear light, then
  // weighted, green counting most.
  const auto luminance = [](QColor c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The planner's
  // dark blue 00008B has a luminance of about 0.019, which on black gives 0.069 / 0.05, about 1.4:
  // hardly visible.
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How well what is drawn in `area` of the picture (a text) stands out of `ground`.
double strongestContrast(const QImage &picture, const QRect &area, QColor ground) {
  // Starts at 1, the value for no contrast. The best pixel counts, because the edges of letters
  // are blended with the ground and only the middle of a stroke shows the text's own colour. An
  // area painted wholly in the ground colour stays at 1.
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) best = qMax(best, contrast(picture.pixelColor(x, y), ground));
  return best;
}

}  // namespace

class TestTutorialExport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup() { m_app.reset(); }
  void stepsLookTheSameWhicheverWay_data();
  void stepsLookTheSameWhicheverWay();
  void bannersSaveAsTheScreensOwn();
  void backToTheFirstStepThenLeavingEndsTheTutorial();
  void aDialogAfterGoingBackAndOnAgainKeepsTheTutorial();
  void concluirEndsTheTutorialAndTheNextRunStartsClean();
  void conhecerLeadsThroughTheSetupScreenToThePlanner_data();
  void conhecerLeadsThroughTheSetupScreenToThePlanner();
  void plannerPanelOpensOncePerHandOver();
  void closingThePlannerDuringItsPanelEndsTheTutorial();
  void aSecondRunOfThePanelStartsFromItsFirstLook();
  void leavingOrRestartingCallsOffTheHandOver_data();
  void leavingOrRestartingCallsOffTheHandOver();

 private:
  TForm1 *form1() const { return screens().Form1; }
  TForm9 *form9() const { return screens().Form9; }
  TForm4 *form4() const { return kov::planner(); }
  // Looked up at each call rather than stored, so no pointer outlives the fixture it came from.
  ExportTutorial *tut() const { return form9()->findChild<ExportTutorial *>(); }
  TutorialOverlay *overlay() const { return tut()->overlay(); }
  SetupTutorial *setup() const { return form1()->findChild<SetupTutorial *>(); }
  PlannerTutorial *planner() const { return form4()->findChild<PlannerTutorial *>(); }
  void startTutorial();
  void reachExport();
  // Clicks without checking where it lands; callers compare the step afterwards. On the last steps
  // the same button reads "Concluir", so a count that is too high ends the tutorial.
  void nextTimes(int n) {
    for (int i = 0; i < n; ++i) click(overlay()->Rec_Next);
  }
  void reachHandOverStep();
  void reachPlannerPanel();
  std::unique_ptr<AppFixture> m_app;
};

void TestTutorialExport::init() {
  m_app = std::make_unique<AppFixture>();
  // The starting size for each test; those with a size column resize again before they begin.
  // Events are then processed so that the clicks meet a finished layout.
  screens().window->resize(1000, 600);
  QCoreApplication::processEvents();
}

// The home screen must be in front, as both buttons belong to it. Tests that start a second run go
// back there first.
void TestTutorialExport::startTutorial() {
  TForm_Inc *home = screens().Form_Inc;
  click(home->Rectangle5);
  click(home->tutorial->Rectangle11);
  QVERIFY(tutorial::running());
}

// A five-collector test registered, typed, computed, charted and simulated
// while the tutorial runs, then "Gerar Relatório" from the simulation.
void TestTutorialExport::reachExport() {
  startTutorial();
  screens().Form_Inc->menuEntryClicked(MenuEntry::ADD);
  QCOMPARE(currentScreen(), form1());
  // Five collectors, one repetition and one pass: the smallest set that the files checked in
  // bannersSaveAsTheScreensOwn() are built from. Changing these numbers or the masses below
  // changes the expected bytes there.
  form1()->Edit_NColetor->setText(QStringLiteral("5"));
  form1()->Edit_NRepeti->setText(QStringLiteral("1"));
  form1()->Edit_NPassadas->setText(QStringLiteral("1"));
  form1()->Edit_LarguraCol->setText(QStringLiteral("50"));
  form1()->Rectangle6Click();
  TForm2 *form2 = screens().Form2;
  QCOMPARE(currentScreen(), form2);
  const QStringList masses = {"2", "4", "6", "5", "3"};
  // Collectors count from 1 and the list from 0, so collector 1 gets "2" and collector 5 gets "3".
  for (int c = 1; c <= 5; ++c) form2->massField(1, c)->setText(masses[c - 1]);
  form2->menuEntryClicked(MenuEntry::Resultados);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form5"));
  // currentScreen() is asked anew for each entry, because the call before may have brought another
  // screen to the front.
  currentScreen()->menuEntryClicked(MenuEntry::Gr_Perfil);
  currentScreen()->menuEntryClicked(MenuEntry::Gr_CV);
  currentScreen()->menuEntryClicked(MenuEntry::Simula);
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form8"));
  currentScreen()->menuEntryClicked(MenuEntry::EXP);
  QCOMPARE(currentScreen(), form9());
  // A message here would mean that a screen on the way had objected to the input.
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QVERIFY(overlay()->isVisible());
  QCOMPARE(overlay()->step(), kFirst);
  QCOMPARE(arrivalFlag(), 0);
}

void TestTutorialExport::reachHandOverStep() {
  reachExport();
  // Four clicks lead from step 1 to step 5, where the button that read "Voltar" now reads
  // "Conhecer" and leads on instead of back.
  nextTimes(4);
  click(overlay()->Rec_Back);  // "Conhecer"
  QCOMPARE(overlay()->step(), kHandOver);
}

void TestTutorialExport::reachPlannerPanel() {
  reachHandOverStep();
  // Two clicks carry the hand-over: the menu entry opens the setup screen, and Rectangle7 there
  // opens the planner.
  click(form9()->menu()->entry(MenuEntry::ADD));
  QCOMPARE(currentScreen(), form1());
  click(form1()->Rectangle7);
  QVERIFY(form4()->isVisible());
  QVERIFY(planner()->Lay_Tutoria->isVisible());
}

void TestTutorialExport::stepsLookTheSameWhicheverWay_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  // The narrow row is the hard one for the layout, since the example and the card must still fit
  // side by side.
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialExport::stepsLookTheSameWhicheverWay() {
  QFETCH(QSize, size);
  screens().window->resize(size);
  QCoreApplication::processEvents();
  reachExport();
  TutorialOverlay *o = overlay();
  ExportTutorial *t = tut();
  // What one step should show; a null banner means a step without an example.
  struct Row {
    QString title;
    QString text;
    SvgImage *banner;
  };
  const QList<Row> rows = {
      {kFirst,
       "Aqui, você pode guardar os seus dados processados para compartilhar e analisar posteriormente.", nullptr},
      {"Exportar PDF",
       "Você pode salvar seu arquivo em um relatório PDF, para registrar as características e observações do seu "
       "projeto.",
       t->Image5},
      {"Exportar dados",
       "Aqui é gerado um arquivo CSV com os dados inseridos e já interpolados, para que você possa importá-los "
       "posteriormente.",
       t->Image6},
      {"Exportar resultados",
       "Neste botão, você pode obter um CSV com os valores dos resultados, caso queira montar seu próprio "
       "material de análise.",
       t->Image7},
  };
  // One check serves both directions, so a step reached with "Voltar" has to look just as it did
  // on the way forward.
  const auto verifyRow = [&](int i) {
    const Row &row = rows[i];
    QCOMPARE(o->Lab_Titulo->text(), row.title);
    QCOMPARE(o->Lab_Informs->text(), row.text);
    QCOMPARE(o->Lab_Informs->font().pixelSize(), 20);
    // isVisibleTo() asks whether the banner would show if the example area did. That makes the
    // check meaningful in the first step too, where the area is closed.
    for (SvgImage *banner : {t->Image5, t->Image6, t->Image7})
      QCOMPARE(banner->isVisibleTo(o->Lay_Exemplo1), banner == row.banner);
    QCOMPARE(o->Rec_Next->label()->text(), QStringLiteral("Próximo"));
    QCOMPARE(o->Rec_Back->label()->text(), QStringLiteral("Voltar"));
    QVERIFY(o->rect().contains(o->Rec_MSN->geometry()));
    // The first step has nothing to go back to. "Voltar" keeps its caption but shrinks to width 0,
    // and the example area to height 0.
    if (i == 0) {
      QCOMPARE(o->Lay_Exemplo1->height(), 0);
      QCOMPARE(o->Rec_Back->width(), 0);
      QCOMPARE(o->Rec_MSN->geometry().center().x(), o->rect().center().x());
    } else {
      // The example area left of the card, both inside the overlay.
      QCOMPARE(o->Lay_Exemplo1->size(), QSize(355, 110));
      QVERIFY(o->rect().contains(o->Lay_Exemplo1->geometry()));
      QVERIFY(o->Lay_Exemplo1->geometry().right() < o->Rec_MSN->x());
      QCOMPARE(o->Rec_Back->width(), 130);
      QVERIFY(row.banner->isVisible());
    }
  };
  QCOMPARE(form9()->menu()->state(), 1);  // collapsed, to give the example room
  QVERIFY(form9()->menu()->Rec_Sombra->isVisible());
  // Three clicks forward pass through steps 1 to 4, checking each.
  for (int i = 0; i < rows.size(); ++i) {
    verifyRow(i);
    if (i + 1 < rows.size()) click(o->Rec_Next);
  }
  // Starts at step 3, as step 4 was checked last, and ends on step 1; the four clicks after it
  // therefore arrive at step 5.
  for (int i = rows.size() - 2; i >= 0; --i) {
    click(o->Rec_Back);
    verifyRow(i);
  }

  // Step 5: the example closes, the card is centred, the two ways on.
  nextTimes(4);
  QCOMPARE(o->step(), QStringLiteral("Ferramenta adicional"));
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("O software conta com uma ferramenta adicional. Para conhecê-la, "
                                                  "basta ir à página de cadastro de dados."));
  QCOMPARE(o->Lay_Exemplo1->height(), 0);
  QCOMPARE(o->Rec_MSN->geometry().center().x(), o->rect().center().x());
  const int cardW = o->Rec_MSN->width();
  QCOMPARE(o->Rec_Next->label()->text(), QStringLiteral("Concluir"));
  QCOMPARE(o->Rec_Back->label()->text(), QStringLiteral("Conhecer"));
  QCOMPARE(o->Rec_Back->width(), 150);
  // Centred on the first quarter of the card: half of the 150 pixels is 75. On a card 400 wide the
  // button would start at 25 and end at 175, and its partner would be centred at 300.
  QCOMPARE(o->Rec_Back->x(), cardW / 4 - 75);
  // Looks at the button at 0, 250, 500, 750 and 1000 ms of program time, so a move that starts
  // late or drifts away is noticed as well as a wrong first place.
  for (int ms = 0; ms <= 1000; ms += 250) {
    QVERIFY2(qAbs(o->Rec_Next->geometry().center().x() - cardW * 3 / 4) <= 5, qPrintable(QString::number(ms)));
    programClock::advance(250);
  }

  // Step 6: the closing message; "Concluir" alone, centred.
  click(o->Rec_Next);
  QCOMPARE(o->step(), QStringLiteral("Conclusão"));
  QCOMPARE(o->Lab_Informs->text(), kClosing);
  // The closing text is set smaller than the 20 pixels of the other steps; the card must still fit
  // the overlay, as checked below.
  QCOMPARE(o->Lab_Informs->font().pixelSize(), 17);
  QCOMPARE(o->Rec_Back->width(), 0);
  QVERIFY(qAbs(o->Rec_Next->geometry().center().x() - cardW / 2) <= 5);
  QVERIFY(o->rect().contains(o->Rec_MSN->geometry()));
}

void TestTutorialExport::bannersSaveAsTheScreensOwn() {
  // Fixes the locale for this test, so the expected bytes do not depend on the computer it runs
  // on.
  test::LocaleGuard locale("pt_BR");
  reachExport();
  nextTimes(2);
  QCOMPARE(overlay()->step(), QStringLiteral("Exportar dados"));
  const QString dir = m_app->folder.path();
  // The answers are used in order: the tutorial's banner saves to the first path and the screen's
  // own button to the second.
  m_app->dialogs.saveAnswers << dir + "/tutorial.csv" << dir + "/screen.csv";
  click(tut()->Image6);
  form9()->Image3Click();
  QCOMPARE(m_app->dialogs.messages,
           QStringList({"Dados salvos com sucesso em: " + QDir::toNativeSeparators(dir + "/tutorial.csv"),
                        "Dados salvos com sucesso em: " + QDir::toNativeSeparators(dir + "/screen.csv")}));
  // A UTF-8 byte order mark, the heading, then one line per collector with the mass typed in
  // reachExport(). This comparison with fixed bytes also rules out that the next line compares two
  // empty results.
  QCOMPARE(fileBytes(dir + "/tutorial.csv"), QByteArray("\xEF\xBB\xBF" "Coletores;Repeti1\r\n1;2\r\n2;4\r\n3;6\r\n4;5\r\n5;3\r\n"));
  QCOMPARE(fileBytes(dir + "/tutorial.csv"), fileBytes(dir + "/screen.csv"));

  click(overlay()->Rec_Next);
  QCOMPARE(overlay()->step(), QStringLiteral("Exportar resultados"));
  m_app->dialogs.saveAnswers << dir + "/tutorial_res.csv" << dir + "/screen_res.csv";
  click(tut()->Image7);
  form9()->Image4Click();
  // Skips the two messages of the data files saved before.
  QCOMPARE(m_app->dialogs.messages.mid(2), QStringList({"Valores salvos com sucesso!", "Valores salvos com sucesso!"}));
  const QByteArray results = fileBytes(dir + "/tutorial_res.csv");
  // The two letters are single bytes, E7 and E3, as in Latin-1, and no byte order mark comes
  // first, unlike in the data file above.
  QVERIFY(results.startsWith("Coletor;Largura de Aplica\xE7\xE3o;"));
  // Six line ends: the heading and the five collectors.
  QCOMPARE(results.count("\r\n"), 6);
  QCOMPARE(results, fileBytes(dir + "/screen_res.csv"));
  // The tutorial stays where it was.
  QCOMPARE(overlay()->step(), QStringLiteral("Exportar resultados"));
  QVERIFY(overlay()->isVisible());
}

void TestTutorialExport::backToTheFirstStepThenLeavingEndsTheTutorial() {
  reachExport();
  click(overlay()->Rec_Next);
  click(overlay()->Rec_Back);
  QCOMPARE(overlay()->step(), kFirst);
  QVERIFY(overlay()->isVisible());
  QCOMPARE(overlay()->Lay_Exemplo1->height(), 0);
  // The click back does not close anything yet, as the overlay is still open. It leaves this mark
  // on the screen, and the next visit is what ends the tutorial.
  QCOMPARE(tutorial::screenLeft(form9()), 1);
  // Coming back to the screen closes the overlay and ends the tutorial.
  click(form9()->menu()->entry(MenuEntry::Home));
  screens().Form_Inc->menuEntryClicked(MenuEntry::EXP);
  QCOMPARE(currentScreen(), form9());
  QVERIFY(!overlay()->isVisible());
  QVERIFY(!tutorial::running());
}

void TestTutorialExport::aDialogAfterGoingBackAndOnAgainKeepsTheTutorial() {
  reachExport();
  click(overlay()->Rec_Next);
  click(overlay()->Rec_Back);
  // From step 1 two clicks forward, to step 3. Going on again has to undo what the return to step
  // 1 set up, or the activation below would end the tutorial.
  nextTimes(2);
  QCOMPARE(overlay()->step(), QStringLiteral("Exportar dados"));
  // Saving through the banner; the screen is activated again when the dialog closes.
  m_app->dialogs.saveAnswers << m_app->folder.path() + "/d.csv";
  click(tut()->Image6);
  // Called by hand, because the save was answered from saveAnswers and not by a window that
  // closes.
  screens().window->activateCurrent();
  QVERIFY(overlay()->isVisible());
  QCOMPARE(overlay()->step(), QStringLiteral("Exportar dados"));
  QVERIFY(tutorial::running());
}

void TestTutorialExport::concluirEndsTheTutorialAndTheNextRunStartsClean() {
  reachExport();
  // Four clicks to step 5, a fifth to the closing message and a sixth to finish.
  nextTimes(6);  // through "Concluir" twice
  QVERIFY(!tutorial::running());
  QVERIFY(!form9()->menu()->Rec_Sombra->isVisible());
  // The tutorial is over at once, but the overlay is only expected to be gone after its closing
  // time has passed.
  programClock::advance(1000);
  QVERIFY(!overlay()->isVisible());
  QCOMPARE(overlay()->step(), kFirst);
  // No screen shows an overlay on the way round.
  for (MenuEntry entry : {MenuEntry::ADD, MenuEntry::Resultados, MenuEntry::EXP}) {
    currentScreen()->menuEntryClicked(entry);
    for (TutorialOverlay *other : currentScreen()->findChildren<TutorialOverlay *>())
      QVERIFY2(!other->isVisible(), qPrintable(currentScreen()->objectName()));
  }

  // A second run shows the first step with the standard buttons.
  currentScreen()->menuEntryClicked(MenuEntry::Home);
  // The second run goes from the home screen straight to the export screen, with the test
  // registered in the first run.
  startTutorial();
  screens().Form_Inc->menuEntryClicked(MenuEntry::EXP);
  TutorialOverlay *o = overlay();
  QVERIFY(o->isVisible());
  QCOMPARE(o->step(), kFirst);
  // The closing message had left a 17 pixel text and a centred "Concluir"; these checks see that
  // none of it carries over into the new run.
  QCOMPARE(o->Lab_Informs->font().pixelSize(), 20);
  QCOMPARE(o->Lay_Exemplo1->height(), 0);
  QCOMPARE(o->Rec_Next->label()->text(), QStringLiteral("Próximo"));
  QCOMPARE(o->Rec_Back->label()->text(), QStringLiteral("Voltar"));
  QCOMPARE(o->Rec_Back->width(), 0);
  QCOMPARE(o->Rec_Next->width(), 130);
  // The button is back at the right of the card, its edge no more than 25 pixels from the card's
  // end.
  QVERIFY(o->Rec_Next->geometry().right() >= o->Rec_MSN->width() - 25);
}

void TestTutorialExport::conhecerLeadsThroughTheSetupScreenToThePlanner_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialExport::conhecerLeadsThroughTheSetupScreenToThePlanner() {
  QFETCH(QSize, size);
  screens().window->resize(size);
  QCoreApplication::processEvents();
  reachHandOverStep();
  TutorialOverlay *o = overlay();
  QCOMPARE(o->Lab_Informs->text(),
           QStringLiteral("No canto superior direito, clique no botão \"simular agora\" para conhecer a ferramenta "
                          "de simulação do teste de campo."));
  // Neither button is left, so the way on is the menu entry that the pointer shows.
  QCOMPARE(o->Rec_Next->width(), 0);
  QCOMPARE(o->Rec_Back->width(), 0);
  QVERIFY(!form9()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(o->Rec_Click->caption()->text(), QStringLiteral("Click aqui!"));
  // The entry is in the menu on the left, so the pointer stands to its right; on the setup screen
  // below it stands left of the button.
  verifyPointerOn(o->Rec_Click, form9()->menu()->entry(MenuEntry::ADD), false, "Simular teste de campo");

  // "Adicionar Dados": the setup screen points at "Simular Agora" instead of its first step.
  click(form9()->menu()->entry(MenuEntry::ADD));
  QCOMPARE(currentScreen(), form1());
  // The hand-over takes the place of the setup screen's own tutorial, which would otherwise open
  // here because the tutorial is still running.
  QVERIFY(!setup()->overlay()->isVisible());
  QVERIFY(form1()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(background(form1()), QColor(Qt::black));
  QCOMPARE(setup()->Rec_Click_Simu->width(), 180);
  QCOMPARE(setup()->Rec_Click_Simu->caption()->text(), QStringLiteral("Click aqui!"));
  verifyPointerOn(setup()->Rec_Click_Simu, form1()->Rectangle7, true, "Simular Agora");
  // The export overlay has given up its step once the hand-over is taken, so it cannot be taken a
  // second time from there.
  QCOMPARE(o->step(), QString());

  // "Simular Agora": the planner opens its panel at the first step.
  click(form1()->Rectangle7);
  TForm4 *f = form4();
  PlannerTutorial *p = planner();
  QVERIFY(f->isVisible());
  QVERIFY(p->Lay_Tutoria->isVisible());
  // The panel begins at x = 618 and leaves the planner's fields and buttons to its left in view.
  QCOMPARE(p->Lay_Tutoria->geometry(), QRect(618, 0, 378, 420));
  QCOMPARE(background(f), QColor(Qt::black));
  QCOMPARE(p->Lab_Titulo->font().pixelSize(), 22);
  QCOMPARE(p->Lab_Informs->font().pixelSize(), 20);

  // The state of the planner during one step: the field with the focus, if the step is about one,
  // and the fills of Rectangle2 and Rectangle3.
  struct Row {
    QString title;
    QWidget *focus;
    quint32 montar, limpar;
  };
  // Written as alpha, red, green, blue. Blue is the usual fill; in the two steps about a button,
  // that button turns white and the other grey.
  const quint32 blue = 0xFF00008B, white = 0xFFFFFFFF, grey = 0xFFA9A9A9;
  // The order is that of the explanations, not of the field names: Edit5 comes before Edit4.
  const QList<Row> rows = {
      {"Teste de campo", nullptr, blue, blue},   {"Largura de trabalho", f->Edit1, blue, blue},
      {"Largura de coletor", f->Edit2, blue, blue}, {"Faixa dos rodados", f->Edit3, blue, blue},
      {"Coletores inexistentes", f->Edit5, blue, blue}, {"Sob a máquina", f->Edit4, blue, blue},
      {"Montar", nullptr, white, grey},         {"Limpar", nullptr, grey, white},
      {"Análise", nullptr, blue, blue},
  };
  // The planner's explanations, word for word.
  const QStringList texts = {
      "Aqui, você pode encontrar uma sugestão para a disposição dos coletores em campo.",
      "Neste campo, é necessário adicionar a largura total de trabalho em que você deseja avaliar a distribuição.",
      "Aqui você deve inserir a largura do recipiente responsável pela coleta do material em campo.",
      "Adicione a quantidade de coletores que serão equivalentes ao tamanho do rodado, onde o pneu irá passar.",
      "Adicione a quantidade de coletores que serão equivalentes à distância pretendida entre os coletores reais.",
      "Adicione a quantidade de coletores que serão equivalentes ao espaço sob a máquina, ou seja, o espaço entre os "
      "rodados.",
      "Aqui, é possível gerar a disposição dos coletores em campo, lembrando que sempre haverá um coletor no início e "
      "outro no fim.",
      "Neste botão, é possível limpar uma simulação já feita para realizar outra simulação.",
      "No canto direito, há algumas informações que podem ser úteis na programação do teste que será realizado.",
  };
  for (int i = 0; i < rows.size(); ++i) {
    QCOMPARE(p->Lab_Titulo->text(), rows[i].title);
    QCOMPARE(p->Lab_Informs->text(), texts[i]);
    // focusWidget() gives the child that last took the focus inside the planner, so this works
    // even when the desktop has not made the window active.
    if (rows[i].focus) QCOMPARE(f->focusWidget(), rows[i].focus);
    QCOMPARE(f->Rectangle2->fill().rgba(), rows[i].montar);
    QCOMPARE(f->Rectangle3->fill().rgba(), rows[i].limpar);
    // On the black window the title reads, and the button a step is about
    // stands out, its caption readable on it.
    const QImage shot = f->grab().toImage();
    // A pixel 6 to the left of the button, level with its middle: the bare window, not the button.
    const QColor ground = shot.pixelColor(f->Rectangle2->x() - 6, f->Rectangle2->geometry().center().y());
    QCOMPARE(ground, QColor(Qt::black));
    // 4.5 is the contrast WCAG asks for normal text at level AA, and 3, used below, the one for
    // controls.
    QVERIFY2(strongestContrast(shot, f->Label8->geometry(), ground) >= 4.5, qPrintable(rows[i].title));
    for (RoundedRect *lit : {f->Rectangle2, f->Rectangle3}) {
      // Only a white button is the subject of a step; in the others both are skipped.
      if (lit->fill().rgba() != white) continue;
      const QColor fill = shot.pixelColor(lit->x() + 8, lit->geometry().center().y());
      QVERIFY2(contrast(fill, ground) >= 3, qPrintable(rows[i].title));
      const QLabel *caption = lit->findChild<QLabel *>();
      // The caption's place is mapped to the planner, because the picture was taken of the whole
      // planner.
      QVERIFY2(strongestContrast(shot, QRect(caption->mapTo(f, QPoint(0, 0)), caption->size()), fill) >= 4.5,
               qPrintable(rows[i].title));
    }
    QVERIFY(p->Lay_Tutoria->rect().contains(p->Rectangle10->mapTo(p->Lay_Tutoria, p->Rectangle10->rect().bottomRight())));
    // Nine steps, nine clicks; the last one leads from "Análise" to the closing message.
    click(p->Rectangle10);
  }
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Parabéns"));
  QCOMPARE(p->Lab_Informs->text(),
           QStringLiteral("Você completou todo o treinamento do software Kovantel 4.0. Caso tenha mais dúvidas, "
                          "utilize os guias na página de ajuda ou mande um e-mail para suporte@kovantel.com.br."));
  // For the closing message the panel spreads over the planner's full width, and the button grows
  // to 204 pixels for its longer caption.
  QCOMPARE(p->Lay_Tutoria->geometry(), QRect(0, 0, 1000, 420));
  QCOMPARE(p->Lab_Titulo->font().pixelSize(), 30);
  QCOMPARE(p->Lab_Informs->font().pixelSize(), 25);
  QCOMPARE(p->Rectangle10->label()->text(), QStringLiteral("Concluir e Fechar"));
  QVERIFY(!p->Rectangle10->arrow()->isVisible());
  QVERIFY(!p->Rectangle13->isVisible());
  QCOMPARE(p->Rectangle10->width(), 204);
  QVERIFY(qAbs(p->Rectangle10->geometry().center().x() - p->Rectangle9->width() / 2) <= 1);

  // "Concluir e Fechar": back on a white setup screen, the tutorial over.
  click(p->Rectangle10);
  QVERIFY(!f->isVisible());
  QVERIFY(screens().window->isVisible());
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(background(form1()), QColor(Qt::white));
  QVERIFY(!setup()->Rec_Click_Simu->isVisible());
  QVERIFY(!tutorial::running());
  programClock::advance(1000);
  // All screens are searched, not only the one in front, so an overlay left open behind it is
  // found too.
  for (Screen *s : fullWindowScreens())
    for (TutorialOverlay *other : s->findChildren<TutorialOverlay *>())
      QVERIFY2(!other->isVisible(), qPrintable(s->objectName()));
  QVERIFY(!form1()->menu()->Rec_Sombra->isVisible());
}

void TestTutorialExport::plannerPanelOpensOncePerHandOver() {
  reachPlannerPanel();
  PlannerTutorial *p = planner();
  // From step 1 to step 3, far enough to tell a kept step from a panel that starts over.
  click(p->Rectangle10);
  click(p->Rectangle10);
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Largura de coletor"));
  // "Montar" with empty fields: a notice, and the planner activated again.
  click(form4()->Rectangle2);
  QVERIFY(screens().Form3->isVisible());
  // Stands for the return from the notice. Activation is also what opens the panel, so a second
  // one must not send it back to step 1.
  form4()->FormActivate();
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Largura de coletor"));
  QCOMPARE(background(form4()), QColor(Qt::black));
  // Back from step 7 to 6 keeps the buttons as step 7 left them.
  for (int i = 0; i < 4; ++i) click(p->Rectangle10);
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Montar"));
  click(p->Rectangle13);
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Sob a máquina"));
  // On the way forward step 6 shows both buttons blue; coming back it keeps the white and grey of
  // step 7.
  QCOMPARE(form4()->Rectangle2->fill(), QColor(Qt::white));
  QCOMPARE(form4()->Rectangle3->fill().rgba(), 0xFFA9A9A9u);
  // Closed there, the planner opens again as a plain planner.
  form4()->close();
  click(form1()->Rectangle7);
  form4()->FormActivate();
  QVERIFY(!p->Lay_Tutoria->isVisible());
  QCOMPARE(background(form4()), QColor(Qt::white));
  // Closing the planner in the middle of a coloured step must also bring back the usual fills and
  // text colours, not just hide the panel.
  QCOMPARE(form4()->Rectangle2->fill().rgba(), 0xFF00008Bu);
  QCOMPARE(form4()->Rectangle3->fill().rgba(), 0xFF00008Bu);
  QCOMPARE(form4()->Label10->palette().color(QPalette::WindowText), QColor(Qt::white));
  QCOMPARE(form4()->Label8->palette().color(QPalette::WindowText).rgba(), 0xFF00008Bu);
  form4()->close();
}

void TestTutorialExport::closingThePlannerDuringItsPanelEndsTheTutorial() {
  reachPlannerPanel();
  click(planner()->Rectangle10);
  // Closes the window without the panel's own button, so the clean-up has to hang on the closing
  // itself.
  form4()->close();
  QCoreApplication::processEvents();
  QVERIFY(!form4()->isVisible());
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(background(form1()), QColor(Qt::white));
  QVERIFY(!setup()->Rec_Click_Simu->isVisible());
  QVERIFY(!setup()->overlay()->isVisible());
  QVERIFY(!tutorial::running());
  // Opened again, the planner is a plain planner.
  click(form1()->Rectangle7);
  QVERIFY(form4()->isVisible());
  // An extra activation, to show that the hand-over is used up and the panel stays shut however
  // often the planner is activated.
  form4()->FormActivate();
  QVERIFY(!planner()->Lay_Tutoria->isVisible());
  QCOMPARE(background(form4()), QColor(Qt::white));
  form4()->close();
}

void TestTutorialExport::aSecondRunOfThePanelStartsFromItsFirstLook() {
  reachPlannerPanel();
  PlannerTutorial *p = planner();
  // Passes all nine steps, so the panel is closed in its widest look, with the long caption, no
  // arrow and no way back. The checks at the end expect each of these to be undone.
  for (int i = 0; i < 9; ++i) click(p->Rectangle10);
  QCOMPARE(p->Rectangle10->label()->text(), QStringLiteral("Concluir e Fechar"));
  form4()->close();

  // The next run, from "Iniciar Tutorial" to the planner again.
  form1()->menuEntryClicked(MenuEntry::Home);
  startTutorial();
  screens().Form_Inc->menuEntryClicked(MenuEntry::EXP);
  QCOMPARE(overlay()->step(), kFirst);
  // The way to the hand-over is clicked here directly, because reachHandOverStep() would register
  // and type the whole test again.
  nextTimes(4);
  click(overlay()->Rec_Back);
  click(form9()->menu()->entry(MenuEntry::ADD));
  click(form1()->Rectangle7);
  QVERIFY(p->Lay_Tutoria->isVisible());
  QCOMPARE(p->Lab_Titulo->text(), QStringLiteral("Teste de campo"));
  QCOMPARE(p->Lay_Tutoria->geometry(), QRect(618, 0, 378, 420));
  QCOMPARE(p->Rectangle10->label()->text(), QStringLiteral("Próximo"));
  QCOMPARE(p->Rectangle10->width(), 136);
  QVERIFY(p->Rectangle10->arrow()->isVisible());
  QVERIFY(p->Rectangle13->isVisible());
  QCOMPARE(p->Lab_Titulo->font().pixelSize(), 22);
  QCOMPARE(p->Lab_Informs->font().pixelSize(), 20);
  QVERIFY(p->Rectangle10->geometry().right() < p->Rectangle9->width());
}

void TestTutorialExport::leavingOrRestartingCallsOffTheHandOver_data() {
  // Both rows leave the hand-over untaken; they differ in whether a new tutorial is running
  // afterwards.
  QTest::addColumn<bool>("restart");
  QTest::newRow("Sair") << false;
  QTest::newRow("Iniciar Tutorial") << true;
}

void TestTutorialExport::leavingOrRestartingCallsOffTheHandOver() {
  QFETCH(bool, restart);
  reachHandOverStep();
  // Home instead of "Adicionar Dados", and there leave or start again.
  click(form9()->menu()->entry(MenuEntry::Home));
  TForm_Inc *home = screens().Form_Inc;
  QCOMPARE(currentScreen(), home);
  if (restart)
    startTutorial();
  else
    click(home->tutorial->Rec_Sair);
  // Either way the export overlay forgets the step it was waiting in.
  QCOMPARE(overlay()->step(), QString());
  home->menuEntryClicked(MenuEntry::ADD);
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(background(form1()), QColor(Qt::white));
  QVERIFY(!setup()->Rec_Click_Simu->isVisible());
  // Checked besides the visibility, because the pointer is opened and closed by its width.
  QCOMPARE(setup()->Rec_Click_Simu->width(), 0);
  // Restarted, the setup screen opens its own first step; left, nothing.
  QCOMPARE(setup()->overlay()->isVisible(), restart);
  if (restart) QCOMPARE(setup()->overlay()->step(), QStringLiteral("Página de cadastro de dados"));
  click(form1()->Rectangle7);
  // With "restart" the tutorial is running at this point, and still the planner stays plain: its
  // panel needs the hand-over, not just a running tutorial.
  form4()->FormActivate();
  QVERIFY(!planner()->Lay_Tutoria->isVisible());
}

// Supplies main() and runs the private slots. As the class is declared in a .cpp file, its moc
// output has to be included after it.
QTEST_MAIN(TestTutorialExport)
#include "tst_tutorial_export.moc"
