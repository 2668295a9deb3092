/*
 * Checks the path of a layer of weights from a text file to a drawing laid over the project.
 * startLayerImport reads the pass count and resets the layer's largest value, importLayer then
 * fills the layer's table and measures the sums, and drawLayered draws project and layers on one
 * shared scale. SimulationLayers carries tables, largest values, statistics, scales and colours
 * between these calls, so the tests look at what a step leaves untouched as well as at what it
 * sets. Input files are written to one temporary directory that all tests share.
 */
#include "core/simulation/engine.h"
#include "core/simulation/layer_file.h"

#include "kov_test_support.h"

#include <QFile>
#include <QHash>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace kov;

namespace {

// One width for all three distances. At the default 11 m the 40 collectors used below form passes
// of 120 px that start 132 px apart, so nothing overlaps and each sum equals a single weight.
SimulationInputs inputs(int n, double width = 11) {
  SimulationInputs in;
  in.n = n;
  in.trayWidth = 25;
  in.widthAD = in.widthAE = in.widthC = width;
  in.boxWidth = 1000;
  return in;
}

// Stores copies, so it can be called on a temporary drawing. Looking up a missing name with
// value() gives a default element and no error, so a wrong name shows up as a failed comparison.
QHash<QString, SimulationElement> byName(const SimulationDrawing &d) {
  QHash<QString, SimulationElement> map;
  for (const auto &e : d.elements) map.insert(e.name, e);
  return map;
}

}  // namespace

class TestSimulationLayers : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void rowMeans_data();
  void rowMeans();
  void encodingsReadTheSameValues_data();
  void encodingsReadTheSameValues();
  void windows1252HeaderImports();
  void invalidBytesAreAnEncodingFailure();
  void storesAtMostAThousandRows();
  void shorterFileKeepsLaterEntries();
  void unreadableValueStopsTheImport_data();
  void unreadableValueStopsTheImport();
  void passCountText_data();
  void passCountText();
  void refusedPassCountStopsBeforeTheFile();
  void cancelledDialogOnlyResetsTheLargest();
  void missingFileIsReported();
  void importMeasuresAndSetsTheSharedScale();
  void layersDrawOverTheProjectInTheirColours();
  void layerTwoBeforeAnyLayerOneShowsMarks();
  void layeredDrawingBeforeAnyImportKeepsTheProjectLegible();

 private:
  // The default name is reused between tests; a second name is needed only where two files matter
  // in one test or the name itself is checked.
  QString write(const QByteArray &bytes, const QString &name = QStringLiteral("camada.csv"));
  QTemporaryDir m_dir;
};

// QtTest calls this before each test and each data row, so a directory that could not be created
// fails there with a clear cause.
void TestSimulationLayers::init() { QVERIFY(m_dir.isValid()); }

// Replaces the contents of an existing file of that name. The file is closed when f goes out of
// scope, so the bytes are on disk before the caller opens the returned path.
QString TestSimulationLayers::write(const QByteArray &bytes, const QString &name) {
  const QString path = m_dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
  return path;
}

