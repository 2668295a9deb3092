#include "help/tutorial_simulation.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/screen.h"

#include <QEvent>
#include <QLabel>

namespace kov {

namespace {

enum Step {
  Janela, Larguras, Simular, Explorar, Salvar, LinhaMedia, AtivarCamadas, AcioneBotao, AdicionarCamada, Esconder,
  AtualizarCor, Exportar
};

// Where the overlay lies: over the whole content area, over the drawing area
// only, below the top panel's button row, or left of the colour legend.
enum Area { Content, Drawing, BelowButtons, LeftOfLegend };

constexpr int kCardWidth = 415;
constexpr int kCardHeight = 224;
// The card's emblem strip, title and buttons around the text.
constexpr int kCardChrome = 62 + 52 + 8 + 50;
constexpr int kCaptionPointerWidth = 190;
constexpr int kArrowPointerWidth = 50;
constexpr int kGap = 8;

QRect inParent(const QWidget *w, const QWidget *parent) {
  return QRect(w->mapTo(parent->window(), QPoint(0, 0)) - parent->mapTo(parent->window(), QPoint(0, 0)), w->size());
}

}  // namespace

// --- SimulationTutorial ------------------------------------------------------

SimulationTutorial::SimulationTutorial(Screen *form8)
    : ScreenTutorial(form8, QStringLiteral("SimulationTutorial"),
                     TutorialOverlay::Options{/*exampleArea*/ false, /*pictureStrip*/ false, /*returnButton*/ true}) {}

void SimulationTutorial::build() {
  using namespace tutorial;
  m_form8.Layout3 = part<QWidget>(m_screen, "Layout3");
  m_form8.Layout5 = part<QWidget>(m_screen, "Layout5");
  m_form8.Layout6 = part<QWidget>(m_screen, "Layout6");
  m_form8.Rectangle8 = part<RoundedRect>(m_screen, "Rectangle8");
  m_form8.Rectangle9 = part<RoundedRect>(m_screen, "Rectangle9");
  m_form8.Rectangle13 = part<RoundedRect>(m_screen, "Rectangle13");
  m_form8.Rectangle14 = part<RoundedRect>(m_screen, "Rectangle14");
  m_form8.Circle2 = part<RoundedRect>(m_screen, "Circle2");
  m_form8.Circle3 = part<RoundedRect>(m_screen, "Circle3");
  m_form8.Circle5 = part<RoundedRect>(m_screen, "Circle5");
  m_form8.Img_Bandeira = part<SvgImage>(m_screen, "Img_Bandeira");
  m_form8.Float_Esconde_Ajustes = part<FloatAnimation>(m_screen, "Float_Esconde_Ajustes");
  setRestingCard(kCardWidth, kCardHeight);
  const auto layersNext = [this] { return layerToolsOpen() ? AdicionarCamada : Esconder; };
  QWidget *const layersButton = m_form8.Circle5;
  m_steps->setRows({
      {QT_TR_NOOP("Janela de Simulação"),
       QT_TR_NOOP("Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das aplicações."),
       Following, Nowhere, QT_TR_NOOP("Próximo"),
       [this](Arrival &a) {
         // Back at the start the screen counts as left: its next activation
         // closes the overlay and ends the tutorial.
         a.flash = false;
         setMenuShade(true);
         m_overlay->closeBack();
         setLayerTools(false);
         setLeft(true);
       }},
      TutorialStep{QT_TR_NOOP("Larguras do teste"),
       QT_TR_NOOP("Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as três "
                  "melhores larguras."),
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (a.forward) {
           // Going on clears the mark that "Voltar" set, so that a dialog of a
           // later step does not end the tutorial when the screen is activated again.
           setLeft(false);
           m_overlay->openBack();
           return;
         }
         collapseMenu();
         setMenuShade(true);
       }}.pointing(Aim::Up, m_form8.Rectangle8, QT_TR_NOOP("Teste aqui!"), kCaptionPointerWidth).over(Drawing),
      TutorialStep{QT_TR_NOOP("Simular"),
       QT_TR_NOOP("Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos campos "
                  "preenchidos ou no menu lateral."),
       Following, Preceding, QT_TR_NOOP("Próximo"),
       [this](Arrival &) {
         openMenu();
         setMenuShade(false);
       }}
          .pointing(Aim::Up, m_form8.Rectangle9, QT_TR_NOOP("Teste aqui!"), kCaptionPointerWidth)
          .over(Drawing)
          .outlining({m_form8.Rectangle9, m_screen->menu()->ExtraButtonRect}),
      {QT_TR_NOOP("Explorar"),
       QT_TR_NOOP("O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta passar o "
                  "mouse sobre a simulação. Experimente!"),
       UsersTurn, Preceding, QT_TR_NOOP("Explore"),
       [this](Arrival &) {
         collapseMenu();
         setMenuShade(true);
       }},
      TutorialStep{QT_TR_NOOP("Salvar"), QT_TR_NOOP("No canto superior direito, há a possibilidade de salvar a "
                                                    "simulação como uma imagem."),
                   Following, UsersTurn}
          .pointing(Aim::Up, m_form8.Circle2, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Linha média"),
                   QT_TR_NOOP("Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma "
                              "distribuição totalmente homogênea.")}
          .pointing(Aim::Up, m_form8.Circle3, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Ativar camadas"),
       QT_TR_NOOP("Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas "
                  "individualmente."),
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (!a.forward) setLayerTools(false);
       },
       nullptr, [this] { return layerToolsOpen() ? AdicionarCamada : AcioneBotao; }}
          .pointing(Aim::Up, layersButton, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Acione o botão"), QT_TR_NOOP("Para continuar click no botão informado"), Following,
                   AtivarCamadas, nullptr, nullptr, nullptr, layersNext}
          .pointing(Aim::Up, layersButton, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Adicionar camada"),
                   QT_TR_NOOP("Para adicionar uma camada, importe um arquivo CSV e informe o número de passagem do "
                              "arquivo importado."),
                   Esconder, AtivarCamadas}
          .pointing(Aim::Up, layersButton, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Esconder"),
       QT_TR_NOOP("Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta clicar na "
                  "bandeira no canto superior esquerdo."),
       Following, AtivarCamadas, nullptr,
       [this](Arrival &a) {
         if (a.forward) setLayerTools(true);
         else setMenuShade(true);
       }}
          .pointing(Aim::Up, m_form8.Img_Bandeira, "", kArrowPointerWidth)
          .over(BelowButtons),
      TutorialStep{QT_TR_NOOP("Atualizar cor"),
       QT_TR_NOOP("Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência e "
                  "atualize no botão."),
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (!a.forward) m_overlay->openNext();
       }}
          .pointing(Aim::Right, m_form8.Rectangle13, QT_TR_NOOP("Teste aqui!"))
          .over(LeftOfLegend)
          .outlining({m_form8.Rectangle14}),
      TutorialStep{QT_TR_NOOP("Exportar"), QT_TR_NOOP("Para ir à próxima página, no menu lateral, selecione a função "
                                                      "exportação."), Nowhere,
                   Preceding, nullptr,
       [this](Arrival &) {
         setMenuShade(false);
         m_overlay->closeNext();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::EXP), QT_TR_NOOP("Click aqui!")),
  });
  connect(m_steps, &TutorialEngine::entered, this, &SimulationTutorial::arrange);
  TutorialOverlay *o = m_overlay;
  tutorial::Animations &animations = o->animations();

  // A size smaller than on the other screens: the steps share the screen with
  // the controls they talk about.
  o->Lab_Informs->setFont(fonts::ui(17));

  // The overlay moves between areas in one movement; its target is read from
  // the controls on every frame, so it arrives where they are.
  Anima_Tuto_Area = animations.add(this, QStringLiteral("Anima_Tuto_Area"), [this](double t) {
    const QRect to = areaOf(m_steps->current());
    const auto lerp = [t](int a, int b) { return a + qRound((b - a) * t); };
    m_overlay->setGeometry(lerp(m_areaFrom.x(), to.x()), lerp(m_areaFrom.y(), to.y()),
                           lerp(m_areaFrom.width(), to.width()), lerp(m_areaFrom.height(), to.height()));
  }, 500, QEasingCurve::InOutCirc);
  Anima_Tuto_Area->StopValue = 1;
  connect(Anima_Tuto_Area, &FloatAnimation::Finish, this, &SimulationTutorial::place);

  Contorno_Rectangle9 = outlineOf(m_form8.Rectangle9);
  Contorno_Rec_Simular = outlineOf(m_screen->menu()->ExtraButtonRect);
  Contorno_Rectangle14 = outlineOf(m_form8.Rectangle14);

  // The steps follow their controls when the window, the menu, the top panel
  // or the layer tools move them.
  for (QWidget *w : std::initializer_list<QWidget *>{m_screen->content(), m_form8.Layout3, m_form8.Layout6,
                                                      m_form8.Circle2, m_form8.Circle3, m_form8.Circle5,
                                                      m_form8.Img_Bandeira, m_form8.Rectangle8, m_form8.Rectangle13,
                                                      m_screen->menu()->entry(MenuEntry::EXP)})
    w->installEventFilter(this);

}

