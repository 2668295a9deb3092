/*
 * Checks how gaps in a series of trays are filled and how the first empty field of a mass grid is
 * found. Series travel as text: series() parses it, interpolateEmptyTrays() fills the gaps in
 * place and returns the fills it made, and written() turns the trays back to text. Each data row
 * runs the filling twice on the same series, because values written by the first run can serve as
 * anchors in the second.
 */
#include "core/app/numbers.h"
#include "core/setup/interpolation.h"

#include <QtTest>

using namespace kov;

namespace {

// Series written as the user sees them in a comma locale: "5 – 7" with "–"
// for an empty tray.
TraySeries series(const QString &text) {
  // The locale is fixed here, so the decimal comma is read the same whatever the default locale of
  // the machine.
  const QLocale pt("pt_BR");
  TraySeries out;
  // Skipping empty parts makes "" a series of no trays instead of one unreadable item.
  for (const QString &item : text.split(' ', Qt::SkipEmptyParts))
    out.push_back(item == "–" ? std::nullopt : parseNumber(item, pt));
  return out;
}

QString written(const TraySeries &trays) {
  const QLocale pt("pt_BR");
  QStringList items;
  for (const auto &v : trays) items << (v ? formatGeneral(*v, pt) : QString("–"));
  return items.join(' ');
}

}  // namespace

class TestInterpolation : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void fillsAlongAnchorLines_data();
  void fillsAlongAnchorLines();
  void reportsFillsInOrder();
  void findsFirstEmptyFieldByRepetition();
};

void TestInterpolation::fillsAlongAnchorLines_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");

  QTest::newRow("one gap") << "5 – 7" << "5 6 7" << "5 6 7";
  QTest::newRow("two gaps") << "5 – – 8 – 10" << "5 6 7 8 9 10" << "5 6 7 8 9 10";
  QTest::newRow("flat then rising") << "0 – 10 0 – 20" << "0 0 10 0 10 20" << "0 0 10 0 10 20";
  // The line through tray 3 (3) and tray 5 (10) rises 3,5 per tray, so tray 1 gets 3 - 2 × 3,5 =
  // -4.
  QTest::newRow("leading gap extends backwards")
      << "– – 3 – 10" << "-4 -0,5 3 6,5 10" << "-4 -0,5 3 6,5 10";
  // After tray 2 is filled, no filled tray is left to the right of 3 to close another line. The
  // second run finds the block 1 2 3 followed by a gap and extends its line to the end.
  QTest::newRow("trailing gap waits for a second run") << "1 – 3 – –" << "1 2 3 – –" << "1 2 3 4 5";
  // The line through 1 and 3 gives 4, 6, 7 and 9 for trays 4, 6, 7 and 9; the 5 and 9 already
  // there are neither changed nor used as anchors.
  QTest::newRow("filled block then gaps use the first line")
      << "1 2 3 – 5 – – 9 –" << "1 2 3 4 5 6 7 9 9" << "1 2 3 4 5 6 7 9 9";
  QTest::newRow("single filled tray") << "– 5 –" << "– 5 –" << "– 5 –";
  QTest::newRow("rounds to two decimals") << "1 – – 2" << "1 1,33 1,67 2" << "1 1,33 1,67 2";
  QTest::newRow("second run reaches the end")
      << "5 – – 8 9 –" << "5 6 7 8 9 –" << "5 6 7 8 9 10";
  QTest::newRow("all filled") << "1 2 3" << "1 2 3" << "1 2 3";
  QTest::newRow("all empty") << "– – –" << "– – –" << "– – –";
  QTest::newRow("empty series") << "" << "" << "";
  // Tray 3 is followed by a filled tray, so the right anchor is tray 4: tray 2 gets 0 + 4/3 =
  // 1,33, not 2.
  QTest::newRow("anchor across filled trays") << "0 – 4 4 – 0" << "0 1,33 4 4 2 0" << "0 1,33 4 4 2 0";
}

void TestInterpolation::fillsAlongAnchorLines() {
  QFETCH(QString, before);
  QFETCH(QString, first);
  QFETCH(QString, second);
  TraySeries trays = series(before);
  interpolateEmptyTrays(trays);
  QCOMPARE(written(trays), first);
  interpolateEmptyTrays(trays);
  QCOMPARE(written(trays), second);
}

void TestInterpolation::reportsFillsInOrder() {
  TraySeries trays = series("– – 3 – 10");
  const std::vector<TrayFill> fills = interpolateEmptyTrays(trays);
  // QCOMPARE leaves the method on a mismatch, so the indexes below are not reached with fewer
  // fills.
  QCOMPARE(int(fills.size()), 3);
  QCOMPARE(fills[0].tray, 1);
  QCOMPARE(fills[0].value, -4.0);
  QCOMPARE(fills[1].tray, 2);
  QCOMPARE(fills[1].value, -0.5);
  QCOMPARE(fills[2].tray, 4);
  QCOMPARE(fills[2].value, 6.5);

  // Written values are the rounded ones, not the exact line.
  TraySeries thirds = series("1 – – 2");
  const auto thirdFills = interpolateEmptyTrays(thirds);
  QCOMPARE(thirdFills[0].value, 1.33);
  QCOMPARE(thirdFills[1].value, 1.67);
}

void TestInterpolation::findsFirstEmptyFieldByRepetition() {
  // Repetition 1 tray 3 is reported before repetition 2 tray 1; a lone "-"
  // (a negative number still being typed) holds no mass.
  MassGrid grid(4, 2);
  // Rows are repetitions and columns are trays; the grid counts both from 1, hence the - 1 below.
  const QStringList texts[2] = {{"1", "2", "-", "4"}, {"", "2", "3", "4"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 4; ++c) grid.setText(r, c, texts[r - 1][c - 1]);
  const auto position = firstEmptyField(grid);
  QVERIFY(position.has_value());
  QCOMPARE(position->repetition, 1);
  QCOMPARE(position->tray, 3);
  QCOMPARE(emptyFieldNotice({2, 14}), QString("O campo da repetição 2 no recipiente 14 não está preenchido."));
  // A tray number of four digits is written without a thousands separator.
  QCOMPARE(emptyFieldNotice({1, 1000}), QString("O campo da repetição 1 no recipiente 1000 não está preenchido."));
  grid.setText(1, 3, QStringLiteral("3"));
  // Unlike the lone "-", a complete negative number counts as filled.
  grid.setText(2, 1, QStringLiteral("-0,5"));
  QVERIFY(!firstEmptyField(grid).has_value());
}

QTEST_GUILESS_MAIN(TestInterpolation)
#include "tst_interpolation.moc"
