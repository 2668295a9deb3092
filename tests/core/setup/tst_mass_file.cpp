/*
 * Checks how tray masses are read from a text file into a grid: the encoding, the splitting of a
 * line into fields, the lines that are skipped or end the reading, and the errors. The import
 * tests write bytes to a new file in a temporary folder, open it as TextFileLines and hand that to
 * readMassLines with a grid filled with a mark. Comparing the grid with the mark afterwards shows
 * exactly which fields were written. Where a slot has a partner ending in _data, the partner
 * supplies its rows and QFETCH reads them by column name. The error tests also check that values
 * from the lines before the bad one stay in the grid.
 */
#include "core/setup/mass_file.h"

#include <QMap>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

// Lets the encoding be a column of the test tables, whose values pass through Qt's meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kov::TextEncoding)

namespace {

// A grid of N trays and R repetitions whose every text starts as a mark, so
// that a text written empty shows apart from one left alone.
const QString kUntouched = QStringLiteral("·");
// Trays and repetitions both count from 1, and setText takes the repetition first.
MassGrid markedGrid(int n, int r) {
  MassGrid grid(n, r);
  for (int rep = 1; rep <= r; ++rep)
    for (int c = 1; c <= n; ++c) grid.setText(rep, c, kUntouched);
  return grid;
}

// The texts the import wrote, "r/c=text", repetition by repetition.
QStringList writes(const MassGrid &grid) {
  // A field written empty is listed too, as "1/2=", since only the mark counts as untouched. The
  // line "1;12,5;13" gives "1/1=12,5" and, after all of repetition 1, "2/1=13".
  QStringList out;
  for (int r = 1; r <= grid.repetitions(); ++r)
    for (int c = 1; c <= grid.trays(); ++c)
      if (grid.text(r, c) != kUntouched) out << QString("%1/%2=%3").arg(r).arg(c).arg(grid.text(r, c));
  return out;
}

// Each encoding except Ansi gets its byte-order mark, because the mark is what the detection goes
// by.
QByteArray encode(const QString &text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE: {
      // QStringEncoder writes no mark unless this flag asks for it.
      QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
      return enc.encode(text);
    }
    case TextEncoding::Utf16BE: {
      QStringEncoder enc(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
      return enc.encode(text);
    }
    case TextEncoding::Utf8:
      return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Ansi:
      break;
  }
  // windows-1252 for the characters used in these fixtures (Latin-1 range).
  return text.toLatin1();
}

}  // namespace

class TestMassFile : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { QVERIFY(m_dir.isValid()); }
  void detectsEncodingByMark_data();
  void detectsEncodingByMark();
  void importsTheSameValuesInEveryEncoding_data();
  void importsTheSameValuesInEveryEncoding();
  void decodesWindows1252();
  void splitsFields_data();
  void splitsFields();
  void readsDataLines_data();
  void readsDataLines();
  void refusesBadLinesKeepingEarlierValues_data();
  void refusesBadLinesKeepingEarlierValues();
  void reportsEncodingErrorsAtTheirLine();
  void unreadableFileIsAFileError();

 private:
  // Each call makes a new file, so a test may write several. The file is closed when f goes out of
  // scope, so the bytes are on disk before the caller opens the path. qFatal is used because
  // QVERIFY does not fit in a function that returns a value.
  QString write(const QByteArray &bytes) {
    const QString path = m_dir.filePath(QString("f%1.csv").arg(++m_count));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write fixture");
    f.write(bytes);
    return path;
  }
  QTemporaryDir m_dir;
  int m_count = 0;
};