bool SimulationTutorial::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type t = event->type();
  if (t == QEvent::Resize || t == QEvent::Move || t == QEvent::Show || t == QEvent::Hide) {
    // After the overlay has followed the content area (its own filter runs
    // after the layout moved these controls), once for a burst of changes.
    if (!m_placePending) {
      m_placePending = true;
      QMetaObject::invokeMethod(this, [this] {
        m_placePending = false;
        place();
      }, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

QRect SimulationTutorial::areaOf(int index) const {
  const QRect content = m_screen->content()->geometry();
  if (index < 0) return content;
  switch (m_steps->row(index).area) {
    case Drawing: {
      // From just below the width fields, so that the pointer's arrow, which
      // the overlay clips, reaches them.
      const QWidget *fields = m_form8.Layout5;
      const int top = fields->isVisible() ? inParent(fields, m_screen).bottom() + 2
                                          : inParent(m_form8.Layout3, m_screen).top();
      return QRect(content.x(), top, content.width(), content.bottom() - top + 1);
    }
    case BelowButtons: {
      // The panel's title and button row stay free.
      const int top = inParent(m_form8.Layout6, m_screen).bottom() + 2;
      return QRect(content.x(), top, content.width(), content.bottom() - top + 1);
    }
    case LeftOfLegend: {
      // The legend and its colour pickers stay free; the pointer, inside the
      // overlay, reaches the legend's edge.
      const int right = inParent(m_form8.Rectangle13, m_screen).left() - 4;
      return QRect(content.x(), content.y(), qMax(0, right - content.x()), content.height());
    }
  }
  return content;
}

void SimulationTutorial::arrange(int index) {
  m_areaFrom = m_overlay->geometry();
  if (areaOf(index) != m_areaFrom) Anima_Tuto_Area->play(false);
  aimPointer(index, true);
  place();
}

void SimulationTutorial::place() {
  const int index = m_steps->current();
  if (index < 0 || m_overlay->isHidden()) return;
  if (!Anima_Tuto_Area->Running()) m_overlay->setGeometry(areaOf(index));
  const TutorialStep &row = m_steps->row(index);
  if (row.aim == tutorial::Aim::Up) {
    placeUpPointer(index);
  } else if (row.aim != tutorial::Aim::None && m_overlay->Rec_Click->width() > 0 &&
             !m_overlay->Anima_Rec_Abre_Click->Running()) {
    m_overlay->pointAt(row.target, kCaptionPointerWidth, false);
  }
  placeCard();
}

void SimulationTutorial::placeUpPointer(int index) {
  const TutorialStep &row = m_steps->row(index);
  TutorialPointer *pointer = m_overlay->Rec_Click;
  if (!row.target || m_overlay->Anima_Rec_Desliza_Click->Running()) return;
  const QRect r = inParent(row.target, m_overlay);
  // The arrow's tip just below the control's centre: the arrow stands left of
  // a caption, or alone in the middle.
  const int arrowCentre = *row.caption ? 28 : row.pointerWidth / 2;
  // Never above the overlay, which would cut it off: "Simular Projeto" lies
  // inside the fields' panel, whose lower edge the overlay leaves free.
  m_overlay->setPointerRestingY(qMax(r.bottom() + 4, 0));
  pointer->move(r.center().x() - arrowCentre, m_overlay->pointerRestingY());
}

void SimulationTutorial::aimPointer(int index, bool animate) {
  using tutorial::Aim;
  TutorialOverlay *o = m_overlay;
  TutorialPointer *pointer = o->Rec_Click;
  const TutorialStep &row = m_steps->row(index);
  const QString caption = m_steps->captionOf(index);
  const bool sameAim = row.aim == m_aim && pointer->width() > 0 && pointer->caption()->text() == caption;
  m_aim = row.aim;
  if (row.aim == Aim::None) {
    o->stopUpPointer();
    o->closePointer();
    return;
  }
  if (row.aim == Aim::Up) {
    if (sameAim && animate) {
      // Along the button row: the pointer slides to the next control.
      const int from = pointer->x();
      o->Anima_Rec_Desliza_Click->Stop();
      placeUpPointer(index);
      o->slidePointer(from, pointer->x());
      return;
    }
    o->closePointer();
    o->Anima_Rec_Desliza_Click->Stop();
    pointer->setArrowRight(false);
    pointer->setCaption(caption);
    pointer->setArrowUp(true);
    pointer->show();
    pointer->raise();
    placeUpPointer(index);
    tutorial::playFrom(o->Anima_Rec_Abre_Click, 0, pointer->widthFor(row.pointerWidth), animate ? 1000 : 0);
    o->startPointerBob();
    return;
  }
  o->stopUpPointer();
  if (!sameAim) o->closePointer();
  pointer->setArrowUp(false);
  pointer->setCaption(caption);
  pointer->setArrowRight(row.aim == Aim::Right);
  o->pointAt(row.target, kCaptionPointerWidth, animate);
  o->startPointerSwing(4);
}

void SimulationTutorial::placeCard() {
  TutorialOverlay *o = m_overlay;
  if (o->Anima_Rec_msn_X->Running() || o->Anima_Rec_msn_Y->Running()) return;
  // Centred, unless that covers the pointer or "Sair": then above or below
  // the pointer, and left of "Sair", narrower if it must be.
  const QRect pointer = o->Rec_Click->width() > 0 ? o->Rec_Click->geometry().adjusted(-4, -4, 4, 4) : QRect();
  const QRect exit = o->Rec_Sair->geometry().adjusted(-kGap, -kGap, kGap, kGap);
  const int widths[] = {qMin(kCardWidth, qMax(0, o->width() - 2 * kGap)), qMax(0, exit.left() - kGap)};
  for (int w : widths) {
    // Tall enough for the step's text below the title.
    const int textHeight = o->Lab_Informs->heightForWidth(w - 40);
    const int h = qMax(kCardHeight, kCardChrome + textHeight);
    const int ys[] = {(o->height() - h) / 2, pointer.top() - kGap - h, pointer.bottom() + kGap + 1};
    const int xs[] = {(o->width() - w) / 2, exit.left() - w, kGap};
    for (int y : ys) {
      for (int x : xs) {
        const QRect card(qMax(kGap, x), y, w, h);
        if (y < 0 || card.bottom() >= o->height() || card.right() >= o->width()) continue;
        if (card.intersects(pointer) || card.intersects(exit)) continue;
        o->placeCard(card.x(), card.y(), w, h);
        return;
      }
    }
  }
  o->centreCard(widths[0], kCardHeight);
}

// Open when Circle5 shows the tools' navy.
bool SimulationTutorial::layerToolsOpen() const {
  return m_form8.Circle5->fill() == QColor::fromRgba(colors::Navy);
}

void SimulationTutorial::setLayerTools(bool open) {
  if (layerToolsOpen() != open) m_form8.Circle5->click();
}

void SimulationTutorial::arrive() {
  m_aim = tutorial::Aim::None;
  if (m_form8.Float_Esconde_Ajustes->Tag == 1) m_form8.Img_Bandeira->click();
  setLayerTools(false);
  place();
}

// The user's turn: the drawing is free to explore.
void SimulationTutorial::stepAside() {
  TutorialOverlay *o = m_overlay;
  Anima_Tuto_Area->Stop();
  o->Anima_Rec_Vai_Volta_Click_V->Stop();
  o->closePointer();
  m_aim = tutorial::Aim::None;
  o->hide();
  setMenuShade(true);
  o->openReturnButton();
}

void SimulationTutorial::comeBack() {
  TutorialOverlay *o = m_overlay;
  o->closeReturnButton();
  o->Rec_Next->label()->setText(tr("Próximo"));
  o->setGeometry(areaOf(Salvar));
  o->show();
  o->raise();
  setMenuShade(true);
  m_steps->go(Salvar);
}

void SimulationTutorial::resetLook() {
  m_aim = tutorial::Aim::None;
  m_overlay->Rec_Click->setArrowUp(false);
}

void attachSimulationTutorial(Screen *form8) { new SimulationTutorial(form8); }

}  // namespace kov