// A row's value is the mean of the fields after the collector number, divided by the passes: (10 +
// 12 + 14) / 3 / 2 = 6. The first line is a header and is skipped.
void TestSimulationLayers::rowMeans_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<double>("passes");
  QTest::addColumn<QList<double>>("values");
  QTest::newRow("two rows, two passes")
      << QByteArray("Coletor;R1;R2;R3\n1;10;12;14\n2;8\n") << 2.0 << QList<double>{6, 4};
  // The empty field adds nothing to the sum but stays in the divisor: (5 + 0 + 7) / 3 = 4, not 6.
  QTest::newRow("empty field still counts")
      << QByteArray("h\n3;5;;7\n") << 1.0 << QList<double>{4};
  QTest::newRow("lone minus still counts")
      << QByteArray("h\n3;5;-;7\n") << 1.0 << QList<double>{4};
  // Read as the mass import reads the same file into the grid.
  QTest::newRow("a comma-only row with decimal points")
      << QByteArray("h\n1,4.94,5.28,5.46\n") << 1.0 << QList<double>{(4.94 + 5.28 + 5.46) / 3};
  QTest::newRow("a semicolon row with a decimal point")
      << QByteArray("h\n1;12.5\n") << 1.0 << QList<double>{12.5};
  // A comma is a decimal sign only if the row has another separator. With a semicolon, "12,5" is
  // one value; in the comma-only row below, the same characters are two values with the mean (12 +
  // 5) / 2 = 8.5.
  QTest::newRow("a semicolon row keeps its decimal comma")
      << QByteArray("h\n1;12,5\n") << 1.0 << QList<double>{12.5};
  QTest::newRow("a comma-only row splits at every comma")
      << QByteArray("h\n1,12,5\n") << 1.0 << QList<double>{8.5};
  // The collector number counts as one of the six fields, which leaves five values: (1 + 2 + 3 + 4
  // + 5) / 5 = 3. Including the last field would give 3.5.
  QTest::newRow("fields after the sixth ignored")
      << QByteArray("h\n1,1,2,3,4,5,6\n") << 1.0 << QList<double>{3};
  QTest::newRow("tabs and semicolons mixed")
      << QByteArray("h\n1\t2\t4;6\n") << 1.0 << QList<double>{4};
  // A row without values and an empty row both take up a place and store 0, so the row "2;4" lands
  // in the third entry.
  QTest::newRow("collector number only, empty line, CR ends")
      << QByteArray("h\r7\r\r2;4\r") << 1.0 << QList<double>{0, 0, 4};
  // The collector numbers 9 and 4 are ignored and the rows go to entries 0 and 1. Dividing by 0.5
  // doubles them; fractional counts are refused by layerPassCount, not by readLayerFile.
  QTest::newRow("row position decides the collector")
      << QByteArray("h\r\n9;1\r\n4;2\r\n") << 0.5 << QList<double>{2, 4};
}

void TestSimulationLayers::rowMeans() {
  QFETCH(QByteArray, file);
  QFETCH(double, passes);
  QFETCH(QList<double>, values);
  test::LocaleGuard locale("pt_BR");
  // The -1 filler cannot result from these files, so it shows which entries were written.
  std::vector<double> table(1000, -1.0);
  // lowest() is the most negative double, so the first stored row replaces it even if its value is
  // 0. min() would be a small positive number and would hide a zero.
  double largest = std::numeric_limits<double>::lowest();
  readLayerFile(write(file), passes, table, largest);
  double expectedLargest = std::numeric_limits<double>::lowest();
  for (int i = 0; i < values.size(); ++i) {
    QCOMPARE(table[size_t(i)], values[i]);
    expectedLargest = std::max(expectedLargest, values[i]);
  }
  QCOMPARE(table[size_t(values.size())], -1.0);  // past the last row: untouched
  QCOMPARE(largest, expectedLargest);
}

// The same text in four encodings. The accents in the header take different bytes in each, while
// the numbers must come out equal.
void TestSimulationLayers::encodingsReadTheSameValues_data() {
  const QString text = QStringLiteral("Coletor;Repetição 1\n1;12,5;13\n2;7\n");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("8-bit") << text.toLatin1();
  QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  // These encoders write no byte-order mark by default, so the mark is put in front by hand.
  QStringEncoder le(QStringConverter::Utf16LE);
  QStringEncoder be(QStringConverter::Utf16BE);
  QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE") + QByteArray(le(text));
  QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF") + QByteArray(be(text));
}

void TestSimulationLayers::encodingsReadTheSameValues() {
  QFETCH(QByteArray, bytes);
  test::LocaleGuard locale("pt_BR");
  std::vector<double> table(1000, 0.0);
  double largest = 0;
  readLayerFile(write(bytes), 1, table, largest);
  // The semicolon row keeps "12,5" as one number, which also shows that separators are found after
  // decoding.
  QCOMPARE(table[0], (12.5 + 13) / 2);
  QCOMPARE(table[1], 7.0);
  QCOMPARE(table[2], 0.0);
}

// A file saved by a spreadsheet on a Portuguese Windows system: 8-bit
// windows-1252 text without a byte-order mark, accents and a dash (0x96) in
// its header.
void TestSimulationLayers::windows1252HeaderImports() {
  test::LocaleGuard locale("pt_BR");
  SimulationLayers layers;
  const QString path = write(QByteArray("Coletor;Repeti\xE7\xE3o 1 \x96 g;Repeti\xE7\xE3o 2\r\n"
                                        "1;12;14\r\n2;7;\r\n"),
                             "Camada Repeti\u00E7\u00E3o.csv");
  // The weights vector has 41 entries for 40 collectors, one more than n.
  const LayerImportResult r = importLayer(1, path, 2, layers, inputs(40), std::vector<double>(41, 1));
  QVERIFY(r.imported);
  QVERIFY(r.message.isEmpty());
  QCOMPARE(r.fileName, QStringLiteral("Camada Repeti\u00E7\u00E3o.csv"));
  QCOMPARE(layers.Camada1[0], 6.5);   // (12 + 14) / 2 repetitions / 2 passes
  QCOMPARE(layers.Camada1[1], 1.75);  // (7 + empty) / 2 / 2
  QCOMPARE(layers.Maior_Camada1, 6.5);
}

