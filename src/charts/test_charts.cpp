#include "charts/test_charts.h"

#include "charts/chart_support.h"
#include "core/app/fonts.h"
#include "core/app/numbers.h"
#include "core/charts/chart_description.h"
#include "core/charts/comparison.h"

#include <QFontMetrics>
#include <algorithm>
#include <numeric>
#include <qcustomplot.h>

namespace kov {

namespace {

constexpr QRgb kBarColour = 0xFF0F05FF;
constexpr QRgb kProfileGrid = 0x4AC0C0C0;
constexpr QRgb kCvGrid = 0x44FFFFFF;
constexpr QRgb kDireito = 0xFFFAFF1A;
constexpr QRgb kEsquerdo = 0xFF1D00FC;
constexpr QRgb kContinuo = 0xFFFE0707;
constexpr QRgb kSuggestion = 0xFF00A02E;
constexpr QRgb kMarkBox = 0xE6DFDFDF;  // FFDFDFDF at 10 % transparency

QCPGraph *lineSeries(QCustomPlot *plot, const QString &objectName, const QString &name, QRgb colour) {
  QCPGraph *g = plot->addGraph();
  g->setObjectName(objectName);
  g->setName(name);
  g->setPen(QPen(QColor::fromRgba(colour), 2));
  g->setLineStyle(QCPGraph::lsLine);
  return g;
}

// Marks of close widths would cover each other (many collectors): they are
// stacked in rows above the bars, with room made for the rows.
void placeSuggestionMarks(CvChart &chart, const SeriesData &bars) {
  if (bars.size() == 0) return;
  QCustomPlot *plot = chart.plot;
  plot->replot();  // lays out the axis rectangle for the pixel positions
  const QFont font = fonts::ui(13, true);
  const QFontMetrics metrics(font);
  const QMargins padding(4, 1, 4, 1);
  QVector<double> centres, widths;
  QStringList texts;
  QVector<int> order(bars.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&bars](int a, int b) { return bars.x[a] < bars.x[b]; });
  for (int i : order) {
    texts << formatGeneral(bars.x[i]);
    centres << plot->xAxis->coordToPixel(bars.x[i]);
    widths << metrics.horizontalAdvance(texts.last()) + padding.left() + padding.right();
  }
  const QVector<int> rows = labelRows(centres, widths, 4);
  const int rowCount = *std::max_element(rows.begin(), rows.end()) + 1;
  const double rowPixels = metrics.height() + padding.top() + padding.bottom() + 3;
  const double pixels = std::max(1, plot->axisRect()->height());
  QCPRange range = plot->yAxis->range();
  const double top = *std::max_element(bars.y.begin(), bars.y.end());
  // Headroom for every row of marks above the highest bar.
  const double needed = rowCount * rowPixels + 4;
  const double headroomPixels = (range.upper - top) / range.size() * pixels;
  if (headroomPixels < needed && needed < pixels * 0.8) {
    const double upper = (top - range.lower * needed / pixels) / (1 - needed / pixels);
    range.upper = std::max(range.upper, upper);
    plot->yAxis->setRange(range);
  }
  const double valuePerPixel = range.size() / pixels;

