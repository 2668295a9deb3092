#pragma once
// What the two chart screens draw, taken from the rows of the results table,
// and the rules they share: colour schemes and the name of a saved picture.
// Plain computation; the screens hand the result to the plotting widget.

#include "core/analysis/result_types.h"

#include <QRgb>
#include <QString>
#include <QVector>
#include <optional>

namespace kov {

// Points of one series; the plotting widget keeps them ordered by x.
struct SeriesData {
  QVector<double> x, y;
  int size() const { return x.size(); }
  void append(double px, double py) { x.append(px); y.append(py); }
};

// Profile chart: one bar per row at x = Largura, height = Peso.
SeriesData profileSeries(const QVector<ResultRow> &rows);

// Whether two readings of the results table hold the same figures (a CV read
// as NaN equals NaN): a chart already showing `a` need not be drawn again.
bool sameRows(const QVector<ResultRow> &a, const QVector<ResultRow> &b);

// Which pattern's suggestions the CV chart shows: the first switch that is
// on, in the order D, E, C; none when all are off.
std::optional<Pattern> suggestedPattern(bool switchD, bool switchE, bool switchC);

struct CvChartData {
  SeriesData direito, esquerdo, continuo;  // x = Largura, y = the pattern's CV
  SeriesData suggestions;                  // x = best width, y = M_CV
  bool suggestionsVisible = false;
};
// Rows whose best-width column of the chosen pattern or M_CV is NULL give no
// suggestion. A CV stored as NULL (undefined) reads as NaN and leaves a gap.
CvChartData cvChartData(const QVector<ResultRow> &rows, std::optional<Pattern> pattern);

// Width of the profile bars: 80 % of the smallest distance between distinct
// positions, so neighbouring bars never overlap; 1 for fewer than two.
double barWidth(const QVector<double> &x);

// Axis range with a margin around the finite values; [0, 1] when none.
struct AxisSpan {
  double lower = 0, upper = 1;
};
AxisSpan keySpan(const QVector<double> &x, double margin);
// From 0 (or the lowest negative value) up to the highest value plus headroom.
AxisSpan valueSpan(const QVector<double> &y, double headroomFraction);

struct ChartSpans {
  AxisSpan x, y;
};
// Profile chart: a bar's width beyond the outer bars, 8 % above the tallest.
ChartSpans profileChartSpans(const SeriesData &bars);
// CV chart: half the spacing of the widths beyond the first and last (a lone
// width gets 0,625 m), 12 % above the highest CV or suggestion.
ChartSpans cvChartSpans(const CvChartData &data);

// Rows for labels centred at the given pixel positions (with their widths) so
// that no two labels in one row overlap: each label takes the lowest row whose
// last label ends at least `gap` pixels before it starts. Labels are taken in
// the order given (ascending x).
QVector<int> labelRows(const QVector<double> &centres, const QVector<double> &widths, double gap);

// Colour scheme of a chart screen, chosen by the chart's Tag (0 dark, 1 light).
struct ChartScheme {
  int tag = 0;
  QRgb window = 0;  // window fill, also the picture background
  QRgb text = 0;    // axis titles, labels, lines, legend and panel texts
  QRgb grid = 0;    // left-axis grid lines
};
// The scheme a toggle switches to from the current Tag: any Tag other than 0
// goes back to dark.
ChartScheme toggledScheme(int currentTag);
inline constexpr QRgb kDarkWindow = 0xFF212121;
inline constexpr QRgb kLightWindow = 0xFFFFFFFF;
// Picture background for a chart's Tag: white when 1, dark otherwise.
QRgb pictureBackground(int tag);

// The file a chart is saved to: the chosen name with ".png" appended unless it
// already ends with it (in any letter case).
QString pngFileName(const QString &chosen);

}  // namespace kov
