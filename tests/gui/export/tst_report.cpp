/*
 * Checks the report from template to printed page: a template is loaded, filled with sample
 * values, written as a PDF and read back through the poppler tools as words, images and page
 * counts. Tests that read a PDF skip without those tools; checks on the Report object or the width
 * calculation do not need them. Tests of the installed template work in a temporary data folder,
 * and a locale guard is set before filling where number or date formats matter. Started with a
 * special argument, the same executable instead writes one sample report and exits, which lets a
 * test compare reports made under different font configurations.
 */
#include "core/app/data_folder.h"
#include "core/app/errors.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"
#include "export/report_preview.h"
#include "dialog_support.h"
#include "kov_test_support.h"
#include "pdf_reading.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace kov;
using namespace kov::test;

namespace {

// Returns `path` so that a call can stand directly in an assignment. The size of 400 x 300 is what
// engineTellsTextFromPicture expects to find in a loaded picture.
QString makePng(const QString &path, const QColor &color) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(color);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 6));
  painter.drawLine(0, 300, 400, 0);
  // Painting has to end before the image is saved, as the painter is still active on it until
  // then.
  painter.end();
  image.save(path);
  return path;
}

// Writes three pictures into `folder` as a side effect, so the folder must exist and last as long
// as the values are in use. The tests below depend on these exact values: 135 collectors, for
// example, must print as central collector 68, and "135" also serves as a measure of the normal
// text height.
ReportValues sampleValues(const QString &folder) {
  ReportValues v;
  v.collectors = QStringLiteral("135");
  v.repetitions = QStringLiteral("3");
  v.passes = QStringLiteral("2");
  v.collectorWidth = QStringLiteral("25");
  v.name = QStringLiteral("João da Silva");
  v.observation = QStringLiteral("Ureia granulada, vento fraco.");
  v.date = QDate(2024, 3, 7);
  v.cvPicture = makePng(folder + QStringLiteral("/cv.png"), QColor(200, 220, 255));
  v.profilePicture = makePng(folder + QStringLiteral("/perfil.png"), QColor(220, 255, 200));
  v.simulationPicture = makePng(folder + QStringLiteral("/simu.png"), QColor(255, 230, 200));
  v.widths = {12.5, 18, 24.5, 12, 17.5, 0, 6.5, 13, 19.5};
  // Set by position: minimum and maximum for the limits 20, 15 and 10, then three flags. With the
  // flags set, the last minimum of 0 prints as a real bound, "0,00 a 12,25". An empty
  // EffectiveWidths, zeros with the flags false, gives the sentences for no width found instead.
  v.effective = {6.5, 24.5, 6.5, 18, 0, 12.25, true, true, true};
  return v;
}

// Writes the filled report to `pdf`: what a child process of this test does,
// so that it can be given another font configuration.
int writeSampleReport(const QString &pdf) {
  // The child process starts with the locale of its environment. Fixing it here makes the decimal
  // commas expected on page 4 independent of the machine.
  QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
  // Lives until the function returns, so the pictures are still there when the PDF is written.
  QTemporaryDir pictures;
  Report report;
  // Exit code 2 means the template did not load and 1 that the PDF was not written;
  // writeReportInChild accepts 0 alone.
  if (!report.loadFromFile(defaultReportTemplateResource())) return 2;
  fillReport(report, sampleValues(pictures.path()));
  return report.writePdf(pdf) ? 0 : 1;
}

// Shared by both sides: writeReportInChild passes it as the first argument and main() compares
// against it before any test runs.
const char *const kWriteReport = "--write-report";

// Runs this test executable as a child that writes the report, with
// FONTCONFIG_FILE set to `fontConfig` when given.
bool writeReportInChild(const QString &pdf, const QString &fontConfig) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An empty `fontConfig` leaves the inherited environment as it is, which gives the report of the
  // system's usual fonts.
  if (!fontConfig.isEmpty()) env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
  child.setProcessEnvironment(env);
  // Passes the child's error output on to that of the test, so the reason for a failure shows up
  // in the test's log.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kWriteReport), pdf});
  // Waits two minutes at most. The exit code has a meaning only after a normal exit, hence the
  // check of the exit status before it; a timeout, a crash and a nonzero code all come back as
  // false.
  return child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Used for failure messages. Positions are rounded to 0.01 mm, so two boxes that an exact
// comparison tells apart can read the same here.
QString describe(const PdfWord &w) {
  return QStringLiteral("%1 at (%2, %3) - (%4, %5) mm")
      .arg(w.text)
      .arg(w.box.left(), 0, 'f', 2)
      .arg(w.box.top(), 0, 'f', 2)
      .arg(w.box.right(), 0, 'f', 2)
      .arg(w.box.bottom(), 0, 'f', 2);
}

// The shipped template, as the program finds it in a fresh data folder.
bool loadInstalledTemplate(Report &report) {
  // The order matters: the template must be installed before it can be loaded from the data
  // folder, and a failed installation skips the load. Callers create a TempDataFolder first, so
  // the file goes there.
  return installReportTemplate() && report.loadFromFile(DataFolder::reportTemplatePath());
}

}  // namespace

// QtTest runs the private slots as tests, initTestCase first. A slot ending in _data is not a test
// itself: it supplies the rows for the slot of the same name, which then runs once for each row.
// Since the class is declared in a .cpp file, its meta-object code has to be included at the end
// of that file. The one piece of state shared between the tests is whether poppler was found.
class TestReport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void templateHoldsTheFilledObjects();
  void engineTellsTextFromPicture();
  void missingOrBrokenTemplateGivesEmptyReport();
  void filledReportReadsBack_data();
  void filledReportReadsBack();
  void absentValuesKeepPlaceholders();
  void objectsMissingFromTemplateAreSkipped();
  void centralCollector_data();
  void centralCollector();
  void effectiveWidthsRunTheLimitsInOrder();
  void effectiveWidthsStopOnError();
  void templateInstalledOnceAndEditable();
  void olderTemplateGainsTheRecordSheetAndFigures();
  void printsThroughPrinter();
  void previewSavesPdf();
  void previewReportsUnwritableFile();
  void userTextsStayInsideTheirBoxes_data();
  void userTextsStayInsideTheirBoxes();
  void sameLayoutWithoutSystemFont();
  void charactersOpenSansLacksPrintFromAnotherFont_data();
  void charactersOpenSansLacksPrintFromAnotherFont();

 private:
  // Set once in initTestCase and read through REQUIRE_POPPLER. The two tests that need further
  // tools call havePoppler() themselves, in one condition with the search for those tools.
  bool m_havePoppler = false;
};

