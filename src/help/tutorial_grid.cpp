/*
 * Drives the tutorial on the data entry grid. build() hands the step engine five rows, and the
 * handler of the row arrived at moves the overlay's card, example panel and pointer into place. At
 * "Sua vez" a timed wait hides the overlay and leaves a return button while the user fills the
 * grid. The last two steps point into the side menu, so the pointer is aimed again when the menu
 * settles or the overlay moves.
 */
#include "help/tutorial_grid.h"

#include "app/colors.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/tags.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace kov {

namespace {

// The values double as row indexes in the engine, as in go(Continue) and captionOf(Interpolar), so
// their order must match the rows given to setRows().
enum Step { Pagina, Exemplo, SuaVez, Interpolar, Continue };

constexpr int kCardWidth = 400;
constexpr int kExampleWidth = 355;
constexpr int kPointerWidth = 190;
constexpr int kPauseMs = 2000;

}  // namespace

GridTutorial::GridTutorial(Screen *form2)
    : ScreenTutorial(form2, QStringLiteral("GridTutorial"),
                     TutorialOverlay::Options{/*exampleArea*/ true, /*pictureStrip*/ false, /*returnButton*/ true}) {}

// The row handlers use members that are created further down, such as m_turnWait, so none of them
// may run before build() has ended.
void GridTutorial::build() {
  using namespace tutorial;
  m_form2.Rectangle1 = part<RoundedRect>(m_screen, "Rectangle1");
  TutorialOverlay *o = m_overlay;
  m_steps->setRows({
      {QT_TR_NOOP("Página de inserção de dados"),
       QT_TR_NOOP("Aqui você deve inserir os valores de massa coletados. Atente-se para preencher apenas os campos em "
                  "que existiam coletores."),
       Following, Nowhere, nullptr,
       [this, o](Arrival &a) {
         a.flash = false;
         tutorial::openExample(o, 0, 0, 500);
         o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
         o->moveCard(m_screen->width() / 4, o->Rec_MSN->y(), 300);
         o->closeBack();
         // Width 0 is the button's closed state. The test keeps a button that is already open, as
         // on the way back from "Exemplo", from being opened again.
         if (o->Rec_Next->width() == 0) o->openNext();
       }},
      {QT_TR_NOOP("Exemplo"), QT_TR_NOOP("Observe como a inserção é feita respeitando o dimensionamento feito em "
                                         "campo."), Following,
       Preceding, nullptr,
       [this](Arrival &a) {
         a.flash = false;
         toExample();
       }},
      {QT_TR_NOOP("Sua vez"), QT_TR_NOOP("Adicione os valores ou confira os valores importados."), Following,
       Preceding, nullptr,
       [this, o](Arrival &a) {
         if (!a.forward) {
           // Back from "Interpolar": the overlay steps aside again.
           a.flash = false;
           usersTurnFromMenu();
           return;
         }
         // Arriving forward starts the countdown. When it ends, the callback given to addWait()
         // below hides the overlay; until then the card stands centred without "Próximo".
         m_turnWait->start();
         tutorial::openExample(o, 0, 0, 500);
         o->moveCard((o->width() - o->Rec_MSN->width()) / 2, o->Rec_MSN->y());
         o->closeNext();
       }},
      TutorialStep{QT_TR_NOOP("Interpolar"),
       QT_TR_NOOP("Essa função obtém os valores dos campos não preenchidos, além de liberar os resultados, gráficos e "
                  "simulações."),
       Nowhere, Preceding, nullptr,
       [this, o](Arrival &a) {
         // Coming back from "Continue", the menu is left as it is and the card stays in place;
         // just the pointer returns to this row's entry.
         if (!a.forward) {
           a.flash = false;
           pointAtMenu(true);
           return;
         }
         // Reached through "Voltar à tutoria": the menu opens on "Interpolar".
         openMenu();
         m_screen->menu()->Rec_Sombra->hide();
         o->Rec_Click->setCaption(m_steps->captionOf(Interpolar));
         o->Rec_Click->resize(0, TutorialPointer::Height);
         pointAtMenu(true);
         o->startPointerSwing(4);
         // Left of centre, but never under the pointer.
         const int areaW = m_screen->width() - SideMenu::OpenWidth;
         const int clearOfPointer = kPointerWidth + 25;  // the pointer stands at the overlay's left edge
         o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
         // Clear of the pointer means x of at least 190 + 25 = 215. An area 1000 wide gives (1000
         // - 400) / 2 - 50 = 250, which is used; one 800 wide gives 150, so 215 wins.
         o->moveCard(qMax((areaW - kCardWidth) / 2 - 50, clearOfPointer), (o->height() - o->Rec_MSN->height()) / 2);
         o->Rec_Next->hide();
         o->closeReturnButton();
       }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::Interpola), QT_TR_NOOP("Click aqui"), kPointerWidth),
      TutorialStep{QT_TR_NOOP("Continue"), QT_TR_NOOP("Abra a página resultados para prosseguir com a tutoria."),
                   Nowhere, Preceding, nullptr,
                   [this](Arrival &a) {
                     a.flash = false;
                     pointAtMenu(true);
                   }}
          .pointing(Aim::Left, m_screen->menu()->entry(MenuEntry::Resultados), QT_TR_NOOP("Click aqui"), kPointerWidth),
  });

  // The field as laid out, and the grid that records it, side by side.
  QWidget *panel = o->Lay_Exemplo1;
  Img_Exemplo_Campo = new SvgImage(QStringLiteral(":/tutorial/grid_exemplo_campo.svg"), panel,
                                   QStringLiteral("Img_Exemplo_Campo"));
  Img_Exemplo_Tela = new SvgImage(QStringLiteral(":/tutorial/grid_exemplo_tela.svg"), panel,
                                  QStringLiteral("Img_Exemplo_Tela"));
  // The two pictures fill the 355 wide panel: 5 to 175 and 180 to 350, with 5 left at either side
  // and between them.
  Img_Exemplo_Campo->setGeometry(5, 30, 170, 440);
  Img_Exemplo_Tela->setGeometry(180, 30, 170, 440);
  for (SvgImage *image : {Img_Exemplo_Campo, Img_Exemplo_Tela}) image->setHitTestEnabled(false);

  // Two arcs spin in the card's top strip while the overlay counts down.
  Arc1 = makeArc(o->Layout_Superior, QStringLiteral("Arc1"), colors::DarkBlue, 0);
  Arc2 = makeArc(o->Layout_Superior, QStringLiteral("Arc2"), colors::DodgerBlue, 180);
  Timer2 = o->animations().addTimer(this, QStringLiteral("Timer2"), 20);
  m_steps->addStepTimer(Timer2);
  // The wait over, the grid is the user's; the menu stays as it is.
  m_turnWait = addWait(Timer2, Arc1, Arc2, kPauseMs, [this] {
    m_overlay->hide();
    m_overlay->openReturnButton();
    // Typing goes to the grid's first field; an empty grid has none.
    if (auto *first = findChildByName<QLineEdit>(m_screen->content(), QStringLiteral("Edit1_I1")))
      first->setFocus(Qt::OtherFocusReason);
  });

  Rec_sombra_ret = new RoundedRect(m_screen->content(), QStringLiteral("Rec_sombra_ret"));
  Rec_sombra_ret->setFill(colors::HeaderShade);
  Rec_sombra_ret->setRadius(10);
  Rec_sombra_ret->hide();
  // The filters go in after the arcs and the shade exist, because eventFilter() uses them without
  // a null check.
  m_form2.Rectangle1->installEventFilter(this);
  o->Layout_Superior->installEventFilter(this);
  o->installEventFilter(this);

  // Form2 interpolates on the same click; the tutorial moves on beside it.
  connect(m_screen->menu(), &SideMenu::entryClicked, this, [this](MenuEntry entry) {
    // The menu entry can be clicked at other times too, so the step advances only while the
    // tutorial runs and stands on "Interpolar".
    if (entry == MenuEntry::Interpola && m_steps->current() == Interpolar && tutorial::running())
      m_steps->go(Continue, false);
  });
  // The menu's entries settle only when it has finished opening or closing.
  connect(m_screen->menu()->Anima_Menu, &FloatAnimation::Finish, this, &GridTutorial::followMenu);
}

