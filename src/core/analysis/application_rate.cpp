/*
 * Turns the mass caught per tray into kilograms per hectare and reads that rate at the suggested
 * widths, at every width of the table, or backwards from a wanted rate to a width. Both lists go
 * through appliedRates, which averages the overlap windows built from the mean profile, so they
 * agree at a shared width. Callers obtain the tray area first, from trayArea or trayAreaOf,
 * because the later steps divide by it unchecked.
 */
#include "core/analysis/application_rate.h"

#include "core/analysis/analysis.h"
#include "core/analysis/overlap.h"
#include "core/setup/record_sheet.h"
#include "core/setup/setup_validation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kov {

namespace {

// The window must hold at least k + 1 elements; a k of 0 gives 0 instead of a division by zero.
double windowMean(const std::vector<double> &window, int k) {
  // Index 0 is unused, as for the CV.
  return k > 0 ? std::accumulate(window.begin() + 1, window.begin() + 1 + k, 0.0) / k : 0.0;
}

}  // namespace

std::optional<double> trayArea(double widthCm, double lengthCm) {
  // The comparisons are negated so that NaN is refused along with zero and negative sizes.
  if (!(widthCm > 0) || !(lengthCm > 0) || !std::isfinite(widthCm) || !std::isfinite(lengthCm)) return std::nullopt;
  return widthCm / 100.0 * (lengthCm / 100.0);
}

std::optional<double> trayAreaOf(const Analysis &analysis, const RecordSheet &sheet) {
  const std::optional<double> length = sheetNumber(SheetNumber::TrayLength, sheet.trayLength);
  // Read in the locale the analysis read it in.
  const SetupParameter width = readSetupParameters(analysis.setup, analysis.locale).width;
  if (!length || !width.value) return std::nullopt;
  return trayArea(*width.value, *length);
}

// For example, 5 g on 0.25 m² is 20 g/m², hence 200 kg/ha.
double rateOf(double grams, double areaM2) { return grams / areaM2 * 10.0; }

PatternRates appliedRates(int N, int k, const std::vector<double> &profile, double areaM2) {
  const OverlapWindows w = overlapWindows(N, centreCollector(N), k, profile);
  return {rateOf(windowMean(w.right, k), areaM2), rateOf(windowMean(w.left, k), areaM2),
          rateOf(windowMean(w.continuous, k), areaM2)};
}

double rateDeviation(double applied, double set) { return (applied / set - 1.0) * 100.0; }

bool withinRateTolerance(double applied, double set) {
  return set > 0 && applied >= 0.9 * set && applied <= 1.1 * set;
}

std::optional<double> setRateOf(const RecordSheet &sheet) { return sheetNumber(SheetNumber::Rate, sheet.rate); }

namespace {

double patternRate(const PatternRates &rates, Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return rates.direito;
    case Pattern::AltEsquerdo: return rates.esquerdo;
    case Pattern::Continuo: break;
  }
  return rates.continuo;
}

}  // namespace

QVector<SuggestedWidthRate> suggestedWidthRates(const Analysis &analysis, double areaM2,
                                                std::optional<double> setRate) {
  QVector<SuggestedWidthRate> out;
  for (const SuggestedWidth &suggested : suggestedWidths(analysis)) {
    const BestWidthFind &find = *suggested.find;
    SuggestedWidthRate entry;
    entry.pattern = find.pattern;
    entry.rank = find.rank;
    entry.width = find.width;
    entry.cv = suggested.cv;
    entry.rate = patternRate(appliedRates(analysis.trays, analysis.rows[suggested.index].k, analysis.profile, areaM2),
                             find.pattern);
    // Without a usable set rate the deviation stays empty and withinTolerance stays false, so that
    // false alone does not mean a missed tolerance.
    if (setRate && *setRate > 0) {
      entry.deviation = rateDeviation(entry.rate, *setRate);
      entry.withinTolerance = withinRateTolerance(entry.rate, *setRate);
    }
    out.push_back(entry);
  }
  return out;
}

RateCurves rateCurves(const Analysis &analysis, double areaM2) {
  RateCurves curves;
  for (const OverlapRow &row : analysis.rows) {
    const PatternRates rates = appliedRates(analysis.trays, row.k, analysis.profile, areaM2);
    curves.largura.push_back(row.largura);
    curves.rate[0].push_back(rates.direito);
    curves.rate[1].push_back(rates.esquerdo);
    curves.rate[2].push_back(rates.continuo);
  }
  return curves;
}

// Expects widths in ascending order and scans from the widest down. With widths 10 and 12, rates
// 220 and 180 and a target of 200, it returns 10 + (-20 / -40) * 2 = 11.
std::optional<double> widthAtRate(const QVector<double> &largura, const QVector<double> &rate, double target) {
  const int n = int(std::min(largura.size(), rate.size()));
  for (int i = n - 1; i >= 0; --i) {
    // Tested before the exit at index 0, so the narrowest width, or a lone point, can still match
    // exactly.
    if (rate[i] == target) return largura[i];
    if (i == 0) break;
    const double a = rate[i - 1], b = rate[i];
    // Ends on different sides of the target cannot be equal, so b - a is never zero here.
    if ((a < target) != (b < target) && std::isfinite(a) && std::isfinite(b))
      return largura[i - 1] + (target - a) / (b - a) * (largura[i] - largura[i - 1]);
  }
  return std::nullopt;
}

}  // namespace kov