void TestReport::initTestCase() {
  m_havePoppler = havePoppler();
}

// QSKIP returns from the function it stands in, so the macro belongs in the test slot itself, not
// in a helper. Checks placed before it still run on a machine without poppler.
#define REQUIRE_POPPLER() \
  if (!m_havePoppler) QSKIP("poppler-utils not installed")

void TestReport::templateHoldsTheFilledObjects() {
  // Every object the program fills must exist with the right kind, or the
  // report would silently keep its placeholder.
  Report report;
  QVERIFY(report.loadFromFile(defaultReportTemplateResource()));
  QCOMPARE(report.pageCount(), 5);
  const QStringList texts{"Memo_NC",  "Memo_Rep", "Memo_Pass", "Memo_Larg", "Memo_Central", "Memo_Nome",
                          "Memo_OBS", "Memo_Data", "Memo_AD1", "Memo_AD2",  "Memo_AD3",     "Memo_AE1",
                          "Memo_AE2", "Memo_AE3", "Memo_C1",   "Memo_C2",   "Memo_C3",      "Dado1",
                          "Dado2",    "Dado3",    "Dado4",     "Dado5",     "Dado6"};
  for (const QString &name : texts) {
    // findObject gives null for an unknown name, so the pointer is tested before the kind is asked
    // for.
    const ReportObject *obj = report.findObject(name);
    QVERIFY2(obj && obj->isText(), qPrintable(name));
  }
  // Page indexes count from 0 here, while the PDF helpers count from 1: index 2 for Picture_Simu
  // is the page 3 that filledReportReadsBack expects among the pages with images.
  const QList<QPair<QString, int>> pictures{{"Picture_CV", 0}, {"Picture_Perfil", 1}, {"Picture_Simu", 2}};
  for (const auto &[name, page] : pictures) {
    const ReportObject *obj = report.findObject(name);
    QVERIFY2(obj && obj->isPicture(), qPrintable(name));
    QVERIFY(std::any_of(report.pages()[page].objects.cbegin(), report.pages()[page].objects.cend(),
                        [&](const ReportObject &o) { return o.name == name; }));
  }
  // The record sheet page: its objects on page 5 alone, so that filling them
  // reaches no object of the pages before it.
  for (const char *name : {"Memo_Distribuidor", "Memo_Produto", "Memo_Nitrogenado", "Memo_Dose",
                           "Memo_LarguraPretendida", "Memo_Velocidade", "Memo_Regulagem", "Memo_Vento", "Memo_Local",
                           "Memo_DataEnsaio", "Memo_Responsavel", "Memo_ComprimentoCol", "Memo_AreaCol",
                           "Memo_Equilibrio", "Memo_Sug_Padrao", "Memo_Sug_Largura", "Memo_Sug_CV",
                           "Memo_Sug_Robustez", "Memo_Sug_Repeticoes", "Memo_Sug_Dose", "Memo_Sug_Desvio",
                           "Memo_Sug_Faixa", "Memo_Sem_Sugestao", "Texto_Nota_Doses"}) {
    const ReportObject *obj = report.findObject(name);
    QVERIFY2(obj && obj->isText(), name);
    // Compares addresses: the object that findObject hands out must itself lie in the contiguous
    // storage of page 5. Looking for the name on that page would also succeed if an earlier page
    // held a second object of the same name and findObject returned that one.
    const QVector<ReportObject> &page5 = report.pages()[4].objects;
    QVERIFY2(obj >= page5.constData() && obj < page5.constData() + page5.size(), name);
  }
  // The figures of the interpretation page, on page 4.
  QStringList figures{"Memo_Percurso_Ensaio"};
  // Three limits times three patterns give nine names, from Memo_Trechos20_AD to Memo_Trechos10_C,
  // and ten with the one above.
  for (const char *limit : {"20", "15", "10"})
    for (const char *pattern : {"AD", "AE", "C"}) figures << QStringLiteral("Memo_Trechos%1_%2").arg(limit, pattern);
  for (const QString &name : figures) {
    const ReportObject *obj = report.findObject(name);
    QVERIFY2(obj && obj->isText(), qPrintable(name));
    const QVector<ReportObject> &page4 = report.pages()[3].objects;
    QVERIFY2(obj >= page4.constData() && obj < page4.constData() + page4.size(), qPrintable(name));
  }
  QCOMPARE(report.findObject("Picture_CV")->rect, QRectF(10.3, 131.1, 188, 159));
  QCOMPARE(report.findObject("Memo_OBS")->rect, QRectF(111, 77, 89, 17));
  QVERIFY(report.findObject("Memo_OBS")->wrap);
  // absentValuesKeepPlaceholders relies on this text, as it looks for "Dado 1 a Dado 2 m" in the
  // report of an unfilled template.
  QCOMPARE(report.findObject("Dado1")->text, QStringLiteral("Dado 1"));
}

