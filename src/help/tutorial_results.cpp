#include "help/tutorial_results.h"

#include "analysis/form5.h"
#include "app/colors.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/tags.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "help/tutorial_home.h"

#include <qcustomplot.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace kov {

namespace {

constexpr int kTickMs = 20;
constexpr int kWaitMs = 4000;
constexpr int kPointerWidth = 190;
constexpr int kFirstNextWidth = 140;
constexpr int kNextWidth = 130;
constexpr int kCardWidth = 441;
constexpr int kCardHeight = 333;

struct StepText {
  const char *title;
  const char *text;
};

const char kSalvarText[] =
    "Nestes botões, você pode escolher a cor preta ou branca para seu gráfico, além de ser possível salvar o "
    "gráfico como uma imagem.";

enum ResultsStep { Pagina, ProximaPagina };
const StepText kResultsSteps[] = {
    {"Página de resultados",
     "Nesta página, você pode visualizar os coeficientes de variação obtidos nos respectivos sistemas de "
     "aplicação."},
    {"Próxima página", "Click no botão dedicado à abertura da página do gráfico de perfil."},
};

enum ProfileStep { Perfil, PerfilSalvar, GraficoCV };
const StepText kProfileSteps[] = {
    {"Perfil",
     "O gráfico de perfil permite que você identifique as tendências de distribuição do seu equipamento."},
    {"Salvar e alterar cor", kSalvarText},
    {"Gráfico de CV", "Vá para a janela do gráfico de coeficiente de variação (CV)."},
};

enum CvStep { Coeficiente, Limitador, Configure, CvSalvar, Atencao, Simulacao };
const StepText kCvSteps[] = {
    {"Coeficiente de Variação",
     "No gráfico de CV é possível identificar as maiores larguras de aplicação com menor variação na "
     "distribuição."},
    {"Limitador de CV",
     "O software permite que você defina o CV desejado para a aplicação, apresentando sugestões de largura para "
     "esse CV."},
    {"Configure",
     "Agora é a sua vez, escolha um limite para o CV e ative o tipo de percurso que será realizado."},
    {"Salvar e alterar cor", kSalvarText},
    {"Atenção",
     "Lembre-se de desativar as configurações de limitação de CV, caso contrário as larguras mostradas serão "
     "sugeridas na simulação."},
    {"Simulação", "Abra o menu lateral e ative a janela de simulação."},
};

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// The step shown: the title's row in the screen's table, -1 for any other title.
template <std::size_t N>
int indexOf(const TutorialOverlay *o, const StepText (&steps)[N]) {
  const QString title = o->step();
  for (std::size_t i = 0; i < N; ++i)
    if (title == text(steps[i].title)) return int(i);
  return -1;
}

void showStep(TutorialOverlay *o, const StepText &step, bool flash = true) {
  o->setStep(text(step.title), text(step.text), flash);
}

void setNextLabel(TutorialOverlay *o, const char *label) { o->Rec_Next->label()->setText(text(label)); }

bool opensOnArrival(const Screen *screen) {
  return tutorial::running() && tutorial::screenLeft(screen) != 1 && arrivalFlag() == 1;
}

void shadeMenu(Screen *screen, bool on) {
  SideMenu *menu = screen->menu();
  if (on && menu->state() == 0) menu->Img_FecharClick();
  menu->Rec_Sombra->setVisible(on);
  if (on) menu->Rec_Sombra->raise();
}

// The overlay's height animates; the card stays centred in the new height.
void fitHeight(TutorialOverlay *o, int height) {
  tutorial::playFrom(o->Anima_Tuto, o->height(), height);
  o->moveCard(o->Rec_MSN->x(), (height - o->Rec_MSN->height()) / 2);
}

void showOverlay(TutorialOverlay *o) {
  o->show();
  o->raise();
  o->Rec_Click->raise();
}

// The overlay's height that leaves the row of round chart buttons free: the
// window height less `gap` by design, and never over the buttons.
int clearOfButtons(const TutorialOverlay *o, const QWidget *button, int gap) {
  const QWidget *content = o->screen()->content();
  const int buttonTop = button->mapTo(content, QPoint(0, 0)).y();
  return qMax(0, qMin(content->height() - gap, buttonTop - 5));
}

// The end of a colour-scheme wait: the overlay grows back to where it stood
// and the pointer at the chart buttons moves again.
void comeBackAfterScheme(TutorialOverlay *o, int height) {
  showOverlay(o);
  fitHeight(o, height);
  o->startPointerSwing(4);
}

void pointAtOpening(TutorialOverlay *o, const QWidget *target, const QString &caption, int delayMs) {
  o->closePointer();
  o->Rec_Click->setCaption(caption);
  o->Rec_Click->setArrowRight(false);
  o->Anima_Rec_Abre_Click->DelayMs = delayMs;
  o->pointAt(target, kPointerWidth);
  o->startPointerSwing(4);
}

// The card steps right of a pointer at a side-menu entry when the window is
// too narrow for both side by side.
void clearCardOfPointer(TutorialOverlay *o, const QWidget *entry) {
  const int entryRight = entry->mapTo(o->window(), QPoint(entry->width(), 0)).x();
  const int clear = entryRight - o->mapTo(o->window(), QPoint(0, 0)).x() + 5 + kPointerWidth + 10;
  o->moveCard(qMax((o->width() - o->Rec_MSN->width()) / 2, clear), o->Rec_MSN->y());
}

void pointAtMenu(TutorialOverlay *o, MenuEntry entry, int delayMs) {
  const QWidget *target = o->screen()->menu()->entry(entry);
  pointAtOpening(o, target, QStringLiteral("Click aqui!"), delayMs);
  clearCardOfPointer(o, target);
}

// After the user opened or collapsed the menu, or resized the window.
void keepPointerAtMenu(TutorialOverlay *o, MenuEntry entry) {
  const QWidget *target = o->screen()->menu()->entry(entry);
  o->pointAt(target, kPointerWidth, false);
  clearCardOfPointer(o, target);
}

// The user's turn: the overlay steps aside, the menu stays shaded and
// "Voltar à tutoria" waits at the bottom.
void stepAside(TutorialOverlay *o) {
  o->hide();
  shadeMenu(o->screen(), true);
  o->openReturnButton();
  o->closePointer();
}

// A click on the colour-scheme button, after the colours changed: with the
// overlay shown, it gets out of the way for the wait. Returns the height to
// come back to.
int startSchemeWait(TutorialOverlay *o, SpinWait *wait, int heightBefore) {
  if (!o->isVisible() || o->height() <= 0) return heightBefore;
  const int height = o->height();
  wait->start();
  tutorial::playFrom(o->Anima_Tuto, height, 0);
  o->stopPointerSwing();
  return height;
}

// "Sair": the tutorial ends everywhere; the overlay returns to the screen's
// first step and closes.
void leaveAtFirstStep(TutorialOverlay *o, const StepText &first, const char *nextLabel) {
  tutorial::endEverywhere();
  o->stopAll();
  showStep(o, first, false);
  setNextLabel(o, nextLabel);
  o->Rec_Back->resize(0, 35);
  o->Rec_Next->resize(kFirstNextWidth, 35);
  o->Rec_Next->show();
  o->setGeometry(o->screen()->content()->geometry());
  o->centreCard(kCardWidth, kCardHeight);
  o->leave();
}

// The pointer of a chart screen belongs to the screen, so that it can point at
// the round chart buttons below a shortened overlay.
void pointerOnScreen(TutorialOverlay *o) {
  o->Rec_Click->setParent(o->screen());
  o->Rec_Click->resize(0, TutorialPointer::Height);
}

ArcSpinner *makeArc(QWidget *parent, const QString &name, quint32 colour, double angle) {
  auto *arc = new ArcSpinner(parent, name);
  arc->setColor(colors::argb(colour));
  arc->setRotationAngle(angle);
  arc->setAttribute(Qt::WA_TransparentForMouseEvents);
  arc->hide();
  return arc;
}

// Around the colour-scheme button that started the wait.
void placeAround(const QWidget *button, QWidget *arc) {
  arc->setGeometry(button->geometry().adjusted(-4, -4, 4, 4));
}

// The pointer's arrow turned to point up, at a control above the pointer.
class UpArrow : public QWidget {
 public:
  UpArrow(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const double cx = w / 2;
    QPainterPath path;
    path.moveTo(cx, 1);
    path.lineTo(cx + h / 2, h / 2);
    path.lineTo(cx + 5, h / 2);
    path.lineTo(cx + 5, h - 1);
    path.lineTo(cx - 5, h - 1);
    path.lineTo(cx - 5, h / 2);
    path.lineTo(cx - h / 2, h / 2);
    path.closeSubpath();
    p.fillPath(path, colors::argb(colors::DarkBlue));
  }
};

}  // namespace

