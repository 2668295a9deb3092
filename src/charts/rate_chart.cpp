/*
 * Draws the applied rate against the application width for the three driving patterns, with the
 * suggested widths and their rates in a panel beside the chart. showRates takes an analysis, loads
 * the curves, works out the axis top and where each curve meets the set rate, and keeps these in
 * members. It then fills the panel and calls placeMarks, which turns the kept values into marks,
 * their lines and a caption at pixel positions. A resize of the plot calls placeMarks again from
 * the same members, so they must be complete before the layout is touched.
 */
#include "charts/rate_chart.h"

#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "core/analysis/analysis.h"
#include "core/analysis/best_widths.h"
#include "core/app/fonts.h"
#include "core/app/numbers.h"
#include "core/charts/comparison.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <qcustomplot.h>

namespace kov {

namespace {

// The context of the texts outside RateView.
struct Texts {
  // Gives this plain struct a static tr() without making it a QObject. The context name is what
  // translations are looked up by, so changing it would lose them.
  Q_DECLARE_TR_FUNCTIONS(kov::charts)
};

constexpr QRgb kGrid = 0x44FFFFFF;       // as the CV chart's

QString number(double value) { return panelNumber(value); }

// The three patterns share one list of widths; p picks the rates, in the order right, left,
// continuous that the drawn lines also use.
SeriesData curveOf(const RateCurves &curves, int p) { return {curves.largura, curves.rate[size_t(p)]}; }

// Puts rate curves in the shape of the CV chart's data, so that cvSpansWith can work out the spans
// of this chart too. The array must hold right, left and continuous in that order.
CvChartData asPatternCurves(const std::array<SeriesData, 3> &curves) {
  CvChartData d;
  d.direito = curves[0];
  d.esquerdo = curves[1];
  d.continuo = curves[2];
  return d;
}

// The top of the rate axis. A curve climbs steeply towards the narrowest
// widths (at one tray's width a pass's whole catch falls on one tray), which
// would flatten the widths worth reading: the axis reaches the rates from a
// third of the widths on, the suggested widths' rates and half as much again
// as the set rate, and a curve rising higher leaves the top. Curves that
// never climb to twice that are shown whole.
double rateAxisTop(const QVector<SeriesData> &curves, const QVector<SuggestedWidthRate> &suggested,
                   std::optional<double> setRate, double wholeTop) {
  // With a set rate of 200 the top starts at 300. If nothing from the last two thirds of the
  // widths rises higher, the readable top is 300 * 1.12 = 336, and the axis is cut there only when
  // the whole top passes 672.
  double top = setRate ? *setRate * 1.5 : 0;
  // A curve of 30 points is read from index 10 on, which leaves out the steep part. Rates that are
  // not finite are passed over, as they would spoil the maximum.
  for (const SeriesData &c : curves)
    for (int i = c.size() / 3; i < c.size(); ++i)
      if (std::isfinite(c.y[i])) top = std::max(top, c.y[i]);
  for (const SuggestedWidthRate &s : suggested)
    if (std::isfinite(s.rate)) top = std::max(top, s.rate);
  const double readable = top * 1.12;
  // With no set rate and no usable rates the readable top is 0, and the whole top stands.
  return readable > 0 && wholeTop > 2 * readable ? readable : wholeTop;
}

// Joins the parts as a spoken list: "a", "a e b", "a, b e c". An empty list gives an empty text.
QString patternsSentence(const QStringList &parts) {
  if (parts.size() < 2) return parts.join(QString());
  return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + Texts::tr(" e ") + parts.last();
}

// The chart tells its view when it took another size: the marks are laid
// out again for it.
class RatePlot : public QCustomPlot {
 public:
  using QCustomPlot::QCustomPlot;
  // Stays empty until the view sets it, hence the test before the call: calling an empty
  // std::function throws.
  std::function<void()> resized;

