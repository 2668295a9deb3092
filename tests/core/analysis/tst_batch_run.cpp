// The batch analysis as a script sees it: the summary on standard output,
// the messages on standard error, the exit code, the results files and the
// workbooks, for the mistakes a season of files brings, in a comma and a
// point locale.

#include "core/analysis/batch.h"
#include "core/app/numbers.h"
#include "core/export/csv_export.h"
#include "core/setup/test_file.h"

#include "kov_test_support.h"
#include "xlsx_reading.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kov;

namespace {

QString readStream(FILE *stream) {
  std::fflush(stream);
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

void write(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write a fixture");
}

// Three trays of one repetition, the second one's mass as given.
QByteArray threeTrays(const QByteArray &second) { return "Coletor;Rep1\n1;5,5\n2;" + second + "\n3;6\n"; }

// A saved test of five trays 50 cm wide, with its CV limit and switch.
QByteArray savedTest(const QString &limit, bool switchOn) {
  TestFile file;
  file.test.setup = {"5", "1", "1", "50"};
  file.test.masses = MassGrid(5, 1);
  const QStringList masses = {"2", "4", "6", "5", "3"};
  for (int c = 1; c <= 5; ++c) file.test.masses.setText(1, c, masses[c - 1]);
  file.cvLimit = limit;
  file.switchC = switchOn;
  return encodeTestFile(file);
}

QStringList filesUnder(const QString &folder) {
  QStringList files;
  const QDir root(QDir(folder).absolutePath());
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << root.relativeFilePath(it.next());
  files.sort();
  return files;
}

struct Run {
  int code = -1;
  QString out;
  QString err;
};

// The fields of a summary line, its CSV quotes undone.
QStringList csvFields(const QString &line) {
  QStringList fields{QString()};
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar ch = line[i];
    if (ch == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.last() += ch;
      ++i;
    } else if (ch == '"') {
      quoted = !quoted;
    } else if (ch == ';' && !quoted) {
      fields << QString();
    } else {
      fields.last() += ch;
    }
  }
  return fields;
}

}  // namespace

class TestBatchRun : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void messagesAndExitCodes_data();
  void messagesAndExitCodes();
  void resultsNeverShareAFile();
  void limitOfEachTest_data();
  void limitOfEachTest();
  void recordSheetInTheSummary_data();
  void recordSheetInTheSummary();
  void figuresBeyondTheCv_data();
  void figuresBeyondTheCv();
  void resultsAreWrittenAsEachInputEnds();
  void summaryThatCannotBeWrittenFails();
  void workbooksBesideTheResults_data();
  void workbooksBesideTheResults();

 private:
  Run run(const BatchRequest &request) {
    FILE *out = std::tmpfile();
    FILE *err = std::tmpfile();
    Run r;
    r.code = runBatch(request, out, err);
    r.out = readStream(out);
    r.err = readStream(err);
    return r;
  }
  BatchRequest request(const QStringList &files) const {
    BatchRequest r;
    r.files = files;
    r.setup = SetupTexts{"3", "1", "1", "25"};
    return r;
  }
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<test::LocaleGuard> m_locale;
  QString m_previousFolder;
};

void TestBatchRun::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_dir = std::make_unique<QTemporaryDir>();
  // The inputs are given as a user gives them, relative to the current folder.
  m_previousFolder = QDir::currentPath();
  QDir::setCurrent(m_dir->path());
}

void TestBatchRun::cleanup() {
  QDir::setCurrent(m_previousFolder);
  m_dir.reset();
  m_locale.reset();
}

