#pragma once
// Small building blocks the screens are made of: rounded rectangles that take
// clicks and hover, SVG pictures, spinning arcs and on/off switches.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class QLabel;
class QSvgRenderer;

namespace kov {

// A text label in the given font, text colour and alignment; it paints no
// background of its own, so it shows whatever lies behind it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Changes the text colour of a label (the colour makeLabel gave it).
void setLabelColour(QLabel *label, const QColor &colour);

// A rounded rectangle with fill and stroke; children are placed inside it.
class RoundedRect : public QWidget {
  Q_OBJECT
 public:
  explicit RoundedRect(QWidget *parent = nullptr, const QString &name = QString());

  void setFill(QColor color);
  void setFill(quint32 argb) { setFill(QColor::fromRgba(argb)); }
  QColor fill() const { return m_fill; }
  void setStroke(QColor color, double thickness);
  void setStroke(quint32 argb, double thickness) { setStroke(QColor::fromRgba(argb), thickness); }
  QColor stroke() const { return m_stroke; }
  double strokeThickness() const { return m_strokeWidth; }
  void setRadius(double radius);
  double radius() const { return m_radius; }
  // Only the left corners rounded (tab buttons).
  void setLeftCornersOnly(bool on);
  void setClickable(bool on);  // hand cursor and click signal

 Q_SIGNALS:
  void clicked();
  void entered();
  void left();
  void mouseMoved();

 protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void enterEvent(QEnterEvent *e) override;
  void leaveEvent(QEvent *e) override;

 private:
  QColor m_fill = Qt::white;
  QColor m_stroke = Qt::transparent;
  double m_strokeWidth = 0;
  double m_radius = 0;
  bool m_leftOnly = false;
  bool m_clickable = false;
  bool m_pressed = false;
};

// An SVG picture scaled into the widget, keeping its aspect ratio.
class SvgImage : public QWidget {
  Q_OBJECT
 public:
  explicit SvgImage(const QString &resource, QWidget *parent = nullptr, const QString &name = QString());
  void setResource(const QString &resource);
  QString resource() const { return m_resource; }
  void setRotation(double degrees);
  void setClickable(bool on);
  // Clicks pass through to the widget below (decorative pictures).
  void setHitTestEnabled(bool on);
  QSize sizeHint() const override;

 Q_SIGNALS:
  void clicked();
  void entered();
  void left();

 protected:
  void paintEvent(QPaintEvent *) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void enterEvent(QEnterEvent *e) override;
  void leaveEvent(QEvent *e) override;

 private:
  QString m_resource;
  QSvgRenderer *m_renderer = nullptr;
  double m_rotation = 0;
  bool m_clickable = false;
};

// A spinning arc (busy marks of the notice and the tutorial).
class ArcSpinner : public QWidget {
  Q_OBJECT
 public:
  explicit ArcSpinner(QWidget *parent = nullptr, const QString &name = QString());
  void setColor(QColor color);
  void setThickness(double thickness);
  void setRotationAngle(double degrees);
  double rotationAngle() const { return m_angle; }

 protected:
  void paintEvent(QPaintEvent *) override;

 private:
  QColor m_color = QColor::fromRgba(0xFF00008B);
  double m_thickness = 3;
  double m_angle = 0;
};

// An on/off switch.
class ToggleSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ToggleSwitch(QWidget *parent = nullptr, const QString &name = QString());
  QSize sizeHint() const override { return QSize(49, 25); }
  bool IsChecked() const { return isChecked(); }

 protected:
  void paintEvent(QPaintEvent *) override;
};

}  // namespace kov
