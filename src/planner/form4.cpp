#include "planner/form4.h"

#include "app/colors.h"
#include "app/decimal_field.h"
#include "app/edit_styles.h"
#include "core/app/fonts.h"
#include "app/notice.h"
#include "core/app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSvgRenderer>

namespace kov {

namespace {

constexpr int kTraySize = 35;   // side of a tray picture on the strip
constexpr int kTrayPitch = 40;  // distance between two positions on the strip
// Numbers on the strip are 50 x 50 text elements with the text centred, placed
// 8 px left of their tray and 15 px below its top: each number sits centred just
// under its tray, whatever its count of digits.
constexpr int kNumberBox = 50;
constexpr int kNumberLeft = 8;
constexpr int kNumberDrop = 15;

const QColor kTitleBlue = colors::argb(colors::DarkBlue);
const QColor kInk = colors::argb(colors::Ink);  // legend texts and strip numbers

// The strip's pictures all share one pixmap per state, so drawing thousands of
// positions costs no rendering beyond the three legend pictures.
QPixmap trayPixmap(const QString &resource) {
  const qreal ratio = qMax<qreal>(1.0, qApp->devicePixelRatio());
  QPixmap pixmap(QSize(kTraySize, kTraySize) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QSvgRenderer(resource).render(&painter, QRectF(0, 0, kTraySize, kTraySize));
  return pixmap;
}

QLabel *legendPicture(QWidget *parent, const QString &name, const QString &resource, int x, int y) {
  auto *picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setPixmap(trayPixmap(resource));
  picture->setGeometry(x, y, kTraySize, kTraySize);
  return picture;
}

}  // namespace

TForm4::TForm4(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(tr("Simulação da Disposição do Teste de Campo"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(1000, 420);
  setAutoFillBackground(true);

  Img_Bandeira = makeDecoration(this, QStringLiteral("Img_Bandeira"), QStringLiteral(":/planner/flag.svg"), QSize(48, 48));
  Img_Bandeira->move(26, 14);
  Label8 = makeLabel(this, QStringLiteral("Label8"), tr("Simulação da Disposição do Teste de Campo"),
                     fonts::ui(24, true), kTitleBlue);
  Label8->setGeometry(82, 14, 540, 48);

  // The five fields, two to a row, with "Montar" and "Limpar" beside the last.
  Layout4 = fieldLayout(QStringLiteral("Layout4"), QStringLiteral("Edit1"), QStringLiteral("Label2"),
                        tr("Largura Total da Deposição (m)"), Edit1, Label2);
  Layout5 = fieldLayout(QStringLiteral("Layout5"), QStringLiteral("Edit2"), QStringLiteral("Label3"),
                        tr("Largura do Coletor (m)"), Edit2, Label3);
  Layout7 = fieldLayout(QStringLiteral("Layout7"), QStringLiteral("Edit3"), QStringLiteral("Label4"),
                        tr("Coletores na Faixa do Rodado"), Edit3, Label4);
  Layout12 = fieldLayout(QStringLiteral("Layout12"), QStringLiteral("Edit4"), QStringLiteral("Label9"),
                         tr("Coletores Sob a Máquina"), Edit4, Label9);
  Layout11 = fieldLayout(QStringLiteral("Layout11"), QStringLiteral("Edit5"), QStringLiteral("Label5"),
                         tr("Coletores Inexistentes"), Edit5, Label5);
  Layout4->move(30, 80);
  Layout5->move(320, 80);
  Layout7->move(30, 146);
  Layout12->move(320, 146);
  Layout11->move(30, 212);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit5);

  Rectangle2 = makeCaptionButton(this, QStringLiteral("Rectangle2"), QStringLiteral("Label10"), tr("Montar"),
                                 fonts::ui(18), 15, QMargins(), &Label10);
  Rectangle2->setGeometry(320, 220, 130, 42);
  Rectangle3 = makeCaptionButton(this, QStringLiteral("Rectangle3"), QStringLiteral("Label11"), tr("Limpar"),
                                 fonts::ui(18), 15, QMargins(), &Label11);
  Rectangle3->setGeometry(460, 220, 130, 42);

  // Information card on the right: the legend, whose pictures are also the
  // bitmaps the strip uses, and the totals.
  InfoCard = new RoundedRect(this, QStringLiteral("InfoCard"));
  InfoCard->setFill(colors::PaleCard);
  InfoCard->setStroke(colors::PaleCardBorder, 1);
  InfoCard->setRadius(15);
  InfoCard->setGeometry(632, 14, 346, 262);
  Image3 = legendPicture(InfoCard, QStringLiteral("Image3"), QStringLiteral(":/planner/tray_laid.svg"), 20, 16);
  Image4 = legendPicture(InfoCard, QStringLiteral("Image4"),
                         QStringLiteral(":/planner/tray_interpolated.svg"), 20, 58);
  Image5 = legendPicture(InfoCard, QStringLiteral("Image5"),
                         QStringLiteral(":/planner/tray_tyre_track.svg"), 20, 100);
  const QFont legendFont = fonts::ui(14);
  Label6 = makeLabel(InfoCard, QStringLiteral("Label6"), tr("Coletor efetivamente utilizado"),
                     legendFont, kInk);
  Label7 = makeLabel(InfoCard, QStringLiteral("Label7"), tr("Coletor a ser interpolado"), legendFont,
                     kInk);
  Label1 = makeLabel(InfoCard, QStringLiteral("Label1"), tr("Espaço de rodagem dos pneus"), legendFont,
                     kInk);
  Label6->setGeometry(68, 16, 264, kTraySize);
  Label7->setGeometry(68, 58, 264, kTraySize);
  Label1->setGeometry(68, 100, 264, kTraySize);
  Label15 = makeLabel(InfoCard, QStringLiteral("Label15"),
                      QStringLiteral("---------------------------------------"), legendFont, colors::argb(colors::RuleGrey));
  Label15->setGeometry(20, 140, 312, 20);
  const QFont totalsFont = fonts::ui(15);
  Label12 = makeLabel(InfoCard, QStringLiteral("Label12"), tr("Média de Coletores Por Metro: "),
                      totalsFont, kTitleBlue);
  Label13 = makeLabel(InfoCard, QStringLiteral("Label13"), tr("Total de Coletores: "), totalsFont,
                      kTitleBlue);
  Label14 = makeLabel(InfoCard, QStringLiteral("Label14"), tr("Total de Coletores Usados: "),
                      totalsFont, kTitleBlue);
  Label12->setGeometry(20, 166, 312, 24);
  Label13->setGeometry(20, 194, 312, 24);
  Label14->setGeometry(20, 222, 312, 24);

  // The strip along the bottom: pictures and numbers are placed by coordinates
  // inside its content, which grows with the number of positions.
  // Only the scroll bar is styled: a style sheet on the box would reach each of
  // the thousands of elements drawn inside it and slow their creation.
  auto *stripFrame = new RoundedRect(this, QStringLiteral("StripFrame"));
  stripFrame->setFill(colors::PaleCard);
  stripFrame->setStroke(colors::PaleCardBorder, 1);
  stripFrame->setRadius(12);
  stripFrame->setGeometry(37, 292, 926, 112);
  HorzScrollBox1 = new QScrollArea(this);
  HorzScrollBox1->setObjectName(QStringLiteral("HorzScrollBox1"));
  HorzScrollBox1->setGeometry(45, 298, 910, 100);
  HorzScrollBox1->setFrameShape(QFrame::NoFrame);
  HorzScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HorzScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  HorzScrollBox1->horizontalScrollBar()->setStyleSheet(thinScrollBarStyleSheet());
  auto *strip = new QWidget;
  strip->setObjectName(QStringLiteral("HorzScrollBox1_Content"));
  strip->setFont(fonts::ui(12));
  QPalette numbers = strip->palette();
  numbers.setColor(QPalette::WindowText, kInk);
  strip->setPalette(numbers);
  strip->resize(HorzScrollBox1->size());
  HorzScrollBox1->setWidget(strip);  // the scroll box owns the content
  strip->setAutoFillBackground(false);
  HorzScrollBox1->viewport()->setAutoFillBackground(false);
  HorzScrollBox1->setAutoFillBackground(false);

  connect(Rectangle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Rectangle2Click(); }); });
  connect(Rectangle3, &RoundedRect::clicked, this, [this] { runGuarded([this] { Rectangle3Click(); }); });
  connect(Edit1, &QLineEdit::textChanged, this, &TForm4::Edit1ChangeTracking);
  connect(Edit2, &QLineEdit::textChanged, this, &TForm4::Edit2ChangeTracking);
  connect(Edit3, &QLineEdit::textChanged, this, &TForm4::Edit3ChangeTracking);
  connect(Edit4, &QLineEdit::textChanged, this, &TForm4::Edit4ChangeTracking);
  connect(Edit5, &QLineEdit::textChanged, this, &TForm4::Edit5ChangeTracking);
  // Escape closes the planner as its close button does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  FormActivate();
}