void TestBatchRun::messagesAndExitCodes_data() {
  QTest::addColumn<QStringList>("names");      // the inputs, in order
  QTest::addColumn<QByteArrayList>("contents"); // of the first inputs; the others are not made
  QTest::addColumn<QStringList>("options");    // "--interpolate", "--output=…", "no setup", "folder:…"
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("err");
  QTest::addColumn<int>("rows");  // summary lines after the header; -1: no summary at all

  const QString tooLarge = "é grande demais: o programa aceita valores de -1000000000000 a 1000000000000.\n";
  const QString importing = "m.csv: Erro ao importar arquivo: ";
  QTest::newRow("a mass that is a word") << QStringList{"m.csv"} << QByteArrayList{threeTrays("abc")} << QStringList{}
                                         << 1 << importing + "a massa \"abc\" da repetição 1, coletor 2, não é um "
                                                             "número.\n" << 0;
  QTest::newRow("NaN") << QStringList{"m.csv"} << QByteArrayList{threeTrays("NaN")} << QStringList{} << 1
                       << importing + "a massa \"NaN\" da repetição 1, coletor 2, não é um número.\n" << 0;
  QTest::newRow("beyond a double") << QStringList{"m.csv"} << QByteArrayList{threeTrays("1e400")} << QStringList{}
                                   << 1 << importing + "a massa \"1e400\" da repetição 1, coletor 2, " + tooLarge << 0;
  QTest::newRow("beyond the bound") << QStringList{"m.csv"} << QByteArrayList{threeTrays("1e308")} << QStringList{}
                                    << 1 << importing + "a massa \"1e308\" da repetição 1, coletor 2, " + tooLarge << 0;
  QTest::newRow("an empty tray") << QStringList{"m.csv"} << QByteArrayList{threeTrays("")} << QStringList{} << 1
                                 << "m.csv: O campo da repetição 1 no recipiente 2 não está preenchido.\n" << 0;
  QTest::newRow("a lost tray interpolated") << QStringList{"m.csv"} << QByteArrayList{threeTrays("-")}
                                            << QStringList{"--interpolate"} << 0 << "" << 1;
  QTest::newRow("more trays than --trays") << QStringList{"m.csv"} << QByteArrayList{threeTrays("5") + "4;7\n"}
                                           << QStringList{} << 1
                                           << importing + "o arquivo tem 4 coletores, mas --trays diz 3.\n" << 0;
  QTest::newRow("more repetitions than --repetitions")
      << QStringList{"m.csv"} << QByteArrayList{"h\n1;5;5\n2;6;6,5\n3;7;7\n"} << QStringList{} << 1
      << importing + "o arquivo tem 2 repetições, mas --repetitions diz 1.\n" << 0;
  QTest::newRow("an empty last column is no repetition") << QStringList{"m.csv"}
                                                         << QByteArrayList{"h\n1;5;\n2;6;\n3;7;\n"} << QStringList{} << 0
                                                         << "" << 1;
  QTest::newRow("a terminal's control bytes") << QStringList{"m.csv"} << QByteArrayList{"h\n\x1b[2J\x07;5\n"}
                                              << QStringList{} << 1
                                              << importing + "'?[2J?' não é um número de recipiente válido (linha 2).\n"
                                              << 0;
  QByteArray utf16;
  for (char ch : threeTrays("6")) utf16 += QByteArray(1, ch) + QByteArray(1, '\0');
  QTest::newRow("UTF-16 without its mark")
      << QStringList{"m.csv"} << QByteArrayList{utf16} << QStringList{} << 1
      << "m.csv: Erro de codificação de caracteres: a linha 1 do arquivo contém bytes nulos, que não ocorrem em texto "
         "windows-1252; se o arquivo está em UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.\n"
      << 0;
  QTest::newRow("a missing file among good ones")
      << QStringList{"a.csv", "b.csv", "nenhum.csv"} << QByteArrayList{threeTrays("5"), threeTrays("6")}
      << QStringList{} << 1
      << "nenhum.csv: Erro ao importar arquivo: não foi possível abrir o arquivo 'nenhum.csv': o arquivo ou a pasta "
         "não existe.\n"
      << 2;
  QTest::newRow("a mass file without the setup")
      << QStringList{"m.csv"} << QByteArrayList{threeTrays("5")} << QStringList{"no setup"} << 1
      << "m.csv: um arquivo de massas precisa de --trays, --repetitions, --passes e --tray-width.\n" << 0;
  QTest::newRow("a folder where the results go")
      << QStringList{"a.csv"} << QByteArrayList{threeTrays("5")}
      << QStringList{"--output=saida", "folder:saida/a-Resultados.csv"} << 1
      << "a.csv: não foi possível gravar o arquivo de resultados \"saida/a-Resultados.csv\": é uma pasta, não um "
         "arquivo.\n"
      << 0;
  // Refused before anything is read or written.
  QTest::newRow("two inputs, one results file")
      << QStringList{"t.csv", "t.kovantel"} << QByteArrayList{threeTrays("5"), savedTest("", false)} << QStringList{}
      << 2
      << "kovantel4-desktop: \"t.csv\" e \"t.kovantel\" teriam o mesmo arquivo de resultados, \"t-Resultados.csv\"; "
         "renomeie um deles ou analise-os em chamadas separadas. Nada foi analisado.\n"
      << -1;
  QTest::newRow("names that differ in case only")
      << QStringList{"T.csv", "t.csv"} << QByteArrayList{threeTrays("5"), threeTrays("6")} << QStringList{} << 2
      << "kovantel4-desktop: \"T.csv\" e \"t.csv\" teriam o mesmo arquivo de resultados, \"t-Resultados.csv\"; "
         "renomeie um deles ou analise-os em chamadas separadas. Nada foi analisado.\n"
      << -1;
  QTest::newRow("a results file that is an input")
      << QStringList{"a.csv", "a-Resultados.csv"} << QByteArrayList{threeTrays("5"), threeTrays("6")}
      << QStringList{} << 2
      << "kovantel4-desktop: o arquivo de resultados de \"a.csv\" seria \"a-Resultados.csv\", que é um dos arquivos a "
         "analisar; use --output com outra pasta. Nada foi analisado.\n"
      << -1;
  QTest::newRow("one file given twice")
      << QStringList{"a.csv", "./a.csv"} << QByteArrayList{threeTrays("5")} << QStringList{} << 2
      << "kovantel4-desktop: \"a.csv\" e \"./a.csv\" são o mesmo arquivo; dê cada arquivo uma vez só. Nada foi "
         "analisado.\n"
      << -1;
  QTest::newRow("a workbook that is an input")
      << QStringList{"a.csv", "a-Planilha.xlsx"} << QByteArrayList{threeTrays("5"), threeTrays("6")}
      << QStringList{"--xlsx"} << 2
      << "kovantel4-desktop: a planilha de \"a.csv\" seria \"a-Planilha.xlsx\", que é um dos arquivos a analisar; "
         "use --output com outra pasta. Nada foi analisado.\n"
      << -1;
  QTest::newRow("the summary workbook that is an input")
      << QStringList{"a.csv", "resumo.xlsx"} << QByteArrayList{threeTrays("5"), threeTrays("6")}
      << QStringList{"--xlsx"} << 2
      << "kovantel4-desktop: a planilha resumo seria \"resumo.xlsx\", que é um dos arquivos a analisar; use --output "
         "com outra pasta. Nada foi analisado.\n"
      << -1;
  QTest::newRow("a folder where a workbook goes")
      << QStringList{"a.csv"} << QByteArrayList{threeTrays("5")}
      << QStringList{"--xlsx", "--output=saida", "folder:saida/a-Planilha.xlsx"} << 1
      << "a.csv: não foi possível gravar a planilha \"saida/a-Planilha.xlsx\": é uma pasta, não um arquivo.\n" << 0;
  QTest::newRow("a folder where the summary workbook goes")
      << QStringList{"a.csv"} << QByteArrayList{threeTrays("5")}
      << QStringList{"--xlsx", "--output=saida", "folder:saida/Resumo.xlsx"} << 1
      << "kovantel4-desktop: não foi possível gravar a planilha resumo \"saida/Resumo.xlsx\": é uma pasta, não um "
         "arquivo.\n"
      << 1;
  QTest::newRow("an output folder inside a file")
      << QStringList{"a.csv"} << QByteArrayList{threeTrays("5")} << QStringList{"--output=a.csv/saida"} << 2
      << "kovantel4-desktop: não foi possível criar a pasta de resultados \"a.csv/saida\": \"a.csv\" não é uma pasta.\n"
      << -1;
}

