/*
 * Builds the tutorial overlay that covers a screen's content area: a shade, a message card with
 * its step buttons, a pointer box and, by option, an example area and a button for returning to
 * the tutorial. Motion comes from FloatAnimations whose setters write plain geometry, so a part
 * counts as closed when its width or height is 0, and most openings start from the present size.
 * The animations are registered in a shared collection so they can be stopped together. The
 * overlay follows the content through an event filter and passes button clicks on as signals.
 * openAt() resets the parts before a run, and leave() halts them before it folds the overlay away.
 */
#include "help/tutorial_overlay.h"

#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/test_files.h"
#include "help/tutorial_home.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace kov {

namespace {
// Height of the card's picture strip; the title and text block starts right below it in
// layoutContents().
constexpr int CardTop = 62;

QColor mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The line comes without a size or place; layoutContents() sets both.
QWidget *rule(QWidget *parent) {
  auto *line = new RoundedRect(parent);
  line->setFill(colors::MediumBlue);
  return line;
}
}  // namespace

// --- Shared state -------------------------------------------------------------

bool tutorial::running() {
  // Reads the explicit hidden flag rather than isVisible(), so the tutorial still counts as
  // running while the home window itself is not on screen. Either pointer may be null, which reads
  // as not running.
  const TForm_Inc *home = screens().Form_Inc;
  return home && home->Layout_Tutoria && !home->Layout_Tutoria->isHidden();
}

// Overwrites the delay as well as both ends, so a delay left over from an earlier use of the same
// animation does not carry over.
void tutorial::playFrom(FloatAnimation *animation, double from, double to, int delayMs) {
  animation->StartValue = from;
  animation->StopValue = to;
  animation->DelayMs = delayMs;
  animation->play(false);
}

// Grows from the area's present height, so a call in the middle of an opening goes on without a
// jump. The overlay must have been built with the exampleArea option, since Anima_Exem is created
// just for that case. The duration stays set on the animation afterwards.
void tutorial::openExample(TutorialOverlay *overlay, int height, int delayMs, int durationMs) {
  overlay->Anima_Exem->DurationMs = durationMs;
  playFrom(overlay->Anima_Exem, overlay->Lay_Exemplo1->height(), height, delayMs);
}

// Registering the animation here is what lets stopAll() reach it; one created directly would keep
// running after the rest were halted. The start, the end and the delay are left for the caller to
// set.
FloatAnimation *tutorial::Animations::add(QObject *parent, const QString &name, FloatAnimation::Setter setter,
                                          int durationMs, QEasingCurve::Type curve) {
  auto *animation = new FloatAnimation(parent, name, std::move(setter));
  animation->DurationMs = durationMs;
  animation->Curve = QEasingCurve(curve);
  m_animations << animation;
  return animation;
}

ClockTimer *tutorial::Animations::addTimer(QObject *parent, const QString &name, int intervalMs) {
  auto *timer = new ClockTimer(parent, name);
  timer->setInterval(intervalMs);
  m_timers << timer;
  return timer;
}

// Halts each registered animation, endless loops included, and then the timers. Entries may be
// null, hence the test before each call.
void tutorial::Animations::stopAll() {
  for (const auto &animation : std::as_const(m_animations))
    if (animation) animation->Stop();
  for (const auto &timer : std::as_const(m_timers))
    if (timer) timer->stop();
}

// --- StepButton -------------------------------------------------------------

StepButton::StepButton(QWidget *parent, const QString &name, const QString &labelName, const QString &imageName,
                       const QString &text, Arrow arrow, int fontPx)
    : RoundedRect(parent, name), m_side(arrow) {
  setFill(colors::SmallButton);
  setRadius(15);
  setClickable(true);
  // Reached by Tab, never taken by a click: a click leaves the keys going to
  // the field the user is typing in.
  setFocusPolicy(Qt::TabFocus);
  m_label = makeLabel(this, labelName, text, fonts::ui(fontPx), Qt::white, Qt::AlignCenter);
  // Clicks on the text fall through to the button, which is the widget that reports them.
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (arrow != Arrow::None) {
    m_arrow = new SvgImage(QStringLiteral(":/app/arrow.svg"), this, imageName);
    m_arrow->setHitTestEnabled(false);
    // The picture points left as drawn, so the right-hand button turns it by half a circle.
    if (arrow == Arrow::Right) m_arrow->setRotation(180);
  }
}

// Moves the white highlight in the border; paintEvent() turns the phase into a gradient stop.
void StepButton::setGradientPhase(double phase) {
  m_phase = phase;
  update();
}

void StepButton::resizeEvent(QResizeEvent *) {
  // Contents keep the button's full width while it opens, so they slide in
  // from the clipped edge rather than squeezing.
  const int w = width();
  const int h = height();
  m_fullWidth = qMax(m_fullWidth, w);
  const int arrowW = m_arrow ? 28 : 0;
  if (m_side == Arrow::Left) {
    // With an arrow, a button 130 wide has 8 pixels of margin at each end, 28 for the arrow and 86
    // for the label. On the left the arrow is at 8 and the label at 36; on the right the label is
    // at 8 and the arrow at 94.
    m_arrow->setGeometry(8, (h - 14) / 2, arrowW, 14);
    m_label->setGeometry(8 + arrowW, 0, qMax(0, w - 16 - arrowW), h);
  } else if (m_side == Arrow::Right) {
    m_label->setGeometry(8, 0, qMax(0, w - 16 - arrowW), h);
    m_arrow->setGeometry(w - 8 - arrowW, (h - 14) / 2, arrowW, 14);
  } else {
    m_label->setGeometry(0, 0, w, h);
  }
  // Buttons are closed by narrowing them to 0 rather than by hiding them, so mouse input is
  // switched off at that width and comes back with the first resize above 0.
  setAttribute(Qt::WA_TransparentForMouseEvents, w <= 0);
}

