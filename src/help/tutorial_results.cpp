/*
 * Lays guided steps over the results, profile and CV screens and keeps overlay, card and pointer
 * fitted to them. In each tutorial, build() fills the step table, whose arrival callbacks shape
 * the overlay when a step is entered. Steps that leave the screen to the user hide or fold the
 * overlay, and comeBack() restores the view for that step alone. Resizes, moves and menu changes
 * reach refit() on the two chart screens, which re-places things without animation and stands
 * aside while an animation or a colour-scheme wait owns the overlay's height. A pointer of width 0
 * counts as closed throughout.
 */
#include "help/tutorial_results.h"

#include "app/colors.h"
#include "app/navigation.h"
#include "app/screen.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace kov {

namespace {

// Length of both kinds of wait: the one after a colour-scheme click and the one that ends the
// "Atenção" step, four seconds each.
constexpr int kWaitMs = 4000;
constexpr int kPointerWidth = 190;
// Goes to the overlay through chartOptions(); the arrival callbacks of later steps bring the
// "next" button to kNextWidth instead.
constexpr int kFirstNextWidth = 140;
constexpr int kNextWidth = 130;

// The values of these three enums are row numbers in the matching setRows() table, compared with
// m_steps->current() and passed to go(). CvSalvar, for example, is 3, the fourth row of
// CvTutorial. Inserting or moving a row means changing the enum in the same way.
enum ResultsStep { Pagina, ProximaPagina };
enum ProfileStep { Perfil, PerfilSalvar, GraficoCV };
enum CvStep { Coeficiente, Limitador, Configure, CvSalvar, Atencao, Simulacao };

TutorialOverlay::Options chartOptions() {
  return TutorialOverlay::Options{/*exampleArea*/ false, /*pictureStrip*/ false, /*returnButton*/ true, kFirstNextWidth};
}

// The overlay's height animates; the card stays centred in the new height.
void fitHeight(TutorialOverlay *o, int height) {
  tutorial::playFrom(o->Anima_Tuto, o->height(), height);
  // Centred with the target height, because o->height() is still on its way there while the
  // animation runs. A target of 600 with a card 200 high puts the card at y 200.
  o->moveCard(o->Rec_MSN->x(), (height - o->Rec_MSN->height()) / 2);
}

// The overlay's height that leaves the row of round chart buttons free: the
// window height less `gap` by design, and never over the buttons.
int clearOfButtons(const TutorialOverlay *o, const QWidget *button, int gap) {
  const QWidget *content = o->screen()->content();
  // mapTo() needs the content widget to be an ancestor of the button; the result is the button's
  // top measured from the top of the content area.
  const int buttonTop = button->mapTo(content, QPoint(0, 0)).y();
  // The smaller limit wins. With content 700 high, a gap of 65 and the button's top at 620, the
  // choice is between 635 and 615, so the overlay gets 615. A very small window would give a
  // negative height, which becomes 0.
  return qMax(0, qMin(content->height() - gap, buttonTop - 5));
}

// The pointer of a chart screen belongs to the screen, so that it can point at
// the round chart buttons below a shortened overlay.
void pointerOnScreen(TutorialOverlay *o) {
  // Qt hides a widget when its parent changes, so the pointer stays out of sight until a step
  // shows it. From here on its coordinates are the screen's, and hiding or folding the overlay no
  // longer takes the pointer along: steps must close it themselves.
  o->Rec_Click->setParent(o->screen());
  o->Rec_Click->resize(0, TutorialPointer::Height);
}

// Around the colour-scheme button that started the wait.
void placeAround(const QWidget *button, QWidget *arc) {
  // Four units wider on each side, so a 40 by 40 button gets a 48 by 48 arc. geometry() is
  // relative to the button's parent, so the arc has to live in the same coordinates.
  arc->setGeometry(button->geometry().adjusted(-4, -4, 4, 4));
}

}  // namespace

void attachResultsTutorials(Screen *form5, Screen *form6, Screen *form7) {
  new ResultsTutorial(form5);
  new ProfileTutorial(form6);
  new CvTutorial(form7);
}