void TestMassFile::detectsEncodingByMark_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<TextEncoding>("encoding");
  // The length is given because the bytes contain zeros, at which a plain C string would end.
  QTest::newRow("utf16le") << QByteArray("\xFF\xFE" "a\0", 4) << TextEncoding::Utf16LE;
  QTest::newRow("utf16be") << QByteArray("\xFE\xFF\0a", 4) << TextEncoding::Utf16BE;
  // The literal is split because "a" is a hexadecimal digit and would otherwise become part of the
  // \xBF escape.
  QTest::newRow("utf8") << QByteArray("\xEF\xBB\xBF" "a") << TextEncoding::Utf8;
  QTest::newRow("utf8 mark only") << QByteArray("\xEF\xBB\xBF") << TextEncoding::Utf8;
  // The bytes are valid UTF-8, yet without the mark they count as ANSI: the content is not
  // examined.
  QTest::newRow("utf8 without mark is ANSI") << QByteArray("Repeti\xC3\xA7\xC3\xA3o") << TextEncoding::Ansi;
  QTest::newRow("short file") << QByteArray("\xFF") << TextEncoding::Ansi;
  QTest::newRow("empty file") << QByteArray() << TextEncoding::Ansi;
  QTest::newRow("partial utf8 mark") << QByteArray("\xEF\xBB" "a") << TextEncoding::Ansi;
}

void TestMassFile::detectsEncodingByMark() {
  QFETCH(QByteArray, bytes);
  QFETCH(TextEncoding, encoding);
  QCOMPARE(Detectar_Codificacao(write(bytes)), encoding);
}

// Each row pairs an encoding with a line end, so four rows cover the four encodings and CR, LF and
// CRLF, though not every combination.
void TestMassFile::importsTheSameValuesInEveryEncoding_data() {
  QTest::addColumn<TextEncoding>("encoding");
  QTest::addColumn<QString>("lineEnd");
  QTest::newRow("utf16le crlf") << TextEncoding::Utf16LE << "\r\n";
  QTest::newRow("utf16be lf") << TextEncoding::Utf16BE << "\n";
  QTest::newRow("utf8 cr") << TextEncoding::Utf8 << "\r";
  QTest::newRow("ansi crlf") << TextEncoding::Ansi << "\r\n";
}

void TestMassFile::importsTheSameValuesInEveryEncoding() {
  QFETCH(TextEncoding, encoding);
  QFETCH(QString, lineEnd);
  // The empty last element makes the text end with a line end, which must not be taken for a blank
  // line. The separators are mixed on purpose: "12,5" has to keep its comma beside both a tab and
  // a semicolon.
  const QString text = QStringList{"Coletor;Repetição 1;Repetição 2", "1;12,5\t13", "2\t7;8,25", ""}
                           .join(lineEnd);
  const QString path = write(encode(text, encoding));
  TextFileLines lines(path);
  QCOMPARE(lines.encoding(), encoding);
  MassGrid grid = markedGrid(5, 2);
  QVERIFY(readMassLines(lines, grid));
  QCOMPARE(writes(grid), (QStringList{"1/1=12,5", "1/2=7", "2/1=13", "2/2=8,25"}));

  // The header comes out decoded and without the byte-order mark.
  TextFileLines again(path);
  // The import has already consumed the lines of the first reader, so the header is read through a
  // second one.
  QString header;
  QVERIFY(again.readLine(header));
  QCOMPARE(header, QString("Coletor;Repetição 1;Repetição 2"));
}

void TestMassFile::decodesWindows1252() {
  // 0x80 is the euro sign and 0x93/0x94 curly quotes in windows-1252, not
  // the control characters of Latin-1.
  TextFileLines lines(write(QByteArray("\x80 \x93x\x94 \xE7\xE3\nsecond")));
  QString line;
  QVERIFY(lines.readLine(line));
  QCOMPARE(line, QString::fromUtf8("€ “x” çã"));
  QVERIFY(lines.readLine(line));
  // The last line has no line break and is still returned; only the next call reports the end.
  QCOMPARE(line, QString("second"));
  QVERIFY(!lines.readLine(line));
}

// One semicolon or tab anywhere in the line makes those two the separators and leaves commas
// inside the values: "3,5;7" gives "3,5" and "7". Only a line with neither is split at its commas.
// Empty fields are kept, including the one after a final separator, so "4;;7;" has four.
void TestMassFile::splitsFields_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QStringList>("fields");
  QTest::newRow("semicolons keep the decimal comma") << "3;12,5;13" << QStringList{"3", "12,5", "13"};
  QTest::newRow("tabs keep the decimal comma") << "3\t12,5\t13" << QStringList{"3", "12,5", "13"};
  QTest::newRow("semicolon and tab mixed") << "3;12,5\t13;0,75" << QStringList{"3", "12,5", "13", "0,75"};
  QTest::newRow("one semicolon is enough") << "3,5;7" << QStringList{"3,5", "7"};
  QTest::newRow("only commas split at every comma") << "3,12,5,13" << QStringList{"3", "12", "5", "13"};
  QTest::newRow("decimal point with commas") << "3,12.5,13" << QStringList{"3", "12.5", "13"};
  QTest::newRow("empty fields") << "4;;7;" << QStringList{"4", "", "7", ""};
  QTest::newRow("empty fields with commas") << "4,,7," << QStringList{"4", "", "7", ""};
  QTest::newRow("no separator") << "5" << QStringList{"5"};
}

