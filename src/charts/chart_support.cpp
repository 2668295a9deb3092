/*
 * Builds and styles the widgets of the chart screens, turns plots into images and writes those
 * images at once or on a worker. Two tables keyed by file hold the state between calls: drawings
 * put off until needed, and writes under way. Running a deferred drawing usually starts a write,
 * so finishChartPictures goes through the first table before it waits on the second; call it
 * before reading a snapshot file. The tables have no lock and belong to the GUI thread. A plot's
 * tag records its colour scheme and has to match the colours the plot wears.
 */
#include "charts/chart_support.h"

#include "app/colors.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "core/app/image_file.h"
#include "core/app/numbers.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/test_charts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFuture>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace kov {

namespace {
// The context of the texts outside the charts' classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::charts)
};
}  // namespace

// Keeps the decimal mark of the default locale and drops the thousands separator: in Portuguese
// 12500.5 reads "12500,5", not "12.500,5".
QLocale chartLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

namespace {

// Leaves the grid alone, so a caller that changes the scheme sets the grid's pen itself.
void colourAxis(QCPAxis *axis, const QColor &colour) {
  axis->setLabelColor(colour);
  axis->setTickLabelColor(colour);
  axis->setBasePen(QPen(colour, 1));
  axis->setTickPen(QPen(colour, 1));
  axis->setSubTickPen(QPen(colour, 1));
}

}  // namespace

namespace {

// A round navy button of diameter 50 with a white SVG icon.
RoundedRect *roundButton(QWidget *parent, const QString &name, const QString &iconResource, const QString &hint) {
  // The numbers depend on each other: 25 is half of the 50 pixel side, and the icon is centred
  // because 12 + 26 + 12 = 50.
  RoundedRect *button = makeIconButton(parent, name, iconResource, colors::Navy, 25, QSize(50, 50),
                                       QRect(12, 12, 26, 26), QStringLiteral("Img_") + name);
  button->setToolTip(hint);
  return button;
}

}  // namespace

// The content widget must not have a layout yet: Qt refuses a second one, and the page would then
// arrange nothing.
QVBoxLayout *chartPage(QWidget *content, QMargins margins) {
  // fillBackground changes only the palette; a child widget paints that colour only with this flag
  // on.
  content->setAutoFillBackground(true);
  fillBackground(content, kDarkWindow);
  auto *page = new QVBoxLayout(content);
  page->setContentsMargins(margins);
  page->setSpacing(0);
  return page;
}

QCustomPlot *makeChart(QWidget *parent, const QString &name, const QString &bottomTitle, const QString &leftTitle,
                       QRgb leftGrid, int titlePixelSize) {
  auto *plot = new QCustomPlot(parent);
  plot->setObjectName(name);
  // Tag 0 goes with the white text that prepareChart sets. toggleChartScheme works out the next
  // scheme from this tag, so it has to exist before the first toggle.
  setTag(plot, 0);
  prepareChart(plot, bottomTitle, leftTitle, leftGrid, titlePixelSize);
  return plot;
}

// The row is handed back as well as added to the page. It ends in a stretch, so a widget appended
// to it later lands at the right edge.
ChartButtons addChartButtons(QWidget *parent, QVBoxLayout *page, QMargins margins) {
  ChartButtons buttons;
  buttons.scheme = roundButton(parent, QStringLiteral("Circle1"), QStringLiteral(":/charts/brush.svg"),
                               Texts::tr("Cor do gráfico"));
  buttons.save = roundButton(parent, QStringLiteral("Circle2"), QStringLiteral(":/charts/save.svg"),
                             Texts::tr("Salvar imagem"));
  auto *row = new QHBoxLayout;
  row->setContentsMargins(margins);
  row->setSpacing(8);
  row->addWidget(buttons.scheme);
  row->addWidget(buttons.save);
  row->addStretch();
  page->addLayout(row);
  buttons.row = row;
  return buttons;
}