void TestReport::engineTellsTextFromPicture() {
  test::TempDataFolder folder;
  Report report;
  QVERIFY(report.loadFromFile(defaultReportTemplateResource()));
  const QString png = makePng(folder.path() + "/a.png", Qt::red);

  // Each of these calls must fail by its return value: text for a picture, a picture for a text, a
  // name the template lacks, and a picture file that does not exist. The last one must also leave
  // the object's picture null.
  QVERIFY(!report.setText("Picture_CV", "x"));
  QVERIFY(!report.loadPicture("Memo_NC", png));
  QVERIFY(!report.setText("Nao_Existe", "x"));
  QVERIFY(!report.loadPicture("Picture_CV", folder.path() + "/nenhum.png"));
  QVERIFY(report.findObject("Picture_CV")->picture.isNull());

  QVERIFY(report.setText("Memo_NC", "42"));
  QCOMPARE(report.findObject("Memo_NC")->text, QStringLiteral("42"));
  QVERIFY(report.loadPicture("Picture_CV", png));
  QCOMPARE(report.findObject("Picture_CV")->picture.size(), QSize(400, 300));

  // Loading again discards what was filled.
  QVERIFY(report.loadFromFile(defaultReportTemplateResource()));
  // "0" is the template's own text for this object, back in place of the "42" set above.
  QCOMPARE(report.findObject("Memo_NC")->text, QStringLiteral("0"));
  QVERIFY(report.findObject("Picture_CV")->picture.isNull());
}

void TestReport::missingOrBrokenTemplateGivesEmptyReport() {
  test::TempDataFolder folder;
  Report report;
  QVERIFY(report.loadFromFile(defaultReportTemplateResource()));
  // The report holds a complete template at this point, so this shows that a failed load also
  // drops the earlier content instead of keeping it.
  QVERIFY(!report.loadFromFile(folder.path() + "/Nenhum.kvr"));
  QVERIFY(report.isEmpty());
  QVERIFY(!report.findObject("Memo_NC"));

  QFile broken(folder.path() + "/quebrado.kvr");
  QVERIFY(broken.open(QIODevice::WriteOnly));
  // The text stops in the middle of an object, so it cannot be parsed as JSON at all.
  broken.write("{ \"format\": \"Kovantel report\", \"pages\": [ { \"objects\": [ {\"kind\": \"text\", ");
  broken.close();
  QVERIFY(!report.loadFromFile(broken.fileName()));
  QVERIFY(report.isEmpty());

  // Filling can add a page, as it does for an older template, but a report without a template must
  // stay empty.
  fillReport(report, sampleValues(folder.path()));
  QVERIFY(report.isEmpty());
  // Placed this late so that the checks on loading above run without poppler too.
  REQUIRE_POPPLER();
  const QString pdf = folder.path() + "/vazio.pdf";
  QVERIFY(report.writePdf(pdf));
  // An empty report still gives a readable PDF, with a single page and no text on it.
  QCOMPARE(pdfPageCount(pdf), 1);
  QCOMPARE(pdfText(pdf, 1), QString());
}

void TestReport::filledReportReadsBack_data() {
  // The rows differ in locale alone; the sample values are the same. The ranges come from its
  // effective widths with two decimals, so 6.5 and 18 become "6,50 a 18,00" in one row and "6.50 a
  // 18.00" in the other. The words after the numbers stay Portuguese in both.
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QStringList>("widths");
  QTest::addColumn<QStringList>("ranges");
  QTest::newRow("pt_BR") << "pt_BR" << "07/03/2024" << QStringList{"12,5", "17,5", "24,5", "6,5", "19,5"}
                         << QStringList{"6,50 a 24,50 m, dependendo do tipo", "6,50 a 18,00 metros",
                                        "0,00 a 12,25 metros."};
  QTest::newRow("en_US") << "en_US" << "3/7/24" << QStringList{"12.5", "17.5", "24.5", "6.5", "19.5"}
                         << QStringList{"6.50 a 24.50 m, dependendo do tipo", "6.50 a 18.00 metros",
                                        "0.00 a 12.25 metros."};
}

void TestReport::filledReportReadsBack() {
  REQUIRE_POPPLER();
  QFETCH(QString, locale);
  QFETCH(QString, date);
  QFETCH(QStringList, widths);
  QFETCH(QStringList, ranges);
  // Has to come before fillReport, which turns the numbers into text by the locale in force at
  // that moment.
  test::LocaleGuard guard(locale);
  test::TempDataFolder folder;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  fillReport(report, sampleValues(folder.path()));
  const QString pdf = folder.path() + "/relatorio.pdf";
  QVERIFY(report.writePdf(pdf));
  // With KOV_KEEP_REPORT set to an existing folder, a copy named after the locale stays there for
  // viewing. QFile::copy does not overwrite, so a copy from an earlier run must be removed to get
  // a new one.
  if (qEnvironmentVariableIsSet("KOV_KEEP_REPORT"))
    QFile::copy(pdf, qEnvironmentVariable("KOV_KEEP_REPORT") + "/" + locale + ".pdf");

  QCOMPARE(pdfPageCount(pdf), 5);
  QCOMPARE(pdfImagePages(pdf), (QList<int>{1, 2, 3}));

  const QString page1 = pdfText(pdf, 1);
  // The central collector is not among the sample values: fillReport derives it from the 135
  // collectors. The other texts are a label of the template together with the value filled in next
  // to it.
  for (const QString &expected : {QStringLiteral("Relatório Geral"), QStringLiteral("Número de Coletores: 135"),
                                  QStringLiteral("Número de Repetições: 3"), QStringLiteral("Número de Passadas: 2"),
                                  QStringLiteral("Coletor Central: 68"), QStringLiteral("Tamanho do Coletor: 25"),
                                  QStringLiteral("Nome: João da Silva"),
                                  QStringLiteral("Ureia granulada, vento fraco."), QStringLiteral("Data: ") + date,
                                  QStringLiteral("Gráfico de Coeficiente de Variação")})
    QVERIFY2(page1.contains(expected), qPrintable(expected + " | " + page1));

  QVERIFY(pdfText(pdf, 2).contains("Diagrama de Perfil"));

  const QString page3 = pdfText(pdf, 3);
  QVERIFY2(page3.contains("Alternado Direito (m) Alternado Esquerdo (m) Contínuo (m)"), qPrintable(page3));
  for (const QString &width : widths) QVERIFY2(page3.contains(width), qPrintable(width + " | " + page3));

  const QString page4 = pdfText(pdf, 4);
  for (const QString &range : ranges) QVERIFY2(page4.contains(range), qPrintable(range + " | " + page4));
  QVERIFY(page4.contains("Interpretação dos Resultados"));
}