// The byte-order mark declares UTF-8, and the bytes FF FE FD cannot occur in it. The import has to
// stop before anything is stored: the old 3 stays, and the readable row "2;4" does not reach entry
// 1.
void TestSimulationLayers::invalidBytesAreAnEncodingFailure() {
  SimulationLayers layers;
  layers.Camada1[0] = 3;
  // A hex escape takes in every hex digit that follows. The header letter h ends the escape; a
  // letter from a to f would become part of the last byte.
  const QString path = write(QByteArray("\xEF\xBB\xBFh\n1;\xFF\xFE\xFD\n2;4\n"));
  const LayerImportResult r = importLayer(1, path, 1, layers, inputs(40), std::vector<double>(41, 1));
  QVERIFY(!r.imported);
  QVERIFY2(r.message.startsWith(QStringLiteral("Erro de codificação de caracteres: ")), qPrintable(r.message));
  // The fixed opening is 35 characters long, so this asks for some detail after it.
  QVERIFY(r.message.size() > 40);
  QCOMPARE(layers.Camada1[0], 3.0);
  QCOMPARE(layers.Camada1[1], 0.0);
}

// The five rows past the table carry 50 g, far above the 1 g of the others, so reading them into
// the largest value would show at once.
void TestSimulationLayers::storesAtMostAThousandRows() {
  QByteArray file("h\n");
  for (int r = 1; r <= 1005; ++r) file += QByteArray::number(r) + ";" + QByteArray::number(r <= 1000 ? 1 : 50) + "\n";
  std::vector<double> table(1000, 0.0);
  double largest = std::numeric_limits<double>::lowest();
  readLayerFile(write(file), 1, table, largest);
  QCOMPARE(table[999], 1.0);
  QCOMPARE(table.size(), size_t(1000));
  QCOMPARE(largest, 1.0);  // the unstored rows are never drawn, so they do not scale
}

// An import overwrites as many entries as the file has rows and does not clear the rest: after the
// one-row file, entries 1 and 2 still hold 6 and 7.
void TestSimulationLayers::shorterFileKeepsLaterEntries() {
  test::LocaleGuard locale("pt_BR");
  SimulationLayers layers;
  const std::vector<double> profile(41, 2.0);
  QVERIFY(importLayer(1, write("h\n1;5\n2;6\n3;7\n", "a.csv"), 1, layers, inputs(40), profile).imported);
  // Repeats the step that comes before each file. It sets the largest value back, so the 7 from
  // the first file cannot carry over.
  QCOMPARE(startLayerImport(1, QString(), layers), std::optional<double>(1));
  const LayerImportResult second = importLayer(1, write("h\n1;1\n", "b.csv"), 1, layers, inputs(40), profile);
  QVERIFY(second.imported);
  QCOMPARE(second.fileName, QStringLiteral("b.csv"));
  QCOMPARE(layers.Camada1[0], 1.0);
  QCOMPARE(layers.Camada1[1], 6.0);
  QCOMPARE(layers.Camada1[2], 7.0);
  QCOMPARE(layers.Maior_Camada1, 1.0);  // largest of the last file only
}

void TestSimulationLayers::unreadableValueStopsTheImport_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("message");
  QTest::newRow("letters") << "pt_BR" << QByteArray("h\n1;5\n2;5;x;7\n")
                           << "Erro ao importar arquivo: 'x' não é um número válido (linha 3).";
  // NaN and INF are refused even though number parsers commonly accept them; a value like that
  // would spoil each mean and scale computed from it.
  QTest::newRow("NaN") << "en_US" << QByteArray("h\n1,NaN,9\n")
                       << "Erro ao importar arquivo: 'NaN' não é um número válido (linha 2).";
  QTest::newRow("INF") << "pt_BR" << QByteArray("h\n1;-INF\n")
                       << "Erro ao importar arquivo: '-INF' não é um número válido (linha 2).";
  // A thousands separator is refused and not skipped, so "1.234,5" is never read as a weight.
  QTest::newRow("grouped") << "pt_BR" << QByteArray("h\n1;1.234,5\n")
                           << "Erro ao importar arquivo: '1.234,5' não é um número válido (linha 2).";
}