// --- SchemeWait ---------------------------------------------------------------

SchemeWait::SchemeWait(TutorialOverlay *overlay, tutorial::SpinWait *wait)
    : QObject(overlay), m_overlay(overlay), m_wait(wait) {}

// Begins the wait on a colour-scheme click. A hidden overlay has nothing to get out of the way,
// and one already folded to 0 is skipped because 0 would otherwise be stored as the height to come
// back to.
void SchemeWait::start() {
  TutorialOverlay *o = m_overlay;
  if (!o->isVisible() || o->height() <= 0) return;
  m_heightBefore = o->height();
  m_wait->start();
  // Folded rather than hidden, so the way back can be animated from 0 to the stored height.
  tutorial::playFrom(o->Anima_Tuto, m_heightBefore, 0);
  // A sideways swing rests on its control while the overlay is away; a
  // pointer that bobs up and down under its control goes on doing so.
  m_swinging = o->Anima_Rec_Vai_Volta_Click->Running();
  // The pointer is a child of the screen on the charts and stays in view during the wait, which is
  // why its swing has to be stopped separately.
  if (m_swinging) o->stopPointerSwing();
}

// Runs as the callback at the end of the wait and undoes start(). The pointer is raised after the
// overlay, since raising the overlay last would cover it.
void SchemeWait::comeBack() {
  TutorialOverlay *o = m_overlay;
  o->show();
  o->raise();
  o->Rec_Click->raise();
  fitHeight(o, m_heightBefore);
  if (m_swinging) o->startPointerSwing(4);
}

// --- Results screen ---------------------------------------------------------

ResultsTutorial::ResultsTutorial(Screen *form5)
    : ScreenTutorial(form5, QStringLiteral("ResultsTutorial"), chartOptions()) {}

// Two rows: an introduction, then a step that hides the overlay as soon as it is entered. That
// step's callback prepares the card while it is out of sight, so comeBack() only has to show it
// and aim the pointer.
void ResultsTutorial::build() {
  using namespace tutorial;
  TutorialOverlay *o = m_overlay;
  m_steps->setRows({
      {QT_TR_NOOP("Página de resultados"),
       QT_TR_NOOP("Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos sistemas de "
                  "aplicação."),
       Following, Nowhere, QT_TR_NOOP("Observar")},
      TutorialStep{QT_TR_NOOP("Próxima página"), QT_TR_NOOP("Click no botão dedicado à abertura da página do gráfico "
                                                            "de perfil."), Nowhere,
                   UsersTurn, QT_TR_NOOP("Próximo"),
       [o](Arrival &) {
         // The table is left free to read; "Voltar à tutoria" brings the overlay back.
         o->hide();
         o->openReturnButton();
         o->Rec_Next->resize(kNextWidth, 35);
         // This is the last row and has nowhere to go forward, so only the "back" button stays
         // open.
         o->closeNext();
         o->closePointer();
         o->Rec_Click->setCaption(tr("Click aqui!"));
         o->Rec_Click->setArrowRight(false);
         o->openBack();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::Gr_Perfil), QT_TR_NOOP("Click aqui!"), kPointerWidth),
  });
  o->Rec_Next->label()->setText(tr("Observar"));
  // The pointer keeps to "Gráfico Perfil" when the user opens or collapses the menu.
  connect(m_screen->menu()->Anima_Menu, &FloatAnimation::Finish, this, [this] {
    // A closed pointer must stay closed when the menu moves, hence the test of its width as well
    // as of the step.
    if (m_steps->current() == ProximaPagina && m_overlay->Rec_Click->width() > 0)
      keepPointerAtMenu(ProximaPagina);
  });
  m_screen->installEventFilter(this);
}