void attachResultsTutorials(TForm5 *form5, TForm6 *form6, TForm7 *form7) {
  new ResultsTutorial(form5);
  new ProfileTutorial(form6);
  new CvTutorial(form7);
}

// --- SpinWait ---------------------------------------------------------------

SpinWait::SpinWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second, std::function<void()> done)
    : QObject(timer), m_timer(timer), m_first(first), m_second(second), m_done(std::move(done)) {
  connect(m_timer, &ClockTimer::timeout, this, &SpinWait::tick);
}

void SpinWait::start() {
  for (ArcSpinner *arc : {m_first, m_second}) {
    arc->show();
    arc->raise();
  }
  m_timer->start();
}

void SpinWait::stop() {
  m_timer->stop();
  m_first->hide();
  m_second->hide();
}

bool SpinWait::isRunning() const { return m_timer->isActive(); }

void SpinWait::tick() {
  // Two full turns over the wait.
  const double turn = 720.0 / (kWaitMs / kTickMs);
  m_first->setRotationAngle(m_first->rotationAngle() + turn);
  m_second->setRotationAngle(m_second->rotationAngle() + turn);
  tutorial::Tempo_Giro += kTickMs;
  if (tutorial::Tempo_Giro < kWaitMs) return;
  stop();
  m_done();
  tutorial::Tempo_Giro = 0;
}

