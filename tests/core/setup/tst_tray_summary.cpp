/*
 * Checks the mean and total worked out for one row of repeated tray readings, and which texts
 * count as a reading. Each data table hands its test one row at a time, and the test sets the
 * locale before any text is read, because the decimal sign decides what is a number. The passes
 * text goes through readSetupParameters first, so summariseTray gets the parsed field and not a
 * plain number. Dashes mark a figure that is not there, as input and as result.
 */
#include "core/app/errors.h"
#include "core/setup/tray_summary.h"
#include "kov_test_support.h"

#include <QtTest>

using namespace kov;

namespace {
// The passes field as the grid reads it from the setup screen.
SetupParameter passesField(const QString &text) { return readSetupParameters({{}, {}, text, {}}).passes; }
}  // namespace

class TestTraySummary : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void figuresOfOneRow_data();
  void figuresOfOneRow();
  void unreadablePassesRaiseConversionError();
  void acceptsNumbersEmptyAndLoneMinus_data();
  void acceptsNumbersEmptyAndLoneMinus();
};

void TestTraySummary::figuresOfOneRow_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("passes");
  QTest::addColumn<QString>("previousTotal");
  QTest::addColumn<QString>("mean");
  QTest::addColumn<QString>("total");

  const QString d = "--------";
  QTest::newRow("R2 P1 both filled") << "pt_BR" << QStringList{"10", "15"} << "1" << d << "12,5" << "25";
  QTest::newRow("R2 P1 en") << "en_US" << QStringList{"10", "15"} << "1" << d << "12.5" << "25";
  // The mean is the total over the readings and then over the passes: 21 / 2 / 2 = 5.25.
  QTest::newRow("R2 P2") << "pt_BR" << QStringList{"10", "11"} << "2" << d << "5,25" << "21";
  QTest::newRow("P written 2,0") << "pt_BR" << QStringList{"10", "11"} << "2,0" << d << "5,25" << "21";
  QTest::newRow("P written 2.0 en") << "en_US" << QStringList{"10", "11"} << "2.0" << d << "5.25" << "21";
  // An empty last reading withholds both figures, even with 10 already entered. An empty earlier
  // one, as in the next row, adds nothing but still divides: 9 / 2 = 4.5.
  QTest::newRow("last repetition empty") << "pt_BR" << QStringList{"10", ""} << "1" << d << d << d;
  QTest::newRow("first empty counts in divisor") << "pt_BR" << QStringList{"", "9"} << "1" << d << "4,5" << "9";
  QTest::newRow("lone minus skipped") << "pt_BR" << QStringList{"-", "8"} << "1" << d << "4" << "8";
  QTest::newRow("lone minus in last is not empty") << "pt_BR" << QStringList{"6", "-"} << "1" << d << "3" << "6";
  QTest::newRow("previous total 0 gives dashes") << "pt_BR" << QStringList{"0", "5"} << "1" << "0" << d << d;
  QTest::newRow("previous total empty gives dashes") << "pt_BR" << QStringList{"1", "5"} << "1" << "" << d << d;
  QTest::newRow("total 0 is shown as 0") << "pt_BR" << QStringList{"0", "0"} << "1" << d << "0" << "0";
  QTest::newRow("mean rounded to even hundredth") << "pt_BR" << QStringList{"0,25"} << "2" << d << "0,12" << "0,25";
  // 0.125 becomes 0.12, and 0.12 + 0.125 = 0.245 becomes 0.24. Rounding only once at the end would
  // give 0.25.
  QTest::newRow("total rounded per addition") << "en_US" << QStringList{"0.125", "0.125"} << "1" << d << "0.12" << "0.24";
  QTest::newRow("negative values") << "pt_BR" << QStringList{"-2", "-4"} << "1" << d << "-3" << "-6";
  // The division is done in floating point, so zero passes raise no error, and the total does not
  // depend on them.
  QTest::newRow("P 0 divides to infinity") << "pt_BR" << QStringList{"4"} << "0" << d << "INF" << "4";
}

void TestTraySummary::figuresOfOneRow() {
  QFETCH(QString, locale);
  QFETCH(QStringList, texts);
  QFETCH(QString, passes);
  QFETCH(QString, previousTotal);
  QFETCH(QString, mean);
  QFETCH(QString, total);
  kov::test::LocaleGuard guard(locale);
  const TraySummary summary = summariseTray(texts, passesField(passes), previousTotal);
  QCOMPARE(summary.mean, mean);
  QCOMPARE(summary.total, total);
}

void TestTraySummary::unreadablePassesRaiseConversionError() {
  kov::test::LocaleGuard guard("pt_BR");
  for (const QString passes : {"abc", "2,5"}) {
    try {
      // passesField accepts "abc" without raising, as the last check of this test shows. The error
      // comes once summariseTray needs the number for its division.
      summariseTray({"1", "2"}, passesField(passes), "--------");
      QFAIL("no error raised");
    } catch (const ConversionError &e) {
      QCOMPARE(e.message(), QString("'%1' não é um número inteiro válido.").arg(passes));
    }
  }
  // Nothing summed: the passes are not read.
  QCOMPARE(summariseTray({"", ""}, passesField("abc"), "--------").total, QString("--------"));
}

void TestTraySummary::acceptsNumbersEmptyAndLoneMinus_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("empty") << "pt_BR" << "" << true;
  // This must agree with summariseTray, which skips a lone minus in the sum but counts it in the
  // divisor.
  QTest::newRow("minus") << "pt_BR" << "-" << true;
  QTest::newRow("comma pt") << "pt_BR" << "12,5" << true;
  QTest::newRow("point pt") << "pt_BR" << "12.5" << false;
  QTest::newRow("point en") << "en_US" << "12.5" << true;
  QTest::newRow("negative") << "pt_BR" << "-3" << true;
  QTest::newRow("letters") << "pt_BR" << "abc" << false;
  QTest::newRow("double minus") << "pt_BR" << "--" << false;
  QTest::newRow("trailing minus") << "pt_BR" << "1-" << false;
}

void TestTraySummary::acceptsNumbersEmptyAndLoneMinus() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  kov::test::LocaleGuard guard(locale);
  QCOMPARE(isAcceptableMassText(text), accepted);
}

QTEST_GUILESS_MAIN(TestTraySummary)
#include "tst_tray_summary.moc"
