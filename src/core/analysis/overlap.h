#pragma once
// The overlap computation: the mean transverse profile of the spreader and, for
// every candidate width of k collectors, the CV of the distribution left by
// neighbouring passes in the three driving patterns. Plain computation; the
// results screen reads the inputs and shows the rows.

#include <QLocale>
#include <QString>
#include <QVector>
#include <vector>

namespace kov {

// CV in percent of x[1..n] (x[0] is ignored): sample standard deviation
// (divisor n - 1) over the mean, times 100. 0 when n <= 1. A window of zeros
// has mean 0 and gives NaN; floating-point exceptions stay masked.
double Calcular_CV(const std::vector<double> &x, int n);

// Centre collector M = ceil(N / 2): the middle one for odd N, the left one of
// the two middle collectors for even N.
int centreCollector(int collectors);

// The three windows of one overlap, each of k values at indices 1..k (index 0
// unused, so they feed Calcular_CV directly).
struct OverlapWindows {
  std::vector<double> right;       // positions 1..k of the alternating overlap
  std::vector<double> left;        // positions -k+1..0, centre collector included
  std::vector<double> continuous;  // positions 1..k of the continuous overlap
};

// Overlaps profile[1..N] at a width of k collectors; M is the centre collector.
OverlapWindows overlapWindows(int N, int M, int k, const std::vector<double> &profile);

// The three CVs, unrounded: "Alternado Direito", "Alternado Esquerdo", "Contínuo".
struct OverlapCvs {
  double direito = 0;
  double esquerdo = 0;
  double continuo = 0;
};
OverlapCvs Sobrepor(int N, int M, int k, const std::vector<double> &profile);

// One row of the results table: width index k, its width in metres, the
// three CVs and the mean mass of collector k, as numbers and as cell texts.
struct OverlapRow {
  int k = 0;
  double largura = 0;  // k * L / 100, not rounded
  double cvDireito = 0, cvEsquerdo = 0, cvContinuo = 0;  // rounded to 2 decimals
  double massa = 0;                                      // rounded to 2 decimals
  // Cell texts in the column order Coletor, Largura, CVAD, CVAE, CVC, Massa,
  // written in the general form of the default locale ("NaN" for an
  // undefined CV).
  QString texts[6];
};

// Row k of the table for profile[1..N] and a collector width of L
// centimetres, its texts written in `locale`.
OverlapRow overlapRow(int N, int k, double collectorWidthCm, const std::vector<double> &profile,
                      const QLocale &locale = QLocale());
// All N rows, k = 1..N.
QVector<OverlapRow> overlapTable(int N, double collectorWidthCm, const std::vector<double> &profile,
                                 const QLocale &locale = QLocale());

}  // namespace kov
