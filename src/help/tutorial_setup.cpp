/*
 * Guides the user through the data-entry screen with a small example form beside the tutorial
 * card. Text typed in the example is copied to the real fields, and two of its buttons click the
 * real ones. build() creates the example first, then a table of nine steps whose arrivals all go
 * through enterStep(); a field step left empty is held with a warning until Timer2 runs out. When
 * the screen is activated and the export tutorial hands over, the overlay gives way to a black
 * screen with a separate pointer, which closePlannerPointer() or cancelHandOver() removes.
 */
#include "help/tutorial_setup.h"

#include "app/colors.h"
#include "app/edit_styles.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/test_files.h"
#include "help/tutorial_export.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kov {

namespace {

// Row numbers of the table in build(), which enterStep() compares with: 0 is the introduction, 1
// to 4 are the fields, 5 to 7 the buttons and 8 the user's turn. Adding or moving a row means
// adjusting them.
constexpr int kFirst = 0;
constexpr int kLastField = 4;
constexpr int kManipule = 8;
constexpr int kCardWidth = 400;
constexpr int kExampleWidth = 355;
constexpr int kPointerWidth = 57;
// A field's row is 55 high, which leaves 10 units between rows.
constexpr int kFieldPitch = 65;
constexpr int kSimuPointerWidth = 180;  // the planner opens its panel at exactly this width

// The context of the texts outside this file's classes.
struct Texts {
  // Supplies a tr() whose context must equal the one given to QT_TRANSLATE_NOOP below, or the
  // warnings would not find their translations.
  Q_DECLARE_TR_FUNCTIONS(kov::help)
};

// What the field steps (rows 1 to 4) show beside their texts.
struct FieldStep {
  const char *warning;  // shown instead of the next step while the example field is empty
  const char *picture;
};

// Read with the row number less one: row 3, the passes, uses entry 2. The order therefore has to
// match rows 1 to 4.
const FieldStep kFieldSteps[] = {
    {QT_TRANSLATE_NOOP("kov::help", "Adicione um valor no campo número de coletores para prosseguir."),
     ":/tutorial/img_ncol.svg"},
    {QT_TRANSLATE_NOOP("kov::help", "Adicione um valor no campo número de repetições para prosseguir."),
     ":/tutorial/img_rep.svg"},
    {QT_TRANSLATE_NOOP("kov::help", "Adicione um valor no campo número de passadas para prosseguir."),
     ":/tutorial/img_pas.svg"},
    {QT_TRANSLATE_NOOP("kov::help", "Adicione um valor no campo largura do coletor para prosseguir."),
     ":/tutorial/img_larg.svg"},
};

// The literals hold accented letters in UTF-8, so they need an explicit conversion.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

// A field of the example form as the real form draws it: the field in the
// lower 42 units, its caption floating over the top border while it holds text.
QLineEdit *exampleFieldIn(QWidget *panel, int y, const QString &layoutName, const QString &editName,
                          const QString &prompt, const QString &initial, QWidget **layoutOut) {
  auto *layout = new QWidget(panel);
  layout->setObjectName(layoutName);
  layout->setGeometry(0, y, kExampleWidth, 55);
  auto *edit = new QLineEdit(initial, layout);
  edit->setObjectName(editName);
  edit->setPlaceholderText(prompt);
  edit->setFont(fonts::ui(15));
  edit->setTextMargins(8, 0, 8, 0);
  edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  // Starts at 13 and is 42 high, filling the row's 55 units exactly; 30 units stay free at either
  // side, leaving a width of 295.
  edit->setGeometry(30, 13, kExampleWidth - 60, 42);
  auto *caption = new QLabel(prompt, layout);
  caption->setObjectName(editName + QStringLiteral("_Legenda"));
  caption->setFont(fonts::ui(11));
  // The white background hides the stretch of border that runs behind the caption.
  caption->setStyleSheet(QStringLiteral("color: #0000CD; background: white; padding: 0 3px;"));
  caption->adjustSize();
  caption->move(42, 5);
  // Sets the caption's first state here, because textChanged is connected only after this function
  // has returned and one field already starts with "25".
  Deixa_Visivel(layout, edit);
  *layoutOut = layout;
  return edit;
}

RoundedRect *exampleButton(QWidget *panel, const QString &name, const QString &caption, const QRect &geometry,
                           const QString &icon = QString()) {
  auto *button = new RoundedRect(panel, name);
  button->setFill(colors::DarkBlue);
  button->setRadius(15);
  button->setGeometry(geometry);
  auto *row = new QHBoxLayout(button);
  row->setContentsMargins(12, 0, 12, 0);
  row->setSpacing(10);
  // One stretch before and one after keep icon and text together in the middle, with or without an
  // icon.
  row->addStretch();
  if (!icon.isEmpty()) {
    auto *image = new SvgImage(icon, button, name + QStringLiteral("_Icone"));
    image->setHitTestEnabled(false);
    image->setFixedSize(26, 26);
    row->addWidget(image);
  }
  QLabel *label = makeLabel(button, name + QStringLiteral("_Texto"), caption, fonts::ui(18), Qt::white,
                            Qt::AlignCenter);
  // Text and icon let the mouse through, so a click on them counts as a click on the button.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label);
  row->addStretch();
  return button;
}

}  // namespace

