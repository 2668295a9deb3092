/*
 * A colour picker with a saturation and brightness square on the left and a hue strip on the
 * right. The hue is kept in m_hue apart from m_color, because greys and black carry none. A left
 * press fixes the region being dragged, and pick turns each position into a colour until the
 * button is released. colorChanged is emitted only when the colour differs; released marks the end
 * of the drag.
 */
#include "simulation/color_panel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kov {

namespace {
constexpr double kHueWidth = 14;
constexpr double kGap = 6;
}  // namespace

ColorPanel::ColorPanel(QWidget *parent, const QString &name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setCursor(Qt::CrossCursor);
  setMinimumSize(60, 40);
}

// The minimum of 1 keeps the division by the width in pick away from zero.
QRectF ColorPanel::squareRect() const {
  return QRectF(0.5, 0.5, std::max(1.0, width() - kHueWidth - kGap - 1.0), height() - 1.0);
}

QRectF ColorPanel::hueRect() const {
  return QRectF(width() - kHueWidth - 0.5, 0.5, kHueWidth, height() - 1.0);
}

void ColorPanel::setColor(const QColor &color) {
  // QColor equality also compares the colour model, so everything is stored and compared as RGB.
  const QColor c = color.toRgb();
  // Greys report hue -1; the last hue then stays, and the square keeps its tint.
  if (c.hsvHue() >= 0) m_hue = c.hsvHueF();
  // No signal for an unchanged colour, so a receiver that sets the same colour back causes no
  // loop. The repaint is still needed as m_hue may have moved.
  if (c == m_color) {
    update();
    return;
  }
  m_color = c;
  update();
  Q_EMIT colorChanged(m_color);
}

void ColorPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const QRectF sq = squareRect();
  // Saturation grows to the right, brightness upwards.
  QLinearGradient horizontal(sq.topLeft(), sq.topRight());
  horizontal.setColorAt(0, Qt::white);
  horizontal.setColorAt(1, QColor::fromHsvF(m_hue, 1, 1));
  p.fillRect(sq, horizontal);
  QLinearGradient vertical(sq.topLeft(), sq.bottomLeft());
  // Black of growing opacity over the white-to-hue gradient scales the brightness: halfway down,
  // half of it is left.
  vertical.setColorAt(0, QColor(0, 0, 0, 0));
  vertical.setColorAt(1, QColor(0, 0, 0, 255));
  p.fillRect(sq, vertical);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(sq);

  const QRectF hue = hueRect();
  QLinearGradient hues(hue.topLeft(), hue.bottomLeft());
  for (int i = 0; i <= 6; ++i) hues.setColorAt(i / 6.0, QColor::fromHsvF(std::min(i / 6.0, 0.9999), 1, 1));
  p.fillRect(hue, hues);
  p.drawRect(hue);

  p.setRenderHint(QPainter::Antialiasing);
  const QPointF mark(sq.left() + m_color.hsvSaturationF() * sq.width(),
                     sq.top() + (1 - m_color.valueF()) * sq.height());
  p.setPen(QPen(m_color.valueF() > 0.5 ? Qt::black : Qt::white, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(mark, 4, 4);
  const double y = hue.top() + m_hue * hue.height();
  p.setPen(QPen(Qt::black, 1.5));
  p.drawRect(QRectF(hue.left() - 1, y - 2, hue.width() + 2, 4));
}

void ColorPanel::pick(const QPointF &pos) {
  if (m_dragging == Region::Hue) {
    const QRectF hue = hueRect();
    // Stays below 1, which would be the same red as 0. Positions outside the strip stop at its
    // ends.
    m_hue = std::clamp((pos.y() - hue.top()) / hue.height(), 0.0, 0.9999);
    const QColor c = QColor::fromHsvF(m_hue, m_color.hsvSaturationF(), m_color.valueF());
    if (c.toRgb() != m_color) {
      m_color = c.toRgb();
      Q_EMIT colorChanged(m_color);
    }
    // Also when the colour did not change: on a grey, moving the hue only shifts the marker and
    // the square's tint.
    update();
  } else if (m_dragging == Region::Square) {
    const QRectF sq = squareRect();
    const double s = std::clamp((pos.x() - sq.left()) / sq.width(), 0.0, 1.0);
    const double v = std::clamp(1 - (pos.y() - sq.top()) / sq.height(), 0.0, 1.0);
    const QColor c = QColor::fromHsvF(m_hue, s, v).toRgb();
    if (c != m_color) {
      m_color = c;
      Q_EMIT colorChanged(m_color);
    }
    update();
  }
}

void ColorPanel::mousePressEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton) return;
  const QPointF pos = e->position();
  // The split is the middle of the gap: at width 200 the strip starts at 185.5, so x from 182.5 on
  // picks the hue. The region then holds for the whole drag, even when the pointer crosses over.
  m_dragging = pos.x() >= hueRect().left() - kGap / 2 ? Region::Hue : Region::Square;
  pick(pos);
}

void ColorPanel::mouseMoveEvent(QMouseEvent *e) {
  if (e->buttons() & Qt::LeftButton) pick(e->position());
}

void ColorPanel::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton) return;
  m_dragging = Region::None;
  Q_EMIT released();
}

}  // namespace kov
