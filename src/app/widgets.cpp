#include "app/widgets.h"

#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/tags.h"
#include "core/app/artwork_texts.h"
#include "core/app/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFocusEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <cmath>

namespace kov {

namespace {

// --- Keyboard and assistive technology for the clickable controls ----------

// Space, Enter and Return run a focused button, as they run Qt's own buttons.
bool isActivationKey(const QKeyEvent *e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Whether the user's last press was a key rather than a pointer: the focus
// ring shows only for the keyboard. The focus also moves when the control
// holding it is hidden (a screen switch), and a switch by a click must not
// leave a ring on the next screen.
bool g_keyboardInUse = false;

class InputWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
      case QEvent::KeyPress: g_keyboardInUse = true; break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
      case QEvent::TabletPress: g_keyboardInUse = false; break;
      default: break;
    }
    return QObject::eventFilter(watched, e);
  }
};

bool focusFromKeyboard(const QFocusEvent *e) { return e->reason() != Qt::MouseFocusReason && g_keyboardInUse; }

// Takes an activation key; true when it runs the button: a first press, which
// also shows the focus ring (the keyboard is in use). Repeats of the key are
// taken without running it again.
bool activationKeyRuns(QWidget *w, bool &focusRing, QKeyEvent *e) {
  e->accept();
  if (e->isAutoRepeat()) return false;
  if (!focusRing) {
    focusRing = true;
    w->update();
  }
  return true;
}

void focusArrived(QWidget *w, bool &focusRing, const QFocusEvent *e) {
  focusRing = focusFromKeyboard(e);
  if (focusRing) w->update();
}

void focusLeft(QWidget *w, bool &focusRing) {
  if (focusRing) w->update();
  focusRing = false;
}

// A 2-unit ring in the program's bright blue along `shape`, drawn inside the
// control so that it never reaches its neighbours.
void paintFocusRing(QPainter &p, const QPainterPath &shape) {
  p.setPen(QPen(colors::argb(colors::DodgerBlue), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
}

QPainterPath roundedShape(const QRectF &r, double radius, bool leftCornersOnly) {
  QPainterPath path;
  radius = qMax(0.0, qMin(radius, qMin(r.width(), r.height()) / 2));
  if (leftCornersOnly) {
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
  return path;
}

QString plainText(const QLabel *label) {
  const QString text = label->text();
  if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text)) return text;
  return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The captions of a control: the texts of its own labels, else of the labels
// inside its children (a caption laid out in a row of its own). Labels hidden
// on purpose are not read.
QString captionText(const QWidget *w) {
  for (const Qt::FindChildOptions depth : {Qt::FindDirectChildrenOnly, Qt::FindChildrenRecursively}) {
    QStringList texts;
    for (const QLabel *label : w->findChildren<QLabel *>(QString(), depth))
      if (const QString text = plainText(label).simplified(); !label->isHidden() && !text.isEmpty()) texts << text;
    if (!texts.isEmpty()) return texts.join(QLatin1Char(' '));
  }
  return QString();
}

// The words a picture shows: its title, else its text lines (the banners
// carry their heading and lines as text). Read only when asked for.
QStringList pictureTexts(const QString &resource) {
  QFile file(resource);
  if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QStringList texts;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const bool title = xml.name() == QLatin1String("title");
    if (!title && xml.name() != QLatin1String("text")) continue;
    const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    if (text.isEmpty()) continue;
    if (title) return {text};
    texts << text;
  }
  return texts;
}

bool isClickableControl(const QObject *o) {
  if (auto *rect = qobject_cast<const RoundedRect *>(o)) return rect->isClickable();
  if (auto *image = qobject_cast<const SvgImage *>(o)) return image->isClickable();
  return false;
}

// A rectangle or picture of the kit as assistive technology sees it: a button
// while it is clickable, a plain pane or graphic otherwise.
class KitControlAccessible : public QAccessibleWidget {
 public:
  KitControlAccessible(QWidget *w, QAccessible::Role idleRole) : QAccessibleWidget(w, idleRole) {}

  QAccessible::Role role() const override {
    return isClickableControl(widget()) ? QAccessible::Button : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    if (!isClickableControl(widget())) return QAccessibleWidget::text(t);
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const QString caption = captionText(widget()); !caption.isEmpty()) return caption;
      if (!widget()->toolTip().isEmpty()) return widget()->toolTip();
      return pictureTexts(resource()).value(0);
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
        widget()->toolTip().isEmpty())
      return pictureTexts(resource()).mid(1).join(QLatin1Char(' '));
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (isClickableControl(widget())) names.prepend(pressAction());
    return names;
  }

  QString resource() const {
    auto *image = qobject_cast<const SvgImage *>(widget());
    return image ? image->resource() : QString();
  }

  void doAction(const QString &name) override {
    if (name != pressAction() || !isClickableControl(widget())) return QAccessibleWidget::doAction(name);
    if (auto *rect = qobject_cast<RoundedRect *>(widget())) rect->click();
    else if (auto *image = qobject_cast<SvgImage *>(widget())) image->click();
  }
};