QPushButton *makePillButton(QWidget *parent, const QString &name, const QString &text, const QString &hint) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(fonts::ui(14, true));
  button->setFixedHeight(36);
  // The ring of a focus the keyboard brought takes the place of the padding
  // and moves nothing.
  showKeyboardFocus(button);
  // The radius 18 is half of the fixed height 36. The focus ring adds a 2 pixel border and cuts
  // the padding from 16 to 14, so the text stays put. Among rules of equal weight the later one
  // wins, which is why a checked button that is disabled shows the disabled colours. A checked
  // button's ring is white because its background already has the ring's blue.
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                       "border-radius: 18px; padding: 0 16px; }"
                                       "QPushButton:hover { background: %2; }"
                                       "QPushButton:checked { background: %3; }"
                                       "QPushButton:disabled { background: %4; color: %5; }"
                                       "QPushButton[keyboardFocus=\"true\"] { border: 2px solid %3; "
                                       "padding: 0 14px; }"
                                       "QPushButton:checked[keyboardFocus=\"true\"] { border-color: white; }")
                            .arg(QColor::fromRgba(colors::Navy).name(), QColor::fromRgba(colors::VeryDarkBlue).name(),
                                 QColor::fromRgba(colors::DodgerBlue).name(), QColor::fromRgba(0xFF4A4A68).name(),
                                 QColor::fromRgba(0xFFB4B4C4).name()));
  return button;
}

namespace {

// Makes Return and the keypad's Enter click the watched button. The cast to QAbstractButton is
// unchecked, so install it on buttons only, as runOnEnter does.
class EnterRunsButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
    const auto *key = static_cast<QKeyEvent *>(e);
    // The keypad's Enter arrives with KeypadModifier set, so that flag is masked out. Enter with
    // Ctrl, Shift or Alt passes through untouched.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return QObject::eventFilter(watched, e);
    // A held key clicks once. Its repeats are still consumed, so they reach no other handler.
    if (!key->isAutoRepeat()) static_cast<QAbstractButton *>(watched)->click();
    return true;
  }
};

}  // namespace

// The button is the filter's parent, so the filter lives exactly as long as it is needed.
void runOnEnter(QAbstractButton *button) { button->installEventFilter(new EnterRunsButton(button)); }

namespace {

// Places the overlay once when built and again whenever the host is resized or shown. The overlay
// owns this object. A change of the overlay's own contents triggers nothing here; its new size
// hint counts from the next of those events.
class TopRightPlace : public QObject {
 public:
  TopRightPlace(QWidget *overlay, QWidget *host, int right, int middle)
      : QObject(overlay), m_overlay(overlay), m_host(host), m_right(right), m_middle(middle) {
    host->installEventFilter(this);
    place();
  }
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (watched == m_host && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) place();
    return QObject::eventFilter(watched, e);
  }
  void place() {
    // The size comes first because the position depends on it. With a host 800 wide, right 20,
    // middle 40 and an overlay of 100 x 30, the left edge is 800 - 20 - 100 = 680 and the top 40 -
    // 15 = 25. The overlay's parent must share the host's origin for these coordinates to hold.
    m_overlay->resize(m_overlay->sizeHint());
    m_overlay->move(m_host->width() - m_right - m_overlay->width(), m_middle - m_overlay->height() / 2);
  }

 private:
  QWidget *m_overlay;
  QWidget *m_host;
  int m_right, m_middle;
};

}  // namespace

void keepAtTopRight(QWidget *overlay, QWidget *host, int right, int middle) {
  new TopRightPlace(overlay, host, right, middle);
}

namespace {

// Calls back on each resize or show of the host, which already has its new size by then. Unlike
// TopRightPlace it does not place anything on construction, so the first call waits for the first
// such event.
class ResizeWatch : public QObject {
 public:
  ResizeWatch(QWidget *host, std::function<void()> place) : QObject(host), m_place(std::move(place)) {
    host->installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) m_place();
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> m_place;
};

}  // namespace

// The callback is kept until the host is destroyed, so whatever it captures must live at least
// that long.
void whenResized(QWidget *host, std::function<void()> place) { new ResizeWatch(host, std::move(place)); }