void TestReport::absentValuesKeepPlaceholders() {
  REQUIRE_POPPLER();
  test::LocaleGuard guard("pt_BR");
  test::TempDataFolder folder;
  ReportValues values = sampleValues(folder.path());
  values.name.clear();
  values.observation.clear();
  // This and the next two lines cover three ways a picture can be absent: a path to a file that
  // was not written, an empty path, and a file that existed and was deleted. All must leave the
  // report without images.
  values.cvPicture = folder.path() + "/Graf_CV.png";  // not written
  values.profilePicture.clear();
  QFile::remove(values.simulationPicture);
  values.widths = BestWidths{};
  values.effective = EffectiveWidths{};

  Report report;
  QVERIFY(loadInstalledTemplate(report));
  fillReport(report, values);
  const QString pdf = folder.path() + "/relatorio.pdf";
  QVERIFY(report.writePdf(pdf));
  QCOMPARE(pdfPageCount(pdf), 5);
  QVERIFY(pdfImagePages(pdf).isEmpty());
  const QString page1 = pdfText(pdf, 1);
  QVERIFY2(page1.contains("Nome: Não informado"), qPrintable(page1));
  QVERIFY(page1.contains("Nenhuma observação."));
  QVERIFY(page1.contains("Número de Coletores: 135"));
  // No width found: none is stated, on page 3 or in the sentences of page 4.
  QVERIFY2(pdfText(pdf, 3).contains("Contínuo (m) – – – – – – – – –"), qPrintable(pdfText(pdf, 3)));
  const QString page4 = pdfText(pdf, 4);
  // The sentence for no width replaces the whole range together with its unit, while the fixed
  // text around it stays. The second entry shows this by going on into the sentence that follows.
  for (const QString &sentence :
       {QStringLiteral("for 20%, nenhuma largura avaliada neste teste atinge esse CV."),
        QStringLiteral("estabelecendo um CV de 15%, nenhuma largura avaliada atinge esse CV. Alternativamente, caso o CV"),
        QStringLiteral("fixado em 10%, nenhuma largura avaliada atinge esse CV.")})
    QVERIFY2(page4.contains(sentence), qPrintable(sentence + " | " + page4));
  // The empty EffectiveWidths holds zeros, which must not appear as a range from 0,00 to 0,00
  // metres.
  QVERIFY(!page4.contains("0,00"));
  QVERIFY(!page4.contains("metros"));

  // An unfilled template shows its placeholders.
  QVERIFY(report.loadFromFile(DataFolder::reportTemplatePath()));
  QVERIFY(report.writePdf(pdf));
  QVERIFY(pdfText(pdf, 4).contains("Dado 1 a Dado 2 m, dependendo do tipo"));
}

void TestReport::objectsMissingFromTemplateAreSkipped() {
  test::LocaleGuard guard("pt_BR");
  test::TempDataFolder folder;
  Report report;
  // A template with two of the texts, and with Memo_Central as a picture although the program
  // fills it as a text. Filling has to reach the two texts and pass over both the missing names
  // and the object of the wrong kind.
  QVERIFY(report.loadFromJson(R"({"format": "Kovantel report", "version": 1, "pages": [{"objects": [
      {"kind": "text", "name": "Memo_NC", "rect": [0, 0, 10, 10], "text": "0"},
      {"kind": "text", "name": "Dado2", "rect": [0, 10, 10, 10], "text": "Dado 2"},
      {"kind": "picture", "name": "Memo_Central", "rect": [0, 20, 10, 10]}]}]})"));
  fillReport(report, sampleValues(folder.path()));
  QCOMPARE(report.findObject("Memo_NC")->text, QStringLiteral("135"));
  // Dado2 takes the maximum for the limit 20, which is 24.5 in the sample values.
  QCOMPARE(report.findObject("Dado2")->text, QStringLiteral("24,50"));
  QVERIFY(report.findObject("Memo_Central")->picture.isNull());
}

void TestReport::centralCollector_data() {
  QTest::addColumn<QString>("collectors");
  QTest::addColumn<QString>("central");
  // The middle position is half of the count, rounded up: 135 gives 136 / 2 = 68, and 136 has two
  // middle collectors, 68 and 69, of which the lower is taken. Text that is not a number gives an
  // empty result.
  QTest::newRow("odd 135") << "135" << "68";
  QTest::newRow("even 136") << "136" << "68";
  QTest::newRow("one") << "1" << "1";
  QTest::newRow("two") << "2" << "1";
  QTest::newRow("empty") << "" << "";
  QTest::newRow("letters") << "abc" << "";
}

void TestReport::centralCollector() {
  QFETCH(QString, collectors);
  QFETCH(QString, central);
  QCOMPARE(centralCollectorText(collectors), central);
}