void StepButton::paintEvent(QPaintEvent *e) {
  RoundedRect::paintEvent(e);
  // A button this narrow has no room for a 2-pixel border on both sides.
  if (width() < 4) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient border(0, 0, width(), height());
  // Phases from 0 to 1 put the white stop between 0.2 and 0.8, so it does not land on the dark
  // blue stops at the two ends, where it would replace one of them.
  const double mid = 0.2 + 0.6 * m_phase;
  border.setColorAt(0, colors::argb(colors::DarkBlue));
  border.setColorAt(mid, Qt::white);
  border.setColorAt(1, colors::argb(colors::DarkBlue));
  p.setPen(QPen(QBrush(border), 2));
  // The corner radius may not exceed half the height: a button 32 high keeps its 15, while one 20
  // high would get 10.
  const double r = qMin(radius(), height() / 2.0);
  // A 2-pixel pen is centred on its path, so the path is drawn one pixel inside the widget;
  // otherwise the outer half of the line would be clipped.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), r, r);
}

// --- TutorialPointer --------------------------------------------------------

namespace {
// The pointer's arrow, drawn in dark blue so it reads on the white box.
class PointerArrow : public QWidget {
 public:
  PointerArrow(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    // Clicks go through to the pointer box, so the arrow does not leave a dead spot in it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void setRight(bool right) {
    m_right = right;
    update();
  }
  void setUp(bool up) {
    m_up = up;
    update();
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    double h = height();
    double w = width();
    // The path below is written for an arrow pointing left, and the painter is turned or mirrored
    // to suit. Up is tested first and so wins over right.
    if (m_up) {
      // The same arrow turned a quarter: its tip at the top.
      p.translate(w / 2, h / 2);
      // A clockwise quarter turn brings the left-pointing tip to the top. Width and height are
      // swapped because the path is then measured in the turned box: a 28 by 40 widget draws the
      // same 40 by 28 arrow as the sideways case.
      p.rotate(90);
      std::swap(w, h);
      p.translate(-w / 2, -h / 2);
    } else if (m_right) {
      // Mirrors the drawing about the widget's middle: x becomes width minus x.
      p.translate(width(), 0);
      p.scale(-1, 1);
    }
    // In a 40 by 28 box the tip is at (2, 14), the head's corners at (14, 3) and (14, 25), and the
    // shaft runs from y 9 to y 19 as far as x 38.
    QPainterPath path;
    path.moveTo(2, h / 2);
    path.lineTo(h / 2, 3);
    path.lineTo(h / 2, h / 2 - 5);
    path.lineTo(w - 2, h / 2 - 5);
    path.lineTo(w - 2, h / 2 + 5);
    path.lineTo(h / 2, h / 2 + 5);
    path.lineTo(h / 2, h - 3);
    path.closeSubpath();
    p.fillPath(path, colors::argb(colors::DarkBlue));
  }

 private:
  bool m_right = false;
  bool m_up = false;
};
}  // namespace

TutorialPointer::TutorialPointer(QWidget *parent, const QString &name, const QString &imageName,
                                 const QString &labelName)
    : RoundedRect(parent, name) {
  setFill(colors::White);
  setStroke(colors::DarkBlue, 2);
  setRadius(15);
  m_arrow = new PointerArrow(this, imageName);
  m_caption = makeLabel(this, labelName, QString(), fonts::ui(20, true), colors::argb(colors::DarkBlue),
                        Qt::AlignCenter);
  m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Width 0 is the closed state that pointAt() tests for. The arrow and caption have to exist by
  // now, because relayout() uses both without a null check.
  resize(0, Height);
}

// A new caption can change the layout without any resize, since an empty one centres the arrow, so
// the parts are placed again here.
void TutorialPointer::setCaption(const QString &text) {
  m_caption->setText(text);
  relayout();
}

void TutorialPointer::setArrowRight(bool right) {
  m_right = right;
  // The cast holds because the constructor always stores a PointerArrow in m_arrow.
  static_cast<PointerArrow *>(m_arrow)->setRight(right);
  relayout();
}

void TutorialPointer::setArrowUp(bool up) {
  m_up = up;
  static_cast<PointerArrow *>(m_arrow)->setUp(up);
  relayout();
}

void TutorialPointer::resizeEvent(QResizeEvent *) { relayout(); }

// Places arrow and caption for three cases in order: standing arrow, arrow alone, arrow beside a
// caption. The standing case returns early, so the left or right setting has no effect on it.
void TutorialPointer::relayout() {
  const int arrowW = 40;
  const int h = height();
  if (m_up) {
    // Standing: alone in the middle, or where the sideways arrow stands, left
    // of the caption.
    const int x = m_caption->text().isEmpty() ? qMax(0, (width() - 28) / 2) : 8 + (arrowW - 28) / 2;
    // The standing arrow is 28 wide and 40 high. Alone in a box 60 wide it starts at 16; beside a
    // caption it starts at 14, which centres it in the 40-pixel column a sideways arrow would
    // fill.
    m_arrow->setGeometry(x, (h - arrowW) / 2, 28, arrowW);
    if (m_caption->text().isEmpty()) m_caption->setGeometry(0, 0, 0, 0);
    else m_caption->setGeometry(arrowW + 8, 0, qMax(0, width() - arrowW - 16), h);
    return;
  }
  if (m_caption->text().isEmpty()) {
    m_arrow->setGeometry(qMax(0, (width() - arrowW) / 2), (h - 28) / 2, arrowW, 28);
    m_caption->setGeometry(0, 0, 0, 0);
    return;
  }
  // Arrow at the side it points to, caption in the rest.
  if (m_right) {
    // In a box 180 wide the caption runs from 8 to 132 and the arrow takes the next 40 pixels,
    // which leaves 8 at the right edge.
    m_caption->setGeometry(8, 0, qMax(0, width() - arrowW - 16), h);
    m_arrow->setGeometry(width() - arrowW - 8, (h - 28) / 2, arrowW, 28);
  } else {
    m_arrow->setGeometry(8, (h - 28) / 2, arrowW, 28);
    m_caption->setGeometry(arrowW + 8, 0, qMax(0, width() - arrowW - 16), h);
  }
}