 protected:
  void resizeEvent(QResizeEvent *event) override {
    // The base class goes first, so that the plot has its new size before the marks are measured
    // against it.
    QCustomPlot::resizeEvent(event);
    if (resized) resized();
  }
};

}  // namespace

QString rateUnavailableHint(bool hasResults) {
  return hasResults ? Texts::tr("Para ver a dose em kg/ha, informe o \"Comprimento do coletor\" na \"Ficha do "
                                "ensaio\": com a largura do coletor, ele dá a área de cada coletor.")
                    : Texts::tr("A dose em kg/ha aparece com os resultados do ensaio e o \"Comprimento do "
                                "coletor\" da \"Ficha do ensaio\".");
}

// Builds the parts once. The plot owns its lines and items and the view owns the plot, so the
// pointers kept here own nothing. The set rate's line and caption are only hidden and shown later,
// while the marks are made anew for each layout.
RateView::RateView(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Layout_DosePorLargura"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);

  auto *plot = new RatePlot(this);
  plot->setObjectName(QStringLiteral("Chart_Dose"));
  setTag(plot, 0);
  prepareChart(plot, tr("Distância (m)"), tr("Dose aplicada (kg/ha)"), kGrid, 21);
  plot->resized = [this] { placeMarks(); };
  Chart_Dose = plot;
  plot->yAxis->setTickLabelFont(fonts::ui(14));
  Series_Dose1 = patternLine(plot, QStringLiteral("Series_Dose1"), Pattern::AltDireito);
  Series_Dose2 = patternLine(plot, QStringLiteral("Series_Dose2"), Pattern::AltEsquerdo);
  Series_Dose3 = patternLine(plot, QStringLiteral("Series_Dose3"), Pattern::Continuo);
  placeLegendUnderAxes(plot);

  Linha_DoseRegulada = new QCPItemStraightLine(plot);
  Linha_DoseRegulada->setObjectName(QStringLiteral("Linha_DoseRegulada"));
  Linha_DoseRegulada->setVisible(false);
  Lab_DoseRegulada = new QCPItemText(plot);
  Lab_DoseRegulada->setObjectName(QStringLiteral("Lab_DoseRegulada"));
  // Across, the caption is placed by a fraction of the axes, 0 at the left edge and 1 at the
  // right, so it keeps its end whatever the widths shown. Up and down it follows the rate itself.
  Lab_DoseRegulada->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
  Lab_DoseRegulada->position->setTypeY(QCPItemPosition::ptPlotCoords);
  Lab_DoseRegulada->setFont(fonts::ui(13, true));
  Lab_DoseRegulada->setPadding(QMargins(4, 1, 4, 1));
  Lab_DoseRegulada->setVisible(false);
  Lab_DoseRegulada->setLayer(QStringLiteral("legend"));  // over the marks' lines
  row->addWidget(plot, 1);

  // The panel: a white card framed in dark blue, as the program's boxes.
  m_panel = makeWidthsPanel(this,
                            {QStringLiteral("Layout_Doses"), QStringLiteral("Lab_Doses"),
                             QStringLiteral("Lab_Doses_Regulada"), QStringLiteral("Tab_Doses"),
                             QStringLiteral("Lab_Doses_Vazio"), QStringLiteral("Lab_Doses_Nota")},
                            tr("Doses nas larguras sugeridas"));
  Layout_Doses = m_panel.card;
  Lab_Doses = m_panel.title;
  Lab_Doses_Regulada = m_panel.summary;
  Tab_Doses = m_panel.table;
  Lab_Doses_Vazio = m_panel.empty;
  // Without a stretch the panel keeps its own width, and the chart, with stretch 1, takes the
  // rest.
  row->addWidget(Layout_Doses, 0, Qt::AlignTop);
}

// The marks run from the narrowest width to the widest, as placeMarks makes them in that order.
// One already deleted by the plot is left out.
QList<QCPItemText *> RateView::widthMarks() const {
  QList<QCPItemText *> marks;
  for (const QPointer<QCPItemText> &m : m_marks)
    if (m) marks << m.data();
  return marks;
}

void RateView::setScheme(int tag) {
  if (tagOf(Chart_Dose) == tag) return;
  // toggledScheme is given the opposite tag, as it answers with the scheme that a switch from that
  // tag leads to. showRates asks for its colours in the same way.
  applyChartScheme(Chart_Dose, toggledScheme(tag == 1 ? 0 : 1));
  setTag(Chart_Dose, tag);
}

// removeItem deletes the item, and the guarded pointers turn null if the plot has deleted one by
// itself, so nothing is removed twice.
void RateView::clearMarks() {
  QCustomPlot *plot = Chart_Dose;
  for (const QPointer<QCPItemText> &m : m_marks)
    if (m) plot->removeItem(m.data());
  for (const QPointer<QCPItemLine> &l : m_markLines)
    if (l) plot->removeItem(l.data());
  m_marks.clear();
  m_markLines.clear();
}

void RateView::showRates(const Analysis &analysis, double areaM2, std::optional<double> setRate,
                         const QVector<ComparedCurves> &compared, std::optional<Pattern> pattern) {
  QCustomPlot *plot = Chart_Dose;
  // removeGraph deletes the curves, so both lists are emptied before addComparedCurves fills them
  // again. The view's own three lines stay and only get new data.
  for (QCPGraph *g : m_compared + m_keys) plot->removeGraph(g);
  m_compared.clear();
  m_keys.clear();
  // Written as a negation so that NaN is dropped along with zero and negative rates. From here on
  // a set rate is a positive number or absent.
  if (setRate && !(*setRate > 0)) setRate.reset();
  const RateCurves curves = rateCurves(analysis, areaM2);
  const QVector<SuggestedWidthRate> suggested = suggestedWidthRates(analysis, areaM2, setRate);
  QCPGraph *lines[] = {Series_Dose1, Series_Dose2, Series_Dose3};
  for (int p = 0; p < 3; ++p) lines[p]->setData(curves.largura, curves.rate[size_t(p)]);
  addComparedCurves(plot, compared, pattern, m_compared, m_keys);

  // The widths as the CV chart spans them; the rates from 0 to the top
  // worth reading.
  QVector<CvChartData> others;
  // The curves that decide the top of the rate axis: the three of this test, and of each compared
  // test only the chosen pattern, or all three when none is chosen.
  QVector<SeriesData> every;
  for (int p = 0; p < 3; ++p) every << curveOf(curves, p);
  for (const ComparedCurves &c : compared) {
    others << asPatternCurves(c.curves);
    for (int p = 0; p < 3; ++p)
      if (!pattern || int(*pattern) == p) every << c.curves[size_t(p)];
  }
  const ChartSpans spans =
      cvSpansWith(asPatternCurves({curveOf(curves, 0), curveOf(curves, 1), curveOf(curves, 2)}), others);
  const ChartScheme scheme = toggledScheme(tagOf(plot) == 1 ? 0 : 1);
  plot->setLocale(chartLocale());
  plot->xAxis->setRange(spans.x.lower, spans.x.upper);
  m_rateTop = rateAxisTop(every, suggested, setRate, spans.y.upper);
  m_setRate = setRate;
  m_markWidths.clear();
  m_markPatterns.clear();

  const QColor text = QColor::fromRgba(scheme.text);
  Linha_DoseRegulada->setVisible(setRate.has_value());
  Lab_DoseRegulada->setVisible(setRate.has_value());
  QStringList met;
  if (setRate) {
    // The item is an endless line through two points, so any two different widths at the same rate
    // give a level line across the whole chart.
    Linha_DoseRegulada->point1->setCoords(0, *setRate);
    Linha_DoseRegulada->point2->setCoords(1, *setRate);
    Linha_DoseRegulada->setPen(QPen(text, 2, Qt::DashLine));
    Lab_DoseRegulada->setColor(text);
    QColor behind = QColor::fromRgba(scheme.window);
    behind.setAlphaF(0.85);
    Lab_DoseRegulada->setBrush(behind);
    for (Pattern p : kPatterns) {
      const int i = patternIndex(p);
      // A pattern gets at most one mark, and none when widthAtRate finds no width for the set
      // rate. The width and pattern lists grow together and are read by the same index in
      // placeMarks.
      if (const std::optional<double> w = widthAtRate(curves.largura, curves.rate[size_t(i)], *setRate)) {
        m_markWidths << *w;
        m_markPatterns << p;
        met << tr("a %1 m no %2").arg(number(*w), patternTitle(p));
      }
    }
  }

  // The chart in words for assistive technology.
  QString words = tr("Gráfico de linhas da dose aplicada (kg/ha) por largura de aplicação (m)");
  if (!curves.largura.isEmpty())
    words += tr(", de %1 m a %2 m: uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.")
                 .arg(number(curves.largura.first()), number(curves.largura.last()));
  else
    words += tr(", sem dados.");
  if (setRate)
    words += met.isEmpty() ? tr(" Dose regulada: %1 kg/ha, que nenhum percurso aplica nessas larguras.")
                                 .arg(number(*setRate))
                           : tr(" Dose regulada: %1 kg/ha, aplicada %2.").arg(number(*setRate), patternsSentence(met));
  else
    words += tr(" Sem dose regulada na ficha do ensaio.");
  plot->setAccessibleDescription(words);

  // The panel first: the chart takes the width it leaves, and the marks are
  // laid out for that width.
  fillPanel(suggested, areaM2, setRate);
  // Applies the panel's new size at once rather than at the next event. This may resize the plot
  // and so run placeMarks already; the call after it covers the case where the plot's size stays
  // the same.
  layout()->activate();
  placeMarks();
}

// Lays out the marks in pixels and turns the result back into rates, so it has to run again
// whenever the plot's size or the rate range changes. It reads only the members left by showRates.
void RateView::placeMarks() {
  QCustomPlot *plot = Chart_Dose;
  clearMarks();
  // Starts again from the stored top, so that headroom added for an earlier size does not pile up.
  plot->yAxis->setRange(0, m_rateTop);
  if (!m_setRate) {
    plot->replot();
    return;
  }
  const double setRate = *m_setRate;
  const QVector<double> &widths = m_markWidths;
  const QVector<Pattern> &patterns = m_markPatterns;
  plot->replot();  // lays out the axis rectangle for the pixel positions
  const QFontMetrics metrics(widthMarkFont());
  const QMargins padding = widthMarkPadding();
  QVector<int> order(widths.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices, not widths, so that each width keeps its pattern: widths 30, 24, 27 give the
  // order 1, 2, 0. Below, texts, centres, extents and rows go by the place j from left to right,
  // while widths and patterns go by i = order[j].
  std::sort(order.begin(), order.end(), [&widths](int a, int b) { return widths[a] < widths[b]; });
  QVector<double> centres, extents;
  QStringList texts;
  for (int i : order) {
    texts << number(widths[i]);
    centres << plot->xAxis->coordToPixel(widths[i]);
    // The pattern's border adds two pixels each side.
    extents << metrics.horizontalAdvance(texts.last()) + padding.left() + padding.right() + 4;
  }
  const QVector<int> rows = labelRows(centres, extents, 4);
  const int rowCount = rows.isEmpty() ? 0 : *std::max_element(rows.begin(), rows.end()) + 1;
  const double rowPixels = metrics.height() + padding.top() + padding.bottom() + 7;
  // At least 1, as a chart that has no height yet would otherwise lead to a division by zero.
  const double pixels = std::max(1, plot->axisRect()->height());
  QCPRange range = plot->yAxis->range();
  // Headroom above the set rate for every row of marks.
  const double needed = rowCount * rowPixels + 4;
  // The new top leaves exactly the needed pixels above the set rate. With a rate of 200, 400
  // pixels of height and 100 needed, it is 200 / (1 - 0.25) = 266.7, and the 66.7 above the line
  // take 100 pixels. Marks needing 80 % of the height or more leave the range alone, since the
  // curves would be squashed and the divisor would near zero.
  if ((range.upper - setRate) / range.size() * pixels < needed && needed < pixels * 0.8) {
    range.upper = std::max(range.upper, (setRate - range.lower * needed / pixels) / (1 - needed / pixels));
    plot->yAxis->setRange(range);
  }
  // Taken after the range may have grown, as the marks' heights are worked out from it.
  const double valuePerPixel = range.size() / pixels;

  // The caption: under the line at its left end, where the curves run high
  // above it (they fall as the width grows), else wherever no mark or its
  // line stands: under it at the right end, then above it at either end; the
  // rate left out of it when the whole text finds no such place.
  const double lineY = plot->yAxis->coordToPixel(setRate);
  const QRect axes = plot->axisRect()->rect();
  QVector<QRectF> taken;
  for (int j = 0; j < order.size(); ++j) {
    const double boxTop = lineY - (rows[j] + 1) * rowPixels;
    // Two areas for each mark: a box from its top down to the set rate's line, lower rows
    // included, and a strip four pixels wide for its dashed line down to the axis. With rows of 25
    // pixels, a mark in row 1 takes the 50 pixels above the line.
    taken << QRectF(centres[j] - extents[j] / 2, boxTop, extents[j], (rows[j] + 1) * rowPixels)
          << QRectF(centres[j] - 2, boxTop, 4, axes.bottom() - boxTop);
  }
  const QFontMetrics captionMetrics(Lab_DoseRegulada->font());
  const struct {
    double x;
    Qt::Alignment alignment;
  } places[] = {{0, Qt::AlignLeft | Qt::AlignTop},
                {1, Qt::AlignRight | Qt::AlignTop},
                {0, Qt::AlignLeft | Qt::AlignBottom},
                {1, Qt::AlignRight | Qt::AlignBottom}};
  const QStringList captions{tr("Dose regulada: %1 kg/ha").arg(number(setRate)), tr("Dose regulada")};
  bool placed = false;
  for (const QString &caption : captions) {
    // The 8 and the 2 are the caption's own padding, 4 pixels at each side and 1 above and below.
    // They must change together with the padding set in the constructor, or the overlap test
    // measures the wrong box.
    const double w = captionMetrics.horizontalAdvance(caption) + 8;
    const double h = captionMetrics.height() + 2;
    for (const auto &place : places) {
      // Top alignment hangs the text under the line, bottom alignment stands it on the line. The
      // four places are tried with the full text before any is tried with the short one.
      const QRectF r(place.x == 0 ? axes.left() : axes.right() - w,
                     place.alignment & Qt::AlignTop ? lineY : lineY - h, w, h);
      if (std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); })) continue;
      Lab_DoseRegulada->setText(caption);
      Lab_DoseRegulada->position->setCoords(place.x, setRate);
      Lab_DoseRegulada->setPositionAlignment(place.alignment);
      placed = true;
      break;
    }
    if (placed) break;
  }
  // When every place is taken, the short text goes under the line at the left end, overlap or not.
  if (!placed) {
    Lab_DoseRegulada->setText(captions.last());
    Lab_DoseRegulada->position->setCoords(0, setRate);
    Lab_DoseRegulada->setPositionAlignment(places[0].alignment);
  }

  // The lines first: a mark stacked above a close one covers its line.
  for (int j = 0; j < order.size(); ++j) {
    const int i = order[j];
    auto *line = new QCPItemLine(plot);
    line->start->setCoords(widths[i], range.lower);
    // Ends at the lower edge of its mark. At 0.75 kg/ha per pixel and rows of 24 pixels, a mark in
    // row 1 stands 18 kg/ha above the set rate.
    line->end->setCoords(widths[i], setRate + rows[j] * rowPixels * valuePerPixel);
    line->setPen(QPen(QColor::fromRgba(patternColour(patterns[i])), 2, Qt::DashLine));
    m_markLines << line;
  }
  for (int j = 0; j < order.size(); ++j) {
    const int i = order[j];
    const QColor colour = QColor::fromRgba(patternColour(patterns[i]));
    const double top = setRate + rows[j] * rowPixels * valuePerPixel;
    auto *mark = new QCPItemText(plot);
    mark->setObjectName(QStringLiteral("Marca_Dose%1").arg(patternIndex(patterns[i]) + 1));
    // Lets a mark close to either end of the width axis show whole instead of being cut at the
    // edge of the axes.
    mark->setClipToAxisRect(false);
    mark->position->setType(QCPItemPosition::ptPlotCoords);
    mark->position->setCoords(widths[i], top);
    mark->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mark->setText(texts[j]);
    styleWidthMark(mark);
    // Set after the shared style, so that the border keeps the pattern's colour.
    mark->setPen(QPen(colour, 2));
    m_marks << mark;
  }
  plot->replot();
}

