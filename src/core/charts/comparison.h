#pragma once
// Saved tests compared with the current one: a test file read and analysed on
// its own, the series it adds to the profile and CV charts, and the rules
// that refuse a comparison (a file that is not a test, a test with empty
// trays, one test too many, widths that do not meet the current axis).
// Plain computation; the chart and simulation screens show the results.

#include "core/analysis/analysis.h"
#include "core/charts/chart_data.h"

#include <QRgb>
#include <QString>
#include <QVector>

namespace kov {

// At most this many saved tests are compared with the current one.
inline constexpr int kMaxComparedTests = 3;

struct ComparedTest {
  QString path;
  QString label;     // shown beside the chart: the test's name, or its file's name without folder and extension
  QString testName;  // the report's name saved with the test (may be empty)
  Analysis analysis; // the test's own analysis, without a CV limit
};

// Reads the test file at `path` and analyses it as the results screen would.
// Raises UserError with the message to show: the reader's for a file that is
// not a test or cannot be read, and a message naming the file for a test
// whose masses are not all filled in.
ComparedTest loadComparedTest(const QString &path);

// The reason a test cannot join the comparison (empty when it can): the list
// is full, the same file is already compared, or its widths do not meet the
// current test's axis (`currentWidths`, the Largura values of the current
// table).
QString comparisonRefusal(const ComparedTest &candidate, const QVector<ComparedTest> &compared,
                          const QVector<double> &currentWidths);
// The widths (Largura) of the rows of a table, the axis a comparison must meet.
QVector<double> rowWidths(const QVector<ResultRow> &rows);
// The message for a fourth test, also shown before any file is asked for.
QString comparisonFullNotice();

// Series of a compared test, from the rows of its own table exactly as the
// current test's are drawn: x = Largura (k tray widths in metres), so tests of
// different tray widths share the metre axis.
SeriesData comparedProfile(const ComparedTest &test);
CvChartData comparedCvCurves(const ComparedTest &test);

// The axes of a chart holding the current test and the compared ones: the
// current test's spans (profileChartSpans, cvChartSpans) widened to every
// compared point.
ChartSpans profileSpansWith(const SeriesData &current, const QVector<SeriesData> &compared);
ChartSpans cvSpansWith(const CvChartData &current, const QVector<CvChartData> &compared);

// Colour of the i-th compared test (0..2) in the chart's scheme (Tag 0 dark,
// 1 light): bright tints on the dark window, deep shades on the white one.
QRgb comparedColour(int index, int schemeTag);

}  // namespace kov
