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
#include "core/app/numbers.h"
#include "core/setup/test_file.h"
#include "export/form9.h"
#include "setup_fixture.h"
#include "pdf_reading.h"
#include "preview_watch.h"
#include "core/app/data_folder.h"
#include "core/export/default_files.h"
#include "simulation/form8.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "user_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace kov;

namespace {

// A mass file of 12 trays and 2 repetitions with decimal commas; `shift`
// changes the masses.
QByteArray massFile(int shift) {
  // Gives each tray one line of two masses that depend on the tray number and shift, so files made
  // with different shifts hold different data. For tray 1 and shift 0 the line is "1;17,5;17,25":
  // 10 + 7 % 9 = 17 and 12 + 5 % 7 = 17. The remainders keep the masses within 10,5 to 18,5 and
  // 12,25 to 18,25, so none is zero or negative.
  QByteArray bytes = "Coletor;Rep1;Rep2\r\n";
  for (int c = 1; c <= 12; ++c)
    bytes += QByteArray::number(c) + ';' + QByteArray::number(10 + (c * 7 + shift) % 9) + ",5;" +
             QByteArray::number(12 + (c * 5 + shift) % 7) + ",25\r\n";
  return bytes;
}

// Returns all that was written to the stream, decoded as UTF-8. The rewind is needed because
// writing leaves the position at the end. The stream is closed here, which also deletes a
// tmpfile(), so a stream can be read once.
QString readStream(FILE *stream) {
  std::rewind(stream);
  QByteArray bytes;
  char buffer[4096];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, stream)) bytes.append(buffer, qsizetype(n));
  std::fclose(stream);
  return QString::fromUtf8(bytes);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing export
// compared with a real one differs visibly in the failure output.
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
  void interpolatesAsTheWindow();
  void testFilesCarryTheirSetup();
  void figuresAsTheWindowShowsThem();
  void reportOfASavedTest();
  void reportBesideAWindow();
  void commandLineMistakes_data();
  void commandLineMistakes();

 private:
  // The window's results export of the mass file, imported with this setup,
  // after "Interpolar" when asked.
  QByteArray windowResults(const QString &massFile, const SetupTexts &setup, bool interpolate);

  std::unique_ptr<test::AppFixture> m_app;
  std::unique_ptr<test::LocaleGuard> m_locale;
  QTemporaryDir m_dir;
  QString m_previousFolder;
};

void TstBatch::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>(false);
  // The inputs are given as a user gives them, relative to the current folder.
  m_previousFolder = QDir::currentPath();
  QDir::setCurrent(m_dir.path());
}

void TstBatch::cleanup() {
  QDir::setCurrent(m_previousFolder);
  m_app.reset();
  m_locale.reset();
}

QByteArray TstBatch::windowResults(const QString &massFile, const SetupTexts &setup, bool interpolate) {
  showScreen(test::form1());
  test::typeSetup(setup.collectors, setup.repetitions, setup.passes, setup.width);
  m_app->dialogs.openAnswers.enqueue(QFileInfo(massFile).absoluteFilePath());
  QTest::mouseClick(test::form1()->Rectangle5, Qt::LeftButton);
  if (interpolate) test::form2()->Rec_InterpolaClick();
  test::form2()->Rec_ResultadosClick();
  if (currentScreen() != screens().Form5) return "<no results: " + m_app->dialogs.messages.join(' ').toUtf8() + ">";
  const QString exported = m_dir.filePath("janela-Resultados.csv");
  m_app->dialogs.saveAnswers.enqueue(exported);
  screens().Form9->Image4Click();
  return readAll(exported);
}

void TstBatch::analysesManyFilesLikeTheWindow() {
  test::writeFile(m_dir, "ensaio1.csv", massFile(0));
  test::writeFile(m_dir, "ensaio2.csv", massFile(3));
  test::writeFile(m_dir, "quebrado.csv", "h\n1;5\nx;6\n");
  test::writeFile(m_dir, "ensaio3.txt", massFile(5));
  BatchRequest request;
  request.files = {"ensaio1.csv", "ensaio2.csv", "quebrado.csv", "ensaio3.txt"};
  request.setup = SetupTexts{"12", "2", "1", "50"};
  request.outputDir = "saida";
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);

  const QStringList summary = readStream(out).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(summary.size(), 4);
  QCOMPARE(summary[0], batchSummaryHeader());
  QVERIFY2(summary[1].startsWith("ensaio1.csv;12;2;1;50;;"), qPrintable(summary[1]));
  QVERIFY(summary[3].startsWith("ensaio3.txt;12;2;1;50;;"));
  QCOMPARE(readStream(err), "quebrado.csv: Erro ao importar arquivo: 'x' não é um número de recipiente válido "
                            "(linha 3).\n");

  // The window, importing the same files, exports the same bytes.
  for (const QString &input : {QStringLiteral("ensaio1.csv"), QStringLiteral("ensaio3.txt")})
    QCOMPARE(readAll("saida/" + QFileInfo(input).completeBaseName() + "-Resultados.csv"),
             windowResults(input, *request.setup, false));
  const QStringList fields = summary[1].split(';');
  QCOMPARE(fields.size(), batchSummaryHeader().count(';') + 1);
  QCOMPARE(fields[9], formatGeneral(*analyseBatchInput("ensaio1.csv", request).analysis.largestCv));
}