// A switch that is not offered is turned off, disabled and faded. Offering it again does not turn
// it back on.
void offerSwitch(ToggleSwitch *toggle, QLabel *caption, bool offered, int schemeTag, const QString &hint) {
  if (!offered && toggle->isChecked()) {
    // Switched off silently: slots connected to the toggle do not run, so the caller has to
    // refresh what depends on it.
    const QSignalBlocker block(toggle);
    toggle->setChecked(false);
  }
  toggle->setEnabled(offered);
  // True only when the look has to change: an effect is present on an offered switch, or absent on
  // one not offered. Repeated calls therefore do not build a new effect each time.
  if (offered != !toggle->graphicsEffect()) {
    QGraphicsOpacityEffect *faded = offered ? nullptr : new QGraphicsOpacityEffect(toggle);
    if (faded) faded->setOpacity(0.4);
    // The toggle takes ownership of the effect, and passing null deletes the one it had.
    toggle->setGraphicsEffect(faded);
  }
  QColor colour = schemeTag == 1 ? Qt::black : Qt::white;
  if (!offered) colour.setAlphaF(0.45);
  setLabelColour(caption, colour);
  for (QWidget *w : {static_cast<QWidget *>(toggle), static_cast<QWidget *>(caption)})
    if (w->toolTip() != hint) w->setToolTip(hint);
}

// Sets the look shared by the charts, in the colours of the dark scheme. Plot and axis rectangle
// are transparent so that the window's colour shows through; an image made from the plot therefore
// needs a background of its own.
void prepareChart(QCustomPlot *plot, const QString &bottomTitle, const QString &leftTitle,
                  QRgb leftGrid, int titlePixelSize) {
  plot->setInteractions(QCP::Interactions());
  plot->setBackground(Qt::transparent);
  plot->axisRect()->setBackground(Qt::transparent);
  // QCustomPlot turns this attribute on for itself. Left on, Qt would not paint the parent behind
  // the chart, and the transparent parts would show stale pixels.
  plot->setAttribute(Qt::WA_OpaquePaintEvent, false);
  plot->setLocale(chartLocale());
  plot->setAntialiasedElements(QCP::aePlottables | QCP::aeItems);
  // A replot marks the chart for the next paint instead of painting it at
  // once: a screen shown and plotted in one go is then painted once.
  plot->setPlottingHint(QCP::phImmediateRefresh, false);

  QCPAxis *x = plot->xAxis;
  QCPAxis *y = plot->yAxis;
  plot->xAxis2->setVisible(false);
  plot->yAxis2->setVisible(false);
  for (QCPAxis *axis : {x, y}) {
    axis->setLabelFont(fonts::ui(titlePixelSize, true));
    axis->setTickLabelFont(fonts::ui(13));
    // With "g" and 6 significant digits trailing zeros vanish and rounding noise stays hidden:
    // 0.30000000000000004 is labelled 0.3.
    axis->setNumberFormat(QStringLiteral("g"));
    axis->setNumberPrecision(6);
    // The count is a target, not a promise: the readability strategy prefers round steps and may
    // give a few ticks more or fewer.
    axis->ticker()->setTickCount(8);
    axis->ticker()->setTickStepStrategy(QCPAxisTicker::tssReadability);
  }
  x->setLabel(bottomTitle);
  y->setLabel(leftTitle);
  x->grid()->setVisible(false);
  x->setTicks(true);  // keeps the labels; the tick marks themselves are hidden
  x->setTickLength(0, 0);
  x->setSubTicks(false);
  y->setSubTicks(false);
  y->grid()->setPen(QPen(QColor::fromRgba(leftGrid), 1, Qt::SolidLine));
  // Without a pen of its own, the line at 0 is drawn like the other grid lines.
  y->grid()->setZeroLinePen(Qt::NoPen);
  colourAxis(x, Qt::white);
  colourAxis(y, Qt::white);
}

