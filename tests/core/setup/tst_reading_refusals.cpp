// What every reader of masses and widths refuses, and how it says so: one
// bound for a mass or width wherever it is read (a mass file, a layer, a test
// file), the system's reason in Portuguese when a file cannot be read, a size
// cap, a UTF-16 file without its mark named as such, and never a control
// byte of the file in the message.

#include "core/app/errors.h"
#include "core/app/numbers.h"
#include "core/setup/mass_file.h"
#include "core/setup/test_file.h"
#include "core/simulation/layer_file.h"

#include "kov_test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using namespace kov;

namespace {

// Runs three readers over small fixture files and compares the exact Portuguese text of each
// refusal, where an empty text stands for a file that was read. The _data functions build rows
// that pair a reader and its input with the expected message. The test functions put the fixture
// in one shared temporary folder and hand its path to messageOf, which turns a thrown UserError
// into its text. A pt_BR locale is held around each row.
enum class Reader { MassLines, Layer, TestFile };

// A saved test of three trays whose first mass of repetition 1 is `mass`.
QByteArray testFileWithMass(const QString &mass) {
  TestFile file;
  file.test.setup = {"3", "1", "1", "25"};
  file.test.masses = MassGrid(3, 1);
  for (int c = 1; c <= 3; ++c) file.test.masses.setText(1, c, "7");
  QByteArray bytes = encodeTestFile(file);
  bytes.replace("\"7\",", QStringLiteral("\"%1\",").arg(mass).toUtf8());  // trays 1 and 2
  return bytes;
}

// The message the reader gives for the file, or "" when it reads it.
QString messageOf(Reader reader, const QString &path) {
  // Only a UserError becomes a message; any other exception leaves this function and fails the
  // test.
  try {
    switch (reader) {
      case Reader::MassLines: {
        TextFileLines lines(path);
        MassGrid grid(3, 1);
        readMassLines(lines, grid);
        break;
      }
      case Reader::Layer: {
        // The table, like the grid above, only gives the reader somewhere to write; what was read
        // is thrown away.
        std::vector<double> table(10, 0.0);
        double largest = 0;
        readLayerFile(path, 1, table, largest);
        break;
      }
      case Reader::TestFile:
        readTestFile(path);
        break;
    }
  } catch (const UserError &e) {
    return e.message();
  }
  return QString();
}

}  // namespace

// Lets Reader travel in a QFETCH column. It must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Reader)

class TestReadingRefusals : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs this before each data row but after the _data function, so the rows' files are
  // encoded outside this locale.
  void init() { m_locale = std::make_unique<test::LocaleGuard>("pt_BR"); }
  void cleanup() { m_locale.reset(); }
  void oneBoundForMassesAndWidths_data();
  void oneBoundForMassesAndWidths();
  void filesThatCannotBeRead_data();
  void filesThatCannotBeRead();
  void largeFilesAreRefusedUnread();

 private:
  // WriteOnly empties an existing file, so rows can reuse one name. A helper that returns a value
  // can't use QVERIFY, hence qFatal, which ends the whole run.
  QString write(const QString &name, const QByteArray &bytes) {
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write fixture");
    return path;
  }
  // One folder serves the whole run, so a fixture must not take the name nenhum.csv, which a row
  // needs to be missing.
  QTemporaryDir m_dir;
  std::unique_ptr<test::LocaleGuard> m_locale;
};

void TestReadingRefusals::oneBoundForMassesAndWidths_data() {
  QTest::addColumn<Reader>("reader");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("message");
  // The shared ending of the layer and test file messages: both must state the same bound, 1e12
  // written out in full.
  const QString tooLarge = "é grande demais: o programa aceita valores de -1000000000000 a 1000000000000";
  // The bound itself is accepted, with either sign.
  QTest::newRow("layer at the bound") << Reader::Layer << QByteArray("h\n1;1e12;-1e12\n") << "";
  QTest::newRow("layer beyond") << Reader::Layer << QByteArray("h\n1;5\n2;1e308\n")
                                << "'1e308' " + tooLarge + " (linha 3).";
  // -1e400 overflows a double, yet it must be reported as too large, not as an invalid number.
  QTest::newRow("layer beyond a double") << Reader::Layer << QByteArray("h\n1;-1e400\n")
                                         << "'-1e400' " + tooLarge + " (linha 2).";
  QTest::newRow("layer not a number") << Reader::Layer << QByteArray("h\n1;NaN\n")
                                      << "'NaN' não é um número válido (linha 2).";
  QTest::newRow("test file at the bound") << Reader::TestFile << testFileWithMass("1000000000000,00") << "";
  // Trays 1 and 2 both hold the bad mass; the message names the first.
  QTest::newRow("test file beyond") << Reader::TestFile << testFileWithMass("1e308")
                                    << "O arquivo \"ensaio.kovantel\" não pode ser aberto: a massa \"1e308\" da "
                                       "repetição 1, coletor 1, " + tooLarge + ".";
  QTest::newRow("test file not a number") << Reader::TestFile << testFileWithMass("abc")
                                          << "O arquivo \"ensaio.kovantel\" não pode ser aberto: a massa \"abc\" da "
                                             "repetição 1, coletor 1, não é um número.";
  // The JSON reader decodes the two escapes to the control characters ESC and BEL, and each
  // appears as "?" in the message.
  QTest::newRow("test file with control bytes")
      << Reader::TestFile << testFileWithMass("\\u001b[31mvermelho\\u0007")
      << "O arquivo \"ensaio.kovantel\" não pode ser aberto: a massa \"?[31mvermelho?\" da repetição 1, coletor 1, "
         "não é um número.";
  // A line of 10,000 bytes of binary: the message quotes its beginning only.
  QTest::newRow("mass file of binary") << Reader::MassLines
                                       << QByteArray("h\n") + QByteArray(10000, '\x1b') + QByteArray(";1\n")
                                       << "'" + QString(40, '?') + QString::fromUtf8("…") +
                                              "' não é um número de recipiente válido (linha 2).";
  QByteArray utf16;
  // Each ASCII character followed by a zero byte is UTF-16 little-endian. The count constructor is
  // needed for the zero, since a C string "\0" would append nothing.
  for (char ch : QByteArray("Coletor;Rep1\r\n1;5\r\n")) utf16 += QByteArray(1, ch) + QByteArray(1, '\0');
  QTest::newRow("UTF-16 without its mark")
      << Reader::MassLines << utf16
      << "a linha 1 do arquivo contém bytes nulos, que não ocorrem em texto windows-1252; se o arquivo está em "
         "UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.";
}