SetupTutorial::SetupTutorial(Screen *form1)
    : ScreenTutorial(form1, QStringLiteral("SetupTutorial"),
                     TutorialOverlay::Options{/*exampleArea*/ true, /*pictureStrip*/ true}) {}

void SetupTutorial::build() {
  using namespace tutorial;
  m_form1.Rectangle5 = part<RoundedRect>(m_screen, "Rectangle5");
  m_form1.Rectangle6 = part<RoundedRect>(m_screen, "Rectangle6");
  m_form1.Rectangle7 = part<RoundedRect>(m_screen, "Rectangle7");
  m_form1.Edit_NColetor = part<QLineEdit>(m_screen, "Edit_NColetor");
  m_form1.Edit_NRepeti = part<QLineEdit>(m_screen, "Edit_NRepeti");
  m_form1.Edit_NPassadas = part<QLineEdit>(m_screen, "Edit_NPassadas");
  m_form1.Edit_LarguraCol = part<QLineEdit>(m_screen, "Edit_LarguraCol");
  // Both helpers bind the row number by value, as the callbacks they return are used long after
  // build() has ended.
  const auto enter = [this](int index) { return [this, index](Arrival &a) { enterStep(index, a); }; };
  const auto holds = [this](int index) { return [this, index] { return holdForEmptyField(index); }; };
  // Must run before the rows are set: pointing() is handed the example's widgets as they are at
  // that moment, so they have to exist by then.
  buildExample();
  m_steps->setRows({
      {QT_TR_NOOP("Página de cadastro de dados"),
       QT_TR_NOOP("Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, os dados "
                  "coletados."),
       Following, Nowhere, nullptr, enter(0)},
      TutorialStep{QT_TR_NOOP("Número de coletores"),
                   QT_TR_NOOP("Aqui você deve inserir o número total de coletores utilizados no teste, os quais "
                              "representam a largura de trabalho."),
                   Following, Preceding, nullptr, enter(1), holds(1)}
          .pointing(Aim::Left, Edit1, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Número de repetições"),
                   QT_TR_NOOP("Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi "
                              "efetuado."),
                   Following, Preceding, nullptr, enter(2), holds(2)}
          .pointing(Aim::Left, Edit2, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Número de passadas"),
                   QT_TR_NOOP("Neste campo, as passadas representam a quantidade de vezes que o implemento passou "
                              "sobre um mesmo teste."),
                   Following, Preceding, nullptr, enter(3), holds(3)}
          .pointing(Aim::Left, Edit3, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Largura do coletor"),
                   QT_TR_NOOP("Neste campo, você deve inserir a largura do recipiente utilizado para coleta do "
                              "material em campo."),
                   Following, Preceding, nullptr, enter(4), holds(4)}
          .pointing(Aim::Left, Edit4, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Botão cadastrar dados"),
                   QT_TR_NOOP("Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos "
                              "individuais."),
                   Following, Preceding, nullptr, enter(5)}
          .pointing(Aim::Left, Rectangle11, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Botão importar"),
                   QT_TR_NOOP("Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo "
                              "anteriormente."),
                   Following, Preceding, nullptr, enter(6)}
          .pointing(Aim::Left, Rectangle13, "", kPointerWidth),
      TutorialStep{QT_TR_NOOP("Botão editar"),
                   QT_TR_NOOP("Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados "
                              "clicando aqui."),
                   Following, Preceding, nullptr, enter(7)}
          // It shares its row with "Importar": the pointer stands under it.
          .pointing(Aim::Up, Rectangle12, "", kPointerWidth),
      // The user's turn with the example form: no pointer.
      TutorialStep{QT_TR_NOOP("Manipule os dados"), QT_TR_NOOP("Tente importar um arquivo ou cadastrar dados."),
                   Nowhere, Preceding, nullptr, enter(8)}
          .pointing(Aim::None, Rectangle11),
  });
  // Eight seconds for reading a warning before the tutorial goes on.
  Timer2 = m_overlay->animations().addTimer(this, QStringLiteral("Timer2"), 8000);
  m_steps->addStepTimer(Timer2);
  // A warning goes on by itself after a while.
  connect(Timer2, &ClockTimer::timeout, this, [this] {
    // Stopped before moving on, so one warning advances the tutorial once.
    Timer2->stop();
    m_steps->advance();
  });
  m_overlay->Rec_MSN->Img_Tutorial->setResource(text(kFieldSteps[0].picture));

  // The pointer at "Simular Agora" stands on the screen itself: the overlay
  // is hidden while it shows. Both animations place it from the tab each
  // frame, so it follows the tab when the window is resized.
  Rec_Click_Simu = new TutorialPointer(m_screen, QStringLiteral("Rec_Click_Simu"), QStringLiteral("Image_Click_Simu"),
                                       QStringLiteral("Label_Click_Simu"));
  Rec_Click_Simu->setCaption(tr("Click aqui!"));
  Rec_Click_Simu->setArrowRight(true);
  Rec_Click_Simu->hide();
  Anima_Abre_Rec_CSimu = m_overlay->animations().add(this, QStringLiteral("Anima_Abre_Rec_CSimu"), [this](double w) {
    // Asks for the place at full width, which fixes the right edge. At width 45 the left edge lies
    // 135 units in, and 135 + 45 is again 180.
    const QPoint open = Rec_Click_Simu->placeFor(m_form1.Rectangle7, kSimuPointerWidth);
    const int width = qRound(w);
    // Grows leftwards from the arrow's tip at the tab.
    Rec_Click_Simu->setGeometry(open.x() + kSimuPointerWidth - width, open.y(), width, TutorialPointer::Height);
  }, 500);
  Anima_Vai_Volta_Rec_CSimu = m_overlay->animations().add(this, QStringLiteral("Anima_Vai_Volta_Rec_CSimu"),
                                                          [this](double dx) {
    // The offset is added to a newly computed place instead of the present x, so the swing cannot
    // drift.
    const QPoint open = Rec_Click_Simu->placeFor(m_form1.Rectangle7, Rec_Click_Simu->width());
    Rec_Click_Simu->move(open.x() + qRound(dx), open.y());
  }, 1000);
  // Runs back and forth between its two values until closePlannerPointer() stops it.
  Anima_Vai_Volta_Rec_CSimu->AutoReverse = true;
  Anima_Vai_Volta_Rec_CSimu->Loop = true;
}

