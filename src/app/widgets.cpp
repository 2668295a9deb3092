#include "app/widgets.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>

#include <cmath>

namespace kov {

namespace {
bool g_instant = false;

// Eases each half of a there-and-back run on its own (auto-reverse).
qreal easeEachHalf(qreal t) {
  const auto ease = [](qreal x) { return -(std::cos(M_PI * x) - 1) / 2; };
  return t < 0.5 ? ease(2 * t) / 2 : 0.5 + ease(2 * t - 1) / 2;
}
}  // namespace

// --- Labels -----------------------------------------------------------------

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(alignment);
  setLabelColour(label, colour);
  return label;
}

void setLabelColour(QLabel *label, const QColor &colour) {
  // The palette rather than a style sheet: a style sheet costs a style
  // resolution per label and would hide later palette changes.
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

// --- RoundedRect -----------------------------------------------------------

RoundedRect::RoundedRect(QWidget *parent, const QString &name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setAttribute(Qt::WA_StyledBackground, false);
}

void RoundedRect::setFill(QColor color) {
  if (m_fill == color) return;
  m_fill = color;
  update();
}

void RoundedRect::setStroke(QColor color, double thickness) {
  m_stroke = color;
  m_strokeWidth = thickness;
  update();
}

void RoundedRect::setRadius(double radius) {
  m_radius = radius;
  update();
}

void RoundedRect::setLeftCornersOnly(bool on) {
  m_leftOnly = on;
  update();
}

void RoundedRect::setClickable(bool on) {
  m_clickable = on;
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RoundedRect::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double half = m_strokeWidth / 2;
  const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
  QPainterPath path;
  const double radius = qMin(m_radius, qMin(r.width(), r.height()) / 2);
  if (m_leftOnly) {
    path.moveTo(r.right(), r.top());
    path.lineTo(r.left() + radius, r.top());
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 90, 90);
    path.lineTo(r.left(), r.bottom() - radius);
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 180, 90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
  } else {
    path.addRoundedRect(r, radius, radius);
  }
  p.fillPath(path, m_fill);
  if (m_strokeWidth > 0 && m_stroke.alpha() > 0) {
    p.setPen(QPen(m_stroke, m_strokeWidth));
    p.drawPath(path);
  }
}

void RoundedRect::mousePressEvent(QMouseEvent *e) {
  m_pressed = e->button() == Qt::LeftButton;
  QWidget::mousePressEvent(e);
}

void RoundedRect::mouseReleaseEvent(QMouseEvent *e) {
  const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  m_pressed = false;
  if (click) Q_EMIT clicked();
  else QWidget::mouseReleaseEvent(e);
}

void RoundedRect::mouseMoveEvent(QMouseEvent *e) {
  Q_EMIT mouseMoved();
  QWidget::mouseMoveEvent(e);
}

void RoundedRect::enterEvent(QEnterEvent *e) {
  Q_EMIT entered();
  QWidget::enterEvent(e);
}

void RoundedRect::leaveEvent(QEvent *e) {
  Q_EMIT left();
  QWidget::leaveEvent(e);
}

// --- SvgImage --------------------------------------------------------------

SvgImage::SvgImage(const QString &resource, QWidget *parent, const QString &name)
    : QWidget(parent), m_renderer(new QSvgRenderer(this)) {
  if (!name.isEmpty()) setObjectName(name);
  setResource(resource);
}

void SvgImage::setResource(const QString &resource) {
  m_resource = resource;
  m_renderer->load(resource);
  update();
}

void SvgImage::setRotation(double degrees) {
  m_rotation = degrees;
  update();
}

