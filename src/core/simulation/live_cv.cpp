#include "core/simulation/live_cv.h"

#include "core/analysis/overlap.h"
#include "core/app/numbers.h"
#include "core/simulation/engine.h"

#include <algorithm>
#include <cmath>

namespace kov {

namespace {

// What one pass lays at tray coordinate u (tray c lies at u = c): the tray's
// value at a tray, the straight line between two neighbouring trays, and
// nothing a tray or more beyond the row's ends.
double deposit(const std::vector<double> &profile, int N, double u) {
  if (!(u > 0) || !(u < N + 1)) return 0.0;
  const double a = std::floor(u);
  const double t = u - a;
  const int i = int(a);
  const double va = i >= 1 ? profile[std::size_t(i)] : 0.0;
  if (t == 0) return va;
  const double vb = i + 1 <= N ? profile[std::size_t(i + 1)] : 0.0;
  return va + t * (vb - va);
}

// Passes n = 1, 2, ... while a pass at n·k tray widths can still reach a
// window: the window is k wide and a pass lays over N + 1 tray widths.
bool passReaches(int n, double k, int N) { return (n - 1) * k < N + 1; }

// The alternating overlap at field position p (in tray widths from the centre
// tray of the central pass), adding the passes in the table's order: the
// central one, then +n·k before -n·k; odd n are driven backwards.
double alternatingAt(const std::vector<double> &profile, int N, int M, double k, double p) {
  double sum = 0.0;
  sum += deposit(profile, N, p + M);
  for (int n = 1; passReaches(n, k, N); ++n) {
    const bool reversed = n % 2 == 1;
    for (const double offset : {n * k, -n * k}) {
      const double u = p + M - offset;
      sum += deposit(profile, N, reversed ? N + 1 - u : u);
    }
  }
  return sum;
}

// The continuous overlap at position x of the central pass (x = c at its tray
// c), every pass driven forwards, in the table's order.
double continuousAt(const std::vector<double> &profile, int N, double k, double x) {
  double sum = 0.0;
  sum += deposit(profile, N, x);
  for (int n = 1; passReaches(n, k, N); ++n) {
    const double shift = n * k;
    sum += deposit(profile, N, x - shift);
    sum += deposit(profile, N, x + shift);
  }
  return sum;
}

}  // namespace

PatternWindows overlapWindowsAtWidth(int N, double k, const std::vector<double> &profile) {
  PatternWindows w;
  if (N < 1 || !std::isfinite(k) || k > double(kWidestPatternInRows) * N || int(profile.size()) <= N) return w;
  const long long m = std::llround(k);
  if (m < 1) return w;
  const int M = centreCollector(N);
  w.direito.values.assign(std::size_t(m) + 1, 0.0);
  w.esquerdo.values.assign(std::size_t(m) + 1, 0.0);
  w.continuo.values.assign(std::size_t(m) + 1, 0.0);
  for (long long i = 1; i <= m; ++i) {
    // For a whole k these are the table's positions 1..k and -k+1..0 exactly.
    const double step = double(i) * k / double(m);
    w.direito.values[std::size_t(i)] = alternatingAt(profile, N, M, k, step);
    w.esquerdo.values[std::size_t(i)] = alternatingAt(profile, N, M, k, -k + step);
    w.continuo.values[std::size_t(i)] = continuousAt(profile, N, k, step);
  }
  return w;
}

std::optional<SimulatedCv> simulatedCv(const PatternWindow &window) {
  const int m = window.count();
  if (m < 1) return std::nullopt;
  double sum = 0.0;
  for (int i = 1; i <= m; ++i) sum += window.values[std::size_t(i)];
  return SimulatedCv{roundTo(Calcular_CV(window.values, m), 2), roundTo(sum / m, 2)};
}

SimulatedCvs simulatedCvs(const std::vector<double> &profile, int collectors, double trayWidthCm,
                          double widthAD, double widthAE, double widthC) {
  SimulatedCvs result;
  if (!(trayWidthCm > 0)) return result;
  // A width typed as a row of the table (1,5 m of 50 cm trays) is that row's
  // whole k, also where the division leaves a trace (0,3 m of 10 cm trays).
  const auto trays = [trayWidthCm](double metres) {
    const double k = metres * 100.0 / trayWidthCm;
    const double whole = std::round(k);
    return std::abs(k - whole) <= 1e-9 * std::max(1.0, whole) ? whole : k;
  };
  // Each pattern at its own width; a width that is not a number gives none.
  result.direito = simulatedCv(overlapWindowsAtWidth(collectors, trays(widthAD), profile).direito);
  result.esquerdo = simulatedCv(overlapWindowsAtWidth(collectors, trays(widthAE), profile).esquerdo);
  result.continuo = simulatedCv(overlapWindowsAtWidth(collectors, trays(widthC), profile).continuo);
  return result;
}

}  // namespace kov
