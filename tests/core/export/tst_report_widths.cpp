// The widths the report prints: the best widths of each pattern as the table
// has them, and the effective width ranges with two decimals.

#include "core/analysis/analysis.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"
#include "core/setup/test_file.h"
#include "kov_test_support.h"

#include <QtTest>

using namespace kov;

namespace {

const char *const kWidthObjects[] = {"Memo_AD1", "Memo_AD2", "Memo_AD3", "Memo_AE1", "Memo_AE2", "Memo_AE3",
                                     "Memo_C1",  "Memo_C2",  "Memo_C3",  "Dado1",    "Dado2"};

// A page with one text object per width the report fills.
Report widthsTemplate() {
  QByteArray objects;
  for (const char *name : kWidthObjects) {
    if (!objects.isEmpty()) objects += ", ";
    objects += QByteArray(R"({"kind": "text", "name": ")") + name + R"(", "text": "0", "rect": [10, 10, 40, 7]})";
  }
  Report report;
  QString error;
  if (!report.loadFromJson(R"({"format": "Kovantel report", "version": 1, "pages": [{"objects": [)" + objects +
                               "]}]}",
                           &error))
    qFatal("template: %s", qPrintable(error));
  return report;
}

// Five trays of `trayWidth` cm with the worked example's profile 2, 4, 6, 5, 3.
FieldTest workedExample(const QString &trayWidth) {
  FieldTest test;
  test.setup = {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"), trayWidth};
  test.masses = MassGrid(5, 1);
  const char *masses[] = {"2", "4", "6", "5", "3"};
  for (int c = 1; c <= 5; ++c) test.masses.setText(1, c, QString::fromLatin1(masses[c - 1]));
  return test;
}

}  // namespace

class TestReportWidths : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void bestWidthsAsTheTableHasThem_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("trayWidth");
    QTest::addColumn<QStringList>("texts");  // in the order of kWidthObjects, '|' for the decimal mark
    // 25 cm trays: 1 m and 0,75 m, not 0,8 m.
    QTest::newRow("25 cm, comma") << "pt_BR" << "25"
                                  << QStringList{"1", "–", "–", "0|75", "–", "–", "0|75", "–", "–", "0|75", "1|00"};
    QTest::newRow("25 cm, point") << "en_US" << "25"
                                  << QStringList{"1", "–", "–", "0|75", "–", "–", "0|75", "–", "–", "0|75", "1|00"};
    // Whole tenths read as before.
    QTest::newRow("50 cm") << "pt_BR" << "50"
                           << QStringList{"2", "–", "–", "1|5", "–", "–", "1|5", "–", "–", "1|50", "2|00"};
  }
  void bestWidthsAsTheTableHasThem() {
    QFETCH(QString, locale);
    QFETCH(QString, trayWidth);
    QFETCH(QStringList, texts);
    test::LocaleGuard guard(locale);
    TestFile file;
    file.test = workedExample(trayWidth);
    const Analysis analysis = analyse(file.test, CvLimitSetting());
    Report report = widthsTemplate();
    fillReport(report, reportValuesOf(file, analysis, effectiveWidthsOf(analysis)));
    QStringList printed;
    for (const char *name : kWidthObjects) printed << report.findObject(QString::fromLatin1(name))->text;
    for (QString &t : texts) t.replace(QLatin1Char('|'), QLocale().decimalPoint());
    QCOMPARE(printed, texts);
  }
};

QTEST_GUILESS_MAIN(TestReportWidths)
#include "tst_report_widths.moc"
