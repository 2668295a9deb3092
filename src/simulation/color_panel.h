#pragma once
// A compact colour chooser without buttons: a saturation/brightness square and
// a hue strip. Used in the simulation's colour pickers.

#include <QColor>
#include <QWidget>

namespace kov {

class ColorPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ColorPanel(QWidget *parent = nullptr, const QString &name = QString());

  QColor color() const { return m_color; }
  quint32 argb() const { return m_color.rgba(); }
  // Sets the colour; emits colorChanged when it differs.
  void setColor(const QColor &color);

 Q_SIGNALS:
  void colorChanged(const QColor &color);
  void released();  // the mouse button was let go over the panel

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

 private:
  enum class Region { None, Square, Hue };
  QRectF squareRect() const;
  QRectF hueRect() const;
  void pick(const QPointF &pos);

  QColor m_color = Qt::black;
  double m_hue = 0;  // kept apart so grey colours keep the chosen hue
  Region m_dragging = Region::None;
};

}  // namespace kov
