// The application rate: kg/ha from grams and the tray's area, and the rate
// applied at each width checked by hand and against every pass laid on the
// whole field.

#include "core/analysis/analysis.h"
#include "core/analysis/application_rate.h"
#include "core/analysis/overlap.h"
#include "core/app/numbers.h"
#include "core/setup/record_sheet.h"
#include "kov_test_support.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using namespace kov;

namespace {

// The windows' means with every pass laid on a field long enough for all of
// them: the alternating passes reversed every other one, the continuous ones
// all forward, every k collectors.
PatternRates wholeFieldRates(int N, int k, const std::vector<double> &profile, double area) {
  const int M = (N + 1) / 2;
  const int base = 3 * N;
  std::vector<double> alt(size_t(6 * N + 2), 0.0), cont(size_t(6 * N + 2), 0.0);
  for (int n = -N; n <= N; ++n) {
    if (std::abs(n) * k > N) continue;
    const bool reversed = n % 2 != 0;
    for (int j = 1; j <= N; ++j) {
      alt[size_t(base + (reversed ? N + 1 - j : j) - M + n * k)] += profile[size_t(j)];
      cont[size_t(base + j + n * k)] += profile[size_t(j)];
    }
  }
  double right = 0, left = 0, continuous = 0;
  for (int i = 1; i <= k; ++i) {
    right += alt[size_t(base + i)];
    left += alt[size_t(base + i - k)];
    continuous += cont[size_t(base + i)];
  }
  const auto rate = [area, k](double sum) { return sum / k / area * 10.0; };
  return {rate(right), rate(left), rate(continuous)};
}

// 30 trays of 50 cm, three repetitions of one pass, a hump a little heavier
// on the right; masses with two decimals in the locale's form.
FieldTest thirtyByThree(const QLocale &locale) {
  FieldTest test;
  test.setup = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("50")};
  test.masses = MassGrid(30, 3);
  for (int c = 1; c <= 30; ++c)
    for (int r = 1; r <= 3; ++r) {
      const double hump = 1.0 + 10.0 * std::exp(-std::pow((c - 16.0) / 7.0, 2));
      test.masses.setText(r, c, locale.toString(hump + 0.01 * ((c * 7 + r * 3) % 11), 'f', 2));
    }
  return test;
}

}  // namespace

