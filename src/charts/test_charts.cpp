/*
 * Builds the mean profile's bar chart and the CV chart with QCustomPlot, fills them from result
 * rows and renders either one off screen to an image. A chart is made once, then filled, then
 * given its axis ranges: plotProfile comes before setProfileSpans, and plotCv before finishCvPlot,
 * which needs the data plotCv returned. The CV chart's width marks depend on the pixel layout, so
 * they are placed after the ranges are set. A legend moved under the axes chooses its columns
 * again before each replot. The picture functions run the same steps on a host widget that lives
 * only for the call.
 */
#include "charts/test_charts.h"

#include "charts/chart_support.h"
#include "app/tags.h"
#include "core/analysis/application_rate.h"
#include "core/analysis/best_widths.h"
#include "core/app/fonts.h"
#include "core/app/numbers.h"
#include "core/charts/chart_description.h"
#include "core/charts/comparison.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <numeric>
#include <qcustomplot.h>

namespace kov {

namespace {

// The context of the texts outside the charts' classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::charts)
};

// Written as 0xAARRGGBB. Where they become a QColor here they go through fromRgba, which keeps the
// alpha that the plain QColor(QRgb) constructor drops.
constexpr QRgb kBarColour = 0xFF0F05FF;
constexpr QRgb kProfileGrid = 0x4AC0C0C0;
constexpr QRgb kCvGrid = 0x44FFFFFF;
constexpr QRgb kDireito = 0xFFFAFF1A;
constexpr QRgb kEsquerdo = 0xFF1D00FC;
constexpr QRgb kContinuo = 0xFFFE0707;
constexpr QRgb kSuggestion = 0xFF00A02E;
constexpr QRgb kMarkBox = 0xE6DFDFDF;  // FFDFDFDF at 10 % transparency

// Marks of close widths would cover each other (many collectors): they are
// stacked in rows above the bars, with room made for the rows.
void placeSuggestionMarks(CvChart &chart, const SeriesData &bars) {
  // An empty series has to leave here, because the results of max_element are dereferenced below.
  if (bars.size() == 0) return;
  QCustomPlot *plot = chart.plot;
  plot->replot();  // lays out the axis rectangle for the pixel positions
  const QFont font = widthMarkFont();
  const QFontMetrics metrics(font);
  const QMargins padding = widthMarkPadding();
  QVector<double> centres, widths;
  QStringList texts;
  // Indices of the bars sorted by width. The texts, centres, widths and rows below follow this
  // order, not the order of the series, and chart.marks ends up left to right because of it.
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
  // The height of one mark's box plus 3 pixels between rows.
  const double rowPixels = metrics.height() + padding.top() + padding.bottom() + 3;
  // At least 1, since the height divides below.
  const double pixels = std::max(1, plot->axisRect()->height());
  QCPRange range = plot->yAxis->range();
  const double top = *std::max_element(bars.y.begin(), bars.y.end());
  // Headroom for every row of marks above the highest bar.
  const double needed = rowCount * rowPixels + 4;
  // The pixels now free between the highest bar and the top of the axis.
  const double headroomPixels = (range.upper - top) / range.size() * pixels;
  // The range is left alone when the rows would take 80 % of the height or more; this also keeps
  // the divisor below well above zero.
  if (headroomPixels < needed && needed < pixels * 0.8) {
    // Solves (upper - top) / (upper - lower) = needed / pixels for upper. With lower 0, top 30,
    // 300 pixels and 60 needed, upper is 30 / 0.8 = 37.5, and the 7.5 above the bar are 60 of the
    // 300 pixels.
    const double upper = (top - range.lower * needed / pixels) / (1 - needed / pixels);
    range.upper = std::max(range.upper, upper);
    plot->yAxis->setRange(range);
  }
  // Taken after the range may have grown, so that a row's height in axis units matches the scale
  // finally drawn.
  const double valuePerPixel = range.size() / pixels;

  for (int j = 0; j < order.size(); ++j) {
    const int i = order[j];
    auto *mark = new QCPItemText(plot);
    // Marks near the edge of the axes are drawn whole instead of being cut there.
    mark->setClipToAxisRect(false);
    mark->position->setType(QCPItemPosition::ptPlotCoords);
    // The bottom of the mark rests on its own bar's top in row 0 and is lifted by whole rows
    // otherwise.
    mark->position->setCoords(bars.x[i], bars.y[i] + rows[j] * rowPixels * valuePerPixel);
    mark->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mark->setText(texts[j]);
    styleWidthMark(mark);
    chart.marks << mark;
  }
}

// The legend's entries in as many columns as the chart's width holds, four
// at most, the rest in further rows: a narrow chart (a small window with the
// menu open) cuts no name.
void fitLegendColumns(QCustomPlot *plot) {
  // Runs from beforeReplot, ahead of that replot's layout, so a new column count already applies
  // to the frame about to be drawn.
  QCPLegend *legend = plot->legend;
  QList<QCPAbstractLegendItem *> items;
  // The grid can have empty cells, for which elementAt gives null; the cast passes null on and
  // they are skipped.
  for (int i = 0; i < legend->elementCount(); ++i)
    if (auto *item = qobject_cast<QCPAbstractLegendItem *>(legend->elementAt(i))) items << item;
  if (items.isEmpty()) return;
  const QMargins margins = legend->margins();
  const int available = plot->width() - margins.left() - margins.right();
  int columns = std::min(4, int(items.size()));
  // Tries the largest count first. If not even two columns fit, the loop ends at one without
  // measuring it.
  for (; columns > 1; --columns) {
    int width = legend->columnSpacing() * (columns - 1);
    for (int c = 0; c < columns; ++c) {
      int widest = 0;
      // Filled columns first, entry i stands in column i % columns: with six entries in four
      // columns, column 0 holds entries 0 and 4, and the wider of them sets its width.
      for (int i = c; i < items.size(); i += columns) widest = std::max(widest, items[i]->minimumOuterSizeHint().width());
      width += widest;
    }
    if (width <= available) break;
  }
  // The entries are rearranged only when the count changes, not at each replot.
  if (legend->wrap() != columns) {
    legend->setWrap(columns);
    legend->setFillOrder(QCPLegend::foColumnsFirst, true);  // the entries laid out again in that order
  }
  legend->setMaximumSize(legend->minimumOuterSizeHint());
}

}  // namespace