// Widens a requested width until the caption fits. For a text 120 pixels long the least width is
// 120 + 40 + 16 + 6 = 182, so 150 becomes 182 and 200 stays. A width of 0 or less is handed back
// as it is, so a closed pointer is not opened by its caption.
int TutorialPointer::widthFor(int width) const {
  if (m_caption->text().isEmpty() || width <= 0) return width;
  // The caption's room in relayout(), with a few pixels either side.
  return qMax(width, m_caption->fontMetrics().horizontalAdvance(m_caption->text()) + 40 + 16 + 6);
}

// Gives the top-left corner, in the parent's coordinates, for a pointer of the given width whose
// arrow touches on the target. Set the arrow's direction first, because it decides which side is
// used. Without a target or a parent the present position is returned.
QPoint TutorialPointer::placeFor(const QWidget *target, int width) const {
  const QWidget *parent = parentWidget();
  if (!target || !parent) return pos();
  // The target need not be inside the pointer's parent, and mapTo() accepts an ancestor as its
  // destination, so both points are mapped to the window and subtracted. Target and parent
  // therefore have to share that window.
  const QPoint topLeft = target->mapTo(parent->window(), QPoint(0, 0));
  const QPoint origin = parent->mapTo(parent->window(), QPoint(0, 0));
  const QRect r(topLeft - origin, target->size());
  if (m_up) return QPoint(r.center().x() - width / 2, r.bottom() + 5);
  const int y = r.center().y() - Height / 2;
  // QRect::right() is the last pixel inside, so + 5 on that side and - 4 on the other both leave a
  // gap of 4. A target starting at 300 with a right-pointing box 140 wide gives x = 156, and the
  // box ends at 295.
  const int x = m_right ? r.left() - 4 - width : r.right() + 5;
  return QPoint(x, y);
}

// --- MessageCard ------------------------------------------------------------

MessageCard::MessageCard(QWidget *parent, const QString &name, const QString &flashName, int flashMs,
                         tutorial::Animations &animations)
    : RoundedRect(parent, name) {
  setFill(colors::White);
  setRadius(20);
  // Light grey and back to white: half the time each way.
  m_flash = animations.add(this, flashName,
                           [this](double t) {
                             // The animation runs from 0 to 2 and is folded at 1, so 0.5 and 1.5
                             // give the same shade and the grey peaks halfway through flashMs.
                             const double k = t <= 1 ? t : 2 - t;
                             setFill(mix(Qt::white, colors::argb(colors::LightGrey), k));
                           },
                           flashMs);
  m_flash->StartValue = 0;
  m_flash->StopValue = 2;
  // Ends on the plain card colour whatever the last animation step left behind.
  connect(m_flash, &FloatAnimation::Finish, this, [this] { setFill(colors::White); });
}

// --- TutorialCard -----------------------------------------------------------

const TutorialCard::Names TutorialCard::OverlayNames = {
    "Rec_MSN",  "GradientAnimation2", "Layout_Superior", "Img_Superior", "Rec_Superior", "Layout_ADD", "Lab_Titulo",
    "Lab_Informs", "Rec_Next", "Label17", "Image10", "Rec_Back", "Label18", "Image11"};

// layoutContents() compares the shown resource with this value to choose between the emblem's size
// and an icon's, so set and test the emblem through this function.
QString TutorialCard::emblem() { return QStringLiteral(":/app/emblem.svg"); }

TutorialCard::TutorialCard(QWidget *parent, const Names &names, const Options &options,
                           tutorial::Animations &animations)
    : MessageCard(parent, QLatin1String(names.card), QLatin1String(names.flash), options.flashMs, animations),
      m_nextWidth(options.nextWidth) {
  Layout_Superior = new QWidget(this);
  Layout_Superior->setObjectName(QLatin1String(names.top));
  // The pill is created before the picture because later siblings are stacked on top; the other
  // way round it would cover the icon.
  Rec_Superior = new RoundedRect(Layout_Superior, QLatin1String(names.pill));
  Rec_Superior->setFill(colors::DarkGrey);
  Rec_Superior->setRadius(15);
  Rec_Superior->hide();
  Img_Superior = new SvgImage(emblem(), Layout_Superior, QLatin1String(names.picture));
  Img_Superior->setHitTestEnabled(false);

  Layout_ADD = new QWidget(this);
  Layout_ADD->setObjectName(QLatin1String(names.block));
  Lab_Titulo = makeLabel(Layout_ADD, QLatin1String(names.title), QString(), fonts::ui(25, true),
                         colors::argb(colors::DarkBlue), Qt::AlignCenter);
  Lab_Informs = makeLabel(Layout_ADD, QLatin1String(names.text), QString(), fonts::ui(20), colors::argb(colors::Ink),
                          Qt::AlignHCenter | Qt::AlignTop);
  Lab_Informs->setWordWrap(true);
  for (int i = 0; i < 2; ++i) {
    m_rules[i] = rule(Layout_ADD);
    m_rules[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
  }

  // The strip, its picture and its animation exist only with this option, so code that handles
  // cards in general has to test Rec_Img first, as layoutContents() and openAt() do.
  if (options.pictureStrip) {
    Rec_Img = new RoundedRect(this, QStringLiteral("Rec_Img"));
    Rec_Img->setFill(colors::White);
    Rec_Img->resize(360, 0);
    Img_Tutorial = new SvgImage(QString(), Rec_Img, QStringLiteral("Img_Tutorial"));
    Img_Tutorial->setHitTestEnabled(false);
    // Each step lays the whole card out again, because the height the strip gains is taken from
    // the text block above it.
    Anima_Rec_Img = animations.add(this, QStringLiteral("Anima_Rec_Img"), [this](double h) {
      Rec_Img->resize(Rec_Img->width(), qRound(h));
      layoutContents();
    }, 500);
    Anima_Rec_Img->StopValue = 170;
  }

  Rec_Next = new StepButton(this, QLatin1String(names.next), QLatin1String(names.nextLabel),
                            QLatin1String(names.nextImage), tr("Próximo"), StepButton::Arrow::Right);
  Rec_Back = new StepButton(this, QLatin1String(names.back), QLatin1String(names.backLabel),
                            QLatin1String(names.backImage), tr("Voltar"), StepButton::Arrow::Left);
  // The card starts with Back closed and Next fully open, as a first step needs no way back.
  Rec_Back->resize(0, 35);
  Rec_Next->resize(m_nextWidth, 35);

  // Next is anchored at the card's right edge, so a change of width must also move it. Back is
  // anchored at the left and its animation just resizes.
  Anima_Rec_Next = animations.add(this, QStringLiteral("Anima_Rec_Next"), [this](double w) {
    Rec_Next->resize(qRound(w), Rec_Next->height());
    layoutContents();
  }, 500);
  Anima_Rec_Next->StopValue = m_nextWidth;
  // The value is an offset from the resting place. It is kept in m_nextOffset so that a layout in
  // the middle of a swing puts the button where the swing has it, without a jerk.
  Anima_Rec_Vai_Volta_Next = animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Next"), [this](double dx) {
    m_nextOffset = qRound(dx);
    Rec_Next->move(width() - 20 - Rec_Next->width() + m_nextOffset, Rec_Next->y());
  }, 1000);
  Anima_Rec_Vai_Volta_Next->StopValue = options.nextSwing;
  Anima_Rec_Vai_Volta_Next->AutoReverse = true;
  Anima_Rec_Vai_Volta_Next->Loop = true;
  Anima_Rec_Back = animations.add(this, QStringLiteral("Anima_Rec_Back"), [this](double w) {
    Rec_Back->resize(qRound(w), Rec_Back->height());
  }, 500);
  Anima_Rec_Back->StopValue = 130;
}