void TestReport::effectiveWidthsRunTheLimitsInOrder() {
  QStringList log;
  QString limit;
  // What the read step returns for each limit. The rows cover a list with zeros, a list of equal
  // values and an empty list.
  const QMap<QString, QVector<double>> stored{{"20", {3, 9.5, 12, 0, 6, 7.5, 4, 0, 0}},
                                              {"15", {6, 6, 6}},
                                              {"10", {}}};
  // computeEffectiveWidths works through these four callbacks alone. Here they record the order of
  // the calls, and `limit` stands for the state that setLimit leaves behind for the read step.
  EffectiveWidthSteps steps;
  steps.setSwitchD = [&](bool on) { log << (on ? "D on" : "D off"); };
  steps.setLimit = [&](const QString &text) { limit = text, log << "limit " + text; };
  steps.selectBestWidths = [&] { log << "select"; };
  steps.readBestWidths = [&] { log << "read"; return stored.value(limit); };

  const EffectiveWidths e = computeEffectiveWidths(steps);
  // The switch goes on once, then each limit is set, selected and read in turn, since a read gives
  // the result of the selection before it. At the end the limit is emptied and the switch turned
  // off before one last selection, so that selection runs without the settings of the calculation.
  QCOMPARE(log, (QStringList{"D on", "limit 20", "select", "read", "limit 15", "select", "read", "limit 10",
                             "select", "read", "limit ", "D off", "select"}));
  // Zeros count towards the minimum: the list for 20 has 3 as its smallest nonzero value, yet
  // gives 0 to 12. A list of equal values gives the same minimum and maximum, and an empty list
  // gives 0 for both.
  QCOMPARE(e.Larg_Min20, 0.0);
  QCOMPARE(e.Larg_Max20, 12.0);
  QCOMPARE(e.Larg_Min15, 6.0);
  QCOMPARE(e.Larg_Max15, 6.0);
  QCOMPARE(e.Larg_Min10, 0.0);
  QCOMPARE(e.Larg_Max10, 0.0);
}

void TestReport::effectiveWidthsStopOnError() {
  QStringList log;
  QString limit;
  EffectiveWidthSteps steps;
  steps.setSwitchD = [&](bool on) { log << (on ? "D on" : "D off"); };
  steps.setLimit = [&](const QString &text) { limit = text, log << "limit " + text; };
  steps.selectBestWidths = [&] { log << "select"; };
  // The return type must be written out, because a braced list in a return statement does not let
  // the compiler deduce it. This version does not log the read, so the expected log below has no
  // "read" entries.
  steps.readBestWidths = [&]() -> QVector<double> {
    if (limit == "15") throw DbError("database is locked");
    return {2, 4};
  };
  // The exception must reach the caller unchanged. It comes in the second pass, after the
  // selection for 15, so neither the limit 10 nor the closing steps may show up in the log.
  QVERIFY_THROWS_EXCEPTION(DbError, computeEffectiveWidths(steps));
  // The failed pass leaves the limit and the switch as they were.
  QCOMPARE(log, (QStringList{"D on", "limit 20", "select", "limit 15", "select"}));
}

void TestReport::templateInstalledOnceAndEditable() {
  test::TempDataFolder folder;
  const QString path = DataFolder::reportTemplatePath();
  // Makes sure that the installation below really creates the file and does not find one already
  // there.
  QVERIFY(!QFile::exists(path));
  QVERIFY(installReportTemplate());
  QFile resource(defaultReportTemplateResource());
  QVERIFY(resource.open(QIODevice::ReadOnly));
  QFile installed(path);
  // Opening for writing as well checks that the user can edit the copy; a file copied out of Qt's
  // resources is read-only unless its permissions are changed.
  QVERIFY(installed.open(QIODevice::ReadWrite));
  QCOMPARE(installed.readAll(), resource.readAll());

  // A user's edit survives the next start.
  installed.resize(0);
  installed.write("editado");
  installed.close();
  // The edited file is not even a valid template, yet the call succeeds and leaves it alone: an
  // existing file is kept whatever it contains.
  QVERIFY(installReportTemplate());
  QVERIFY(installed.open(QIODevice::ReadOnly));
  QCOMPARE(installed.readAll(), QByteArray("editado"));
}

namespace {

// The program's template as an earlier version installed it: four pages, the
// interpretation page without the test's figures; `edit` changes it further.
bool installOlderTemplate(const std::function<void(QJsonArray &interpretation)> &edit = {}) {
  QFile resource(defaultReportTemplateResource());
  if (!resource.open(QIODevice::ReadOnly)) return false;
  QJsonObject root = QJsonDocument::fromJson(resource.readAll()).object();
  QJsonArray pages = root.value("pages").toArray();
  // Drops the record sheet page, which makes the interpretation page the last one for the next
  // line.
  pages.removeLast();
  QJsonObject page4 = pages.last().toObject();
  QJsonArray objects;
  for (const QJsonValue &obj : page4.value("objects").toArray()) {
    const QString name = obj.toObject().value("name").toString();
    // Leaves out the objects of the figures and keeps the others in their order.
    if (name != "Memo_Percurso_Ensaio" && !name.startsWith("Texto_Trechos") && !name.startsWith("Memo_Trechos") &&
        name != "Linha_Trechos")
      objects.append(obj);
  }
  // Runs after the figures are gone, so `edit` sees the page as the older template has it. An
  // empty function skips the step.
  if (edit) edit(objects);
  // Qt's JSON types are values, so the changed array has to be put back level by level: objects
  // into the page, the page into the list of pages, and that list into the root.
  page4.insert("objects", objects);
  pages.replace(pages.size() - 1, page4);
  root.insert("pages", pages);
  QFile installed(DataFolder::reportTemplatePath());
  return installed.open(QIODevice::WriteOnly) && installed.write(QJsonDocument(root).toJson()) > 0;
}

}  // namespace

