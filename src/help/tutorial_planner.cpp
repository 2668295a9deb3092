/*
 * Runs a ten-step guided panel over the planner window, moving the focus between its input fields
 * and relighting its two buttons as the steps advance. An activation of the window opens the panel
 * only if the setup tutorial's pointer to the planner is open at that moment. The engine holds the
 * step order and writes the texts; its entered signal then brings control to showStep, which adds
 * focus, button looks and the widened closing page. Panel resizes come back through an event
 * filter into layoutPanel, which reads m_lastStep to choose between the normal and the closing
 * arrangement, so that flag must be set before a layout. Closing the planner ends the setup
 * tutorial too and restores the planner's plain look.
 */
#include "help/tutorial_planner.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/screen.h"
#include "app/screens.h"
#include "help/tutorial_export.h"
#include "help/tutorial_setup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace kov {

namespace {

constexpr int kPanelX = 618;
constexpr int kPanelWidth = 378;
constexpr int kMargin = 30;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 40;
// Index of the closing step: it must stay the last row passed to setRows and the last entry of
// kLooks.
constexpr int kLast = 9;

// The look of Montar and Limpar a step sets on entry.
enum class Buttons { Keep, MontarLit, LimparLit, BothBlue };

// What a step does beside its texts: the planner field that takes the focus
// (1 .. 5: Edit1 .. Edit5; 0: none) and the look of Montar and Limpar.
struct StepLook {
  int field;
  Buttons buttons;
};

// Indexed by step without a range check, so it needs one entry for each row given to setRows, in
// the same order. The fields are not visited in numeric order: step 4 focuses Edit5 and step 5
// focuses Edit4.
const StepLook kLooks[] = {{0, Buttons::Keep}, {1, Buttons::Keep},      {2, Buttons::Keep},      {3, Buttons::Keep},
                           {5, Buttons::Keep}, {4, Buttons::Keep},      {0, Buttons::MontarLit}, {0, Buttons::LimparLit},
                           {0, Buttons::BothBlue}, {0, Buttons::Keep}};

// Works on a copy of the label's font, so family and weight survive and only the size changes.
void setPixelSize(QLabel *label, int px) {
  QFont font = label->font();
  font.setPixelSize(px);
  label->setFont(font);
}

// Looked up afresh on each call rather than kept, and null when Form1 or its tutorial does not
// exist; callers have to check.
SetupTutorial *setupTutorial() {
  const Screen *form1 = screenNamed(QStringLiteral("Form1"));
  return form1 ? form1->findChild<SetupTutorial *>() : nullptr;
}

}  // namespace