void TutorialCard::resizeEvent(QResizeEvent *e) {
  MessageCard::resizeEvent(e);
  layoutContents();
}

// Caps the height of the title and text block and lays the card out at once. A negative height
// lifts the cap.
void TutorialCard::limitBlock(int height) {
  m_blockLimit = height;
  layoutContents();
}

// Shows a menu icon on its pill, or the emblem without the pill when the resource is empty. The
// layout has to follow, since the two pictures differ in size and place.
void TutorialCard::showPicture(const QString &resource, double rotation) {
  const bool icon = !resource.isEmpty();
  Img_Superior->setResource(icon ? resource : emblem());
  Img_Superior->setRotation(rotation);
  Rec_Superior->setVisible(icon);
  layoutContents();
}

void TutorialCard::layoutContents() {
  const int w = width();
  const int h = height();
  Layout_Superior->setGeometry(0, 0, w, CardTop);
  // A menu icon stands on the grey pill; the emblem fills the strip.
  if (Img_Superior->resource() == emblem()) Img_Superior->setGeometry((w - 120) / 2, 10, 120, 44);
  else Img_Superior->setGeometry((w - 40) / 2, 11, 40, 40);
  Rec_Superior->setGeometry((w - 80) / 2, 8, 80, 46);
  const int buttonsY = h - 15 - 35;
  const int pictureH = Rec_Img ? Rec_Img->height() : 0;
  // Works upwards from the buttons. A card 333 high has its buttons at 283 and its block from 62
  // to 275, so 213 high. In a card 500 high with the picture strip open at 170, the buttons are at
  // 450, the block ends at 264 and the strip fills 272 to 442.
  const int addBottom = buttonsY - 8 - (pictureH > 0 ? pictureH + 8 : 0);
  int blockH = qMax(0, addBottom - CardTop);
  if (m_blockLimit >= 0) blockH = qMin(blockH, m_blockLimit);
  Layout_ADD->setGeometry(20, CardTop, qMax(0, w - 40), blockH);
  const int aw = Layout_ADD->width();
  m_rules[0]->setGeometry(0, 0, aw, 2);
  m_rules[1]->setGeometry(0, 44, aw, 2);
  Lab_Titulo->setGeometry(0, 4, aw, 38);
  // The text's height comes from the room without the limit, so a limited block clips the text
  // instead of laying it out anew.
  Lab_Informs->setGeometry(0, 52, aw, qMax(0, qMax(0, addBottom - CardTop) - 52));
  if (Rec_Img) {
    Rec_Img->setGeometry((w - 360) / 2, addBottom + 8, 360, pictureH);
    // The picture keeps its full size whatever the strip's height, so the opening strip uncovers
    // it rather than stretching it.
    Img_Tutorial->setGeometry(0, 0, 360, 170);
  }
  Rec_Back->move(20, buttonsY);
  // Where the to-and-fro has it now, at the card's right edge.
  const int offset = Anima_Rec_Vai_Volta_Next->Running() ? m_nextOffset : 0;
  // Once the swing has stopped the offset counts as 0, so the next layout brings the button back
  // to rest.
  Rec_Next->move(w - 20 - Rec_Next->width() + offset, buttonsY);
}

// Animates from the button's present width, so reversing a half-done move does not jump. It
// returns early only if the width is right and nothing is running: a running animation may be
// passing through that width on its way elsewhere.
void TutorialCard::play(StepButton *button, FloatAnimation *width, int to) {
  if (button->width() == to && !width->Running()) return;
  width->StartValue = button->width();
  width->StopValue = to;
  width->play(false);
}

void TutorialCard::openNext() {
  Rec_Next->show();
  play(Rec_Next, Anima_Rec_Next, m_nextWidth);
}

// Closing leaves the button shown at width 0, where StepButton ignores the mouse.
void TutorialCard::closeNext() { play(Rec_Next, Anima_Rec_Next, 0); }
void TutorialCard::openBack() { play(Rec_Back, Anima_Rec_Back, 130); }
void TutorialCard::closeBack() { play(Rec_Back, Anima_Rec_Back, 0); }

// --- TutorialOverlay --------------------------------------------------------

