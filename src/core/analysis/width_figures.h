#pragma once
// What a suggested width is worth beyond its own CV: how steady the CV is
// around it (its robustness), how far the repetitions alone spread at it,
// and every stretch of the table that stays under a CV limit.

#include "core/analysis/best_widths.h"
#include "core/analysis/result_types.h"

#include <QLocale>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace kov {

struct Analysis;

// The robustness of `width`: the mean of the table's CVs of `pattern` over
// the widths within ±10 % of it, undefined CVs left out; NaN when none is
// defined. A width on a steep slope of the curve gets a mean above its own
// CV, however low that is.
double widthRobustness(const CvCurves &curves, Pattern pattern, double width);

// Each repetition alone (its own profile, per pass) overlapped at a width of
// k collectors: its CV in `pattern`, rounded as the table's, in the order of
// the repetitions.
QVector<double> repetitionCvs(const Analysis &analysis, Pattern pattern, int k);

// The lowest and highest of the repetitions' CVs at a width; nothing with
// one repetition or no defined CV.
struct CvSpread {
  double lowest = 0;
  double highest = 0;
};
// "2,04 a 3,91"
QString cvSpreadText(const CvSpread &spread, const QLocale &locale = QLocale());
std::optional<CvSpread> repetitionSpread(const Analysis &analysis, Pattern pattern, int k);

// The CV curves of each repetition alone, laid out as the analysis's own,
// for the CV chart's dashed curves.
std::vector<CvCurves> repetitionCurves(const Analysis &analysis);

// One suggested width with its robustness and its repetitions' spread, in
// the order of kPatterns and each by rank.
struct SuggestedWidthFigures {
  Pattern pattern = Pattern::AltDireito;
  int rank = 0;
  double width = 0;
  double cv = 0;          // NaN when undefined
  double robustness = 0;  // NaN when undefined
  // The robustness exceeds the limit in use though the width's own CV does
  // not.
  bool robustnessOverLimit = false;
  std::optional<CvSpread> repetitions;
};
QVector<SuggestedWidthFigures> suggestedWidthFigures(const Analysis &analysis);

// A stretch of consecutive table widths whose CV is at or under a limit.
struct WidthSpan {
  double from = 0;
  double to = 0;
};
QVector<WidthSpan> widthsUnderLimit(const CvCurves &curves, Pattern pattern, double limit);
// "de 3 a 8 m; de 10 a 11 m", "de 2,5 a 2,5 m" for one width; "nenhuma" for
// none.
QString widthSpansText(const QVector<WidthSpan> &spans, const QLocale &locale = QLocale());

}  // namespace kov
