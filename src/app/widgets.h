#pragma once
// Small building blocks the screens are made of: rounded rectangles that take
// clicks and hover, SVG pictures, spinning arcs and on/off switches.
//
// A clickable rectangle or picture is a button for the keyboard and for
// assistive technology too: it takes the focus by Tab and by click, runs on
// Space, Enter and Return, shows a focus ring while the keyboard put the focus
// on it, and is announced with the Button role. Its accessible name is, in this
// order, the name set on it, the text of its captions, its tool tip.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSvgRenderer;

namespace kov {

// A text label in the given font, text colour and alignment; it paints no
// background of its own, so it shows whatever lies behind it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Changes the text colour of a label (the colour makeLabel gave it).
void setLabelColour(QLabel *label, const QColor &colour);

class RoundedRect;
class SvgImage;

// A label's background filled with the colour, its text kept `padding` units
// from the left and right edges (captions that sit on a field's border).
void setLabelBackground(QLabel *label, const QColor &colour, int padding);

// The heading card at the top of a screen: a rounded frame in dark blue
// (stroke 3, radius 10) of the given height.
RoundedRect *makeTitleCard(QWidget *parent, const QString &name, int height);
// A heading text in dark blue in the interface font of `pixelSize`.
QLabel *makeTitleText(QWidget *parent, const QString &name, const QString &text, int pixelSize,
                      Qt::Alignment alignment = Qt::AlignCenter);
// A title card holding nothing but its heading, centred.
QLabel *addCentredTitle(RoundedRect *card, const QString &name, const QString &text);

// A picture of fixed size that lets clicks through (flags, icons on buttons).
SvgImage *makeDecoration(QWidget *parent, const QString &name, const QString &resource, QSize size);

// A white panel framed in dark blue.
RoundedRect *makeFramedPanel(QWidget *parent, const QString &name, double stroke, double radius);
// The large framed card of a screen: a dark blue rectangle (radius 15) showing
// 3 units around a white card (radius 13) that fills it.
struct FramedCard {
  RoundedRect *frame = nullptr;
  RoundedRect *card = nullptr;
};
FramedCard makeFramedCard(QWidget *parent, const QString &frameName, const QString &cardName);

// A clickable rounded shape, the base of every button.
RoundedRect *makeClickable(QWidget *parent, const QString &name, quint32 fill, double radius);
// A button of fixed size showing an icon at `iconRect` (circles when the
// radius is half the side); the icon lets clicks through.
// A caption above its field, shown while the field holds text (the caller
// connects Deixa_Visivel): a box named `layoutName`, 64 high, the field 40.
QWidget *captionedField(QWidget *parent, const QString &layoutName, const QString &editName,
                        const QString &labelName, const QString &prompt, QLineEdit **edit, QLabel **label);
RoundedRect *makeIconButton(QWidget *parent, const QString &name, const QString &icon, quint32 fill,
                            double radius, QSize size, QRect iconRect, const QString &iconName);
// The button takes the `hover` fill while the pointer is over it and its
// present fill again when the pointer leaves.
void setHoverFill(RoundedRect *button, quint32 hover);

// A button drawn by a style sheet shows its focus only when the keyboard
// brought it: its property "keyboardFocus" is true then, for the sheet's
// `[keyboardFocus="true"]` rule.
void showKeyboardFocus(QAbstractButton *button);
// A dark blue button whose white caption fills it inside `margins`, centred;
// the caption lets clicks through.
RoundedRect *makeCaptionButton(QWidget *parent, const QString &name, const QString &labelName,
                               const QString &text, const QFont &font, double radius, QMargins margins,
                               QLabel **caption = nullptr);
// A dark blue button of fixed size with its white caption, and optionally an
// icon left of it, centred together.
RoundedRect *makeIconCaptionButton(QWidget *parent, const QString &name, const QString &text, QSize size,
                                   const QString &icon = QString());

// Style sheets for the controls a palette cannot style: a field with a rounded
// pale border that turns dark blue with the focus, and a thin horizontal
// scroll bar with a pale handle.
QString roundedFieldStyleSheet();
QString thinScrollBarStyleSheet();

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
  double strokeThickness() const { return m_strokeWidth; }
  void setRadius(double radius);
  double radius() const { return m_radius; }
  // Only the left corners rounded (tab buttons).
  void setLeftCornersOnly(bool on);
  void setClickable(bool on);  // hand cursor, keyboard focus and click signal
  bool isClickable() const { return m_clickable; }
  // Runs the button as a click does (keys, assistive technology).
  void click();
  // Turns the frame's stroke the focus ring's blue while `inside` holds a
  // focus the keyboard gave it: a scroll box framed by this panel has no
  // mark of its own.
  void showFocusOf(QWidget *inside);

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
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  QColor m_fill = Qt::white;
  QColor m_stroke = Qt::transparent;
  double m_strokeWidth = 0;
  double m_radius = 0;
  bool m_leftOnly = false;
  bool m_clickable = false;
  bool m_pressed = false;
  bool m_focusRing = false;
  QPointer<QWidget> m_focusOf;   // see showFocusOf()
  bool m_focusOfShown = false;
};

// An SVG picture scaled into the widget, keeping its aspect ratio.
class SvgImage : public QWidget {
  Q_OBJECT
 public:
  explicit SvgImage(const QString &resource, QWidget *parent = nullptr, const QString &name = QString());
  ~SvgImage() override;
  void setResource(const QString &resource);
  QString resource() const { return m_resource; }
  void setRotation(double degrees);
  void setClickable(bool on);  // hand cursor, keyboard focus and click signal
  bool isClickable() const { return m_clickable; }
  // Runs the picture's action as a click does (keys, assistive technology).
  void click();
  // Clicks pass through to the widget below (decorative pictures).
  void setHitTestEnabled(bool on);
  // Draws the picture at the control's present size on a worker thread, so
  // that its first paint is a copy of pixels. Only a picture that covers its
  // whole control with opaque pixels uses the copy: it then looks the same
  // whatever is behind it. Any other picture is drawn as before.
  void prerender();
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
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  bool paintPrerendered(QPainter &p);
  void dropPrerendered();

  QString m_resource;
  QSvgRenderer *m_renderer = nullptr;
  QFuture<QImage> m_prerendered;
  double m_rotation = 0;
  bool m_clickable = false;
  bool m_focusRing = false;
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

 protected:
  void paintEvent(QPaintEvent *) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  bool m_focusRing = false;  // reached by the keyboard: the ring shows where the focus is
};

}  // namespace kov
