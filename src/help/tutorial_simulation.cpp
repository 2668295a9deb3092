#include "help/tutorial_simulation.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app/tags.h"
#include "simulation/form8.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kov {

namespace {

enum Step {
  Janela, Larguras, Simular, Explorar, Salvar, LinhaMedia, AtivarCamadas, AcioneBotao, AdicionarCamada, Esconder,
  AtualizarCor, Exportar
};

// Where the overlay lies: over the whole content area, over the drawing area
// only, below the top panel's button row, or left of the colour legend.
enum class Area { Content, Drawing, BelowButtons, LeftOfLegend };
// How the pointer points: not at all, upwards from below its control (with a
// caption or the arrow alone), or sideways.
enum class Aim { None, Up, UpArrowOnly, Right, Left };
enum Target { NoTarget, Fields, SimulateButton, SaveButton, MeanButton, LayersButton, Flag, Legend, ReportEntry };
enum Outlines { NoOutline = 0, SimulateOutlines = 1, ProjectSwatch = 2 };

// Where a step lays its overlay, its pointer and its outlines.
struct StepLook {
  Area area;
  Aim aim;
  Target target;
  const char *caption;
  int outlines;
};

const StepLook kLooks[] = {
    {Area::Content, Aim::None, NoTarget, "", NoOutline},                          // Janela de Simulação
    {Area::Drawing, Aim::Up, Fields, "Teste aqui!", NoOutline},                   // Larguras do teste
    {Area::Drawing, Aim::Up, SimulateButton, "Teste aqui!", SimulateOutlines},    // Simular
    {Area::Content, Aim::None, NoTarget, "", NoOutline},                          // Explorar
    {Area::BelowButtons, Aim::UpArrowOnly, SaveButton, "", NoOutline},            // Salvar
    {Area::BelowButtons, Aim::UpArrowOnly, MeanButton, "", NoOutline},            // Linha média
    {Area::BelowButtons, Aim::UpArrowOnly, LayersButton, "", NoOutline},          // Ativar camadas
    {Area::BelowButtons, Aim::UpArrowOnly, LayersButton, "", NoOutline},          // Acione o botão
    {Area::BelowButtons, Aim::UpArrowOnly, LayersButton, "", NoOutline},          // Adicionar camada
    {Area::BelowButtons, Aim::UpArrowOnly, Flag, "", NoOutline},                  // Esconder
    {Area::LeftOfLegend, Aim::Right, Legend, "Teste aqui!", ProjectSwatch},       // Atualizar cor
    {Area::Content, Aim::Left, ReportEntry, "Click aqui!", NoOutline},            // Exportar
};

constexpr int kCardWidth = 415;
constexpr int kCardHeight = 224;
// The card's emblem strip, title and buttons around the text.
constexpr int kCardChrome = 62 + 52 + 8 + 50;
constexpr int kCaptionPointerWidth = 190;
constexpr int kArrowPointerWidth = 50;
constexpr int kArrowWidth = 40;
constexpr int kArrowHeight = 28;
constexpr int kGap = 8;

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

QRect inParent(const QWidget *w, const QWidget *parent) {
  return QRect(w->mapTo(parent->window(), QPoint(0, 0)) - parent->mapTo(parent->window(), QPoint(0, 0)), w->size());
}

// The pointer's arrow, turned to point upwards at the control above it.
class UpArrow : public QWidget {
 public:
  UpArrow(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const double c = w / 2;
    QPainterPath path;
    path.moveTo(c, 1);
    path.lineTo(c + h / 2 - 2, h / 2);
    path.lineTo(c + 5, h / 2);
    path.lineTo(c + 5, h - 1);
    path.lineTo(c - 5, h - 1);
    path.lineTo(c - 5, h / 2);
    path.lineTo(c - h / 2 + 2, h / 2);
    path.closeSubpath();
    p.fillPath(path, colors::argb(colors::DarkBlue));
  }
};

}  // namespace

// --- RunningOutline -----------------------------------------------------------