ProfileChart makeProfileChart(QWidget *parent) {
  ProfileChart chart;
  chart.plot = makeChart(parent, QStringLiteral("Chart2"), Texts::tr("Distância (m)"), Texts::tr("Massa (g)"),
                         kProfileGrid, 21);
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

// The series is taken by value, so the caller's masses stay as they are; the distances are not
// touched.
SeriesData asRates(SeriesData masses, double areaM2) {
  for (double &y : masses.y) y = rateOf(y, areaM2);
  return masses;
}

SeriesData profileBars(const QVector<ResultRow> &rows, std::optional<double> trayAreaM2) {
  const SeriesData masses = profileSeries(rows);
  return trayAreaM2 ? asRates(masses, *trayAreaM2) : masses;
}

namespace {

// The profile in kg/ha told in words, as the profile in grams is.
QString profileRateDescription(const SeriesData &bars, const QLocale &locale) {
  const QString chart =
      Texts::tr("Gráfico de barras do perfil médio de distribuição: dose (kg/ha) por distância (m)");
  // Returns before first(), last() and the extremes are read, which an empty series does not have.
  if (bars.size() == 0) return chart + Texts::tr(", sem dados.");
  const auto number = [&locale](double v) { return formatGeneral(roundTo(v, 2), locale); };
  // On ties minmax_element gives the first lowest and the last highest value, which decides the
  // distances told.
  const auto [lowest, highest] = std::minmax_element(bars.y.begin(), bars.y.end());
  // Turns a position in y into the distance at the same index of x.
  const auto at = [&bars](QVector<double>::const_iterator it) { return bars.x[int(it - bars.y.begin())]; };
  const QString count = bars.size() == 1 ? Texts::tr("1 barra") : Texts::tr("%1 barras").arg(bars.size());
  // One arg call with all the texts replaces the markers in a single pass, so a % inside an
  // inserted text is not taken for a marker.
  return Texts::tr("%1, %2 de %3 m a %4 m. Maior dose: %5 kg/ha a %6 m. Menor dose: %7 kg/ha a %8 m.")
      .arg(chart, count, number(bars.x.first()), number(bars.x.last()), number(*highest), number(at(highest)),
           number(*lowest), number(at(lowest)));
}

}  // namespace

// Does not replot: the new bars appear with the replot that ends setProfileSpans.
void plotProfile(const ProfileChart &chart, const QVector<ResultRow> &rows, std::optional<double> trayAreaM2) {
  chart.bars->data()->clear();
  const SeriesData bars = profileBars(rows, trayAreaM2);
  chart.bars->setData(bars.x, bars.y);
  chart.bars->setWidth(barWidth(bars.x));
  chart.plot->yAxis->setLabel(trayAreaM2 ? Texts::tr("Dose (kg/ha)") : Texts::tr("Massa (g)"));
  chart.plot->setLocale(chartLocale());
  chart.plot->setAccessibleDescription(trayAreaM2 ? profileRateDescription(bars, chartLocale())
                                                  : profileChartDescription(rows, chartLocale()));
}

// The bars are worked out again here, so trayAreaM2 must be the one given to plotProfile;
// otherwise the axis would be scaled for grams under bars in kg/ha, or the reverse. The compared
// series are used as they come and must already be in that unit.
void setProfileSpans(const ProfileChart &chart, const QVector<ResultRow> &rows, const QVector<SeriesData> &compared,
                     std::optional<double> trayAreaM2) {
  const ChartSpans spans = profileSpansWith(profileBars(rows, trayAreaM2), compared);
  chart.plot->xAxis->setRange(spans.x.lower, spans.x.upper);
  chart.plot->yAxis->setRange(spans.y.lower, spans.y.upper);
  chart.plot->replot();
}

CvChart makeCvChart(QWidget *parent) {
  CvChart chart;
  QCustomPlot *plot = makeChart(parent, QStringLiteral("Chart1"), Texts::tr("Distância (m)"),
                                Texts::tr("Coeficiente de Variação (%)"), kCvGrid, 21);
  chart.plot = plot;
  plot->yAxis->setTickLabelFont(fonts::ui(14));
  chart.direito = patternLine(plot, QStringLiteral("Series1"), Pattern::AltDireito);
  chart.esquerdo = patternLine(plot, QStringLiteral("Series2"), Pattern::AltEsquerdo);
  chart.continuo = patternLine(plot, QStringLiteral("Series3"), Pattern::Continuo);
  QCPBars *suggestions = new QCPBars(plot->xAxis, plot->yAxis);
  chart.suggestions = suggestions;
  suggestions->setObjectName(QStringLiteral("Series4"));
  suggestions->setName(Texts::tr("Sugestões de Largura"));
  suggestions->setPen(Qt::NoPen);
  suggestions->setBrush(QColor::fromRgba(kSuggestion));
  // A thin line at any zoom: a fixed width in pixels.
  suggestions->setWidthType(QCPBars::wtAbsolute);
  suggestions->setWidth(3);
  suggestions->setVisible(false);

  placeLegendUnderAxes(plot);
  // A new plottable enters the legend by itself. This one stays out until plotCv has suggestions
  // to show.
  suggestions->removeFromLegend();
  return chart;
}

// Continuo leaves the switch for the final return, so the function has a result on each path while
// the switch still names the patterns one by one.
QRgb patternColour(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return kDireito;
    case Pattern::AltEsquerdo: return kEsquerdo;
    case Pattern::Continuo: break;
  }
  return kContinuo;
}

