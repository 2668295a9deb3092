/*
 * Runs the home screen's tutorial: a welcome panel, then eleven steps that point at entries of the
 * side menu. Rectangle5Click() builds the parts on first use and resets them for every run, and
 * Rectangle11Click() leaves the welcome panel for the first step. From there the engine picks the
 * row and its arrival handler calls showStep(), which sets picture, pointer and buttons. Steps
 * count from 1 and rows from 0, with step 0 standing for the welcome panel. m_started and the Tag
 * of Anima_Tuto decide how much of the window the overlay covers.
 */
#include "help/tutorial_home.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "help/tutorial_setup.h"

#include <QEvent>
#include <QLabel>

namespace kov {

// Set back to zero both when a run starts and when it is left, so no count carries over between
// runs.
int tutorial::Tempo_Giro = 0;

namespace {

constexpr int kWelcome = 0;
constexpr int kLastStep = 11;
constexpr int kPauseMs = 5000;
constexpr int kTickMs = 20;
// The welcome panel starts this far below the card's top edge, and layoutWelcome() takes it off
// the card's height to find the room left.
constexpr int kCardTop = 62;
constexpr int kPointerX = 8;
constexpr int kCaptionWidth = 190;
constexpr int kArrowWidth = 57;

// The card's controls under the home screen's own names.
const TutorialCard::Names kCardNames = {"Rectangle_MSN", "GradientAnimation2", "Layout6",  "Image5", "Rectangle6",
                                        "Layout_Abr_Menu", "Label14",          "Label15",  "Rec_Next", "Label16",
                                        "Image10",        "Rec_Back",          "Label17",  "Image11"};

QWidget *addRule(QWidget *parent) {
  auto *line = new RoundedRect(parent);
  line->setFill(colors::MediumBlue);
  return line;
}

QLabel *wrappedLabel(QWidget *parent, const QString &name, const QString &text, int px, bool bold,
                     Qt::Alignment alignment = Qt::AlignCenter) {
  QLabel *label = makeLabel(parent, name, text, fonts::ui(px, bold), colors::argb(colors::Ink), alignment);
  label->setWordWrap(true);
  return label;
}

}  // namespace

HomeTutorial::HomeTutorial(TForm_Inc *home) : QObject(home), m_home(home) {
  setObjectName(QStringLiteral("HomeTutorial"));
  // Only the overlay exists until the tutorial is first started.
  Layout_Tutoria = new QWidget(home);
  Layout_Tutoria->setObjectName(QStringLiteral("Layout_Tutoria"));
  Layout_Tutoria->hide();
}

// Runs once: Rectangle5Click() calls it while Rec_Fundo is still null. The card comes first
// because the fields below it, the engine and the connections use its parts; the event filters
// come last because they lead to layout code that needs all of them.
void HomeTutorial::build() {
  TForm_Inc *home = m_home;
  Rec_Fundo = new RoundedRect(Layout_Tutoria, QStringLiteral("Rec_Fundo"));
  Rec_Fundo->setFill(colors::Shade);

  TutorialCard::Options cardLook;
  cardLook.flashMs = 250;
  cardLook.nextSwing = 7;
  Rectangle_MSN = new TutorialCard(Rec_Fundo, kCardNames, cardLook, m_animations);
  // These fields are shortcuts to parts made by the card, not further widgets, so they stay valid
  // just as long as the card does.
  Layout6 = Rectangle_MSN->Layout_Superior;
  Image5 = Rectangle_MSN->Img_Superior;
  Rectangle6 = Rectangle_MSN->Rec_Superior;
  Layout_Abr_Menu = Rectangle_MSN->Layout_ADD;
  Label14 = Rectangle_MSN->Lab_Titulo;
  Label15 = Rectangle_MSN->Lab_Informs;
  Rec_Next = Rectangle_MSN->Rec_Next;
  Rec_Back = Rectangle_MSN->Rec_Back;
  Anima_Rec_Next = Rectangle_MSN->Anima_Rec_Next;
  Anima_Rec_Back = Rectangle_MSN->Anima_Rec_Back;
  Anima_Rec_Vai_Volta_Next = Rectangle_MSN->Anima_Rec_Vai_Volta_Next;
  Layout_Abr_Menu->hide();
  Rec_Next->resize(0, 35);

  Layout_Inic = new QWidget(Rectangle_MSN);
  Layout_Inic->setObjectName(QStringLiteral("Layout_Inic"));
  // During the start the welcome panel shrinks while the step block is already shown; stacked
  // beneath, it cannot cover the block. stackUnder() needs both to have the same parent.
  Layout_Inic->stackUnder(Layout_Abr_Menu);
  Label2 = wrappedLabel(Layout_Inic, QStringLiteral("Label2"),
                        tr("Bem-vindo à tutoria do software Kovantel 4.0"), 25, true);
  Label6 = wrappedLabel(Layout_Inic, QStringLiteral("Label6"),
                        tr("Para iniciar, siga as instruções e complete as atividades sugeridas"), 25,
                        false);
  Label7 = wrappedLabel(Layout_Inic, QStringLiteral("Label7"),
                        tr("É possivel finalizar o treinamento a qualquer momento, basta clicar no botão "
                                       "de \"sair\" localizado no canto inferior direito"),
                        15, false, Qt::AlignRight | Qt::AlignBottom);
  // layoutWelcome() finds the two rules by type and child order, so they must be created before
  // Rectangle11, which is a RoundedRect as well.
  addRule(Layout_Inic)->setObjectName(QStringLiteral("Line_Inic1"));
  addRule(Layout_Inic)->setObjectName(QStringLiteral("Line_Inic2"));
  Rectangle11 = new StepButton(Layout_Inic, QStringLiteral("Rectangle11"), QStringLiteral("Label9"), QString(),
                               tr("Iniciar"), StepButton::Arrow::None);
  GradientAnimation1 = m_animations.add(this, QStringLiteral("GradientAnimation1"),
                                        [this](double t) { Rectangle11->setGradientPhase(t); }, 1000);
  GradientAnimation1->StopValue = 1;
  GradientAnimation1->AutoReverse = true;
  GradientAnimation1->Loop = true;

  Rec_Sair = new StepButton(Rec_Fundo, QStringLiteral("Rec_Sair"), QStringLiteral("Label12"), QString(),
                            tr("Sair"), StepButton::Arrow::None, 17);
  Rectangle_Click = new TutorialPointer(Rec_Fundo, QStringLiteral("Rectangle_Click"), QStringLiteral("Image9"),
                                        QStringLiteral("Label13"));
  Rectangle_Click->hide();

  // The arcs are children of the overlay and not of Rec_Fundo, so they stay visible while
  // "Observar" hides the shade.
  Arc1 = new ArcSpinner(Layout_Tutoria, QStringLiteral("Arc1"));
  Arc2 = new ArcSpinner(Layout_Tutoria, QStringLiteral("Arc2"));
  Arc1->setColor(colors::argb(colors::DarkBlue));
  Arc2->setColor(colors::argb(colors::DodgerBlue));
  for (ArcSpinner *arc : {Arc1, Arc2}) {
    arc->setGeometry(8, 155, 30, 30);
    arc->hide();
  }
  // Both arcs lie in the same square, so half a turn between them keeps one from covering the
  // other.
  Arc2->setRotationAngle(180);

  // Opens on the width (Tag 0), closes on the height (Tag 2).
  Anima_Tuto = m_animations.add(this, QStringLiteral("Anima_Tuto"), [this](double v) {
    // The Tag is read at every frame, so it has to be set before play(): opening takes the width
    // from 0 to the window's, leaving takes the height down to 0.
    if (Anima_Tuto->Tag == 2) Layout_Tutoria->resize(Layout_Tutoria->width(), qRound(v));
    else Layout_Tutoria->resize(qRound(v), Layout_Tutoria->height());
  }, 500, QEasingCurve::InOutCirc);
  connect(Anima_Tuto, &FloatAnimation::Finish, this, [this] {
    if (Anima_Tuto->Tag == 2) {
      Layout_Tutoria->hide();  // the tutorial stops running
      Anima_Tuto->Tag = 0;
    }
    // layoutOverlay() does nothing while this animation runs, so a window resized in the meantime
    // is caught up with here.
    layoutOverlay();
  });
  Anima_Lay_Inic = m_animations.add(this, QStringLiteral("Anima_Lay_Inic"), [this](double h) {
    // The height goes through m_inicHeight instead of straight to the widget, because
    // layoutWelcome() also runs when the card is resized and would otherwise undo the collapse.
    m_inicHeight = qRound(h);
    layoutWelcome();
  }, 500);
  // 374 holds the whole panel, whose last label ends at 266 + 100 = 366.
  Anima_Lay_Inic->StartValue = 374;
  Anima_Lay_Inic->StopValue = 50;
  connect(Anima_Lay_Inic, &FloatAnimation::Finish, this, [this] {
    // Hiding the panel at the end matters to stepIndex(), which takes a panel that is shown and no
    // longer collapsing for the welcome step.
    Layout_Inic->hide();
    layoutWelcome();
  });
  Anima_Lay_Menu = m_animations.add(this, QStringLiteral("Anima_Lay_Menu"), [this](double h) {
    Rectangle_MSN->limitBlock(qRound(h));
  }, 500);
  // Rectangle11Click() starts three animations together and the delays put them in sequence: the
  // panel collapses from 0 to 500, the card shrinks from 500 to 1000 and the step block grows from
  // 750 to 1250.
  Anima_Lay_Menu->DelayMs = 750;
  Anima_Lay_Menu->StopValue = 245;
  // Grown, the step block fills the card.
  connect(Anima_Lay_Menu, &FloatAnimation::Finish, this, [this] { Rectangle_MSN->limitBlock(-1); });
  Anima_Rec_msn = m_animations.add(this, QStringLiteral("Anima_Rec_msn"), [this](double h) {
    const int height = qRound(h);
    // Each frame centres the card again as its height changes. In a shade 800 high, 454 gives y
    // 173 and 333 gives y 233.
    Rectangle_MSN->setGeometry(Rectangle_MSN->x(), (Rec_Fundo->height() - height) / 2, 441, height);
  }, 500);
  Anima_Rec_A_Click = m_animations.add(this, QStringLiteral("Anima_Rec_A_Click"), [this](double w) {
    Rectangle_Click->resize(qRound(w), TutorialPointer::Height);
  }, 500);
  // This animation sets y alone and the swing below sets x alone, so the pointer can travel to a
  // new entry while it swings.
  Anima_Rec_Move_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Move_Click"), [this](double y) {
    Rectangle_Click->move(Rectangle_Click->x(), qRound(y));
  }, 500);
  Anima_Rec_Vai_Volta_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Click"), [this](double x) {
    Rectangle_Click->move(qRound(x), Rectangle_Click->y());
  }, 1000);
  Anima_Rec_Vai_Volta_Click->StartValue = kPointerX;
  Anima_Rec_Vai_Volta_Click->StopValue = 15;
  Anima_Rec_Vai_Volta_Click->AutoReverse = true;
  Anima_Rec_Vai_Volta_Click->Loop = true;
  Timer1 = m_animations.addTimer(this, QStringLiteral("Timer1"), kTickMs);
  // "Observar": the overlay's shade lifts while the arcs turn.
  m_observeWait = new tutorial::SpinWait(Timer1, Arc1, Arc2, kPauseMs, [this] { Rec_Fundo->show(); });

  // Tab: "Iniciar", then the engine's order of the card's buttons.
  QWidget::setTabOrder(Rectangle11, Rec_Back);
  m_steps = new TutorialEngine(
      this, {Label14, Label15, Rec_Next, Rec_Back, Rectangle_MSN, Anima_Rec_Next, Anima_Rec_Back, Rec_Sair});
  using namespace tutorial;
  // Steps 1 to 11 are rows 0 to 10; each points at its menu entry.
  const auto look = [this](int step) { return [this, step](Arrival &a) { showStep(step, a.flash); }; };
  SideMenu *menu = home->menu();
  // A row with Nowhere as its next step is left by a click in the menu itself, which holds for the
  // first, second and last rows. The targets are taken from the menu here, so it must have its
  // entries by now.
  m_steps->setRows({
      // The menu's own icons drive the first two steps.
      TutorialStep{QT_TR_NOOP("Abertura do menu lateral"),
       QT_TR_NOOP("Aqui você pode ter acesso às funcionalidades do sistema, seguindo uma sequência de processos."),
       Nowhere, Welcome, nullptr,
       [this](Arrival &a) {
         // Back from step 2: the menu collapses again.
         if (!a.forward) m_home->menu()->Img_FecharClick();
         showStep(1, a.flash);
       }}
          .pointing(Aim::Left, menu->Img_Abrir, QT_TR_NOOP("Click aqui"), kCaptionWidth)
          .showing(":/app/menu_open.svg"),
      TutorialStep{QT_TR_NOOP("Fechamento do menu lateral"),
       QT_TR_NOOP("Após a abertura do menu é possível fechá-lo ao clicar no mesmo botão. Tente para continuar."),
       Nowhere, Preceding, nullptr,
       [this](Arrival &a) {
         // Back from step 3 the menu is open again, so the closing icon this step points at can be
         // clicked once more.
         if (!a.forward) m_home->menu()->Img_AbrirClick();
         showStep(2, a.flash);
       }}
          .pointing(Aim::Left, menu->Img_Fechar, QT_TR_NOOP("Click aqui"), kCaptionWidth)
          .showing(":/app/menu_close.svg"),
      TutorialStep{QT_TR_NOOP("Janela inicial"),
                   QT_TR_NOOP("Ao clicar no botão você será direcionado para a janela de abertura do aplicativo, com "
                              "informações dos desenvolvedores."),
                   Following, Preceding, nullptr, look(3)}
          .pointing(Aim::Right, menu->entry(MenuEntry::Home), QT_TR_NOOP("Observar"), kCaptionWidth)
          .showing(":/app/icon_home.svg"),
      TutorialStep{QT_TR_NOOP("Janela de cadastro de dados"),
                   QT_TR_NOOP("Nesta janela é realizado o cadastro do teste de campo e a inserção dos dados "
                              "coletados."),
                   Following, Preceding, nullptr, look(4)}
          .pointing(Aim::Left, menu->entry(MenuEntry::ADD), "", kArrowWidth)
          .showing(":/app/icon_add.svg"),
      TutorialStep{QT_TR_NOOP("Aba de resultados calculados"),
                   QT_TR_NOOP("Aqui você poderá visualizar os resultados em uma tabela, mas estará disponível após a "
                              "interpolação."),
                   Following, Preceding, nullptr, look(5)}
          .pointing(Aim::Left, menu->entry(MenuEntry::Resultados), "", kArrowWidth)
          .showing(":/app/icon_results.svg"),
      TutorialStep{QT_TR_NOOP("Janela com o gráfico de perfil"),
                   QT_TR_NOOP("Com os dados interpolados, através de um gráfico de perfil, você poderá visualizar o "
                              "comportamento do perfil de distribuição."),
                   Following, Preceding, nullptr, look(6)}
          .pointing(Aim::Left, menu->entry(MenuEntry::Gr_Perfil), "", kArrowWidth)
          .showing(":/app/icon_profile.svg"),
      TutorialStep{QT_TR_NOOP("Janela do gráfico de CV"),
                   QT_TR_NOOP("Nesta janela, você poderá visualizar, de forma gráfica, o coeficiente de variação e "
                              "definir as melhores larguras de trabalho."),
                   Following, Preceding, nullptr, look(7)}
          .pointing(Aim::Left, menu->entry(MenuEntry::Gr_CV), "", kArrowWidth)
          .showing(":/app/icon_cv.svg"),
      TutorialStep{QT_TR_NOOP("Janela de simulação"),
                   QT_TR_NOOP("Após a visualização gráfica, aqui é possível testar diferentes larguras de trabalho e "
                              "visualizar suas respectivas sobreposições."),
                   Following, Preceding, nullptr, look(8)}
          .pointing(Aim::Left, menu->entry(MenuEntry::Simula), "", kArrowWidth)
          .showing(":/app/icon_simulation.svg"),
      TutorialStep{QT_TR_NOOP("Aba de exportação de projeto"),
                   QT_TR_NOOP("Aqui você poderá exportar os dados e o projeto em formato CSV ou PDF."),
                   Following, Preceding, nullptr, look(9)}
          .pointing(Aim::Left, menu->entry(MenuEntry::EXP), "", kArrowWidth)
          .showing(":/app/icon_report.svg"),
      TutorialStep{QT_TR_NOOP("Página com guias de ajuda"),
                   QT_TR_NOOP("Para mais informações, você poderá encontrar 6 guias de ajuda, segmentados por temas."),
                   Following, Preceding, nullptr, look(10)}
          .pointing(Aim::Left, menu->entry(MenuEntry::Ajuda), "", kArrowWidth)
          .showing(":/app/icon_help.svg"),
      TutorialStep{QT_TR_NOOP("Próxima página"),
       QT_TR_NOOP("Para continuar o tutorial, abra a página de “cadastro de dados”, caso contrário, click em “sair”."),
       Nowhere, Preceding, nullptr,
       [this](Arrival &a) {
         if (a.forward) {
           // On to "Adicionar Dados": the pointer swings and grows its caption back.
           Anima_Rec_A_Click->StartValue = 40;
           // showStep() takes the pointer's present width as the start of its growth, so the
           // resize is what makes the caption open from 40. Coming from the arrow of the step
           // before, it would otherwise start at that arrow's width.
           Rectangle_Click->resize(40, TutorialPointer::Height);
         }
         showStep(11, a.flash);
       }}
          .pointing(Aim::Left, menu->entry(MenuEntry::ADD), QT_TR_NOOP("Click aqui"), kCaptionWidth),
  });
  connect(m_steps, &TutorialEngine::welcomed, this, &HomeTutorial::backToWelcome);
  connect(Rectangle11, &RoundedRect::clicked, this, &HomeTutorial::Rectangle11Click);
  connect(Rec_Next, &RoundedRect::clicked, m_steps, &TutorialEngine::next);
  connect(Rec_Back, &RoundedRect::clicked, m_steps, &TutorialEngine::back);
  connect(Rec_Sair, &RoundedRect::clicked, this, &HomeTutorial::Rec_SairClick);
  connect(Rectangle_Click, &RoundedRect::clicked, this, &HomeTutorial::Rectangle_ClickClick);
  // The menu's own icons drive the first two steps; the collapse that "Voltar"
  // or the start performs goes through the menu directly and advances nothing.
  connect(menu->Img_Abrir, &SvgImage::clicked, this, &HomeTutorial::menuOpenedByUser);
  connect(menu->Img_Fechar, &SvgImage::clicked, this, &HomeTutorial::menuCollapsedByUser);
  home->content()->installEventFilter(this);
  home->installEventFilter(this);
  Rectangle_MSN->installEventFilter(this);
}

