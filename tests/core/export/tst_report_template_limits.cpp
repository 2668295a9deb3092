// A report template edited by hand with measures no page can hold: the report
// still loads, keeps its measures within a page's reach and paints at once.

#include "core/export/report.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace kov;

class TestReportTemplateLimits : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void outlandishMeasures_data() {
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QRectF>("rect");
    // Before, this size overflowed the pixel size of the font.
    QTest::newRow("font size 1e126") << QByteArray(R"("rect": [10, 10, 80, 20], "size": 7.8e125)") << 400.0 << QRectF(10, 10, 80, 20);
    // Before, fitting shrank the text half a point at a time from here.
    QTest::newRow("fitted text of 1e9 points")
        << QByteArray(R"("rect": [10, 10, 80, 20], "size": 1e9, "minSize": 6, "wrap": true)") << 400.0 << QRectF(10, 10, 80, 20);
    QTest::newRow("negative size") << QByteArray(R"("rect": [10, 10, 80, 20], "size": -5)") << 1.0 << QRectF(10, 10, 80, 20);
    QTest::newRow("rect of 1e300 mm") << QByteArray(R"("rect": [1e300, -1e300, 1e300, 5])") << 12.0
                                      << QRectF(10000, -10000, 10000, 5);
  }
  void outlandishMeasures() {
    QFETCH(QByteArray, object);
    QFETCH(double, fontSize);
    QFETCH(QRectF, rect);
    const QByteArray json = R"({"format": "Kovantel report", "version": 1, "pages": [{"objects": [
        {"kind": "text", "name": "Memo_OBS", "text": "Observação longa de um campo", )" +
                            object + "}]}]}";
    Report report;
    QString error;
    QVERIFY2(report.loadFromJson(json, &error), qPrintable(error));
    const ReportObject *obj = report.findObject("Memo_OBS");
    QVERIFY(obj);
    QCOMPARE(obj->fontSize, fontSize);
    QCOMPARE(obj->rect, rect);
    QImage page(210, 297, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    report.paintPage(painter, 0, 1.0);
  }
};

QTEST_MAIN(TestReportTemplateLimits)
#include "tst_report_template_limits.moc"