// Aims the pointer again without animation. A pointer of width 0 is not open yet, and one still
// travelling is left to its animation, which would otherwise fight over the position.
void GridTutorial::followMenu() {
  const int index = m_steps->current();
  if ((index == Interpolar || index == Continue) && m_overlay->Rec_Click->width() > 0 &&
      !m_overlay->Anima_Rec_Move_Click->Running())
    pointAtMenu(false);
}

bool GridTutorial::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
    if (watched == m_form2.Rectangle1) followHeader();
    // The overlay moves with the opening menu; the pointer keeps to its entry.
    if (watched == m_overlay && event->type() == QEvent::Move) followMenu();
    if (watched == m_overlay->Layout_Superior) {
      const int w = m_overlay->Layout_Superior->width();
      // Both arcs share one square, 20 short of the strip's right edge: in a 400 wide strip they
      // start at 350 and end at 380.
      for (ArcSpinner *arc : {Arc1, Arc2}) arc->setGeometry(w - 50, 16, 30, 30);
    }
  }
  return QObject::eventFilter(watched, event);
}

void GridTutorial::followHeader() { Rec_sombra_ret->setGeometry(m_form2.Rectangle1->geometry()); }

// Aims at the current row's target, so the engine must already stand on the step being shown. Its
// callers are the two menu steps and followMenu(), which checks for them.
void GridTutorial::pointAtMenu(bool animate) {
  const TutorialStep &row = m_steps->row(m_steps->current());
  m_overlay->pointAt(row.target, row.pointerWidth, animate);
}

void GridTutorial::arrive() {
  m_overlay->Rec_Fundo->show();
  followHeader();
  Rec_sombra_ret->show();
  // The shade is raised before the overlay, so that among siblings the overlay ends up on top.
  Rec_sombra_ret->raise();
  m_overlay->raise();
}

void GridTutorial::resetLook() {
  Rec_sombra_ret->hide();
  // Height 0 at full width is the closed example panel, from which the next run starts.
  m_overlay->Lay_Exemplo1->resize(kExampleWidth, 0);
}

void GridTutorial::toExample() {
  const int W = m_screen->width();
  const int H = m_screen->height();
  TutorialOverlay *o = m_overlay;
  o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
  o->moveCard(W / 4 + kCardWidth / 2, o->Rec_MSN->y());
  // With a window of 1200 by 800 the panel stands at x 300 - 177 - 60 = 63 and y 130, ending at
  // 418, while the card starts at 500. In a small window the 8 keeps the panel's corner inside.
  o->Lay_Exemplo1->move(qMax(8, W / 4 - kExampleWidth / 2 - 60), qMax(8, H / 2 - 270));
  o->Lay_Exemplo1->raise();
  tutorial::openExample(m_overlay, 500, 300, 750);
  o->openBack();
  if (o->Rec_Next->width() == 0) o->openNext();
}

// The way back to "Sua vez" skips the example and the countdown, since the user has already been
// through them.
void GridTutorial::usersTurnFromMenu() {
  Rec_sombra_ret->show();
  stepAside();
}

}  // namespace kov