class TestApplicationRate : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void trayAreaNeedsBothSides_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("area");  // 0: none
    QTest::newRow("50 x 50 cm") << 50.0 << 50.0 << 0.25;
    QTest::newRow("25 x 100 cm") << 25.0 << 100.0 << 0.25;
    QTest::newRow("no length") << 50.0 << 0.0 << 0.0;
    QTest::newRow("negative") << -50.0 << 50.0 << 0.0;
    QTest::newRow("not a number") << 50.0 << std::nan("") << 0.0;
    QTest::newRow("infinite") << 50.0 << HUGE_VAL << 0.0;
  }
  void trayAreaNeedsBothSides() {
    QFETCH(double, width);
    QFETCH(double, length);
    QFETCH(double, area);
    const std::optional<double> got = trayArea(width, length);
    QCOMPARE(got.value_or(0.0), area);
  }

  // 5 trays of 50 × 50 cm catching 2, 4, 6, 5 and 3 g per pass: driving on
  // in one direction, the 20 g of a pass spread over k trays of 0,25 m² are
  // 800 / k kg/ha.
  void workedExampleByHand_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("rate");
    QTest::newRow("0,5 m") << 1 << 800.0;
    QTest::newRow("1 m") << 2 << 400.0;
    QTest::newRow("2 m") << 4 << 200.0;
    QTest::newRow("2,5 m") << 5 << 160.0;
  }
  void workedExampleByHand() {
    QFETCH(int, k);
    QFETCH(double, rate);
    const std::vector<double> profile{0, 2, 4, 6, 5, 3};
    const PatternRates r = appliedRates(5, k, profile, *trayArea(50, 50));
    QCOMPARE(r.continuo, rate);
    // A mass on one tray as a rate: 6 g on 0,25 m² is 240 kg/ha.
    QCOMPARE(rateOf(6, 0.25), 240.0);
  }

  // Driving to and fro at 2,5 m, the window right of the centre tray takes
  // trays 4 and 5 of the pass itself (8 g) and trays 5, 4 and 3 of the
  // mirrored pass beside it (14 g): 22 g over 5 trays of 0,25 m².
  void alternatingByHand() {
    const std::vector<double> profile{0, 2, 4, 6, 5, 3};
    QCOMPARE(appliedRates(5, 5, profile, 0.25).direito, 176.0);
  }

  void ratesAreTheWholeFieldMeans() {
    QRandomGenerator random(71);
    for (int round = 0; round < 2000; ++round) {
      const int n = random.bounded(1, 150);
      std::vector<double> profile(size_t(n + 1), 0.0);
      for (int c = 1; c <= n; ++c) profile[size_t(c)] = random.bounded(4) == 0 ? 0.0 : random.bounded(1, 50000) / 100.0;
      const int k = random.bounded(1, n + 1);
      const double area = random.bounded(1, 200) / 100.0;
      const PatternRates got = appliedRates(n, k, profile, area);
      const PatternRates expected = wholeFieldRates(n, k, profile, area);
      const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
      QVERIFY2(near(got.direito, expected.direito) && near(got.esquerdo, expected.esquerdo) &&
                   near(got.continuo, expected.continuo),
               qPrintable(QStringLiteral("n=%1 k=%2: %3/%4 %5/%6 %7/%8")
                              .arg(n)
                              .arg(k)
                              .arg(got.direito)
                              .arg(expected.direito)
                              .arg(got.esquerdo)
                              .arg(expected.esquerdo)
                              .arg(got.continuo)
                              .arg(expected.continuo)));
    }
  }

  void deviationFromTheSetRate_data() {
    QTest::addColumn<double>("applied");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("deviation");
    QTest::addColumn<bool>("within");
    QTest::newRow("on the rate") << 200.0 << 200.0 << 0.0 << true;
    QTest::newRow("10 % under") << 180.0 << 200.0 << -10.0 << true;
    QTest::newRow("10 % over") << 220.0 << 200.0 << 10.0 << true;
    QTest::newRow("too little") << 179.0 << 200.0 << -10.5 << false;
    QTest::newRow("too much") << 221.0 << 200.0 << 10.5 << false;
  }
  void deviationFromTheSetRate() {
    QFETCH(double, applied);
    QFETCH(double, set);
    QFETCH(double, deviation);
    QFETCH(bool, within);
    QVERIFY(std::fabs(rateDeviation(applied, set) - deviation) < 1e-9);
    QCOMPARE(withinRateTolerance(applied, set), within);
    QVERIFY(!withinRateTolerance(applied, 0));
  }

  // A test analysed in either locale: the rate at every width of its table is
  // the whole field's mean, and each suggested width lists the table's CV,
  // its own rate and the deviation from the sheet's set rate.
  void ratesOfAnAnalysedTest_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("setRate");
    QTest::newRow("comma locale") << "pt_BR" << "187,5";
    QTest::newRow("point locale") << "en_US" << "187.5";
  }
  void ratesOfAnAnalysedTest() {
    QFETCH(QString, locale);
    QFETCH(QString, setRate);
    test::LocaleGuard guard(locale);
    const Analysis a = analyse(thirtyByThree(QLocale()), CvLimitSetting{QStringLiteral("15"), true});
    RecordSheet sheet;
    sheet.trayLength = QStringLiteral("50");
    sheet.rate = setRate;
    const std::optional<double> area = trayAreaOf(a, sheet);
    QCOMPARE(area.value_or(0), 0.25);
    QCOMPARE(setRateOf(sheet).value_or(0), 187.5);

    const RateCurves curves = rateCurves(a, *area);
    QCOMPARE(curves.largura.size(), 30);
    for (int k = 1; k <= 30; ++k) {
      const PatternRates expected = wholeFieldRates(30, k, a.profile, *area);
      QCOMPARE(curves.largura[k - 1], k * 0.5);
      QVERIFY(std::fabs(curves.rate[0][k - 1] - expected.direito) < 1e-9);
      QVERIFY(std::fabs(curves.rate[1][k - 1] - expected.esquerdo) < 1e-9);
      QVERIFY(std::fabs(curves.rate[2][k - 1] - expected.continuo) < 1e-9);
    }

    const QVector<SuggestedWidthRate> rates = suggestedWidthRates(a, *area, setRateOf(sheet));
    QCOMPARE(rates.size(), a.selection.finds.size());
    QVERIFY(!rates.isEmpty());
    for (int i = 0; i < rates.size(); ++i) {
      const SuggestedWidthRate &r = rates[i];
      if (i > 0) QVERIFY(patternIndex(rates[i - 1].pattern) * 3 + rates[i - 1].rank < patternIndex(r.pattern) * 3 + r.rank);
      const int w = int(std::lround(r.width / 0.5)) - 1;
      QCOMPARE(r.cv, a.curves.cv[size_t(patternIndex(r.pattern))][w]);
      QCOMPARE(r.rate, curves.rate[size_t(patternIndex(r.pattern))][w]);
      QVERIFY(std::fabs(*r.deviation - (r.rate - 187.5) / 187.5 * 100.0) < 1e-9);
      QCOMPARE(r.withinTolerance, r.rate >= 168.75 && r.rate <= 206.25);
    }
    // Without a set rate there is no deviation to give.
    QVERIFY(!suggestedWidthRates(a, *area, std::nullopt).first().deviation);
  }

  // Where a curve meets the set rate: read between neighbours, the widest
  // meeting first; nothing when it never does.
  void widthAtTheSetRate_data() {
    QTest::addColumn<QVector<double>>("rate");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("width");  // 0: none
    QTest::newRow("between two widths") << QVector<double>{400, 300, 200, 100} << 250.0 << 2.5;
    QTest::newRow("on a width") << QVector<double>{400, 300, 200, 100} << 200.0 << 3.0;
    QTest::newRow("widest meeting") << QVector<double>{100, 300, 200, 100} << 150.0 << 3.5;
    QTest::newRow("never so much") << QVector<double>{400, 300, 200, 100} << 500.0 << 0.0;
    QTest::newRow("never so little") << QVector<double>{400, 300, 200, 100} << 50.0 << 0.0;
  }
  void widthAtTheSetRate() {
    QFETCH(QVector<double>, rate);
    QFETCH(double, target);
    QFETCH(double, width);
    const std::optional<double> got = widthAtRate({1, 2, 3, 4}, rate, target);
    QVERIFY(std::fabs(got.value_or(0) - width) < 1e-12);
  }
};

QTEST_GUILESS_MAIN(TestApplicationRate)
#include "tst_application_rate.moc"
