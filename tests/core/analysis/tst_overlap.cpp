// The overlap computation: windows, CVs and the table texts.

#include "core/analysis/best_widths.h"
#include "core/analysis/overlap.h"
#include "core/app/errors.h"
#include "core/app/numbers.h"
#include "kov_test_support.h"

#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

std::vector<double> profileOf(std::initializer_list<double> values) {
  std::vector<double> p{0.0};
  p.insert(p.end(), values);
  return p;
}

QVector<double> window(const std::vector<double> &w) {
  return QVector<double>(w.begin() + 1, w.end());
}

QStringList rowTexts(const OverlapRow &row) {
  return QStringList(std::begin(row.texts), std::end(row.texts));
}

}  // namespace

class TstOverlap : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void calcularCv_data();
  void calcularCv();
  void workedExample_data();
  void workedExample();
  void workedExampleTextsInCommaLocale();
  void evenCollectorsMirrorAboutTheGap();
  void singleCollector();
  void windowOfZerosGivesNaNText();
  void largeTestsFitTheirArrays();
};

void TstOverlap::calcularCv_data() {
  QTest::addColumn<QVector<double>>("values");
  QTest::addColumn<double>("expected");
  QTest::newRow("one value") << QVector<double>{7} << 0.0;
  QTest::newRow("no values") << QVector<double>{} << 0.0;
  QTest::newRow("equal values") << QVector<double>{4, 4, 4} << 0.0;
  // mean 10.5, s = sqrt(0.5) -> 6.734...
  QTest::newRow("two values") << QVector<double>{10, 11} << std::sqrt(0.5) / 10.5 * 100;
  // sample deviation, divisor n - 1: mean 5, s = sqrt(8/3)
  QTest::newRow("divisor n-1") << QVector<double>{3, 5, 7, 5} << std::sqrt(8.0 / 3) / 5 * 100;
}

void TstOverlap::calcularCv() {
  QFETCH(QVector<double>, values);
  QFETCH(double, expected);
  std::vector<double> x{999.0};  // element 0 is not part of the data
  x.insert(x.end(), values.begin(), values.end());
  QCOMPARE(Calcular_CV(x, values.size()), expected);
}

void TstOverlap::workedExample_data() {
  QTest::addColumn<int>("k");
  QTest::addColumn<QVector<double>>("right");
  QTest::addColumn<QVector<double>>("left");
  QTest::addColumn<QVector<double>>("continuous");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("k=1") << 1 << QVector<double>{20} << QVector<double>{20} << QVector<double>{20}
                       << QStringList{"1", "0.5", "0", "0", "0", "2"};
  QTest::newRow("k=2") << 2 << QVector<double>{10, 11} << QVector<double>{8, 11}
                       << QVector<double>{11, 9} << QStringList{"2", "1", "6.73", "22.33", "14.14", "4"};
  QTest::newRow("k=3") << 3 << QVector<double>{8, 8, 6} << QVector<double>{6, 6, 6}
                       << QVector<double>{7, 7, 6} << QStringList{"3", "1.5", "15.75", "0", "8.66", "6"};
  QTest::newRow("k=4") << 4 << QVector<double>{5, 6, 5, 6} << QVector<double>{4, 4, 4, 6}
                       << QVector<double>{5, 4, 6, 5} << QStringList{"4", "2", "10.5", "22.22", "16.33", "5"};
  QTest::newRow("k=5") << 5 << QVector<double>{5, 3, 3, 5, 6} << QVector<double>{4, 2, 2, 4, 6}
                       << QVector<double>{2, 4, 6, 5, 3}
                       << QStringList{"5", "2.5", "30.49", "46.48", "39.53", "3"};
}

void TstOverlap::workedExample() {
  QFETCH(int, k);
  QFETCH(QVector<double>, right);
  QFETCH(QVector<double>, left);
  QFETCH(QVector<double>, continuous);
  QFETCH(QStringList, texts);
  test::LocaleGuard locale(QStringLiteral("en_US"));
  const std::vector<double> profile = profileOf({2, 4, 6, 5, 3});
  QCOMPARE(centreCollector(5), 3);
  const OverlapWindows w = overlapWindows(5, 3, k, profile);
  QCOMPARE(window(w.right), right);
  QCOMPARE(window(w.left), left);
  QCOMPARE(window(w.continuous), continuous);
  QCOMPARE(rowTexts(overlapRow(5, k, 50, profile)), texts);
}

