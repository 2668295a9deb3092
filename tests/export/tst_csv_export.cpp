/*
 * Compares the two CSV builders with expected bytes and checks the file writer by writing a file
 * and reading it back. The builders take their cells through lookup functions, which the helpers
 * here make from plain maps and lists, so no screen or database is needed. Collected data are
 * expected as UTF-8 with a byte order mark, results as Windows-1252 without one, both with
 * semicolons and CRLF. The writer is tried on a path it can replace and on two it cannot write.
 */
#include "app/errors.h"
#include "export/csv_export.h"

#include <QtTest>
#include <QMap>
#include <QTemporaryDir>

using namespace kov;

namespace {

// Mass fields keyed by (repetition, collector); absent keys are missing fields.
MassTextLookup massesFrom(const QMap<QPair<int, int>, QString> &fields) {
  // The lambda holds its own copy of the map, so a lookup made from a temporary map stays valid.
  return [fields](int repetition, int collector) -> std::optional<QString> {
    const auto it = fields.find({repetition, collector});
    if (it == fields.end()) return std::nullopt;
    return *it;
  };
}

// Rows count from 1, while a column's integer value is its index in the row. A row shorter than
// that index gives a missing cell: row 3 of resultsBytes has two cells, so index 2 is already
// absent.
ResultCellLookup resultsFrom(const QList<QStringList> &rows) {
  return [rows](int row, ResultColumn column) -> std::optional<QString> {
    const QStringList &cells = rows.at(row - 1);
    const int c = int(column);
    if (c >= cells.size()) return std::nullopt;
    return cells.at(c);
  };
}

QByteArray readAll(const QString &path) {
  QFile f(path);
  // A marker instead of empty bytes makes a failed open show up in the comparison.
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll();
}

}  // namespace

class TestCsvExport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void collectedDataBytes_data();
  void collectedDataBytes();
  void collectedDataSplitsBackToTheGrid();
  void resultsBytes();
  void writesAndReplacesFile();
  void unwritableTargetNamesTheFile_data();
  void unwritableTargetNamesTheFile();
};

void TestCsvExport::collectedDataBytes_data() {
  QTest::addColumn<int>("collectors");
  QTest::addColumn<int>("repetitions");
  QTest::addColumn<QByteArray>("bytes");
  // Fields: (repetition, collector) -> text. Collector 2 of repetition 2 is empty,
  // collector 3 of repetition 3 does not exist.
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
  // With no collectors the header still stands alone. The mark is a literal of its own because "C"
  // is a hex digit and would be read as part of the \xBF escape.
  QTest::newRow("no collectors")
      << 0 << 2 << QByteArray("\xEF\xBB\xBF" "Coletores;Repeti1;Repeti2\r\n");
}

void TestCsvExport::collectedDataBytes() {
  QFETCH(int, collectors);
  QFETCH(int, repetitions);
  QFETCH(QByteArray, bytes);
  // Keys are {repetition, collector}, so {2, 1} is the third field of collector 1's line. The
  // empty {2, 2} and the absent {3, 3} both come out as an empty field.
  const auto masses = massesFrom({{{1, 1}, "12,5"}, {{2, 1}, "13"}, {{3, 1}, "14,25"},
                                  {{1, 2}, "0"}, {{2, 2}, ""}, {{3, 2}, "7"},
                                  {{1, 3}, "1.5"}, {{2, 3}, "2"}});
  QCOMPARE(collectedDataCsv(collectors, repetitions, masses), bytes);
}

// The import reads the first field as the collector and the next ones as the
// repetitions, splitting at ",", ";" and TAB: masses without a comma come back
// to the same grid.
void TestCsvExport::collectedDataSplitsBackToTheGrid() {
  // Decimal points matter here: "12,5" would be split into two fields below.
  const QMap<QPair<int, int>, QString> grid{{{1, 1}, "12.5"}, {{2, 1}, "10"},
                                            {{1, 2}, "8"},    {{2, 2}, "9.75"},
                                            {{1, 3}, "11"},   {{2, 3}, "0"}};
  const QByteArray bytes = collectedDataCsv(3, 2, massesFrom(grid));
  QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
  QVERIFY(bytes.endsWith("\r\n"));
  // Skips the three bytes of the mark. The final CRLF leaves one empty string at the end of the
  // split, which is taken off before the lines are counted.
  QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
  QCOMPARE(lines.takeLast(), QString());
  QCOMPARE(lines.takeFirst(), "Coletores;Repeti1;Repeti2");
  QCOMPARE(lines.size(), 3);
  for (const QString &line : lines) {
    const QStringList fields = line.split(QRegularExpression("[,;\t]"));
    // Stops the test before the indexing below if a line has too few fields.
    QCOMPARE(fields.size(), 3);
    const int collector = fields[0].toInt();
    for (int k = 1; k <= 2; ++k) QCOMPARE(fields[k], grid.value({k, collector}));
  }
}

void TestCsvExport::resultsBytes() {
  const QList<QStringList> rows{
      {"1", "0,5", "12,34", "11,9", "NaN", "10,25 g"},
      {"2", "1", "8", "7,5", "6,25", "Ω€ 😀"},  // Ω and the emoji are not in Windows-1252
      {"3", "1,5"},                            // the rest of this row is missing
  };
  // Byte 80 is the euro sign in Windows-1252. The emoji takes two UTF-16 units in a QString, yet a
  // single "?" is expected for it.
  const QByteArray expected =
      "Coletor;Largura de Aplica\xE7\xE3o;Alternado Direito;Alternado Esquerdo;Cont\xEDnuo;Peso\r\n"
      "1;0,5;12,34;11,9;NaN;10,25 g\r\n"
      "2;1;8;7,5;6,25;?\x80 ?\r\n"
      "3;1,5;;;;\r\n";
  QCOMPARE(resultsCsv(3, resultsFrom(rows)), expected);
}

void TestCsvExport::writesAndReplacesFile() {
  QTemporaryDir dir;
  const QString path = dir.filePath("DadosColetados.csv");
  // The first content, 100 bytes, is longer than the 27 that follow, so an old tail left behind
  // would fail the comparison.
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
  // Made for both data rows, though just the second one aims at this folder.
  QDir(dir.path()).mkdir("Resultados.csv");
  const QString path = dir.filePath(relativePath);
  try {
    writeFileBytes(path, "Coletor\r\n");
    QFAIL("no error raised");
  } catch (const FileError &e) {
    QVERIFY2(e.message().startsWith("Não foi possível gravar o arquivo \"" +
                                    QDir::toNativeSeparators(path) + "\"."),
             qPrintable(e.message()));
  }
  // Holds for both rows: one path does not exist and the other is still a folder.
  QVERIFY(!QFileInfo(path).isFile());
}

// No widget is used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csv_export.moc"