QString patternTitle(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return Texts::tr("Alternado Direito");
    case Pattern::AltEsquerdo: return Texts::tr("Alternado Esquerdo");
    case Pattern::Continuo: break;
  }
  return Texts::tr("Contínuo");
}

QCPGraph *patternLine(QCustomPlot *plot, const QString &objectName, Pattern pattern) {
  QCPGraph *g = plot->addGraph();
  g->setObjectName(objectName);
  g->setName(patternTitle(pattern));
  g->setPen(QPen(QColor::fromRgba(patternColour(pattern)), 2));
  g->setLineStyle(QCPGraph::lsLine);
  return g;
}

// Call it once per plot: it adds a layout row and connects a handler each time.
void placeLegendUnderAxes(QCustomPlot *plot) {
  QCPLegend *legend = plot->legend;
  legend->setVisible(true);
  // take releases the legend from the inset layout without deleting it; the new row then owns it.
  plot->axisRect()->insetLayout()->take(legend);
  auto *legendRow = new QCPLayoutGrid;
  plot->plotLayout()->addElement(1, 0, legendRow);
  // A tiny stretch leaves nearly all the height to the axes.
  plot->plotLayout()->setRowStretchFactor(1, 0.001);
  // Empty elements on both sides share the spare width equally and so centre the legend.
  legendRow->addElement(0, 0, new QCPLayoutElement(plot));
  legendRow->addElement(0, 1, legend);
  legendRow->addElement(0, 2, new QCPLayoutElement(plot));
  legendRow->setColumnStretchFactors({1, 0.001, 1});
  legend->setFillOrder(QCPLegend::foColumnsFirst);
  legend->setWrap(4);  // the compared tests' keys go to a second row
  // The plot is also the connection's context, so the handler ends with it.
  QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [plot] { fitLegendColumns(plot); });
  legend->setColumnSpacing(24);
  legend->setBrush(Qt::NoBrush);
  legend->setBorderPen(Qt::NoPen);
  legend->setFont(fonts::ui(14, true));
  legend->setTextColor(Qt::white);
  legend->setMargins(QMargins(10, 4, 10, 8));
  // Makes the maximum size count the margins, to match the outer size hint it is set from.
  legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
}