QWidget *TForm4::fieldLayout(const QString &layoutName, const QString &editName, const QString &captionName,
                             const QString &prompt, QLineEdit *&edit, QLabel *&caption) {
  // The caption floats above the field and shows only while it holds text;
  // the row is 50 high, which also sets the height of the strip's pictures.
  auto *layout = new QWidget(this);
  layout->setObjectName(layoutName);
  layout->resize(270, 50);
  caption = makeLabel(layout, captionName, prompt, fonts::ui(13), colors::argb(colors::StrongBlue));
  caption->setGeometry(4, 0, 266, 16);
  edit = new QLineEdit(layout);
  edit->setObjectName(editName);
  edit->setPlaceholderText(prompt);
  caption->setBuddy(edit);  // the field's accessible name is its caption
  edit->setFont(fonts::ui(13));
  edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  edit->setGeometry(0, 18, 270, 32);
  edit->setStyleSheet(roundedFieldStyleSheet());
  setTag(edit, 1);
  Deixa_Visivel(layout, edit);
  return layout;
}

bool TForm4::event(QEvent *e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

void TForm4::closeEvent(QCloseEvent *e) {
  // Closing the planner does not end the program: it returns to the setup screen.
  e->ignore();
  FormClose();
}

void TForm4::FormActivate() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  Q_EMIT activated();
}

