#include "charts/chart_support.h"

#include "app/colors.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "core/app/image_file.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFuture>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace kov {

QLocale chartLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

namespace {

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
  RoundedRect *button = makeIconButton(parent, name, iconResource, colors::Navy, 25, QSize(50, 50),
                                       QRect(12, 12, 26, 26), QStringLiteral("Img_") + name);
  button->setToolTip(hint);
  return button;
}

}  // namespace

QVBoxLayout *chartPage(QWidget *content, QMargins margins) {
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
  setTag(plot, 0);
  prepareChart(plot, bottomTitle, leftTitle, leftGrid, titlePixelSize);
  return plot;
}

ChartButtons addChartButtons(QWidget *parent, QVBoxLayout *page, QMargins margins) {
  ChartButtons buttons;
  buttons.scheme = roundButton(parent, QStringLiteral("Circle1"), QStringLiteral(":/charts/brush.svg"),
                               QStringLiteral("Cor do gráfico"));
  buttons.save = roundButton(parent, QStringLiteral("Circle2"), QStringLiteral(":/charts/save.svg"),
                             QStringLiteral("Salvar imagem"));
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

class EnterRunsButton : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
    const auto *key = static_cast<QKeyEvent *>(e);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return QObject::eventFilter(watched, e);
    if (!key->isAutoRepeat()) static_cast<QAbstractButton *>(watched)->click();
    return true;
  }
};

}  // namespace

void runOnEnter(QAbstractButton *button) { button->installEventFilter(new EnterRunsButton(button)); }

namespace {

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

void prepareChart(QCustomPlot *plot, const QString &bottomTitle, const QString &leftTitle,
                  QRgb leftGrid, int titlePixelSize) {
  plot->setInteractions(QCP::Interactions());
  plot->setBackground(Qt::transparent);
  plot->axisRect()->setBackground(Qt::transparent);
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
    axis->setNumberFormat(QStringLiteral("g"));
    axis->setNumberPrecision(6);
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
  y->grid()->setZeroLinePen(Qt::NoPen);
  colourAxis(x, Qt::white);
  colourAxis(y, Qt::white);
}

void applyChartScheme(QCustomPlot *plot, const ChartScheme &scheme) {
  const QColor text = QColor::fromRgba(scheme.text);
  colourAxis(plot->xAxis, text);
  colourAxis(plot->yAxis, text);
  plot->yAxis->grid()->setPen(QPen(QColor::fromRgba(scheme.grid), 1, Qt::SolidLine));
  plot->legend->setTextColor(text);
}

void fillBackground(QWidget *widget, QRgb colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, QColor::fromRgba(colour));
  widget->setPalette(pal);
}

void toggleChartScheme(QCustomPlot *plot, QWidget *window, const QList<QLabel *> &labels) {
  const ChartScheme scheme = toggledScheme(tagOf(plot));
  fillBackground(window, scheme.window);
  applyChartScheme(plot, scheme);
  for (QLabel *label : labels) setLabelColour(label, QColor::fromRgba(scheme.text));
  setTag(plot, scheme.tag);
  plot->replot();
}

QImage chartPicture(QCustomPlot *plot, int tag, QSize size) {
  if (!size.isValid()) size = plot->size();
  const int w = std::max(1, size.width());
  const int h = std::max(1, size.height());
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // Text is measured for the screen; the picture gets the same resolution so
  // that it is laid out exactly as shown.
  image.setDotsPerMeterX(qRound(plot->logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(plot->logicalDpiY() / 0.0254));
  image.fill(QColor::fromRgba(pictureBackground(tag)));
  QCPPainter painter(&image);
  plot->toPainter(&painter, w, h);
  painter.end();
  return image;
}

void layOutHidden(QWidget *screen) {
  if (screen->isVisible()) return;
  if (QLayout *layout = screen->layout()) {
    layout->invalidate();
    layout->activate();
  }
  for (QWidget *child : screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) layOutHidden(child);
}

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

QHash<QString, PendingPicture> &pendingPictures() {
  static QHash<QString, PendingPicture> pending;
  return pending;
}

// The pictures left to be drawn when needed, by file.
struct DeferredPicture {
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
  writePictureInBackground(chartPicture(plot, tag, size), path, [path](const QString &reason) {
    return QStringLiteral("A imagem do gráfico para o relatório não pôde ser gravada em \"%1\" (%2). O gráfico "
                          "na tela não muda.")
        .arg(QDir::toNativeSeparators(path), reason);
  });
}

void writePictureInBackground(const QImage &image, const QString &path,
                              std::function<QString(const QString &reason)> describeFailure) {
  // An earlier write of the same file must not land after this one.
  finishChartPictures(path);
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
  pendingPictures().insert(path, {number, write});
  // Reported on the GUI thread when the write ends, unless it was waited for
  // (and reported) before.
  write.then(QCoreApplication::instance(), [path, number](const QString &error) {
    auto &pending = pendingPictures();
    const auto it = pending.constFind(path);
    if (it == pending.cend() || it->number != number) return;
    pending.erase(it);
    reportWriteError(error);
  });
}

void deferChartPicture(const QString &path, QObject *owner, std::function<void()> draw) {
  deferredPictures().insert(path, {owner, std::move(draw)});
}

void deferChartSnapshot(QCustomPlot *plot, QString (*path)(), QObject *owner,
                        std::function<void(QSize size)> drawCurrentTest, std::function<bool()> showsMore) {
  const QSize size = plot->size();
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
  const DeferredPicture picture = *it;
  deferredPictures().erase(it);  // before drawing, which may change the chart
  if (picture.owner) picture.draw();
}

void forgetDeferredChartPicture(const QString &path) { deferredPictures().remove(path); }

void finishChartPictures(const QString &path) {
  for (const QString &p : path.isEmpty() ? deferredPictures().keys() : QStringList{path})
    drawDeferredChartPicture(p);
  auto &pending = pendingPictures();
  const QStringList paths = path.isEmpty() ? pending.keys() : QStringList{path};
  for (const QString &p : paths) {
    const auto it = pending.find(p);
    if (it == pending.end()) continue;
    QFuture<QString> write = it->write;
    pending.erase(it);
    reportWriteError(write.result());
  }
}

void discardChartPictures() {
  deferredPictures().clear();
  finishChartPictures();
}

void saveChartAs(QCustomPlot *plot, int tag) {
  savePictureAs([plot, tag] { return chartPicture(plot, tag); });
}

void savePictureAs(const std::function<QImage()> &draw) {
  SaveDialogOptions options;
  options.filter = QStringLiteral("PNG Files (*.png)|*.png");
  const QString chosen = services().saveFile(options);
  if (chosen.isEmpty()) return;
  const QString fileName = pngFileName(chosen);
  try {
    writeImage(draw(), fileName);
  } catch (const FileError &e) {
    services().message(QStringLiteral("Erro ao salvar o arquivo: ") + e.message());
    return;
  }
  services().message(QStringLiteral("Gráfico salvo em: ") + fileName);
}

}  // namespace kov
