// The simulated CVs beside the simulation, recomputed at every key the user
// types: the three patterns at the widths typed for 200 trays, from the
// narrowest width to ten times the row. Prints the slowest median and fails
// when it misses one frame (16 ms).

#include "core/simulation/live_cv.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace kov;

int main() {
  const int n = 200;
  std::vector<double> profile(std::size_t(n) + 1, 0.0);
  for (int c = 1; c <= n; ++c) profile[std::size_t(c)] = 5 + 4 * std::sin(c * 0.07) + (c % 7) * 0.13;
  double slowest = 0;
  double slowestWidth = 0;
  // 25 cm trays: 0,13 m is half a tray, 500 m ten times the row (the widest
  // width and the two beside it stay within it).
  for (const double width : {0.13, 0.4, 1.1, 5.35, 11.0, 24.9, 50.0, 120.3, 499.8}) {
    std::vector<double> times;
    double sink = 0;
    for (int run = 0; run < 21; ++run) {
      QElapsedTimer timer;
      timer.start();
      const SimulatedCvs cvs = simulatedCvs(profile, n, 25, width, width + 0.1, width + 0.2);
      times.push_back(timer.nsecsElapsed() / 1e6);
      if (cvs.direito) sink += cvs.direito->cv;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("live CV, 200 trays, %g m: median %.3f ms (%g)\n", width, median, sink);
    if (median > slowest) {
      slowest = median;
      slowestWidth = width;
    }
  }
  const double targetMs = 16;
  std::printf("slowest: %.3f ms at %g m (target %.0f ms)\n", slowest, slowestWidth, targetMs);
  return slowest <= targetMs ? 0 : 1;
}