// Follows the window, the content area and the card. The card's own moves are ignored:
// layoutOverlay() causes them, and the welcome panel travels along as a child. The events
// themselves are passed on.
bool HomeTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    if (watched == Rectangle_MSN) {
      if (event->type() == QEvent::Resize) layoutWelcome();
    } else {
      layoutOverlay();
    }
  }
  return QObject::eventFilter(watched, event);
}

void HomeTutorial::layoutOverlay() {
  // While the overlay slides open or shut, the animation owns its size, and setting the geometry
  // here would make it jump.
  if (Anima_Tuto->Running()) return;
  // On the welcome panel and while leaving, the overlay covers the whole
  // window; during the steps it leaves the side menu uncovered.
  const QRect area = m_started && Anima_Tuto->Tag != 2 ? m_home->content()->geometry() : m_home->rect();
  Layout_Tutoria->setGeometry(area);
  Rec_Fundo->setGeometry(Layout_Tutoria->rect());
  Rec_Sair->setGeometry(Rec_Fundo->width() - 8 - 100, Rec_Fundo->height() - 8 - 32, 100, 32);
  // Centres the card at its present height, which may be anywhere between 454 and 333 while it
  // shrinks.
  Rectangle_MSN->move((Rec_Fundo->width() - 441) / 2, (Rec_Fundo->height() - Rectangle_MSN->height()) / 2);
  const int index = stepIndex();
  // The pointer needs a row, so the welcome step is left out, as are a pointer of width 0 and one
  // still on its way. Its x is kept, because the swing may be changing it.
  if (m_started && index >= 1 && Rectangle_Click->width() > 0 && !Anima_Rec_Move_Click->Running()) {
    const QPoint place = Rectangle_Click->placeFor(m_steps->row(index - 1).target, Rectangle_Click->width());
    Rectangle_Click->move(Rectangle_Click->x(), place.y());
  }
}

