// The record sheet: its numbers read with the program's rules in both
// locales, its date, and its round trip through the test file's JSON.

#include "core/setup/record_sheet.h"

#include "kov_test_support.h"

#include <QJsonDocument>
#include <QtTest>

using namespace kov;

// Checks how the texts typed in a record sheet become numbers and dates, which notice a bad entry
// gets, and how the sheet passes through JSON. Each test holds a LocaleGuard while it parses or
// converts, because the typed form of a date depends on the locale while the form in the file does
// not. Refusals show up as an empty optional, an invalid date or a notice, and for JSON also as
// the dotted name of the damaged member.
class TestRecordSheet : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void numbersFollowTheProgramsRules_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // 0: refused, with the notice
    QTest::newRow("comma") << "pt_BR" << "200,5" << 200.5;
    QTest::newRow("point in a comma locale") << "pt_BR" << "200.5" << 200.5;
    QTest::newRow("point") << "en_US" << "200.5" << 200.5;
    QTest::newRow("spaces") << "pt_BR" << " 24 " << 24.0;
    QTest::newRow("zero") << "pt_BR" << "0" << 0.0;
    QTest::newRow("negative") << "pt_BR" << "-5" << 0.0;
    QTest::newRow("word") << "pt_BR" << "duzentos" << 0.0;
    // 1e999 overflows a double to infinity, which must not pass as a number greater than 0.
    QTest::newRow("infinite") << "en_US" << "1e999" << 0.0;
  }
  void numbersFollowTheProgramsRules() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    const test::LocaleGuard guard(locale);
    // value_or turns a refusal into 0. That can't be confused with an accepted number, because 0
    // is itself refused.
    QCOMPARE(sheetNumber(SheetNumber::Rate, text).value_or(0.0), value);
    // The same column picks the notice: 200.5 expects none, while "-5", with value 0, expects the
    // full sentence.
    QCOMPARE(sheetNumberNotice(SheetNumber::Rate, text),
             value > 0 ? QString() : QStringLiteral("Por favor, coloque a dose regulada em kg/ha como um número maior que 0"));
    QCOMPARE(sheetNumberNotice(SheetNumber::TrayLength, QString()), QString());  // every entry is optional
  }

  void dateOfTheTest() {
    const test::LocaleGuard guard(QStringLiteral("pt_BR"));
    // Differs from the dates typed below, so a wrong fallback to it would show.
    const QDate saved(2026, 10, 5);
    // An empty entry takes the date the test was saved.
    QCOMPARE(sheetDate(QString(), saved), saved);
    QCOMPARE(sheetDate(QStringLiteral("14/03/2025"), saved), QDate(2025, 3, 14));
    QCOMPARE(sheetDate(QStringLiteral("2025-03-14"), saved), QDate(2025, 3, 14));
    // 31 February doesn't exist: the result is an invalid date, not the fallback.
    QVERIFY(!sheetDate(QStringLiteral("31/02/2025"), saved).isValid());
    QCOMPARE(sheetDateNotice(QStringLiteral("ontem")), QStringLiteral("Por favor, coloque a data do ensaio como 14/03/2025"));
    QCOMPARE(sheetDateNotice(QStringLiteral("14/03/2025")), QString());
  }

  // The file holds the date as yyyy-mm-dd: typed in one locale, it is shown
  // in the other's form, four-digit year included.
  void dateCrossesLocales() {
    // Both are declared outside the block, so that they outlive the pt_BR guard, which has to end
    // before the en_US one begins.
    RecordSheet sheet;
    QJsonObject json;
    {
      const test::LocaleGuard guard(QStringLiteral("pt_BR"));
      sheet.testDate = QStringLiteral("14/03/2025");
      json = recordSheetJson(sheet);
    }
    QCOMPARE(json.value(QStringLiteral("testDate")).toString(), QStringLiteral("2025-03-14"));
    const test::LocaleGuard guard(QStringLiteral("en_US"));
    QCOMPARE(recordSheetFromJson(json)->testDate, QStringLiteral("3/14/2025"));
    // With an invalid fallback, a valid result can only come from the text.
    QCOMPARE(sheetDate(QStringLiteral("3/14/2025"), QDate()), QDate(2025, 3, 14));
  }

  void roundTripThroughTheFile() {
    const test::LocaleGuard guard(QStringLiteral("pt_BR"));
    RecordSheet sheet;
    // The quotes here, the line break in the settings and the accents in the place must survive
    // JSON escaping and UTF-8.
    sheet.spreader = QStringLiteral("Distribuidor de discos \"DPX\"");
    sheet.product = QStringLiteral("Ureia granulada");
    sheet.nitrogenBased = true;
    sheet.rate = QStringLiteral("200");
    sheet.intendedWidth = QStringLiteral("24,5");
    sheet.speed = QStringLiteral("8");
    sheet.settings = QStringLiteral("Discos 2, palhetas 4\ncomporta 35");
    sheet.wind = QStringLiteral("fraco");
    sheet.place = QStringLiteral("Sítio São José");
    sheet.testDate = QStringLiteral("14/03/2025");
    sheet.operatorName = QStringLiteral("Ana");
    sheet.trayLength = QStringLiteral("50");
    QVERIFY(!sheet.isEmpty());
    // Going through bytes, not just a QJsonObject, also tests the written text.
    const QByteArray bytes = QJsonDocument(recordSheetJson(sheet)).toJson();
    // Comparing optionals makes a refused sheet a plain failure, with no empty optional
    // dereferenced.
    QCOMPARE(recordSheetFromJson(QJsonDocument::fromJson(bytes).object()), std::optional<RecordSheet>(sheet));
    QVERIFY(RecordSheet().isEmpty());
    // Missing members are no damage: an empty object gives an empty sheet.
    QCOMPARE(recordSheetFromJson(QJsonObject()), std::optional<RecordSheet>(RecordSheet()));

    // A member of the wrong kind refuses the sheet and is named.
    QString damaged;
    // Each case starts again from a good sheet, so only one member is wrong at a time.
    QJsonObject json = recordSheetJson(sheet);
    // Entries are stored as texts, so the number 200 is refused where "200" would be accepted.
    json.insert(QStringLiteral("rateKgHa"), 200);
    QVERIFY(!recordSheetFromJson(json, &damaged));
    QCOMPARE(damaged, QStringLiteral("recordSheet.rateKgHa"));
    json = recordSheetJson(sheet);
    json.insert(QStringLiteral("nitrogenBased"), QStringLiteral("sim"));
    QVERIFY(!recordSheetFromJson(json, &damaged));
    QCOMPARE(damaged, QStringLiteral("recordSheet.nitrogenBased"));
    // The file's date reads alike in every locale: yyyy-mm-dd only.
    json = recordSheetJson(sheet);
    // Refused although the pt_BR guard is active and the same text is valid when typed.
    json.insert(QStringLiteral("testDate"), QStringLiteral("14/03/2025"));
    QVERIFY(!recordSheetFromJson(json, &damaged));
    QCOMPARE(damaged, QStringLiteral("recordSheet.testDate"));
    // Spaces around the date are tolerated, and the next save writes it without them.
    json.insert(QStringLiteral("testDate"), QStringLiteral(" 2025-03-14 "));
    const std::optional<RecordSheet> spaced = recordSheetFromJson(json);
    QVERIFY(spaced);
    QCOMPARE(recordSheetJson(*spaced).value(QStringLiteral("testDate")).toString(), QStringLiteral("2025-03-14"));
  }
};

QTEST_GUILESS_MAIN(TestRecordSheet)
#include "tst_record_sheet.moc"