RunningOutline::RunningOutline(QWidget *target, tutorial::Animations &animations)
    : QWidget(target->parentWidget()), m_target(target) {
  setObjectName(target->objectName() + QStringLiteral("_Contorno"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_run = animations.add(this, QStringLiteral("GradientAnimation_") + target->objectName(), [this](double t) {
    m_phase = t;
    update();
  }, 1000);
  m_run->StopValue = 1;
  m_run->AutoReverse = true;
  m_run->Loop = true;
  target->installEventFilter(this);
  hide();
}

void RunningOutline::setOn(bool on) {
  m_on = on;
  if (on) {
    m_run->Start();
  } else {
    m_run->Stop();
  }
  follow();
}

void RunningOutline::follow() {
  // A little larger than its control, so the border runs round it.
  setGeometry(m_target->geometry().adjusted(-3, -3, 3, 3));
  setVisible(m_on && m_target->isVisible());
  if (isVisible()) raise();
}

bool RunningOutline::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type t = event->type();
  if (watched == m_target && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide))
    follow();
  return QWidget::eventFilter(watched, event);
}

void RunningOutline::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient border(0, 0, width(), height());
  const double mid = 0.1 + 0.8 * m_phase;
  border.setColorAt(0, colors::argb(colors::DarkBlue));
  border.setColorAt(mid, colors::argb(colors::DodgerBlue));
  border.setColorAt(1, colors::argb(colors::DarkBlue));
  p.setPen(QPen(QBrush(border), 3));
  const auto *rounded = qobject_cast<RoundedRect *>(m_target);
  const double r = rounded ? rounded->radius() + 3 : 6;
  p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), r, r);
}

// --- SimulationTutorial ------------------------------------------------------

