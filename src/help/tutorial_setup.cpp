#include "help/tutorial_setup.h"

#include "app/colors.h"
#include "app/edit_styles.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "help/tutorial_export.h"
#include "setup/form1.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kov {

namespace {

constexpr int kFirst = 0;
constexpr int kLastField = 4;
constexpr int kManipule = 8;
constexpr int kCardWidth = 400;
constexpr int kExampleWidth = 355;
constexpr int kPointerWidth = 57;
constexpr int kFieldPitch = 65;
constexpr int kSimuPointerWidth = 180;  // the planner opens its panel at exactly this width

const QString kWarningTitle = QStringLiteral("Atenção!");

struct SetupStep {
  const char *title;
  const char *text;
  const char *warning;  // shown instead of the next step while the example field is empty
  const char *picture;
};

const SetupStep kSteps[] = {
    {"Página de cadastro de dados",
     "Inicialmente, devem ser informadas as características do teste de campo e, posteriormente, os dados "
     "coletados.",
     nullptr, nullptr},
    {"Número de coletores",
     "Aqui você deve inserir o número total de coletores utilizados no teste, os quais representam a largura de "
     "trabalho.",
     "Adicione um valor no campo número de coletores para prosseguir.", ":/tutorial/img_ncol.svg"},
    {"Número de repetições",
     "Neste campo, as repetições representam o número de fileiras ou vezes em que o teste foi efetuado.",
     "Adicione um valor no campo número de repetições para prosseguir.", ":/tutorial/img_rep.svg"},
    {"Número de passadas",
     "Neste campo, as passadas representam a quantidade de vezes que o implemento passou sobre um mesmo teste.",
     "Adicione um valor no campo número de passadas para prosseguir.", ":/tutorial/img_pas.svg"},
    {"Largura do coletor",
     "Neste campo, você deve inserir a largura do recipiente utilizado para coleta do material em campo.",
     "Adicione um valor no campo largura do coletor para prosseguir.", ":/tutorial/img_larg.svg"},
    {"Botão cadastrar dados",
     "Ao clicar aqui, você poderá adicionar os valores de massa coletados em campos individuais.", nullptr,
     nullptr},
    {"Botão importar", "Ao clicar aqui você poderá adicionar dados de um arquivo CSV ou TXT salvo anteriormente.",
     nullptr, nullptr},
    {"Botão editar",
     "Quando os dados já foram inseridos, você poderá retornar à janela de inserção de dados clicando aqui.",
     nullptr, nullptr},
    {"Manipule os dados", "Tente importar um arquivo ou cadastrar dados.", nullptr, nullptr},
};
constexpr int kStepCount = int(std::size(kSteps));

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
  edit->setGeometry(30, 13, kExampleWidth - 60, 42);
  auto *caption = new QLabel(prompt, layout);
  caption->setObjectName(editName + QStringLiteral("_Legenda"));
  caption->setFont(fonts::ui(11));
  caption->setStyleSheet(QStringLiteral("color: #0000CD; background: white; padding: 0 3px;"));
  caption->adjustSize();
  caption->move(42, 5);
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
  row->addStretch();
  if (!icon.isEmpty()) {
    auto *image = new SvgImage(icon, button, name + QStringLiteral("_Icone"));
    image->setHitTestEnabled(false);
    image->setFixedSize(26, 26);
    row->addWidget(image);
  }
  QLabel *label = makeLabel(button, name + QStringLiteral("_Texto"), caption, fonts::ui(18), Qt::white,
                            Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label);
  row->addStretch();
  return button;
}

}  // namespace