// Changes colours only. The caller stores the tag and replots, so several changes can share one
// replot.
void applyChartScheme(QCustomPlot *plot, const ChartScheme &scheme) {
  const QColor text = QColor::fromRgba(scheme.text);
  colourAxis(plot->xAxis, text);
  colourAxis(plot->yAxis, text);
  plot->yAxis->grid()->setPen(QPen(QColor::fromRgba(scheme.grid), 1, Qt::SolidLine));
  plot->legend->setTextColor(text);
}

// Starts from the widget's current palette, so its other colour roles stay as they are.
void fillBackground(QWidget *widget, QRgb colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, QColor::fromRgba(colour));
  widget->setPalette(pal);
}

// The next scheme is derived from the tag before anything changes, and the new tag is stored along
// with the new colours. If the two drifted apart, saved pictures would get the background of one
// scheme and the text of the other.
void toggleChartScheme(QCustomPlot *plot, QWidget *window, const QList<QLabel *> &labels) {
  const ChartScheme scheme = toggledScheme(tagOf(plot));
  fillBackground(window, scheme.window);
  applyChartScheme(plot, scheme);
  for (QLabel *label : labels) setLabelColour(label, QColor::fromRgba(scheme.text));
  setTag(plot, scheme.tag);
  plot->replot();
}

// Draws the plot offscreen at the given size, or at its size on screen when none is given.
// toPainter lays the plot out for w x h and then restores its viewport, so the chart on screen is
// not disturbed.
QImage chartPicture(QCustomPlot *plot, int tag, QSize size) {
  if (!size.isValid()) size = plot->size();
  // A size of 0 x 0 counts as valid, so it gets past the check above; raising it to 1 x 1 avoids a
  // null image that cannot be painted on.
  const int w = std::max(1, size.width());
  const int h = std::max(1, size.height());
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // Text is measured for the screen; the picture gets the same resolution so
  // that it is laid out exactly as shown.
  image.setDotsPerMeterX(qRound(plot->logicalDpiX() / 0.0254));
  // An inch is 0.0254 m, so 96 dots per inch become 96 / 0.0254 = 3779.5, rounded to 3780 dots per
  // metre.
  image.setDotsPerMeterY(qRound(plot->logicalDpiY() / 0.0254));
  // A new QImage holds undefined pixels and the plot paints no background, so the fill has to come
  // before the drawing.
  image.fill(QColor::fromRgba(pictureBackground(tag)));
  QCPPainter painter(&image);
  plot->toPainter(&painter, w, h);
  painter.end();
  return image;
}

// Gives a screen that is not on display its real geometry, so that it can be measured or drawn.
// The parent is laid out before its children because each child's layout works within the size its
// parent assigns. Child windows are skipped, as no parent layout places them.
void layOutHidden(QWidget *screen) {
  if (screen->isVisible()) return;
  if (QLayout *layout = screen->layout()) {
    // activate does nothing on a layout that counts as up to date; invalidating it first also
    // drops cached size hints.
    layout->invalidate();
    layout->activate();
  }
  for (QWidget *child : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) layOutHidden(child);
}