// A template an earlier version installed into the data folder has four
// pages and no figures of the test on its interpretation page: the report
// has the record sheet page after them and the figures on page 4, and reads
// word for word, at the same places, as the report of the program's own
// template.
void TestReport::olderTemplateGainsTheRecordSheetAndFigures() {
  REQUIRE_POPPLER();
  test::LocaleGuard guard("pt_BR");
  test::TempDataFolder folder;
  QVERIFY(installOlderTemplate());

  Report older;
  QVERIFY(older.loadFromFile(DataFolder::reportTemplatePath()));
  // Confirms the starting point. Without it the comparison below could pass with a template that
  // already had the page and the figures.
  QCOMPARE(older.pageCount(), 4);
  QVERIFY(!older.findObject("Memo_Percurso_Ensaio"));
  // This call adds what the older template lacks; loading alone leaves it with four pages, as
  // checked above.
  fillReport(older, sampleValues(folder.path()));
  Report own;
  QVERIFY(own.loadFromFile(defaultReportTemplateResource()));
  fillReport(own, sampleValues(folder.path()));
  const QString olderPdf = folder.path() + "/anterior.pdf";
  const QString ownPdf = folder.path() + "/proprio.pdf";
  QVERIFY(older.writePdf(olderPdf));
  QVERIFY(own.writePdf(ownPdf));
  QCOMPARE(pdfPageCount(olderPdf), 5);
  for (int page = 1; page <= 5; ++page) {
    const QList<PdfWord> expected = pdfWords(ownPdf, page);
    const QList<PdfWord> actual = pdfWords(olderPdf, page);
    // Two pages without words would compare as equal and prove nothing. The sizes are compared
    // next, before the loop uses one index for both lists.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
      QVERIFY2(actual[i].text == expected[i].text && actual[i].box == expected[i].box,
               qPrintable(QStringLiteral("page %1: %2, expected %3")
                              .arg(page)
                              .arg(describe(actual[i]), describe(expected[i]))));
  }
  QVERIFY2(pdfText(olderPdf, 5).contains("Ficha do Ensaio Distribuidor: –"), qPrintable(pdfText(olderPdf, 5)));
  QVERIFY2(pdfText(olderPdf, 4).contains("Larguras A. Direito A. Esquerdo Contínuo"), qPrintable(pdfText(olderPdf, 4)));

  // A page 4 the user changed gets no figures, which might meet its texts.
  QVERIFY(installOlderTemplate([](QJsonArray &objects) {
    // Adds a sentence to one text and moves nothing. That alone must be enough for the page to
    // count as changed by the user.
    for (int i = 0; i < objects.size(); ++i) {
      QJsonObject obj = objects[i].toObject();
      if (obj.value("name").toString() != "Texto_Final") continue;
      obj.insert("text", obj.value("text").toString() + " Consulte também o manual do distribuidor.");
      objects.replace(i, obj);
    }
  }));
  Report edited;
  QVERIFY(edited.loadFromFile(DataFolder::reportTemplatePath()));
  fillReport(edited, sampleValues(folder.path()));
  QVERIFY(!edited.findObject("Memo_Percurso_Ensaio") && !edited.findObject("Memo_Trechos20_AD"));
  // The record sheet is still added, since a page of its own cannot meet the user's texts; just
  // the figures stay out.
  QCOMPARE(edited.pageCount(), 5);
}

void TestReport::printsThroughPrinter() {
  REQUIRE_POPPLER();
  test::TempDataFolder folder;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  fillReport(report, sampleValues(folder.path()));
  QPrinter printer(QPrinter::HighResolution);
  setUpReportPrinter(printer);
  // Sends the output to a file, so that the path through printReport can be read back without a
  // real printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.path() + "/impresso.pdf");
  printReport(report, &printer);
  QCOMPARE(pdfPageCount(printer.outputFileName()), 5);
  QVERIFY(pdfText(printer.outputFileName(), 1).contains("Coletor Central: 68"));
}

void TestReport::previewSavesPdf() {
  REQUIRE_POPPLER();
  test::TempDataFolder folder;
  test::ScriptedServices dialogs;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  fillReport(report, sampleValues(folder.path()));
  ReportPreview preview(report);
  QVERIFY(preview.findChild<QToolBar *>()->actions().contains(preview.savePdfAction()));
  // With KOV_SCREENSHOTS set to a folder, saves a picture of the window there. Events are
  // processed first so that the window is laid out and painted before it is grabbed.
  if (qEnvironmentVariableIsSet("KOV_SCREENSHOTS")) {
    preview.show();
    QCoreApplication::processEvents();
    preview.grab().save(qEnvironmentVariable("KOV_SCREENSHOTS") + "/ReportPreview.png");
    preview.hide();
  }

  const QString target = folder.path() + "/Relatório Geral.pdf";
  // The answers are used in order: the empty name stands for a cancelled dialog, and the second
  // one is accepted.
  dialogs.saveAnswers << QString() << target;
  preview.savePdfAction()->trigger();  // cancelled
  QVERIFY(dialogs.messages.isEmpty());
  QVERIFY(!QFile::exists(target));
  preview.savePdfAction()->trigger();
  QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("Relatório Geral.pdf"));
  QCOMPARE(dialogs.saveRequests.last().defaultSuffix, QStringLiteral("pdf"));
  // Compares the whole list, so exactly one message may have appeared over both attempts.
  QCOMPARE(dialogs.messages, QStringList{"Relatório salvo com sucesso em: " + QDir::toNativeSeparators(target)});
  QCOMPARE(pdfPageCount(target), 5);
  QCOMPARE(pdfImagePages(target).size(), 3);
}

void TestReport::previewReportsUnwritableFile() {
  test::TempDataFolder folder;
  test::ScriptedServices dialogs;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  ReportPreview preview(report);
  // The parent folders do not exist, so the file cannot be created. The user must get a message
  // that names the path.
  const QString target = folder.path() + "/nao/existe/relatorio.pdf";
  dialogs.saveAnswers << target;
  preview.savePdf();
  QCOMPARE(dialogs.messages, QStringList{"Não foi possível salvar o arquivo: " + QDir::toNativeSeparators(target)});
  QVERIFY(!QFile::exists(target));
}

