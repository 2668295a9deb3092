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
  // Every pass lies within N collector widths of the central one, so field
  // positions stay within [-2N, 2N] and continuous positions within [1, 2N].
  // The accumulators are sized from N, so any number of collectors fits.
  const int base = 2 * N;
  std::vector<double> alt(4 * N + 1, 0.0);
  std::vector<double> cont(2 * N + 1, 0.0);

  // The additions run in pass order (central, then +n·k before -n·k), which
  // fixes the rounding of every sum.
  for (int j = 1; j <= N; ++j) alt[base + j - M] += profile[j];
  for (int n = 1; n * k <= N; ++n) {
    const bool reversed = n % 2 == 1;
    for (const int offset : {n * k, -n * k}) {
      for (int j = 1; j <= N; ++j) {
        // A reversed pass lays collector j where collector N + 1 - j of a
        // forward pass would lie: the mirror about the middle of the row.
        const int position = (reversed ? N + 1 - j : j) - M + offset;
        alt[base + position] += profile[j];
      }
    }
  }

  for (int c = 1; c <= N; ++c) cont[c] = profile[c];
  for (int n = 1; n * k <= N; ++n) {
    const int shift = n * k;
    for (int c = 1; c <= N; ++c) {
      cont[c + shift] += profile[c];
      if (c - shift >= 1) cont[c - shift] += profile[c];
    }
  }

  OverlapWindows w;
  w.right.assign(k + 1, 0.0);
  w.left.assign(k + 1, 0.0);
  w.continuous.assign(k + 1, 0.0);
  for (int i = 1; i <= k; ++i) {
    w.right[i] = alt[base + i];
    w.left[i] = alt[base - k + i];
    w.continuous[i] = cont[i];
  }
  return w;
}

OverlapCvs Sobrepor(int N, int M, int k, const std::vector<double> &profile) {
  const OverlapWindows w = overlapWindows(N, M, k, profile);
  return {Calcular_CV(w.right, k), Calcular_CV(w.left, k), Calcular_CV(w.continuous, k)};
}

OverlapRow overlapRow(int N, int k, double collectorWidthCm, const std::vector<double> &profile) {
  const OverlapCvs cvs = Sobrepor(N, centreCollector(N), k, profile);
  OverlapRow row;
  row.k = k;
  row.largura = k * collectorWidthCm / 100.0;
  row.cvDireito = roundTo(cvs.direito, 2);
  row.cvEsquerdo = roundTo(cvs.esquerdo, 2);
  row.cvContinuo = roundTo(cvs.continuo, 2);
  row.massa = roundTo(profile[k], 2);
  const QLocale locale;
  row.texts[0] = formatGeneral(k, locale);
  row.texts[1] = formatGeneral(row.largura, locale);
  row.texts[2] = formatGeneral(row.cvDireito, locale);
  row.texts[3] = formatGeneral(row.cvEsquerdo, locale);
  row.texts[4] = formatGeneral(row.cvContinuo, locale);
  row.texts[5] = formatGeneral(row.massa, locale);
  return row;
}

QVector<OverlapRow> overlapTable(int N, double collectorWidthCm, const std::vector<double> &profile) {
  QVector<OverlapRow> rows;
  rows.reserve(std::max(N, 0));
  for (int k = 1; k <= N; ++k) rows.append(overlapRow(N, k, collectorWidthCm, profile));
  return rows;
}

}  // namespace kov