void TestMassFile::splitsFields() {
  QFETCH(QString, line);
  QFETCH(QStringList, fields);
  QCOMPARE(splitMassFields(line), fields);
}

// n is the number of trays and r the number of repetitions. found is the expected return value,
// and written lists the fields the import changed.
void TestMassFile::readsDataLines_data() {
  QTest::addColumn<QString>("content");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("r");
  QTest::addColumn<bool>("found");
  QTest::addColumn<QStringList>("written");

  QTest::newRow("header only") << "Coletor;R1\n" << 10 << 2 << false << QStringList{};
  QTest::newRow("empty file") << "" << 10 << 2 << false << QStringList{};
  QTest::newRow("header is ignored whatever it holds") << "1;99\n2;5\n" << 10 << 1 << true
                                                       << QStringList{"1/2=5"};
  // Tray 11 is above N = 10 and ends the reading, so the valid line for tray 10 after it is not
  // imported.
  QTest::newRow("stops at a tray above N")
      << "h\n9;1\n11;2\n10;3\n" << 10 << 1 << true << QStringList{"1/9=1"};
  QTest::newRow("stop before any tray") << "h\n11;2\n1;3\n" << 10 << 1 << false << QStringList{};
  // "03" is a number but not the way tray 3 is written, so the line is passed over and the reading
  // goes on. The next row shows the same for 0 and -1.
  QTest::newRow("leading zero names no tray") << "h\n03;5\n2;6\n" << 10 << 1 << true
                                              << QStringList{"1/2=6"};
  QTest::newRow("only unknown names") << "h\n03;5\n0;1\n-1;4\n" << 10 << 1 << false << QStringList{};
  QTest::newRow("semicolon line keeps decimal commas") << "h\n3;12,5;13\n" << 10 << 3 << true
                                                       << QStringList{"1/3=12,5", "2/3=13"};
  // Without a semicolon or tab, 12,5 falls apart into 12 and 5, which land in repetitions 1 and 2
  // and push 13 to repetition 3.
  QTest::newRow("comma line splits decimal values") << "h\n3,12,5,13\n" << 10 << 3 << true
                                                    << QStringList{"1/3=12", "2/3=5", "3/3=13"};
  // Repetitions 2 and 3 have no field in the line and keep their old text; a field that is present
  // but empty overwrites it, as "2;;7" shows below.
  QTest::newRow("missing fields leave fields alone") << "h\n4;1\n" << 10 << 3 << true
                                                     << QStringList{"1/4=1"};
  // The return value says that a tray was named, not that a value was written.
  QTest::newRow("tray alone still counts as found") << "h\n4\n" << 10 << 3 << true << QStringList{};
  QTest::newRow("extra fields ignored") << "h\n1;1;2;3;4;5;6;7\n" << 10 << 2 << true
                                        << QStringList{"1/1=1", "2/1=2"};
  QTest::newRow("empty field is written empty") << "h\n2;;7\n" << 10 << 2 << true
                                                << QStringList{"1/2=", "2/2=7"};
  QTest::newRow("later line overwrites") << "h\n1;1\n1;2\n" << 10 << 1 << true
                                         << QStringList{"1/1=2"};
  // The import does not parse the masses, so "abc" goes into the grid as it stands.
  QTest::newRow("values copied verbatim") << "h\n1;abc;12.5\n" << 10 << 2 << true
                                          << QStringList{"1/1=abc", "2/1=12.5"};
  QTest::newRow("no final line break") << "h\r\n1;4" << 10 << 1 << true << QStringList{"1/1=4"};
}