// The contents keep fixed places and the panel is cut off from below, so a collapse covers them up
// without moving them.
void HomeTutorial::layoutWelcome() {
  const int inner = Rectangle_MSN->width() - 40;
  // A card 454 high leaves 392, so the full 374 fits; one 333 high leaves 271, which becomes the
  // limit. A card lower than kCardTop gives 0 and not a negative height.
  Layout_Inic->setGeometry(20, kCardTop, inner, qMax(0, qMin(m_inicHeight, Rectangle_MSN->height() - kCardTop)));
  // The list comes in child order, so entries 0 and 1 are the two rules as long as no child of the
  // panel is raised or lowered.
  const auto inicLines = Layout_Inic->findChildren<RoundedRect *>(QString(), Qt::FindDirectChildrenOnly);
  Label2->setGeometry(0, 6, inner, 70);
  inicLines[0]->setGeometry(0, 84, inner, 2);
  Label6->setGeometry(0, 92, inner, 100);
  inicLines[1]->setGeometry(0, 198, inner, 2);
  Rectangle11->setGeometry((inner - 201) / 2, 216, 201, 40);
  Label7->setGeometry(0, 266, inner, 100);
}

// Gives the step on show: 0 before build() and on the welcome panel, otherwise the engine's row
// plus one, so row 3 is step 4. isHidden() looks at the panel's own state, so a hidden shade or
// overlay around it does not change the answer.
int HomeTutorial::stepIndex() const {
  if (!Layout_Inic) return kWelcome;
  // The welcome panel collapsing after "Iniciar" already shows step 1.
  if (!Layout_Inic->isHidden() && !Anima_Lay_Inic->Running()) return kWelcome;
  return m_steps->current() + 1;
}