SimulationTutorial::SimulationTutorial(TForm8 *form8)
    : ScreenTutorial(form8, QStringLiteral("SimulationTutorial"),
                     TutorialOverlay::Options{/*exampleArea*/ false, /*pictureStrip*/ false, /*returnButton*/ true}),
      m_form8(form8) {
  using namespace tutorial;
  setRestingCard(kCardWidth, kCardHeight);
  const auto layersNext = [this] { return layerToolsOpen() ? AdicionarCamada : Esconder; };
  m_steps->setRows({
      {"Janela de Simulação",
       "Aqui, você pode testar diferentes larguras de trabalho e visualizar a sobreposição das aplicações.",
       Following, Nowhere, "Próximo",
       [this](Arrival &a) {
         // Back at the start the screen counts as left: its next activation
         // closes the overlay and ends the tutorial.
         a.flash = false;
         setMenuShade(true);
         m_overlay->closeBack();
         setLayerTools(false);
         setTag(m_overlay->Rec_Sair, 1);
       }},
      {"Larguras do teste",
       "Inicialmente, digite as larguras que você deseja testar. Observe que o software informa as três melhores "
       "larguras.",
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (a.forward) {
           // Going on clears the mark that "Voltar" set, so that a dialog of a
           // later step does not end the tutorial when the screen is activated again.
           setTag(m_overlay->Rec_Sair, 0);
           m_overlay->openBack();
           return;
         }
         collapseMenu();
         setMenuShade(true);
       }},
      {"Simular",
       "Para atualizar a simulação com as larguras escolhidas, utilize o botão azul acima dos campos preenchidos ou "
       "no menu lateral.",
       Following, Preceding, "Próximo",
       [this](Arrival &) {
         openMenu();
         setMenuShade(false);
       }},
      {"Explorar",
       "O software tem a funcionalidade de visualizar os valores simulados em cada posição. Basta passar o mouse "
       "sobre a simulação. Experimente!",
       UsersTurn, Preceding, "Explore",
       [this](Arrival &) {
         collapseMenu();
         setMenuShade(true);
       }},
      {"Salvar", "No canto superior direito, há a possibilidade de salvar a simulação como uma imagem.", Following,
       UsersTurn},
      {"Linha média",
       "Neste botão, você ativa uma linha que demonstra, a partir da média, a posição de uma distribuição "
       "totalmente homogênea."},
      {"Ativar camadas",
       "Aqui é possível ativar as ferramentas de camadas, permitindo importar até duas camadas individualmente.",
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (!a.forward) setLayerTools(false);
       },
       nullptr, [this] { return layerToolsOpen() ? AdicionarCamada : AcioneBotao; }},
      {"Acione o botão", "Para continuar click no botão informado", Following, AtivarCamadas, nullptr, nullptr,
       nullptr, layersNext},
      {"Adicionar camada",
       "Para adicionar uma camada, importe um arquivo CSV e informe o número de passagem do arquivo importado.",
       Esconder, AtivarCamadas},
      {"Esconder",
       "Para facilitar a visualização da simulação, é possível esconder o menu superior. Basta clicar na bandeira no "
       "canto superior esquerdo.",
       Following, AtivarCamadas, nullptr,
       [this](Arrival &a) {
         if (a.forward) setLayerTools(true);
         else setMenuShade(true);
       }},
      {"Atualizar cor",
       "Para customizar a simulação, clique na cor da camada, selecione uma nova cor/transparência e atualize no "
       "botão.",
       Following, Preceding, nullptr,
       [this](Arrival &a) {
         if (!a.forward) m_overlay->openNext();
       }},
      {"Exportar", "Para ir à próxima página, no menu lateral, selecione a função exportação.", Nowhere, Preceding,
       nullptr,
       [this](Arrival &) {
         setMenuShade(false);
         m_overlay->closeNext();
       }},
  });
  connect(m_steps, &TutorialEngine::entered, this, &SimulationTutorial::arrange);
  TutorialOverlay *o = m_overlay;
  tutorial::Animations &animations = o->animations();

  // A size smaller than on the other screens: the steps share the screen with
  // the controls they talk about.
  o->Lab_Informs->setFont(fonts::ui(17));
  m_upArrow = new UpArrow(o->Rec_Click, QStringLiteral("Image13_Cima"));
  m_upArrow->hide();
  o->Rec_Click->installEventFilter(this);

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
  Anima_Rec_Move_Click_X = animations.add(this, QStringLiteral("Anima_Rec_Move_Click_X"), [this](double x) {
    m_overlay->Rec_Click->move(qRound(x), m_overlay->Rec_Click->y());
  }, 500);
  Anima_Rec_Vai_Volta_Click_Y = animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Click_Y"), [this](double dy) {
    m_overlay->Rec_Click->move(m_overlay->Rec_Click->x(), m_pointerY + qRound(dy));
  }, 1000);
  Anima_Rec_Vai_Volta_Click_Y->StartValue = -4;
  Anima_Rec_Vai_Volta_Click_Y->StopValue = 4;
  Anima_Rec_Vai_Volta_Click_Y->AutoReverse = true;
  Anima_Rec_Vai_Volta_Click_Y->Loop = true;

  Contorno_Rectangle9 = new RunningOutline(form8->Rectangle9, animations);
  Contorno_Rec_Simular = new RunningOutline(form8->menu()->ExtraButtonRect, animations);
  Contorno_Rectangle14 = new RunningOutline(form8->Rectangle14, animations);

  // The steps follow their controls when the window, the menu, the top panel
  // or the layer tools move them.
  for (QWidget *w : std::initializer_list<QWidget *>{form8->Layout1, form8->Layout3, form8->Layout6, form8->Circle2, form8->Circle3,
                                                      form8->Circle5, form8->Img_Bandeira, form8->Rectangle8,
                                                      form8->Rectangle13, form8->menu()->entry(MenuEntry::EXP)})
    w->installEventFilter(this);

}

