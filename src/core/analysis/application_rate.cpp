#include "core/analysis/application_rate.h"

#include "core/analysis/analysis.h"
#include "core/analysis/overlap.h"
#include "core/setup/record_sheet.h"
#include "core/setup/setup_validation.h"

#include <cmath>
#include <numeric>

namespace kov {

namespace {

double windowMean(const std::vector<double> &window, int k) {
  // Index 0 is unused, as for the CV.
  return k > 0 ? std::accumulate(window.begin() + 1, window.begin() + 1 + k, 0.0) / k : 0.0;
}

}  // namespace

std::optional<double> trayArea(double widthCm, double lengthCm) {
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

}  // namespace kov
