// The guided tutorial on the simulation screen: opening on arrival from the CV
// chart, where "Próximo" and "Voltar" lead from every step (the layer tools
// deciding two of them), the outlines, leaving, a dialog of a later step, and
// the pointer on its control at every window size.

#include "app/workflow.h"
#include "app/colors.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "user_actions.h"
#include "charts/form7.h"
#include "help/tutorial_home.h"
#include "help/tutorial_simulation.h"
#include "setup/form1.h"
#include "simulation/form8.h"
#include "simulation/simulation_canvas.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

using namespace kov;
using kov::test::AppFixture;
using namespace kov::test;

namespace {

// Drives the simulation screen by clicks, as a user would, and reads the outcome from widget
// titles, visibility and geometry. Each test starts on a fresh application fixture, calls arrive()
// to start the tutorial and reach the screen, then walks on with play(), whose string stands for
// one click per letter. What a click does depends on the step and on whether the layer tools are
// open, so a path has meaning only from the first step or from where an earlier play() stopped.
// The data tables pair such paths with the expected state. Rectangles are compared after
// inWindow(), so that widgets with different parents share one coordinate system.
const QString kFirst = QStringLiteral("Janela de Simulação");

}  // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestTutorialSimulation : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup() { m_app.reset(); }
  void arrivalFromTheCvChartOpensTheOverlay();
  void stepsLeadWhereTheyShould_data();
  void stepsLeadWhereTheyShould();
  void outlinesFollowTheSteps();
  void sairEndsTheTutorialEverywhere_data();
  void sairEndsTheTutorialEverywhere();
  void backToTheStartThenActivationEndsTheTutorial();
  void dialogOfALaterStepKeepsTheTutorial();
  void pointersLandOnTheirControls_data();
  void pointersLandOnTheirControls();

 private:
  // The accessors look the widgets up on each call because init() builds a new fixture for each
  // row; a pointer kept from one row would dangle in the next.
  TForm8 *form8() const { return screens().Form8; }
  // findChild() gives null when the screen has no such child, and overlay() and title()
  // dereference the result, so these are for use while the fixture is up.
  SimulationTutorial *tutorial() const { return form8()->findChild<SimulationTutorial *>(); }
  TutorialOverlay *overlay() const { return tutorial()->overlay(); }
  QString title() const { return overlay()->Lab_Titulo->text(); }
  // Whether the tools are open is read from the button's colour: navy means open.
  bool toolsOpen() const { return form8()->Circle5->fill() == QColor::fromRgba(colors::Navy); }
  void arrive();
  // N "Próximo", B "Voltar", R "Voltar à tutoria", T the layer-tools button;
  // X puts the first step's title on the card, as a screen may retitle its card.
  void play(const QString &path);
  QString writeLayer(const QString &name);
  std::unique_ptr<AppFixture> m_app;
};

// The screen needs data before the tutorial can walk over it: a profile analysed for 40, the same
// 40 typed as the collector number, and a width of 25. The events are processed last so that the
// resize has taken effect before a test measures anything.
void TestTutorialSimulation::init() {
  m_app = std::make_unique<AppFixture>();
  screens().window->resize(1000, 600);
  test::analyseBellProfile(40);
  screens().Form1->Edit_NColetor->setText("40");
  screens().Form1->Edit_LarguraCol->setText("25");
  setGateFlag(Gate::Simula, 1);
  QCoreApplication::processEvents();
}

// "Iniciar Tutorial" on the home screen, then from the CV chart to the
// simulation through the side menu.
void TestTutorialSimulation::arrive() {
  // A failed check in this helper returns from the helper alone; the calling test is marked as
  // failed but goes on.
  click(screens().Form_Inc->Rectangle5);
  QVERIFY(tutorial::running());
  showScreen(screens().Form7);
  click(screens().Form7->menu()->entry(MenuEntry::Simula));
  QCOMPARE(currentScreen(), form8());
}