void TestBatchRun::messagesAndExitCodes() {
  QFETCH(QStringList, names);
  QFETCH(QByteArrayList, contents);
  QFETCH(QStringList, options);
  QFETCH(int, code);
  QFETCH(QString, err);
  QFETCH(int, rows);
  for (int i = 0; i < contents.size(); ++i) write(names[i], contents[i]);
  BatchRequest r = request(names);
  for (const QString &option : options) {
    if (option == "--interpolate") r.interpolate = true;
    if (option == "--xlsx") r.workbooks = true;
    if (option == "no setup") r.setup.reset();
    if (option.startsWith("--output=")) r.outputDir = option.mid(9);
    if (option.startsWith("folder:")) QVERIFY(QDir().mkpath(option.mid(7)));
  }
  const QStringList before = filesUnder(".");
  const Run result = run(r);
  QCOMPARE(result.err, err);
  QCOMPARE(result.code, code);
  if (rows < 0) {
    QCOMPARE(result.out, QString());
    QCOMPARE(filesUnder("."), before);
  } else {
    QCOMPARE(result.out.count('\n'), rows + 1);
  }
}

// Inputs of the same name in other folders keep their results apart, in
// subfolders named as theirs; the summary names each input as given, quoted
// where its name would break the columns; an old results file is replaced
// whole, and no temporary file is left.
void TestBatchRun::resultsNeverShareAFile() {
  write("d1/t.csv", threeTrays("5"));
  write("d2/t.csv", threeTrays("9"));
  write("d2/sub/a;b.csv", threeTrays("7"));
  write("d1/aspas\"e\nlinha.csv", threeTrays("8"));
  write("saida/d1/t-Resultados.csv", "resultados antigos");
  BatchRequest r = request({"d1/t.csv", "d2/t.csv", "d2/sub/a;b.csv", "d1/aspas\"e\nlinha.csv"});
  r.outputDir = "saida";
  const Run result = run(r);
  QCOMPARE(result.err, QString());
  QCOMPARE(result.code, 0);
  QVERIFY2(result.out.startsWith(batchSummaryHeader() + "\nd1/t.csv;3;1;1;25;;"), qPrintable(result.out));
  QVERIFY(result.out.contains("\nd2/t.csv;3;1;1;25;;"));
  QVERIFY(result.out.contains("\n\"d2/sub/a;b.csv\";3;1;1;25;;"));
  QVERIFY(result.out.contains("\n\"d1/aspas\"\"e\nlinha.csv\";3;1;1;25;;"));
  QCOMPARE(filesUnder("saida"), (QStringList{"d1/aspas\"e\nlinha-Resultados.csv", "d1/t-Resultados.csv",
                                             "d2/sub/a;b-Resultados.csv", "d2/t-Resultados.csv"}));
  for (const QString &input : r.files)
    QCOMPARE(readAll("saida/" + QFileInfo(input).path() + "/" + QFileInfo(input).completeBaseName() + "-Resultados.csv"),
             resultsCsv(analyseBatchInput(input, r).analysis.rows));
  QVERIFY(readAll("saida/d1/t-Resultados.csv") != readAll("saida/d2/t-Resultados.csv"));
}

