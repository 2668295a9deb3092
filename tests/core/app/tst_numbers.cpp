/*
 * Pins down how numbers become text and text becomes numbers under a given locale, with Brazilian
 * Portuguese and US English as the main pair. Formatting and rounding are judged by the resulting
 * text, parsing by whether a value comes back and which one. Two parsing paths are kept apart: the
 * general one accepts the program's own NaN text, while the one for user input admits finite
 * numbers alone. The throwing variants must refuse bad text with a ConversionError that quotes it.
 * The last test covers text being edited, where the decimal separator is swapped and the caret
 * must stay valid.
 */
#include "core/app/numbers.h"
#include "core/app/errors.h"

#include <QtTest>
#include <cmath>

using namespace kov;

// Qt Test runs the slot ending in _data first, then calls its partner once per row. The column
// names and types declared there must match the QFETCH lines, or the test aborts.
class TestNumbers : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void generalText_data();
  void generalText();
  void roundsTiesToEven_data();
  void roundsTiesToEven();
  void parsesInTheLocale_data();
  void parsesInTheLocale();
  void userNumbersAreFinite_data();
  void userNumbersAreFinite();
  void conversionErrorNamesTheText();
  void normalisesSeparatorAndCaret_data();
  void normalisesSeparatorAndCaret();
};

void TestNumbers::generalText_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("whole pt") << "pt_BR" << 2.0 << "2";
  QTest::newRow("half pt") << "pt_BR" << 1.5 << "1,5";
  QTest::newRow("half en") << "en_US" << 1.5 << "1.5";
  QTest::newRow("no grouping pt") << "pt_BR" << 12345.25 << "12345,25";
  QTest::newRow("no grouping en") << "en_US" << 1234567.0 << "1234567";
  // The sum is stored as 0.30000000000000004, so 17 digits would show the error; limited to 15
  // significant digits it reads 0.3.
  QTest::newRow("15 digits") << "en_US" << 0.1 + 0.2 << "0.3";
  QTest::newRow("negative") << "pt_BR" << -0.5 << "-0,5";
  // Negative zero must lose its sign, or a table would show "-0".
  QTest::newRow("minus zero") << "pt_BR" << -0.0 << "0";
  QTest::newRow("nan") << "pt_BR" << std::nan("") << "NaN";
  QTest::newRow("product 29*0.01") << "pt_BR" << 29 * 0.01 << "0,29";
}

void TestNumbers::generalText() {
  QFETCH(QString, locale);
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(formatGeneral(value, QLocale(locale)), text);
}

void TestNumbers::roundsTiesToEven_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("text");
  // Eighths and quarters are exact in binary, so these are real ties: 0.125 lies midway between
  // 0.12 and 0.13 and goes to the even 2, while 0.375 goes up to the even 8.
  QTest::newRow("tie down to even") << 0.125 << 2 << "0.12";
  QTest::newRow("tie up to even") << 0.375 << 2 << "0.38";
  QTest::newRow("one decimal tie") << 0.25 << 1 << "0.2";
  QTest::newRow("one decimal tie up") << 0.75 << 1 << "0.8";
  QTest::newRow("ordinary") << 1.0 / 3 << 2 << "0.33";
  QTest::newRow("negative") << -4.0 / 3 << 2 << "-1.33";
  QTest::newRow("two thirds") << 5.0 / 3 << 2 << "1.67";
}

void TestNumbers::roundsTiesToEven() {
  QFETCH(double, value);
  QFETCH(int, decimals);
  QFETCH(QString, text);
  // Comparing text rather than doubles avoids QCOMPARE's fuzzy match for floating point; the C
  // locale fixes the point as separator.
  QCOMPARE(formatGeneral(roundTo(value, decimals), QLocale(QLocale::C)), text);
}

void TestNumbers::parsesInTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<double>("value");
  QTest::newRow("comma pt") << "pt_BR" << "12,5" << true << 12.5;
  QTest::newRow("point pt rejected") << "pt_BR" << "12.5" << false << 0.0;
  // In Brazilian Portuguese the point groups thousands, so this could be read as 1234. Refusing it
  // avoids guessing between 1234 and a mistyped 1.234.
  QTest::newRow("grouping rejected") << "pt_BR" << "1.234" << false << 0.0;
  QTest::newRow("point en") << "en_US" << "12.5" << true << 12.5;
  QTest::newRow("comma en rejected") << "en_US" << "12,5" << false << 0.0;
  QTest::newRow("blanks") << "pt_BR" << " 3 " << true << 3.0;
  QTest::newRow("empty") << "pt_BR" << "" << false << 0.0;
  QTest::newRow("letters") << "pt_BR" << "abc" << false << 0.0;
  QTest::newRow("minus only") << "pt_BR" << "-" << false << 0.0;
}

