/*
 * Checks the two CSV exports byte by byte, and the writing of those bytes to disk. Collected
 * masses go out as UTF-8 with a byte order mark and must survive a trip through the mass import;
 * results go out in the single-byte ANSI encoding, with "?" for what it cannot hold. Both use
 * semicolons and CRLF line ends, and keep cell texts as they were typed. The grid and row helpers
 * build the input, while the file tests use a temporary folder that is removed afterwards.
 */
#include "core/app/errors.h"
#include "core/export/csv_export.h"
#include "kov_test_support.h"
#include "core/setup/mass_file.h"

#include <QtTest>
#include <QMap>
#include <QTemporaryDir>

using namespace kov;

namespace {

// A grid of `trays` × `repetitions` holding the texts keyed by (repetition,
// tray); the other trays are empty.
MassGrid gridOf(int trays, int repetitions, const QMap<QPair<int, int>, QString> &texts) {
  MassGrid grid(trays, repetitions);
  for (auto it = texts.cbegin(); it != texts.cend(); ++it) grid.setText(it.key().first, it.key().second, it.value());
  return grid;
}

// Takes at most six texts, one per column; columns without a text keep the row's default.
OverlapRow rowOf(const QStringList &texts) {
  OverlapRow row;
  for (int i = 0; i < 6 && i < texts.size(); ++i) row.texts[i] = texts[i];
  return row;
}

// The marker text makes a file that cannot be opened fail the comparison visibly, instead of
// passing for an empty one.
QByteArray readAll(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

}  // namespace

class TestCsvExport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void collectedDataBytes_data();
  void collectedDataBytes();
  void collectedDataReadsBackThroughTheImport_data();
  void collectedDataReadsBackThroughTheImport();
  void resultsBytes();
  void writesAndReplacesFile();
  void unwritableTargetNamesTheFile_data();
  void unwritableTargetNamesTheFile();
};

void TestCsvExport::collectedDataBytes_data() {
  QTest::addColumn<int>("collectors");
  QTest::addColumn<int>("repetitions");
  QTest::addColumn<QByteArray>("bytes");
  // Texts: (repetition, collector) -> text. Collector 2 of repetition 2 and
  // collector 3 of repetition 3 are empty.
  QTest::newRow("three repetitions")
      << 3 << 3
      << QByteArray("\xEF\xBB\xBF"
                    "Coletores;Repeti1;Repeti2;Repeti3\r\n"
                    "1;12,5;13;14,25\r\n"
                    "2;0;;7\r\n"
                    "3;1.5;2;\r\n");
  QTest::newRow("one repetition")
      << 3 << 1
      << QByteArray("\xEF\xBB\xBF"
                    "Coletores;Repeti1\r\n"
                    "1;12,5\r\n"
                    "2;0\r\n"
                    "3;1.5\r\n");
  // The byte order mark stands in a literal of its own because the C of "Coletores" is a hex
  // digit, which the escape \xBF would otherwise swallow. With no collectors the header line is
  // still written.
  QTest::newRow("no collectors")
      << 0 << 2 << QByteArray("\xEF\xBB\xBF" "Coletores;Repeti1;Repeti2\r\n");
}

void TestCsvExport::collectedDataBytes() {
  QFETCH(int, collectors);
  QFETCH(int, repetitions);
  QFETCH(QByteArray, bytes);
  // The same texts serve every row, though smaller grids have no place for some of them, and those
  // must not appear in the output. An empty text set at (2, 2) and a cell left unset at (3, 3)
  // both give an empty field. "12,5" and "1.5" keep their own separators.
  const MassGrid masses = gridOf(collectors, repetitions,
                                 {{{1, 1}, "12,5"}, {{2, 1}, "13"}, {{3, 1}, "14,25"},
                                  {{1, 2}, "0"}, {{2, 2}, ""}, {{3, 2}, "7"},
                                  {{1, 3}, "1.5"}, {{2, 3}, "2"}});
  QCOMPARE(collectedDataCsv(masses), bytes);
}

// The mass import reads the file back: the first field names the collector,
// the next ones are repetitions 1, 2, ...; ";" lines keep their decimal
// commas, so masses typed on a Portuguese system come back unchanged.
void TestCsvExport::collectedDataReadsBackThroughTheImport_data() {
  QTest::addColumn<QStringList>("masses");  // collector 1's repetitions, then collector 2's ...
  QTest::newRow("decimal commas") << QStringList{"12,5", "13", "0,75", "10", "", "7,25", "6,125", "1000", ""};
  QTest::newRow("decimal points") << QStringList{"12.5", "13", "0.75", "10", "", "7.25", "6.125", "1000", ""};
  QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", "", "", ""};
}