QFont widthMarkFont() { return fonts::ui(13, true); }

QMargins widthMarkPadding() { return QMargins(4, 1, 4, 1); }

// The font and padding must be those placeSuggestionMarks measures with, or the rows it chose
// would not fit the boxes drawn.
void styleWidthMark(QCPItemText *mark) {
  mark->setFont(widthMarkFont());
  mark->setColor(Qt::black);
  mark->setBrush(QColor::fromRgba(kMarkBox));
  mark->setPen(Qt::NoPen);
  mark->setPadding(widthMarkPadding());
}

// Appends to both lists without clearing them. The plot owns the graphs, so whoever draws the
// comparison again has to remove the old ones from it first.
void addComparedCurves(QCustomPlot *plot, const QVector<ComparedCurves> &tests, std::optional<Pattern> pattern,
                       QList<QCPGraph *> &series, QList<QCPGraph *> &keys) {
  const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
  for (const ComparedCurves &test : tests) {
    for (int p = 0; p < 3; ++p) {
      // The pattern's enum value serves as the index into styles, kPatterns and the curves, so the
      // three must keep the same order.
      if (pattern && int(*pattern) != p) continue;
      QCPGraph *g = plot->addGraph();
      // Names count from 1: test index 0 with the third pattern is "Series_Comparado1_3".
      g->setObjectName(QStringLiteral("Series_Comparado%1_%2").arg(test.index + 1).arg(p + 1));
      g->setName(test.label + QStringLiteral(" – ") + patternTitle(kPatterns[size_t(p)]));
      g->setPen(QPen(QColor::fromRgba(comparedColour(test.index, tagOf(plot))), 2, styles[p]));
      g->setLineStyle(QCPGraph::lsLine);
      g->setData(test.curves[size_t(p)].x, test.curves[size_t(p)].y);
      g->removeFromLegend();
      series << g;
    }
  }
  // The compared curves are told apart by their line style: one legend
  // entry per style shown, in the legend's colour (the tests' colours are
  // in the row under the chart).
  for (int p = 0; p < 3 && !tests.isEmpty(); ++p) {
    if (pattern && int(*pattern) != p) continue;
    // A graph without data: it draws no line and exists for its legend entry.
    QCPGraph *key = plot->addGraph();
    key->setObjectName(QStringLiteral("Legenda_Comparados%1").arg(p + 1));
    key->setName(Texts::tr("Comparados – %1").arg(patternTitle(kPatterns[size_t(p)])));
    key->setPen(QPen(plot->legend->textColor(), 2, styles[p]));
    keys << key;
  }
  plot->legend->setMaximumSize(plot->legend->minimumOuterSizeHint());
}

CvChartData plotCv(CvChart &chart, const QVector<ResultRow> &rows, std::optional<Pattern> pattern) {
  QCustomPlot *plot = chart.plot;
  for (QCPGraph *g : {chart.direito, chart.esquerdo, chart.continuo}) g->data()->clear();
  chart.suggestions->data()->clear();
  // A mark may already have been deleted with its plot item; the QPointer is then null. removeItem
  // deletes the others.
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
  // Hiding a plottable does not take its entry out of the legend, so that is done separately.
  // Adding one already listed changes nothing.
  if (d.suggestionsVisible)
    chart.suggestions->addToLegend();
  else
    chart.suggestions->removeFromLegend();
  // The legend keeps the width of its entries, centred under the axes.
  plot->legend->setMaximumSize(plot->legend->minimumOuterSizeHint());
  return d;
}

// Call it once after each plotCv: the marks are appended, and only plotCv removes the earlier
// ones. The ranges come first because the marks' pixel positions are read from them and the marks
// may then raise the upper limit.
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
  // A widget never shown gets no resize event: the chart is told its size,
  // so that its marks are laid out for it.
  void fit(QCustomPlot *plot) {
    plot->setGeometry(host.rect());
    plot->setViewport(plot->rect());
  }
  // Parent of the chart, which is destroyed with it, so the picture must be taken while this
  // object lives.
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
  // Must precede finishCvPlot, which reads pixel positions to stack the marks.
  offscreen.fit(chart.plot);
  const CvChartData plotted = plotCv(chart, rows, pattern);
  finishCvPlot(chart, plotted, {});
  return chartPicture(chart.plot, 0, size);
}

}  // namespace kov