// --interpolate fills the empty trays as "Interpolar" does: the results are
// the window's, digit for digit, for a test with gaps in both repetitions
// (the first tray among them). A tray one "Interpolar" leaves empty (its
// anchor rule leaves tray 5 of –, 2, 3, 4, –, 6, …) is named as the
// window names it.
void TstBatch::interpolatesAsTheWindow() {
  const auto gaps = [](bool secondGap) {
    QByteArray bytes = "Coletor;Rep1;Rep2\r\n";
    for (int c = 1; c <= 12; ++c) {
      const bool emptyFirst = c == 1 || c == (secondGap ? 5 : 11);
      const bool emptySecond = c == 3 || c == 9;
      bytes += QByteArray::number(c) + ';' + (emptyFirst ? QByteArray() : QByteArray::number(10 + c % 4) + ",5") +
               ';' + (emptySecond ? QByteArray("-") : QByteArray::number(14 - c % 3) + ",25") + "\r\n";
    }
    return bytes;
  };
  test::writeFile(m_dir, "lacunas.csv", gaps(false));
  test::writeFile(m_dir, "segunda.csv", gaps(true));
  BatchRequest request;
  request.files = {"lacunas.csv", "segunda.csv"};
  request.setup = SetupTexts{"12", "2", "1", "25"};
  request.interpolate = true;
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);
  QCOMPARE(readStream(err), "segunda.csv: O campo da repetição 1 no recipiente 5 não está preenchido.\n");
  QCOMPARE(readAll("lacunas-Resultados.csv"), windowResults("lacunas.csv", *request.setup, true));

  // Without it the first gap is named.
  request.interpolate = false;
  request.files = {"lacunas.csv"};
  out = std::tmpfile();
  err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);
  QCOMPARE(readStream(err), "lacunas.csv: O campo da repetição 1 no recipiente 1 não está preenchido.\n");
}

// A skewed test of 30 trays in three repetitions, its limit 15 % on
// "Alternado Direito": the summary's balance, robustness and repetitions'
// CVs read as the profile chart's box and the CV chart's panel show them.
void TstBatch::figuresAsTheWindowShowsThem() {
  TestFile file;
  QList<QStringList> repetitions(3);
  for (int c = 1; c <= 30; ++c) {
    const double hump = 2.0 + 12.0 * std::exp(-std::pow((c - 19.0) / 6.0, 2));
    repetitions[0] << formatGeneral(roundTo(hump * 0.9, 2));
    repetitions[1] << formatGeneral(roundTo(hump, 2));
    repetitions[2] << formatGeneral(roundTo(hump * 1.15 + 0.3 * (c % 3), 2));
  }
  file.test = test::fieldTest("50", "1", repetitions);
  file.cvLimit = formatGeneral(15);
  file.switchD = true;
  const QString path = m_dir.filePath("torto.kovantel");
  writeTestFile(path, file);
  BatchRequest request;
  request.files = {"torto.kovantel"};
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 0);
  const QStringList row = readStream(out).split('\n', Qt::SkipEmptyParts).value(1).split(';');

  openTestFile(readTestFile(path), path);
  TForm6 *profile = screens().Form6;
  showScreen(profile);
  QCOMPARE(profile->Lab_Balanco_Lados->text(),
           QStringLiteral("Esquerda %1 % · Direita %2 %").arg(row[16], row[17]));
  const double centre = toNumber(row[18]);
  QVERIFY(centre > 0);
  QCOMPARE(profile->Lab_Balanco_Centro->text(),
           QStringLiteral("Centro de massa: %1 m à direita").arg(formatFixed(centre, 2)));

  TForm7 *cv = screens().Form7;
  showScreen(cv);
  test::click(cv->Rec_Larguras);
  QTableWidget *table = cv->Tab_Larguras;
  // Each pattern's first width row follows its name's row.
  QStringList firsts;
  for (int r = 1; r < table->rowCount(); ++r) {
    const QTableWidgetItem *previous = table->item(r - 1, 0);
    const QTableWidgetItem *width = table->item(r, 0);
    if (!width || !previous || previous->text().isEmpty() || previous->text().at(0).isDigit() ||
        width->text().isEmpty() || !width->text().at(0).isDigit())
      continue;
    firsts << table->item(r, 2)->text().remove(QStringLiteral(" ▲")) + QLatin1Char('|') + table->item(r, 3)->text();
  }
  QCOMPARE(firsts.size(), 3);
  for (int p = 0; p < 3; ++p) QCOMPARE(firsts[p], row[19 + p] + QLatin1Char('|') + row[22 + p]);
}

