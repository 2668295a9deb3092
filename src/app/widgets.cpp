#include "app/widgets.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

namespace kov {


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

}  // namespace kov
