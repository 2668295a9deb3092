#include "help/tutorial_grid.h"

#include "app/colors.h"
#include "app/navigation.h"
#include "setup/form2.h"

#include <QEvent>
#include <QLabel>

namespace kov {

namespace {

enum Step { Pagina, Exemplo, SuaVez, Interpolar, Continue };

constexpr int kCardWidth = 400;
constexpr int kExampleWidth = 355;
constexpr int kPointerWidth = 190;
constexpr int kTickMs = 20;
constexpr int kPauseMs = 2000;

struct GridStep {
  const char *title;
  const char *text;
};

const GridStep kSteps[] = {
    {"Página de inserção de dados",
     "Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os campos em que "
     "existiam coletores."},
    {"Exemplo", "Observe como a inserção é feita respeitando o dimensionamento feito em campo."},
    {"Sua vez", "Adicione os valores ou confira os valores importados."},
    {"Interpolar",
     "Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, gráficos e "
     "simulações."},
    {"Continue", "Abra a página resultados para prosseguir com a tutoria."},
};

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

}  // namespace

GridTutorial::GridTutorial(TForm2 *form2) : QObject(form2), m_form2(form2) {
  setObjectName(QStringLiteral("GridTutorial"));
  TutorialOverlay::Options options;
  options.exampleArea = true;
  options.returnButton = true;
  m_overlay = new TutorialOverlay(form2, options);

  // The field as laid out, and the grid that records it, side by side.
  QWidget *panel = m_overlay->Lay_Exemplo1;
  Img_Exemplo_Campo = new SvgImage(QStringLiteral(":/tutorial/grid_exemplo_campo.svg"), panel,
                                   QStringLiteral("Img_Exemplo_Campo"));
  Img_Exemplo_Tela = new SvgImage(QStringLiteral(":/tutorial/grid_exemplo_tela.svg"), panel,
                                  QStringLiteral("Img_Exemplo_Tela"));
  Img_Exemplo_Campo->setGeometry(5, 30, 170, 440);
  Img_Exemplo_Tela->setGeometry(180, 30, 170, 440);
  for (SvgImage *image : {Img_Exemplo_Campo, Img_Exemplo_Tela}) image->setHitTestEnabled(false);

  // Two arcs spin in the card's top strip while the overlay counts down.
  Arc1 = new ArcSpinner(m_overlay->Layout_Superior, QStringLiteral("Arc1"));
  Arc2 = new ArcSpinner(m_overlay->Layout_Superior, QStringLiteral("Arc2"));
  Arc1->setColor(colors::argb(colors::DarkBlue));
  Arc2->setColor(colors::argb(colors::DodgerBlue));
  Arc2->setRotationAngle(180);
  showArcs(false);

  Rec_sombra_ret = new RoundedRect(form2->content(), QStringLiteral("Rec_sombra_ret"));
  Rec_sombra_ret->setFill(colors::HeaderShade);
  Rec_sombra_ret->setRadius(10);
  Rec_sombra_ret->hide();
  form2->Rectangle1->installEventFilter(this);
  m_overlay->Layout_Superior->installEventFilter(this);
  m_overlay->installEventFilter(this);

  Timer2 = m_overlay->animations().addTimer(this, QStringLiteral("Timer2"), kTickMs);
  connect(Timer2, &ClockTimer::timeout, this, &GridTutorial::Timer2Timer);
  connect(m_overlay, &TutorialOverlay::nextClicked, this, &GridTutorial::Rec_NextClick);
  connect(m_overlay, &TutorialOverlay::backClicked, this, &GridTutorial::Rec_BackClick);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &GridTutorial::Rec_SairClick);
  connect(m_overlay, &TutorialOverlay::returnClicked, this, &GridTutorial::Rec_Voltar_TutoClick);
  connect(form2, &Screen::activated, this, &GridTutorial::FormActivate);
  // Form2 interpolates on the same click; the tutorial moves on beside it.
  connect(form2->menu(), &SideMenu::entryClicked, this, [this](MenuEntry entry) {
    if (entry == MenuEntry::Interpola) Rec_InterpolaClick();
  });
  // The menu's entries settle only when it has finished opening or closing.
  connect(form2->menu()->Anima_Menu, &FloatAnimation::Finish, this, &GridTutorial::followMenu);
}

void GridTutorial::followMenu() {
  const int index = stepIndex();
  if ((index == Interpolar || index == Continue) && m_overlay->Rec_Click->width() > 0 &&
      !m_overlay->Anima_Rec_Move_Click->Running())
    pointAtMenu(false);
}

bool GridTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    if (watched == m_form2->Rectangle1) followHeader();
    // The overlay moves with the opening menu; the pointer keeps to its entry.
    if (watched == m_overlay && event->type() == QEvent::Move) followMenu();
    if (watched == m_overlay->Layout_Superior) {
      const int w = m_overlay->Layout_Superior->width();
      for (ArcSpinner *arc : {Arc1, Arc2}) arc->setGeometry(w - 50, 16, 30, 30);
    }
  }
  return QObject::eventFilter(watched, event);
}

void GridTutorial::followHeader() { Rec_sombra_ret->setGeometry(m_form2->Rectangle1->geometry()); }

int GridTutorial::stepIndex() const {
  const QString title = m_overlay->step();
  for (int i = Pagina; i <= Continue; ++i)
    if (title == text(kSteps[i].title)) return i;
  return -1;
}

void GridTutorial::showStep(int index, bool flash) {
  m_overlay->setStep(text(kSteps[index].title), text(kSteps[index].text), flash);
}