PlannerTutorial::PlannerTutorial(QWidget *planner) : QObject(planner), m_planner(planner) {
  setObjectName(QStringLiteral("PlannerTutorial"));
  // The steps later use these controls without a null check, so the planner must already hold them
  // under these names when this object is built.
  m_form4.Label8 = part<QLabel>(planner, "Label8");
  m_form4.Rectangle2 = part<RoundedRect>(planner, "Rectangle2");
  m_form4.Label10 = part<QLabel>(planner, "Label10");
  m_form4.Rectangle3 = part<RoundedRect>(planner, "Rectangle3");
  m_form4.Label11 = part<QLabel>(planner, "Label11");
  m_form4.Edit1 = part<QLineEdit>(planner, "Edit1");
  m_form4.Edit2 = part<QLineEdit>(planner, "Edit2");
  m_form4.Edit3 = part<QLineEdit>(planner, "Edit3");
  m_form4.Edit4 = part<QLineEdit>(planner, "Edit4");
  m_form4.Edit5 = part<QLineEdit>(planner, "Edit5");
  Lay_Tutoria = new QWidget(planner);
  Lay_Tutoria->setObjectName(QStringLiteral("Lay_Tutoria"));
  Rectangle8 = new RoundedRect(Lay_Tutoria, QStringLiteral("Rectangle8"));
  Rectangle8->setFill(colors::PanelBacking);
  Rectangle9 = new RoundedRect(Lay_Tutoria, QStringLiteral("Rectangle9"));
  Rectangle9->setFill(colors::White);
  Rectangle9->setRadius(15);
  // The names matter: layoutPanel finds the two rules by the prefix "Line", so another RoundedRect
  // placed directly on the card under such a name would be laid out as a rule too.
  for (const char *name : {"Line1", "Line2"}) {
    auto *rule = new RoundedRect(Rectangle9, QLatin1String(name));
    rule->setFill(colors::MediumBlue);
  }
  Lab_Titulo = makeLabel(Rectangle9, QStringLiteral("Lab_Titulo"), QString(), fonts::ui(22, true),
                         colors::argb(colors::DarkBlue), Qt::AlignCenter);
  Lab_Informs = makeLabel(Rectangle9, QStringLiteral("Lab_Informs"), QString(), fonts::ui(20),
                          colors::argb(colors::Ink), Qt::AlignHCenter | Qt::AlignTop);
  Lab_Informs->setWordWrap(true);
  Rectangle13 = new StepButton(Rectangle9, QStringLiteral("Rectangle13"), QStringLiteral("Label18"),
                               QStringLiteral("Image11"), tr("Voltar"), StepButton::Arrow::Left);
  Rectangle10 = new StepButton(Rectangle9, QStringLiteral("Rectangle10"), QStringLiteral("Label17"),
                               QStringLiteral("Image10"), tr("Próximo"), StepButton::Arrow::Right);
  m_steps = new TutorialEngine(this, {Lab_Titulo, Lab_Informs, Rectangle10, Rectangle13});
  using namespace tutorial;
  // A row's position is its step index. The texts are only marked for translation here and are
  // translated when a step is shown.
  m_steps->setRows({
      {QT_TR_NOOP("Teste de campo"), QT_TR_NOOP("Aqui, você pode encontrar uma sugestão para a disposição dos "
                                                "coletores em campo."),
       Following, Nowhere},
      {QT_TR_NOOP("Largura de trabalho"),
       QT_TR_NOOP("Neste campo, é necessário adicionar a largura total de trabalho em que você deseja avaliar a "
                  "distribuição.")},
      {QT_TR_NOOP("Largura de coletor"),
       QT_TR_NOOP("Aqui você deve inserir a largura do recipiente responsável pela coleta do material em campo.")},
      {QT_TR_NOOP("Faixa dos rodados"),
       QT_TR_NOOP("Adicione a quantidade de coletores que serão equivalentes ao tamanho do rodado, onde o pneu irá "
                  "passar.")},
      {QT_TR_NOOP("Coletores inexistentes"),
       QT_TR_NOOP("Adicione a quantidade de coletores que serão equivalentes à distância pretendida entre os "
                  "coletores reais.")},
      {QT_TR_NOOP("Sob a máquina"),
       QT_TR_NOOP("Adicione a quantidade de coletores que serão equivalentes ao espaço sob a máquina, ou seja, o "
                  "espaço entre os rodados.")},
      {QT_TR_NOOP("Montar"),
       QT_TR_NOOP("Aqui, é possível gerar a disposição dos coletores em campo, lembrando que sempre haverá um coletor "
                  "no início e outro no fim.")},
      {QT_TR_NOOP("Limpar"), QT_TR_NOOP("Neste botão, é possível limpar uma simulação já feita para realizar outra "
                                        "simulação.")},
      {QT_TR_NOOP("Análise"),
       QT_TR_NOOP("No canto direito, há algumas informações que podem ser úteis na programação do teste que será "
                  "realizado.")},
      // "Concluir e Fechar" closes the planner.
      {QT_TR_NOOP("Parabéns"),
       QT_TR_NOOP("Você completou todo o treinamento do software Kovantel 4.0. Caso tenha mais dúvidas, utilize os "
                  "guias na página de ajuda ou mande um e-mail para"),
       Ends, Nowhere},
  });
  // The closing text stops before the address, which is appended after translation, so translators
  // never handle it.
  m_steps->textFor = [this](int index) {
    const QString text = m_steps->translated(m_steps->row(index).text);
    return index == kLast ? tutorial::withSupportAddress(text) : text;
  };
  connect(m_steps, &TutorialEngine::entered, this, &PlannerTutorial::showStep);
  // Signal to signal: this class only announces the end and leaves closing the window to the
  // receiver.
  connect(m_steps, &TutorialEngine::ended, this, &PlannerTutorial::ended);
  // Each tick changes the width alone; the resize event it causes makes the event filter lay out
  // the contents again, so they follow the widening.
  FloatAnimation1 = m_animations.add(this, QStringLiteral("FloatAnimation1"), [this](double w) {
    Lay_Tutoria->resize(qRound(w), Lay_Tutoria->height());
  }, 500);
  Lay_Tutoria->installEventFilter(this);
  Lay_Tutoria->hide();

  connect(Rectangle10, &RoundedRect::clicked, m_steps, &TutorialEngine::next);
  connect(Rectangle13, &RoundedRect::clicked, m_steps, &TutorialEngine::back);
}