QAccessibleInterface *kitAccessibleFactory(const QString &, QObject *object) {
  if (auto *rect = qobject_cast<RoundedRect *>(object)) return new KitControlAccessible(rect, QAccessible::Client);
  if (auto *image = qobject_cast<SvgImage *>(object)) return new KitControlAccessible(image, QAccessible::Graphic);
  return nullptr;
}

void installKitSupport() {
  static const bool installed = [] {
    QAccessible::installFactory(kitAccessibleFactory);
    qApp->installEventFilter(new InputWatch(qApp));
    return true;
  }();
  Q_UNUSED(installed);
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

QWidget *captionedField(QWidget *parent, const QString &layoutName, const QString &editName,
                        const QString &labelName, const QString &prompt, QLineEdit **edit, QLabel **label) {
  auto *box = new QWidget(parent);
  box->setObjectName(layoutName);
  box->setFixedHeight(64);
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  *label = makeLabel(box, labelName, prompt, fonts::ui(13), colors::argb(colors::CaptionBlue));
  (*label)->setFixedHeight(18);
  (*label)->setVisible(false);
  setTag(*label, 4);
  *edit = new QLineEdit(box);
  (*edit)->setObjectName(editName);
  (*edit)->setPlaceholderText(prompt);
  (*label)->setBuddy(*edit);  // the field's accessible name is its caption
  (*edit)->setFont(fonts::ui(15));
  (*edit)->setFixedHeight(40);
  (*edit)->setTextMargins(8, 0, 8, 0);
  setTag(*edit, 1);
  applyEditStyle(*edit, EditStyle::Kov);
  column->addWidget(*label);
  column->addWidget(*edit);
  column->addStretch();
  return box;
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
  installKitSupport();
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
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  if (!on && hasFocus()) clearFocus();
}

void RoundedRect::click() {
  if (m_clickable) Q_EMIT clicked();
}

void RoundedRect::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double half = m_strokeWidth / 2;
  const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
  const QPainterPath path = roundedShape(r, m_radius, m_leftOnly);
  p.fillPath(path, m_fill);
  if (m_strokeWidth > 0 && m_stroke.alpha() > 0) {
    const bool focused = m_focusOfShown && m_focusOf && m_focusOf->hasFocus();
    p.setPen(QPen(focused ? colors::argb(colors::DodgerBlue) : m_stroke, m_strokeWidth));
    p.drawPath(path);
  }
  if (m_focusRing && hasFocus()) {
    // Inside the stroke, following the corners.
    const double inset = m_strokeWidth + 2;
    paintFocusRing(p, roundedShape(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius - inset, m_leftOnly));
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

void RoundedRect::keyPressEvent(QKeyEvent *e) {
  if (!m_clickable || !isActivationKey(e)) return QWidget::keyPressEvent(e);
  if (activationKeyRuns(this, m_focusRing, e)) click();
}

void RoundedRect::focusInEvent(QFocusEvent *e) {
  focusArrived(this, m_focusRing, e);
  QWidget::focusInEvent(e);
}

void RoundedRect::focusOutEvent(QFocusEvent *e) {
  focusLeft(this, m_focusRing);
  QWidget::focusOutEvent(e);
}

void RoundedRect::showFocusOf(QWidget *inside) {
  if (m_focusOf) m_focusOf->removeEventFilter(this);
  m_focusOf = inside;
  m_focusOfShown = false;
  if (inside) inside->installEventFilter(this);
}

bool RoundedRect::eventFilter(QObject *watched, QEvent *e) {
  if (watched == m_focusOf) {
    if (e->type() == QEvent::FocusIn) {
      m_focusOfShown = focusFromKeyboard(static_cast<QFocusEvent *>(e));
      update();
    } else if (e->type() == QEvent::FocusOut || (e->type() == QEvent::KeyPress && !m_focusOfShown)) {
      // A key pressed in the box after a click shows the mark, as on buttons.
      m_focusOfShown = e->type() == QEvent::KeyPress;
      update();
    }
  }
  return QWidget::eventFilter(watched, e);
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
  // No resource shows nothing (a picture chosen later). The picture's words
  // are drawn in the program's language.
  if (!resource.isEmpty()) renderer->load(artworkData(resource));
  renderers.insert(resource, renderer);
  QObject::connect(renderer, &QObject::destroyed, [resource] { renderers.remove(resource); });
  return renderer;
}

// Where a picture goes inside a control of `size`: as large as fits, keeping
// its aspect ratio, centred.
QRectF pictureTarget(QSizeF picture, QSizeF size) {
  picture.scale(size, Qt::KeepAspectRatio);
  return QRectF((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2, picture.width(),
                picture.height());
}

// Pictures are drawn ahead one after another on a single worker, which ends
// once they are done, freeing the fonts it loaded.
QThreadPool *pictureWorker() {
  static QPointer<QThreadPool> pool;
  if (!pool) {
    pool = new QThreadPool(QCoreApplication::instance());
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(0);
  }
  return pool;
}

// The picture drawn as the control draws it, on its own renderer (this runs on
// a worker). A null image when some pixel is not opaque.
QImage renderOpaquePicture(const QString &resource, QSize size, qreal pixelRatio) {
  QSvgRenderer renderer(artworkData(resource));
  if (!renderer.isValid()) return QImage();
  QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, pictureTarget(renderer.defaultSize(), size));
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return QImage();
  }
  return image;
}

}  // namespace