void TstBatch::testFilesCarryTheirSetup() {
  TestFile file;
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  writeTestFile(m_dir.filePath("cinco.kovantel"), file);
  test::writeFile(m_dir, "massas.csv", massFile(1));
  BatchRequest request;
  request.files = {"cinco.kovantel", "massas.csv"};
  request.cvLimit = QStringLiteral("10");
  FILE *out = std::tmpfile();
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request, out, err), 1);
  // Widths as found, widest first; at 10 % "Alternado Direito" finds none.
  QCOMPARE(readStream(out).split('\n', Qt::SkipEmptyParts).value(1).section(';', 0, 15),
           QStringLiteral("cinco.kovantel;5;1;1;50;10;;1,5;1,5;46,48;;;;;;"));
  QCOMPARE(readStream(err), "massas.csv: um arquivo de massas precisa de --trays, --repetitions, --passes e "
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
  file.sheet.spreader = QStringLiteral("Vicon RS-L 1500");
  file.sheet.rate = QStringLiteral("200");
  file.sheet.trayLength = QStringLiteral("50");
  file.saved = QDateTime::currentDateTime();
  writeTestFile(dir.filePath("ureia.kovantel"), file);

  const QString headless = dir.filePath("sem_janela.pdf");
  const ReportRun run = writeReportOfTestFile(dir.filePath("ureia.kovantel"), headless);
  QCOMPARE(run.problems, QStringList());
  QCOMPARE(run.warnings, QStringList());
  QCOMPARE(test::pdfPageCount(headless), 5);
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
  for (int page = 1; page <= 5; ++page) QCOMPARE(test::pdfText(headless, page), test::pdfText(window, page));
  QVERIFY(test::pdfText(headless, 1).contains("Nome: Ensaio de ureia"));
  // The record sheet and the rates at the best widths: at 1,5 m the
  // continuous window holds the whole profile, 20 g over 3 trays of 0,25 m².
  const QString page5 = test::pdfText(headless, 5);
  for (const char *expected : {"Distribuidor: Vicon RS-L 1500", "Área do coletor: 0,25 m²",
                               "Contínuo 1,5 8,66 266,67 +33,33 Não"})
    QVERIFY2(page5.contains(QString::fromUtf8(expected)), qPrintable(page5));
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
  file.saved = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
  writeTestFile(dir.filePath("ureia.kovantel"), file);
  QVERIFY(QDir().mkpath(DataFolder::chartsDir()));
  QFile snapshot(DataFolder::cvSnapshotPath());
  QVERIFY(snapshot.open(QIODevice::WriteOnly));
  snapshot.write("a picture of the window's test");
  snapshot.close();
  const QDateTime stored = QFileInfo(DataFolder::databasePath()).lastModified();

  QCOMPARE(writeReportOfTestFile(dir.filePath("ureia.kovantel"), dir.filePath("a.pdf")).problems, QStringList());
  // A sheet without its date: the test is of the day it was saved.
  QVERIFY2(test::pdfText(dir.filePath("a.pdf"), 5).contains("Data do ensaio: 02/05/2024"),
           qPrintable(test::pdfText(dir.filePath("a.pdf"), 5)));
  QFile kept(DataFolder::cvSnapshotPath());
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("a picture of the window's test"));
  QCOMPARE(QFileInfo(DataFolder::databasePath()).lastModified(), stored);

  QTemporaryDir empty;
  DataFolder::setRoot(empty.path());
  const ReportRun run = writeReportOfTestFile(dir.filePath("ureia.kovantel"), dir.filePath("b.pdf"));
  DataFolder::setRoot(m_app->folder.path());
  QCOMPARE(run.problems, QStringList());
  QCOMPARE(test::pdfPageCount(dir.filePath("b.pdf")), 5);
  QVERIFY(QDir(empty.path()).isEmpty());
}