// --- Results screen ---------------------------------------------------------

ResultsTutorial::ResultsTutorial(TForm5 *form5) : QObject(form5), m_form5(form5) {
  setObjectName(QStringLiteral("ResultsTutorial"));
  TutorialOverlay::Options options;
  options.returnButton = true;
  options.nextWidth = kFirstNextWidth;
  m_overlay = new TutorialOverlay(form5, options);
  setNextLabel(m_overlay, "Observar");

  connect(m_overlay, &TutorialOverlay::nextClicked, this, &ResultsTutorial::Rec_NextClick);
  connect(m_overlay, &TutorialOverlay::backClicked, this, &ResultsTutorial::Rec_BackClick);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &ResultsTutorial::Rec_SairClick);
  connect(m_overlay, &TutorialOverlay::returnClicked, this, &ResultsTutorial::Rec_Voltar_TutoClick);
  connect(form5, &Screen::activated, this, &ResultsTutorial::FormActivate);
  // The pointer keeps to "Gráfico Perfil" when the user opens or collapses the menu.
  connect(form5->menu()->Anima_Menu, &FloatAnimation::Finish, this, [this] {
    if (stepIndex() == ProximaPagina && m_overlay->Rec_Click->width() > 0)
      keepPointerAtMenu(m_overlay, MenuEntry::Gr_Perfil);
  });
  form5->installEventFilter(this);
}

bool ResultsTutorial::eventFilter(QObject *watched, QEvent *event) {
  // Each showing of the screen restarts the "next" button's to-and-fro.
  if (watched == m_form5 && event->type() == QEvent::Show && !m_overlay->isHidden()) {
    m_overlay->Anima_Rec_Vai_Volta_Next->StartValue = 4;
    m_overlay->Anima_Rec_Vai_Volta_Next->StopValue = -4;
    m_overlay->Anima_Rec_Vai_Volta_Next->Start();
  }
  return QObject::eventFilter(watched, event);
}