void TestMassFile::readsDataLines() {
  QFETCH(QString, content);
  QFETCH(int, n);
  QFETCH(int, r);
  QFETCH(bool, found);
  QFETCH(QStringList, written);
  // The content goes out without a byte-order mark, so the reader takes it as ANSI.
  TextFileLines lines(write(content.toLatin1()));
  MassGrid grid = markedGrid(n, r);
  QCOMPARE(readMassLines(lines, grid), found);
  QCOMPARE(writes(grid), written);
}

void TestMassFile::refusesBadLinesKeepingEarlierValues_data() {
  QTest::addColumn<QString>("content");
  QTest::addColumn<QString>("error");
  QTest::newRow("blank line") << "h\n1;5\n\n2;6\n" << "a linha 3 está em branco.";
  QTest::newRow("blank CRLF line") << "h\r\n1;5\r\n\r\n" << "a linha 3 está em branco.";
  QTest::newRow("tray not an integer") << "h\n1;5\nx;6\n" << "'x' não é um número de recipiente válido (linha 3).";
  QTest::newRow("tray with decimals") << "h\n1;5\n2.5;6\n" << "'2.5' não é um número de recipiente válido (linha 3).";
  // The message quotes only the first field, with its two control characters shown as question
  // marks. The file starts with "h", so the later \xff\xfe is not a byte-order mark.
  QTest::newRow("binary garbage")
      << QString::fromLatin1("h\n1;5\n\x01\x02\xff\xfe;\x80\n") << QString::fromLatin1("'??\xff\xfe'") + " não é um número de recipiente válido (linha 3).";
}

void TestMassFile::refusesBadLinesKeepingEarlierValues() {
  QFETCH(QString, content);
  QFETCH(QString, error);
  TextFileLines lines(write(content.toLatin1()));
  MassGrid grid = markedGrid(10, 1);
  try {
    readMassLines(lines, grid);
    QFAIL("no error");
  } catch (const EncodingError &) {
    // This handler stands before the one for FileError so that an encoding error is not accepted
    // as an ordinary one.
    QFAIL("not an encoding error");
  } catch (const FileError &e) {
    QCOMPARE(e.message(), error);
  }
  QCOMPARE(writes(grid), QStringList{"1/1=5"});
}

void TestMassFile::reportsEncodingErrorsAtTheirLine() {
  struct Case {
    QByteArray bytes;
    QString error;
  };
  const QByteArray utf16Bad = QByteArray("\xFF\xFE", 2) +
                              QByteArray("h\0\n\0" "1\0;\0" "5\0\n\0" "2\0\x00\xDC;\0", 18);
  // In the UTF-8 case \xC3 announces a second byte that \x28 cannot be. The UTF-16 BE case has 15
  // bytes, so its third line is a single byte, half a code unit.
  const QList<Case> cases{
      {QByteArray("\xEF\xBB\xBFh\n1;5\n2;\xC3\x28\n3;1\n"),
       "a linha 3 do arquivo contém bytes que não formam texto UTF-8 válido."},
      {utf16Bad, "a linha 3 do arquivo contém bytes que não formam texto UTF-16 LE válido."},
      {QByteArray("\xFE\xFF\0h\0\n\0" "1\0;\0" "5\0\n\x00", 15),
       "a linha 3 do arquivo contém bytes que não formam texto UTF-16 BE válido."},
  };
  for (const Case &c : cases) {
    TextFileLines lines(write(c.bytes));
    MassGrid grid = markedGrid(10, 1);
    try {
      readMassLines(lines, grid);
      QFAIL("no error");
    } catch (const EncodingError &e) {
      QCOMPARE(e.message(), c.error);
    }
    QCOMPARE(writes(grid), QStringList{"1/1=5"});
  }
}

void TestMassFile::unreadableFileIsAFileError() {
  const QString missing = m_dir.filePath("missing.csv");
  try {
    // The constructor itself opens the file and throws, before any line is asked for.
    TextFileLines lines(missing);
    QFAIL("no error");
  } catch (const EncodingError &) {
    QFAIL("not an encoding error");
  } catch (const FileError &e) {
    QCOMPARE(e.message(), QString("não foi possível abrir o arquivo '%1': o arquivo ou a pasta não existe.").arg(missing));
  }
}

QTEST_GUILESS_MAIN(TestMassFile)
#include "tst_mass_file.moc"