SetupTutorial::SetupTutorial(TForm1 *form1) : QObject(form1), m_form1(form1) {
  setObjectName(QStringLiteral("SetupTutorial"));
  TutorialOverlay::Options options;
  options.exampleArea = true;
  options.pictureStrip = true;
  m_overlay = new TutorialOverlay(form1, options);
  buildExample();
  Timer2 = m_overlay->animations().addTimer(this, QStringLiteral("Timer2"), 8000);
  connect(Timer2, &ClockTimer::timeout, this, &SetupTutorial::Timer2Timer);
  connect(m_overlay, &TutorialOverlay::nextClicked, this, &SetupTutorial::Rec_NextClick);
  connect(m_overlay, &TutorialOverlay::backClicked, this, &SetupTutorial::Rec_BackClick);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &SetupTutorial::Rec_SairClick);
  connect(form1, &Screen::activated, this, &SetupTutorial::FormActivate);
  m_overlay->Img_Tutorial->setResource(text(kSteps[1].picture));

  // The pointer at "Simular Agora" stands on the screen itself: the overlay
  // is hidden while it shows. Both animations place it from the tab each
  // frame, so it follows the tab when the window is resized.
  Rec_Click_Simu = new TutorialPointer(form1, QStringLiteral("Rec_Click_Simu"), QStringLiteral("Image_Click_Simu"),
                                       QStringLiteral("Label_Click_Simu"));
  Rec_Click_Simu->setCaption(QStringLiteral("Click aqui!"));
  Rec_Click_Simu->setArrowRight(true);
  Rec_Click_Simu->hide();
  Anima_Abre_Rec_CSimu = m_overlay->animations().add(this, QStringLiteral("Anima_Abre_Rec_CSimu"), [this](double w) {
    const QPoint open = Rec_Click_Simu->placeFor(m_form1->Rectangle7, kSimuPointerWidth);
    const int width = qRound(w);
    // Grows leftwards from the arrow's tip at the tab.
    Rec_Click_Simu->setGeometry(open.x() + kSimuPointerWidth - width, open.y(), width, TutorialPointer::Height);
  }, 500);
  Anima_Vai_Volta_Rec_CSimu = m_overlay->animations().add(this, QStringLiteral("Anima_Vai_Volta_Rec_CSimu"),
                                                          [this](double dx) {
    const QPoint open = Rec_Click_Simu->placeFor(m_form1->Rectangle7, Rec_Click_Simu->width());
    Rec_Click_Simu->move(open.x() + qRound(dx), open.y());
  }, 1000);
  Anima_Vai_Volta_Rec_CSimu->AutoReverse = true;
  Anima_Vai_Volta_Rec_CSimu->Loop = true;
}

void SetupTutorial::buildExample() {
  QWidget *panel = m_overlay->Lay_Exemplo1;
  auto *flag = new SvgImage(QStringLiteral(":/setup/flag.svg"), panel, QStringLiteral("Image_Exemplo"));
  flag->setHitTestEnabled(false);
  flag->setGeometry(35, 25, 30, 30);
  Label_Exemplo = makeLabel(panel, QStringLiteral("Label_Exemplo"), QStringLiteral("Montar Teste de Campo"),
                            fonts::ui(20), colors::argb(colors::DarkBlue), Qt::AlignLeft | Qt::AlignVCenter);
  Label_Exemplo->setGeometry(75, 20, kExampleWidth - 85, 40);

  // One row every 65 units, so the pointer steps down by the same amount.
  struct Field {
    QWidget **layout;
    QLineEdit **edit;
    const char *layoutName, *editName, *prompt, *initial;
  };
  const Field fields[] = {
      {&Layout_Exem1, &Edit1, "Layout_Exem1", "Edit1", "Número de Coletores", ""},
      {&Layout_Exem2, &Edit2, "Layout_Exem2", "Edit2", "Número de Repetições", ""},
      {&Layout_Exem3, &Edit3, "Layout_Exem3", "Edit3", "Número de Passadas", ""},
      {&Layout_Exem4, &Edit4, "Layout_Exem4", "Edit4", "Largura de Coletor (cm)", "25"},
  };
  int y = 80;
  for (int i = 0; i < 4; ++i) {
    const Field &f = fields[i];
    *f.edit = exampleFieldIn(panel, y, QLatin1String(f.layoutName), QLatin1String(f.editName), text(f.prompt),
                             text(f.initial), f.layout);
    (*f.edit)->installEventFilter(this);
    connect(*f.edit, &QLineEdit::textChanged, this, [this, i] { exampleChanged(i + 1); });
    y += kFieldPitch;
  }
  Rectangle11 = exampleButton(panel, QStringLiteral("Rectangle11"), QStringLiteral("Cadastrar Dados"),
                              QRect(35, 350, 285, 50), QStringLiteral(":/setup/register.svg"));
  Rectangle12 = exampleButton(panel, QStringLiteral("Rectangle12"), QStringLiteral("Editar"), QRect(35, 420, 137, 50));
  Rectangle13 = exampleButton(panel, QStringLiteral("Rectangle13"), QStringLiteral("Importar"),
                              QRect(187, 420, 133, 50));
  for (RoundedRect *button : {Rectangle11, Rectangle12, Rectangle13}) {
    button->setClickable(true);
    button->setCursor(Qt::ArrowCursor);
  }
  connect(Rectangle11, &RoundedRect::clicked, m_form1, &TForm1::Rectangle6Click);
  connect(Rectangle13, &RoundedRect::clicked, m_form1, &TForm1::Rectangle5Click);
}