bool SimulationTutorial::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type t = event->type();
  if (watched == m_overlay->Rec_Click) {
    if (t == QEvent::Resize) {
      // Where the stock arrow stands: centred alone, or left of the caption.
      const QWidget *p = m_overlay->Rec_Click;
      const int x = m_overlay->Rec_Click->caption()->text().isEmpty() ? (p->width() - kArrowWidth) / 2 : 8;
      m_upArrow->setGeometry(x, (p->height() - kArrowHeight) / 2, kArrowWidth, kArrowHeight);
    }
  } else if (t == QEvent::Resize || t == QEvent::Move || t == QEvent::Show || t == QEvent::Hide) {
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
  const QRect content = m_form8->Layout1->geometry();
  if (index < 0) return content;
  switch (kLooks[index].area) {
    case Area::Content:
      return content;
    case Area::Drawing: {
      // From just below the width fields, so that the pointer's arrow, which
      // the overlay clips, reaches them.
      const QWidget *fields = m_form8->Layout5;
      const int top = fields->isVisible() ? inParent(fields, m_form8).bottom() + 2
                                          : inParent(m_form8->Layout3, m_form8).top();
      return QRect(content.x(), top, content.width(), content.bottom() - top + 1);
    }
    case Area::BelowButtons: {
      // The panel's title and button row stay free.
      const int top = inParent(m_form8->Layout6, m_form8).bottom() + 2;
      return QRect(content.x(), top, content.width(), content.bottom() - top + 1);
    }
    case Area::LeftOfLegend: {
      // The legend and its colour pickers stay free; the pointer, inside the
      // overlay, reaches the legend's edge.
      const int right = inParent(m_form8->Rectangle13, m_form8).left() - 4;
      return QRect(content.x(), content.y(), qMax(0, right - content.x()), content.height());
    }
  }
  return content;
}

QWidget *SimulationTutorial::targetOf(int index) const {
  switch (index < 0 ? NoTarget : kLooks[index].target) {
    case Fields: return m_form8->Rectangle8;
    case SimulateButton: return m_form8->Rectangle9;
    case SaveButton: return m_form8->Circle2;
    case MeanButton: return m_form8->Circle3;
    case LayersButton: return m_form8->Circle5;
    case Flag: return m_form8->Img_Bandeira;
    case Legend: return m_form8->Rectangle13;
    case ReportEntry: return m_form8->menu()->entry(MenuEntry::EXP);
    case NoTarget: return nullptr;
  }
  return nullptr;
}

void SimulationTutorial::arrange(int index) {
  m_areaFrom = m_overlay->geometry();
  if (areaOf(index) != m_areaFrom) Anima_Tuto_Area->play(false);
  aimPointer(index, true);
  showOutlines(index);
  place();
}

void SimulationTutorial::place() {
  const int index = m_steps->current();
  if (index < 0 || m_overlay->isHidden()) return;
  if (!Anima_Tuto_Area->Running()) m_overlay->setGeometry(areaOf(index));
  const Aim aim = kLooks[index].aim;
  if (aim == Aim::Up || aim == Aim::UpArrowOnly) {
    placeUpPointer(index);
  } else if ((aim == Aim::Right || aim == Aim::Left) && m_overlay->Rec_Click->width() > 0 &&
             !m_overlay->Anima_Rec_Abre_Click->Running()) {
    m_overlay->pointAt(targetOf(index), kCaptionPointerWidth, false);
  }
  placeCard();
}

void SimulationTutorial::placeUpPointer(int index) {
  QWidget *target = targetOf(index);
  TutorialPointer *pointer = m_overlay->Rec_Click;
  if (!target || Anima_Rec_Move_Click_X->Running()) return;
  const QRect r = inParent(target, m_overlay);
  // The arrow's tip just below the control's centre.
  const int arrowCentre = kLooks[index].aim == Aim::Up ? 8 + kArrowWidth / 2 : kArrowPointerWidth / 2;
  // Never above the overlay, which would cut it off: "Simular Projeto" lies
  // inside the fields' panel, whose lower edge the overlay leaves free.
  m_pointerY = qMax(r.bottom() + 4, 0);
  pointer->move(r.center().x() - arrowCentre, m_pointerY);
}

