// Choosing the best widths from the CV curves: order, limit, labels and values.

#include "core/analysis/best_widths.h"
#include "core/app/errors.h"
#include "kov_test_support.h"

#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

// Curves of the five-collector example, widths 0.5 m apart.
CvCurves exampleCurves() {
  CvCurves c;
  c.largura = {0.5, 1, 1.5, 2, 2.5};
  c.cv[0] = {0, 6.73, 15.75, 10.5, 30.49};
  c.cv[1] = {0, 22.33, 0, 22.22, 46.48};
  c.cv[2] = {0, 14.14, 8.66, 16.33, 39.53};
  return c;
}

// One curve for all three patterns, widths 1 m apart.
CvCurves sameCurve(const QVector<double> &cv) {
  CvCurves c;
  for (int w = 1; w <= cv.size(); ++w) c.largura << w;
  c.cv = {cv, cv, cv};
  return c;
}

QString describe(const BestWidthSelection &s) {
  QStringList parts;
  for (const BestWidthFind &f : s.finds)
    parts << QStringLiteral("%1/%2/%3").arg(patternIndex(f.pattern)).arg(f.rank).arg(f.width);
  return parts.join(QLatin1Char(' '));
}

}  // namespace

class TstBestWidths : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void workedExample_data();
  void workedExample();
  void limitAppliesOnlyWithASwitchAndAText();
  void limitThatIsNotANumber();
  void limitTakesEitherMark_data();
  void limitTakesEitherMark();
  void onlyTheThreeWidestMinima();
  void equalNeighboursAreNoMinimum();
  void fewerThanThreeWidths();
  void undefinedCvIsNeverAMinimum();
  void widthIsTheTablesWithItsDigits_data();
  void widthIsTheTablesWithItsDigits();
};

void TstBestWidths::workedExample_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("pt_BR") << "pt_BR";
  QTest::newRow("en_US") << "en_US";
}

void TstBestWidths::workedExample() {
  QFETCH(QString, locale);
  test::LocaleGuard guard(locale);
  const QString half = QLocale().toString(1.5);
  const BestWidthSelection s = selectBestWidths(exampleCurves(), QString(), false);
  // w = 4 for "Alternado Direito", then w = 3 for the other two.
  QCOMPARE(describe(s), QStringLiteral("0/1/2 1/1/1.5 2/1/1.5"));
  QCOMPARE(s.labels[0], QStringLiteral("Largura A. Direito: 2; 00; 00"));
  QCOMPARE(s.labels[1], QStringLiteral("Largura A. Esquerdo: %1; 00; 00").arg(half));
  QCOMPARE(s.labels[2], QStringLiteral("Largura Contínuo: %1; 00; 00").arg(half));
  // Each find carries what the results screen applies as it goes.
  QCOMPARE(s.finds[0].text, QStringLiteral("2"));
  QCOMPARE(s.finds[0].label, QStringLiteral("Largura A. Direito: 2"));
  QCOMPARE(s.finds[1].text, half);
  QCOMPARE(s.finds[1].label, QStringLiteral("Largura A. Esquerdo: %1").arg(half));
  QCOMPARE(s.finds[0].value, 2.0);
  QCOMPARE(s.finds[1].value, 1.5);
  QCOMPARE(s.finds[2].value, 1.5);
}

void TstBestWidths::limitAppliesOnlyWithASwitchAndAText() {
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  // Limit 10 with a switch on: 10.5 > 10, so "Alternado Direito" has none;
  // 0 and 8.66 are within the limit.
  const BestWidthSelection limited = selectBestWidths(exampleCurves(), QStringLiteral("10"), true);
  QCOMPARE(limited.labels[0], QStringLiteral("Largura A. Direito: 00; 00; 00"));
  QCOMPARE(limited.labels[1], QStringLiteral("Largura A. Esquerdo: 1,5; 00; 00"));
  QCOMPARE(limited.labels[2], QStringLiteral("Largura Contínuo: 1,5; 00; 00"));
  QCOMPARE(describe(limited), QStringLiteral("1/1/1.5 2/1/1.5"));

  // A limit equal to the minimum still qualifies (cur <= limit).
  const QString unlimited = QStringLiteral("0/1/2 1/1/1.5 2/1/1.5");
  QCOMPARE(describe(selectBestWidths(exampleCurves(), QStringLiteral("10,5"), true)), unlimited);
  // Without a switch, or with an empty text, there is no limit.
  QCOMPARE(describe(selectBestWidths(exampleCurves(), QStringLiteral("10"), false)), unlimited);
  QCOMPARE(describe(selectBestWidths(exampleCurves(), QString(), true)), unlimited);
  // Below every minimum: nothing anywhere.
  const BestWidthSelection none = selectBestWidths(exampleCurves(), QStringLiteral("-1"), true);
  QVERIFY(none.finds.isEmpty());
  QCOMPARE(none.labels[2], QStringLiteral("Largura Contínuo: 00; 00; 00"));
}

