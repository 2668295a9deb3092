// Analysis of many tests from the command line, without a window: the
// results files are the window's exports byte for byte, the summary lists
// every test that succeeded, and each failure is named with the window's
// message.

#include "analysis/form5.h"
#include "app/command_line.h"
#include "app/form_inc.h"
#include "app/screens.h"
#include "app/workflow.h"
#include "app_fixture.h"
#include "core/analysis/batch.h"
#include "core/setup/test_file.h"
#include "export/form9.h"
#include "setup_fixture.h"
#include "pdf_reading.h"
#include "preview_watch.h"
#include "core/app/data_folder.h"
#include "core/export/default_files.h"
#include "simulation/form8.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace kov;

namespace {

// A mass file of 12 trays and 2 repetitions with decimal commas; `shift`
// changes the masses.
QByteArray massFile(int shift) {
  QByteArray bytes = "Coletor;Rep1;Rep2\r\n";
  for (int c = 1; c <= 12; ++c)
    bytes += QByteArray::number(c) + ';' + QByteArray::number(10 + (c * 7 + shift) % 9) + ",5;" +
             QByteArray::number(12 + (c * 5 + shift) % 7) + ",25\r\n";
  return bytes;
}

QString readStream(FILE *stream) {
  std::rewind(stream);
  QByteArray bytes;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, stream)) bytes.append(buffer, qsizetype(n));
  std::fclose(stream);
  return QString::fromUtf8(bytes);
}

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TstBatch : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void analysesManyFilesLikeTheWindow();
  void testFilesCarryTheirSetup();
  void reportOfASavedTest();
  void reportBesideAWindow();
  void commandLineMistakes_data();
  void commandLineMistakes();

 private:
  std::unique_ptr<test::AppFixture> m_app;
  std::unique_ptr<test::LocaleGuard> m_locale;
};

void TstBatch::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>(false);
}

void TstBatch::cleanup() {
  m_app.reset();
  m_locale.reset();
}

void TstBatch::analysesManyFilesLikeTheWindow() {
  QTemporaryDir dir;
  const QStringList inputs = {test::writeFile(dir, "ensaio1.csv", massFile(0)),
                              test::writeFile(dir, "ensaio2.csv", massFile(3)),
                              test::writeFile(dir, "quebrado.csv", "h\n1;5\nx;6\n"),
                              test::writeFile(dir, "ensaio3.txt", massFile(5))};
  BatchRequest request;
  request.files = inputs;
  request.setup = SetupTexts{"12", "2", "1", "50"};
  request.outputDir = dir.filePath("saida");
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);

  const QStringList summary = readStream(out).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(summary.size(), 4);
  QCOMPARE(summary[0], batchSummaryHeader());
  QVERIFY2(summary[1].startsWith("ensaio1.csv;12;2;1;50;;"), qPrintable(summary[1]));
  QVERIFY(summary[3].startsWith("ensaio3.txt;12;2;1;50;;"));
  QCOMPARE(readStream(err), inputs[2] + ": Erro ao importar arquivo: 'x' não é um número de recipiente válido "
                                       "(linha 3).\n");

  // The window, given the same test, exports the same bytes.
  for (const QString &name : {QStringLiteral("ensaio1"), QStringLiteral("ensaio3")}) {
    const QString input = dir.filePath(name + (name == "ensaio3" ? ".txt" : ".csv"));
    const FieldTest test = loadBatchTest(input, request.setup);
    test::enterFieldTest(test);
    showScreen(screens().Form_Inc);
    showScreen(screens().Form5);
    const QString exported = dir.filePath(name + "-janela.csv");
    m_app->dialogs.saveAnswers.enqueue(exported);
    screens().Form9->Image4Click();
    QCOMPARE(readAll(dir.filePath("saida/" + name + "-Resultados.csv")), readAll(exported));
  }
  const QStringList fields = summary[1].split(';');
  QCOMPARE(fields.size(), 10);
  const Analysis first = analyse(loadBatchTest(inputs[0], request.setup), CvLimitSetting());
  QCOMPARE(fields[9], formatGeneral(*first.largestCv));
}

void TstBatch::testFilesCarryTheirSetup() {
  QTemporaryDir dir;
  TestFile file;
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  writeTestFile(dir.filePath("cinco.kovantel"), file);
  const QString masses = test::writeFile(dir, "massas.csv", massFile(1));
  BatchRequest request;
  request.files = {dir.filePath("cinco.kovantel"), masses};
  request.cvLimit = "10";
  request.outputDir = dir.path();
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);
  // Widths as found, widest first; at 10 % "Alternado Direito" finds none.
  QCOMPARE(readStream(out).split('\n', Qt::SkipEmptyParts).value(1), QStringLiteral("cinco.kovantel;5;1;1;50;10;;1,5;1,5;46,48"));
  QCOMPARE(readStream(err), masses + ": um arquivo de massas precisa de --trays, --repetitions, --passes e "
                                     "--tray-width.\n");
}