int ResultsTutorial::stepIndex() const { return indexOf(m_overlay, kResultsSteps); }

void ResultsTutorial::FormActivate() {
  if (opensOnArrival(m_form5)) {
    m_overlay->stopAll();
    m_overlay->closeReturnButton();
    m_overlay->openAt(text(kResultsSteps[Pagina].title), text(kResultsSteps[Pagina].text));
    setNextLabel(m_overlay, "Observar");
    setArrivalFlag(0);
  }
  if (tutorial::screenLeft(m_form5) == 1) Rec_SairClick();
}

void ResultsTutorial::Rec_NextClick() {
  TutorialOverlay *o = m_overlay;
  if (stepIndex() != Pagina) return;
  // The table is left free to read; "Voltar à tutoria" brings the overlay back.
  o->hide();
  o->openReturnButton();
  showStep(o, kResultsSteps[ProximaPagina]);
  setNextLabel(o, "Próximo");
  o->Rec_Next->resize(kNextWidth, 35);
  o->closeNext();
  o->closePointer();
  o->Rec_Click->setCaption(QStringLiteral("Click aqui!"));
  o->Rec_Click->setArrowRight(false);
  o->openBack();
}

void ResultsTutorial::Rec_Voltar_TutoClick() {
  TutorialOverlay *o = m_overlay;
  if (stepIndex() != ProximaPagina || !o->isHidden()) return;
  showOverlay(o);
  o->closeReturnButton();
  pointAtMenu(o, MenuEntry::Gr_Perfil, 500);
  m_form5->menu()->Rec_Sombra->hide();
}

void ResultsTutorial::Rec_BackClick() {
  TutorialOverlay *o = m_overlay;
  if (stepIndex() != ProximaPagina || o->isHidden()) return;
  stepAside(o);
}

void ResultsTutorial::Rec_SairClick() { leaveAtFirstStep(m_overlay, kResultsSteps[Pagina], "Observar"); }

// --- Profile chart ----------------------------------------------------------

ProfileTutorial::ProfileTutorial(TForm6 *form6) : QObject(form6), m_form6(form6) {
  setObjectName(QStringLiteral("ProfileTutorial"));
  TutorialOverlay::Options options;
  options.returnButton = true;
  options.nextWidth = kFirstNextWidth;
  m_overlay = new TutorialOverlay(form6, options);
  setNextLabel(m_overlay, "Observar");
  pointerOnScreen(m_overlay);

  Arc1 = makeArc(form6->content(), QStringLiteral("Arc1"), colors::DarkBlue, 0);
  Arc2 = makeArc(form6->content(), QStringLiteral("Arc2"), colors::DodgerBlue, 180);
  Timer2 = m_overlay->animations().addTimer(this, QStringLiteral("Timer2"), kTickMs);
  m_schemeWait = new SpinWait(Timer2, Arc1, Arc2, [this] { comeBackAfterScheme(m_overlay, m_heightBeforeWait); });
  tutorial::Tempo_Giro = 0;

  connect(m_overlay, &TutorialOverlay::nextClicked, this, &ProfileTutorial::Rec_NextClick);
  connect(m_overlay, &TutorialOverlay::backClicked, this, &ProfileTutorial::Rec_BackClick);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &ProfileTutorial::Rec_SairClick);
  connect(m_overlay, &TutorialOverlay::returnClicked, this, &ProfileTutorial::Rec_Voltar_TutoClick);
  connect(form6, &Screen::activated, this, &ProfileTutorial::FormActivate);
  // Connected after the screen's own handler: the colours change first.
  connect(form6->Circle1, &RoundedRect::clicked, this, &ProfileTutorial::Circle1Click);
  connect(form6->menu()->Anima_Menu, &FloatAnimation::Finish, this, &ProfileTutorial::refit);
  for (QWidget *w : {static_cast<QWidget *>(form6->Circle1), static_cast<QWidget *>(form6->Chart2)})
    w->installEventFilter(this);
}

