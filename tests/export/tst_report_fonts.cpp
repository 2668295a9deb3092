// The report is set in the program's built-in fonts: written on a system that
// has no Open Sans, every word of it sits where it sits on a system that has.

#include "export/default_files.h"
#include "export/report.h"
#include "export/report_filling.h"
#include "kov_test_support.h"
#include "pdf_reading.h"

#include <QApplication>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// Writes the filled report to `pdf`; run in a child process of this test so
// that the child can be given another font configuration.
int writeSampleReport(const QString &pdf) {
  QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
  Report report;
  if (!report.loadFromFile(defaultReportTemplateResource())) return 2;
  ReportValues v;
  v.collectors = QStringLiteral("135");
  v.repetitions = QStringLiteral("3");
  v.passes = QStringLiteral("2");
  v.collectorWidth = QStringLiteral("25");
  v.name = QStringLiteral("João da Silva");
  v.observation = QStringLiteral("Ureia granulada, vento fraco.");
  v.date = QDate(2024, 3, 7);
  v.widths = {12.5, 18, 24.5, 12, 17.5, 0, 6.5, 13, 19.5};
  v.effective = {6.5, 24.5, 6.5, 18, 0, 12.25};
  fillReport(report, v);
  return report.writePdf(pdf) ? 0 : 1;
}

const char *const kWriteReport = "--write-report";

// Runs this test executable as a child that writes the report, with
// FONTCONFIG_FILE set to `fontConfig` when given.
bool writeReportInChild(const QString &pdf, const QString &fontConfig) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!fontConfig.isEmpty()) env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriteReport), pdf});
  return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

QString describe(const PdfWord &w) {
  return QStringLiteral("%1 at (%2, %3)").arg(w.text).arg(w.box.x(), 0, 'f', 2).arg(w.box.y(), 0, 'f', 2);
}

}  // namespace

class TestReportFonts : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void sameLayoutWithoutSystemFont();
};

void TestReportFonts::sameLayoutWithoutSystemFont() {
  if (!havePoppler() || QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty())
    QSKIP("poppler-utils or fontconfig tools not installed");
  const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
  if (!QFileInfo(dejaVu).isDir()) QSKIP("DejaVu fonts not installed");

  // A font configuration that knows only the DejaVu fonts, as on a system
  // without the Open Sans package.
  QTemporaryDir dir;
  const QString fontConfig = dir.filePath(QStringLiteral("fonts.conf"));
  QFile conf(fontConfig);
  QVERIFY(conf.open(QIODevice::WriteOnly));
  conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n</fontconfig>\n")
                 .arg(dejaVu, dir.filePath(QStringLiteral("cache")))
                 .toUtf8());
  conf.close();
  QProcess fcList;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
  fcList.setProcessEnvironment(env);
  fcList.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
  QVERIFY(fcList.waitForFinished());
  const QString families = QString::fromUtf8(fcList.readAllStandardOutput());
  QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")) && !families.contains(QStringLiteral("Open Sans")),
           qPrintable(families));

  const QString usual = dir.filePath(QStringLiteral("usual.pdf"));
  const QString bare = dir.filePath(QStringLiteral("bare.pdf"));
  QVERIFY(writeReportInChild(usual, QString()));
  QVERIFY(writeReportInChild(bare, fontConfig));

  for (const QString &font : pdfFonts(bare)) QVERIFY2(font.startsWith(QStringLiteral("OpenSans")), qPrintable(font));
  for (int page = 1; page <= 4; ++page) {
    const QList<PdfWord> expected = pdfWords(usual, page);
    const QList<PdfWord> actual = pdfWords(bare, page);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      const bool same = actual[i].text == expected[i].text &&
                        qAbs(actual[i].box.x() - expected[i].box.x()) < 0.01 &&
                        qAbs(actual[i].box.y() - expected[i].box.y()) < 0.01 &&
                        qAbs(actual[i].box.right() - expected[i].box.right()) < 0.01;
      QVERIFY2(same, qPrintable(QStringLiteral("page %1: %2, expected %3")
                                    .arg(page)
                                    .arg(describe(actual[i]), describe(expected[i]))));
    }
  }
  // The values of page 4 stand inside their sentences.
  const QString page4 = pdfText(bare, 4);
  for (const char *sentence : {"será de 6,50 a 24,50 m, dependendo do tipo", "intervalo de 6,50 a 18,00 metros.",
                               "será de 0,00 a 12,25 metros."})
    QVERIFY2(page4.contains(QString::fromUtf8(sentence)), qPrintable(page4));
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc == 3 && qstrcmp(argv[1], kWriteReport) == 0) return writeSampleReport(QString::fromLocal8Bit(argv[2]));
  TestReportFonts test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_report_fonts.moc"
