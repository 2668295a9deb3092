/*
 * Turns result rows into the points, axis ranges, colours and label rows used to draw the charts.
 * profileSeries and cvChartData copy figures out of the rows in table order, and the span
 * functions then work on those points alone. Non-finite values stay in the series but are skipped
 * when spacing and ranges are measured, so an undefined CV cannot distort an axis.
 */
#include "core/charts/chart_data.h"

#include <algorithm>
#include <cmath>

namespace kov {

SeriesData profileSeries(const QVector<ResultRow> &rows) {
  SeriesData s;
  for (const ResultRow &r : rows) s.append(r.largura, r.peso);
  return s;
}

std::optional<Pattern> suggestedPattern(bool switchD, bool switchE, bool switchC) {
  if (switchD) return Pattern::AltDireito;
  if (switchE) return Pattern::AltEsquerdo;
  if (switchC) return Pattern::Continuo;
  return std::nullopt;
}

CvChartData cvChartData(const QVector<ResultRow> &rows, std::optional<Pattern> pattern) {
  CvChartData d;
  for (const ResultRow &r : rows) {
    d.direito.append(r.largura, r.altDir);
    d.esquerdo.append(r.largura, r.altEsq);
    d.continuo.append(r.largura, r.continuo);
    if (!pattern) continue;
    const std::optional<double> &best = *pattern == Pattern::AltDireito    ? r.mAltDir
                                        : *pattern == Pattern::AltEsquerdo ? r.mAltEsq
                                                                           : r.mCont;
    if (best && r.mCv) d.suggestions.append(*best, *r.mCv);
  }
  d.suggestionsVisible = pattern.has_value();
  return d;
}

namespace {

// Smallest distance between distinct finite positions; 0 for fewer than two.
double smallestSpacing(const QVector<double> &x) {
  QVector<double> sorted;
  // NaN has to be dropped before sorting, because it has no order and std::sort needs one.
  for (double v : x)
    if (std::isfinite(v)) sorted.append(v);
  std::sort(sorted.begin(), sorted.end());
  double gap = 0;
  for (int i = 1; i < sorted.size(); ++i) {
    const double d = sorted[i] - sorted[i - 1];
    // Repeated positions give d = 0 and are skipped; gap == 0 means no distance has been found
    // yet. Positions 1, 1, 1.5, 3 give 0.5.
    if (d > 0 && (gap == 0 || d < gap)) gap = d;
  }
  return gap;
}

}  // namespace

double barWidth(const QVector<double> &x) {
  const double gap = smallestSpacing(x);
  return gap > 0 ? gap * 0.8 : 1.0;
}

AxisSpan keySpan(const QVector<double> &x, double margin) {
  bool any = false;
  double lo = 0, hi = 0;
  for (double v : x) {
    if (!std::isfinite(v)) continue;
    lo = any ? std::min(lo, v) : v;
    hi = any ? std::max(hi, v) : v;
    any = true;
  }
  if (!any) return {};
  return {lo - margin, hi + margin};
}

AxisSpan valueSpan(const QVector<double> &y, double headroomFraction) {
  double lo = 0, hi = 0;
  for (double v : y) {
    if (!std::isfinite(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Both ends start at 0, so this holds only when no finite value differs from 0; the unit range
  // keeps the axis from having zero length.
  if (hi <= lo) return {lo, lo + 1};
  // Headroom is a fraction of the full range: -2 to 10 with 0.08 ends at 10 + 12 * 0.08 = 10.96.
  return {lo, hi + (hi - lo) * headroomFraction};
}

ChartSpans profileChartSpans(const SeriesData &bars) {
  return {keySpan(bars.x, barWidth(bars.x)), valueSpan(bars.y, 0.08)};
}

ChartSpans cvChartSpans(const CvChartData &data) {
  // cvChartData gives the three curves the same x values, so those of direito stand for them all.
  const QVector<double> xs = data.direito.x + data.suggestions.x;
  const QVector<double> ys = data.direito.y + data.esquerdo.y + data.continuo.y + data.suggestions.y;
  const double spacing = smallestSpacing(xs);
  return {keySpan(xs, spacing > 0 ? spacing / 2 : 0.625), valueSpan(ys, 0.12)};
}

// Example with gap 4 and widths of 30: centres 10, 30, 60 start at -5, 15, 45. The second would
// hit the first, which ends at 25, and goes to row 1; the third fits row 0 again. widths needs an
// entry for each centre.
QVector<int> labelRows(const QVector<double> &centres, const QVector<double> &widths, double gap) {
  QVector<int> rows;
  QVector<double> rowEnds;  // right edge of the last label of each row
  for (int i = 0; i < centres.size(); ++i) {
    const double left = centres[i] - widths[i] / 2;
    int row = 0;
    while (row < rowEnds.size() && rowEnds[row] + gap > left) ++row;
    if (row == rowEnds.size()) rowEnds.append(0);
    rowEnds[row] = centres[i] + widths[i] / 2;
    rows.append(row);
  }
  return rows;
}

ChartScheme toggledScheme(int currentTag) {
  if (currentTag != 0) return {0, kDarkWindow, 0xFFFFFFFF, 0x60FFFFFF};
  return {1, kLightWindow, 0xFF000000, 0x60000000};
}

QRgb pictureBackground(int tag) { return tag == 1 ? kLightWindow : kDarkWindow; }

QString pngFileName(const QString &chosen) {
  if (chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return chosen;
  return chosen + QStringLiteral(".png");
}

namespace {

// NaN differs from itself under ==, so without the second test a table with an undefined CV would
// not equal its own copy.
bool sameFigure(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameFigure(const std::optional<double> &a, const std::optional<double> &b) {
  return a.has_value() == b.has_value() && (!a || sameFigure(*a, *b));
}

}  // namespace

bool sameRows(const QVector<ResultRow> &a, const QVector<ResultRow> &b) {
  // With both end iterators given, std::equal returns false for lists of different length and true
  // for two empty ones.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ResultRow &x, const ResultRow &y) {
    return sameFigure(x.coletor, y.coletor) && sameFigure(x.largura, y.largura) && sameFigure(x.altDir, y.altDir) &&
           sameFigure(x.altEsq, y.altEsq) && sameFigure(x.continuo, y.continuo) && sameFigure(x.peso, y.peso) &&
           sameFigure(x.mAltDir, y.mAltDir) && sameFigure(x.mAltEsq, y.mAltEsq) && sameFigure(x.mCont, y.mCont) &&
           sameFigure(x.mCv, y.mCv);
  });
}

}  // namespace kov