bool ProfileTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    if (watched == m_form6->Circle1)
      for (ArcSpinner *arc : {Arc1, Arc2}) placeAround(m_form6->Circle1, arc);
    refit();
  }
  return QObject::eventFilter(watched, event);
}

// After a resize or a menu change: the overlay keeps its shape and the
// pointer its control.
void ProfileTutorial::refit() {
  TutorialOverlay *o = m_overlay;
  if (o->isHidden() || o->Anima_Tuto->Running() || m_schemeWait->isRunning()) return;
  const bool pointing = o->Rec_Click->width() > 0 && !o->Anima_Rec_Abre_Click->Running();
  switch (stepIndex()) {
    case PerfilSalvar:
      o->resize(o->width(), clearOfButtons(o, m_form6->Circle1, 65));
      if (pointing) o->pointAt(m_form6->Circle2, kPointerWidth, false);
      return;
    case GraficoCV:
      if (pointing) keepPointerAtMenu(o, MenuEntry::Gr_CV);
      return;
    default:
      return;
  }
}

int ProfileTutorial::stepIndex() const { return indexOf(m_overlay, kProfileSteps); }

void ProfileTutorial::FormActivate() {
  if (opensOnArrival(m_form6)) {
    m_overlay->stopAll();
    m_schemeWait->stop();
    m_overlay->closeReturnButton();
    m_overlay->openAt(text(kProfileSteps[Perfil].title), text(kProfileSteps[Perfil].text));
    setNextLabel(m_overlay, "Observar");
    setArrivalFlag(0);
  }
  if (tutorial::screenLeft(m_form6) == 1) Rec_SairClick();
}

// The overlay shortened above the round chart buttons, the pointer at them.
void ProfileTutorial::showAboveButtons() {
  TutorialOverlay *o = m_overlay;
  showOverlay(o);
  o->resize(o->width(), o->screen()->content()->height());
  fitHeight(o, clearOfButtons(o, m_form6->Circle1, 65));
  o->closeReturnButton();
  pointAtOpening(o, m_form6->Circle2, QStringLiteral("Teste aqui!"), 0);
}

void ProfileTutorial::Rec_NextClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case Perfil:
      o->hide();
      o->openReturnButton();
      showStep(o, kProfileSteps[PerfilSalvar]);
      setNextLabel(o, "Próximo");
      o->Rec_Next->resize(kNextWidth, 35);
      o->openBack();
      return;
    case PerfilSalvar:
      if (o->isHidden()) return;
      fitHeight(o, o->screen()->content()->height());
      showStep(o, kProfileSteps[GraficoCV]);
      pointAtMenu(o, MenuEntry::Gr_CV, 0);
      m_form6->menu()->Rec_Sombra->hide();
      o->closeNext();
      return;
    default:
      return;
  }
}

void ProfileTutorial::Rec_BackClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case PerfilSalvar:
      if (o->isHidden()) return;
      stepAside(o);
      return;
    case GraficoCV:
      // The same view as "Voltar à tutoria" gives, menu shaded as then.
      showStep(o, kProfileSteps[PerfilSalvar]);
      setNextLabel(o, "Próximo");
      o->Rec_Next->show();
      tutorial::playFrom(o->Anima_Rec_Next, o->Rec_Next->width(), kNextWidth);
      o->openBack();
      shadeMenu(m_form6, true);
      showAboveButtons();
      return;
    default:
      return;
  }
}

void ProfileTutorial::Rec_Voltar_TutoClick() {
  if (stepIndex() == PerfilSalvar && m_overlay->isHidden()) showAboveButtons();
}

void ProfileTutorial::Circle1Click() {
  m_heightBeforeWait = startSchemeWait(m_overlay, m_schemeWait, m_heightBeforeWait);
}

void ProfileTutorial::Rec_SairClick() {
  m_schemeWait->stop();
  tutorial::Tempo_Giro = 0;
  leaveAtFirstStep(m_overlay, kProfileSteps[Perfil], "Observar");
}

// --- CV chart ---------------------------------------------------------------

