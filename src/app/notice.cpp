#include "app/notice.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/screens.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>

namespace kov {

namespace {
QString g_aviso;

// The pop-up is an alert for assistive technology, named by its title
// ("Atenção") and described by the notice it shows.
QAccessibleInterface *noticeAccessible(const QString &, QObject *object) {
  if (auto *notice = qobject_cast<TForm3 *>(object)) return new QAccessibleWidget(notice, QAccessible::AlertMessage);
  return nullptr;
}
}  // namespace

QString Aviso() { return g_aviso; }
void setAviso(const QString &text) { g_aviso = text; }

void raiseNotice(const QString &text) {
  setAviso(text);
  if (TForm3 *form3 = screens().Form3) form3->showNotice();
}

TForm3::TForm3(QWidget *parent) : QWidget(parent) {
  static const bool accessibleAsAlert = [] {
    QAccessible::installFactory(noticeAccessible);
    return true;
  }();
  Q_UNUSED(accessibleAsAlert);
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(tr("Atenção"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  resize(544, 76);

  Rectangle1 = new RoundedRect(this, QStringLiteral("Rectangle1"));
  Rectangle1->setFill(colors::StrongBlue);
  Rectangle1->setRadius(10);
  Rectangle2 = new RoundedRect(Rectangle1, QStringLiteral("Rectangle2"));
  Rectangle2->setFill(colors::White);
  Rectangle2->setRadius(10);

  Layout1 = new QWidget(Rectangle2);
  Layout1->setObjectName(QStringLiteral("Layout1"));
  auto *row = new QHBoxLayout(Layout1);
  row->setContentsMargins(10, 0, 10, 0);
  row->setSpacing(15);
  Image1 = new SvgImage(QStringLiteral(":/app/notice.svg"), Layout1, QStringLiteral("Image1"));
  Image1->setFixedWidth(61);
  Image1->setContentsMargins(0, 5, 0, 5);
  Label1 = makeLabel(Layout1, QStringLiteral("Label1"), QStringLiteral("Texte de Aviso Oriundo da Variável Aviso"),
                     fonts::rounded(15), colors::argb(colors::Ink));
  Label1->setWordWrap(true);
  row->addWidget(Image1);
  row->addWidget(Label1, 1);

  Arc1 = new ArcSpinner(Rectangle2, QStringLiteral("Arc1"));
  Arc1->setThickness(3);
  Arc1->setColor(colors::argb(colors::StrongBlue));
  Arc1->hide();

  Anima_Form = new FloatAnimation(this, QStringLiteral("Anima_Form"), [this](double v) { setPaddingLeft(v); });
  Anima_Form->StartValue = 0;
  Anima_Form->StopValue = 700;
  Anima_Form->DurationMs = 600;
  Anima_Form->Curve = QEasingCurve(QEasingCurve::InOutSine);
  connect(Anima_Form, &FloatAnimation::Finish, this, &TForm3::Anima_FormFinish);

  FloatAnimation1 = new FloatAnimation(this, QStringLiteral("FloatAnimation1"),
                                       [this](double v) { Arc1->setRotationAngle(v); });
  FloatAnimation1->StartValue = 0;
  FloatAnimation1->StopValue = 360;
  FloatAnimation1->DurationMs = 1000;
  FloatAnimation1->Loop = true;
  FloatAnimation1->Curve = QEasingCurve(QEasingCurve::Linear);

  // Runs from creation and is never restarted: a notice stays until the next tick.
  Timer1 = new ClockTimer(this, QStringLiteral("Timer1"));
  Timer1->setInterval(8000);
  connect(Timer1, &ClockTimer::timeout, this, &TForm3::Timer1Timer);
  Timer1->start();

  // The notice never takes the focus, so Escape dismisses it from any window
  // of the program while it is up; it leaves as on the timer's tick.
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::ApplicationShortcut);
  connect(escape, &QShortcut::activated, this, &TForm3::Timer1Timer);
  resizeEvent(nullptr);
}

void TForm3::setPaddingLeft(double value) {
  m_padding = value;
  resizeEvent(nullptr);
}

void TForm3::resizeEvent(QResizeEvent *) {
  const int pad = qRound(m_padding);
  Rectangle1->setGeometry(5 + pad, 5, qMax(0, width() - 10), qMax(0, height() - 10));
  Rectangle2->setGeometry(-1, 3, Rectangle1->width() + 2, qMax(0, Rectangle1->height() - 6));
  Arc1->setGeometry(Rectangle2->width() - 10 - 40, (Rectangle2->height() - 40) / 2, 40, 40);
  Layout1->setGeometry(0, 0, qMax(0, Rectangle2->width() - 60), Rectangle2->height());
}

void TForm3::showNotice() {
  const bool wasShown = isVisible();
  if (!wasShown) show();
  // Already up: the new text shows at once rather than waiting for the next tick.
  FormActivate();
}

void TForm3::FormActivate() {
  Label1->setText(Aviso());
  setAccessibleDescription(Aviso());
  Anima_Form->play(true);  // slides in: 700 -> 0
  Arc1->show();
  resize(544, 76);
  if (QWidget *main = screens().window) {
    const QRect g = main->geometry();
    move(int((g.width() - width()) / 2.0 + g.left()), g.top() + 50);
  }
  FloatAnimation1->Start();
  // The notice never takes the focus, so screen readers learn of it from
  // this event, for every notice, also one replacing a notice still up.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void TForm3::Timer1Timer() {
  Arc1->hide();
  Anima_Form->play(false);  // slides out: 0 -> 700
}

void TForm3::Anima_FormFinish() {
  if (!Anima_Form->playedInverse()) {
    FloatAnimation1->Stop();
    close();
  }
}

}  // namespace kov
