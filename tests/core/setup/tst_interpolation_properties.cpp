// Interpolation over thousands of random series: filled trays never change,
// and every written value lies on the line through the anchors picked by the
// look-ahead rule (the right anchor is a filled tray followed by an empty one;
// the first line also extends backwards, and a series that starts with a
// filled block followed by a gap extends its first line to the end).

#include "core/app/numbers.h"
#include "core/setup/interpolation.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kov;

namespace {

// The fills the rule gives, tray by tray (index c - 1), from a direct reading
// of the rule: scan with a look-ahead tray and three modes.
std::vector<std::optional<double>> expectedFills(const TraySeries &original) {
  TraySeries trays = original;
  std::vector<std::optional<double>> fills(trays.size());
  const int n = int(trays.size());
  auto filled = [&](int tray) { return trays[size_t(tray - 1)].has_value(); };
  int mode = 0, anchorA = 0, anchorB = 0, start = 1, lookAhead = 0;
  double a = 0, b = 0;
  for (int k = 1; k <= n; ++k) {
    if (filled(k)) {
      if (k < n) lookAhead = k + 1;
      if (mode == 0) {
        anchorA = k;
        a = *trays[size_t(k - 1)];
        mode = 1;
      } else if (mode == 1 && lookAhead >= 1 && !filled(lookAhead)) {
        anchorB = k;
        b = *trays[size_t(k - 1)];
        mode = 2;
      }
    }
    if (mode == 2) {
      for (int j = start; j <= n; ++j) {
        if (!filled(j)) {
          const double v = roundTo(a + (j - anchorA) * (b - a) / (anchorB - anchorA), 2);
          trays[size_t(j - 1)] = v;
          fills[size_t(j - 1)] = v;
          mode = 0;
        }
        if (j == anchorB) {
          start = anchorB + 1;
          --k;
          break;
        }
      }
    }
  }
  return fills;
}

}  // namespace

class TestInterpolationProperties : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void randomSeries() {
    QRandomGenerator random(20240513);
    for (int round = 0; round < 5000; ++round) {
      const int n = random.bounded(1, 40);
      const int emptyPercent = random.bounded(0, 90);
      TraySeries series(static_cast<size_t>(n), std::nullopt);
      for (auto &tray : series)
        if (random.bounded(100) >= emptyPercent) tray = random.bounded(0, 100000) / 100.0;
      const TraySeries before = series;
      const auto expected = expectedFills(before);
      const auto fills = interpolateEmptyTrays(series);

      const QByteArray context = "round " + QByteArray::number(round) + ", " + QByteArray::number(n) + " trays";
      for (int c = 1; c <= n; ++c) {
        const auto &was = before[size_t(c - 1)];
        if (was) QVERIFY2(series[size_t(c - 1)] == was, context.constData());
        QVERIFY2(expected[size_t(c - 1)] == (was ? std::nullopt : series[size_t(c - 1)]), context.constData());
      }
      for (const TrayFill &fill : fills) QCOMPARE(fill.value, *series[size_t(fill.tray - 1)]);
      int filledBefore = 0;
      for (const auto &tray : before) filledBefore += tray.has_value();
      if (filledBefore < 2) QVERIFY2(fills.empty(), context.constData());
    }
  }
};

QTEST_GUILESS_MAIN(TestInterpolationProperties)
#include "tst_interpolation_properties.moc"