  const QColor markBox = QColor::fromRgba(kMarkBox);
  for (int j = 0; j < order.size(); ++j) {
    const int i = order[j];
    auto *mark = new QCPItemText(plot);
    mark->setClipToAxisRect(false);
    mark->position->setType(QCPItemPosition::ptPlotCoords);
    mark->position->setCoords(bars.x[i], bars.y[i] + rows[j] * rowPixels * valuePerPixel);
    mark->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mark->setText(texts[j]);
    mark->setFont(font);
    mark->setColor(Qt::black);
    mark->setBrush(markBox);
    mark->setPen(Qt::NoPen);
    mark->setPadding(padding);
    chart.marks << mark;
  }
}

// The legend's entries in as many columns as the chart's width holds, four
// at most, the rest in further rows: a narrow chart (a small window with the
// menu open) cuts no name.
void fitLegendColumns(QCustomPlot *plot) {
  QCPLegend *legend = plot->legend;
  QList<QCPAbstractLegendItem *> items;
  for (int i = 0; i < legend->elementCount(); ++i)
    if (auto *item = qobject_cast<QCPAbstractLegendItem *>(legend->elementAt(i))) items << item;
  if (items.isEmpty()) return;
  const QMargins margins = legend->margins();
  const int available = plot->width() - margins.left() - margins.right();
  int columns = std::min(4, int(items.size()));
  for (; columns > 1; --columns) {
    int width = legend->columnSpacing() * (columns - 1);
    for (int c = 0; c < columns; ++c) {
      int widest = 0;
      for (int i = c; i < items.size(); i += columns) widest = std::max(widest, items[i]->minimumOuterSizeHint().width());
      width += widest;
    }
    if (width <= available) break;
  }
  if (legend->wrap() != columns) {
    legend->setWrap(columns);
    legend->setFillOrder(QCPLegend::foColumnsFirst, true);  // the entries laid out again in that order
  }
  legend->setMaximumSize(legend->minimumOuterSizeHint());
}

}  // namespace

ProfileChart makeProfileChart(QWidget *parent) {
  ProfileChart chart;
  chart.plot = makeChart(parent, QStringLiteral("Chart2"), QStringLiteral("Distância (m)"),
                         QStringLiteral("Massa (g)"), kProfileGrid, 21);
  chart.bars = new QCPBars(chart.plot->xAxis, chart.plot->yAxis);
  chart.bars->setObjectName(QStringLiteral("Series4"));
  chart.bars->setPen(Qt::NoPen);
  chart.bars->setBrush(QColor::fromRgba(kBarColour));
  // Without smoothing every bar keeps at least one pixel, also with a
  // thousand collectors.
  chart.bars->setAntialiased(false);
  chart.bars->setAntialiasedFill(false);
  chart.plot->legend->setVisible(false);
  return chart;
}

void plotProfile(const ProfileChart &chart, const QVector<ResultRow> &rows) {
  chart.bars->data()->clear();
  const SeriesData bars = profileSeries(rows);
  chart.bars->setData(bars.x, bars.y);
  chart.bars->setWidth(barWidth(bars.x));
  chart.plot->setLocale(chartLocale());
  chart.plot->setAccessibleDescription(profileChartDescription(rows, chartLocale()));
}

void setProfileSpans(const ProfileChart &chart, const QVector<ResultRow> &rows, const QVector<SeriesData> &compared) {
  const ChartSpans spans = profileSpansWith(profileSeries(rows), compared);
  chart.plot->xAxis->setRange(spans.x.lower, spans.x.upper);
  chart.plot->yAxis->setRange(spans.y.lower, spans.y.upper);
  chart.plot->replot();
}

CvChart makeCvChart(QWidget *parent) {
  CvChart chart;
  QCustomPlot *plot = makeChart(parent, QStringLiteral("Chart1"), QStringLiteral("Distância (m)"),
                                QStringLiteral("Coeficiente de Variação (%)"), kCvGrid, 21);
  chart.plot = plot;
  plot->yAxis->setTickLabelFont(fonts::ui(14));
  chart.direito = lineSeries(plot, QStringLiteral("Series1"), QStringLiteral("Alternado Direito"), kDireito);
  chart.esquerdo = lineSeries(plot, QStringLiteral("Series2"), QStringLiteral("Alternado Esquerdo"), kEsquerdo);
  chart.continuo = lineSeries(plot, QStringLiteral("Series3"), QStringLiteral("Contínuo"), kContinuo);
  QCPBars *suggestions = new QCPBars(plot->xAxis, plot->yAxis);
  chart.suggestions = suggestions;
  suggestions->setObjectName(QStringLiteral("Series4"));
  suggestions->setName(QStringLiteral("Sugestões de Largura"));
  suggestions->setPen(Qt::NoPen);
  suggestions->setBrush(QColor::fromRgba(kSuggestion));
  // A thin line at any zoom: a fixed width in pixels.
  suggestions->setWidthType(QCPBars::wtAbsolute);
  suggestions->setWidth(3);
  suggestions->setVisible(false);

  // Legend in its own row under the axis, entries side by side.
  QCPLegend *legend = plot->legend;
  legend->setVisible(true);
  plot->axisRect()->insetLayout()->take(legend);
  auto *legendRow = new QCPLayoutGrid;
  plot->plotLayout()->addElement(1, 0, legendRow);
  plot->plotLayout()->setRowStretchFactor(1, 0.001);
  legendRow->addElement(0, 0, new QCPLayoutElement(plot));
  legendRow->addElement(0, 1, legend);
  legendRow->addElement(0, 2, new QCPLayoutElement(plot));
  legendRow->setColumnStretchFactors({1, 0.001, 1});
  legend->setFillOrder(QCPLegend::foColumnsFirst);
  legend->setWrap(4);  // the compared tests' keys go to a second row
  QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [plot] { fitLegendColumns(plot); });
  legend->setColumnSpacing(24);
  legend->setBrush(Qt::NoBrush);
  legend->setBorderPen(Qt::NoPen);
  legend->setFont(fonts::ui(14, true));
  legend->setTextColor(Qt::white);
  legend->setMargins(QMargins(10, 4, 10, 8));
  legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
  suggestions->removeFromLegend();
  return chart;
}