// Only listens: the event is passed on to the base class in every case. isHidden() reads the
// overlay's own flag, so the answer doesn't depend on whether the screen around it is already
// visible.
bool ResultsTutorial::eventFilter(QObject *watched, QEvent *event) {
  // Each showing of the screen restarts the "next" button's to-and-fro.
  if (watched == m_screen && event->type() == QEvent::Show && !m_overlay->isHidden()) {
    m_overlay->Anima_Rec_Vai_Volta_Next->StartValue = 4;
    m_overlay->Anima_Rec_Vai_Volta_Next->StopValue = -4;
    m_overlay->Anima_Rec_Vai_Volta_Next->Start();
  }
  return QObject::eventFilter(watched, event);
}

void ResultsTutorial::resetLook() { m_overlay->setGeometry(m_screen->content()->geometry()); }

// Answers "Voltar à tutoria". Calls during the first step, or while the overlay is already up,
// change nothing.
void ResultsTutorial::comeBack() {
  if (m_steps->current() != ProximaPagina || !m_overlay->isHidden()) return;
  showOverlay();
  m_overlay->closeReturnButton();
  pointAtMenu(ProximaPagina, 500);
  // The step asks for a click on a menu entry, so the shade over the menu has to go.
  m_screen->menu()->Rec_Sombra->hide();
}

// --- Profile chart ----------------------------------------------------------

ProfileTutorial::ProfileTutorial(Screen *form6)
    : ScreenTutorial(form6, QStringLiteral("ProfileTutorial"), chartOptions()) {}

void ProfileTutorial::build() {
  using namespace tutorial;
  // Looked up by object name before anything below uses them; the connections and event filters at
  // the end need these pointers.
  m_form6.Circle1 = part<RoundedRect>(m_screen, "Circle1");
  m_form6.Circle2 = part<RoundedRect>(m_screen, "Circle2");
  m_form6.Chart2 = part<QWidget>(m_screen, "Chart2");
  TutorialOverlay *o = m_overlay;
  m_steps->setRows({
      {QT_TR_NOOP("Perfil"),
       QT_TR_NOOP("O gráfico de perfil permite que você identifique as tendências de distribuição do seu equipamento."),
       Following, Nowhere, QT_TR_NOOP("Observar")},
      {QT_TR_NOOP("Salvar e alterar cor"),
       QT_TR_NOOP("Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível "
                  "salvar o gráfico como uma imagem."), Following, UsersTurn, QT_TR_NOOP("Próximo"),
       [this, o](Arrival &a) {
         // Going forward, the user first tries the buttons with the overlay hidden. Coming back
         // from "Gráfico de CV" there is nothing new to try, so the shortened overlay is shown at
         // once.
         if (a.forward) {
           o->hide();
           o->openReturnButton();
           o->Rec_Next->resize(kNextWidth, 35);
           o->openBack();
           return;
         }
         // The same view as "Voltar à tutoria" gives, menu shaded as then.
         o->Rec_Next->show();
         // The "Gráfico de CV" step closed this button, so it opens again from whatever width it
         // has reached.
         tutorial::playFrom(o->Anima_Rec_Next, o->Rec_Next->width(), kNextWidth);
         o->openBack();
         shadeMenu(true);
         showAboveButtons();
       }},
      TutorialStep{QT_TR_NOOP("Gráfico de CV"), QT_TR_NOOP("Vá para a janela do gráfico de coeficiente de variação "
                                                           "(CV)."), Nowhere,
                   Preceding, nullptr,
       [this, o](Arrival &) {
         // The previous step left the overlay shortened above the round buttons; here it covers
         // the whole content area again.
         fitHeight(o, o->screen()->content()->height());
         pointAtMenu(GraficoCV, 0);
         m_screen->menu()->Rec_Sombra->hide();
         o->closeNext();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::Gr_CV), QT_TR_NOOP("Click aqui!"), kPointerWidth),
  });
  o->Rec_Next->label()->setText(tr("Observar"));
  pointerOnScreen(o);

  Arc1 = makeArc(m_screen->content(), QStringLiteral("Arc1"), colors::DarkBlue, 0);
  Arc2 = makeArc(m_screen->content(), QStringLiteral("Arc2"), colors::DodgerBlue, 180);
  Timer2 = o->animations().addTimer(this, QStringLiteral("Timer2"), 20);
  // The callback reads m_schemeWait through `this` when the wait ends, after the assignment is
  // done. Capturing the pointer itself here would take the null it still holds.
  m_schemeWait = new SchemeWait(o, addWait(Timer2, Arc1, Arc2, kWaitMs, [this] { m_schemeWait->comeBack(); }));

  // Connected after the screen's own handler: the colours change first.
  connect(m_form6.Circle1, &RoundedRect::clicked, m_schemeWait, &SchemeWait::start);
  connect(m_screen->menu()->Anima_Menu, &FloatAnimation::Finish, this, &ProfileTutorial::refit);
  // Both follow the window's layout: the colour button's place decides the arcs and the overlay's
  // height, and a resized chart also calls for a refit.
  for (QWidget *w : {static_cast<QWidget *>(m_form6.Circle1), static_cast<QWidget *>(m_form6.Chart2)})
    w->installEventFilter(this);
}