// The image takes the widget's current size, so a screen not yet shown should go through
// layOutHidden first.
QImage widgetPicture(QWidget *widget, int tag) {
  QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
  image.fill(QColor::fromRgba(pictureBackground(tag)));
  // Only DrawChildren is passed: the widget's own window background is left out, and the colour
  // filled in above shows instead.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Writes before returning and lets a FileError reach the caller, whereas the background writes
// turn it into a message.
void writeChartPicture(QCustomPlot *plot, int tag, const QString &path) {
  writeImage(chartPicture(plot, tag), path);
}

namespace {

// The pictures being written by a worker, by file; each write's result is the
// error text, empty when the file was written. The number tells writes of one
// file apart.
struct PendingPicture {
  quint64 number = 0;
  QFuture<QString> write;
};

// Only the GUI thread uses this table; workers hand back their result through the future.
QHash<QString, PendingPicture> &pendingPictures() {
  static QHash<QString, PendingPicture> pending;
  return pending;
}

// The pictures left to be drawn when needed, by file.
struct DeferredPicture {
  // Turns null when the owner is destroyed, so a drawing that captured the owner's widgets is then
  // skipped.
  QPointer<QObject> owner;
  std::function<void()> draw;
};

QHash<QString, DeferredPicture> &deferredPictures() {
  static QHash<QString, DeferredPicture> deferred;
  return deferred;
}

void reportWriteError(const QString &error) {
  if (!error.isEmpty()) services().message(error);
}

}  // namespace

void writeChartPictureInBackground(QCustomPlot *plot, int tag, const QString &path, QSize size) {
  // An earlier write of the same file must not land after this one.
  finishChartPictures(path);
  // Translated here: the failure is described on the worker.
  const QString failure = Texts::tr("A imagem do gráfico para o relatório não pôde ser gravada em \"%1\" (%2). O "
                                    "gráfico na tela não muda.");
  // The plot is drawn here, on the calling thread, because widgets may not be used on a worker;
  // the worker receives a finished image. Path and reason go into a single arg call, so a "%2"
  // within the path is not taken for a placeholder.
  writePictureInBackground(chartPicture(plot, tag, size), path, [path, failure](const QString &reason) {
    return failure.arg(QDir::toNativeSeparators(path), reason);
  });
}

// Waits for any earlier write of the file, starts the new one and returns. describeFailure may be
// empty, which leaves the bare reason; otherwise it runs on the worker and must not touch widgets.
void writePictureInBackground(const QImage &image, const QString &path,
                              std::function<QString(const QString &reason)> describeFailure) {
  // An earlier write of the same file must not land after this one.
  finishChartPictures(path);
  // Everything is captured by value because the worker may still be running after this function
  // has returned.
  QFuture<QString> write = QtConcurrent::run([image, path, describeFailure] {
    try {
      writeImage(image, path);
    } catch (const FileError &e) {
      return describeFailure ? describeFailure(e.message()) : e.message();
    }
    return QString();
  });
  static quint64 writes = 0;
  const quint64 number = ++writes;
  // Registered before the continuation is attached: a write that has already ended may run it at
  // once, and it reports only what it finds in this table.
  pendingPictures().insert(path, {number, write});
  // Reported on the GUI thread when the write ends, unless it was waited for
  // (and reported) before.
  write.then(QCoreApplication::instance(), [path, number](const QString &error) {
    auto &pending = pendingPictures();
    const auto it = pending.constFind(path);
    // Say write 7 was waited for and write 8 of the same file has been started since. When the
    // continuation of 7 runs it finds number 8 and leaves that entry alone; without the number it
    // would remove it and nobody could wait for write 8.
    if (it == pending.cend() || it->number != number) return;
    pending.erase(it);
    reportWriteError(error);
  });
}

// A second call for the same file replaces the first, so only the latest drawing is made. The
// owner should be an object that dies no later than what the drawing uses.
void deferChartPicture(const QString &path, QObject *owner, std::function<void()> draw) {
  deferredPictures().insert(path, {owner, std::move(draw)});
}

// The path function is called now for the key and again when the picture is drawn. showsMore is
// also asked only then, so the choice between the plot itself and drawCurrentTest follows what the
// chart holds at that moment.
void deferChartSnapshot(QCustomPlot *plot, QString (*path)(), QObject *owner,
                        std::function<void(QSize size)> drawCurrentTest, std::function<bool()> showsMore,
                        QSize size) {
  // The size is settled now, so a later resize of the plot does not alter the picture.
  if (!size.isValid()) size = plot->size();
  deferChartPicture(path(), owner, [plot, path, size, drawCurrentTest, showsMore] {
    runGuarded([&] {
      if (showsMore())
        drawCurrentTest(size);
      else
        writeChartPictureInBackground(plot, tagOf(plot), path(), size);
    });
  });
}

void drawDeferredChartPicture(const QString &path) {
  const auto it = deferredPictures().find(path);
  if (it == deferredPictures().end()) return;
  // A copy, because erasing the entry would destroy the function about to be called.
  const DeferredPicture picture = *it;
  deferredPictures().erase(it);  // before drawing, which may change the chart
  // Drawing may start a background write, which calls finishChartPictures for this same path. With
  // the entry already gone, that call finds nothing to draw and the recursion ends.
  if (picture.owner) picture.draw();
}

// Drops the drawing without running it; a write of the file already under way goes on.
void forgetDeferredChartPicture(const QString &path) { deferredPictures().remove(path); }

// An empty path means all files. On return the deferred drawings concerned have been run and their
// writes have ended, with failures reported. The keys are copied into a list because the loop
// removes entries as it goes.
void finishChartPictures(const QString &path) {
  for (const QString &p : path.isEmpty() ? deferredPictures().keys() : QStringList{path})
    drawDeferredChartPicture(p);
  auto &pending = pendingPictures();
  // Listed only after the deferred drawings have run, so the writes they started are waited for
  // too.
  const QStringList paths = path.isEmpty() ? pending.keys() : QStringList{path};
  for (const QString &p : paths) {
    const auto it = pending.find(p);
    if (it == pending.end()) continue;
    QFuture<QString> write = it->write;
    // Removed before the wait, so the continuation finds no entry and the error is reported once.
    // result() then blocks until the worker is done.
    pending.erase(it);
    reportWriteError(write.result());
  }
}

// The deferred drawings are cleared first, since finishChartPictures would otherwise draw and
// write them.
void discardChartPictures() {
  deferredPictures().clear();
  finishChartPictures();
}

void saveChartAs(QCustomPlot *plot, int tag) {
  savePictureAs([plot, tag] { return chartPicture(plot, tag); });
}

// The picture comes as a function so that nothing is drawn when the user cancels the dialog, which
// returns an empty name.
void savePictureAs(const std::function<QImage()> &draw) {
  SaveDialogOptions options;
  options.filter = Texts::tr("PNG Files (*.png)") + QStringLiteral("|*.png");
  const QString chosen = services().saveFile(options);
  if (chosen.isEmpty()) return;
  const QString fileName = pngFileName(chosen);
  try {
    writeImage(draw(), fileName);
  } catch (const FileError &e) {
    services().message(Texts::tr("Erro ao salvar o arquivo: %1").arg(e.message()));
    return;
  }
  services().message(Texts::tr("Gráfico salvo em: %1").arg(fileName));
}

namespace {

constexpr QRgb kGroupRow = 0xFFE8ECF8;  // a pattern's row in a panel's table

QIcon swatch(Pattern pattern) {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgba(colors::Ink), 1));
  p.setBrush(QColor::fromRgba(patternColour(pattern)));
  // A 1 pixel pen is centred on its path: from 0.5 to 11.5 it covers 0 to 12, exactly the pixmap,
  // and no edge is blurred or cut.
  p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
  return QIcon(pixmap);
}