TutorialOverlay::TutorialOverlay(Screen *screen, const Options &options)
    : QWidget(screen), m_screen(screen), m_options(options) {
  setObjectName(QStringLiteral("Layout_Tutoria"));
  // The shade is the overlay's first child, so the card, buttons and pointer created after it are
  // stacked above it.
  Rec_Fundo = new RoundedRect(this, QStringLiteral("Rec_Fundo"));
  Rec_Fundo->setFill(colors::Shade);

  if (options.exampleArea) {
    Lay_Exemplo1 = new RoundedRect(this, QStringLiteral("Lay_Exemplo1"));
    Lay_Exemplo1->setFill(colors::White);
    Lay_Exemplo1->setRadius(20);
    Lay_Exemplo1->resize(355, 0);
  }

  TutorialCard::Options card;
  card.nextWidth = options.nextWidth;
  card.pictureStrip = options.pictureStrip;
  Rec_MSN = new TutorialCard(this, TutorialCard::OverlayNames, card, m_animations);
  // These are shortcuts to the card's own widgets and animations; the card stays their parent.
  Layout_Superior = Rec_MSN->Layout_Superior;
  Lab_Titulo = Rec_MSN->Lab_Titulo;
  Lab_Informs = Rec_MSN->Lab_Informs;
  Rec_Next = Rec_MSN->Rec_Next;
  Rec_Back = Rec_MSN->Rec_Back;
  Anima_Rec_Next = Rec_MSN->Anima_Rec_Next;
  Anima_Rec_Vai_Volta_Next = Rec_MSN->Anima_Rec_Vai_Volta_Next;
  Anima_Rec_Back = Rec_MSN->Anima_Rec_Back;
  Rec_Sair = new StepButton(this, QStringLiteral("Rec_Sair"), QStringLiteral("Label19"), QString(),
                            tr("Sair"), StepButton::Arrow::None, 17);
  Rec_Click = new TutorialPointer(this, QStringLiteral("Rec_Click"), QStringLiteral("Image13"), QStringLiteral("Label20"));
  Rec_Click->setCaption(tr("Click aqui!"));

  // The return button is a child of the screen, not of the overlay, so it can be shown while the
  // overlay is hidden. That is also why leave() has to close it separately.
  if (options.returnButton) {
    Rec_Voltar_Tuto = new StepButton(screen, QStringLiteral("Rec_Voltar_Tuto"), QStringLiteral("Label10"),
                                     QStringLiteral("Image_Voltar_Tuto"), tr("Voltar à tutoria"),
                                     StepButton::Arrow::Left, 17);
    Rec_Voltar_Tuto->setFill(colors::SmallButton);
    Rec_Voltar_Tuto->resize(0, 36);
    Rec_Voltar_Tuto->hide();
    Anima_Rec_Abre_Voltar = m_animations.add(this, QStringLiteral("Anima_Rec_Abre_Voltar"), [this](double w) {
      Rec_Voltar_Tuto->resize(qRound(w), 36);
    }, 500);
    Anima_Rec_Abre_Voltar->StopValue = 204;
    Anima_Rec_Vai_Volta_Voltar = m_animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Voltar"), [this](double x) {
      Rec_Voltar_Tuto->move(qRound(x), Rec_Voltar_Tuto->y());
    }, 1000);
    Anima_Rec_Vai_Volta_Voltar->AutoReverse = true;
    Anima_Rec_Vai_Volta_Voltar->Loop = true;
    connect(Rec_Voltar_Tuto, &RoundedRect::clicked, this, &TutorialOverlay::returnClicked);
  }

  Anima_Rec_msn = m_animations.add(this, QStringLiteral("Anima_Rec_msn"), [this](double h) {
    Rec_MSN->resize(Rec_MSN->width(), qRound(h));
  }, 500);
  Anima_Rec_msn_X = m_animations.add(this, QStringLiteral("Anima_Rec_msn_X"), [this](double x) {
    Rec_MSN->move(qRound(x), Rec_MSN->y());
  }, 500);
  Anima_Rec_msn_Y = m_animations.add(this, QStringLiteral("Anima_Rec_msn_Y"), [this](double y) {
    Rec_MSN->move(Rec_MSN->x(), qRound(y));
  }, 200);

  Anima_Rec_Abre_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Abre_Click"), [this](double w) {
    const int width = qRound(w);
    // Opens towards its arrow's far side, so the arrow's tip stays on target.
    if (Rec_Click->arrowRight()) Rec_Click->move(m_pointerX + Rec_Click->width() - width, Rec_Click->y());
    Rec_Click->resize(width, TutorialPointer::Height);
  }, 500);
  // pointAt() plays this animation without setting a delay, so the second set here applies to each
  // animated opening unless other code changes it.
  Anima_Rec_Abre_Click->DelayMs = 1000;
  Anima_Rec_Move_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Move_Click"), [this](double y) {
    Rec_Click->move(Rec_Click->x(), qRound(y));
  }, 500);
  // The offset is added to m_pointerX, the resting place pointAt() stores, and not to the present
  // position; otherwise each step would add to the last and the box would drift.
  Anima_Rec_Vai_Volta_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Click"), [this](double dx) {
    Rec_Click->move(m_pointerX + qRound(dx), Rec_Click->y());
  }, 1000);
  Anima_Rec_Vai_Volta_Click->AutoReverse = true;
  Anima_Rec_Vai_Volta_Click->Loop = true;
  Anima_Rec_Desliza_Click = m_animations.add(this, QStringLiteral("Anima_Rec_Desliza_Click"), [this](double x) {
    Rec_Click->move(qRound(x), Rec_Click->y());
  }, 500);
  // The vertical counterpart of the swing: 4 pixels up and down, measured from m_pointerRestingY
  // so that the steps do not add up.
  Anima_Rec_Vai_Volta_Click_V = m_animations.add(this, QStringLiteral("Anima_Rec_Vai_Volta_Click_V"), [this](double dy) {
    Rec_Click->move(Rec_Click->x(), m_pointerRestingY + qRound(dy));
  }, 1000);
  Anima_Rec_Vai_Volta_Click_V->StartValue = -4;
  Anima_Rec_Vai_Volta_Click_V->StopValue = 4;
  Anima_Rec_Vai_Volta_Click_V->AutoReverse = true;
  Anima_Rec_Vai_Volta_Click_V->Loop = true;

  if (Lay_Exemplo1) {
    Anima_Exem = m_animations.add(this, QStringLiteral("Anima_Exem"), [this](double h) {
      Lay_Exemplo1->resize(Lay_Exemplo1->width(), qRound(h));
    }, 750, QEasingCurve::InOutCirc);
    Anima_Exem->DelayMs = 500;
    Anima_Exem->StopValue = 500;
  }
  Anima_Tuto = m_animations.add(this, QStringLiteral("Anima_Tuto"), [this](double h) {
    resize(width(), qRound(h));
  }, 500, QEasingCurve::InOutCirc);
  // Finish also comes at the end of an opening, so the overlay is hidden only when it has shrunk
  // to nothing.
  connect(Anima_Tuto, &FloatAnimation::Finish, this, [this] {
    if (height() <= 0) hide();
  });
  Timer1 = m_animations.addTimer(this, QStringLiteral("Timer1"), 20);

  connect(Rec_Next, &RoundedRect::clicked, this, &TutorialOverlay::nextClicked);
  connect(Rec_Back, &RoundedRect::clicked, this, &TutorialOverlay::backClicked);
  connect(Rec_Sair, &RoundedRect::clicked, this, &TutorialOverlay::exitClicked);

  // The content's geometry can change without the overlay hearing of it, so its move and resize
  // events are watched.
  screen->content()->installEventFilter(this);
  // The order matters: followContent() gives a hidden overlay the content's full height, and
  // centreCard() needs that size to find the middle. Both need the widgets and animations created
  // above.
  hide();
  followContent();
  centreCard(441, 333);
}