// The letters are played strictly in order, each click acting on the state the one before it left.
// A letter outside the set is passed over without an error, so a typing slip in a path shows up
// only as a wrong title later.
void TestTutorialSimulation::play(const QString &path) {
  for (const QChar c : path) {
    if (c == 'N') click(overlay()->Rec_Next);
    if (c == 'B') click(overlay()->Rec_Back);
    if (c == 'R') click(overlay()->Rec_Voltar_Tuto);
    if (c == 'T') click(form8()->Circle5);
    // After this the title no longer tells which step is showing. In "NXN" the second step bears
    // the first one's title, and "Próximo" must still lead to "Simular"; a tutorial that found its
    // step by the title would go to "Larguras do teste" again.
    if (c == 'X') overlay()->Lab_Titulo->setText(kFirst);
  }
}

// Writes a header and 40 rows such as "1;8" and "2;8", one for each of the collectors set in
// init(). The file is closed, and so flushed, when the QFile goes out of scope, before the caller
// hands the path to the application.
QString TestTutorialSimulation::writeLayer(const QString &name) {
  const QString path = m_app->folder.dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write");
  file.write("Coletor;Repeticao 1\n");
  for (int r = 1; r <= 40; ++r) file.write(QByteArray::number(r) + ";8\n");
  return path;
}

void TestTutorialSimulation::arrivalFromTheCvChartOpensTheOverlay() {
  // The top panel collapsed and the layer tools open before the tutorial came.
  showScreen(form8());
  // Collapsing the panel brings Layout2 to 65 high; arrival has to undo it, which the height of
  // 257 further down shows, and to close the tools as well.
  click(form8()->Img_Bandeira);
  click(form8()->Circle5);
  QCOMPARE(form8()->Layout2->height(), 65);
  QVERIFY(toolsOpen());
  arrive();
  TutorialOverlay *o = overlay();
  QVERIFY(o->isVisible());
  QCOMPARE(title(), kFirst);
  QCOMPARE(o->Lab_Informs->text(), QStringLiteral("Aqui, você pode testar diferentes larguras de trabalho e "
                                                  "visualizar a sobreposição das aplicações."));
  QCOMPARE(o->geometry(), form8()->Layout1->geometry());
  QCOMPARE(o->Rec_MSN->width(), 415);
  QVERIFY(o->Rec_MSN->height() >= 224);
  QCOMPARE(o->Rec_Next->width(), 130);
  // Width 0 stands for "not there": the first step has nothing to go back to and no control to
  // point at. On the next step "Voltar" has its 130.
  QCOMPARE(o->Rec_Back->width(), 0);
  QCOMPARE(o->Rec_Click->width(), 0);
  QVERIFY(form8()->menu()->Rec_Sombra->isVisible());
  QCOMPARE(form8()->Layout2->height(), 257);
  QVERIFY(!toolsOpen());
  QCOMPARE(arrivalFlag(), 0);

  // The widths: the overlay moves down over the drawing, the panel stays free.
  click(o->Rec_Next);
  QCOMPARE(title(), QStringLiteral("Larguras do teste"));
  QVERIFY(inWindow(o).contains(inWindow(form8()->Layout3)));
  QVERIFY(!inWindow(o).intersects(inWindow(form8()->Rectangle8)));
  QCOMPARE(o->Rec_Click->caption()->text(), QStringLiteral("Teste aqui!"));
  QCOMPARE(o->Rec_Back->width(), 130);
}