void TstBestWidths::limitThatIsNotANumber() {
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  try {
    selectBestWidths(exampleCurves(), QStringLiteral("abc"), true);
    QFAIL("a limit that is not a number was accepted");
  } catch (const ConversionError &e) {
    QVERIFY(e.message().contains(QStringLiteral("abc")));
  }
  for (const char *text : {"NaN", "inf", "-INF", "Infinity"}) {
    try {
      selectBestWidths(exampleCurves(), QString::fromLatin1(text), true);
      QFAIL("a limit that is not a finite number was accepted");
    } catch (const ConversionError &e) {
      QCOMPARE(e.message(), QStringLiteral("'%1' não é um número válido.").arg(QLatin1String(text)));
    }
  }
  // Ignored while no switch is on, and never read when no width is tested.
  QCOMPARE(selectBestWidths(exampleCurves(), QStringLiteral("abc"), false).finds.size(), 3);
  QVERIFY(selectBestWidths(sameCurve({1, 2}), QStringLiteral("abc"), true).finds.isEmpty());
}

void TstBestWidths::limitTakesEitherMark_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("limit");
  QTest::addColumn<QString>("finds");
  const QString all = QStringLiteral("0/1/2 1/1/1.5 2/1/1.5");
  const QString within = QStringLiteral("1/1/1.5 2/1/1.5");
  QTest::newRow("point pt") << "pt_BR" << "10.5" << all;
  QTest::newRow("comma pt") << "pt_BR" << "10,5" << all;
  QTest::newRow("point pt below") << "pt_BR" << "10.4" << within;
  QTest::newRow("comma en") << "en_US" << "10,5" << all;
  QTest::newRow("point en") << "en_US" << "10.5" << all;
  QTest::newRow("comma en below") << "en_US" << "10,4" << within;
}

void TstBestWidths::limitTakesEitherMark() {
  QFETCH(QString, locale);
  QFETCH(QString, limit);
  QFETCH(QString, finds);
  test::LocaleGuard guard(locale);
  QCOMPARE(describe(selectBestWidths(exampleCurves(), limit, true)), finds);
}

void TstBestWidths::onlyTheThreeWidestMinima() {
  test::LocaleGuard guard(QStringLiteral("en_US"));
  // Minima at w = 2, 4, 6, 8: the widest three are kept, widest first.
  const BestWidthSelection s = selectBestWidths(sameCurve({5, 1, 5, 2, 5, 3, 5, 4, 5}), QString(), false);
  QCOMPARE(s.labels[0], QStringLiteral("Largura A. Direito: 8; 6; 4"));
  QCOMPARE(s.labels[2], QStringLiteral("Largura Contínuo: 8; 6; 4"));
  QCOMPARE(s.finds.size(), 9);
  // Order of the stored widths: per width, the three patterns.
  QCOMPARE(describe(s).left(23), QStringLiteral("0/1/8 1/1/8 2/1/8 0/2/6"));
  QCOMPARE(s.finds[7].value, 4.0);  // "Alternado Esquerdo", rank 3
  QCOMPARE(s.finds[5].label, QStringLiteral("Largura Contínuo: 8; 6"));

  // Two minima: the label is completed with one "00".
  QCOMPARE(selectBestWidths(sameCurve({5, 1, 5, 2, 5}), QString(), false).labels[1],
           QStringLiteral("Largura A. Esquerdo: 4; 2; 00"));
}

void TstBestWidths::equalNeighboursAreNoMinimum() {
  // 3, 1, 1, 3: neither 1 is strictly below both neighbours.
  const BestWidthSelection s = selectBestWidths(sameCurve({3, 1, 1, 3}), QString(), false);
  QVERIFY(s.finds.isEmpty());
  QCOMPARE(s.labels[0], QStringLiteral("Largura A. Direito: 00; 00; 00"));
  // The first and the last width are never chosen, however low.
  QVERIFY(selectBestWidths(sameCurve({0, 4, 5, 6, 1}), QString(), false).finds.isEmpty());
}

