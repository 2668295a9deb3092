// Full redraw of the simulation: from the inputs to the elements shown in the
// drawing area, for 200 and 1000 collectors. Prints the medians and fails
// when a target is missed.

#include "core/simulation/engine.h"
#include "simulation/simulation_canvas.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace kov;

namespace {

double medianRedrawMs(SimulationCanvas &canvas, int n, int runs) {
  std::vector<double> perfil(1001, 0.0);
  for (int c = 1; c <= n; ++c) perfil[size_t(c)] = 5 + 4 * std::sin(c * 0.07) + (c % 7) * 0.13;
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    SimulationInputs in;
    in.n = n;
    in.trayWidth = 25;
    // Alternate two widths so every run really changes the drawing.
    in.widthAD = in.widthAE = in.widthC = run % 2 ? 11 : 10.5;
    in.boxWidth = canvas.contentWidth();
    in.meanLines = true;
    in.sizes = canvas.controlSizes();
    QElapsedTimer timer;
    timer.start();
    const SimulationDrawing drawing = Desenhar_Projeto(in, profileValues(perfil, n));
    canvas.showDrawing(drawing);
    canvas.viewport()->repaint();  // shown: painted on screen
    times.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  SimulationCanvas canvas;
  canvas.resize(1100, 600);
  canvas.show();
  QApplication::processEvents();

  struct Case {
    int n;
    double targetMs;
  } cases[] = {{200, 30}, {1000, 100}};
  int status = 0;
  for (const Case &c : cases) {
    medianRedrawMs(canvas, c.n, 3);  // warm up
    const double ms = medianRedrawMs(canvas, c.n, 21);
    const bool ok = ms <= c.targetMs;
    std::printf("simulation redraw n=%d (%d elements): median %.2f ms, target %.0f ms %s\n", c.n,
                canvas.elementCount(), ms, c.targetMs, ok ? "ok" : "MISSED");
    if (!ok) status = 1;
  }
  return status;
}