void TestTutorialSimulation::stepsLeadWhereTheyShould_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("shown");
  QTest::addColumn<bool>("tools");
  // Three clicks reach "Explorar" and the fourth hides the overlay. "R" then brings it back on
  // "Salvar", so free + "R" is the start of the paths for the later steps.
  const QString free = QStringLiteral("NNNN");  // "Explorar" left for the free look
  QTest::newRow("Janela: Próximo") << "N" << "Larguras do teste" << true << false;
  QTest::newRow("Larguras: Próximo") << "NN" << "Simular" << true << false;
  QTest::newRow("Larguras: Voltar") << "NB" << kFirst << true << false;
  // The card's title is no part of where a step leads.
  QTest::newRow("Larguras retitled: Próximo") << "NXN" << "Simular" << true << false;
  QTest::newRow("Simular: Próximo") << "NNN" << "Explorar" << true << false;
  QTest::newRow("Simular: Voltar") << "NNB" << "Larguras do teste" << true << false;
  // Hiding the overlay leaves the title as it was, so the free look is told from "Explorar" itself
  // by the shown column.
  QTest::newRow("Explorar: Próximo, free") << free << "Explorar" << false << false;
  QTest::newRow("Explorar: Voltar") << "NNNB" << "Simular" << true << false;
  QTest::newRow("free: Voltar à tutoria") << free + "R" << "Salvar" << true << false;
  QTest::newRow("Salvar: Próximo") << free + "RN" << "Linha média" << true << false;
  // "Voltar" on "Salvar" returns to the free look and not to "Explorar", with "Salvar" still on
  // the hidden card; the next "R" shows it again.
  QTest::newRow("Salvar: Voltar, free") << free + "RB" << "Salvar" << false << false;
  QTest::newRow("free again: Voltar à tutoria") << free + "RBR" << "Salvar" << true << false;
  QTest::newRow("Linha média: Próximo") << free + "RNN" << "Ativar camadas" << true << false;
  QTest::newRow("Linha média: Voltar") << free + "RNB" << "Salvar" << true << false;
  QTest::newRow("Ativar, tools closed: Próximo") << free + "RNNN" << "Acione o botão" << true << false;
  // "T" on "Ativar camadas" opens the tools by hand, so "Próximo" skips "Acione o botão", which
  // would ask for what is already done.
  QTest::newRow("Ativar, tools open: Próximo") << free + "RNNTN" << "Adicionar camada" << true << true;
  QTest::newRow("Ativar: Voltar") << free + "RNNB" << "Linha média" << true << false;
  // With the tools still closed on "Acione o botão", "Próximo" opens them itself and passes over
  // "Adicionar camada" to "Esconder". Opened by hand first, as in the next row, it stops at
  // "Adicionar camada".
  QTest::newRow("Acione, tools closed: Próximo") << free + "RNNNN" << "Esconder" << true << true;
  QTest::newRow("Acione, tools opened by hand: Próximo") << free + "RNNNTN" << "Adicionar camada" << true << true;
  QTest::newRow("Acione, tools closed: Voltar") << free + "RNNNB" << "Ativar camadas" << true << false;
  // Going back to "Ativar camadas" closes the tools, even those the user opened.
  QTest::newRow("Acione, tools open: Voltar") << free + "RNNNTB" << "Ativar camadas" << true << false;
  QTest::newRow("Adicionar: Próximo") << free + "RNNTNN" << "Esconder" << true << true;
  // The second "T" closes the tools on "Adicionar camada"; the step after it needs them, so
  // "Próximo" opens them again.
  QTest::newRow("Adicionar, tools closed by hand: Próximo") << free + "RNNTNTN" << "Esconder" << true << true;
  QTest::newRow("Adicionar: Voltar") << free + "RNNTNB" << "Ativar camadas" << true << false;
  QTest::newRow("Esconder: Próximo") << free + "RNNNNN" << "Atualizar cor" << true << true;
  // Back from "Esconder" goes to "Ativar camadas" whichever way it was reached, and not to "Acione
  // o botão" or "Adicionar camada".
  QTest::newRow("Esconder: Voltar") << free + "RNNNNB" << "Ativar camadas" << true << false;
  QTest::newRow("Atualizar cor: Próximo") << free + "RNNNNNN" << "Exportar" << true << true;
  QTest::newRow("Atualizar cor: Voltar") << free + "RNNNNNB" << "Esconder" << true << true;
  QTest::newRow("Exportar: Voltar") << free + "RNNNNNNB" << "Atualizar cor" << true << true;
  // On the last step "Próximo" is closed: the step stays.
  QTest::newRow("Exportar: Próximo") << free + "RNNNNNNN" << "Exportar" << true << true;
}

