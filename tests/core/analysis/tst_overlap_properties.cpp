// The overlap CVs over thousands of random profiles: a CV does not depend on
// the unit of the masses, a profile that is its own mirror image gives the
// same CV on both sides of an alternating pass, and the windows are those of
// laying every pass on the whole field, to the last bit.

#include "core/analysis/overlap.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace kov;

namespace {

std::vector<double> randomProfile(QRandomGenerator &random, int n, bool mirrored) {
  std::vector<double> profile(1000, 0.0);
  for (int c = 1; c <= n; ++c) {
    // Some trays catch nothing, so windows of zeros occur too.
    profile[size_t(c)] = random.bounded(5) == 0 ? 0.0 : random.bounded(1, 100000) / 100.0;
  }
  if (mirrored)
    for (int c = 1; c <= n; ++c) profile[size_t(n + 1 - c)] = profile[size_t(c)];
  return profile;
}

// Every pass laid out on the whole field, then the windows read off it: the
// straightforward overlap the program's windows must equal bit for bit (same
// additions in the same order: central pass, then +n·k before -n·k).
OverlapWindows wholeFieldWindows(int N, int M, int k, const std::vector<double> &profile) {
  const int base = 2 * N;
  std::vector<double> alt(4 * N + 1, 0.0);
  std::vector<double> cont(2 * N + 1, 0.0);
  for (int j = 1; j <= N; ++j) alt[size_t(base + j - M)] += profile[size_t(j)];
  for (int n = 1; n * k <= N; ++n) {
    const bool reversed = n % 2 == 1;
    for (const int offset : {n * k, -n * k})
      for (int j = 1; j <= N; ++j) alt[size_t(base + (reversed ? N + 1 - j : j) - M + offset)] += profile[size_t(j)];
  }
  for (int c = 1; c <= N; ++c) cont[size_t(c)] = profile[size_t(c)];
  for (int n = 1; n * k <= N; ++n)
    for (int c = 1; c <= N; ++c) {
      cont[size_t(c + n * k)] += profile[size_t(c)];
      if (c - n * k >= 1) cont[size_t(c - n * k)] += profile[size_t(c)];
    }
  OverlapWindows w;
  for (std::vector<double> *v : {&w.right, &w.left, &w.continuous}) v->assign(size_t(k + 1), 0.0);
  for (int i = 1; i <= k; ++i) {
    w.right[size_t(i)] = alt[size_t(base + i)];
    w.left[size_t(i)] = alt[size_t(base - k + i)];
    w.continuous[size_t(i)] = cont[size_t(i)];
  }
  return w;
}

bool sameBits(const std::vector<double> &a, const std::vector<double> &b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

bool agree(double x, double y) { return std::fabs(x - y) <= 0.01; }

}  // namespace

class TestOverlapProperties : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void windowsEqualTheWholeFieldOverlap() {
    QRandomGenerator random(59);
    for (int round = 0; round < 3000; ++round) {
      const int n = random.bounded(1, 120);
      std::vector<double> profile = randomProfile(random, n, random.bounded(4) == 0);
      // Masses with many digits, so that a different order of additions
      // would change the last bits.
      for (double &v : profile) v *= 1.0 + random.generateDouble() / 7.0;
      const int k = random.bounded(1, n + 1);
      // The centre collector, and off-centre ones as well.
      const int M = round % 3 == 0 ? random.bounded(1, n + 1) : centreCollector(n);
      const OverlapWindows expected = wholeFieldWindows(n, M, k, profile);
      const OverlapWindows actual = overlapWindows(n, M, k, profile);
      const QByteArray context = QByteArray::number(n) + " trays, k " + QByteArray::number(k) + ", M " +
                                 QByteArray::number(M);
      QVERIFY2(sameBits(actual.right, expected.right), context.constData());
      QVERIFY2(sameBits(actual.left, expected.left), context.constData());
      QVERIFY2(sameBits(actual.continuous, expected.continuous), context.constData());
    }
  }

  void scalingLeavesTheCvs() {
    QRandomGenerator random(31);
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
      const int n = random.bounded(1, 60);
      const std::vector<double> profile = randomProfile(random, n, false);
      const double factor = std::pow(10.0, random.bounded(6.0) - 3.0);
      std::vector<double> scaled = profile;
      for (double &v : scaled) v *= factor;
      const int k = random.bounded(1, n + 1);
      const int M = centreCollector(n);
      const OverlapCvs a = Sobrepor(n, M, k, profile);
      const OverlapCvs b = Sobrepor(n, M, k, scaled);
      const QByteArray context = QByteArray::number(n) + " trays, k " + QByteArray::number(k) + ", factor " +
                                 QByteArray::number(factor);
      for (auto [x, y] : {std::pair{a.direito, b.direito}, {a.esquerdo, b.esquerdo}, {a.continuo, b.continuo}}) {
        QCOMPARE(std::isnan(x), std::isnan(y));
        if (std::isnan(x)) continue;
        QVERIFY2(agree(x, y), context.constData());
        ++compared;
      }
    }
    QVERIFY(compared > 5000);
  }

  void mirroredProfileGivesEqualSides() {
    QRandomGenerator random(47);
    for (int round = 0; round < 3000; ++round) {
      const int n = random.bounded(1, 60);
      const std::vector<double> profile = randomProfile(random, n, true);
      const int k = random.bounded(1, n + 1);
      const OverlapCvs cv = Sobrepor(n, centreCollector(n), k, profile);
      const QByteArray context = QByteArray::number(n) + " trays, k " + QByteArray::number(k);
      QCOMPARE(std::isnan(cv.direito), std::isnan(cv.esquerdo));
      if (!std::isnan(cv.direito)) QVERIFY2(agree(cv.direito, cv.esquerdo), context.constData());
    }
  }
};

QTEST_GUILESS_MAIN(TestOverlapProperties)
#include "tst_overlap_properties.moc"