bool SetupTutorial::eventFilter(QObject *watched, QEvent *event) {
  // Enter, Down and Up move through the example fields as through the real ones.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    const QList<QLineEdit *> edits = {Edit1, Edit2, Edit3, Edit4};
    const int at = edits.indexOf(static_cast<QLineEdit *>(watched));
    if (at >= 0) {
      const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
      if (forward && at < 3) {
        edits[at + 1]->setFocus();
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

void SetupTutorial::exampleChanged(int field) {
  QLineEdit *edit = exampleField(field);
  const QList<QWidget *> layouts = {Layout_Exem1, Layout_Exem2, Layout_Exem3, Layout_Exem4};
  Deixa_Visivel(layouts[field - 1], edit);
  // The real field's own change handler shows its caption.
  const QList<QLineEdit *> real = {m_form1->Edit_NColetor, m_form1->Edit_NRepeti, m_form1->Edit_NPassadas,
                                   m_form1->Edit_LarguraCol};
  real[field - 1]->setText(edit->text());
  Timer2->stop();
}

QLineEdit *SetupTutorial::exampleField(int index) const {
  switch (index) {
    case 1: return Edit1;
    case 2: return Edit2;
    case 3: return Edit3;
    case 4: return Edit4;
    default: return nullptr;
  }
}

QWidget *SetupTutorial::targetOf(int index) const {
  if (index >= 1 && index <= kLastField) return exampleField(index);
  switch (index) {
    case 5: return Rectangle11;
    case 6: return Rectangle13;
    case 7: return Rectangle12;
    default: return nullptr;
  }
}

bool SetupTutorial::onWarning() const { return m_overlay->step() == kWarningTitle; }

int SetupTutorial::stepIndex() const {
  const QString title = m_overlay->step();
  const QString shown = m_overlay->Lab_Informs->text();
  for (int i = 0; i < kStepCount; ++i) {
    if (title == text(kSteps[i].title)) return i;
    if (title == kWarningTitle && kSteps[i].warning && shown == text(kSteps[i].warning)) return i;
  }
  return -1;
}

void SetupTutorial::showStep(int index, bool flash) {
  m_overlay->setStep(text(kSteps[index].title), text(kSteps[index].text), flash);
}

void SetupTutorial::showPicture(int index) {
  if (kSteps[index].picture) m_overlay->Img_Tutorial->setResource(text(kSteps[index].picture));
}

void SetupTutorial::openPicture(int delayMs) {
  tutorial::playFrom(m_overlay->Anima_Rec_Img, m_overlay->Rec_Img->height(), 170, delayMs);
}

void SetupTutorial::closePicture() {
  tutorial::playFrom(m_overlay->Anima_Rec_Img, m_overlay->Rec_Img->height(), 0, 200);
}

void SetupTutorial::FormActivate() {
  if (tutorial::running() && tutorial::screenLeft(m_form1) != 1 && arrivalFlag() == 1) {
    Timer2->stop();
    resetToFirstStep();
    m_overlay->openAt(text(kSteps[kFirst].title), text(kSteps[kFirst].text));
    if (m_form1->menu()->state() == 0) m_form1->menu()->Img_FecharClick();
    setArrivalFlag(0);
  }
  handOverToPlanner();
  if (tutorial::screenLeft(m_form1) == 1) Rec_SairClick();
}

void SetupTutorial::handOverToPlanner() {
  if (!tutorial::running() || !tutorial::exportHandsOver()) return;
  tutorial::exportHandedOver();
  m_overlay->stopAll();
  m_overlay->hide();
  m_form1->menu()->Rec_Sombra->show();
  m_form1->menu()->Rec_Sombra->raise();
  setBackground(Qt::black);
  Rec_Click_Simu->setRadius(15);
  Rec_Click_Simu->show();
  Rec_Click_Simu->raise();
  tutorial::playFrom(Anima_Abre_Rec_CSimu, 0, kSimuPointerWidth);
  Anima_Vai_Volta_Rec_CSimu->StartValue = -4;
  Anima_Vai_Volta_Rec_CSimu->StopValue = 4;
  Anima_Vai_Volta_Rec_CSimu->Start();
}

void SetupTutorial::closePlannerPointer() {
  Anima_Abre_Rec_CSimu->Stop();
  Anima_Vai_Volta_Rec_CSimu->Stop();
  Rec_Click_Simu->resize(0, TutorialPointer::Height);
  Rec_Click_Simu->hide();
}

void SetupTutorial::cancelHandOver() {
  closePlannerPointer();
  setBackground(Qt::white);
  tutorial::exportHandedOver();
}

bool SetupTutorial::plannerPointerOpen() const { return Rec_Click_Simu->width() == kSimuPointerWidth; }

void SetupTutorial::setBackground(Qt::GlobalColor colour) {
  QPalette pal = m_form1->palette();
  pal.setColor(QPalette::Window, colour);
  m_form1->setPalette(pal);
}

void tutorial::cancelPlannerHandOver() {
  if (SetupTutorial *setup = screens().Form1 ? screens().Form1->findChild<SetupTutorial *>() : nullptr)
    setup->cancelHandOver();
}

void SetupTutorial::Rec_NextClick() {
  const int index = stepIndex();
  const int W = m_form1->width();
  const int H = m_form1->height();
  TutorialOverlay *o = m_overlay;
  if (index == kFirst) {
    showStep(1, false);
    o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
    o->moveCard(W / 4 + kCardWidth / 2, H / 2 - 270);
    QWidget *panel = o->Lay_Exemplo1;
    panel->move(qMax(8, W / 4 - kExampleWidth / 2 - 60), qMax(8, H / 2 - 270));
    panel->raise();
    o->Rec_Click->raise();
    tutorial::openExample(m_overlay, 500, 500, 750);
    o->resizeCard(500, 1500);
    showPicture(1);
    openPicture(1700);
    o->pointAt(Edit1, kPointerWidth);
    o->startPointerSwing(4);
    o->openBack();
    Edit1->setFocus();
    return;
  }
  if (index >= 1 && index <= kLastField) {
    if (exampleField(index)->text().isEmpty()) {
      o->setStep(kWarningTitle, text(kSteps[index].warning));
      Timer2->start();
      return;
    }
    showStep(index + 1, true);
    o->pointAt(targetOf(index + 1), kPointerWidth);
    if (index < kLastField) {
      exampleField(index + 1)->setFocus();
      showPicture(index + 1);
    } else {
      o->resizeCard(330);
      closePicture();
      o->moveCard(o->Rec_MSN->x(), H / 2 - 185);
    }
    return;
  }
  if (index == 5 || index == 6) {
    showStep(index + 1, true);
    o->pointAt(targetOf(index + 1), kPointerWidth);
    return;
  }
  if (index == 7) {
    showStep(kManipule, true);
    o->closePointer();
    Rectangle11->setCursor(Qt::PointingHandCursor);
    Rectangle13->setCursor(Qt::PointingHandCursor);
    o->closeNext();
  }
}

void SetupTutorial::Rec_BackClick() {
  const int index = stepIndex();
  // The collectors warning has no way back; the other warnings go back as
  // their step does.
  if (index <= kFirst || (index == 1 && onWarning())) return;
  const int W = m_form1->width();
  const int H = m_form1->height();
  TutorialOverlay *o = m_overlay;
  Timer2->stop();
  if (index == 1) {
    showStep(kFirst, false);
    tutorial::openExample(m_overlay, 0, 0, 500);
    o->closePointer();
    o->resizeCard(333, 500);
    closePicture();
    o->closeBack();
    o->Rec_MSN->resize(kCardWidth, o->Rec_MSN->height());
    tutorial::playFrom(o->Anima_Rec_msn_X, o->Rec_MSN->x(), W / 4, 700);
    tutorial::playFrom(o->Anima_Rec_msn_Y, H / 2 - 270, H / 2 - 185, 900);
    return;
  }
  showStep(index - 1, true);
  if (index <= kLastField + 1) {
    exampleField(index - 1)->setFocus();
    showPicture(index - 1);
  }
  if (index == kLastField + 1) {
    o->resizeCard(500);
    o->moveCard(o->Rec_MSN->x(), H / 2 - 270);
    openPicture(500);
  }
  if (index == kManipule) {
    o->openNext();
    Rectangle11->setCursor(Qt::ArrowCursor);
    Rectangle13->setCursor(Qt::ArrowCursor);
  }
  o->pointAt(targetOf(index - 1), kPointerWidth);
  if (!o->Anima_Rec_Vai_Volta_Click->Running()) o->startPointerSwing(4);
}

void SetupTutorial::Timer2Timer() {
  Timer2->stop();
  Rec_NextClick();
}

void SetupTutorial::resetToFirstStep() {
  TutorialOverlay *o = m_overlay;
  o->stopAll();
  showStep(kFirst, false);
  o->centreCard(441, 333);
  o->Lay_Exemplo1->resize(kExampleWidth, 0);
  o->Rec_Back->resize(0, 35);
  o->closePointer();
  o->Rec_Click->move(275, 141);
  o->Rec_Img->resize(360, 0);
  o->Rec_Next->resize(130, 35);
  o->Rec_Next->show();
  o->Img_Tutorial->setResource(text(kSteps[1].picture));
  Rectangle11->setCursor(Qt::ArrowCursor);
  Rectangle13->setCursor(Qt::ArrowCursor);
}

void SetupTutorial::Rec_SairClick() {
  tutorial::endEverywhere();
  resetToFirstStep();
  m_overlay->leave();
}

}  // namespace kov