// Qt's show() and hide() both come through here, so the screen's test-file buttons are the reverse
// of the overlay however it is switched. A screen without such buttons gives null and is passed
// over.
void TutorialOverlay::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (QWidget *buttons = testFileButtonsOf(m_screen)) buttons->setVisible(!visible);
}

// A filter sees the event before the content handles it: the content already has its new geometry,
// but its controls may still stand in their old places. The event is passed on, not consumed.
bool TutorialOverlay::eventFilter(QObject *watched, QEvent *event) {
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == m_screen->content())
    followContent();
  return QWidget::eventFilter(watched, event);
}

void TutorialOverlay::followContent() {
  // Over the content area, right of the side menu; its height is animated
  // when it closes, so only a shown overlay follows the content's height.
  const QRect area = m_screen->content()->geometry();
  // A shown overlay keeps its own height at first, so an opening or closing in progress is not cut
  // short. The next line gives it the full height when Anima_Tuto is idle.
  setGeometry(area.x(), area.y(), area.width(), isVisible() ? height() : area.height());
  if (isVisible() && !Anima_Tuto->Running()) resize(area.width(), area.height());
  if (Rec_Voltar_Tuto) {
    // Placed twice: now, so the button does not lag behind the resize, and again from the event
    // queue, because returnButtonPlace() depends on where the content's controls end up.
    placeReturnButton();
    // Once the content has laid its controls out for its new size.
    QMetaObject::invokeMethod(this, &TutorialOverlay::placeReturnButton, Qt::QueuedConnection);
  }
}

void TutorialOverlay::resizeEvent(QResizeEvent *e) {
  Rec_Fundo->setGeometry(rect());
  Rec_Sair->setGeometry(width() - 8 - 100, height() - 8 - 32, 100, 32);
  // A card centred in the overlay stays centred while the overlay widens or
  // narrows beside the side menu.
  const int oldWidth = e->oldSize().width();
  // When the overlay narrows from 1000 to 840, a card 441 wide at x 279 moves to 199. The
  // tolerance of 1 absorbs rounding, a card placed off centre stays put, and a card in a
  // horizontal move is left to its animation.
  if (oldWidth > 0 && oldWidth != width() && !Anima_Rec_msn_X->Running() &&
      qAbs(Rec_MSN->x() - (oldWidth - Rec_MSN->width()) / 2) <= 1)
    Rec_MSN->move(qMax(0, (width() - Rec_MSN->width()) / 2), Rec_MSN->y());
}

// Brings the overlay up at full size on its first step, with the parts a previous run may have
// left open closed again. Nothing unfolds here, apart from the swing of Next that starts at the
// end.
void TutorialOverlay::openAt(const QString &title, const QString &text) {
  m_screen->menu()->Rec_Sombra->show();
  m_screen->menu()->Rec_Sombra->raise();
  // A closing still in progress has to stop first, or it would go on shrinking the overlay and
  // hide it at the end.
  Anima_Tuto->Stop();
  show();
  raise();
  followContent();
  resize(m_screen->content()->size());
  setStep(title, text, false);
  // Comes after the resize, because the card's position is worked out from the overlay's size and
  // held within it.
  centreCard(441, 333);
  if (Lay_Exemplo1) {
    Anima_Exem->Stop();
    Lay_Exemplo1->resize(Lay_Exemplo1->width(), 0);
  }
  if (Rec_MSN->Rec_Img) {
    Rec_MSN->Anima_Rec_Img->Stop();
    Rec_MSN->Rec_Img->resize(360, 0);
  }
  // Here and for Next below, the animation is stopped before the width is set, so that a later
  // step cannot overwrite it.
  Anima_Rec_Back->Stop();
  Rec_Back->resize(0, 35);
  closePointer();
  Anima_Rec_Next->Stop();
  Rec_Next->resize(m_options.nextWidth, 35);
  Rec_Next->show();
  // Resizing Next keeps its left edge, so the layout is run to put it back against the right side.
  Rec_MSN->layoutContents();
  Anima_Rec_Vai_Volta_Next->Start();
}

