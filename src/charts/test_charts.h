#pragma once
// The two charts of a test's results, built and plotted the same way on their
// screens and offscreen for the report of a saved test: the mean profile as
// bars, and the CV of the three driving patterns with the suggested widths of
// one pattern as thin bars carrying their width marks.

#include "core/analysis/result_types.h"
#include "core/charts/chart_data.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <array>
#include <optional>

class QCustomPlot;
class QCPBars;
class QCPGraph;
class QCPItemText;
class QWidget;

namespace kov {

struct ProfileChart {
  QCustomPlot *plot = nullptr;  // "Chart2"; Tag: 0 dark scheme, 1 light
  QCPBars *bars = nullptr;      // "Series4"
};

// The profile chart on `parent`, in the dark scheme, with nothing plotted.
ProfileChart makeProfileChart(QWidget *parent);
// The bars of the rows: the mass per tray, or with the area of a tray (m²)
// the rate it stands for (kg/ha).
SeriesData profileBars(const QVector<ResultRow> &rows, std::optional<double> trayAreaM2 = std::nullopt);
// A series of masses as rates on trays of `areaM2`.
SeriesData asRates(SeriesData masses, double areaM2);
// The bars of the rows (as profileBars), the vertical axis's title ("Massa
// (g)" or "Dose (kg/ha)"), in the chart's locale and with its description
// for screen readers; the axes are left to setProfileSpans.
void plotProfile(const ProfileChart &chart, const QVector<ResultRow> &rows,
                 std::optional<double> trayAreaM2 = std::nullopt);
// The axes around the test's bars and the compared profiles, then a replot.
void setProfileSpans(const ProfileChart &chart, const QVector<ResultRow> &rows, const QVector<SeriesData> &compared,
                     std::optional<double> trayAreaM2 = std::nullopt);

struct CvChart {
  QCustomPlot *plot = nullptr;       // "Chart1"; Tag: 0 dark scheme, 1 light
  QCPGraph *direito = nullptr;       // "Series1", "Alternado Direito"
  QCPGraph *esquerdo = nullptr;      // "Series2", "Alternado Esquerdo"
  QCPGraph *continuo = nullptr;      // "Series3", "Contínuo"
  QCPBars *suggestions = nullptr;    // "Series4", "Sugestões de Largura"
  QList<QPointer<QCPItemText>> marks;  // the suggestions' width marks, left to right
};

// The CV chart on `parent`, in the dark scheme, its legend in a row under the
// axes, with nothing plotted.
CvChart makeCvChart(QWidget *parent);
// The test's three curves and the suggestions of `pattern` (none without
// one); the previous marks are removed. Returns what was plotted, for
// finishCvPlot.
CvChartData plotCv(CvChart &chart, const QVector<ResultRow> &rows, std::optional<Pattern> pattern);
// The axes around the test's curves and the compared ones, the marks above
// the suggestion bars (with room made for them), then a replot.
void finishCvPlot(CvChart &chart, const CvChartData &plotted, const QVector<CvChartData> &compared);

// The colour of a pattern's line on the CV and rate charts.
QRgb patternColour(Pattern pattern);
// A line of a pattern, in its colour, named as the legend shows it.
QCPGraph *patternLine(QCustomPlot *plot, const QString &objectName, Pattern pattern);
// The name of a pattern as the legends show it ("Alternado Direito").
QString patternTitle(Pattern pattern);

// The legend in its own row under the axes, its entries side by side in as
// many columns as the chart's width holds.
void placeLegendUnderAxes(QCustomPlot *plot);

// The width marks' look: black bold text on a pale box.
QFont widthMarkFont();
QMargins widthMarkPadding();
void styleWidthMark(QCPItemText *mark);

// The curves of a compared test on a chart of the three patterns.
struct ComparedCurves {
  int index = 0;  // its place in the comparison: its colour and its series' names
  QString label;
  std::array<SeriesData, 3> curves;  // by patternIndex
};
// Adds the compared tests' curves, in each test's colour (for the chart's
// scheme), one line style per pattern (solid, dashed, dotted in the
// patterns' order), for `pattern` alone or for all three, to `series`; then
// one legend entry per style shown, in the legend's colour, to `keys`.
void addComparedCurves(QCustomPlot *plot, const QVector<ComparedCurves> &tests, std::optional<Pattern> pattern,
                       QList<QCPGraph *> &series, QList<QCPGraph *> &keys);

// The pictures of a test's charts for the report of a saved test, drawn
// offscreen without their screens, in the dark scheme at `size`: the profile,
// and the CV with the suggestions of `pattern`.
QImage profilePicture(const QVector<ResultRow> &rows, QSize size);
QImage cvPicture(const QVector<ResultRow> &rows, std::optional<Pattern> pattern, QSize size);

}  // namespace kov
