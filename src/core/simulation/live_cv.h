#pragma once
// The CV and the mean overlapped mass of each driving pattern at the widths
// typed on the simulation screen, recomputed as the user types.
//
// At a width of k trays (a row of the results table) the figures are the
// table's own: the same overlap (Sobrepor's windows) and the same rounding.
// At any other width the same rule is applied at that width: the passes lie
// k tray widths apart (k not whole), the deposit of a pass between two of its
// trays is read on the straight line between their values (nothing beyond
// the row's ends, as in the table), and the window is sampled at round(k)
// points evenly spaced over the strip, the last one on its far edge, as the
// table samples positions 1..k. The figures of a whole k come out of both
// forms alike.

#include <optional>
#include <vector>

namespace kov {

// The overlapped distribution of one pattern over its window.
struct PatternWindow {
  std::vector<double> values;  // the window's values, index 1..m (index 0 unused)
  int count() const { return values.empty() ? 0 : int(values.size()) - 1; }
};

// The three windows at a width of `trays` tray widths (any positive number);
// empty windows (count 0) when the width is under half a tray, not finite or
// wider than the simulation draws (ten times the row: a slip such as 1e9 m
// would otherwise sample a billion points).
struct PatternWindows {
  PatternWindow direito, esquerdo, continuo;
};
PatternWindows overlapWindowsAtWidth(int collectors, double trays, const std::vector<double> &profile);

// One pattern's figures, rounded to 2 decimals as the table rounds; nothing
// for a width that gives no window. The CV is NaN when the window is all zeros.
struct SimulatedCv {
  double cv = 0;    // percent
  double mean = 0;  // mean overlapped mass per tray, g
};
std::optional<SimulatedCv> simulatedCv(const PatternWindow &window);

// The figures of the three patterns, each at its own width in metres, for a
// profile (element c = tray c, 1..N) of trays `trayWidthCm` wide.
struct SimulatedCvs {
  std::optional<SimulatedCv> direito, esquerdo, continuo;
};
SimulatedCvs simulatedCvs(const std::vector<double> &profile, int collectors, double trayWidthCm,
                          double widthAD, double widthAE, double widthC);

}  // namespace kov