// Every mistake in the options is told once, before any input is read, and
// ends the program with exit code 2; the program run as a user runs it.
void TstBatch::commandLineMistakes_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  const QStringList setup = {"--trays", "3", "--repetitions", "1", "--passes", "1", "--tray-width", "25"};
  const QString fileHint = " (para dar um arquivo cujo nome começa com \"-\", ponha -- antes dos nomes dos arquivos)";
  QTest::newRow("no file") << QStringList{"--analyse"} << "--analyse precisa de ao menos um arquivo";
  QTest::newRow("part of the setup") << QStringList{"--analyse", "--trays", "30", "a.csv"}
                                     << "dê as quatro opções --trays, --repetitions, --passes e --tray-width, ou nenhuma";
  QTest::newRow("limit not a number") << QStringList{"--analyse", "--cv-limit", "dez", "a.kovantel"}
                                      << "o limite de CV \"dez\" não é um número";
  QTest::newRow("setup without --analyse") << QStringList{"--trays", "30"} << "a opção --trays só vale com --analyse";
  QTest::newRow("interpolate without --analyse") << QStringList{"--interpolate", "a.kovantel"}
                                                 << "a opção --interpolate só vale com --analyse";
  QTest::newRow("output without its folder") << QStringList{"--analyse", "a.csv", "--output"}
                                             << "falta o nome da pasta depois de --output";
  QTest::newRow("limit without its value") << QStringList{"--analyse", "a.csv", "--cv-limit"}
                                           << "falta o valor depois de --cv-limit";
  QTest::newRow("a file named as an option") << QStringList{"--analyse"} + setup + QStringList{"a.csv", "-x.csv"}
                                             << "opção desconhecida \"-x.csv\"" + fileHint;
  QTest::newRow("short options bundled") << QStringList{"--analyse", "-hv", "a.csv"}
                                         << "opção desconhecida \"-hv\"" + fileHint;
  QTest::newRow("a value to a switch") << QStringList{"--analyse=sim", "a.csv"} << "a opção --analyse não leva valor";
  QTest::newRow("trays not a number")
      << QStringList{"--analyse", "--trays", "abc", "--repetitions", "1", "--passes", "1", "--tray-width", "25",
                     "a.csv", "b.csv", "c.csv"}
      << "--trays \"abc\": O texto 'abc' do campo \"Número de Coletores\" não é um número válido.";
  QTest::newRow("no repetitions")
      << QStringList{"--analyse", "--trays", "3", "--repetitions", "0", "--passes", "1", "--tray-width", "25", "a.csv"}
      << "--repetitions \"0\": Por favor, coloque um número de repetições entre 1 e 5";
  QTest::newRow("width not whole")
      << QStringList{"--analyse", "--trays", "3", "--repetitions", "1", "--passes", "1", "--tray-width", "2,5", "a.csv"}
      << "--tray-width \"2,5\": Por favor, coloque um número inteiro de largura";
  QTest::newRow("control bytes are not echoed") << QStringList{"--analyse", "--cv-limit", "\x1b[2J", "a.csv"}
                                                << "o limite de CV \"?[2J\" não é um número";
}

void TstBatch::commandLineMistakes() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const CommandLine line = readCommandLine(QStringList{"kovantel4-desktop"} + arguments);
  QCOMPARE(line.action, CommandLine::Action::Fail);
  QCOMPARE(line.text, "kovantel4-desktop: " + message + "\nUse \"kovantel4-desktop --help\" para ver as opções.\n");

  // Without a window: the mistakes of the other rows are told by the window's
  // start, after Qt's own options are taken.
  if (!asksForAnalysis(QStringList{"kovantel4-desktop"} + arguments)) return;
  const QString program = QStringLiteral(QT_TESTCASE_BUILDDIR "/../Kovantel4_Desktop");
  if (!QFileInfo::exists(program)) QSKIP("the program is not built");
  QProcess run;
  run.setWorkingDirectory(m_dir.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "pt_BR.UTF-8");
  run.setProcessEnvironment(environment);
  run.start(program, arguments);
  QVERIFY(run.waitForFinished(60000));
  QCOMPARE(run.exitCode(), 2);
  QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
           "Kovantel4_Desktop: " + message + "\nUse \"Kovantel4_Desktop --help\" para ver as opções.\n");
  QCOMPARE(run.readAllStandardOutput(), QByteArray());
}

QTEST_MAIN(TstBatch)
#include "tst_batch.moc"