void SvgImage::setClickable(bool on) {
  m_clickable = on;
  setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SvgImage::setHitTestEnabled(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

QSize SvgImage::sizeHint() const { return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(32, 32); }

void SvgImage::paintEvent(QPaintEvent *) {
  if (!m_renderer->isValid()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QSizeF size = m_renderer->defaultSize();
  size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  if (m_rotation != 0) {
    p.translate(rect().center());
    p.rotate(m_rotation);
    p.translate(-rect().center());
  }
  m_renderer->render(&p, target);
}

void SvgImage::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
  QWidget::mouseReleaseEvent(e);
}

void SvgImage::enterEvent(QEnterEvent *e) {
  Q_EMIT entered();
  QWidget::enterEvent(e);
}

void SvgImage::leaveEvent(QEvent *e) {
  Q_EMIT left();
  QWidget::leaveEvent(e);
}

// --- ArcSpinner ------------------------------------------------------------

ArcSpinner::ArcSpinner(QWidget *parent, const QString &name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArcSpinner::setColor(QColor color) {
  m_color = color;
  update();
}

void ArcSpinner::setThickness(double thickness) {
  m_thickness = thickness;
  update();
}

void ArcSpinner::setRotationAngle(double degrees) {
  m_angle = degrees;
  update();
}

void ArcSpinner::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double side = qMin(width(), height()) - m_thickness;
  const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);
  p.setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap));
  // A 270-degree arc, turned by the rotation angle.
  p.drawArc(r, int(-m_angle * 16), 270 * 16);
}

// --- ToggleSwitch ----------------------------------------------------------

ToggleSwitch::ToggleSwitch(QWidget *parent, const QString &name) : QAbstractButton(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(49, 25);
}

void ToggleSwitch::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
  p.setPen(Qt::NoPen);
  p.setBrush(isChecked() ? QColor::fromRgba(0xFF1E90FF) : QColor::fromRgba(0xFFB8B8B8));
  p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  const double d = height() - 2;
  const double x = isChecked() ? width() - d - 1 : 1;
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor::fromRgba(0xFF9A9A9A), 1));
  p.drawEllipse(QRectF(x, 1, d, d));
}

// --- FloatAnimation --------------------------------------------------------

FloatAnimation::FloatAnimation(QObject *parent, const QString &name, Setter setter)
    : QObject(parent), m_setter(std::move(setter)) {
  setObjectName(name);
  connect(&m_anim, &QVariantAnimation::valueChanged, this,
          [this](const QVariant &v) { m_setter(v.toDouble()); });
  connect(&m_anim, &QVariantAnimation::finished, this, [this] {
    if (!Loop) Q_EMIT Finish();
  });
}

void FloatAnimation::setInstant(bool on) { g_instant = on; }
bool FloatAnimation::instant() { return g_instant; }

void FloatAnimation::play(bool inverse) {
  Inverse = inverse;
  Start();
}

bool FloatAnimation::Running() const { return m_waiting || m_anim.state() == QAbstractAnimation::Running; }

void FloatAnimation::Start() {
  m_anim.stop();
  m_playedInverse = Inverse;
  const int generation = ++m_generation;
  if (DelayMs > 0 && !(g_instant && !Loop)) {
    m_waiting = true;
    QTimer::singleShot(DelayMs, this, [this, generation] {
      if (generation != m_generation || !m_waiting) return;
      m_waiting = false;
      begin();
    });
    return;
  }
  begin();
}

void FloatAnimation::begin() {
  const double from = Inverse ? StopValue : StartValue;
  const double to = Inverse ? StartValue : StopValue;
  if (g_instant && !Loop) {
    m_setter(to);
    Q_EMIT Finish();
    return;
  }
  m_anim.setStartValue(from);
  m_anim.setEndValue(to);
  m_anim.setDuration(qMax(1, DurationMs));
  m_anim.setEasingCurve(Curve);
  if (AutoReverse) {
    // One forward and one backward run per loop.
    m_anim.setKeyValueAt(0.5, to);
    m_anim.setEndValue(from);
    m_anim.setDuration(qMax(1, DurationMs) * 2);
    QEasingCurve curve;
    curve.setCustomType(easeEachHalf);
    m_anim.setEasingCurve(curve);
  }
  m_anim.setLoopCount(Loop ? -1 : 1);
  m_setter(from);
  m_anim.start();
}

void FloatAnimation::Stop() {
  ++m_generation;
  m_waiting = false;
  m_anim.stop();
}

void FloatAnimation::finishNow() {
  if (m_waiting) {
    m_waiting = false;
    ++m_generation;
    const double to = Inverse ? StartValue : StopValue;
    m_setter(to);
    Q_EMIT Finish();
    return;
  }
  if (m_anim.state() == QAbstractAnimation::Running && !Loop)
    m_anim.setCurrentTime(m_anim.totalDuration());
}

}  // namespace kov