void TestBatchRun::limitOfEachTest_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("limit");    // --cv-limit, "" when not given
  QTest::addColumn<QStringList>("rows");  // of saved limit 10 with its switch on, the same off, a mass file
  // At a limit of 10 %, "Alternado Direito" finds no width; without a limit it finds 2 m.
  QTest::newRow("each test's own, comma") << "pt_BR" << ""
                                          << QStringList{"com.kovantel;5;1;1;50;10;;1,5;1,5;46,48",
                                                         "sem.kovantel;5;1;1;50;;2;1,5;1,5;46,48",
                                                         "m.csv;3;1;1;25;;;;"};
  QTest::newRow("each test's own, point") << "en_US" << ""
                                          << QStringList{"com.kovantel;5;1;1;50;10;;1.5;1.5;46.48",
                                                         "sem.kovantel;5;1;1;50;;2;1.5;1.5;46.48",
                                                         "m.csv;3;1;1;25;;;;"};
  QTest::newRow("--cv-limit for all, comma") << "pt_BR" << "10.0"
                                             << QStringList{"com.kovantel;5;1;1;50;10;;1,5;1,5;46,48",
                                                            "sem.kovantel;5;1;1;50;10;;1,5;1,5;46,48",
                                                            "m.csv;3;1;1;25;10;;;"};
  QTest::newRow("--cv-limit for all, point") << "en_US" << "99,5"
                                             << QStringList{"com.kovantel;5;1;1;50;99.5;2;1.5;1.5;46.48",
                                                            "sem.kovantel;5;1;1;50;99.5;2;1.5;1.5;46.48",
                                                            "m.csv;3;1;1;25;99.5;;;"};
}

