/*
 * Turns a saved test file into an analysed candidate, decides whether it may join the current test
 * on the charts, and supplies its series, axes and colour. Loading comes first, because the
 * refusal check reads the absolute path and the analysed widths that loading fills in. The chart
 * series are then built from the test's own result rows, and the axis functions take those series
 * to widen the current test's spans. The list of compared tests is passed in by the caller;
 * nothing is remembered between calls.
 */
#include "core/charts/comparison.h"

#include "core/analysis/batch.h"
#include "core/app/errors.h"
#include "core/app/numbers.h"
#include "core/setup/interpolation.h"
#include "core/setup/test_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  // Translations are looked up under this context name, so changing it without the translation
  // files leaves the messages in their source language.
  Q_DECLARE_TR_FUNCTIONS(kov::core::charts)
};

struct Span {
  // Both ends mean something only while `any` is true; 0 to 0 is otherwise just the starting
  // value.
  double lower = 0, upper = 0;
  bool any = false;
};

// The first finite width sets both ends, so the initial zeros never count as data: NaN, 12, 8
// gives 8 to 12.
Span spanOf(const QVector<double> &widths) {
  Span s;
  for (double w : widths) {
    if (!std::isfinite(w)) continue;
    s.lower = s.any ? std::min(s.lower, w) : w;
    s.upper = s.any ? std::max(s.upper, w) : w;
    s.any = true;
  }
  return s;
}

QString metres(const Span &s) {
  return Texts::tr("%1 a %2 m").arg(formatGeneral(s.lower), formatGeneral(s.upper));
}

}  // namespace

ComparedTest loadComparedTest(const QString &path) {
  const QFileInfo info(path);
  ComparedTest compared;
  compared.path = info.absoluteFilePath();
  const TestFile file = readTestFile(path);  // raises the reader's message
  FieldTest test = file.test;
  // The masses as the grid would keep them, so the test reads as it opens.
  test.masses = keptMasses(test.masses);
  // Checked on the kept masses rather than the file's, so the test judged here is the one analysed
  // below.
  if (firstUnfilledField(test.masses))
    throw UserError(Texts::tr("O ensaio \"%1\" não tem todas as massas preenchidas e não pode ser comparado. "
                              "Abra-o, complete as massas e salve-o antes.")
                        .arg(info.fileName()));
  compared.testName = test.name;
  // A test is known by its name; the file's name is left for one without.
  compared.label = test.name.trimmed().isEmpty() ? info.completeBaseName() : test.name.simplified();
  // Uses the test's own masses and setup; the default limit setting leaves the current test's CV
  // limit out of it.
  compared.analysis = analyse(test, CvLimitSetting());
  return compared;
}

QVector<double> rowWidths(const QVector<ResultRow> &rows) {
  QVector<double> widths;
  for (const ResultRow &r : rows) widths << r.largura;
  return widths;
}

QString comparisonFullNotice() {
  return Texts::tr("Já há %1 ensaios na comparação. Remova um deles para comparar outro.")
      .arg(formatGeneral(kMaxComparedTests));
}

// The first reason that applies is returned, from the full list to the repeated file to the
// widths. Paths are compared as text, which relies on loadComparedTest having made them absolute.
QString comparisonRefusal(const ComparedTest &candidate, const QVector<ComparedTest> &compared,
                          const QVector<double> &currentWidths) {
  if (compared.size() >= kMaxComparedTests) return comparisonFullNotice();
  const QString fileName = QFileInfo(candidate.path).fileName();
  for (const ComparedTest &c : compared)
    if (c.path == candidate.path)
      return Texts::tr("O ensaio \"%1\" já está na comparação.").arg(fileName);
  const Span current = spanOf(currentWidths);
  const Span theirs = spanOf(candidate.analysis.curves.largura);
  // Ranges that only touch are accepted: 14 to 20 m meets a current 8 to 14 m, while 15 to 20 m is
  // refused. A side without a finite width is refused too, and the message then says "nenhuma" for
  // it.
  if (!current.any || !theirs.any || theirs.upper < current.lower || theirs.lower > current.upper)
    return Texts::tr("O ensaio \"%1\" não pode ser comparado: suas larguras (%2) não se sobrepõem às do "
                     "ensaio atual (%3).")
        .arg(fileName, theirs.any ? metres(theirs) : Texts::tr("nenhuma"),
             current.any ? metres(current) : Texts::tr("nenhuma"));
  return QString();
}

SeriesData comparedProfile(const ComparedTest &test) { return profileSeries(resultRows(test.analysis)); }

CvChartData comparedCvCurves(const ComparedTest &test) {
  return cvChartData(resultRows(test.analysis), std::nullopt);
}

namespace {

// Only ever grows the spans: a current x axis of 0 to 20 with compared keys spanning 5 to 24
// becomes 0 to 24.
ChartSpans widened(ChartSpans spans, const QVector<double> &x, const QVector<double> &y, double xMargin,
                   double headroom) {
  const AxisSpan kx = keySpan(x, xMargin);
  const AxisSpan vy = valueSpan(y, headroom);
  bool anyX = false;
  for (double v : x) anyX = anyX || std::isfinite(v);
  // Without a finite key, whatever keySpan returns describes no point, so the x axis stays as it
  // was.
  if (anyX) {
    spans.x.lower = std::min(spans.x.lower, kx.lower);
    spans.x.upper = std::max(spans.x.upper, kx.upper);
  }
  spans.y.lower = std::min(spans.y.lower, vy.lower);
  spans.y.upper = std::max(spans.y.upper, vy.upper);
  return spans;
}

}  // namespace

ChartSpans profileSpansWith(const SeriesData &current, const QVector<SeriesData> &compared) {
  ChartSpans spans = profileChartSpans(current);
  QVector<double> x, y;
  for (const SeriesData &s : compared) {
    x += s.x;
    y += s.y;
  }
  // The margin is the current test's bar width, not one worked out from the compared keys.
  return compared.isEmpty() ? spans : widened(spans, x, y, barWidth(current.x), 0.08);
}

ChartSpans cvSpansWith(const CvChartData &current, const QVector<CvChartData> &compared) {
  ChartSpans spans = cvChartSpans(current);
  QVector<double> x, y;
  for (const CvChartData &d : compared) {
    x += d.direito.x;
    // The values of all three lines go in against one set of keys, so y is longer than x; that
    // works because widened takes each span separately.
    y += d.direito.y + d.esquerdo.y + d.continuo.y;
  }
  // Half the compared widths' spacing beyond the outer ones, as for the current.
  return compared.isEmpty() ? spans : widened(spans, x, y, barWidth(x) / 0.8 / 2, 0.12);
}

QRgb comparedColour(int index, int schemeTag) {
  // Orange, cyan and pink: apart from the current test's blue bars and its
  // yellow, blue and red CV lines in both schemes.
  static constexpr QRgb dark[kMaxComparedTests] = {0xFFFFA726, 0xFF4DD0E1, 0xFFF06292};
  static constexpr QRgb light[kMaxComparedTests] = {0xFFE65100, 0xFF00838F, 0xFFAD1457};
  // An index outside the table takes the nearest colour, so 5 gives the third. Raising
  // kMaxComparedTests needs new entries in both tables, as missing ones would be zero, a fully
  // transparent colour.
  const int i = std::clamp(index, 0, kMaxComparedTests - 1);
  return schemeTag == 1 ? light[i] : dark[i];
}

}  // namespace kov