void SetupTutorial::buildExample() {
  QWidget *panel = m_overlay->Lay_Exemplo1;
  auto *flag = new SvgImage(QStringLiteral(":/setup/flag.svg"), panel, QStringLiteral("Image_Exemplo"));
  flag->setHitTestEnabled(false);
  flag->setGeometry(35, 25, 30, 30);
  Label_Exemplo = makeLabel(panel, QStringLiteral("Label_Exemplo"), tr("Montar Teste de Campo"),
                            fonts::ui(20), colors::argb(colors::DarkBlue), Qt::AlignLeft | Qt::AlignVCenter);
  Label_Exemplo->setGeometry(75, 20, kExampleWidth - 85, 40);

  // One row every 65 units, so the pointer steps down by the same amount.
  struct Field {
    // Addresses of the member pointers, so the loop below can fill in Layout_Exem1 to Layout_Exem4
    // and Edit1 to Edit4.
    QWidget **layout;
    QLineEdit **edit;
    const char *layoutName, *editName, *prompt, *initial;
  };
  const Field fields[] = {
      {&Layout_Exem1, &Edit1, "Layout_Exem1", "Edit1", QT_TR_NOOP("Número de Coletores"), ""},
      {&Layout_Exem2, &Edit2, "Layout_Exem2", "Edit2", QT_TR_NOOP("Número de Repetições"), ""},
      {&Layout_Exem3, &Edit3, "Layout_Exem3", "Edit3", QT_TR_NOOP("Número de Passadas"), ""},
      {&Layout_Exem4, &Edit4, "Layout_Exem4", "Edit4", QT_TR_NOOP("Largura de Coletor (cm)"), "25"},
  };
  // The rows land at 80, 145, 210 and 275. The last one ends at 330, 20 units above the first
  // button.
  int y = 80;
  for (int i = 0; i < 4; ++i) {
    const Field &f = fields[i];
    *f.edit = exampleFieldIn(panel, y, QLatin1String(f.layoutName), QLatin1String(f.editName), tr(f.prompt),
                             text(f.initial), f.layout);
    (*f.edit)->installEventFilter(this);
    // Passes the row number, 1 to 4, not the loop's index. The connection is made after the
    // initial text is set, so building the example writes nothing into the real fields.
    connect(*f.edit, &QLineEdit::textChanged, this, [this, i] { exampleChanged(i + 1); });
    y += kFieldPitch;
  }
  Rectangle11 = exampleButton(panel, QStringLiteral("Rectangle11"), tr("Cadastrar Dados"),
                              QRect(35, 350, 285, 50), QStringLiteral(":/setup/register.svg"));
  // These two share the width of the button above: 35 + 137 is 172, then a gap of 15, and 187 +
  // 133 is 320, the same right edge as 35 + 285.
  Rectangle12 = exampleButton(panel, QStringLiteral("Rectangle12"), tr("Editar"), QRect(35, 420, 137, 50));
  Rectangle13 = exampleButton(panel, QStringLiteral("Rectangle13"), tr("Importar"),
                              QRect(187, 420, 133, 50));
  for (RoundedRect *button : {Rectangle11, Rectangle12, Rectangle13}) {
    button->setClickable(true);
    // The hand cursor is kept for the last step, when enterStep() invites the user to try the
    // buttons.
    button->setCursor(Qt::ArrowCursor);
    // As the card's buttons: a click leaves the keys in the field typed in.
    button->setFocusPolicy(Qt::TabFocus);
  }
  // The example's buttons do what the screen's own do.
  connect(Rectangle11, &RoundedRect::clicked, m_form1.Rectangle6, &RoundedRect::click);
  connect(Rectangle13, &RoundedRect::clicked, m_form1.Rectangle5, &RoundedRect::click);
}

