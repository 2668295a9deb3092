// A name and an observation holding quotes, semicolons, markup, percent
// signs, tabs and 2,000 characters reach the report as typed: no markup is
// interpreted, no "%1" is substituted, and the text stays inside its page.

#include "app/screens.h"
#include "app_fixture.h"
#include "core/export/default_files.h"
#include "export/form9.h"
#include "core/export/report.h"
#include "pdf_reading.h"
#include "preview_watch.h"

#include <QLineEdit>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

class TestAwkwardUserText : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void reportKeepsTheTexts() {
    AppFixture app;
    QVERIFY(installReportTemplate());
    test::PreviewWatch preview;
    const QList<Report> &shown = preview.shown;
    TForm9 *f = screens().Form9;
    showScreen(f);
    const QString name = QStringLiteral("Ana \"Zé\"; <b>50%</b> %1\tfim");
    const QString notes = QStringLiteral("Obs; \"a\" <i>x</i> 100% %2 ") + QString(2000 - 25, QLatin1Char('w'));
    f->Edit_Nome->setText(name);
    f->Edit_OBS->setText(notes);
    QCOMPARE(f->Edit_OBS->text(), notes);  // the field does not cut it
    QTest::mouseClick(f->Image2, Qt::LeftButton);
    QCOMPARE(shown.size(), 1);
    const Report &report = shown.first();
    QCOMPARE(report.findObject("Memo_Nome")->text, name);
    QCOMPARE(report.findObject("Memo_OBS")->text, notes);

    if (!test::havePoppler()) QSKIP("poppler-utils not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Relatório.pdf");
    QVERIFY(report.writePdf(pdf));
    QCOMPARE(test::pdfPageCount(pdf), 5);
    QString text;
    for (int page = 1; page <= 5; ++page) text += test::pdfText(pdf, page);
    QVERIFY2(text.contains(QStringLiteral("Ana \"Zé\"; <b>50%</b> %1")), qPrintable(text.left(400)));
    QVERIFY(text.contains(QStringLiteral("<i>x</i> 100% %2")));
  }
};

QTEST_MAIN(TestAwkwardUserText)
#include "tst_awkward_user_text.moc"
