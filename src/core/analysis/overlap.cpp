#include "core/analysis/overlap.h"

#include "core/app/numbers.h"

#include <algorithm>
#include <cmath>

namespace kov {

double Calcular_CV(const std::vector<double> &x, int n) {
  if (n <= 1) return 0.0;
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) sum += x[i];
  const double mean = sum / n;
  double squares = 0.0;
  for (int i = 1; i <= n; ++i) squares += (x[i] - mean) * (x[i] - mean);
  const double deviation = std::sqrt(squares / (n - 1));
  return deviation / mean * 100.0;
}

int centreCollector(int collectors) { return (collectors + 1) / 2; }

OverlapWindows overlapWindows(int N, int M, int k, const std::vector<double> &profile) {
  // Only the cells of the three windows are summed: each pass lays at most one
  // collector on a cell, so a window of k cells costs k additions per pass and
  // a width costs about 4N additions, not N per pass. Each cell receives its
  // additions in pass order (central, then +n·k before -n·k), the order that
  // fixes the rounding of every sum.
  OverlapWindows w;
  w.right.assign(k + 1, 0.0);
  w.left.assign(k + 1, 0.0);
  w.continuous.assign(k + 1, 0.0);

  // The collector of a pass lying on a field position, 0 when none does. A
  // reversed pass lays collector j where collector N + 1 - j of a forward
  // pass would lie: the mirror about the middle of the row.
  const auto collectorAt = [N, M](int position, int offset, bool reversed) {
    const int forward = position + M - offset;
    const int j = reversed ? N + 1 - forward : forward;
    return j >= 1 && j <= N ? j : 0;
  };
  const auto alternating = [&](int position) {
    double sum = 0.0;
    if (const int j = collectorAt(position, 0, false)) sum += profile[j];
    for (int n = 1; n * k <= N; ++n) {
      const bool reversed = n % 2 == 1;
      for (const int offset : {n * k, -n * k})
        if (const int j = collectorAt(position, offset, reversed)) sum += profile[j];
    }
    return sum;
  };

  for (int i = 1; i <= k; ++i) {
    w.right[i] = alternating(i);
    w.left[i] = alternating(i - k);
    // The continuous overlap: every pass forward, shifted by n·k; a cell of
    // the window (i <= k) is reached only by the passes shifted to the left.
    double cont = i <= N ? profile[i] : 0.0;
    for (int shift = k; shift <= N && i + shift <= N; shift += k) cont += profile[i + shift];
    w.continuous[i] = cont;
  }
  return w;
}

OverlapCvs Sobrepor(int N, int M, int k, const std::vector<double> &profile) {
  const OverlapWindows w = overlapWindows(N, M, k, profile);
  return {Calcular_CV(w.right, k), Calcular_CV(w.left, k), Calcular_CV(w.continuous, k)};
}

OverlapRow overlapRow(int N, int k, double collectorWidthCm, const std::vector<double> &profile,
                      const QLocale &locale) {
  const OverlapCvs cvs = Sobrepor(N, centreCollector(N), k, profile);
  OverlapRow row;
  row.k = k;
  row.largura = k * collectorWidthCm / 100.0;
  row.cvDireito = roundTo(cvs.direito, 2);
  row.cvEsquerdo = roundTo(cvs.esquerdo, 2);
  row.cvContinuo = roundTo(cvs.continuo, 2);
  row.massa = roundTo(profile[k], 2);
  row.texts[0] = formatGeneral(k, locale);
  row.texts[1] = formatGeneral(row.largura, locale);
  row.texts[2] = formatGeneral(row.cvDireito, locale);
  row.texts[3] = formatGeneral(row.cvEsquerdo, locale);
  row.texts[4] = formatGeneral(row.cvContinuo, locale);
  row.texts[5] = formatGeneral(row.massa, locale);
  return row;
}

QVector<OverlapRow> overlapTable(int N, double collectorWidthCm, const std::vector<double> &profile,
                                 const QLocale &locale) {
  QVector<OverlapRow> rows;
  rows.reserve(std::max(N, 0));
  for (int k = 1; k <= N; ++k) rows.append(overlapRow(N, k, collectorWidthCm, profile, locale));
  return rows;
}

}  // namespace kov