void TestNumbers::parsesInTheLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(double, value);
  const auto parsed = parseNumber(text, QLocale(locale));
  // A failed QCOMPARE leaves the function, so the dereference below is reached with ok true only
  // when a value exists. The 0.0 in rejected rows is a filler that is not compared.
  QCOMPARE(parsed.has_value(), ok);
  if (ok) QCOMPARE(*parsed, value);
}

void TestNumbers::userNumbersAreFinite_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<double>("value");
  QTest::newRow("comma pt") << "pt_BR" << "12,5" << true << 12.5;
  QTest::newRow("point en") << "en_US" << " -0.5 " << true << -0.5;
  QTest::newRow("exponent") << "pt_BR" << "1e3" << true << 1000.0;
  // Nine spellings in two locales give 18 rows, covering signs, letter case and surrounding
  // blanks. addRow builds each row name from its format string.
  for (const char *text : {"NaN", "nan", "-NaN", "INF", "-INF", "+inf", "Infinity", "-infinity", " inf "}) {
    QTest::addRow("%s pt", text) << "pt_BR" << text << false << 0.0;
    QTest::addRow("%s en", text) << "en_US" << text << false << 0.0;
  }
}

void TestNumbers::userNumbersAreFinite() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(double, value);
  const auto parsed = parseUserNumber(text, QLocale(locale));
  QCOMPARE(parsed.has_value(), ok);
  if (ok) QCOMPARE(*parsed, value);
  // Rejected text goes through the throwing variant too, so both functions must agree. The message
  // quotes the text as typed: the row " inf " expects its blanks inside the quotes.
  if (!ok) {
    try {
      toUserNumber(text, QLocale(locale));
      QFAIL("no error raised");
    } catch (const ConversionError &e) {
      QCOMPARE(e.message(), QStringLiteral("'%1' não é um número válido.").arg(text));
    }
  }
  // The program's own text for an undefined CV still reads back.
  QVERIFY(std::isnan(*parseNumber(kNaNText, QLocale(locale))));
}

void TestNumbers::conversionErrorNamesTheText() {
  try {
    toNumber(QStringLiteral("abc"), QLocale(QStringLiteral("pt_BR")));
    QFAIL("no error raised");
  } catch (const ConversionError &e) {
    QVERIFY(e.message().contains(QStringLiteral("'abc'")));
  }
  // Unlike toUserNumber, toNumber lets NaN through.
  QVERIFY(std::isnan(toNumber(QStringLiteral("NaN"))));
  QCOMPARE(toInteger(QStringLiteral("25")), 25);
  // A decimal part is refused even when it is zero; the text is not rounded or cut to 3.
  QVERIFY_THROWS_EXCEPTION(ConversionError, toInteger(QStringLiteral("3,0")));
}

void TestNumbers::normalisesSeparatorAndCaret_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("caret");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("newCaret");
  // One character replaces another, so the text keeps its length and the caret its place: 3 stays
  // 3.
  QTest::newRow("point to comma") << "pt_BR" << "12.5" << 3 << "12,5" << 3;
  QTest::newRow("comma to point") << "en_US" << "2,5" << 2 << "2.5" << 2;
  QTest::newRow("already right") << "pt_BR" << "2,5" << 3 << "2,5" << 3;
  // A caret past the end is pulled back to the text's length, here from 5 to 1.
  QTest::newRow("caret beyond") << "pt_BR" << "1" << 5 << "1" << 1;
}

void TestNumbers::normalisesSeparatorAndCaret() {
  QFETCH(QString, locale);
  QFETCH(QString, typed);
  QFETCH(int, caret);
  QFETCH(QString, text);
  QFETCH(int, newCaret);
  const NormalisedText out = normaliseDecimalSeparator(typed, caret, QLocale(locale));
  QCOMPARE(out.text, text);
  QCOMPARE(out.caret, newCaret);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