// Builds the panel's text and table from the suggested widths. The two columns on deviation and
// tolerance exist only with a set rate, and the cells of a row must keep the order of the columns.
void RateView::fillPanel(const QVector<SuggestedWidthRate> &rates, double areaM2, std::optional<double> setRate) {
  const QString area = tr("Área do coletor: %1 m²").arg(formatGeneral(roundTo(areaM2, 4)));
  const QString summary = (setRate ? tr("Dose regulada: %1 kg/ha").arg(number(*setRate))
                                   : tr("Sem dose regulada na ficha do ensaio")) +
                          QLatin1Char('\n') + area;
  QVector<PanelColumn> columns{
      {tr("Largura\n(m)"), QString()}, {tr("CV\n(%)"), QString()}, {tr("Dose\n(kg/ha)"), QString()}};
  if (setRate)
    columns << PanelColumn{tr("Desvio\n(%)"), QString()} << PanelColumn{tr("90–110 %\nda dose"), QString()};
  // A group per pattern, a row per suggested width of it.
  QVector<PanelGroup> groups;
  for (const SuggestedWidthRate &r : rates) {
    // A new group starts whenever the pattern changes from one row to the next, so the rates must
    // arrive with each pattern's widths together; otherwise a pattern would get several groups.
    if (groups.isEmpty() || groups.last().pattern != r.pattern) groups << PanelGroup{r.pattern, {}, QString()};
    QVector<PanelCell> cells{{number(r.width), QColor()},
                             {std::isnan(r.cv) ? QStringLiteral("—") : number(r.cv), QColor()},
                             {number(r.rate), QColor()}};
    if (setRate && r.deviation) {
      const QString deviation = number(*r.deviation);
      // The sign is decided on the value rounded to two decimals, so a deviation of 0.004 gets no
      // plus. A negative one brings its own minus.
      cells << PanelCell{roundTo(*r.deviation, 2) > 0 ? QLatin1Char('+') + deviation : deviation, QColor()}
            << PanelCell{r.withinTolerance ? tr("Sim") : tr("Não"),
                         QColor::fromRgba(r.withinTolerance ? kPanelGood : kPanelBad)};
    }
    groups.last().rows << cells;
  }
  fillWidthsPanel(m_panel, summary, columns, groups);
}

// Takes the whole view, chart and panel together, in the scheme the chart has now.
QImage RateView::picture() { return widgetPicture(this, tagOf(Chart_Dose)); }

}  // namespace kov
