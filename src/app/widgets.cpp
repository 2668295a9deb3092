#include "app/widgets.h"

#include "app/colors.h"
#include "core/app/fonts.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVBoxLayout>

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
  // Text as well as WindowText: a label on a scroll area's viewport takes
  // its text colour from the Text role.
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::Text, colour);
  label->setPalette(pal);
}

void setLabelBackground(QLabel *label, const QColor &colour, int padding) {
  // A style sheet, since its padding sizes the label as the caption's
  // design expects; the text keeps its palette colour.
  label->setStyleSheet(QStringLiteral("background: %1; padding: 0 %2px;").arg(colour.name()).arg(padding));
}

// --- Cards and panels ------------------------------------------------------

RoundedRect *makeTitleCard(QWidget *parent, const QString &name, int height) {
  auto *card = new RoundedRect(parent, name);
  card->setStroke(colors::DarkBlue, 3);
  card->setRadius(10);
  card->setFixedHeight(height);
  return card;
}

QLabel *makeTitleText(QWidget *parent, const QString &name, const QString &text, int pixelSize,
                      Qt::Alignment alignment) {
  return makeLabel(parent, name, text, fonts::ui(pixelSize), colors::argb(colors::DarkBlue), alignment);
}

QLabel *addCentredTitle(RoundedRect *card, const QString &name, const QString &text) {
  QLabel *title = makeTitleText(card, name, text, 24);
  auto *row = new QHBoxLayout(card);
  row->addWidget(title);
  return title;
}

SvgImage *makeDecoration(QWidget *parent, const QString &name, const QString &resource, QSize size) {
  auto *image = new SvgImage(resource, parent, name);
  image->setHitTestEnabled(false);
  image->setFixedSize(size);
  return image;
}

RoundedRect *makeFramedPanel(QWidget *parent, const QString &name, double stroke, double radius) {
  auto *panel = new RoundedRect(parent, name);
  panel->setFill(colors::White);
  panel->setStroke(colors::DarkBlue, stroke);
  panel->setRadius(radius);
  return panel;
}

FramedCard makeFramedCard(QWidget *parent, const QString &frameName, const QString &cardName) {
  FramedCard framed;
  framed.frame = new RoundedRect(parent, frameName);
  framed.frame->setFill(colors::DarkBlue);
  framed.frame->setRadius(15);
  auto *layout = new QVBoxLayout(framed.frame);
  layout->setContentsMargins(3, 3, 3, 3);
  framed.card = new RoundedRect(framed.frame, cardName);
  framed.card->setFill(colors::White);
  framed.card->setRadius(13);
  layout->addWidget(framed.card);
  return framed;
}

// --- Buttons ---------------------------------------------------------------

RoundedRect *makeClickable(QWidget *parent, const QString &name, quint32 fill, double radius) {
  auto *button = new RoundedRect(parent, name);
  button->setFill(fill);
  button->setRadius(radius);
  button->setClickable(true);
  return button;
}

RoundedRect *makeIconButton(QWidget *parent, const QString &name, const QString &icon, quint32 fill,
                            double radius, QSize size, QRect iconRect, const QString &iconName) {
  RoundedRect *button = makeClickable(parent, name, fill, radius);
  button->setFixedSize(size);
  auto *image = new SvgImage(icon, button, iconName);
  image->setHitTestEnabled(false);
  image->setGeometry(iconRect);
  return button;
}

void setHoverFill(RoundedRect *button, quint32 hover) {
  const QColor normal = button->fill();
  QObject::connect(button, &RoundedRect::entered, button, [button, hover] { button->setFill(hover); });
  QObject::connect(button, &RoundedRect::left, button, [button, normal] { button->setFill(normal); });
}

RoundedRect *makeCaptionButton(QWidget *parent, const QString &name, const QString &labelName,
                               const QString &text, const QFont &font, double radius, QMargins margins,
                               QLabel **caption) {
  RoundedRect *button = makeClickable(parent, name, colors::DarkBlue, radius);
  QLabel *label = makeLabel(button, labelName, text, font, Qt::white, Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto *box = new QHBoxLayout(button);
  box->setContentsMargins(margins);
  box->addWidget(label);
  if (caption) *caption = label;
  return button;
}

RoundedRect *makeIconCaptionButton(QWidget *parent, const QString &name, const QString &text, QSize size,
                                   const QString &icon) {
  RoundedRect *button = makeClickable(parent, name, colors::DarkBlue, 15);
  button->setFixedSize(size);
  auto *row = new QHBoxLayout(button);
  row->setContentsMargins(12, 0, 12, 0);
  row->setSpacing(10);
  row->addStretch();
  if (!icon.isEmpty()) row->addWidget(makeDecoration(button, name + QStringLiteral("_Icone"), icon, QSize(26, 26)));
  QLabel *label = makeLabel(button, name + QStringLiteral("_Texto"), text, fonts::ui(18), Qt::white);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(label);
  row->addStretch();
  return button;
}

QString roundedFieldStyleSheet() {
  return QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 0 8px; }"
                        "QLineEdit:focus { border: 2px solid %2; }")
      .arg(colors::styleColour(colors::PaleBlue), colors::styleColour(colors::DarkBlue));
}

QString thinScrollBarStyleSheet() {
  return QStringLiteral(
             "QScrollBar:horizontal { height: 10px; background: transparent; margin: 0 0 2px 0; }"
             "QScrollBar::handle:horizontal { background: %1; border-radius: 4px; min-width: 40px; }"
             "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
             "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }")
      .arg(colors::styleColour(colors::PaleBlue));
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

namespace {

// Every picture is parsed once per run and its renderer shared by all the
// images showing it (the side menu alone shows the same icons on nine
// screens). The renderers live as long as the application object.
QSvgRenderer *sharedRenderer(const QString &resource) {
  static QHash<QString, QSvgRenderer *> renderers;
  if (QSvgRenderer *known = renderers.value(resource)) return known;
  auto *renderer = new QSvgRenderer(QCoreApplication::instance());
  // No resource shows nothing (a picture chosen later).
  if (!resource.isEmpty()) renderer->load(resource);
  renderers.insert(resource, renderer);
  QObject::connect(renderer, &QObject::destroyed, [resource] { renderers.remove(resource); });
  return renderer;
}

}  // namespace

SvgImage::SvgImage(const QString &resource, QWidget *parent, const QString &name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setResource(resource);
}

void SvgImage::setResource(const QString &resource) {
  m_resource = resource;
  // Parsed when first shown or measured: pictures of screens not yet visited
  // cost nothing at start-up.
  m_renderer = nullptr;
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

QSize SvgImage::sizeHint() const {
  const QSvgRenderer *svg = m_renderer ? m_renderer : sharedRenderer(m_resource);
  return svg->isValid() ? svg->defaultSize() : QSize(32, 32);
}

void SvgImage::paintEvent(QPaintEvent *) {
  if (!m_renderer) m_renderer = sharedRenderer(m_resource);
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
  p.setBrush(isChecked() ? colors::argb(colors::DodgerBlue) : QColor::fromRgba(0xFFB8B8B8));
  p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  const double d = height() - 2;
  const double x = isChecked() ? width() - d - 1 : 1;
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor::fromRgba(0xFF9A9A9A), 1));
  p.drawEllipse(QRectF(x, 1, d, d));
}

}  // namespace kov