void SimulationTutorial::aimPointer(int index, bool animate) {
  TutorialOverlay *o = m_overlay;
  TutorialPointer *pointer = o->Rec_Click;
  const StepLook &row = kLooks[index];
  const int aim = int(row.aim);
  const bool sameAim = aim == m_aim && pointer->width() > 0;
  m_aim = aim;
  if (row.aim == Aim::None) {
    Anima_Rec_Vai_Volta_Click_Y->Stop();
    Anima_Rec_Move_Click_X->Stop();
    o->closePointer();
    return;
  }
  const bool up = row.aim == Aim::Up || row.aim == Aim::UpArrowOnly;
  if (up) {
    const int width = row.aim == Aim::Up ? kCaptionPointerWidth : kArrowPointerWidth;
    if (sameAim && animate) {
      // Along the button row: the pointer slides to the next control.
      const int from = pointer->x();
      Anima_Rec_Move_Click_X->Stop();
      placeUpPointer(index);
      tutorial::playFrom(Anima_Rec_Move_Click_X, from, pointer->x());
      return;
    }
    o->closePointer();
    Anima_Rec_Move_Click_X->Stop();
    pointer->setArrowRight(false);
    pointer->setCaption(text(row.caption));
    pointer->arrowImage()->hide();
    m_upArrow->show();
    pointer->show();
    pointer->raise();
    placeUpPointer(index);
    tutorial::playFrom(o->Anima_Rec_Abre_Click, 0, width, animate ? 1000 : 0);
    Anima_Rec_Vai_Volta_Click_Y->Start();
    return;
  }
  Anima_Rec_Vai_Volta_Click_Y->Stop();
  Anima_Rec_Move_Click_X->Stop();
  if (!sameAim) o->closePointer();
  m_upArrow->hide();
  pointer->arrowImage()->show();
  pointer->setCaption(text(row.caption));
  pointer->setArrowRight(row.aim == Aim::Right);
  o->pointAt(targetOf(index), kCaptionPointerWidth, animate);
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

void SimulationTutorial::showOutlines(int index) {
  const int outlines = index < 0 ? NoOutline : kLooks[index].outlines;
  Contorno_Rectangle9->setOn(outlines & SimulateOutlines);
  Contorno_Rec_Simular->setOn(outlines & SimulateOutlines);
  Contorno_Rectangle14->setOn(outlines & ProjectSwatch);
}

// Open when Circle5 shows the tools' navy.
bool SimulationTutorial::layerToolsOpen() const {
  return m_form8->Circle5->fill() == QColor::fromRgba(colors::Navy);
}

void SimulationTutorial::setLayerTools(bool open) {
  if (layerToolsOpen() != open) m_form8->Circle5Click();
}

void SimulationTutorial::arrive() {
  m_aim = int(Aim::None);
  showOutlines(Janela);
  if (m_form8->Float_Esconde_Ajustes->Tag == 1) m_form8->Img_BandeiraClick();
  setLayerTools(false);
  place();
}

// The user's turn: the drawing is free to explore.
void SimulationTutorial::stepAside() {
  TutorialOverlay *o = m_overlay;
  Anima_Tuto_Area->Stop();
  Anima_Rec_Vai_Volta_Click_Y->Stop();
  o->closePointer();
  m_aim = int(Aim::None);
  o->hide();
  setMenuShade(true);
  o->openReturnButton();
}

void SimulationTutorial::comeBack() {
  TutorialOverlay *o = m_overlay;
  o->closeReturnButton();
  o->Rec_Next->label()->setText(QStringLiteral("Próximo"));
  o->setGeometry(areaOf(Salvar));
  o->show();
  o->raise();
  setMenuShade(true);
  m_steps->go(Salvar);
}

void SimulationTutorial::resetLook() {
  showOutlines(-1);
  m_aim = int(Aim::None);
  m_upArrow->hide();
  m_overlay->Rec_Click->arrowImage()->show();
}

void attachSimulationTutorial(TForm8 *form8) { new SimulationTutorial(form8); }

}  // namespace kov