void TestTutorialSimulation::stepsLeadWhereTheyShould() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QFETCH(bool, shown);
  QFETCH(bool, tools);
  arrive();
  play(path);
  // The fetched column hides the member of the same name, hence this->.
  QCOMPARE(this->title(), title);
  QCOMPARE(overlay()->isVisible(), shown);
  // The return button shows exactly when the overlay does not. It therefore can't be a child of
  // the overlay, since Qt reports a child of a hidden widget as not visible.
  QCOMPARE(overlay()->Rec_Voltar_Tuto->isVisible(), !shown);
  QCOMPARE(toolsOpen(), tools);
  // The card says the step's own text and never leaves the window.
  QVERIFY(!overlay()->Lab_Informs->text().isEmpty());
  if (shown) {
    QVERIFY(screens().window->rect().contains(inWindow(overlay()->Rec_MSN)));
    QLabel *text = overlay()->Lab_Informs;
    QVERIFY(text->heightForWidth(text->width()) <= text->height());  // not cut off
  }
  // "Explore" only while exploring.
  QCOMPARE(overlay()->Rec_Next->label()->text(),
           title == QStringLiteral("Explorar") ? QStringLiteral("Explore") : QStringLiteral("Próximo"));
  QVERIFY(tutorial::running());
}

void TestTutorialSimulation::outlinesFollowTheSteps() {
  arrive();
  SimulationTutorial *t = tutorial();
  SideMenu *menu = form8()->menu();
  // Two steps on is "Simular", which outlines a control on the screen and one in the side menu, so
  // the menu has to be open and unshaded here.
  play("NN");
  QVERIFY(t->Contorno_Rectangle9->isVisible());
  QVERIFY(t->Contorno_Rec_Simular->isVisible());
  QVERIFY(inWindow(t->Contorno_Rectangle9).contains(inWindow(form8()->Rectangle9)));
  QVERIFY(inWindow(t->Contorno_Rec_Simular).contains(inWindow(menu->ExtraButtonRect)));
  QCOMPARE(menu->state(), 0);  // open and usable
  QVERIFY(!menu->Rec_Sombra->isVisible());
  QVERIFY(!inWindow(overlay()).intersects(inWindow(menu)));
  // The menu's "Simular" is not covered: it simulates.
  click(menu->ExtraButtonRect);
  // The collector element appears in the list only if the click got through to the menu and the
  // simulation ran.
  QVERIFY(form8()->VertScrollBox1->hasElement("Peso_Coletor1"));

  play("N");
  QCOMPARE(title(), QStringLiteral("Explorar"));
  QVERIFY(!t->Contorno_Rectangle9->isVisible());
  QVERIFY(!t->Contorno_Rec_Simular->isVisible());
  QCOMPARE(menu->state(), 1);

  // Continues from "Explorar": free look, back on "Salvar", then "Linha média", "Ativar camadas",
  // "Acione o botão", "Esconder" and "Atualizar cor".
  play("NRNNNNN");
  QCOMPARE(title(), QStringLiteral("Atualizar cor"));
  QVERIFY(t->Contorno_Rectangle14->isVisible());
  // The legend and its colour pickers are free.
  QVERIFY(!inWindow(overlay()).intersects(inWindow(form8()->Rectangle13)));
  click(form8()->Rectangle14);
  QVERIFY(form8()->Rectangle17->isVisible());
  play("N");
  QVERIFY(!t->Contorno_Rectangle14->isVisible());
  QCOMPARE(overlay()->Rec_Click->caption()->text(), QStringLiteral("Click aqui!"));
  QVERIFY(!menu->Rec_Sombra->isVisible());
}

void TestTutorialSimulation::sairEndsTheTutorialEverywhere_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("first step") << "";
  QTest::newRow("Simular, outlined") << "NN";
  // The first four clicks end in the free look, "R" gives "Salvar", and five more lead to
  // "Atualizar cor".
  QTest::newRow("Atualizar cor, outlined") << "NNNNRNNNNN";
}

