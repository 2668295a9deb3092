// The program reads and writes the digits of numbers itself, so that many
// threads can do it without a shared lock; what it writes and what it
// accepts must stay exactly what QLocale writes and accepts, in the user's
// locale and the others. Each check compares the two on many texts and values.

#include "core/app/numbers.h"

#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>
#include <QtTest>
#include <cmath>
#include <cstring>

using namespace kov;

namespace {

QLocale qtLocale(const QString &name) {
  QLocale l(name);
  l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return l;
}

bool sameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Values of every magnitude, with the awkward ones: ties at the 15th digit,
// subnormals, the largest doubles, whole numbers around 1e15.
QVector<double> someValues() {
  QVector<double> values = {1.5, -2.25, 0.1 + 0.2, 1e15, 1e16, 999999999999999.5, 123456789012345678.0,
                            1e-5, 0.0001, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                            -1e-300, 29 * 0.01, 0.125, 1234567890123.125, 1e21, 1e100, 0.5, 12345.25};
  QRandomGenerator random(20240611);
  for (int i = 0; i < 4000; ++i) {
    const double mantissa = random.generateDouble() * 10 - 5;
    const int exponent = random.bounded(-320, 309);
    values << mantissa * std::pow(10.0, exponent);
    values << std::round(mantissa * 1e6) / 100;  // masses as typed, to the hundredth
  }
  return values;
}

// Short texts made of what numbers are made of, and of what they are not.
QStringList someTexts() {
  QStringList texts = {".5", "5.", ",5", "5,", "-,5", "+5", "-0", "1e5", "1E-5", "1e", "e5", "1.e5", "1,e5",
                       "1e+", "nan", "NaN", "-nan", "inf", "-INF", "+Inf", QString::fromUtf8("\u22125"),
                       QString::fromUtf8("1e\u22125"), "1e400", "-1e400", "1e-400", "4.9e-324", "2e-324",
                       "1,234.5", "1.234,5", "1 000", "0x10", "00012", "1e0005", "12,", "--5", "."};
  const QString alphabet = QString::fromUtf8("0123456789.,-+eE \u2212nai9");
  QRandomGenerator random(7);
  for (int i = 0; i < 20000; ++i) {
    QString t;
    const int length = random.bounded(1, 9);
    for (int k = 0; k < length; ++k) t += alphabet.at(random.bounded(int(alphabet.size())));
    texts << t;
  }
  return texts;
}

const QStringList kLocales = {"pt_BR", "en_US", "C", "es_ES", "de_DE", "fr_FR", "de_CH", "sv_SE", "ar_EG"};

}  // namespace

class TestNumberTextsAsQLocale : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void writesAsQLocale_data();
  void writesAsQLocale();
  void readsAsQLocale_data();
  void readsAsQLocale();
  void threadsReadTheirOwnLocale();
};

void TestNumberTextsAsQLocale::writesAsQLocale_data() {
  QTest::addColumn<QString>("locale");
  for (const QString &name : kLocales) QTest::newRow(qPrintable(name)) << name;
}

void TestNumberTextsAsQLocale::writesAsQLocale() {
  QFETCH(QString, locale);
  const QLocale l(locale);
  const QLocale qt = qtLocale(locale);
  for (double v : someValues()) {
    if (v == 0 || !std::isfinite(v)) continue;  // "0" also for -0, and "NaN", "INF": the program's own
    QCOMPARE(formatGeneral(v, l), qt.toString(v, 'g', 15));
    if (std::fabs(v) < 1e30) QCOMPARE(formatFixed(v, 2, l), qt.toString(v, 'f', 2));
  }
}

void TestNumberTextsAsQLocale::readsAsQLocale_data() { writesAsQLocale_data(); }

void TestNumberTextsAsQLocale::readsAsQLocale() {
  QFETCH(QString, locale);
  const QLocale l(locale);
  const QLocale qt = qtLocale(locale);
  for (const QString &text : someTexts()) {
    bool ok = false;
    const double expected = qt.toDouble(text, &ok);
    const std::optional<double> read = parseNumber(text, l);
    QVERIFY2(read.has_value() == ok, qPrintable(QStringLiteral("\"%1\" in %2").arg(text, locale)));
    if (ok) QVERIFY2(sameDouble(*read, expected), qPrintable(text));
  }
  // The program's own texts for the special values read in every locale.
  QVERIFY(std::isnan(*parseNumber(kNaNText, l)));
  QCOMPARE(*parseNumber("-INF", l), -HUGE_VAL);
}

// Threads that use different locales at the same time each get their own.
void TestNumberTextsAsQLocale::threadsReadTheirOwnLocale() {
  QList<int> jobs;
  for (int i = 0; i < 64; ++i) jobs << i;
  const QList<bool> right = QtConcurrent::blockingMapped(jobs, [](int i) {
    const QLocale l(i % 2 ? QStringLiteral("pt_BR") : QStringLiteral("en_US"));
    bool all = true;
    for (int k = 0; k < 2000; ++k) {
      const double v = k + 0.25;
      const QString text = formatGeneral(v, l);
      all = all && text.contains(i % 2 ? QLatin1Char(',') : QLatin1Char('.')) && parseNumber(text, l) == v &&
            parseNumber(text, QLocale::c()).has_value() == !(i % 2);
    }
    return all;
  });
  QVERIFY(!right.contains(false));
}

QTEST_GUILESS_MAIN(TestNumberTextsAsQLocale)
#include "tst_number_texts_as_qlocale.moc"