bool ProfileTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    // The arcs are placed even when refit() returns early, so they surround the button during a
    // wait too.
    if (watched == m_form6.Circle1)
      for (ArcSpinner *arc : {Arc1, Arc2}) placeAround(m_form6.Circle1, arc);
    refit();
  }
  return QObject::eventFilter(watched, event);
}

// After a resize or a menu change: the overlay keeps its shape and the
// pointer its control.
void ProfileTutorial::refit() {
  TutorialOverlay *o = m_overlay;
  // A running height animation would be fought by a direct resize, and during a colour-scheme wait
  // the overlay has to stay folded. When hidden there is nothing to fit.
  if (o->isHidden() || o->Anima_Tuto->Running() || m_schemeWait->isRunning()) return;
  // A pointer that is still opening is left to its animation, which is changing its width.
  const bool pointing = o->Rec_Click->width() > 0 && !o->Anima_Rec_Abre_Click->Running();
  switch (m_steps->current()) {
    case PerfilSalvar:
      // Set directly instead of animated, so the overlay keeps up with the window while it is
      // being dragged.
      o->resize(o->width(), clearOfButtons(o, m_form6.Circle1, 65));
      if (pointing) o->pointAt(m_form6.Circle2, kPointerWidth, false);
      return;
    case GraficoCV:
      if (pointing) keepPointerAtMenu(GraficoCV);
      return;
    default:
      return;
  }
}

// Gives back the full content area after showAboveButtons() has shortened the overlay.
void ProfileTutorial::resetLook() { m_overlay->setGeometry(m_screen->content()->geometry()); }

// The overlay shortened above the round chart buttons, the pointer at them.
void ProfileTutorial::showAboveButtons() {
  TutorialOverlay *o = m_overlay;
  showOverlay();
  // fitHeight() animates from the present height, so setting the full height first makes the
  // overlay always shrink upwards from the whole content area.
  o->resize(o->width(), o->screen()->content()->height());
  fitHeight(o, clearOfButtons(o, m_form6.Circle1, 65));
  o->closeReturnButton();
  pointAt(m_form6.Circle2, tr("Teste aqui!"), kPointerWidth, 0);
}

void ProfileTutorial::comeBack() {
  // The step is checked because on the others the overlay isn't meant to stand above the buttons,
  // and the hidden test makes a repeated call harmless.
  if (m_steps->current() == PerfilSalvar && m_overlay->isHidden()) showAboveButtons();
}

// --- CV chart ---------------------------------------------------------------

CvTutorial::CvTutorial(Screen *form7)
    : ScreenTutorial(form7, QStringLiteral("CvTutorial"), chartOptions()) {}