void TestSimulationLayers::unreadableValueStopsTheImport() {
  QFETCH(QString, locale);
  QFETCH(QByteArray, file);
  QFETCH(QString, message);
  test::LocaleGuard guard(locale);
  SimulationLayers layers;
  const LayerImportResult r = importLayer(1, write(file), 1, layers, inputs(40), {});
  QVERIFY(!r.imported);
  QCOMPARE(r.message, message);
}

// Counts have to be whole and above zero. Decimal point and decimal comma are both understood
// under pt_BR, as "3.0" and "2,0" show.
void TestSimulationLayers::passCountText_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("passes");  // 0 = refused
  QTest::newRow("empty") << "pt_BR" << "" << 1.0;
  // An exact "0" means one pass, just like an empty text, while "0,0" further down is refused.
  QTest::newRow("zero text") << "pt_BR" << "0" << 1.0;
  QTest::newRow("two") << "pt_BR" << "2" << 2.0;
  QTest::newRow("decimal pt") << "pt_BR" << "1,5" << 0.0;
  QTest::newRow("decimal en") << "en_US" << "1.5" << 0.0;
  QTest::newRow("whole with decimals") << "pt_BR" << "2,0" << 2.0;
  QTest::newRow("whole with a point in pt") << "pt_BR" << "3.0" << 3.0;
  QTest::newRow("zero with decimals") << "pt_BR" << "0,0" << 0.0;
  QTest::newRow("not a number") << "pt_BR" << "duas" << 0.0;
  QTest::newRow("negative") << "pt_BR" << "-2" << 0.0;
  QTest::newRow("point in pt") << "pt_BR" << "1.5" << 0.0;
}

void TestSimulationLayers::passCountText() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(double, passes);
  test::LocaleGuard guard(locale);
  // An accepted count cannot be 0, which is why 0 can stand for a refusal in the table. The -1
  // used for a missing result differs from each expected count, so an unexpected refusal fails as
  // a plain comparison.
  const std::optional<double> p = layerPassCount(text);
  if (passes == 0)
    QVERIFY(!p);
  else
    QCOMPARE(p.value_or(-1), passes);
}

// The reset of the largest value comes before the check of the text, so a refused count still
// changes Maior_Camada2 from 9 to lowest(), while the table keeps its entries.
void TestSimulationLayers::refusedPassCountStopsBeforeTheFile() {
  test::LocaleGuard locale("pt_BR");
  SimulationLayers layers;
  layers.Maior_Camada2 = 9;
  QCOMPARE(startLayerImport(2, QStringLiteral("0,0"), layers), std::nullopt);
  QCOMPARE(invalidPassCountNotice(),
           QStringLiteral("O número de passadas da sobreposição deve ser um número maior que zero."));
  QCOMPARE(passCountNotice(QStringLiteral("0,0")), invalidPassCountNotice());
  QCOMPARE(passCountNotice(QStringLiteral("duas")), invalidPassCountNotice());
  // A readable fraction gets the notice about whole numbers; zero and unreadable text get the one
  // about values above zero. Both spellings of 1.5 count as readable under pt_BR.
  for (const char *text : {"1.5", "1,5"})
    QCOMPARE(passCountNotice(QString::fromLatin1(text)),
             QStringLiteral("O número de passadas da sobreposição deve ser um número inteiro."));
  QCOMPARE(layers.Camada2[0], 0.0);
  QCOMPARE(layers.Maior_Camada2, std::numeric_limits<double>::lowest());
}

// Only the layer's largest value may change at this point. The table and the shared scale belong
// to the drawing already on screen and have to survive a cancelled dialog.
void TestSimulationLayers::cancelledDialogOnlyResetsTheLargest() {
  SimulationLayers layers;
  layers.Camada1[4] = 2;
  layers.Maior_Camada1 = 2;
  layers.Escala_Passada = 7;
  // The first step runs before the dialog; a cancelled dialog ends there.
  QCOMPARE(startLayerImport(1, QString(), layers), std::optional<double>(1));
  QCOMPARE(layers.Camada1[4], 2.0);
  QCOMPARE(layers.Maior_Camada1, std::numeric_limits<double>::lowest());
  QCOMPARE(layers.Escala_Passada, 7.0);
}