// A saved test's own CV limit and switches are used unless --cv-limit is
// given; the summary shows the limit used, in the locale's form.
void TestBatchRun::limitOfEachTest() {
  QFETCH(QString, locale);
  QFETCH(QString, limit);
  QFETCH(QStringList, rows);
  const test::LocaleGuard inLocale(locale);
  write("com.kovantel", savedTest(locale == "pt_BR" ? "10,0" : "10.0", true));
  write("sem.kovantel", savedTest("10", false));
  write("m.csv", threeTrays("5"));
  BatchRequest r = request({"com.kovantel", "sem.kovantel", "m.csv"});
  if (!limit.isEmpty()) r.cvLimit = limit;
  const Run result = run(r);
  QCOMPARE(result.err, QString());
  QStringList lines = result.out.split('\n', Qt::SkipEmptyParts).mid(1);
  lines[0] = lines[0].section(';', 0, 9);  // the limit's columns are what is looked at here
  lines[1] = lines[1].section(';', 0, 9);
  lines[2] = lines[2].section(';', 0, 8);  // the mass file's largest CV is not what is looked at
  QCOMPARE(lines, rows);
}

void TestBatchRun::recordSheetInTheSummary_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("rates");
  QTest::newRow("comma") << "pt_BR" << "220;240;266,67";
  QTest::newRow("point") << "en_US" << "220;240;266.67";
}

// A saved test's spreader, product and set rate, and the rate applied at each
// pattern's first best width: 5 trays of 50 x 50 cm catching 2, 4, 6, 5, 3 g.
// At 2 m "Alternado Direito" lays 22 g over 4 trays (220 kg/ha), at 1,5 m
// "Alternado Esquerdo" 18 g over 3 (240 kg/ha) and "Contínuo" the pass's
// 20 g over 3 (266,67 kg/ha). A test without the tray length, and a mass
// file, leave the columns empty.
void TestBatchRun::recordSheetInTheSummary() {
  QFETCH(QString, locale);
  QFETCH(QString, rates);
  const test::LocaleGuard inLocale(locale);
  TestFile file = decodeTestFile(savedTest("", false));
  file.sheet.spreader = QStringLiteral("DPX; discos");
  file.sheet.product = QStringLiteral("Ureia");
  file.sheet.rate = QStringLiteral("200");
  file.sheet.trayLength = QStringLiteral("50");
  write("ficha.kovantel", encodeTestFile(file));
  file.sheet.trayLength.clear();
  write("sem_comprimento.kovantel", encodeTestFile(file));
  write("m.csv", threeTrays("5"));
  const Run result = run(request({"ficha.kovantel", "sem_comprimento.kovantel", "m.csv"}));
  QCOMPARE(result.err, QString());
  const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
  QVERIFY(lines[0].contains(QStringLiteral(";Distribuidor;Produto;Dose regulada (kg/ha);Dose aplicada A. Direito "
                                           "(kg/ha);Dose aplicada A. Esquerdo (kg/ha);Dose aplicada Contínuo (kg/ha);")));
  // The quoted spreader holds a ";", so the sheet's columns are 10 to 16.
  QCOMPARE(lines[1].section(';', 10, 16), QStringLiteral("\"DPX; discos\";Ureia;200;") + rates);
  QCOMPARE(lines[2].section(';', 10, 16), QStringLiteral("\"DPX; discos\";Ureia;200;;;"));
  QCOMPARE(lines[3].section(';', 10, 15), QStringLiteral(";;;;;"));
}