CvTutorial::CvTutorial(TForm7 *form7) : QObject(form7), m_form7(form7) {
  setObjectName(QStringLiteral("CvTutorial"));
  TutorialOverlay::Options options;
  options.returnButton = true;
  options.nextWidth = kFirstNextWidth;
  m_overlay = new TutorialOverlay(form7, options);
  TutorialOverlay *o = m_overlay;
  pointerOnScreen(o);
  Image13_Up = new UpArrow(o->Rec_Click, QStringLiteral("Image13_Up"));

  Arc1 = makeArc(form7->content(), QStringLiteral("Arc1"), colors::DarkBlue, 0);
  Arc2 = makeArc(form7->content(), QStringLiteral("Arc2"), colors::DodgerBlue, 180);
  Arc3 = makeArc(o->Layout_Superior, QStringLiteral("Arc3"), colors::DarkBlue, 0);
  Arc4 = makeArc(o->Layout_Superior, QStringLiteral("Arc4"), colors::DodgerBlue, 180);
  Timer2 = o->animations().addTimer(this, QStringLiteral("Timer2"), kTickMs);
  m_schemeWait = new SpinWait(Timer2, Arc1, Arc2, [this] { comeBackAfterScheme(m_overlay, m_heightBeforeWait); });
  m_atencaoWait = new SpinWait(o->Timer1, Arc3, Arc4, [this] { atencaoDone(); });

  Anima_Rec_Desliza_Click = o->animations().add(this, QStringLiteral("Anima_Rec_Desliza_Click"), [this](double x) {
    m_overlay->Rec_Click->move(qRound(x), m_overlay->Rec_Click->y());
  }, 500);
  Anima_Rec_Vai_Volta_Click_V = o->animations().add(this, QStringLiteral("Anima_Rec_Vai_Volta_Click_V"),
                                                    [this](double dy) {
    m_overlay->Rec_Click->move(m_overlay->Rec_Click->x(), m_pointerY + qRound(dy));
  }, 1000);
  Anima_Rec_Vai_Volta_Click_V->AutoReverse = true;
  Anima_Rec_Vai_Volta_Click_V->Loop = true;

  connect(o, &TutorialOverlay::nextClicked, this, &CvTutorial::Rec_NextClick);
  connect(o, &TutorialOverlay::backClicked, this, &CvTutorial::Rec_BackClick);
  connect(o, &TutorialOverlay::exitClicked, this, &CvTutorial::Rec_SairClick);
  connect(o, &TutorialOverlay::returnClicked, this, &CvTutorial::Rec_Voltar_TutoClick);
  connect(form7, &Screen::activated, this, &CvTutorial::FormActivate);
  connect(form7->Circle1, &RoundedRect::clicked, this, &CvTutorial::Circle1Click);
  connect(form7->menu()->Anima_Menu, &FloatAnimation::Finish, this, &CvTutorial::refit);
  for (QWidget *w : {static_cast<QWidget *>(form7->Circle1), form7->Layout3, o->Layout_Superior,
                     static_cast<QWidget *>(o->Rec_Click)})
    w->installEventFilter(this);
}

bool CvTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::Resize && event->type() != QEvent::Move) return QObject::eventFilter(watched, event);
  if (watched == m_overlay->Rec_Click) {
    Image13_Up->setGeometry(m_overlay->Rec_Click->arrowImage()->geometry());
  } else if (watched == m_overlay->Layout_Superior) {
    const int w = m_overlay->Layout_Superior->width();
    Arc3->setGeometry(w - 50, 16, 30, 30);
    Arc4->setGeometry(w - 50, 16, 30, 30);
  } else {
    if (watched == m_form7->Circle1)
      for (ArcSpinner *arc : {Arc1, Arc2}) placeAround(m_form7->Circle1, arc);
    refit();
  }
  return QObject::eventFilter(watched, event);
}