// Six rows. "Limitador" and "Configure" shrink the overlay to the chart area and point upwards at
// controls above it, "Salvar e alterar cor" frees the screen, and "Atenção" goes on by a timed
// wait instead of a button.
void CvTutorial::build() {
  using namespace tutorial;
  m_form7.Edit1 = part<QWidget>(m_screen, "Edit1");
  m_form7.Rectangle2 = part<RoundedRect>(m_screen, "Rectangle2");
  m_form7.Layout3 = part<QWidget>(m_screen, "Layout3");
  m_form7.Circle1 = part<RoundedRect>(m_screen, "Circle1");
  m_form7.Circle2 = part<RoundedRect>(m_screen, "Circle2");
  TutorialOverlay *o = m_overlay;
  m_steps->setRows({
      {QT_TR_NOOP("Coeficiente de Variação"),
       QT_TR_NOOP("No gráfico de CV é possível identificar as maiores larguras de aplicação com menor variação na "
                  "distribuição."),
       Following, Nowhere, QT_TR_NOOP("Próximo"),
       [this, o](Arrival &a) {
         a.flash = false;
         // Back at the start, the screen counts as left: the next activation
         // closes the tutorial unless "Próximo" is pressed again.
         openAtFirstStep();
         setLeft(true);
       }},
      {QT_TR_NOOP("Limitador de CV"),
       QT_TR_NOOP("O software permite que você defina o CV desejado para a aplicação, apresentando sugestões de "
                  "largura para esse CV."),
       Following, Preceding, QT_TR_NOOP("Próximo"),
       [this, o](Arrival &a) {
         if (!a.forward) {
           // Going back can only come from "Configure", where the overlay already lies over the
           // chart area; just the pointer has to slide across.
           pointUpAt(m_form7.Edit1, true);
           return;
         }
         // Moving on clears the mark that "Voltar" to the first step set, so
         // that a later activation (after the save dialog) does not end the tutorial.
         setLeft(false);
         const QWidget *layout3 = m_form7.Layout3;
         // mapTo() gives the chart area's top in screen coordinates. The move comes before the
         // card is placed below, because that sum subtracts the overlay's y.
         o->move(o->x(), layout3->mapTo(m_screen, QPoint(0, 0)).y());
         fitHeight(o, layout3->height());
         // Has to precede the next lines: it sets the resting y they read.
         pointUpAt(m_form7.Edit1, true);
         // The card keeps clear of the pointer, which reaches into the chart area.
         const int belowPointer = o->pointerRestingY() + 4 + TutorialPointer::Height + 6 - o->y();
         // Replaces the centring done by fitHeight(). With a chart area 500 high and a card 200
         // high the centre is y 150; if the pointer ends at 180, the card goes to 180. Both values
         // are relative to the overlay.
         o->moveCard(o->Rec_MSN->x(), qMax((layout3->height() - o->Rec_MSN->height()) / 2, belowPointer));
         o->openBack();
       }},
      {QT_TR_NOOP("Configure"),
       QT_TR_NOOP("Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será realizado."),
       Following, Preceding, QT_TR_NOOP("Observe"), [this](Arrival &) { pointUpAt(m_form7.Rectangle2, true); }},
      {QT_TR_NOOP("Salvar e alterar cor"),
       QT_TR_NOOP("Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível "
                  "salvar o gráfico como uma imagem."), Following, UsersTurn, nullptr,
       [this, o](Arrival &a) {
         if (a.forward) {
           // The limit, the switches and the chart are the user's.
           tutorial::playFrom(o->Anima_Tuto, o->height(), 0);
           stopUpPointer();
           // The pointer belongs to the screen, so folding the overlay would leave it standing
           // there.
           o->closePointer();
           o->openReturnButton();
           return;
         }
         showAboveButtons();
         o->Rec_Next->show();
         // Starts from 0 because toAtencao() closed the button.
         tutorial::playFrom(o->Anima_Rec_Next, 0, kNextWidth);
       }},
      {QT_TR_NOOP("Atenção"),
       QT_TR_NOOP("Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras mostradas "
                  "serão sugeridas na simulação."),
       Nowhere, Preceding, nullptr,
       [this](Arrival &a) {
         // Coming back from "Simulação", where the menu's shade was taken away to let the user
         // click there.
         if (!a.forward) shadeMenu(true);
         toAtencao();
       }},
      TutorialStep{QT_TR_NOOP("Simulação"), QT_TR_NOOP("Abra o menu lateral e ative a janela de simulação."), Nowhere,
                   Preceding, nullptr,
       [this, o](Arrival &) {
         pointAtMenu(Simulacao, 0);
         m_screen->menu()->Rec_Sombra->hide();
         o->closeNext();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::Simula), QT_TR_NOOP("Click aqui!"), kPointerWidth),
  });
  pointerOnScreen(o);

  Arc1 = makeArc(m_screen->content(), QStringLiteral("Arc1"), colors::DarkBlue, 0);
  Arc2 = makeArc(m_screen->content(), QStringLiteral("Arc2"), colors::DodgerBlue, 180);
  Arc3 = makeArc(o->Layout_Superior, QStringLiteral("Arc3"), colors::DarkBlue, 0);
  Arc4 = makeArc(o->Layout_Superior, QStringLiteral("Arc4"), colors::DodgerBlue, 180);
  Timer2 = o->animations().addTimer(this, QStringLiteral("Timer2"), 20);
  m_schemeWait = new SchemeWait(o, addWait(Timer2, Arc1, Arc2, kWaitMs, [this] { m_schemeWait->comeBack(); }));
  // The row has no forward step, so the end of this wait is what carries the tutorial on to
  // "Simulação".
  m_atencaoWait = addWait(o->Timer1, Arc3, Arc4, kWaitMs, [this] { m_steps->go(Simulacao); });

  connect(m_form7.Circle1, &RoundedRect::clicked, m_schemeWait, &SchemeWait::start);
  connect(m_screen->menu()->Anima_Menu, &FloatAnimation::Finish, this, &CvTutorial::refit);
  // The header is watched only for the two arcs inside it; the button and the chart area lead to
  // refit().
  for (QWidget *w : {static_cast<QWidget *>(m_form7.Circle1), m_form7.Layout3, o->Layout_Superior})
    w->installEventFilter(this);
}