SvgImage::SvgImage(const QString &resource, QWidget *parent, const QString &name) : QWidget(parent) {
  installKitSupport();
  if (!name.isEmpty()) setObjectName(name);
  setResource(resource);
}

SvgImage::~SvgImage() { dropPrerendered(); }

// The worker uses the application's fonts, so a drawing under way is waited
// for rather than left running past the screens; one not begun is skipped.
void SvgImage::dropPrerendered() {
  m_prerendered.cancel();
  m_prerendered.waitForFinished();
  m_prerendered = QFuture<QImage>();
}

void SvgImage::setResource(const QString &resource) {
  m_resource = resource;
  dropPrerendered();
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
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
  if (!on && hasFocus()) clearFocus();
}

void SvgImage::click() {
  if (m_clickable) Q_EMIT clicked();
}

void SvgImage::setHitTestEnabled(bool on) { setAttribute(Qt::WA_TransparentForMouseEvents, !on); }

QSize SvgImage::sizeHint() const {
  const QSvgRenderer *svg = m_renderer ? m_renderer : sharedRenderer(m_resource);
  return svg->isValid() ? svg->defaultSize() : QSize(32, 32);
}

void SvgImage::prerender() {
  dropPrerendered();
  if (m_resource.isEmpty() || size().isEmpty()) return;
  m_prerendered = QtConcurrent::run(pictureWorker(), renderOpaquePicture, m_resource, size(), devicePixelRatioF());
}

// The copy is used only where it gives the very pixels the renderer would:
// same size and pixel ratio, no rotation, whole pixels of the device.
bool SvgImage::paintPrerendered(QPainter &p) {
  if (!m_prerendered.isValid() || m_rotation != 0) return false;
  // Waits for the worker if it is still drawing: less than drawing again.
  const QImage image = m_prerendered.result();
  const QTransform device = p.deviceTransform();
  if (image.isNull() || image.deviceIndependentSize() != QSizeF(size()) ||
      image.devicePixelRatio() != p.device()->devicePixelRatioF() || device.type() > QTransform::TxTranslate ||
      device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy())) {
    return false;
  }
  p.drawImage(QPointF(0, 0), image);
  return true;
}

void SvgImage::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (!paintPrerendered(p)) {
    if (!m_renderer) m_renderer = sharedRenderer(m_resource);
    if (!m_renderer->isValid()) return;
    if (m_rotation != 0) {
      p.translate(rect().center());
      p.rotate(m_rotation);
      p.translate(-rect().center());
    }
    m_renderer->render(&p, pictureTarget(m_renderer->defaultSize(), size()));
  }
  if (m_focusRing && hasFocus()) {
    // Over the picture, which may fill the whole control (banners).
    p.resetTransform();
    paintFocusRing(p, roundedShape(QRectF(rect()).adjusted(1, 1, -1, -1), 4, false));
  }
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

void SvgImage::keyPressEvent(QKeyEvent *e) {
  if (!m_clickable || !isActivationKey(e)) return QWidget::keyPressEvent(e);
  if (activationKeyRuns(this, m_focusRing, e)) click();
}

void SvgImage::focusInEvent(QFocusEvent *e) {
  focusArrived(this, m_focusRing, e);
  QWidget::focusInEvent(e);
}

void SvgImage::focusOutEvent(QFocusEvent *e) {
  focusLeft(this, m_focusRing);
  QWidget::focusOutEvent(e);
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
  if (m_focusRing && hasFocus()) {
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintFocusRing(p, roundedShape(ring, ring.height() / 2, false));
  }
}

void ToggleSwitch::focusInEvent(QFocusEvent *e) {
  focusArrived(this, m_focusRing, e);
  QAbstractButton::focusInEvent(e);
}

void ToggleSwitch::focusOutEvent(QFocusEvent *e) {
  focusLeft(this, m_focusRing);
  QAbstractButton::focusOutEvent(e);
}

namespace {

class KeyboardFocusMark : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      auto *w = static_cast<QWidget *>(watched);
      const bool shown = e->type() == QEvent::FocusIn && focusFromKeyboard(static_cast<QFocusEvent *>(e));
      if (w->property("keyboardFocus").toBool() != shown) {
        w->setProperty("keyboardFocus", shown);
        // A style sheet reads a property when the widget is polished again.
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
      }
    }
    return QObject::eventFilter(watched, e);
  }
};

}  // namespace

void showKeyboardFocus(QAbstractButton *button) { button->installEventFilter(new KeyboardFocusMark(button)); }

}  // namespace kov