bool SetupTutorial::eventFilter(QObject *watched, QEvent *event) {
  // Enter, Down and Up move through the example fields as through the real ones.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const QList<QLineEdit *> edits = {Edit1, Edit2, Edit3, Edit4};
    // The cast pointer is only compared with the four fields; any other object gives -1 and is
    // left to the base class.
    const int at = edits.indexOf(static_cast<QLineEdit *>(watched));
    if (at >= 0) {
      const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
      // From the last field there is no next one, so Enter and Down pass through unhandled there,
      // as does Up in the first.
      if (forward && at < 3) {
        edits[at + 1]->setFocus();
        // Returning true ends the event here, so the field itself doesn't react to the key as
        // well.
        return true;
      }
      if (key == Qt::Key_Up && at > 0) {
        edits[at - 1]->setFocus();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// Keeps three things in step with the typing: the example's caption, the real field and the
// warning's countdown. `field` has to be 1 to 4, as it is used less one as an index.
void SetupTutorial::exampleChanged(int field) {
  QLineEdit *edit = exampleField(field);
  const QList<QWidget *> layouts = {Layout_Exem1, Layout_Exem2, Layout_Exem3, Layout_Exem4};
  Deixa_Visivel(layouts[field - 1], edit);
  // The real field's own change handler shows its caption.
  const QList<QLineEdit *> real = {m_form1.Edit_NColetor, m_form1.Edit_NRepeti, m_form1.Edit_NPassadas,
                                   m_form1.Edit_LarguraCol};
  real[field - 1]->setText(edit->text());
  // Typing is an answer to the warning, so the tutorial must not move on by itself in the middle
  // of it.
  Timer2->stop();
}

// Null outside 1 to 4. The callers use the result unchecked, so they have to keep to the field
// steps.
QLineEdit *SetupTutorial::exampleField(int index) const {
  switch (index) {
    case 1: return Edit1;
    case 2: return Edit2;
    case 3: return Edit3;
    case 4: return Edit4;
    default: return nullptr;
  }
}

void SetupTutorial::showPicture(int index) {
  // Rows without a picture leave the present one in place, which is still visible while
  // closePicture() folds it away.
  if (index >= 1 && index <= kLastField) m_overlay->Rec_MSN->Img_Tutorial->setResource(text(kFieldSteps[index - 1].picture));
}

void SetupTutorial::openPicture(int delayMs) {
  // Starts from the present height, so a picture caught half closed opens on from there without a
  // jump.
  tutorial::playFrom(m_overlay->Rec_MSN->Anima_Rec_Img, m_overlay->Rec_MSN->Rec_Img->height(), 170, delayMs);
}

void SetupTutorial::closePicture() {
  tutorial::playFrom(m_overlay->Rec_MSN->Anima_Rec_Img, m_overlay->Rec_MSN->Rec_Img->height(), 0, 200);
}

void SetupTutorial::arrive() { collapseMenu(); }

void SetupTutorial::activated() { handOverToPlanner(); }

void SetupTutorial::handOverToPlanner() {
  // Most activations end here: a hand-over needs a running tutorial and an export tutorial that
  // asks for it.
  if (!tutorial::running() || !tutorial::exportHandsOver()) return;
  tutorial::exportHandedOver();
  // Comes before the pointer is started below, because its two animations are registered with this
  // same overlay.
  overlay()->stopAll();
  m_overlay->hide();
  // The shade is raised first and the pointer after it, which leaves the pointer on top.
  m_screen->menu()->Rec_Sombra->show();
  m_screen->menu()->Rec_Sombra->raise();
  setBackground(Qt::black);
  // The test-file buttons stay aside on the black screen too.
  if (QWidget *buttons = testFileButtonsOf(m_screen)) buttons->hide();
  Rec_Click_Simu->setRadius(15);
  Rec_Click_Simu->show();
  Rec_Click_Simu->raise();
  tutorial::playFrom(Anima_Abre_Rec_CSimu, 0, kSimuPointerWidth);
  Anima_Vai_Volta_Rec_CSimu->StartValue = -4;
  Anima_Vai_Volta_Rec_CSimu->StopValue = 4;
  Anima_Vai_Volta_Rec_CSimu->Start();
}

void SetupTutorial::closePlannerPointer() {
  // Both animations set the pointer's geometry, so they are stopped before it is shrunk; a later
  // frame would open it again.
  Anima_Abre_Rec_CSimu->Stop();
  Anima_Vai_Volta_Rec_CSimu->Stop();
  // Width 0 also makes plannerPointerOpen() answer false.
  Rec_Click_Simu->resize(0, TutorialPointer::Height);
  Rec_Click_Simu->hide();
  // The buttons come back only if the tutorial's overlay isn't up, as they stay aside while it is.
  if (QWidget *buttons = testFileButtonsOf(m_screen)) buttons->setVisible(m_overlay->isHidden());
}

void SetupTutorial::cancelHandOver() {
  // Can be called before the tutorial was ever built, when the pointer and its animations don't
  // exist yet.
  if (isBuilt()) closePlannerPointer();
  setBackground(Qt::white);
  tutorial::exportHandedOver();
}

bool SetupTutorial::plannerPointerOpen() const {
  // True only once the opening animation has reached its full width; the swing moves the pointer
  // without resizing it. The null test covers the time before build().
  return Rec_Click_Simu && Rec_Click_Simu->width() == kSimuPointerWidth;
}

void SetupTutorial::setBackground(Qt::GlobalColor colour) {
  QPalette pal = m_screen->palette();
  pal.setColor(QPalette::Window, colour);
  m_screen->setPalette(pal);
}

// Lets other code call off the hand-over without knowing the tutorial. If the screen doesn't exist
// or has no tutorial among its children, nothing happens.
void tutorial::cancelPlannerHandOver() {
  const Screen *form1 = screenNamed(QStringLiteral("Form1"));
  if (SetupTutorial *setup = form1 ? form1->findChild<SetupTutorial *>() : nullptr) setup->cancelHandOver();
}

bool SetupTutorial::holdForEmptyField(int index) {
  // False lets the step go on. Any text will do, even a single space, since the value itself isn't
  // checked.
  if (!exampleField(index)->text().isEmpty()) return false;
  // The collectors warning has no way back; the other warnings go back as
  // their step does.
  m_steps->hold(index, tr("Atenção!"), Texts::tr(kFieldSteps[index - 1].warning),
                index == 1 ? tutorial::Nowhere : tutorial::Preceding);
  Timer2->start();
  // True keeps the tutorial on this row, now showing the warning until the countdown or the user
  // moves it on.
  return true;
}

// Arranges card, example form and pointer for a row. Two arrivals have their own layout, back at
// the introduction and from there to the first field. The rest splits by direction, and whatever a
// forward step changes is undone by the matching backward one.
void SetupTutorial::enterStep(int index, tutorial::Arrival &arrival) {
  const int W = m_screen->width();
  const int H = m_screen->height();
  TutorialOverlay *o = m_overlay;
  const TutorialStep &row = m_steps->row(index);
  // Only the "Editar" row points upwards; setting this on each arrival also turns the arrow back
  // for its neighbours.
  o->Rec_Click->setArrowUp(row.aim == tutorial::Aim::Up);
  // The form's pointers carry no caption: the arrow alone.
  o->Rec_Click->setCaption(m_steps->captionOf(index));
  if (index == kFirst) {
    // Back from the first field: the example form closes.
    arrival.flash = false;
    tutorial::openExample(m_overlay, 0, 0, 500);
    o->closePointer();
    o->resizeCard(333, 500);
    closePicture();
    o->closeBack();
    o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
    tutorial::playFrom(o->Anima_Rec_msn_X, o->Rec_MSN->x(), W / 4, 700);
    // Undoes the move made when the example opened. In a window 800 high the card travels from y
    // 130 to 215, starting after 900 ms.
    tutorial::playFrom(o->Anima_Rec_msn_Y, H / 2 - 270, H / 2 - 185, 900);
    return;
  }
  if (index == 1 && arrival.from == kFirst) {
    // The example form opens beside the card.
    arrival.flash = false;
    o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
    // The card makes room on the right: in a window 1200 wide it goes to x 500.
    o->moveCard(W / 4 + kCardWidth / 2, H / 2 - 270);
    QWidget *panel = o->Lay_Exemplo1;
    // In a window 1200 wide this gives 300 - 177 - 60 = 63. At 900 the sum is -12, so the lower
    // limit of 8 keeps the form inside the window. Its top lines up with the card's unless that
    // limit applies.
    panel->move(qMax(8, W / 4 - kExampleWidth / 2 - 60), qMax(8, H / 2 - 270));
    panel->raise();
    // The form was just raised, so the pointer has to be raised after it to stay visible over the
    // fields.
    o->Rec_Click->raise();
    tutorial::openExample(m_overlay, 500, 500, 750);
    o->resizeCard(500, 1500);
    showPicture(1);
    openPicture(1700);
    o->pointAt(row.target, row.pointerWidth);
    o->startPointerSwing(4);
    o->openBack();
    Edit1->setFocus();
    return;
  }
  if (arrival.forward) {
    // The user's turn: hand cursors show that the buttons can be tried, and with no following row
    // the "next" button closes.
    if (index == kManipule) {
      o->closePointer();
      Rectangle11->setCursor(Qt::PointingHandCursor);
      Rectangle13->setCursor(Qt::PointingHandCursor);
      o->closeNext();
      return;
    }
    o->pointAt(row.target, row.pointerWidth);
    if (index <= kLastField) {
      exampleField(index)->setFocus();
      showPicture(index);
    } else if (index == kLastField + 1) {
      // The button steps have no picture, so the card becomes lower and moves down from H / 2 -
      // 270 to H / 2 - 185.
      o->resizeCard(330);
      closePicture();
      o->moveCard(o->Rec_MSN->x(), H / 2 - 185);
    }
    return;
  }
  if (index <= kLastField) {
    exampleField(index)->setFocus();
    showPicture(index);
  }
  if (index == kLastField) {
    // Back from the first button step to the last field: the card grows, moves up and shows its
    // picture again.
    o->resizeCard(500);
    o->moveCard(o->Rec_MSN->x(), H / 2 - 270);
    openPicture(500);
  }
  if (index == kManipule - 1) {
    // Back from the user's turn, which closed the "next" button and set the hand cursors.
    o->openNext();
    Rectangle11->setCursor(Qt::ArrowCursor);
    Rectangle13->setCursor(Qt::ArrowCursor);
  }
  o->pointAt(row.target, row.pointerWidth);
  // A swing already under way is left running, as starting it again would make the pointer jump.
  if (!o->Anima_Rec_Vai_Volta_Click->Running()) o->startPointerSwing(4);
}

// Puts everything the steps alter back to the closed state: example form and picture at height 0,
// pointer closed with its arrow turned back, first picture loaded and plain cursors. It touches
// the example's buttons, so build() must have run.
void SetupTutorial::resetLook() {
  TutorialOverlay *o = m_overlay;
  o->Lay_Exemplo1->resize(kExampleWidth, 0);
  o->closePointer();
  o->Rec_Click->setArrowUp(false);
  o->Rec_Click->move(275, 141);
  o->Rec_MSN->Rec_Img->resize(360, 0);
  o->Rec_MSN->Img_Tutorial->setResource(text(kFieldSteps[0].picture));
  Rectangle11->setCursor(Qt::ArrowCursor);
  Rectangle13->setCursor(Qt::ArrowCursor);
}

}  // namespace kov