void TestTutorialSimulation::sairEndsTheTutorialEverywhere() {
  QFETCH(QString, path);
  arrive();
  play(path);
  click(overlay()->Rec_Sair);
  SimulationTutorial *t = tutorial();
  QVERIFY(!tutorial::running());
  QVERIFY(!overlay()->isVisible());
  QVERIFY(!form8()->menu()->Rec_Sombra->isVisible());
  for (QWidget *outline : {t->Contorno_Rectangle9, t->Contorno_Rec_Simular, t->Contorno_Rectangle14})
    QVERIFY(!outline->isVisible());
  // Leaving on one screen has to mark the others as left too, or their part of the tutorial could
  // still open.
  for (const char *name : {"Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9"})
    QCOMPARE(tutorial::screenLeft(screenNamed(QLatin1String(name))), 1);
  // The hidden card is wound back to the first step, including the button text that "Explorar"
  // changes.
  QCOMPARE(title(), kFirst);
  QCOMPARE(overlay()->Rec_Next->label()->text(), QStringLiteral("Próximo"));
  // A later activation does not bring it back.
  screens().window->activateCurrent();
  QVERIFY(!overlay()->isVisible());
}

// On the first step, an activation of the current screen ends the tutorial, also when that step
// was reached by "Voltar". The next test holds the opposite for a later step.
void TestTutorialSimulation::backToTheStartThenActivationEndsTheTutorial() {
  arrive();
  play("NB");
  QCOMPARE(title(), kFirst);
  QVERIFY(overlay()->isVisible());
  screens().window->activateCurrent();
  QVERIFY(!overlay()->isVisible());
  QVERIFY(!tutorial::running());
}

void TestTutorialSimulation::dialogOfALaterStepKeepsTheTutorial() {
  arrive();
  // Back to the start and on again, then to the layers.
  play("NBNNNNRNNT");
  play("N");
  QCOMPARE(title(), QStringLiteral("Adicionar camada"));
  // The answer is queued before the click, because the click itself opens the dialog and takes the
  // path from there.
  m_app->dialogs.openAnswers << writeLayer("camada.csv");
  click(form8()->Circle1);
  QVERIFY(form8()->VertScrollBox1->hasElement("Peso_Coletor_Sobre1"));
  // Closing a dialog activates the window again. Both ways in are tried, the event sent to the
  // window and the direct call, and neither may count as the activation that ends the tutorial.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(screens().window, &activate);
  screens().window->activateCurrent();
  QVERIFY(tutorial::running());
  QVERIFY(overlay()->isVisible());
  QCOMPARE(title(), QStringLiteral("Adicionar camada"));
  QCOMPARE(form8()->Label7->text(), QStringLiteral("camada.csv"));
}

void TestTutorialSimulation::pointersLandOnTheirControls_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("1000 x 600") << QSize(1000, 600);
  QTest::newRow("minimum size") << QSize(900, 560);
}

