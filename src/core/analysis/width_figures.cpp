/*
 * Judges suggested widths beyond their own CV, reading an analysis that is already computed and
 * changing nothing in it. The robustness and the stretches under a limit come from the stored CV
 * curves, while the figures per repetition overlap each repetition's profile again through
 * Sobrepor, with the centre collector and the two-decimal rounding of the results table.
 * suggestedWidthFigures joins the robustness and the spread for each suggested width. Undefined
 * CVs are NaN and are left out of means, spreads and stretches.
 */
#include "core/analysis/width_figures.h"

#include "core/analysis/analysis.h"
#include "core/analysis/overlap.h"
#include "core/app/numbers.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::analysis)
};

// Continuo leaves the switch for the final return, so every path gives a value.
double patternCv(const OverlapCvs &cvs, Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return cvs.direito;
    case Pattern::AltEsquerdo: return cvs.esquerdo;
    case Pattern::Continuo: break;
  }
  return cvs.continuo;
}

}  // namespace

double widthRobustness(const CvCurves &curves, Pattern pattern, double width) {
  const QVector<double> &cv = curves.cv[size_t(patternIndex(pattern))];
  // A hair of slack so a neighbour exactly 10 % away is in whatever its
  // binary form.
  const double reach = 0.1 * width * (1 + 1e-12);
  double sum = 0;
  int count = 0;
  for (int w = 0; w < curves.rows() && w < cv.size(); ++w) {
    // For a width of 5 the reach is 0.5, so rows from 4.5 to 5.5 enter the mean, the row of the
    // width itself included.
    if (std::fabs(curves.largura[w] - width) > reach || std::isnan(cv[w])) continue;
    sum += cv[w];
    ++count;
  }
  // NaN rather than 0, which would read as a perfectly even distribution.
  return count > 0 ? sum / count : std::nan("");
}

QVector<double> repetitionCvs(const Analysis &analysis, Pattern pattern, int k) {
  QVector<double> cvs;
  const int M = centreCollector(analysis.trays);
  for (const std::vector<double> &profile : analysis.repetitionProfiles)
    cvs << roundTo(patternCv(Sobrepor(analysis.trays, M, k, profile), pattern), 2);
  return cvs;
}

std::optional<CvSpread> repetitionSpread(const Analysis &analysis, Pattern pattern, int k) {
  if (analysis.repetitionProfiles.size() < 2) return std::nullopt;
  std::optional<CvSpread> spread;
  for (double cv : repetitionCvs(analysis, pattern, k)) {
    if (std::isnan(cv)) continue;
    // The first defined CV seeds both ends, so the struct's zeros never pass for a lowest value:
    // 3.91, NaN, 2.04 gives 2.04 to 3.91.
    if (!spread) spread = CvSpread{cv, cv};
    spread->lowest = std::min(spread->lowest, cv);
    spread->highest = std::max(spread->highest, cv);
  }
  return spread;
}

QString cvSpreadText(const CvSpread &spread, const QLocale &locale) {
  return Texts::tr("%1 a %2").arg(formatGeneral(spread.lowest, locale), formatGeneral(spread.highest, locale));
}

std::vector<CvCurves> repetitionCurves(const Analysis &analysis) {
  std::vector<CvCurves> out;
  const int M = centreCollector(analysis.trays);
  for (const std::vector<double> &profile : analysis.repetitionProfiles) {
    CvCurves curves;
    curves.largura = analysis.curves.largura;
    // One value per table row keeps each CV at the index of its width, provided the rows and the
    // widths copied above share one order.
    for (const OverlapRow &row : analysis.rows) {
      const OverlapCvs cvs = Sobrepor(analysis.trays, M, row.k, profile);
      // Indices 0, 1, 2 must agree with patternIndex, through which the curves are read.
      curves.cv[0] << roundTo(cvs.direito, 2);
      curves.cv[1] << roundTo(cvs.esquerdo, 2);
      curves.cv[2] << roundTo(cvs.continuo, 2);
    }
    out.push_back(curves);
  }
  return out;
}

QVector<SuggestedWidthFigures> suggestedWidthFigures(const Analysis &analysis) {
  QVector<SuggestedWidthFigures> out;
  for (const SuggestedWidth &suggested : suggestedWidths(analysis)) {
    const BestWidthFind &find = *suggested.find;
    SuggestedWidthFigures entry;
    entry.pattern = find.pattern;
    entry.rank = find.rank;
    entry.width = find.width;
    entry.cv = suggested.cv;
    entry.robustness = widthRobustness(analysis.curves, find.pattern, find.width);
    // The limit is tested before it is dereferenced, and a NaN on either side compares false. With
    // a limit of 15, a CV of 12.4 and a robustness of 16.1 set the flag; a CV of 15.2 does not.
    entry.robustnessOverLimit =
        analysis.limitUsed && entry.cv <= *analysis.limitUsed && entry.robustness > *analysis.limitUsed;
    entry.repetitions = repetitionSpread(analysis, find.pattern, analysis.rows[suggested.index].k);
    out.push_back(entry);
  }
  return out;
}

QVector<WidthSpan> widthsUnderLimit(const CvCurves &curves, Pattern pattern, double limit) {
  const QVector<double> &cv = curves.cv[size_t(patternIndex(pattern))];
  QVector<WidthSpan> spans;
  bool open = false;
  for (int w = 0; w < curves.rows() && w < cv.size(); ++w) {
    // An undefined CV is not under any limit and ends a stretch.
    if (!(cv[w] <= limit)) {
      open = false;
      continue;
    }
    // With a limit of 15, widths 3, 4, 5, 6 and CVs 12, 14, 18, 15 give the spans 3 to 4 and 6 to
    // 6.
    if (!open) spans.push_back({curves.largura[w], curves.largura[w]});
    spans.back().to = curves.largura[w];
    open = true;
  }
  return spans;
}

QString widthSpansText(const QVector<WidthSpan> &spans, const QLocale &locale) {
  if (spans.isEmpty()) return Texts::tr("nenhuma");
  QStringList parts;
  for (const WidthSpan &span : spans)
    parts << Texts::tr("de %1 a %2 m").arg(formatGeneral(span.from, locale), formatGeneral(span.to, locale));
  return parts.join(QStringLiteral("; "));
}

}  // namespace kov