void CvTutorial::refit() {
  TutorialOverlay *o = m_overlay;
  if (o->isHidden() || o->Anima_Tuto->Running() || m_schemeWait->isRunning()) return;
  const bool pointing = o->Rec_Click->width() > 0 && !o->Anima_Rec_Abre_Click->Running() &&
                        !Anima_Rec_Desliza_Click->Running();
  const QWidget *layout3 = m_form7->Layout3;
  switch (stepIndex()) {
    case Limitador:
    case Configure:
      o->setGeometry(o->x(), layout3->mapTo(m_form7, QPoint(0, 0)).y(), o->width(), layout3->height());
      if (pointing) pointUpAt(stepIndex() == Limitador ? static_cast<QWidget *>(m_form7->Edit1) : m_form7->Rectangle2, false);
      return;
    case CvSalvar:
      o->resize(o->width(), clearOfButtons(o, m_form7->Circle1, 100));
      if (pointing) o->pointAt(m_form7->Circle2, kPointerWidth, false);
      return;
    case Simulacao:
      if (pointing) keepPointerAtMenu(o, MenuEntry::Simula);
      return;
    default:
      return;
  }
}

int CvTutorial::stepIndex() const { return indexOf(m_overlay, kCvSteps); }

// The opening state: overlay over the screen, menu collapsed and shaded.
void CvTutorial::openFirstStep() {
  TutorialOverlay *o = m_overlay;
  o->stopAll();
  m_schemeWait->stop();
  m_atencaoWait->stop();
  stopUpPointer();
  o->closeReturnButton();
  o->openAt(text(kCvSteps[Coeficiente].title), text(kCvSteps[Coeficiente].text));
  setNextLabel(o, "Próximo");
  shadeMenu(m_form7, true);
}

void CvTutorial::FormActivate() {
  if (opensOnArrival(m_form7)) {
    openFirstStep();
    setArrivalFlag(0);
  }
  SideMenu *menu = m_form7->menu();
  if (!menu->Rec_Sombra->isHidden() && menu->state() == 0) menu->Img_FecharClick();
  if (tutorial::screenLeft(m_form7) == 1) Rec_SairClick();
}

// The pointer under `target`, its arrow pointing up at it, bobbing up and down.
void CvTutorial::pointUpAt(const QWidget *target, bool animate) {
  TutorialPointer *p = m_overlay->Rec_Click;
  const QRect r(target->mapTo(m_form7, QPoint(0, 0)), target->size());
  const int arrowCentre = p->arrowImage()->geometry().center().x();
  const int x = r.center().x() - arrowCentre;
  m_pointerY = r.bottom() + 6;  // clear of the control at the top of its bob
  Image13_Up->show();
  p->arrowImage()->hide();
  if (animate && p->width() > 0) {
    tutorial::playFrom(Anima_Rec_Desliza_Click, p->x(), x);
    return;
  }
  p->setCaption(QStringLiteral("Click aqui!"));
  p->setArrowRight(false);
  p->move(x, m_pointerY);
  p->show();
  p->raise();
  if (animate) {
    m_overlay->Anima_Rec_Abre_Click->DelayMs = 0;
    tutorial::playFrom(m_overlay->Anima_Rec_Abre_Click, 0, kPointerWidth);
  } else {
    p->resize(kPointerWidth, TutorialPointer::Height);
  }
  Anima_Rec_Vai_Volta_Click_V->StartValue = -4;
  Anima_Rec_Vai_Volta_Click_V->StopValue = 4;
  if (!Anima_Rec_Vai_Volta_Click_V->Running()) Anima_Rec_Vai_Volta_Click_V->Start();
}

void CvTutorial::stopUpPointer() {
  Anima_Rec_Desliza_Click->Stop();
  Anima_Rec_Vai_Volta_Click_V->Stop();
  Image13_Up->hide();
  m_overlay->Rec_Click->arrowImage()->show();
}

// The overlay over the screen but the bottom strip, the pointer at the round
// chart buttons.
void CvTutorial::showAboveButtons() {
  TutorialOverlay *o = m_overlay;
  stopUpPointer();
  o->stopPointerSwing();
  o->move(o->x(), o->screen()->content()->y());
  showOverlay(o);
  fitHeight(o, clearOfButtons(o, m_form7->Circle1, 100));
  setNextLabel(o, "Próximo");
  o->closeReturnButton();
  pointAtOpening(o, m_form7->Circle2, o->Rec_Click->caption()->text(), 0);
}