// Only observes: the event still goes on to the panel itself.
bool PlannerTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Lay_Tutoria && event->type() == QEvent::Resize) layoutPanel();
  return QObject::eventFilter(watched, event);
}

void PlannerTutorial::layoutPanel() {
  const int w = Lay_Tutoria->width();
  const int h = Lay_Tutoria->height();
  Rectangle8->setGeometry(0, 0, w, h);
  // Clamped so that a panel narrower than its two margins gives an empty card instead of a
  // negative size.
  const int cw = qMax(0, w - 2 * kMargin);
  const int ch = qMax(0, h - 2 * kMargin);
  Rectangle9->setGeometry(kMargin, kMargin, cw, ch);
  const auto rules = Rectangle9->findChildren<RoundedRect *>(QRegularExpression(QStringLiteral("^Line")),
                                                             Qt::FindDirectChildrenOnly);
  // The rules stand at y 18 and 72, and the title, from 22 to 70, fits between them.
  for (int i = 0; i < rules.size(); ++i) rules[i]->setGeometry(15, 18 + i * 54, qMax(0, cw - 30), 2);
  Lab_Titulo->setGeometry(15, 22, qMax(0, cw - 30), 48);
  const int buttonsY = ch - 20 - kButtonHeight;
  // The text starts at 84 and ends 10 above the buttons; on a very low panel its height stops at
  // 0.
  Lab_Informs->setGeometry(15, 84, qMax(0, cw - 30), qMax(0, buttonsY - 94));
  Rectangle13->setGeometry(15, buttonsY, kButtonWidth, kButtonHeight);
  if (m_lastStep) {
    // One and a half times the normal width for the longer caption: 136 becomes 204.
    const int bw = kButtonWidth * 3 / 2;
    Rectangle10->setGeometry((cw - bw) / 2, buttonsY, bw, kButtonHeight);
    // Without its arrow the caption takes the whole button, centred.
    Rectangle10->label()->setGeometry(0, 0, bw, kButtonHeight);
  } else {
    // At the normal panel width of 378 the card is 318 wide: "Voltar" covers 15 to 151 and this
    // button 167 to 303, leaving 16 between them.
    Rectangle10->setGeometry(cw - 15 - kButtonWidth, buttonsY, kButtonWidth, kButtonHeight);
  }
}

void PlannerTutorial::setBackground(Qt::GlobalColor colour) {
  QPalette pal = m_planner->palette();
  pal.setColor(QPalette::Window, colour);
  m_planner->setPalette(pal);
  // The title is drawn for the white window; on the black one it turns white.
  setLabelColour(m_form4.Label8, colour == Qt::black ? Qt::white : colors::argb(colors::DarkBlue));
}

void PlannerTutorial::setButtonLook(RoundedRect *button, QLabel *caption, ButtonLook look) {
  // The button a step is about stands out of the black window in white; the
  // other one is dimmed.
  switch (look) {
    case ButtonLook::Plain:
      button->setFill(colors::DarkBlue);
      setLabelColour(caption, Qt::white);
      break;
    case ButtonLook::Lit:
      button->setFill(colors::White);
      setLabelColour(caption, colors::argb(colors::DarkBlue));
      break;
    case ButtonLook::Dimmed:
      button->setFill(colors::DimGrey);
      setLabelColour(caption, Qt::white);
      break;
  }
}

void PlannerTutorial::FormActivate() {
  // A notice or dialog closing activates the window again: the panel stays
  // where the user left it.
  if (Lay_Tutoria->isVisible()) {
    // The window has just turned white on activation, so the black has to be put back.
    setBackground(Qt::black);
    return;
  }
  SetupTutorial *setup = setupTutorial();
  if (!setup || !setup->plannerPointerOpen()) return;
  // Once per hand-over: the pointer that led here has done its work.
  setup->closePlannerPointer();
  openPanel();
}