void TstOverlap::workedExampleTextsInCommaLocale() {
  test::LocaleGuard locale(QStringLiteral("pt_BR"));
  const QVector<OverlapRow> rows = overlapTable(5, 50, profileOf({2, 4, 6, 5, 3}));
  QCOMPARE(rows.size(), 5);
  QCOMPARE(rowTexts(rows[1]), (QStringList{"2", "1", "6,73", "22,33", "14,14", "4"}));
  QCOMPARE(rowTexts(rows[4]), (QStringList{"5", "2,5", "30,49", "46,48", "39,53", "3"}));
  QCOMPARE(rows[2].cvDireito, 15.75);
  QCOMPARE(rows[2].largura, 1.5);
}

void TstOverlap::evenCollectorsMirrorAboutTheGap() {
  // N = 4: the centre collector is 2 and a reversed pass turns the row about
  // the gap between collectors 2 and 3. At k = 4 the passes lie edge to edge.
  QCOMPARE(centreCollector(4), 2);
  const OverlapWindows w = overlapWindows(4, 2, 4, profileOf({1, 2, 3, 4}));
  QCOMPARE(window(w.right), (QVector<double>{3, 4, 4, 3}));
  QCOMPARE(window(w.left), (QVector<double>{2, 1, 1, 2}));
  QCOMPARE(window(w.continuous), (QVector<double>{1, 2, 3, 4}));
}

void TstOverlap::singleCollector() {
  // One row, all CVs 0; the mass 12.375 is a tie and goes to the even hundredth.
  test::LocaleGuard locale(QStringLiteral("pt_BR"));
  const QVector<OverlapRow> rows = overlapTable(1, 25, profileOf({12.375}));
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rowTexts(rows[0]), (QStringList{"1", "0,25", "0", "0", "0", "12,38"}));
}

void TstOverlap::windowOfZerosGivesNaNText() {
  // N = 3, mass only in collector 1: at k = 2 the right window holds only
  // zeros (CV 0 / 0), the left and continuous windows do not.
  test::LocaleGuard locale(QStringLiteral("pt_BR"));
  const std::vector<double> profile = profileOf({5, 0, 0});
  const OverlapWindows w = overlapWindows(3, 2, 2, profile);
  QCOMPARE(window(w.right), (QVector<double>{0, 0}));
  QCOMPARE(window(w.left), (QVector<double>{10, 0}));
  QCOMPARE(window(w.continuous), (QVector<double>{5, 0}));
  const OverlapRow row = overlapRow(3, 2, 50, profile);
  QVERIFY(std::isnan(row.cvDireito));
  QCOMPARE(row.texts[2], kNaNText);
  QCOMPARE(row.texts[3], QStringLiteral("141,42"));
  QCOMPARE(row.texts[4], QStringLiteral("141,42"));
  const std::optional<double> back = parseNumber(row.texts[2]);
  QVERIFY(back && std::isnan(*back));
}

void TstOverlap::largeTestsFitTheirArrays() {
  // A flat profile of 1000 collectors: at k = N the passes lie edge to edge
  // and at k = N / 2 every window position is covered twice, so all CVs are 0.
  const int n = 1000;
  std::vector<double> profile(n + 1, 1.0);
  for (int k : {n, n / 2}) {
    const OverlapCvs cvs = Sobrepor(n, centreCollector(n), k, profile);
    QCOMPARE(cvs.direito, 0.0);
    QCOMPARE(cvs.esquerdo, 0.0);
    QCOMPARE(cvs.continuo, 0.0);
  }
  const QVector<OverlapRow> rows = overlapTable(n, 25, profile);
  QCOMPARE(rows.size(), n);
  QCOMPARE(rows.last().texts[0], QStringLiteral("1000"));
  QCOMPARE(rows.last().largura, 250.0);
}

QTEST_GUILESS_MAIN(TstOverlap)
#include "tst_overlap.moc"