void GridTutorial::showArcs(bool on) {
  for (ArcSpinner *arc : {Arc1, Arc2}) {
    arc->setVisible(on);
    if (on) arc->raise();
  }
}

void GridTutorial::pointAtMenu(bool animate) {
  const MenuEntry entry = stepIndex() == Continue ? MenuEntry::Resultados : MenuEntry::Interpola;
  m_overlay->pointAt(m_form2->menu()->entry(entry), kPointerWidth, animate);
}

void GridTutorial::FormActivate() {
  if (tutorial::running() && tutorial::screenLeft(m_form2) != 1 && arrivalFlag() == 1) {
    m_overlay->stopAll();
    showArcs(false);
    m_counter = 0;
    m_overlay->closeReturnButton();
    m_overlay->openAt(text(kSteps[Pagina].title), text(kSteps[Pagina].text));
    m_overlay->Rec_Fundo->show();
    followHeader();
    Rec_sombra_ret->show();
    Rec_sombra_ret->raise();
    m_overlay->raise();
    setArrivalFlag(0);
  }
  if (tutorial::screenLeft(m_form2) == 1) Rec_SairClick();
}

void GridTutorial::toExample() {
  const int W = m_form2->width();
  const int H = m_form2->height();
  TutorialOverlay *o = m_overlay;
  showStep(Exemplo, false);
  o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
  o->moveCard(W / 4 + kCardWidth / 2, o->Rec_MSN->y());
  o->Lay_Exemplo1->move(qMax(8, W / 4 - kExampleWidth / 2 - 60), qMax(8, H / 2 - 270));
  o->Lay_Exemplo1->raise();
  tutorial::openExample(m_overlay, 500, 300, 750);
  o->openBack();
  if (o->Rec_Next->width() == 0) o->openNext();
}

void GridTutorial::Rec_NextClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case Pagina:
      toExample();
      return;
    case Exemplo:
      showStep(SuaVez, true);
      showArcs(true);
      m_counter = 0;
      Timer2->start();
      tutorial::openExample(m_overlay, 0, 0, 500);
      o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
      o->closeNext();
      return;
    case SuaVez: {
      // Reached through "Voltar à tutoria": the menu opens on "Interpolar".
      showStep(Interpolar, true);
      SideMenu *menu = m_form2->menu();
      if (menu->state() != 0) menu->Img_AbrirClick();
      menu->Rec_Sombra->hide();
      o->Rec_Click->setCaption(QStringLiteral("Click aqui"));
      o->Rec_Click->resize(0, TutorialPointer::Height);
      pointAtMenu(true);
      o->startPointerSwing(4);
      // Left of centre, but never under the pointer.
      const int areaW = m_form2->width() - SideMenu::OpenWidth;
      const int clearOfPointer = kPointerWidth + 25;  // the pointer stands at the overlay's left edge
      o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
      o->moveCard(qMax((areaW - kCardWidth) / 2 - 50, clearOfPointer), (o->height() - o->Rec_MSN->height()) / 2);
      o->Rec_Next->hide();
      o->closeReturnButton();
      return;
    }
    default:
      return;
  }
}

void GridTutorial::Rec_BackClick() {
  TutorialOverlay *o = m_overlay;
  switch (stepIndex()) {
    case Exemplo: {
      showStep(Pagina, false);
      tutorial::openExample(m_overlay, 0, 0, 500);
      o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
      o->moveCard(m_form2->width() / 4, o->Rec_MSN->y(), 300);
      o->closeBack();
      if (o->Rec_Next->width() == 0) o->openNext();
      return;
    }
    case SuaVez:
      showArcs(false);
      Timer2->stop();
      m_counter = 0;
      toExample();
      return;
    case Interpolar:
      // Back to the user's turn: the overlay steps aside again.
      o->Lab_Titulo->setText(text(kSteps[SuaVez].title));
      m_form2->menu()->Img_FecharClick();
      m_form2->menu()->Rec_Sombra->show();
      m_form2->menu()->Rec_Sombra->raise();
      Rec_sombra_ret->show();
      showArcs(false);
      Timer2->stop();
      o->hide();
      o->closePointer();
      o->openReturnButton();
      return;
    case Continue:
      showStep(Interpolar, false);
      pointAtMenu(true);
      return;
    default:
      return;
  }
}

void GridTutorial::Timer2Timer() {
  const bool done = m_counter >= kPauseMs - kTickMs;
  const double turn = 720.0 / (kPauseMs / kTickMs);
  Arc1->setRotationAngle(Arc1->rotationAngle() + turn);
  Arc2->setRotationAngle(Arc2->rotationAngle() + turn);
  m_counter += kTickMs;
  if (!done) return;
  Timer2->stop();
  showArcs(false);
  m_overlay->hide();
  m_overlay->openReturnButton();
  m_counter = 0;
}

void GridTutorial::Rec_Voltar_TutoClick() {
  m_overlay->show();
  m_overlay->raise();
  Rec_NextClick();
}

void GridTutorial::Rec_InterpolaClick() {
  if (stepIndex() != Interpolar || !tutorial::running()) return;
  showStep(Continue, false);
  pointAtMenu(true);
}

void GridTutorial::Rec_SairClick() {
  tutorial::endEverywhere();
  TutorialOverlay *o = m_overlay;
  o->stopAll();
  showArcs(false);
  m_counter = 0;
  Rec_sombra_ret->hide();
  showStep(Pagina, false);
  o->centreCard(441, 333);
  o->Lay_Exemplo1->resize(kExampleWidth, 0);
  o->Rec_Back->resize(0, 35);
  o->Rec_Next->resize(130, 35);
  o->Rec_Next->show();
  o->leave();
}

}  // namespace kov