// The note in lines no wider than `width`: broken after a "; " where it can
// be, else between words.
QStringList wrapNote(const QString &note, const QFontMetrics &metrics, int width) {
  QStringList pieces;
  const QStringList parts = note.split(QStringLiteral("; "));
  // Splitting took the "; " away. The semicolon goes back on every part but the last, and the
  // space returns only when two pieces share a line.
  for (int i = 0; i < parts.size(); ++i) pieces << parts[i] + (i + 1 < parts.size() ? QStringLiteral(";") : QString());
  QStringList lines;
  QString line;
  const auto add = [&](const QString &piece, const QString &joint) {
    const QString longer = line.isEmpty() ? piece : line + joint + piece;
    // An empty line accepts any piece, so a single word wider than the limit gets a line to itself
    // instead of being lost.
    if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines << line;
      line = piece;
    }
  };
  for (const QString &piece : pieces) {
    // A part that fits on a line is kept whole. At one unit per character and width 10, "abc de;
    // fgh ij" gives "abc de;" and "fgh ij", since joined they need 14. Only a part wider than the
    // limit is broken between words.
    if (metrics.horizontalAdvance(piece) <= width) {
      add(piece, QStringLiteral(" "));
      continue;
    }
    for (const QString &word : piece.split(QLatin1Char(' '))) add(word, QStringLiteral(" "));
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

}  // namespace