void TestCsvExport::collectedDataReadsBackThroughTheImport() {
  QFETCH(QStringList, masses);
  test::LocaleGuard locale("pt_BR");
  // Here j is the collector and k the repetition, while the key puts the repetition first. For j =
  // 2 and k = 3 the index is (2 - 1) * 3 + 3 - 1 = 5, which is "7,25" in the first row.
  QMap<QPair<int, int>, QString> typed;
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 3; ++k) typed[{k, j}] = masses[(j - 1) * 3 + k - 1];

  QTemporaryDir dir;
  const QString path = dir.filePath("DadosColetados.csv");
  const MassGrid exported = gridOf(3, 3, typed);
  writeFileBytes(path, collectedDataCsv(exported));
  TextFileLines lines(path);
  // Everything after the byte order mark is plain ASCII here, so the mark is what identifies the
  // file as UTF-8.
  QCOMPARE(lines.encoding(), TextEncoding::Utf8);
  MassGrid imported(3, 3);
  QVERIFY(readMassLines(lines, imported));
  // Comparing whole grids also shows that an empty mass comes back empty, not as 0, and that the
  // header line was not taken for data.
  QCOMPARE(imported, exported);
}

void TestCsvExport::resultsBytes() {
  const QList<QStringList> rows{
      {"1", "0,5", "12,34", "11,9", "NaN", "10,25 g"},
      {"2", "1", "8", "7,5", "6,25", "Ω€ 😀"},  // Ω and the emoji are not in Windows-1252
      {"3", "1,5"},                            // the rest of this row is empty
  };
  // No byte order mark here. The euro sign becomes the byte 0x80, Ω becomes "?", and the emoji
  // gives a single "?" although it takes two UTF-16 units. The short third row is still padded to
  // six fields.
  const QByteArray expected =
      "Coletor;Largura de Aplica\xE7\xE3o;Alternado Direito;Alternado Esquerdo;Cont\xEDnuo;Peso\r\n"
      "1;0,5;12,34;11,9;NaN;10,25 g\r\n"
      "2;1;8;7,5;6,25;?\x80 ?\r\n"
      "3;1,5;;;;\r\n";
  QVector<OverlapRow> table;
  for (const QStringList &texts : rows) table << rowOf(texts);
  QCOMPARE(resultsCsv(table), expected);
}

void TestCsvExport::writesAndReplacesFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath("DadosColetados.csv");
  // The first content is longer than the second, 100 bytes against 27, so any leftover "x" would
  // reveal a file that was overwritten without being truncated.
  writeFileBytes(path, QByteArray(100, 'x'));
  const QByteArray bytes("\xEF\xBB\xBF" "Coletores;Repeti1\r\n1;2\r\n");
  writeFileBytes(path, bytes);
  QCOMPARE(readAll(path), bytes);
}

void TestCsvExport::unwritableTargetNamesTheFile_data() {
  QTest::addColumn<QString>("relativePath");
  QTest::newRow("folder does not exist") << "sem_pasta/Resultados.csv";
  QTest::newRow("a folder in place of the file") << "Resultados.csv";
}

void TestCsvExport::unwritableTargetNamesTheFile() {
  QFETCH(QString, relativePath);
  QTemporaryDir dir;
  // This folder blocks the second row's path. The first row fails for another reason: its parent
  // folder is never created.
  QDir(dir.path()).mkdir("Resultados.csv");
  const QString path = dir.filePath(relativePath);
  try {
    writeFileBytes(path, "Coletor\r\n");
    QFAIL("no error raised");
  } catch (const FileError &e) {
    // Only the start of the message is fixed, so further detail may follow the path, which is
    // shown with the platform's own separators.
    QVERIFY2(e.message().startsWith("Não foi possível gravar o arquivo \"" +
                                    QDir::toNativeSeparators(path) + "\"."),
             qPrintable(e.message()));
  }
  // A failed write must leave no regular file behind; the blocking folder does not count as one.
  QVERIFY(!QFileInfo(path).isFile());
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csv_export.moc"
