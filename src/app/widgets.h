#pragma once
// Small building blocks the screens are made of: rounded rectangles that take
// clicks and hover, SVG pictures, spinning arcs, on/off switches, and the
// property animation used for every sliding and growing element.

#include <QAbstractButton>
#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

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

// Animates one numeric value from StartValue to StopValue (or back when played
// inverse), calling a setter on every step; Finish is emitted at the end.
// Tests switch on instant mode, in which animations that do not loop reach
// their end at once, so no test waits for real time.
class FloatAnimation : public QObject {
  Q_OBJECT
 public:
  using Setter = std::function<void(double)>;
  FloatAnimation(QObject *parent, const QString &name, Setter setter);

  double StartValue = 0;
  double StopValue = 0;
  int DurationMs = 200;
  int DelayMs = 0;
  bool Inverse = false;
  bool Loop = false;
  bool AutoReverse = false;
  QEasingCurve Curve{QEasingCurve::InOutSine};
  int Tag = 0;

  void Start();
  void Stop();  // stops where it is, without Finish
  // Plays forwards (StartValue -> StopValue) or inverse (StopValue -> StartValue).
  void play(bool inverse);
  bool Running() const;
  // Inverse flag of the last start (read by finish handlers).
  bool playedInverse() const { return m_playedInverse; }
  // Jumps a running (or delayed) animation to its end and emits Finish.
  void finishNow();

  static void setInstant(bool on);
  static bool instant();

 Q_SIGNALS:
  void Finish();

 private:
  void begin();
  Setter m_setter;
  QVariantAnimation m_anim;
  bool m_playedInverse = false;
  bool m_waiting = false;
  int m_generation = 0;
};

}  // namespace kov
