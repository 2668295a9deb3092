#include "app/form_inc.h"

#include "app/animation.h"
#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/widgets.h"
#include "help/tutorial_home.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kov {

namespace {

// Word wrap lets a long credit break into lines inside its column instead of demanding the full
// width of its text.
QLabel *creditLabel(QWidget *parent, const QString &name, const QString &text, int px, bool bold) {
  QLabel *label = makeLabel(parent, name, text, fonts::ui(px, bold), QColor(0x1A, 0x1A, 0x2E),
                            Qt::AlignRight | Qt::AlignVCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TForm_Inc::TForm_Inc(QWidget *parent)
    : Screen(QStringLiteral("Form_Inc"), MenuEntry::Home, parent, ExtraButton::None, /*builtCollapsed=*/true) {
  QWidget *area = content();
  area->setObjectName(QStringLiteral("Layout2"));

  Rectangle3 = new RoundedRect(area, QStringLiteral("Rectangle3"));
  Rectangle3->setFill(colors::DarkBlue);
  Rectangle3->setRadius(25);
  Rectangle4 = new RoundedRect(Rectangle3, QStringLiteral("Rectangle4"));
  Rectangle4->setFill(colors::White);
  Rectangle4->setRadius(23);

  Image1 = new SvgImage(QStringLiteral(":/app/emblem.svg"), Rectangle4, QStringLiteral("Image1"));
  Image1->setHitTestEnabled(false);

  Layout1 = new QWidget(Rectangle4);
  Layout1->setObjectName(QStringLiteral("Layout1"));
  auto *credits = new QVBoxLayout(Layout1);
  credits->setContentsMargins(350, 0, 0, 0);
  credits->setSpacing(2);
  Label5 = creditLabel(Layout1, QStringLiteral("Label5"), tr("Elaborador por:"), 14, true);
  Label3 = creditLabel(Layout1, QStringLiteral("Label3"),
                       tr("Equipe de desenvolvimento Kovantel"), 14, false);
  Label10 = creditLabel(Layout1, QStringLiteral("Label10"), tr("Coordenado por: "), 14, true);
  Label11 = creditLabel(Layout1, QStringLiteral("Label11"),
                        tr("Laboratório de Mecanização e Aplicação de Insumos"), 14, false);
  Label4 = creditLabel(Layout1, QStringLiteral("Label4"), tr("Base no trabalho de:"), 14, true);
  Label8 = creditLabel(Layout1, QStringLiteral("Label8"),
                       tr("Ensaios de distribuição transversal com bandejas coletoras e avaliação "
                          "do coeficiente de variação em percursos alternado e contínuo"),
                       13, false);
  Label8->setFixedHeight(60);
  for (QLabel *l : {Label5, Label3, Label10, Label11, Label4, Label8}) credits->addWidget(l);
  credits->addStretch();

  Rectangle5 = new RoundedRect(Rectangle4, QStringLiteral("Rectangle5"));
  Rectangle5->setFill(colors::SmallButton);
  Rectangle5->setRadius(18);
  Rectangle5->setClickable(true);
  Rectangle5->setGeometry(8, 5, 193, 36);
  Label1 = makeLabel(Rectangle5, QStringLiteral("Label1"), tr("Iniciar Tutorial"), fonts::ui(17),
                     Qt::white, Qt::AlignCenter);
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label1->setGeometry(30, 0, 163, 36);
  Image2 = new SvgImage(QStringLiteral(":/app/arrow.svg"), Rectangle5, QStringLiteral("Image2"));
  Image2->setRotation(180);
  Image2->setHitTestEnabled(false);
  Image2->setGeometry(5, 8, 40, 20);
  connect(Rectangle5, &RoundedRect::entered, this, &TForm_Inc::Rectangle5MouseEnter);
  connect(Rectangle5, &RoundedRect::left, this, &TForm_Inc::Rectangle5MouseLeave);
  connect(Rectangle5, &RoundedRect::clicked, this, &TForm_Inc::Rectangle5Click);

  // The arrow keeps moving to and fro from start-up, tutorial or not.
  Anima_Vai_Volta_Tutoria = new FloatAnimation(this, QStringLiteral("Anima_Vai_Volta_Tutoria"),
                                               [this](double x) { Image2->move(qRound(x), Image2->y()); });
  Anima_Vai_Volta_Tutoria->StartValue = 5;
  Anima_Vai_Volta_Tutoria->StopValue = 13;
  Anima_Vai_Volta_Tutoria->DurationMs = 1000;
  Anima_Vai_Volta_Tutoria->AutoReverse = true;
  Anima_Vai_Volta_Tutoria->Loop = true;
  Anima_Vai_Volta_Tutoria->Start();

  Rectangle1 = new RoundedRect(area, QStringLiteral("Rectangle1"));
  Rectangle1->setFill(colors::DarkBlue);
  Rectangle1->setRadius(25);
  Rectangle2 = new RoundedRect(Rectangle1, QStringLiteral("Rectangle2"));
  Rectangle2->setFill(colors::White);
  Rectangle2->setRadius(23);
  auto *logos = new QGridLayout(Rectangle2);
  logos->setContentsMargins(20, 10, 20, 10);
  Image3 = new SvgImage(QStringLiteral(":/app/logo_inst1.svg"), Rectangle2, QStringLiteral("Image3"));
  Image4 = new SvgImage(QStringLiteral(":/app/logo_inst2.svg"), Rectangle2, QStringLiteral("Image4"));
  Image7 = new SvgImage(QStringLiteral(":/app/logo_inst3.svg"), Rectangle2, QStringLiteral("Image7"));
  Image6 = new SvgImage(QStringLiteral(":/app/logo_inst4.svg"), Rectangle2, QStringLiteral("Image6"));
  Image3->setFixedSize(78, 63);
  Image6->setFixedSize(98, 73);
  Image4->setFixedSize(170, 63);
  Image7->setFixedSize(170, 63);
  logos->addWidget(Image3, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  logos->addWidget(Image4, 0, 1, Qt::AlignCenter);
  logos->addWidget(Image7, 0, 2, Qt::AlignCenter);
  logos->addWidget(Image6, 0, 3, Qt::AlignRight | Qt::AlignVCenter);
  logos->setColumnStretch(1, 1);
  logos->setColumnStretch(2, 1);

  tutorial = new HomeTutorial(this);
  Layout_Tutoria = tutorial->Layout_Tutoria;
  area->installEventFilter(this);
}

bool TForm_Inc::eventFilter(QObject *watched, QEvent *e) {
  // The content area narrows and widens with the side menu as well as with
  // the window.
  if (watched == content() && e->type() == QEvent::Resize) layoutCards();
  return Screen::eventFilter(watched, e);
}

void TForm_Inc::layoutCards() {
  const QWidget *area = content();
  const int w = area->width();
  const int h = area->height();
  // Lower card: 99 high at the bottom, margins 50 left and right, 25 bottom.
  Rectangle1->setGeometry(50, h - 25 - 99, qMax(0, w - 100), 99);
  Rectangle2->setGeometry(3, 3, qMax(0, Rectangle1->width() - 6), 93);
  // Upper card fills the space above, margins 50, 25, 50, 25.
  const int upperBottom = Rectangle1->y() - 25;
  Rectangle3->setGeometry(50, 25, qMax(0, w - 100), qMax(0, upperBottom - 25));
  Rectangle4->setGeometry(3, 3, qMax(0, Rectangle3->width() - 6), qMax(0, Rectangle3->height() - 6));
  const int pw = Rectangle4->width();
  const int ph = Rectangle4->height();
  // Emblem centred at the top; it shrinks with the card so that it stays clear
  // of the credits at the bottom right.
  const int emblemH = qMin(332, qMax(0, ph - 70));
  const int emblemW = emblemH * 215 / 332;
  Image1->setGeometry((pw - emblemW) / 2 - pw / 6, 35, emblemW, emblemH);
  layoutCredits();
}

void TForm_Inc::layoutCredits() {
  // The credits stand in the right half, 350 in from the block's left edge,
  // in a block 198 high at the bottom of the card. A narrower card (the open
  // menu) wraps their lines into more than that holds: the text then begins
  // right of the emblem instead, and the block grows upwards as far as the
  // text needs, below "Iniciar Tutorial".
  const int pw = Rectangle4->width();
  const int ph = Rectangle4->height();
  const int blockWidth = qMax(0, pw - 70);
  auto *credits = Layout1->layout();
  const auto neededHeight = [&](int indent) {
    credits->setContentsMargins(indent, 0, 0, 0);
    const int column = qMax(1, blockWidth - indent);
    // At least its design height; a label reports no less than its minimum.
    Label8->setMinimumHeight(0);
    Label8->setFixedHeight(qMax(60, Label8->heightForWidth(column)));
    return credits->heightForWidth(blockWidth);
  };
  int height = 198;
  if (neededHeight(350) > height) {
    const int besideEmblem = qBound(0, Image1->geometry().right() + 1 + 20 - 35, 350);
    const int top = Rectangle5->geometry().bottom() + 1 + 10;
    height = qBound(198, neededHeight(besideEmblem), qMax(198, ph - 15 - top));
  }
  Layout1->setGeometry(35, ph - 15 - height, blockWidth, height);
}

void TForm_Inc::Rectangle5MouseEnter() { Rectangle5->setFill(colors::Black); }
void TForm_Inc::Rectangle5MouseLeave() { Rectangle5->setFill(colors::SmallButton); }

void TForm_Inc::Rectangle5Click() { tutorial->Rectangle5Click(); }

}  // namespace kov