// The report of a saved test, made without the window, says what the
// window's report of the same test says, with both charts and the simulation.
void TstBatch::reportOfASavedTest() {
  if (!test::havePoppler()) QSKIP("poppler-utils not installed");
  QVERIFY(installReportTemplate());
  QTemporaryDir dir;
  TestFile file;
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  file.test.name = QStringLiteral("Ensaio de ureia");
  file.test.notes = QStringLiteral("Vento fraco, 30 coletores.");
  file.saved = QDateTime::currentDateTime();
  writeTestFile(dir.filePath("ureia.kovantel"), file);

  const QString headless = dir.filePath("sem_janela.pdf");
  const ReportRun run = writeReportOfTestFile(dir.filePath("ureia.kovantel"), headless);
  QCOMPARE(run.problems, QStringList());
  QCOMPARE(run.warnings, QStringList());
  QCOMPARE(test::pdfPageCount(headless), 4);
  QCOMPARE(test::pdfImagePages(headless), (QList<int>{1, 2, 3}));

  // The window's report of the same test, opened from the file and taken
  // through the simulation to the export screen.
  test::PreviewWatch preview;
  openTestFile(readTestFile(dir.filePath("ureia.kovantel")), dir.filePath("ureia.kovantel"));
  showScreen(screens().Form8);
  screens().Form8->Rec_EXPClick();
  QCOMPARE(currentScreen(), screens().Form9);
  screens().Form9->Image2Click();
  QCOMPARE(preview.shown.size(), 1);
  const QString window = dir.filePath("janela.pdf");
  QVERIFY(preview.shown.first().writePdf(window));
  for (int page = 1; page <= 4; ++page) QCOMPARE(test::pdfText(headless, page), test::pdfText(window, page));
  QVERIFY(test::pdfText(headless, 1).contains("Nome: Ensaio de ureia"));
  QVERIFY2(test::pdfText(headless, 3).contains(
               "Larguras simuladas: Alternado Direito 2 m, Alternado Esquerdo 1,5 m, Contínuo 1,5 m"),
           qPrintable(test::pdfText(headless, 3)));
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

// The report of a saved test leaves a window's data folder as it is: its
// chart snapshots and its database; a folder never prepared does as well,
// with the program's own report template.
void TstBatch::reportBesideAWindow() {
  if (!test::havePoppler()) QSKIP("poppler-utils not installed");
  QTemporaryDir dir;
  TestFile file;
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  writeTestFile(dir.filePath("ureia.kovantel"), file);
  QVERIFY(QDir().mkpath(DataFolder::chartsDir()));
  QFile snapshot(DataFolder::cvSnapshotPath());
  QVERIFY(snapshot.open(QIODevice::WriteOnly));
  snapshot.write("a picture of the window's test");
  snapshot.close();
  const QDateTime stored = QFileInfo(DataFolder::databasePath()).lastModified();

  QCOMPARE(writeReportOfTestFile(dir.filePath("ureia.kovantel"), dir.filePath("a.pdf")).problems, QStringList());
  QFile kept(DataFolder::cvSnapshotPath());
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("a picture of the window's test"));
  QCOMPARE(QFileInfo(DataFolder::databasePath()).lastModified(), stored);

  QTemporaryDir empty;
  DataFolder::setRoot(empty.path());
  const ReportRun run = writeReportOfTestFile(dir.filePath("ureia.kovantel"), dir.filePath("b.pdf"));
  DataFolder::setRoot(m_app->folder.path());
  QCOMPARE(run.problems, QStringList());
  QCOMPARE(test::pdfPageCount(dir.filePath("b.pdf")), 4);
  QVERIFY(QDir(empty.path()).isEmpty());
}

void TstBatch::commandLineMistakes_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  QTest::newRow("no file") << QStringList{"--analyse"} << "--analyse precisa de ao menos um arquivo";
  QTest::newRow("part of the setup") << QStringList{"--analyse", "--trays", "30", "a.csv"}
                                     << "dê as quatro opções --trays, --repetitions, --passes e --tray-width, ou nenhuma";
  QTest::newRow("limit not a number") << QStringList{"--analyse", "--cv-limit", "dez", "a.kovantel"}
                                      << "o limite de CV \"dez\" não é um número";
  QTest::newRow("setup without --analyse") << QStringList{"--trays", "30"} << "a opção --trays só vale com --analyse";
  QTest::newRow("output without its folder") << QStringList{"--analyse", "a.csv", "--output"}
                                             << "falta o nome da pasta depois de --output";
}

void TstBatch::commandLineMistakes() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const CommandLine line = readCommandLine(QStringList{"kovantel4-desktop"} + arguments);
  QCOMPARE(line.action, CommandLine::Action::Fail);
  QCOMPARE(line.text, "kovantel4-desktop: " + message + "\nUse \"kovantel4-desktop --help\" para ver as opções.\n");
}

QTEST_MAIN(TstBatch)
#include "tst_batch.moc"