bool CvTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::Resize && event->type() != QEvent::Move) return QObject::eventFilter(watched, event);
  if (watched == m_overlay->Layout_Superior) {
    const int w = m_overlay->Layout_Superior->width();
    // Keeps the arcs 20 units from the header's right edge: in a header 400 wide, x is 350 and the
    // 30 unit square ends at 380.
    Arc3->setGeometry(w - 50, 16, 30, 30);
    Arc4->setGeometry(w - 50, 16, 30, 30);
  } else {
    if (watched == m_form7.Circle1)
      for (ArcSpinner *arc : {Arc1, Arc2}) placeAround(m_form7.Circle1, arc);
    refit();
  }
  return QObject::eventFilter(watched, event);
}

void CvTutorial::refit() {
  TutorialOverlay *o = m_overlay;
  // As in the profile tutorial, the height animation and the wait keep control of the overlay
  // until they are done.
  if (o->isHidden() || o->Anima_Tuto->Running() || m_schemeWait->isRunning()) return;
  // A pointer sliding from one control to another is left alone too, since placing it now would
  // cut the slide short.
  const bool pointing = o->Rec_Click->width() > 0 && !o->Anima_Rec_Abre_Click->Running() &&
                        !o->Anima_Rec_Desliza_Click->Running();
  const QWidget *layout3 = m_form7.Layout3;
  switch (m_steps->current()) {
    case Limitador:
    case Configure:
      // Top and height both follow the chart area; x and width are kept.
      o->setGeometry(o->x(), layout3->mapTo(m_screen, QPoint(0, 0)).y(), o->width(), layout3->height());
      if (pointing)
        pointUpAt(m_steps->current() == Limitador ? static_cast<QWidget *>(m_form7.Edit1) : m_form7.Rectangle2,
                  false);
      return;
    case CvSalvar:
      o->resize(o->width(), clearOfButtons(o, m_form7.Circle1, 100));
      if (pointing) o->pointAt(m_form7.Circle2, kPointerWidth, false);
      return;
    case Simulacao:
      if (pointing) keepPointerAtMenu(Simulacao);
      return;
    default:
      return;
  }
}