void CvTutorial::toAtencao() {
  TutorialOverlay *o = m_overlay;
  showStep(o, kCvSteps[Atencao]);
  tutorial::Tempo_Giro = 0;
  m_atencaoWait->start();
  stopUpPointer();
  o->move(o->x(), o->screen()->content()->y());
  showOverlay(o);
  fitHeight(o, o->screen()->content()->height());
  o->closePointer();
  o->closeNext();
}

void CvTutorial::atencaoDone() {
  TutorialOverlay *o = m_overlay;
  showStep(o, kCvSteps[Simulacao]);
  pointAtMenu(o, MenuEntry::Simula, 0);
  m_form7->menu()->Rec_Sombra->hide();
  o->closeNext();
}

void CvTutorial::Rec_NextClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case Coeficiente: {
      // Moving on clears the mark that "Voltar" to this step set, so that a
      // later activation (after the save dialog) does not end the tutorial.
      setTag(o->Rec_Sair, 0);
      showStep(o, kCvSteps[Limitador]);
      const QWidget *layout3 = m_form7->Layout3;
      o->move(o->x(), layout3->mapTo(m_form7, QPoint(0, 0)).y());
      fitHeight(o, layout3->height());
      pointUpAt(m_form7->Edit1, true);
      // The card keeps clear of the pointer, which reaches into the chart area.
      const int belowPointer = m_pointerY + 4 + TutorialPointer::Height + 6 - o->y();
      o->moveCard(o->Rec_MSN->x(), qMax((layout3->height() - o->Rec_MSN->height()) / 2, belowPointer));
      o->openBack();
      return;
    }
    case Limitador:
      showStep(o, kCvSteps[Configure]);
      setNextLabel(o, "Observe");
      pointUpAt(m_form7->Rectangle2, true);
      return;
    case Configure:
      // The limit, the switches and the chart are the user's.
      showStep(o, kCvSteps[CvSalvar]);
      tutorial::playFrom(o->Anima_Tuto, o->height(), 0);
      stopUpPointer();
      o->closePointer();
      o->openReturnButton();
      return;
    case CvSalvar:
      if (!o->isHidden()) toAtencao();
      return;
    default:
      return;
  }
}

void CvTutorial::Rec_BackClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case Limitador:
      // Back at the start, the screen counts as left: the next activation
      // closes the tutorial unless "Próximo" is pressed again.
      openFirstStep();
      setTag(o->Rec_Sair, 1);
      return;
    case Configure:
      showStep(o, kCvSteps[Limitador]);
      setNextLabel(o, "Próximo");
      pointUpAt(m_form7->Edit1, true);
      return;
    case CvSalvar:
      if (o->isHidden()) return;
      stepAside(o);
      return;
    case Atencao:
      m_atencaoWait->stop();
      tutorial::Tempo_Giro = 0;
      showStep(o, kCvSteps[CvSalvar]);
      showAboveButtons();
      o->Rec_Next->show();
      tutorial::playFrom(o->Anima_Rec_Next, 0, kNextWidth);
      return;
    case Simulacao:
      shadeMenu(m_form7, true);
      toAtencao();
      return;
    default:
      return;
  }
}

void CvTutorial::Rec_Voltar_TutoClick() {
  if (stepIndex() == CvSalvar && m_overlay->isHidden()) showAboveButtons();
}

void CvTutorial::Circle1Click() {
  m_heightBeforeWait = startSchemeWait(m_overlay, m_schemeWait, m_heightBeforeWait);
}

void CvTutorial::Rec_SairClick() {
  m_schemeWait->stop();
  m_atencaoWait->stop();
  tutorial::Tempo_Giro = 0;
  stopUpPointer();
  leaveAtFirstStep(m_overlay, kCvSteps[Coeficiente], "Próximo");
}

}  // namespace kov