// Takes a step number from 1 up, since the row is index - 1. The move starts from the present y,
// so a pointer caught halfway goes on from where it is.
void HomeTutorial::movePointerTo(int index) {
  const QPoint place = Rectangle_Click->placeFor(m_steps->row(index - 1).target, Rectangle_Click->width());
  Anima_Rec_Move_Click->StartValue = Rectangle_Click->y();
  Anima_Rec_Move_Click->StopValue = place.y();
  Anima_Rec_Move_Click->play(false);
}

// The arrival handlers of all rows end here with their step number, 1 to 11. The look is derived
// from the row and the pointer's present state, so it works for steps reached from either side.
void HomeTutorial::showStep(int index, bool animate) {
  const TutorialStep &step = m_steps->row(index - 1);
  // A step that waits for the user's click swings its pointer and offers no "Próximo".
  const bool usersClick = step.next == tutorial::Nowhere;
  Rectangle_MSN->showPicture(step.icon ? QString::fromLatin1(step.icon) : QString(), index == 2 ? 180 : 0);

  // The pointer: caption, arrow and width of the step, then to its target.
  Rectangle_Click->setCaption(m_steps->captionOf(index - 1));
  Rectangle_Click->setArrowRight(step.aim == tutorial::Aim::Right);
  // Step 3 is the one whose pointer can itself be clicked, to start "Observar", hence the hand.
  Rectangle_Click->setCursor(index == 3 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  Rectangle_Click->show();
  const int pointerWidth = Rectangle_Click->widthFor(step.pointerWidth);
  // The width is animated even when the move is not, starting from what is on screen. An equal
  // width needs no animation, as between two steps with a bare arrow.
  if (Rectangle_Click->width() != pointerWidth) {
    Anima_Rec_A_Click->StartValue = Rectangle_Click->width();
    Anima_Rec_A_Click->StopValue = pointerWidth;
    Anima_Rec_A_Click->play(false);
  }
  if (animate) {
    movePointerTo(index);
  } else {
    // The width may still be changing here, so the place is worked out for the width it will end
    // at.
    Rectangle_Click->move(kPointerX, Rectangle_Click->placeFor(step.target, pointerWidth).y());
  }
  if (usersClick) {
    // A swing already under way is left alone, so going between steps 1 and 2 does not throw the
    // pointer back to its start.
    if (!Anima_Rec_Vai_Volta_Click->Running()) Anima_Rec_Vai_Volta_Click->Start();
  } else {
    Anima_Rec_Vai_Volta_Click->Stop();
    // Stop() can catch the swing anywhere between 8 and 15, so x is put back to its resting place.
    Rectangle_Click->move(kPointerX, Rectangle_Click->y());
  }

  if (usersClick) Rectangle_MSN->closeNext();
  else Rectangle_MSN->openNext();
  if (!usersClick) {
    if (!Anima_Rec_Vai_Volta_Next->Running()) Anima_Rec_Vai_Volta_Next->Start();
  } else {
    Anima_Rec_Vai_Volta_Next->Stop();
  }
  // Even step 1 offers the way back; its row leads to the welcome panel.
  Rectangle_MSN->openBack();
}

// Starts a run, the first or a repeated one. Everything an earlier run may have changed is put
// back before the overlay is shown, as it may have been left at any step.
void HomeTutorial::Rectangle5Click() {
  if (!Rec_Fundo) build();
  SideMenu *menu = m_home->menu();
  // A hidden opening icon means the menu is open. It is collapsed first, because step 1 asks the
  // user to open it.
  if (menu->Img_Abrir->isHidden()) menu->Img_FecharClick();
  // Every run starts from the same look, whatever an earlier run left.
  m_animations.stopAll();
  tutorial::cancelPlannerHandOver();
  m_started = false;
  tutorial::Tempo_Giro = 0;
  Rec_Fundo->show();
  for (ArcSpinner *arc : {Arc1, Arc2}) arc->hide();
  Layout_Inic->show();
  // An earlier collapse leaves this at 50, which would show just a strip of the panel.
  m_inicHeight = 374;
  Layout_Abr_Menu->hide();
  Rectangle_MSN->limitBlock(0);
  // The engine waits on its first row while the welcome panel is up; stepIndex() still gives 0
  // because the panel is shown and its collapse has been stopped.
  m_steps->show(0);
  Rectangle_MSN->setFill(colors::White);
  Rectangle_Click->hide();
  Rectangle_Click->setCaption(tr("Click aqui"));
  Rectangle_Click->setArrowRight(false);
  Rectangle_Click->setCursor(Qt::ArrowCursor);
  Rectangle_Click->resize(0, TutorialPointer::Height);
  Rectangle_MSN->showPicture(QString());
  Rec_Back->resize(0, 35);
  Rec_Next->resize(0, 35);
  Anima_Tuto->Tag = 0;

  // The overlay slides open from the left over the whole window; what it
  // holds is laid out at full size from the start and uncovered as it opens.
  Layout_Tutoria->setGeometry(0, 0, 0, m_home->height());
  Layout_Tutoria->show();
  Layout_Tutoria->raise();
  // The contents are placed by hand because the overlay has width 0 now, and layoutOverlay() would
  // size them to it and then stay idle during the slide.
  Rec_Fundo->setGeometry(m_home->rect());
  Rectangle_MSN->setGeometry((m_home->width() - 441) / 2, (m_home->height() - 454) / 2, 441, 454);
  Rec_Sair->setGeometry(m_home->width() - 8 - 100, m_home->height() - 8 - 32, 100, 32);
  layoutWelcome();
  Anima_Tuto->StartValue = 0;
  Anima_Tuto->StopValue = m_home->width();
  Anima_Tuto->play(false);
  GradientAnimation1->Start();
  tutorial::setScreensLeft(0);
  Rectangle11->setFocus(Qt::OtherFocusReason);
}

void HomeTutorial::Rectangle11Click() {
  // A second click while the panel collapses, or after it has gone, must not start the animations
  // again.
  if (!Layout_Inic || Layout_Inic->isHidden() || Anima_Lay_Inic->Running()) return;
  // Has to be set before layoutOverlay(), which then shrinks the overlay to the content area and
  // uncovers the menu the first step needs.
  m_started = true;
  layoutOverlay();
  GradientAnimation1->Stop();
  Anima_Lay_Inic->play(false);
  Anima_Rec_msn->StartValue = 454;
  Anima_Rec_msn->StopValue = 333;
  Anima_Rec_msn->DelayMs = 500;
  Anima_Rec_msn->play(false);
  Layout_Abr_Menu->show();
  Anima_Lay_Menu->play(false);
  // From width 0 the pointer opens again at step 1, also after a return to the welcome panel,
  // where it kept its width.
  Rectangle_Click->resize(0, TutorialPointer::Height);
  m_steps->go(0, false);
}

// Undoes what Rectangle11Click() did when "Voltar" is used on step 1: the pointer and step block
// go, and the card grows to make room for the welcome panel.
void HomeTutorial::backToWelcome() {
  Rectangle_Click->hide();
  Anima_Rec_Vai_Volta_Click->Stop();
  Rectangle_MSN->showPicture(QString());
  Rectangle_MSN->closeBack();
  // The growth must stop before the block is limited to 0, or its next frames would open the block
  // again.
  Anima_Lay_Menu->Stop();
  Layout_Abr_Menu->hide();
  Rectangle_MSN->limitBlock(0);
  m_inicHeight = 374;
  Layout_Inic->show();
  // The start is the real height, because the user can come back before the card has finished
  // shrinking to 333.
  Anima_Rec_msn->StartValue = Rectangle_MSN->height();
  Anima_Rec_msn->StopValue = 454;
  // The same animation was given a delay of 500 for the start; here the card has to grow at once.
  Anima_Rec_msn->DelayMs = 0;
  Anima_Rec_msn->play(false);
  GradientAnimation1->Start();
  layoutWelcome();
  Rectangle_MSN->flash()->Start();
  Rectangle11->setFocus(Qt::OtherFocusReason);
}

void HomeTutorial::menuOpenedByUser() {
  if (!tutorial::running() || !m_started) return;
  // Row 1 is step 2. On other steps, opening the menu leaves the tutorial where it is.
  if (stepIndex() == 1) m_steps->go(1);
}

void HomeTutorial::menuCollapsedByUser() {
  if (!tutorial::running() || !m_started) return;
  // Row 2 is step 3, reached once the user has closed the menu as step 2 asks.
  if (stepIndex() == 2) m_steps->go(2);
}

void HomeTutorial::Rectangle_ClickClick() {
  // The pointer's caption decides whether a click counts, and it is compared in translated form,
  // so "Observar" must read the same here and in the row. A click during the wait is ignored.
  if (!Rectangle_Click || Rectangle_Click->caption()->text() != tr("Observar") || m_observeWait->isRunning()) return;
  // Hiding the shade takes the card, pointer and "Sair" with it, as they are its children; the
  // wait's callback shows them again.
  Rec_Fundo->hide();
  m_observeWait->start();
}

// Ends the run from any step or from the welcome panel. The animations are stopped first, so that
// none of them moves a part while the overlay closes.
void HomeTutorial::Rec_SairClick() {
  if (!Rec_Fundo) return;
  // Leaving from home ends the tutorial on every screen too, and nothing of
  // it keeps running.
  m_animations.stopAll();
  tutorial::leaveEveryScreen();
  tutorial::Tempo_Giro = 0;
  for (ArcSpinner *arc : {Arc1, Arc2}) arc->hide();
  // Comes after stopAll() and before the closing animation, since layoutOverlay() returns early
  // whenever Anima_Tuto runs.
  layoutOverlay();
  // Tag 2 makes the animation work on the height and its Finish hide the overlay. In a window 800
  // high it runs from 800 to 0 at full width.
  Anima_Tuto->Tag = 2;
  Layout_Tutoria->setGeometry(m_home->rect());
  Anima_Tuto->StartValue = Layout_Tutoria->height();
  Anima_Tuto->StopValue = 0;
  Anima_Tuto->play(false);
}

}  // namespace kov