void TstBestWidths::fewerThanThreeWidths() {
  for (const QVector<double> &cv : {QVector<double>{}, QVector<double>{0}, QVector<double>{0, 3}}) {
    const BestWidthSelection s = selectBestWidths(sameCurve(cv), QString(), false);
    QVERIFY(s.finds.isEmpty());
    QCOMPARE(s.labels[0], QStringLiteral("Largura A. Direito: 00; 00; 00"));
    QCOMPARE(s.labels[1], QStringLiteral("Largura A. Esquerdo: 00; 00; 00"));
    QCOMPARE(s.labels[2], QStringLiteral("Largura Contínuo: 00; 00; 00"));
  }
}

void TstBestWidths::undefinedCvIsNeverAMinimum() {
  const double nan = std::nan("");
  // A NaN value is not a minimum, and a minimum next to it is not recognised.
  QVERIFY(selectBestWidths(sameCurve({5, nan, 5}), QString(), false).finds.isEmpty());
  QVERIFY(selectBestWidths(sameCurve({nan, 1, 5}), QString(), false).finds.isEmpty());
  // Elsewhere on the curve minima are still found.
  QCOMPARE(describe(selectBestWidths(sameCurve({nan, 3, 5, 2, 5}), QString(), false)),
           QStringLiteral("0/1/4 1/1/4 2/1/4"));
}

void TstBestWidths::widthIsTheTablesWithItsDigits_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QVector<double>>("largura");
  QTest::addColumn<QStringList>("texts");  // ranks 1..3, '|' for the decimal mark
  // One curve with minima at rows 2, 4 and 6 of seven: widest first.
  QTest::newRow("25 cm, comma") << "pt_BR" << QVector<double>{0.5, 0.75, 1, 1.25, 1.5, 1.75, 2}
                                << QStringList{"1|75", "1|25", "0|75"};
  QTest::newRow("25 cm, point") << "en_US" << QVector<double>{0.5, 0.75, 1, 1.25, 1.5, 1.75, 2}
                                << QStringList{"1|75", "1|25", "0|75"};
  // Near 200 trays of 25 cm: 16,25 m is not 16,2.
  QTest::newRow("wide") << "pt_BR" << QVector<double>{15.5, 15.75, 16, 16.25, 16.5, 16.75, 17}
                        << QStringList{"16|75", "16|25", "15|75"};
  QTest::newRow("12,5 cm, comma") << "pt_BR" << QVector<double>{0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}
                                  << QStringList{"0|75", "0|5", "0|25"};
  QTest::newRow("12,5 cm, point") << "en_US" << QVector<double>{0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1}
                                  << QStringList{"0|875", "0|625", "0|375"};
  // Whole tenths read as they always did.
  QTest::newRow("25 cm, whole tenths") << "pt_BR" << QVector<double>{0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75}
                                       << QStringList{"1|5", "1", "0|5"};
  QTest::newRow("30 cm") << "pt_BR" << QVector<double>{0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1}
                         << QStringList{"1|8", "1|2", "0|6"};
}

// A best width is a width of the table, written with the digits the table
// gives it: the label, the width field's text and the shared value.
void TstBestWidths::widthIsTheTablesWithItsDigits() {
  QFETCH(QString, locale);
  QFETCH(QVector<double>, largura);
  QFETCH(QStringList, texts);
  test::LocaleGuard guard(locale);
  for (QString &t : texts) t.replace(QLatin1Char('|'), QLocale().decimalPoint());
  CvCurves curves = sameCurve({5, 1, 5, 2, 5, 3, 5});
  curves.largura = largura;
  const BestWidthSelection s = selectBestWidths(curves, QString(), false);
  QCOMPARE(s.labels[0], QStringLiteral("Largura A. Direito: ") + texts.join(QStringLiteral("; ")));
  QCOMPARE(s.labels[2], QStringLiteral("Largura Contínuo: ") + texts.join(QStringLiteral("; ")));
  QCOMPARE(s.finds.size(), 9);
  BestWidths values;
  for (const BestWidthFind &f : s.finds) {
    QCOMPARE(f.text, texts[f.rank - 1]);
    QCOMPARE(f.width, largura[7 - 2 * f.rank]);
    bestWidthValue(values, f.pattern, f.rank) = f.value;
  }
  QCOMPARE(values.Larg_AD1, largura[5]);
  QCOMPARE(values.Larg_AE2, largura[3]);
  QCOMPARE(values.Larg_C3, largura[1]);
}

QTEST_GUILESS_MAIN(TstBestWidths)
#include "tst_best_widths.moc"