void PlannerTutorial::openPanel() {
  // Every run starts from the same look, whatever the last one changed.
  m_animations.stopAll();
  // Cleared before layoutPanel below, which would otherwise still centre the wide closing button.
  m_lastStep = false;
  setBackground(Qt::black);
  setPixelSize(Lab_Informs, 20);
  setPixelSize(Lab_Titulo, 22);
  Rectangle10->label()->setText(tr("Próximo"));
  Rectangle10->arrow()->show();
  Rectangle13->show();
  // Steps 0 to 5 leave the buttons as they are, so this look lasts until step 6 lights "Montar".
  setButtonLook(m_form4.Rectangle2, m_form4.Label10, ButtonLook::Plain);
  setButtonLook(m_form4.Rectangle3, m_form4.Label11, ButtonLook::Plain);
  // Also undoes the closing page, which leaves the panel at x 0 and widened.
  Lay_Tutoria->setGeometry(kPanelX, 0, kPanelWidth, m_planner->height());
  // Called directly because Qt holds back the resize event of a hidden widget, and sends none if
  // the size is unchanged.
  layoutPanel();
  Lay_Tutoria->show();
  Lay_Tutoria->raise();
  m_steps->go(0, false);
}

// The look of a step, after its texts.
void PlannerTutorial::showStep(int index) {
  const StepLook &step = kLooks[index];
  const QList<QLineEdit *> fields = {m_form4.Edit1, m_form4.Edit2, m_form4.Edit3, m_form4.Edit4, m_form4.Edit5};
  // Fields count from 1 and the list from 0; a 0 leaves the focus where it is.
  if (step.field > 0) fields[step.field - 1]->setFocus();
  // Sets both buttons together, so neither keeps a highlight from the step before.
  const auto look = [this](ButtonLook montar, ButtonLook limpar) {
    setButtonLook(m_form4.Rectangle2, m_form4.Label10, montar);
    setButtonLook(m_form4.Rectangle3, m_form4.Label11, limpar);
  };
  switch (step.buttons) {
    case Buttons::MontarLit: look(ButtonLook::Lit, ButtonLook::Dimmed); break;
    case Buttons::LimparLit: look(ButtonLook::Dimmed, ButtonLook::Lit); break;
    case Buttons::BothBlue: look(ButtonLook::Plain, ButtonLook::Plain); break;
    case Buttons::Keep: break;
  }
  if (index != kLast) return;
  // The closing message fills the window.
  setPixelSize(Lab_Informs, 25);
  setPixelSize(Lab_Titulo, 30);
  Rectangle10->label()->setText(tr("Concluir e Fechar"));
  Rectangle10->arrow()->hide();
  Rectangle13->hide();
  m_lastStep = true;
  Lay_Tutoria->move(0, 0);
  // The move alone causes no resize event, so the button is centred here before the widening
  // starts.
  layoutPanel();
  // Widens from the current width to the planner's full width; the height was already the
  // planner's when the panel opened.
  tutorial::playFrom(FloatAnimation1, Lay_Tutoria->width(), m_planner->width());
}

void PlannerTutorial::Rectangle10Click() { m_steps->next(); }

void PlannerTutorial::Rectangle13Click() { m_steps->back(); }

void PlannerTutorial::FormClose() {
  // Closing the planner ends the tutorial as the setup screen's "Sair" does.
  if (SetupTutorial *setup = setupTutorial()) setup->Rec_SairClick();
  // With the panel closed there is nothing to undo, and the planner's colours stay untouched.
  if (Lay_Tutoria->isVisible()) endPanel();
}

void PlannerTutorial::endPanel() {
  // A widening still under way must not go on resizing the hidden panel.
  m_animations.stopAll();
  Lay_Tutoria->hide();
  // Reset before the layoutPanel call below, so the buttons return to their normal places. The
  // closing caption and font sizes stay until openPanel sets them again.
  m_lastStep = false;
  Rectangle13->show();
  Rectangle10->arrow()->show();
  layoutPanel();
  setBackground(Qt::white);
  // The planner is a plain planner again, whichever step was left.
  setButtonLook(m_form4.Rectangle2, m_form4.Label10, ButtonLook::Plain);
  setButtonLook(m_form4.Rectangle3, m_form4.Label11, ButtonLook::Plain);
  if (SetupTutorial *setup = setupTutorial()) setup->cancelHandOver();
}

}  // namespace kov
