// The overlap CVs over thousands of random profiles: a CV does not depend on
// the unit of the masses, and a profile that is its own mirror image gives
// the same CV on both sides of an alternating pass.

#include "core/analysis/overlap.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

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

bool agree(double x, double y) { return std::fabs(x - y) <= 0.01; }

}  // namespace

class TestOverlapProperties : public QObject {
  Q_OBJECT
 private Q_SLOTS:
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