void TutorialOverlay::leave() {
  m_screen->menu()->Rec_Sombra->hide();
  // Has to come before Anima_Tuto is played below, as that animation is registered with the others
  // and would be stopped too.
  stopAll();
  closePointer();
  // Done before the test for a hidden overlay, because the return button can be on screen while
  // the overlay is not.
  if (Rec_Voltar_Tuto) closeReturnButton();
  if (isHidden()) return;
  // Folds up from the present height; the Finish handler set in the constructor hides the overlay
  // when it reaches 0.
  Anima_Tuto->StartValue = height();
  Anima_Tuto->StopValue = 0;
  Anima_Tuto->play(false);
}

void TutorialOverlay::setStep(const QString &title, const QString &text, bool flash) {
  Lab_Titulo->setText(title);
  Lab_Informs->setText(text);
  if (flash) Rec_MSN->flash()->Start();
}

// The title doubles as the step's identity, so steps that must be told apart need different
// titles.
QString TutorialOverlay::step() const { return Lab_Titulo->text(); }

// Keeps the card inside the overlay: with 800 pixels of width and a card of 441, x is held between
// 0 and 359. The inner qMax keeps the range valid when the card is larger than the overlay, and
// the card then starts at 0.
void TutorialOverlay::placeCard(int x, int y, int w, int h) {
  const int cx = qBound(0, x, qMax(0, width() - w));
  const int cy = qBound(0, y, qMax(0, height() - h));
  Rec_MSN->setGeometry(cx, cy, w, h);
  // Qt holds back resize events while a widget is hidden, so the contents are laid out directly
  // instead of waiting for one.
  Rec_MSN->layoutContents();
}

void TutorialOverlay::centreCard(int w, int h) { placeCard((width() - w) / 2, (height() - h) / 2, w, h); }

// Moves the card with separate animations for x and y, so with the durations set in the
// constructor the vertical part ends first. The limits use the card's present size; a resizeCard()
// that is still running is not taken into account.
void TutorialOverlay::moveCard(int x, int y, int delayMs) {
  const int cx = qBound(0, x, qMax(0, width() - Rec_MSN->width()));
  const int cy = qBound(0, y, qMax(0, height() - Rec_MSN->height()));
  Anima_Rec_msn_X->StartValue = Rec_MSN->x();
  Anima_Rec_msn_X->StopValue = cx;
  Anima_Rec_msn_X->DelayMs = delayMs;
  Anima_Rec_msn_X->play(false);
  Anima_Rec_msn_Y->StartValue = Rec_MSN->y();
  Anima_Rec_msn_Y->StopValue = cy;
  Anima_Rec_msn_Y->DelayMs = delayMs;
  Anima_Rec_msn_Y->play(false);
}

// Only the height changes and the top edge stays. The height is not held within the overlay as
// placeCard() holds a position, so the caller picks one that fits.
void TutorialOverlay::resizeCard(int h, int delayMs) {
  Anima_Rec_msn->StartValue = Rec_MSN->height();
  Anima_Rec_msn->StopValue = h;
  Anima_Rec_msn->DelayMs = delayMs;
  Anima_Rec_msn->play(false);
}

// Moves an open pointer to the target or opens a closed one. The width is widened for the caption
// first, because the position of a right-pointing box depends on it.
void TutorialOverlay::pointAt(const QWidget *target, int w, bool animate) {
  w = Rec_Click->widthFor(w);
  Rec_Click->show();
  Rec_Click->raise();
  const QPoint place = Rec_Click->placeFor(target, w);
  const bool wasOpen = Rec_Click->width() > 0;
  // The swing and stopPointerSwing() take this as the resting x, so it is set before either can be
  // used for the new target.
  m_pointerX = place.x();
  // An open pointer jumps to the new x and slides only in y. The move leaves y alone, since the
  // animation starts from it.
  if (wasOpen && animate) {
    Anima_Rec_Move_Click->StartValue = Rec_Click->y();
    Anima_Rec_Move_Click->StopValue = place.y();
    Anima_Rec_Move_Click->play(false);
    Rec_Click->move(place.x(), Rec_Click->y());
    if (Rec_Click->width() != w) Rec_Click->resize(w, TutorialPointer::Height);
    return;
  }
  Rec_Click->move(Rec_Click->arrowRight() ? place.x() + w : place.x(), place.y());
  Rec_Click->resize(0, TutorialPointer::Height);
  Anima_Rec_Abre_Click->StartValue = 0;
  Anima_Rec_Abre_Click->StopValue = w;
  if (animate) {
    Anima_Rec_Abre_Click->play(false);
  } else {
    // Without animation the box gets its final place and width at once, replacing the zero width
    // set above.
    Rec_Click->setGeometry(place.x(), place.y(), w, TutorialPointer::Height);
  }
}

// Stops the motions before setting the width, so no later step opens the box again. Width 0 makes
// the next pointAt() open it afresh instead of sliding it.
void TutorialOverlay::closePointer() {
  Anima_Rec_Abre_Click->Stop();
  Anima_Rec_Move_Click->Stop();
  stopPointerSwing();
  Rec_Click->resize(0, TutorialPointer::Height);
}

void TutorialOverlay::startPointerSwing(int amplitude) {
  Anima_Rec_Vai_Volta_Click->StartValue = -amplitude;
  Anima_Rec_Vai_Volta_Click->StopValue = amplitude;
  Anima_Rec_Vai_Volta_Click->Start();
}

// A stopped animation leaves the box wherever the swing had it, so it is put back at its resting
// x.
void TutorialOverlay::stopPointerSwing() {
  Anima_Rec_Vai_Volta_Click->Stop();
  Rec_Click->move(m_pointerX, Rec_Click->y());
}

void TutorialOverlay::startPointerBob() { Anima_Rec_Vai_Volta_Click_V->Start(); }

void TutorialOverlay::slidePointer(int fromX, int toX) { tutorial::playFrom(Anima_Rec_Desliza_Click, fromX, toX); }

// Leaves the pointer where the slide and the bob had it, unlike stopPointerSwing(), which returns
// it to rest.
void TutorialOverlay::stopUpPointer() {
  Anima_Rec_Desliza_Click->Stop();
  Anima_Rec_Vai_Volta_Click_V->Stop();
}