void TestTutorialSimulation::pointersLandOnTheirControls() {
  QFETCH(QSize, size);
  // The size is set before the tutorial starts, so the pointers are placed for it from the first
  // step on.
  screens().window->resize(size);
  QCoreApplication::processEvents();
  arrive();
  TForm8 *f = form8();
  TutorialOverlay *o = overlay();
  QWidget *arrow = o->Rec_Click->arrowImage();
  enum Side { Below, LeftOf, RightOf };
  // One stop on the walk. The path is relative to the stop before it, so the order of the list
  // matters and an entry can't be taken out without mending the next path. The gap is read for
  // pointers below their control; the sideways ones have fixed limits in the loop.
  struct Expect {
    QString path;
    QString title;
    QWidget *target;
    Side side;
    int gap = 6;  // at most between the control and the pointer below it
  };
  // "NNR" passes "Explorar" and the free look to reach "Salvar". The tools stay closed up to
  // "Acione o botão", so the walk goes on to "Esconder" without "Adicionar camada".
  const QList<Expect> steps = {
      {"N", "Larguras do teste", f->Rectangle8, Below},
      {"N", "Simular", f->Rectangle9, Below, 100},  // the width fields below the button between
      {"NNR", "Salvar", f->Circle2, Below},
      {"N", "Linha média", f->Circle3, Below},
      {"N", "Ativar camadas", f->Circle5, Below},
      {"N", "Acione o botão", f->Circle5, Below},
      {"N", "Esconder", f->Img_Bandeira, Below},
      {"N", "Atualizar cor", f->Rectangle13, LeftOf},
      {"N", "Exportar", f->menu()->entry(MenuEntry::EXP), RightOf},
  };
  const QRect window = screens().window->rect();
  for (const Expect &e : steps) {
    play(e.path);
    QCOMPARE(title(), e.title);
    const QRect p = inWindow(o->Rec_Click);
    const QRect t = inWindow(e.target);
    const QRect a = inWindow(o);
    // Built before the checks so that a failure prints the rectangles. Each arg() fills the
    // lowest-numbered place left, so the calls must keep the order of the text.
    const QString where = QStringLiteral("%1: pointer %2,%3 %4x%5, target %6,%7 %8x%9, overlay %10,%11 %12x%13")
                              .arg(e.title).arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())
                              .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height())
                              .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
    QVERIFY2(p.width() > 0 && window.contains(p), qPrintable(where));
    QVERIFY2(inWindow(o).contains(p), qPrintable(where));  // not cut off by the overlay
    if (e.side == Below) {
      const QRect a = inWindow(arrow);
      QVERIFY2(arrow->height() > arrow->width(), qPrintable(where));  // standing up
      // One pixel of slack, because QRect::center() rounds to whole pixels and an odd and an even
      // width can't share an exact centre.
      QVERIFY2(qAbs(a.center().x() - t.center().x()) <= 1, qPrintable(where));
      // QRect::bottom() is the last row inside the rectangle. For a control at top 100 and 50 high
      // it is 149, so with a gap of 6 the pointer may start at 150 to 155: touching is allowed,
      // overlapping is not.
      QVERIFY2(p.top() > t.bottom() && p.top() - t.bottom() <= e.gap, qPrintable(where));
    } else {
      QVERIFY2(arrow->width() > arrow->height(), qPrintable(where));  // lying sideways
      QVERIFY2(qAbs(p.center().y() - t.center().y()) <= 1, qPrintable(where));
      // The same count sideways: the pointer ends 1 to 8 pixels before the control, or, in the
      // next check, starts 1 to 16 after it.
      if (e.side == LeftOf) QVERIFY2(p.right() < t.left() && t.left() - p.right() <= 8, qPrintable(where));
      if (e.side == RightOf) QVERIFY2(p.left() > t.right() && p.left() - t.right() <= 16, qPrintable(where));
    }
    // The card stays clear of the pointer and of "Sair", inside the window.
    const QRect card = inWindow(o->Rec_MSN);
    QVERIFY2(window.contains(card), qPrintable(where));
    QVERIFY2(!card.intersects(p), qPrintable(where));
    QVERIFY2(!card.intersects(inWindow(o->Rec_Sair)), qPrintable(where));
  }

  // The pointer follows its control when the window changes size.
  screens().window->resize(size == QSize(900, 560) ? QSize(1000, 600) : QSize(900, 560));
  QCoreApplication::processEvents();
  // The loop ended on "Exportar", so its menu entry is still the target. Both rectangles are read
  // afresh, as those taken before the resize no longer hold.
  const QRect p = inWindow(o->Rec_Click);
  const QRect t = inWindow(f->menu()->entry(MenuEntry::EXP));
  QVERIFY(qAbs(p.center().y() - t.center().y()) <= 1);
  QVERIFY(p.left() > t.right() && p.left() - t.right() <= 16);
}

// Supplies main() with a QApplication. The class is declared in a .cpp, so the moc output has to
// be included below it for its meta-object to be built.
QTEST_MAIN(TestTutorialSimulation)
#include "tst_tutorial_simulation.moc"