void TestBatchRun::figuresBeyondTheCv_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("balance");
  QTest::newRow("comma locale") << "pt_BR" << "40,0;60,0;0,15";
  QTest::newRow("point locale") << "en_US" << "40.0;60.0;0.15";
}

// Two repetitions of 5 trays of 50 cm, 2, 4, 6, 5, 3 g and 2, 2, 6, 5, 5 g:
// a mean profile of 2, 3, 6, 5, 4 g, 8 g of its 20 left of the centre and 12
// right of it, the centre of mass 3 g·m / 20 g right of the middle tray. At
// so few widths no neighbour is within 10 %: a width's robustness is its own
// CV; each repetition's CV is that of the repetition analysed alone.
void TestBatchRun::figuresBeyondTheCv() {
  QFETCH(QString, locale);
  QFETCH(QString, balance);
  const test::LocaleGuard inLocale(locale);
  TestFile file;
  file.test.setup = {"5", "2", "1", "50"};
  file.test.masses = MassGrid(5, 2);
  const QList<QStringList> reps = {{"2", "4", "6", "5", "3"}, {"2", "2", "6", "5", "5"}};
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 5; ++c) file.test.masses.setText(r, c, reps[r - 1][c - 1]);
  write("t.kovantel", encodeTestFile(file));
  file.test.masses = MassGrid(5, 1);
  file.test.setup = {"5", "1", "1", "50"};
  for (int c = 1; c <= 5; ++c) file.test.masses.setText(1, c, reps[0][c - 1]);
  write("um.kovantel", encodeTestFile(file));
  const Run result = run(request({"t.kovantel", "um.kovantel"}));
  QCOMPARE(result.err, QString());
  const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
  QVERIFY(lines[0].endsWith(QStringLiteral(";Esquerda (%);Direita (%);Centro de massa (m);Robustez A. Direito (%);"
                                           "Robustez A. Esquerdo (%);Robustez Contínuo (%);CV das repetições A. Direito "
                                           "(%);CV das repetições A. Esquerdo (%);CV das repetições Contínuo (%)")));
  const QStringList row = lines[1].split(';');
  QCOMPARE(row.mid(16, 3).join(';'), balance);

  const Analysis both = analyseBatchInput("t.kovantel", request({})).analysis;
  int found = 0;
  for (int p = 0; p < 3; ++p) {
    // The first best width of the pattern, from its own column.
    const QString first = row[6 + p].section(QStringLiteral(" / "), 0, 0);
    if (first.isEmpty()) {
      // No best width: nothing to tell of it.
      QCOMPARE(row[19 + p] + row[22 + p], QString());
      continue;
    }
    ++found;
    const int w = both.tableIndexOf(toNumber(first));
    QVERIFY(w >= 0);
    QCOMPARE(row[19 + p], formatGeneral(both.curves.cv[size_t(p)][w]));
    QStringList cvs;
    for (int r = 1; r <= 2; ++r) {
      FieldTest alone;
      alone.setup = {"5", "1", "1", "50"};
      alone.masses = MassGrid(5, 1);
      for (int c = 1; c <= 5; ++c) alone.masses.setText(1, c, reps[r - 1][c - 1]);
      cvs << formatGeneral(analyse(alone, CvLimitSetting()).curves.cv[size_t(p)][w]);
    }
    std::sort(cvs.begin(), cvs.end(), [](const QString &a, const QString &b) { return toNumber(a) < toNumber(b); });
    QCOMPARE(row[22 + p], cvs.join(QStringLiteral(" a ")));
  }
  QCOMPARE(found, 2);
  // One repetition has no spread to give.
  QCOMPARE(lines[2].split(';').mid(22).join(';'), QStringLiteral(";;"));
}