void TutorialOverlay::openNext() { Rec_MSN->openNext(); }
void TutorialOverlay::closeNext() { Rec_MSN->closeNext(); }
void TutorialOverlay::openBack() { Rec_MSN->openBack(); }
void TutorialOverlay::closeBack() { Rec_MSN->closeBack(); }

namespace {
constexpr int kReturnWidth = 204;
constexpr int kReturnHeight = 36;
// The button moves this far to each side of its place, so returnButtonPlace() keeps swing plus
// clearance, 4 + 8 = 12 pixels, free beside it.
constexpr int kReturnSwing = 4;
constexpr int kReturnClearance = 8;

// A control the user works with in the screen's content, one that stays where
// it is: controls inside a scrolled view move with it.
bool fixedControl(const QWidget *w, const QWidget *content) {
  // Widgets that take no focus, such as plain labels, do not count as controls. Visibility is
  // judged relative to the content, so the answer is the same while the window itself is not
  // shown.
  if (w->focusPolicy() == Qt::NoFocus || w->size().isEmpty() || !w->isVisibleTo(content)) return false;
  // The walk starts at the widget itself, so a scroll area is ruled out along with what it holds.
  for (const QWidget *p = w; p && p != content; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea *>(p)) return false;
  return true;
}
}  // namespace

QPoint TutorialOverlay::returnButtonPlace() const {
  // 68 from the window's right edge with the menu collapsed; the open menu
  // pushes it 160 further left.
  const bool menuOpen = m_screen->menu()->state() == 0;
  // In a screen of 1280 by 720 with the menu collapsed this gives x = 1008 and y = 676; with the
  // menu open x is 848. The button ends 8 pixels above the bottom edge.
  QRect place(m_screen->width() - 68 - kReturnWidth - (menuOpen ? 160 : 0), m_screen->height() - 44, kReturnWidth,
              kReturnHeight);
  // The controls in its row (the chart screens' buttons and compared tests)
  // stand at the left and reach further right as the window narrows: the
  // button stands right of them, swing included, or above them at the
  // window's right edge when the row leaves it no room.
  QList<QRect> row;
  QWidget *content = m_screen->content();
  for (const QWidget *w : content->findChildren<QWidget *>()) {
    if (!fixedControl(w, content)) continue;
    const QRect r(w->mapTo(m_screen, QPoint(0, 0)), w->size());
    // Both rectangles are in the screen's coordinates. A control belongs to the row when it shares
    // at least one pixel line with the button.
    if (r.bottom() >= place.top() && r.top() <= place.bottom()) row << r;
  }
  // Sorted from left to right so that one pass is enough: moving past one control may bring the
  // button against the next, which is still to come.
  std::sort(row.begin(), row.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
  const int reach = kReturnSwing + kReturnClearance;
  int top = place.top();
  for (const QRect &r : std::as_const(row)) {
    // Takes the highest top in the whole row, including controls that do not push the button, as
    // the fallback place above has to clear them too.
    top = qMin(top, r.top());
    // A control whose last pixel is at 1019 moves the button to 1019 + 1 + 12 = 1032, so even the
    // leftmost point of the swing keeps 8 pixels of clearance.
    if (r.intersects(place.adjusted(-reach, 0, reach, 0))) place.moveLeft(r.right() + 1 + reach);
  }
  const int rightmost = m_screen->width() - kReturnClearance - kReturnSwing - kReturnWidth;
  // At a width of 1280 the limit is 1064, which leaves the swing and the clearance at the right
  // edge. Beyond it the button goes above the row: a highest top of 670 gives y = 626.
  if (place.left() <= rightmost) return place.topLeft();
  return QPoint(rightmost, top - kReturnClearance - kReturnHeight);
}

// Needs the returnButton option, without which the button and its animations do not exist. Opening
// and swinging run together without conflict, since one writes the width and the other x.
void TutorialOverlay::openReturnButton() {
  const QPoint place = returnButtonPlace();
  Rec_Voltar_Tuto->move(place);
  Rec_Voltar_Tuto->show();
  Rec_Voltar_Tuto->raise();
  Anima_Rec_Abre_Voltar->StartValue = 0;
  Anima_Rec_Abre_Voltar->StopValue = kReturnWidth;
  Anima_Rec_Abre_Voltar->play(false);
  swingReturnButtonAround(place.x());
}

// The ends are absolute positions, not offsets as for the pointer, so a new place needs new ends
// and a restart.
void TutorialOverlay::swingReturnButtonAround(int x) {
  Anima_Rec_Vai_Volta_Voltar->StartValue = x - kReturnSwing;
  Anima_Rec_Vai_Volta_Voltar->StopValue = x + kReturnSwing;
  Anima_Rec_Vai_Volta_Voltar->Start();
}

void TutorialOverlay::placeReturnButton() {
  // The swing's start value tells which place it was set up for. Comparing it avoids restarting
  // the swing, with a visible jerk, on a call that changes nothing.
  const QPoint place = returnButtonPlace();
  // A swinging button swings around its new place.
  if (Anima_Rec_Vai_Volta_Voltar->Running() && Anima_Rec_Vai_Volta_Voltar->StartValue != place.x() - kReturnSwing)
    swingReturnButtonAround(place.x());
  // While swinging, x belongs to the animation and just y is set here; at rest both are set.
  Rec_Voltar_Tuto->move(Anima_Rec_Vai_Volta_Voltar->Running() ? Rec_Voltar_Tuto->x() : place.x(), place.y());
}

// Both animations are stopped first so that neither moves or widens the button afterwards. Width 0
// leaves it ready for openReturnButton() to unfold it again.
void TutorialOverlay::closeReturnButton() {
  Anima_Rec_Vai_Volta_Voltar->Stop();
  Anima_Rec_Abre_Voltar->Stop();
  Rec_Voltar_Tuto->resize(0, 36);
  Rec_Voltar_Tuto->move(returnButtonPlace());
  Rec_Voltar_Tuto->hide();
}

}  // namespace kov