QString panelNumber(double value) {
  // -0.004 rounds to -0.0, which compares equal to 0 and is replaced by a plain 0.
  const double rounded = roundTo(value, 2);
  return formatGeneral(rounded == 0 ? 0.0 : rounded);  // no "-0"
}

// Builds the panel without data; fillWidthsPanel supplies that and may be called repeatedly. The
// widgets are children of the card, so the returned struct owns nothing.
WidthsPanel makeWidthsPanel(QWidget *parent, const WidthsPanelNames &names, const QString &title) {
  WidthsPanel p;
  p.card = makeFramedPanel(parent, names.card, 2, 10);
  auto *column = new QVBoxLayout(p.card);
  column->setContentsMargins(10, 8, 10, 10);
  column->setSpacing(6);
  p.title = makeLabel(p.card, names.title, title, fonts::ui(14, true), QColor::fromRgba(colors::DarkBlue));
  column->addWidget(p.title);
  p.summary = makeLabel(p.card, names.summary, QString(), fonts::ui(13), QColor::fromRgba(colors::Ink));
  column->addWidget(p.summary);

  QTableWidget *table = new QTableWidget(p.card);
  p.table = table;
  table->setObjectName(names.table);
  table->setAccessibleName(title);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setHighlightSections(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setFont(fonts::ui(12, true));
  table->setFont(fonts::ui(12));
  table->setShowGrid(false);
  table->setWordWrap(false);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Cells cannot be selected or edited, but the table still takes the focus so that the keyboard
  // can scroll it.
  table->setFocusPolicy(Qt::StrongFocus);
  table->setFrameShape(QFrame::NoFrame);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // As tall as its rows while the window has room, scrolling otherwise.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // This header is hidden yet still governs the row heights: 21 pixels by default, with note rows
  // resized one by one later.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(21);
  table->setStyleSheet(
      QStringLiteral("QTableWidget { background: white; color: %1; border: none; }"
                     "QHeaderView::section { background: %2; color: white; border: none; border-radius: 6px; "
                     "padding: 2px 4px; margin: 0 1px 3px 1px; }"
                     "QScrollBar:vertical { width: 8px; background: transparent; }"
                     "QScrollBar::handle:vertical { background: %3; border-radius: 4px; min-height: 20px; }"
                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
          .arg(colors::styleColour(colors::Ink), colors::styleColour(colors::Navy),
               colors::styleColour(colors::PaleBlue)));
  column->addWidget(table);
  // The card's frame shows where the keyboard's focus is.
  p.card->showFocusOf(table);
  p.empty = makeLabel(p.card, names.empty, Texts::tr("Nenhuma largura sugerida."), fonts::ui(13),
                      QColor::fromRgba(colors::Ink));
  p.empty->setWordWrap(true);
  p.empty->hide();
  column->addWidget(p.empty);
  p.footnote = makeLabel(p.card, names.footnote, QString(), fonts::ui(12), QColor::fromRgba(colors::Ink));
  p.footnote->setWordWrap(true);
  p.footnote->hide();
  column->addWidget(p.footnote);
  column->addStretch();
  return p;
}

// Replaces the whole content of the panel. Each group takes a title row across all columns, its
// data rows and, if it has one, a note row.
void fillWidthsPanel(const WidthsPanel &panel, const QString &summary, const QVector<PanelColumn> &columns,
                     const QVector<PanelGroup> &groups, const QString &footnote) {
  panel.summary->setText(summary);
  QTableWidget *table = panel.table;
  table->clear();
  // clear removes items and headings but keeps merged cells; old spans would cover cells of the
  // new rows.
  table->clearSpans();
  table->setColumnCount(int(columns.size()));
  for (int c = 0; c < columns.size(); ++c) {
    auto *heading = new QTableWidgetItem(columns[c].title);
    if (!columns[c].hint.isEmpty()) heading->setToolTip(columns[c].hint);
    table->setHorizontalHeaderItem(c, heading);
  }

  int rowCount = 0;
  // A group with 3 rows and a note takes 1 + 3 + 1 = 5 rows. This sum must match how far the loop
  // below advances row, or items would fall outside the table.
  for (const PanelGroup &g : groups) rowCount += 1 + int(g.rows.size()) + (g.note.isEmpty() ? 0 : 1);
  table->setRowCount(rowCount);
  const QColor ink = QColor::fromRgba(colors::Ink);
  QFont bold = table->font();
  bold.setBold(true);
  int row = 0;
  QList<int> noteRows;
  for (const PanelGroup &g : groups) {
    auto *name = new QTableWidgetItem(swatch(g.pattern), patternTitle(g.pattern));
    name->setFont(bold);
    name->setForeground(QColor::fromRgba(colors::DarkBlue));
    name->setBackground(QColor::fromRgba(kGroupRow));
    table->setItem(row, 0, name);
    table->setSpan(row, 0, 1, int(columns.size()));
    ++row;
    for (const QVector<PanelCell> &cells : g.rows) {
      // Cells beyond the last column are ignored, and a short row leaves its remaining columns
      // blank.
      for (int c = 0; c < cells.size() && c < columns.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c].text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(cells[c].colour.isValid() ? cells[c].colour : ink);
        table->setItem(row, c, item);
      }
      ++row;
    }
    if (!g.note.isEmpty()) {
      auto *note = new QTableWidgetItem(g.note);
      note->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      note->setForeground(ink);
      table->setItem(row, 0, note);
      table->setSpan(row, 0, 1, int(columns.size()));
      noteRows << row;
      ++row;
    }
  }

  table->setVisible(!groups.isEmpty());
  panel.empty->setVisible(groups.isEmpty());
  // The table as wide as its columns and as tall as its rows: the panel
  // takes no more of the chart's width than it needs, and scrolls when the
  // window is too low for it.
  table->resizeColumnsToContents();
  QHeaderView *header = table->horizontalHeader();
  for (int c = 0; c < header->count(); ++c) header->resizeSection(c, header->sectionSize(c) + 6);
  // Four columns of 50 give 200 + 10 = 210. The style sheet's scroll bar is 8 wide, so it fits
  // without covering a column.
  const int width = header->length() + 10;  // room for the thin scroll bar
  table->setFixedWidth(width);
  // A note in as many lines as the columns' width needs.
  const QFontMetrics metrics(table->font());
  QHeaderView *rows = table->verticalHeader();
  // Rows kept from an earlier fill may still have the height of a note, so all return to the
  // default before the notes are measured.
  for (int r = 0; r < table->rowCount(); ++r) rows->resizeSection(r, rows->defaultSectionSize());
  for (int r : noteRows) {
    QTableWidgetItem *note = table->item(r, 0);
    // Needs the final column widths, hence its place after the resizing. Word wrap is off in the
    // table, so the line breaks have to be in the text itself.
    const QStringList lines = wrapNote(note->text(), metrics, header->length() - 12);
    note->setText(lines.join(QLatin1Char('\n')));
    // With a line spacing of 15, three lines need 3 * 15 + 6 = 51 pixels, while a single line
    // stays at the default 21.
    rows->resizeSection(r, std::max(rows->defaultSectionSize(), int(lines.size()) * metrics.lineSpacing() + 6));
  }
  // Header and two rows remain visible however low the window is; the rest is reached by
  // scrolling.
  table->setMinimumHeight(header->sizeHint().height() + 2 * rows->defaultSectionSize());
  panel.footnote->setText(footnote);
  panel.footnote->setVisible(!footnote.isEmpty() && !groups.isEmpty());
  panel.footnote->setFixedWidth(width);
}

}  // namespace kov