// The third input is a named pipe that gives its masses only once the first
// two inputs' rows have been read from the summary and their results files
// found complete: nothing waits for the end of the run.
void TestBatchRun::resultsAreWrittenAsEachInputEnds() {
  write("a.csv", threeTrays("5"));
  write("b.csv", threeTrays("6"));
  QVERIFY(::mkfifo("c.csv", 0600) == 0);
  int pipeEnds[2];
  QVERIFY(::pipe(pipeEnds) == 0);
  FILE *out = ::fdopen(pipeEnds[1], "w");
  FILE *summary = ::fdopen(pipeEnds[0], "r");
  FILE *err = std::tmpfile();
  const BatchRequest r = request({"a.csv", "b.csv", "c.csv"});
  int code = -1;
  std::thread batch([&] {
    code = runBatch(r, out, err);
    std::fclose(out);
  });
  bool fed = false;
  const auto feedThePipe = [&] {
    if (std::exchange(fed, true)) return;
    const int fd = ::open("c.csv", O_WRONLY);
    const QByteArray masses = threeTrays("7");
    if (fd >= 0 && ::write(fd, masses.constData(), size_t(masses.size())) == masses.size()) ::close(fd);
    batch.join();
  };
  // Whatever happens below, the pipe gets its writer and the run ends.
  const auto end = qScopeGuard(feedThePipe);
  QStringList read;
  char line[4096];
  while (read.size() < 3 && std::fgets(line, sizeof line, summary)) read << QString::fromUtf8(line);
  QCOMPARE(read.size(), 3);
  QVERIFY(read[1].startsWith("a.csv;") && read[2].startsWith("b.csv;"));
  QCOMPARE(readAll("a-Resultados.csv"), resultsCsv(analyseBatchInput("a.csv", r).analysis.rows));
  QCOMPARE(readAll("b-Resultados.csv"), resultsCsv(analyseBatchInput("b.csv", r).analysis.rows));
  QVERIFY(!QFileInfo::exists("c-Resultados.csv"));
  feedThePipe();
  QCOMPARE(code, 0);
  QVERIFY(std::fgets(line, sizeof line, summary) && QString::fromUtf8(line).startsWith("c.csv;"));
  std::fclose(summary);
  QCOMPARE(readStream(err), QString());
}

// A summary that cannot be written (a full disk) is told and fails the run;
// the results files are written all the same.
void TestBatchRun::summaryThatCannotBeWrittenFails() {
  write("a.csv", threeTrays("5"));
  FILE *full = std::fopen("/dev/full", "w");
  if (!full) QSKIP("no /dev/full here");
  FILE *err = std::tmpfile();
  QCOMPARE(runBatch(request({"a.csv"}), full, err), 1);
  std::fclose(full);
  QCOMPARE(readStream(err), "kovantel4-desktop: não foi possível escrever a tabela resumo: não há espaço livre no "
                            "disco.\n");
  QVERIFY(QFileInfo::exists("a-Resultados.csv"));
}

void TestBatchRun::workbooksBesideTheResults_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma") << "pt_BR";
  QTest::newRow("point") << "en_US";
}