// The name must not be used by any other test, because the directory is shared between them.
void TestSimulationLayers::missingFileIsReported() {
  SimulationLayers layers;
  const LayerImportResult r = importLayer(1, m_dir.filePath("nao_existe.csv"), 1, layers, inputs(40), {});
  QVERIFY(!r.imported);
  QVERIFY2(r.message.startsWith(QStringLiteral("Erro ao importar arquivo: ")), qPrintable(r.message));
  QVERIFY(r.message.contains(QStringLiteral("nao_existe.csv")));
}

// An import measures the project and the layers again and sets each shared scale to the largest of
// the three. Escala_Passada becomes max(5, 6, 0) = 6.
void TestSimulationLayers::importMeasuresAndSetsTheSharedScale() {
  SimulationLayers layers;
  // Project: 40 collectors of 2 g, except collector 20 with 5 g.
  std::vector<double> profile(40, 2.0);
  profile[19] = 5;
  // Layer 1: 40 rows of 6 g at 11 m (no overlap): largest sums 6 g.
  QByteArray six("h\n"), three("h\n");
  for (int r = 1; r <= 40; ++r) {
    six += QByteArray::number(r) + ";6\n";
    three += QByteArray::number(r) + ";3\n";
  }
  // Stands for an earlier measurement of layer 2, whose table is still all zeros. Afterwards its
  // profile maximum is 0, but its two sum maxima remain and take part in the scale: max(5, 6, 9) =
  // 9.
  layers.layer2Stats = {9, 9, 9};
  QVERIFY(importLayer(1, write(six), 1, layers, inputs(40), profile).imported);
  QCOMPARE(layers.projectStats.Max_Perfil, 5.0);
  QCOMPARE(layers.projectStats.Max_Alternado, 5.0);
  QCOMPARE(layers.layer1Stats.Max_Perfil, 6.0);
  QCOMPARE(layers.layer1Stats.Max_Alternado, 6.0);
  QCOMPARE(layers.layer2Stats.Max_Perfil, 0.0);
  QCOMPARE(layers.Escala_Passada, 6.0);
  QCOMPARE(layers.Escala_Alternado, 9.0);  // layer 2's sums of its last measurement stay
  QCOMPARE(layers.Escala_Continuo, 9.0);

  // Narrower widths overlap the passes: the continuous maximum covers both systems.
  SimulationLayers overlap;
  // At 5 m the passes start 5 x 100 / 25 x 3 = 60 px apart and are 120 px wide, so two collectors
  // of 3 g meet and give 6 g.
  QVERIFY(importLayer(2, write(three, "tres.csv"), 1, overlap, inputs(40, 5), profile).imported);
  QCOMPARE(overlap.layer2Stats.Max_Perfil, 3.0);
  QCOMPARE(overlap.layer2Stats.Max_Alternado, 6.0);
  QCOMPARE(overlap.layer2Stats.Max_Continuo, 6.0);
  // The mirrored pass puts collector 20 at 60 + 20 x 3 = column 120, where pass 1 has collector
  // 40: 5 + 2 = 7.
  QCOMPARE(overlap.projectStats.Max_Alternado, 7.0);  // 5 g collector meets a 2 g one
  QCOMPARE(overlap.Escala_Alternado, 7.0);
}

