#include "core/analysis/overlap.h"
#include "core/simulation/live_cv.h"

#include <QtTest>

#include <cmath>

using namespace kov;

namespace {

// The worked example of the results table: 5 trays of 50 cm.
const std::vector<double> kWorked{0, 2, 4, 6, 5, 3};

std::vector<double> bell(int n) {
  std::vector<double> p(std::size_t(n) + 1, 0.0);
  for (int c = 1; c <= n; ++c) p[std::size_t(c)] = 2 + 18 * std::exp(-std::pow((c - n / 2.0) / (n / 4.0), 2));
  return p;
}

bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

class TestLiveCv : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void tableWidthsGiveTheTableValues_data();
  void tableWidthsGiveTheTableValues();
  void widthsBetweenRowsFollowTheOverlapRule_data();
  void widthsBetweenRowsFollowTheOverlapRule();
  void widthsWithoutAWindowGiveNothing();
};

void TestLiveCv::tableWidthsGiveTheTableValues_data() {
  QTest::addColumn<std::vector<double>>("profile");
  QTest::addColumn<double>("trayCm");
  QTest::newRow("worked example") << kWorked << 50.0;
  QTest::newRow("bell of 40 trays") << bell(40) << 25.0;
  QTest::newRow("bell of 31 trays, 10 cm") << bell(31) << 10.0;  // 0,3 m is 3.0000000000000004 trays
  QTest::newRow("empty middle") << std::vector<double>{0, 3, 0, 0, 0, 3} << 50.0;  // windows of zeros: NaN
}

// Every row of the table: its width gives the row's rounded CVs, pattern by
// pattern, and the mean of the window they are taken from.
void TestLiveCv::tableWidthsGiveTheTableValues() {
  QFETCH(std::vector<double>, profile);
  QFETCH(double, trayCm);
  const int n = int(profile.size()) - 1;
  for (const OverlapRow &row : overlapTable(n, trayCm, profile)) {
    const SimulatedCvs s = simulatedCvs(profile, n, trayCm, row.largura, row.largura, row.largura);
    QVERIFY(s.direito && s.esquerdo && s.continuo);
    QVERIFY2(same(s.direito->cv, row.cvDireito), qPrintable(QString::number(row.k)));
    QVERIFY2(same(s.esquerdo->cv, row.cvEsquerdo), qPrintable(QString::number(row.k)));
    QVERIFY2(same(s.continuo->cv, row.cvContinuo), qPrintable(QString::number(row.k)));
    // The mean of the windows the table's CVs are taken from.
    const OverlapWindows w = overlapWindows(n, centreCollector(n), row.k, profile);
    double sum = 0;
    for (int i = 1; i <= row.k; ++i) sum += w.right[std::size_t(i)];
    QCOMPARE(s.direito->mean, std::round(sum / row.k * 100) / 100);
  }
  // The worked example's windows by hand: k = 3 right is 8, 8, 6.
  if (profile == kWorked) {
    const SimulatedCvs s = simulatedCvs(profile, 5, 50, 1.5, 1.5, 1.5);
    QCOMPARE(s.direito->mean, 7.33);
    QCOMPARE(s.esquerdo->mean, 6.0);
    QCOMPARE(s.continuo->mean, 6.67);
  }
}

// Values from live_cv_fixture.py, which computes the rule from its definition.
void TestLiveCv::widthsBetweenRowsFollowTheOverlapRule_data() {
  QTest::addColumn<double>("width");
  QTest::addColumn<QVector<double>>("expected");  // CV and mean of AD, AE, C
  QTest::newRow("1,2 m (2,4 trays)") << 1.2 << QVector<double>{1.55, 9.1, 15.71, 8.1, 3.54, 8};
  QTest::newRow("1,8 m (3,6 trays)") << 1.8 << QVector<double>{6.45, 6.2, 11.76, 5.1, 3.64, 5.5};
}

void TestLiveCv::widthsBetweenRowsFollowTheOverlapRule() {
  QFETCH(double, width);
  QFETCH(QVector<double>, expected);
  const SimulatedCvs s = simulatedCvs(kWorked, 5, 50, width, width, width);
  QVERIFY(s.direito && s.esquerdo && s.continuo);
  QCOMPARE(QVector<double>({s.direito->cv, s.direito->mean, s.esquerdo->cv, s.esquerdo->mean, s.continuo->cv,
                            s.continuo->mean}),
           expected);
}

void TestLiveCv::widthsWithoutAWindowGiveNothing() {
  // Under half a tray there is no point to sample; half a tray is one point.
  SimulatedCvs s = simulatedCvs(kWorked, 5, 50, 0.2, 0, -1);
  QVERIFY(!s.direito && !s.esquerdo && !s.continuo);
  s = simulatedCvs(kWorked, 5, 50, 0.25, NAN, INFINITY);
  QVERIFY(s.direito && !s.esquerdo && !s.continuo);
  QCOMPARE(s.direito->cv, 0.0);
  // A width far beyond the row: the passes leave gaps, the CV is still taken.
  s = simulatedCvs(kWorked, 5, 50, 10, 10, 10);
  QVERIFY(s.direito && s.direito->cv > 100);
  // Ten times the row (25 m) is the widest the simulation draws; beyond it,
  // and at a slip such as 1e9 m, there is no figure (nor a billion points).
  s = simulatedCvs(kWorked, 5, 50, 25, 25.01, 1e9);
  QVERIFY(s.direito && !s.esquerdo && !s.continuo);
  QVERIFY(!simulatedCvs(kWorked, 5, 0, 1, 1, 1).direito);
}

QTEST_GUILESS_MAIN(TestLiveCv)
#include "tst_live_cv.moc"