CvChartData plotCv(CvChart &chart, const QVector<ResultRow> &rows, std::optional<Pattern> pattern) {
  QCustomPlot *plot = chart.plot;
  for (QCPGraph *g : {chart.direito, chart.esquerdo, chart.continuo}) g->data()->clear();
  chart.suggestions->data()->clear();
  for (const QPointer<QCPItemText> &m : chart.marks)
    if (m) plot->removeItem(m.data());
  chart.marks.clear();

  const CvChartData d = cvChartData(rows, pattern);
  plot->setAccessibleDescription(cvChartDescription(rows, pattern, chartLocale()));
  chart.direito->setData(d.direito.x, d.direito.y);
  chart.esquerdo->setData(d.esquerdo.x, d.esquerdo.y);
  chart.continuo->setData(d.continuo.x, d.continuo.y);
  chart.suggestions->setData(d.suggestions.x, d.suggestions.y);
  chart.suggestions->setVisible(d.suggestionsVisible);
  if (d.suggestionsVisible)
    chart.suggestions->addToLegend();
  else
    chart.suggestions->removeFromLegend();
  // The legend keeps the width of its entries, centred under the axes.
  plot->legend->setMaximumSize(plot->legend->minimumOuterSizeHint());
  return d;
}

void finishCvPlot(CvChart &chart, const CvChartData &plotted, const QVector<CvChartData> &compared) {
  QCustomPlot *plot = chart.plot;
  const ChartSpans spans = cvSpansWith(plotted, compared);
  plot->setLocale(chartLocale());
  plot->xAxis->setRange(spans.x.lower, spans.x.upper);
  plot->yAxis->setRange(spans.y.lower, spans.y.upper);
  placeSuggestionMarks(chart, plotted.suggestions);
  plot->replot();
}

namespace {

// A chart laid out at `size` on a widget that is never shown.
struct OffscreenChart {
  explicit OffscreenChart(QSize size) {
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.resize(size);
  }
  void fit(QCustomPlot *plot) { plot->setGeometry(host.rect()); }
  QWidget host;
};

}  // namespace

QImage profilePicture(const QVector<ResultRow> &rows, QSize size) {
  OffscreenChart offscreen(size);
  const ProfileChart chart = makeProfileChart(&offscreen.host);
  offscreen.fit(chart.plot);
  plotProfile(chart, rows);
  setProfileSpans(chart, rows, {});
  return chartPicture(chart.plot, 0, size);
}

QImage cvPicture(const QVector<ResultRow> &rows, std::optional<Pattern> pattern, QSize size) {
  OffscreenChart offscreen(size);
  CvChart chart = makeCvChart(&offscreen.host);
  offscreen.fit(chart.plot);
  const CvChartData plotted = plotCv(chart, rows, pattern);
  finishCvPlot(chart, plotted, {});
  return chartPicture(chart.plot, 0, size);
}

}  // namespace kov