// With workbooks, each input's workbook lies beside its results file and
// holds the same results, as numbers; "Resumo.xlsx" holds the summary table,
// every field that is a number as a number and the others as the summary
// shows them, whatever the locale.
void TestBatchRun::workbooksBesideTheResults() {
  QFETCH(QString, locale);
  const test::LocaleGuard inLocale(locale);
  write("d1/t.csv", threeTrays("5"));
  write("d2/t.csv", threeTrays("9"));
  // 30 trays of 50 cm, enough widths for several best widths per pattern.
  TestFile file;
  file.test.setup = {"30", "1", "1", "50"};
  file.test.masses = MassGrid(30, 1);
  for (int c = 1; c <= 30; ++c)
    file.test.masses.setText(1, c, formatGeneral(roundTo(20 + 15 * std::sin(M_PI * c / 31) + (c * 7 % 5) * 0.37, 2)));
  file.sheet.spreader = QStringLiteral("DPX; discos");
  file.sheet.product = QStringLiteral("Ureia");
  file.sheet.rate = QStringLiteral("200");
  file.sheet.trayLength = QStringLiteral("50");
  write("ficha.kovantel", encodeTestFile(file));
  BatchRequest r = request({"d1/t.csv", "d2/t.csv", "ficha.kovantel"});
  r.outputDir = "saida";
  r.workbooks = true;
  const Run result = run(r);
  QCOMPARE(result.err, QString());
  QCOMPARE(result.code, 0);
  QCOMPARE(filesUnder("saida"), (QStringList{"Resumo.xlsx", "d1/t-Planilha.xlsx", "d1/t-Resultados.csv",
                                             "d2/t-Planilha.xlsx", "d2/t-Resultados.csv", "ficha-Planilha.xlsx",
                                             "ficha-Resultados.csv"}));
  const QStringList books{"saida/d1/t-Planilha.xlsx", "saida/d2/t-Planilha.xlsx", "saida/ficha-Planilha.xlsx"};
  for (int i = 0; i < 3; ++i) {
    const test::XlsxBook book(books[i]);
    QCOMPARE(book.sheetNames().size(), i == 2 ? 6 : 5);  // the rates only with the tray's length
    const QVector<ResultRow> rows = resultRows(analyseBatchInput(r.files[i], r).analysis);
    QCOMPARE(book.lastRow("Resultados"), int(rows.size()) + 1);
    for (int k = 0; k < rows.size(); ++k) {
      const double expected[6] = {rows[k].coletor, rows[k].largura, rows[k].altDir,
                                  rows[k].altEsq,  rows[k].continuo, rows[k].peso};
      for (int c = 0; c < 6; ++c) {
        const std::optional<test::XlsxCell> cell = book.cell("Resultados", k + 2, c);
        QVERIFY(cell && cell->isNumber);
        QCOMPARE(cell->number, expected[c]);
      }
    }
  }

  const test::XlsxBook summary("saida/Resumo.xlsx");
  QCOMPARE(summary.sheetNames(), QStringList{"Resumo"});
  QVERIFY(summary.firstRowFrozen("Resumo"));
  const QStringList titles = batchSummaryHeader().split(';');
  QCOMPARE(summary.rowTexts("Resumo", 1, int(titles.size())), titles);
  const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 4);
  QCOMPARE(summary.lastRow("Resumo"), 4);
  for (int i = 1; i < 4; ++i) {
    const QStringList fields = csvFields(lines[i]);
    QCOMPARE(fields.size(), titles.size());
    for (int c = 0; c < fields.size(); ++c) {
      const std::optional<test::XlsxCell> cell = summary.cell("Resumo", i + 1, c);
      const QString where = QStringLiteral("%1, %2: \"%3\"").arg(fields[0], titles[c], fields[c]);
      if (fields[c].isEmpty()) {
        QVERIFY2(!cell, qPrintable(where));
      } else if (const std::optional<double> value = parseNumber(fields[c])) {
        QVERIFY2(cell && cell->isNumber && qFuzzyCompare(cell->number, *value), qPrintable(where));
      } else {
        QVERIFY2(cell && !cell->isNumber && cell->text == fields[c], qPrintable(where));
      }
    }
  }
  // A CV keeps the table's two decimals; several best widths stay one text.
  const int largestCv = int(titles.indexOf(QStringLiteral("Maior CV (%)")));
  QCOMPARE(summary.cell("Resumo", 4, largestCv)->format, QStringLiteral("0.00"));
  const QString widths = summary.cell("Resumo", 4, int(titles.indexOf(QStringLiteral("Contínuo (m)"))))->text;
  QVERIFY2(widths.contains(QStringLiteral(" / ")), qPrintable(widths));
}

QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batch_run.moc"