namespace {

// Line wrapping and splitting into words change the spaces between typed and printed text, so both
// sides are compared without any. This also evens out typed tabs and line breaks.
QString withoutSpaces(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// The words of page 1 that `filled` has and `blank` lacks at the same place:
// those of the user's texts.
QList<PdfWord> addedWords(const QList<PdfWord> &filled, const QList<PdfWord> &blank) {
  QList<PdfWord> added;
  for (const PdfWord &w : filled) {
    // A word counts as part of the template only when its text matches and its position agrees
    // within 0.05 mm. A typed word that happens to equal a printed label is therefore still found,
    // as it stands elsewhere.
    const bool fixed = std::any_of(blank.cbegin(), blank.cend(), [&](const PdfWord &b) {
      return b.text == w.text && qAbs(b.box.x() - w.box.x()) < 0.05 && qAbs(b.box.y() - w.box.y()) < 0.05;
    });
    if (!fixed) added << w;
  }
  return added;
}

// Checks that the words inside `box` spell `typed`, whole or cut short with
// "…", and returns whether it was cut.
bool spellsTypedText(const QList<PdfWord> &words, const QRectF &box, const QString &typed, bool *cut) {
  // Joins the words whose centre lies in the box, in the order given, so text of the other field
  // is left out.
  QString printed;
  for (const PdfWord &w : words)
    if (box.contains(w.box.center())) printed += w.text;
  printed = withoutSpaces(printed);
  const QString expected = withoutSpaces(typed);
  *cut = printed.endsWith(QChar(0x2026)) && printed != expected;
  // The result tells whether the text matches; `cut` is a separate answer. A typed text that
  // itself ends in "…" and prints whole does not count as cut. A cut one must keep at least one
  // character before the "…" and agree with the start of the typed text.
  if (!*cut) return printed == expected;
  printed.chop(1);
  return !printed.isEmpty() && expected.startsWith(printed);
}

}  // namespace

void TestReport::userTextsStayInsideTheirBoxes_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("notes");
  QTest::addColumn<bool>("nameCut");
  QTest::addColumn<bool>("notesCut");
  // Asks for the template's own text size, which is expected just where the texts are short enough
  // to fit without shrinking.
  QTest::addColumn<bool>("fullSize");
  QTest::addColumn<bool>("olderTemplate");  // one that does not ask for fitting
  const QString sentence = QStringLiteral("Ureia granulada aplicada com vento fraco de nordeste e solo úmido. ");
  QTest::newRow("short texts keep their size") << "João da Silva" << "Ureia granulada, vento fraco." << false << false
                                                << true << false;
  QTest::newRow("name of 45 characters, notes of four lines")
      << "Maria Aparecida dos Santos Oliveira Ferreira" << sentence.repeated(4).trimmed() << false << false << false
      << false;
  // The name has 22 characters a repeat, so 91 repeats give 2002, enough to cut to 2000; 30
  // repeats of the 67-character sentence give 2010. The older template must keep its texts inside
  // the boxes just as well.
  for (const bool older : {false, true})
    QTest::newRow(older ? "texts of 2000 characters, older template" : "texts of 2000 characters")
        << QString("Fazenda Boa Esperança ").repeated(91).left(2000) << sentence.repeated(30).left(2000) << true
        << true << false << older;
  // Everything typed has to print literally. Tags, entities and percent signs must survive
  // unchanged, as the comparison ignores whitespace alone.
  QTest::newRow("markup, quotes, percent signs and tabs")
      << "\"Zé\" <b>Souza</b> & 100% %1 %s"
      << "coluna1\tcoluna2\t<i>itálico</i> 50% de \"aspas\" e 'apóstrofos' &amp; %n\r\nnova linha" << false << false
      << false << false;
  // Without a space to break at, the notes must still be broken over several lines, where all 300
  // characters fit. The name does not fit and is cut.
  QTest::newRow("one word longer than the box") << QString("x").repeated(300) << QString("y").repeated(300) << true
                                                << false << false << false;
  QStringList lines;
  for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Linha %1 da observação, digitada em separado").arg(i);
  // Typed line breaks are kept, so height is what runs out: at the smallest size of 7 pt, about
  // 2.47 mm, twelve lines need almost 30 mm, and the box for the notes is 17 mm high.
  QTest::newRow("twelve lines") << "Ana" << lines.join('\n') << false << true << false << false;
}