// Project and layers share one divisor, so their heights can be compared directly: 4, 2 and 1 g
// become 100, 50 and 25 px.
void TestSimulationLayers::layersDrawOverTheProjectInTheirColours() {
  SimulationLayers layers;
  layers.Cor_Projeto = 0xFF112233;
  layers.Cor_Camada1 = 0xFF445566;
  const std::vector<double> profile(40, 4.0);
  for (int i = 0; i < 40; ++i) {
    layers.Camada1[size_t(i)] = 2;
    layers.Camada2[size_t(i)] = 1;
  }
  layers.Maior_Camada1 = 2;
  layers.Maior_Camada2 = 1;
  // Fills the statistics and scales that an import would set, as the tables above were written by
  // hand and no file was read.
  layers.measureAfterImport(2, inputs(40), profile);
  QCOMPARE(layers.Escala_Passada, 4.0);

  SimulationInputs in = inputs(40);
  in.meanLines = true;
  const SimulationDrawing one = drawLayered(in, profile, layers, 1);
  const auto names = byName(one);
  // With 1 as the last argument only layer 1 is drawn; with 2, as below, both layers are.
  QVERIFY(names.contains("Peso_Coletor_Sobre1"));
  QVERIFY(!names.contains("Peso_Coletor_Sobre_Dois1"));
  QCOMPARE(names.value("Peso_Coletor1").height, 100.0);  // the project is the largest
  QCOMPARE(names.value("Peso_Coletor1").fill, 0xFF112233u);
  QCOMPARE(names.value("Peso_ColetorIII3").fill, 0xFF112233u);
  QCOMPARE(names.value("Peso_Coletor_Sobre1").height, 50.0);
  QCOMPARE(names.value("Peso_Coletor_Sobre1").fill, 0xFF445566u);
  QCOMPARE(names.value("Peso_Coletor_SobreVII3").fill, 0xFF445566u);
  QCOMPARE(names.value("Peso_Coletor_SobreIII3").height, 150 * 2 / 4.0);
  QVERIFY(names.contains("MediaI"));  // the project keeps its guide and mean lines
  QVERIFY(names.contains("Label_Lin10"));

  const SimulationDrawing two = drawLayered(in, profile, layers, 2);
  const auto all = byName(two);
  QCOMPARE(all.value("Peso_Coletor_Sobre_DoisI1").fill, SimulationLayers::kInitialLayer2);
  QCOMPARE(all.value("Peso_Coletor_Sobre_DoisI1").height, 25.0);
  // Layers keep the geometry of the project's passes, so the mirrored one also grows upwards from
  // 290.
  QCOMPARE(all.value("Peso_Coletor_Sobre_DoisI1").y, 290 - 25.0);
  // Creation order: project, then layer 1, then layer 2 (later lies over earlier).
  int project = -1, first = -1, second = -1;
  for (int i = 0; i < int(two.elements.size()); ++i) {
    const QString &n = two.elements[size_t(i)].name;
    if (n == "MediaII") project = i;
    if (n == "Peso_Coletor_Sobre1") first = i;
    if (n == "Peso_Coletor_Sobre_Dois1") second = i;
  }
  QVERIFY(project < first && first < second);
  // A layer adds 199 pass bars and 384 + 252 sum columns, but no guide or mean lines of its own.
  QCOMPARE(int(two.elements.size()), int(one.elements.size()) + (5 * 40 - 1) + 384 + 252);
}

// Drawing layer 2 also draws layer 1, even if nothing was imported into it. Its zeros appear as 1
// px marks on the usual edges, and layer 2 is scaled by the project's 4 g: 100 x 3 / 4 = 75 px.
void TestSimulationLayers::layerTwoBeforeAnyLayerOneShowsMarks() {
  SimulationLayers layers;
  const std::vector<double> profile(40, 4.0);
  QVERIFY(importLayer(2, write("h\n1;3\n2;3\n"), 1, layers, inputs(40), profile).imported);
  const auto names = byName(drawLayered(inputs(40), profile, layers, 2));
  // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
  // of the test.
  const auto &mark = names.value("Peso_Coletor_Sobre1");
  QCOMPARE(mark.height, 1.0);
  QCOMPARE(mark.y, 90.0);
  QCOMPARE(mark.fill, SimulationLayers::kInitialLayer1);
  QCOMPARE(names.value("Peso_Coletor_SobreIII3").y, 500.0);
  QCOMPARE(names.value("Peso_Coletor_Sobre_Dois1").height, 75.0);
}

// A shared scale of 0 cannot be a divisor, so the project is drawn at the heights it has on its
// own.
void TestSimulationLayers::layeredDrawingBeforeAnyImportKeepsTheProjectLegible() {
  SimulationLayers layers;  // every statistic and the shared scale still 0
  const std::vector<double> profile(40, 4.0);
  SimulationInputs in = inputs(40);
  in.meanLines = true;
  const auto names = byName(drawLayered(in, profile, layers, 1));
  QCOMPARE(names.value("Peso_Coletor1").height, 100.0);
  QCOMPARE(names.value("Peso_ColetorIII3").height, 150.0);
  QCOMPARE(names.value("Peso_Coletor_Sobre1").height, 1.0);
  // Without overlap the mean equals the largest sum, 4 g, so the line lies at the top of the bars:
  // 500 - 150.
  QCOMPARE(names.value("MediaI").y, 350.0);
}

QTEST_GUILESS_MAIN(TestSimulationLayers)
#include "tst_simulation_layers.moc"