void TForm4::FormClose() {
  Q_EMIT closing();
  hide();
  Screens &s = screens();
  if (Screen *form1 = screenNamed(QStringLiteral("Form1")); form1 && s.window) {
    showScreen(form1);
    s.window->show();
  }
}

void TForm4::Edit1ChangeTracking() {
  normaliseDecimalField(Edit1);
  Deixa_Visivel(Layout4, Edit1);
}

void TForm4::Edit2ChangeTracking() {
  normaliseDecimalField(Edit2);
  Deixa_Visivel(Layout5, Edit2);
}

void TForm4::Edit3ChangeTracking() { Deixa_Visivel(Layout7, Edit3); }
void TForm4::Edit4ChangeTracking() { Deixa_Visivel(Layout12, Edit4); }
void TForm4::Edit5ChangeTracking() { Deixa_Visivel(Layout11, Edit5); }

void TForm4::Rectangle2Click() {
  // Every check runs before the strip is touched: a refused input leaves the
  // previous drawing and totals as they were.
  const LayoutCheck check =
      checkLayoutInputs({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()});
  if (!check.values) {
    raiseNotice(check.notice);
    return;
  }
  Limpar_Disposicao(HorzScrollBox1);
  const LayoutPlan plan = planLayout(*check.values);

  QWidget *strip = HorzScrollBox1->widget();
  const int n = plan.positions();
  const int y = qRound(Layout7->height() * 3 / 5.0);
  strip->setUpdatesEnabled(false);
  strip->resize(qMax(HorzScrollBox1->viewport()->width(), kTrayPitch * (n + 1) + kTraySize),
                HorzScrollBox1->viewport()->height());
  for (int i = 1; i <= n; ++i) {
    const QString number = QString::number(i);
    QLabel *picture = Criar_Imagem(HorzScrollBox1, QStringLiteral("Image") + number, kTrayPitch * i, y,
                                   kTraySize, kTraySize);
    if (const QLabel *legend = legendFor(plan.stateAt(i))) picture->setPixmap(legend->pixmap());
    Criar_Numero(HorzScrollBox1, QStringLiteral("Label") + number, formatGeneral(i),
                 kTrayPitch * i - kNumberLeft, y + kNumberDrop);
  }
  strip->setUpdatesEnabled(true);
  HorzScrollBox1->horizontalScrollBar()->setValue(0);

  Label12->setText(plan.meanPerMetreText);
  Label13->setText(plan.totalText);
  Label14->setText(plan.usedText);
}

void TForm4::Rectangle3Click() { Limpar_Disposicao(HorzScrollBox1); }

const QLabel *TForm4::legendFor(TrayState state) const {
  switch (state) {
    case TrayState::Laid: return Image3;
    case TrayState::Interpolated: return Image4;
    case TrayState::TyreTrack: return Image5;
    case TrayState::None: break;
  }
  return nullptr;
}

void Limpar_Disposicao(QScrollArea *box) {
  QWidget *strip = box->widget();
  if (!findDirectChild<QLabel>(strip, QStringLiteral("Image1"))) return;
  strip->setUpdatesEnabled(false);
  // From the last element to the first, so each removal is at the end of the
  // strip's list of children.
  const QObjectList children = strip->children();
  for (auto it = children.crbegin(); it != children.crend(); ++it)
    if (qobject_cast<QWidget *>(*it)) delete *it;
  strip->resize(box->viewport()->size());
  strip->setUpdatesEnabled(true);
}

QLabel *Criar_Imagem(QScrollArea *box, const QString &name, int x, int y, int width, int height) {
  auto *picture = new QLabel(box->widget());
  picture->setObjectName(name);
  picture->setGeometry(x, y, width, height);
  picture->show();
  return picture;
}

QLabel *Criar_Numero(QScrollArea *box, const QString &name, const QString &text, int x, int y) {
  auto *label = new QLabel(text, box->widget());
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setGeometry(x, y, kNumberBox, kNumberBox);
  label->show();
  return label;
}

void openPlanner() {
  Screens &s = screens();
  TForm4 *form4 = planner();
  if (!form4) return;
  // The planner opens centred on the application window the first time; after
  // that it stays where the user put it.
  if (!form4->property("placed").toBool() && s.window) {
    form4->move(s.window->geometry().center() - form4->rect().center());
    form4->setProperty("placed", true);
  }
  form4->Edit1->setFocus();
  form4->show();
  if (s.window) s.window->hide();
}

}  // namespace kov