void CvTutorial::resetLook() {
  // The upward arrow and its bob belong to the middle steps and must not carry over into a fresh
  // start.
  stopUpPointer();
  m_overlay->setGeometry(m_screen->content()->geometry());
}

// The opening state: overlay over the screen, menu collapsed and shaded.
void CvTutorial::arrive() { shadeMenu(true); }

void CvTutorial::activated() {
  SideMenu *menu = m_screen->menu();
  if (!menu->Rec_Sombra->isHidden() && menu->state() == 0) menu->Img_FecharClick();
}

// The pointer under `target`, its arrow pointing up at it, bobbing up and down.
void CvTutorial::pointUpAt(const QWidget *target, bool animate) {
  TutorialPointer *p = m_overlay->Rec_Click;
  p->setCaption(tr("Click aqui!"));
  p->setArrowRight(false);
  p->setArrowUp(true);
  // Screen coordinates, because pointerOnScreen() made the pointer a child of the screen.
  const QRect r(target->mapTo(m_screen, QPoint(0, 0)), target->size());
  // Brings the arrow's centre, not the pointer's, under the middle of the target. With the
  // target's centre at 300 and the arrow's centre 95 into the pointer, x is 205.
  const int x = r.center().x() - p->arrowImage()->geometry().center().x();
  m_overlay->setPointerRestingY(r.bottom() + 6);  // clear of the control at the top of its bob
  // An open pointer slides sideways and keeps its width; only a closed one goes through the
  // opening below.
  if (animate && p->width() > 0) {
    m_overlay->slidePointer(p->x(), x);
    return;
  }
  p->move(x, m_overlay->pointerRestingY());
  p->show();
  p->raise();
  if (animate) {
    // The opening animation is shared with other steps, so a delay left on it is cleared.
    m_overlay->Anima_Rec_Abre_Click->DelayMs = 0;
    tutorial::playFrom(m_overlay->Anima_Rec_Abre_Click, 0, kPointerWidth);
  } else {
    // The path refit() takes: full size at once, with nothing to wait for during a resize.
    p->resize(kPointerWidth, TutorialPointer::Height);
  }
  // Repeated calls while the window is resized would otherwise restart the bob each time.
  if (!m_overlay->Anima_Rec_Vai_Volta_Click_V->Running()) m_overlay->startPointerBob();
}

void CvTutorial::stopUpPointer() {
  m_overlay->stopUpPointer();
  m_overlay->Rec_Click->setArrowUp(false);
}

// The overlay over the screen but the bottom strip, the pointer at the round
// chart buttons.
void CvTutorial::showAboveButtons() {
  TutorialOverlay *o = m_overlay;
  stopUpPointer();
  o->stopPointerSwing();
  // Earlier steps moved the overlay down to the chart area. clearOfButtons() measures from the top
  // of the content, so the overlay has to start there for the height to fit.
  o->move(o->x(), o->screen()->content()->y());
  showOverlay();
  fitHeight(o, clearOfButtons(o, m_form7.Circle1, 100));
  o->Rec_Next->label()->setText(tr("Próximo"));
  o->closeReturnButton();
  // Takes over the caption the pointer already carries instead of setting a new one.
  pointAt(m_form7.Circle2, o->Rec_Click->caption()->text(), kPointerWidth, 0);
}

void CvTutorial::toAtencao() {
  TutorialOverlay *o = m_overlay;
  // Starts on every arrival, forward or back, so returning from "Simulação" leads there again once
  // the wait is over.
  m_atencaoWait->start();
  stopUpPointer();
  o->move(o->x(), o->screen()->content()->y());
  showOverlay();
  // Grows to the whole content area from the folded or shortened height the previous step left.
  fitHeight(o, o->screen()->content()->height());
  o->closePointer();
  // Without pointer and "next" button, the user can only read, wait or go back.
  o->closeNext();
}

void CvTutorial::comeBack() {
  // Other steps never free the screen here, so they need no way back.
  if (m_steps->current() == CvSalvar && m_overlay->isHidden()) showAboveButtons();
}

}  // namespace kov