void TestReadingRefusals::oneBoundForMassesAndWidths() {
  QFETCH(Reader, reader);
  QFETCH(QByteArray, content);
  QFETCH(QString, message);
  // The expected messages quote ensaio.kovantel, so this name and the rows must change together.
  const QString path = write(reader == Reader::TestFile ? "ensaio.kovantel" : "massas.csv", content);
  QCOMPARE(messageOf(reader, path), message);
}

void TestReadingRefusals::filesThatCannotBeRead_data() {
  QTest::addColumn<Reader>("reader");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  QTest::newRow("missing mass file") << Reader::MassLines << "nenhum.csv"
                                     << "não foi possível abrir o arquivo '%1': o arquivo ou a pasta não existe.";
  // In the mass file messages %1 stands for the full path; the test file messages give the bare
  // file name.
  QTest::newRow("a folder as mass file") << Reader::MassLines << "pasta"
                                         << "não foi possível abrir o arquivo '%1': é uma pasta, não um arquivo.";
  QTest::newRow("a folder as test file") << Reader::TestFile << "pasta.kovantel"
                                         << "Não foi possível ler o arquivo \"pasta.kovantel\".\n(é uma pasta, não um "
                                            "arquivo)";
  QTest::newRow("unreadable test file") << Reader::TestFile << "trancado.kovantel"
                                        << "Não foi possível ler o arquivo \"trancado.kovantel\".\n(permissão negada)";
}

void TestReadingRefusals::filesThatCannotBeRead() {
  QFETCH(Reader, reader);
  QFETCH(QString, name);
  QFETCH(QString, message);
  const QString path = m_dir.filePath(name);
  // The start of the name chooses the fixture: "pasta" makes a folder, "trancado" a file without
  // read permission, and any other name is left missing.
  if (name.startsWith("pasta")) QVERIFY(QDir().mkpath(path));
  if (name.startsWith("trancado")) {
    // The content is a valid test, so permission is the only reason left to refuse it.
    write(name, testFileWithMass("1"));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    // An account such as root can open the file despite its permissions, and the expected refusal
    // would then not come.
    if (QFile(path).open(QIODevice::ReadOnly)) QSKIP("running as a user who reads any file");
  }
  // Calling arg on a text without %1 would print a Qt warning, so it is called only where the
  // marker is present.
  QCOMPARE(messageOf(reader, path), message.contains("%1") ? message.arg(path) : message);
}

// A file of masses or a test larger than 50 MB is refused without reading it
// (a sparse file here, so the test writes nothing of that size).
void TestReadingRefusals::largeFilesAreRefusedUnread() {
  for (const QString &name : {QStringLiteral("grande.csv"), QStringLiteral("grande.kovantel")}) {
    QFile file(m_dir.filePath(name));
    // Opening creates the file and resize sets its length to 52,428,801 bytes, one more than 50 MB
    // counted as 50 * 1024 * 1024.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(50 * 1024 * 1024 + 1));
    file.close();
  }
  QCOMPARE(messageOf(Reader::MassLines, m_dir.filePath("grande.csv")),
           "o arquivo '" + m_dir.filePath("grande.csv") + "' tem mais de 50 MB e não é um arquivo de massas.");
  QCOMPARE(messageOf(Reader::TestFile, m_dir.filePath("grande.kovantel")),
           "O arquivo \"grande.kovantel\" tem mais de 50 MB e não é um ensaio do Kovantel.");
}

QTEST_GUILESS_MAIN(TestReadingRefusals)
#include "tst_reading_refusals.moc"