void TestReport::userTextsStayInsideTheirBoxes() {
  REQUIRE_POPPLER();
  QFETCH(QString, name);
  QFETCH(QString, notes);
  QFETCH(bool, nameCut);
  QFETCH(bool, notesCut);
  QFETCH(bool, fullSize);
  QFETCH(bool, olderTemplate);
  test::LocaleGuard guard("pt_BR");
  test::TempDataFolder folder;
  ReportValues values = sampleValues(folder.path());
  values.name = name;
  values.observation = notes;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  if (olderTemplate) {
    QFile file(DataFolder::reportTemplatePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Edits the text of the template directly. An object that ends in "wrap" and "minSize" loses
    // both, and the second pattern then removes "minSize" elsewhere. In the reverse order the
    // first pattern would find nothing. Both depend on the spacing in the file.
    const QString json = QString::fromUtf8(file.readAll())
                             .replace(QRegularExpression(", \"wrap\": true, \"minSize\": [\\d.]+}"), "}")
                             .replace(QRegularExpression(", \"minSize\": [\\d.]+"), "");
    // Fails if the patterns no longer match the file's layout, as the test would otherwise go on
    // with a template that still asks for fitting.
    QVERIFY(!json.contains("minSize"));
    QVERIFY(report.loadFromJson(json.toUtf8()));
  }
  fillReport(report, values);
  const QString pdf = folder.path() + "/relatorio.pdf";
  QVERIFY(report.writePdf(pdf));
  // Emptying the two fields of the same report and writing it again gives a page that differs in
  // the user's texts alone, so the difference of the two word lists is what the user typed.
  report.setText("Memo_Nome", QString());
  report.setText("Memo_OBS", QString());
  const QString blankPdf = folder.path() + "/sem_textos.pdf";
  QVERIFY(report.writePdf(blankPdf));

  const QList<PdfWord> blank = pdfWords(blankPdf, 1);
  const QList<PdfWord> added = addedWords(pdfWords(pdf, 1), blank);
  QVERIFY(!added.isEmpty());
  const QRectF nameBox = report.findObject("Memo_Nome")->rect;
  const QRectF notesBox = report.findObject("Memo_OBS")->rect;
  // A word of the template's 12 pt size (the number of collectors) measures the others.
  const auto normal = std::find_if(blank.cbegin(), blank.cend(), [](const PdfWord &w) { return w.text == "135"; });
  QVERIFY(normal != blank.cend());
  // "135" is in the blank page too, since just the name and the notes were emptied. Word height
  // follows the font size, so this height stands for 12 pt in the comparisons below.
  const double normalHeight = normal->box.height();
  const double slack = 0.1;  // mm
  for (const PdfWord &w : added) {
    const QString where = describe(w);
    // Inside its box, so also above the next row ("Observações:" at 68 mm, "Data:" at 95 mm).
    QVERIFY2(nameBox.adjusted(-slack, -slack, slack, slack).contains(w.box) ||
                 notesBox.adjusted(-slack, -slack, slack, slack).contains(w.box),
             qPrintable(where));
    QVERIFY2(w.box.height() >= normalHeight * 7 / 12 - 0.05, qPrintable(where));  // 7 pt at the least
    if (fullSize) QVERIFY2(qAbs(w.box.height() - normalHeight) < 0.05, qPrintable(where));
  }
  bool cut = false;
  QVERIFY2(spellsTypedText(added, nameBox, name, &cut), qPrintable(name));
  QCOMPARE(cut, nameCut);
  QVERIFY2(spellsTypedText(added, notesBox, notes, &cut), qPrintable(notes));
  QCOMPARE(cut, notesCut);
  // The row below the notes must still be readable, however long the notes are.
  QVERIFY(pdfText(pdf, 1).contains("Data: 07/03/2024"));
}

// The report is set in the program's built-in fonts: written on a system that
// has no Open Sans, every word of it sits where it sits on a system that has.
void TestReport::sameLayoutWithoutSystemFont() {
  // The fc-list tool is needed in addition to poppler, to check the font configuration before it
  // is relied on.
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
  // The cache folder lies in the temporary folder as well, so the run neither uses nor changes the
  // font cache of the system.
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
  // Proves that the configuration really hides Open Sans. If it did not, both reports would come
  // from the same fonts and the comparison would show nothing.
  QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")) && !families.contains(QStringLiteral("Open Sans")),
           qPrintable(families));

  const QString usual = dir.filePath(QStringLiteral("usual.pdf"));
  const QString bare = dir.filePath(QStringLiteral("bare.pdf"));
  // Both reports come from child processes, so that they differ in the font configuration alone.
  // The empty string stands for the usual one.
  QVERIFY(writeReportInChild(usual, QString()));
  QVERIFY(writeReportInChild(bare, fontConfig));

  // Checks the names of the fonts in the PDF itself: equal positions alone would not show which
  // font was used.
  for (const QString &font : pdfFonts(bare)) QVERIFY2(font.startsWith(QStringLiteral("OpenSans")), qPrintable(font));
  for (int page = 1; page <= 5; ++page) {
    const QList<PdfWord> expected = pdfWords(usual, page);
    const QList<PdfWord> actual = pdfWords(bare, page);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      // Allows 0.01 mm for rounding. The right edge is compared too, as a substitute font would
      // show first in the width of the words.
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

void TestReport::charactersOpenSansLacksPrintFromAnotherFont_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("character");
  // The check mark and the star are one UTF-16 unit each, while the faces, the hand and the
  // tractor take two. The rows thus also cover characters that must not be split into halves.
  QTest::newRow("check mark in the name") << "Memo_Nome" << QString::fromUtf8("✓");
  QTest::newRow("star in the notes") << "Memo_OBS" << QString::fromUtf8("★");
  QTest::newRow("smiling face in the name") << "Memo_Nome" << QString::fromUtf8("😀");
  QTest::newRow("thumbs up in the notes") << "Memo_OBS" << QString::fromUtf8("👍");
  QTest::newRow("tractor in the name") << "Memo_Nome" << QString::fromUtf8("🚜");
}

// A character no font has prints as the missing-glyph box; one that some
// installed font has must print otherwise.
void TestReport::charactersOpenSansLacksPrintFromAnotherFont() {
  if (!havePoppler() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QSKIP("poppler-utils not installed");
  QFETCH(QString, field);
  QFETCH(QString, character);
  test::LocaleGuard guard("pt_BR");
  test::TempDataFolder folder;
  Report report;
  QVERIFY(loadInstalledTemplate(report));
  fillReport(report, sampleValues(folder.path()));
  // Numbers the files, so each call writes a PDF of its own. A failed write gives a null image,
  // which the callers check for.
  int written = 0;
  const auto pageWith = [&](const QString &c) {
    report.setText(field, QStringLiteral("Zé %1 Souza").arg(c));
    const QString pdf = folder.path() + QStringLiteral("/relatorio%1.pdf").arg(++written);
    return report.writePdf(pdf) ? pdfPageImage(pdf, 1) : QImage();
  };
  // Two Tangut characters, which no font on these systems draws.
  const QImage box = pageWith(QString::fromUcs4(U"\U00017000"));
  QVERIFY(!box.isNull());
  // Two different characters that give the same picture must both be drawn as the missing-glyph
  // box. This also shows that pages with the same content come out equal to the pixel, which the
  // last comparison depends on.
  QCOMPARE(pageWith(QString::fromUcs4(U"\U00017001")), box);
  const QImage page = pageWith(character);
  QVERIFY(!page.isNull());
  // The pages differ in one character alone, so an image equal to `box` means that this character
  // was not drawn from any font.
  QVERIFY2(page != box, qPrintable(character + QStringLiteral(" prints as the missing-glyph box")));
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);  // as QTEST_MAIN does
  // Decided before QtTest sees the arguments, as it would try to read them as its own options. The
  // application object exists by then, which fonts and painting need. Three arguments are the
  // program, the option and the path of the PDF.
  if (argc == 3 && qstrcmp(argv[1], kWriteReport) == 0) return writeSampleReport(QString::fromLocal8Bit(argv[2]));
  TestReport test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
