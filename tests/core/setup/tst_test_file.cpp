// The test file "Ensaio Kovantel": a saved test opens again exactly as it was
// typed, in any locale; a bad file is refused with a message that says what is
// wrong; saving never destroys the old file.

#include "core/app/errors.h"
#include "core/setup/test_file.h"
#include "full_disk.h"
#include "kov_test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

namespace {

// Covers encoding, decoding, writing and reading of the test file. smallTest builds a filled-in
// test and smallJson its JSON form; changed and withMasses then alter single members to make the
// accepted and refused variants. Round trips are judged by compareFiles, refusals by the exact
// message of the exception. Tests that depend on the locale hold a LocaleGuard for the length of a
// block, so that saving and opening can happen in different locales.
const QString kFileName = QStringLiteral("x.kovantel");
// Has milliseconds and a fixed offset of -10800 seconds, so a round trip that loses either one
// shows. It is written as 2025-03-14T09:26:53.589-03:00.
const QDateTime kSaved(QDate(2025, 3, 14), QTime(9, 26, 53, 589), Qt::OffsetFromUTC, -3 * 3600);

// A test of 4 trays and 2 repetitions, its decimal texts written with `mark`.
TestFile smallTest(const QString &mark) {
  TestFile file;
  // The order is collectors, repetitions, passes, tray width. The first two must match the
  // MassGrid below, or encoding refuses the test.
  file.test.setup = {"4", "2", "3", "25"};
  file.test.name = QStringLiteral("Fazenda São João – talhão 3 🌱");
  file.test.notes = QStringLiteral("Vento fraco, adubo \"granulado\".\nAções: repetir à tarde 😀");
  file.test.masses = MassGrid(4, 2);
  // Includes what a rewrite would lose: a trailing zero, empty trays, an exponent and spaces
  // around a number.
  const QStringList texts{"12" + mark + "50", "0", "", "7" + mark + "125", "11", "1e2", " 9" + mark + "0 ", ""};
  // Fills the grid row by row, four trays to a repetition: index 5, "1e2", goes to repetition 5 /
  // 4 + 1 = 2, tray 5 % 4 + 1 = 2.
  for (int i = 0; i < texts.size(); ++i) file.test.masses.setText(i / 4 + 1, i % 4 + 1, texts.at(i));
  file.cvLimit = "15" + mark + "5";
  file.switchD = true;
  file.switchE = false;
  file.switchC = true;
  file.widthAD = "12" + mark + "5";
  // An empty width is allowed and must come back empty.
  file.widthAE = "";
  file.widthC = "10";
  file.sheet.spreader = QStringLiteral("Distribuidor de discos \"DPX\"");
  file.sheet.product = QStringLiteral("Ureia");
  file.sheet.nitrogenBased = true;
  file.sheet.rate = "200" + mark + "5";
  file.sheet.trayLength = "50";
  file.sheet.settings = QStringLiteral("discos 2, palhetas 4\ncomporta 35");
  // The time and the version are set because encoding fills in empty ones, and the reopened test
  // would then differ from this one.
  file.saved = kSaved;
  file.programVersion = QStringLiteral("4.0");
  return file;
}

// A valid document with decimal commas, 4 trays and 2 repetitions, from which the data rows derive
// their variants.
QJsonObject smallJson() {
  return QJsonDocument::fromJson(encodeTestFile(smallTest(","))).object();
}

QByteArray bytesOf(const QJsonObject &object) { return QJsonDocument(object).toJson(); }

// The document with `value` put at the path `keys`, or the key removed when
// `value` is undefined.
QJsonObject changed(QJsonObject object, const QStringList &keys, const QJsonValue &value) {
  if (keys.size() == 1) {
    // A default QJsonValue() is null, not undefined: it leaves the key in place with a null value.
    // Only QJsonValue::Undefined removes the key.
    if (value.isUndefined())
      object.remove(keys.first());
    else
      object.insert(keys.first(), value);
    return object;
  }
  // Objects are held by value, so the changed inner object has to be put back at each level. For
  // {"setup", "collectors"}, the inner call returns a new setup, which replaces the old one here.
  // A key missing on the way is created as an empty object.
  object.insert(keys.first(), changed(object.value(keys.first()).toObject(), keys.mid(1), value));
  return object;
}

// The setup keeps saying 4 trays and 2 repetitions, so an array of another shape is a mismatch.
QJsonObject withMasses(const QJsonArray &masses) { return changed(smallJson(), {"masses"}, masses); }

// The marker text keeps a file that can't be opened from passing for an empty one.
QByteArray contentOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<não lido>");
}

// A failed check returns from this helper only: the test is marked as failed, but the caller goes
// on.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Each field on its own, so that a failure names the one that differs.
void compareFiles(const TestFile &actual, const TestFile &expected) {
  QCOMPARE(actual.test.setup.collectors, expected.test.setup.collectors);
  QCOMPARE(actual.test.setup.repetitions, expected.test.setup.repetitions);
  QCOMPARE(actual.test.setup.passes, expected.test.setup.passes);
  QCOMPARE(actual.test.setup.width, expected.test.setup.width);
  // The sizes come first because QCOMPARE returns on a mismatch, which keeps the loops below from
  // asking for trays that the actual grid lacks.
  QCOMPARE(actual.test.masses.trays(), expected.test.masses.trays());
  QCOMPARE(actual.test.masses.repetitions(), expected.test.masses.repetitions());
  for (int r = 1; r <= expected.test.masses.repetitions(); ++r)
    for (int c = 1; c <= expected.test.masses.trays(); ++c)
      QCOMPARE(actual.test.masses.text(r, c), expected.test.masses.text(r, c));
  QCOMPARE(actual.test.name, expected.test.name);
  QCOMPARE(actual.test.notes, expected.test.notes);
  QCOMPARE(actual.cvLimit, expected.cvLimit);
  QCOMPARE(actual.switchD, expected.switchD);
  QCOMPARE(actual.switchE, expected.switchE);
  QCOMPARE(actual.switchC, expected.switchC);
  QCOMPARE(actual.widthAD, expected.widthAD);
  QCOMPARE(actual.widthAE, expected.widthAE);
  QCOMPARE(actual.widthC, expected.widthC);
  QCOMPARE(actual.sheet.spreader, expected.sheet.spreader);
  QCOMPARE(actual.sheet.rate, expected.sheet.rate);
  QCOMPARE(actual.sheet.settings, expected.sheet.settings);
  // Covers the sheet fields not compared one by one above.
  QVERIFY(actual.sheet == expected.sheet);
  QCOMPARE(actual.saved, expected.saved);
  QCOMPARE(actual.programVersion, expected.programVersion);
  // Catches a difference in a field that has no line of its own here, such as one added later.
  QVERIFY(actual == expected);
}

}  // namespace

// Needed for the SetupTexts column of the save refusals; it has to be at global scope, hence the
// full name.
Q_DECLARE_METATYPE(kov::SetupTexts)

class TestTestFile : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void writesTheDocumentedLayout();
  void reopensExactlyAsTyped_data();
  void reopensExactlyAsTyped();
  void fillsInTheVersionAndTheTime();
  void acceptsWhatATestFileMayHold_data();
  void acceptsWhatATestFileMayHold();
  void textsReadBackAsSaved();
  void refusesABadFile_data();
  void refusesABadFile();
  void refusesToSaveATestThatCouldNotBeReopened_data();
  void refusesToSaveATestThatCouldNotBeReopened();
  void refusesAFileOverTheSizeLimit();
  void namesAFileThatCannotBeRead();
  void failedSaveKeepsTheOldFile();
};

// The exact bytes: scripts and other programs read this layout.
void TestTestFile::writesTheDocumentedLayout() {
  TestFile file;
  file.test.setup = {"2", "1", "1", "25"};
  file.test.masses = MassGrid(2, 1);
  // Tray 2 is left unset, to show that an empty tray is written as "" and not left out.
  file.test.masses.setText(1, 1, "12,50");
  file.test.name = QStringLiteral("Ensaio 1");
  file.cvLimit = "15";
  // switchD and widthAD both appear under alternadoDireito; the switches left alone are written as
  // false.
  file.switchD = true;
  file.widthAD = "12,5";
  file.sheet.rate = "200";
  file.sheet.testDate = "2025-03-14";
  file.sheet.trayLength = "50";
  file.saved = kSaved;
  file.programVersion = "4.0";
  // QJsonObject keeps its keys sorted, so they come out in alphabetical order whatever order the
  // encoder inserts them in. The indent of four spaces is that of QJsonDocument::toJson. A new
  // member must be added here at its sorted place.
  const QByteArray expected =
      "{\n"
      "    \"cvLimit\": {\n"
      "        \"alternadoDireito\": true,\n"
      "        \"alternadoEsquerdo\": false,\n"
      "        \"continuo\": false,\n"
      "        \"text\": \"15\"\n"
      "    },\n"
      "    \"format\": \"Ensaio Kovantel\",\n"
      "    \"formatVersion\": 2,\n"
      "    \"masses\": [\n"
      "        [\n"
      "            \"12,50\",\n"
      "            \"\"\n"
      "        ]\n"
      "    ],\n"
      "    \"name\": \"Ensaio 1\",\n"
      "    \"notes\": \"\",\n"
      "    \"programVersion\": \"4.0\",\n"
      "    \"recordSheet\": {\n"
      "        \"intendedWidth\": \"\",\n"
      "        \"nitrogenBased\": false,\n"
      "        \"operator\": \"\",\n"
      "        \"place\": \"\",\n"
      "        \"product\": \"\",\n"
      "        \"rateKgHa\": \"200\",\n"
      "        \"settings\": \"\",\n"
      "        \"speed\": \"\",\n"
      "        \"spreader\": \"\",\n"
      "        \"testDate\": \"2025-03-14\",\n"
      "        \"trayLength\": \"50\",\n"
      "        \"wind\": \"\"\n"
      "    },\n"
      "    \"saved\": \"2025-03-14T09:26:53.589-03:00\",\n"
      "    \"setup\": {\n"
      "        \"collectors\": \"2\",\n"
      "        \"passes\": \"1\",\n"
      "        \"repetitions\": \"1\",\n"
      "        \"trayWidth\": \"25\"\n"
      "    },\n"
      "    \"simulationWidths\": {\n"
      "        \"alternadoDireito\": \"12,5\",\n"
      "        \"alternadoEsquerdo\": \"\",\n"
      "        \"continuo\": \"\"\n"
      "    }\n"
      "}\n";
  QCOMPARE(encodeTestFile(file), expected);
}

void TestTestFile::reopensExactlyAsTyped_data() {
  QTest::addColumn<QString>("savedIn");
  QTest::addColumn<QString>("openedIn");
  QTest::addColumn<QString>("mark");
  QTest::newRow("pt_BR") << "pt_BR" << "pt_BR" << ",";
  QTest::newRow("en_US") << "en_US" << "en_US" << ".";
  // The texts stay as they were typed; the screens' decimal fields turn the
  // mark into the locale's, as they do for an imported file.
  QTest::newRow("pt_BR file opened in en_US") << "pt_BR" << "en_US" << ",";
  QTest::newRow("en_US file opened in pt_BR") << "en_US" << "pt_BR" << ".";
}

void TestTestFile::reopensExactlyAsTyped() {
  QFETCH(QString, savedIn);
  QFETCH(QString, openedIn);
  QFETCH(QString, mark);
  const TestFile original = smallTest(mark);
  QTemporaryDir dir;
  // The spaces and accents also try the path handling.
  const QString path = dir.filePath(QStringLiteral("Ensaio São João.kovantel"));
  {
    // This guard ends with the block, before the one for opening is made.
    test::LocaleGuard locale(savedIn);
    writeTestFile(path, original);
  }
  const QByteArray bytes = contentOf(path);
  // Looks at the raw bytes: with a comma as the mark they must hold "7,125" in quotes, as a text
  // and not as a JSON number.
  QVERIFY(bytes.contains(("\"7" + mark + "125\"").toUtf8()));
  QVERIFY(bytes.contains(QStringLiteral("talhão 3 🌱").toUtf8()));  // UTF-8, not escaped
  test::LocaleGuard locale(openedIn);
  compareFiles(readTestFile(path), original);
  // The bytes alone must decode to the same test as the file does.
  compareFiles(decodeTestFile(bytes), original);
}

void TestTestFile::fillsInTheVersionAndTheTime() {
  TestFile file = smallTest(",");
  file.programVersion.clear();
  // An invalid time and an empty version ask the encoder for the current time and the
  // application's version.
  file.saved = QDateTime();
  QCoreApplication::setApplicationVersion(QStringLiteral("4.0.7"));
  // One millisecond of slack for the lower bound.
  const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
  const TestFile reopened = decodeTestFile(encodeTestFile(file));
  // Reset before the first check, because a failed QCOMPARE returns at once and would leave the
  // version set for later tests.
  QCoreApplication::setApplicationVersion(QString());
  QCOMPARE(reopened.programVersion, QStringLiteral("4.0.7"));
  QVERIFY(reopened.saved >= before && reopened.saved <= QDateTime::currentDateTime());
  // Comparing QDateTime values compares instants, whatever their offsets, so the local offset
  // needs its own check.
  QCOMPARE(reopened.saved.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
}

void TestTestFile::acceptsWhatATestFileMayHold_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("firstMass");
  QTest::addColumn<QString>("collectors");
  const QJsonObject json = smallJson();
  // The three bytes are the UTF-8 byte-order mark, which must be skipped before the JSON.
  QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + bytesOf(json) << "12,50" << "4";
  // A count may have decimals when its value is whole, and with either mark. The text stays "4,0"
  // and isn't rewritten as 4.
  QTest::newRow("counts with decimals")
      << bytesOf(changed(changed(json, {"setup", "collectors"}, "4,0"), {"setup", "repetitions"}, "2.0"))
      << "12,50" << "4,0";
  // Both marks may occur in one file, though not within one number.
  QTest::newRow("either decimal mark")
      << bytesOf(withMasses({QJsonArray{"1.5", "2,5", "-3", "4e-1"}, QJsonArray{"", "", "", ""}}))
      << "1.5" << "4";
  QTest::newRow("unknown fields are ignored")
      << bytesOf(changed(changed(json, {"comment"}, "x"), {"setup", "unit"}, "cm")) << "12,50" << "4";
  // The change is made in the bytes, since a QJsonValue of 2.0 would be written as plain 2.
  QTest::newRow("version written 2.0")
      << bytesOf(json).replace("\"formatVersion\": 2,", "\"formatVersion\": 2.0,") << "12,50" << "4";
  // As earlier programs wrote it: opened as before, with an empty sheet.
  QTest::newRow("version 1")
      << bytesOf(changed(changed(json, {"formatVersion"}, 1), {"recordSheet"}, QJsonValue(QJsonValue::Undefined)))
      << "12,50" << "4";
  QTest::newRow("version 2 without a sheet") << bytesOf(changed(json, {"recordSheet"}, QJsonValue(QJsonValue::Undefined))) << "12,50" << "4";
}

void TestTestFile::acceptsWhatATestFileMayHold() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, firstMass);
  QFETCH(QString, collectors);
  // The same bytes must read alike in both locales, with the texts left as they are in the file.
  for (const char *localeName : {"pt_BR", "en_US"}) {
    test::LocaleGuard locale(localeName);
    const TestFile file = decodeTestFile(bytes, kFileName);
    QCOMPARE(file.test.masses.text(1, 1), firstMass);
    QCOMPARE(file.test.setup.collectors, collectors);
    // Rows without the member stand for files with no sheet, which open with an empty one.
    if (!bytes.contains("recordSheet")) QVERIFY(file.sheet.isEmpty());
  }
}

// A text that begins with byte-order marks (U+FEFF) loses them as it is read,
// as Qt's JSON reader drops one there: saved again it reads the same.
void TestTestFile::textsReadBackAsSaved() {
  // Two marks, because Qt's reader drops only one: the second would otherwise vanish at the next
  // reading, and the text would change between saves.
  const QString marks = QString(QChar(0xFEFF)) + QChar(0xFEFF);
  QJsonObject json = changed(smallJson(), {"notes"}, marks + "Vento fraco");
  json = changed(json, {"recordSheet", "product"}, marks + "Ureia");
  const TestFile read = decodeTestFile(bytesOf(json));
  QCOMPARE(read.test.notes, QStringLiteral("Vento fraco"));
  QCOMPARE(read.sheet.product, QStringLiteral("Ureia"));
  QVERIFY(decodeTestFile(encodeTestFile(read)) == read);
}

void TestTestFile::refusesABadFile_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  const QJsonObject json = smallJson();
  const QString notATest = QStringLiteral("O arquivo \"x.kovantel\" não é um ensaio do Kovantel.");
  const QString cannotOpen = QStringLiteral("O arquivo \"x.kovantel\" não pode ser aberto: ");
  // Builds the message for a member that is missing or of the wrong type; nested members are named
  // by a dotted path.
  const auto damaged = [](const QString &field) {
    return QStringLiteral("O arquivo \"x.kovantel\" está danificado: o campo \"%1\" falta ou não é do "
                          "tipo esperado.").arg(field);
  };

  QTest::newRow("empty") << QByteArray() << notATest;
  QTest::newRow("mass CSV") << QByteArray("Coletores;Repeti1\r\n1;12,5\r\n") << notATest;
  // The length is given because the text contains zero bytes, at which the constructor would
  // otherwise stop.
  QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << notATest;
  QTest::newRow("JSON array") << QByteArray("[1, 2]") << notATest;
  QTest::newRow("format missing") << bytesOf(changed(json, {"format"}, QJsonValue())) << notATest;
  QTest::newRow("other format") << bytesOf(changed(json, {"format"}, "Relatório Kovantel")) << notATest;
  // With the keys sorted, the first half still holds the format name, and the message speaks of a
  // damaged file, not of a foreign one.
  QTest::newRow("truncated")
      << bytesOf(json).left(bytesOf(json).size() / 2)
      << "O arquivo \"x.kovantel\" está incompleto ou danificado e não pode ser aberto.";
  // One above the version 2 that the encoder writes.
  QTest::newRow("newer version")
      << bytesOf(changed(json, {"formatVersion"}, 3))
      << "O arquivo \"x.kovantel\" foi criado por uma versão mais nova do programa e não pode ser "
         "aberto por esta versão. Atualize o Kovantel para abri-lo.";
  QTest::newRow("version as text") << bytesOf(changed(json, {"formatVersion"}, "1")) << damaged("formatVersion");
  // The version has to be a whole number from 1 up, so 0 and 1.5 count as damage, not as other
  // versions.
  QTest::newRow("version 0") << bytesOf(changed(json, {"formatVersion"}, 0)) << damaged("formatVersion");
  QTest::newRow("version 1.5") << bytesOf(changed(json, {"formatVersion"}, 1.5)) << damaged("formatVersion");
  QTest::newRow("no name") << bytesOf(changed(json, {"name"}, QJsonValue())) << damaged("name");
  QTest::newRow("date not ISO") << bytesOf(changed(json, {"saved"}, "14/03/2025")) << damaged("saved");
  // Setup values are texts in the file, so the JSON number 4 is refused where "4" is accepted.
  QTest::newRow("collectors as a number") << bytesOf(changed(json, {"setup", "collectors"}, 4))
                                          << damaged("setup.collectors");
  // A wrong type inside the grid is reported for masses as a whole, without its position.
  QTest::newRow("mass as a number")
      << bytesOf(withMasses({QJsonArray{"1", 2, "3", "4"}, QJsonArray{"", "", "", ""}})) << damaged("masses");
  QTest::newRow("switch as text") << bytesOf(changed(json, {"cvLimit", "continuo"}, "true"))
                                  << damaged("cvLimit.continuo");
  QTest::newRow("no simulation widths") << bytesOf(changed(json, {"simulationWidths"}, QJsonValue()))
                                        << damaged("simulationWidths");

  const QString collectors = cannotOpen + "o número de coletores \"%1\" não é um número inteiro de 1 a 1000.";
  // Values just outside 1 to 1000, and texts that are no whole number: "2,5" is refused, while
  // "4,0" is accepted above.
  for (const char *text : {"0", "", "1001", "2,5", "abc", "-4"})
    QTest::addRow("collectors \"%s\"", text)
        << bytesOf(changed(json, {"setup", "collectors"}, text)) << collectors.arg(text);
  QTest::newRow("6 repetitions") << bytesOf(changed(json, {"setup", "repetitions"}, "6"))
                                 << cannotOpen + "o número de repetições \"6\" não é um número inteiro de 1 a 5.";
  QTest::newRow("0 passes") << bytesOf(changed(json, {"setup", "passes"}, "0"))
                            << cannotOpen + "o número de passadas \"0\" não é um número inteiro a partir de 1.";
  QTest::newRow("no tray width") << bytesOf(changed(json, {"setup", "trayWidth"}, ""))
                                 << cannotOpen + "a largura de coletor \"\" não é um número inteiro a partir de 1.";
  // A grid smaller than the setup says is refused, and so is a larger one in the next row.
  QTest::newRow("3 repetitions, grid of 2") << bytesOf(changed(json, {"setup", "repetitions"}, "3"))
                                            << cannotOpen + "a grade de massas tem 2 repetições, mas o número de repetições é 3.";
  QTest::newRow("1 repetition, grid of 2") << bytesOf(changed(json, {"setup", "repetitions"}, "1"))
                                           << cannotOpen + "a grade de massas tem 2 repetições, mas o número de repetições é 1.";
  // Also checks the singular: "1 coletor" against "4 coletores".
  QTest::newRow("repetition too short")
      << bytesOf(withMasses({QJsonArray{"1", "2", "3", "4"}, QJsonArray{"5"}}))
      << cannotOpen + "a repetição 2 da grade de massas tem 1 coletor, mas o número de coletores é 4.";
  QTest::newRow("5 trays, grid of 4") << bytesOf(changed(json, {"setup", "collectors"}, "5"))
                                      << cannotOpen + "a repetição 1 da grade de massas tem 4 coletores, mas o número de coletores é 5.";
  const QString mass = cannotOpen + "a massa \"%1\" da repetição 2, coletor 3, não é um número.";
  // "1,250.5" mixes both marks, so it isn't taken as a thousands separator. A single space is
  // refused although an empty text is a valid empty tray.
  for (const char *text : {"abc", "NaN", "inf", "1,250.5", "1.2.3", "12 g", " "})
    QTest::addRow("mass \"%s\"", text)
        << bytesOf(withMasses({QJsonArray{"1", "2", "3", "4"}, QJsonArray{"5", "6", text, "8"}}))
        << mass.arg(text);
  QTest::newRow("CV limit") << bytesOf(changed(json, {"cvLimit", "text"}, "quinze"))
                            << cannotOpen + "o limite de CV \"quinze\" não é um número.";
  // The message uses the pattern's displayed name, Contínuo, not the JSON key.
  QTest::newRow("simulated width")
      << bytesOf(changed(json, {"simulationWidths", "continuo"}, "12 m"))
      << cannotOpen + "a largura simulada \"12 m\" do padrão Contínuo não é um número.";
  QTest::newRow("sheet not an object") << bytesOf(changed(json, {"recordSheet"}, "ureia")) << damaged("recordSheet");
  QTest::newRow("sheet rate as a number")
      << bytesOf(changed(json, {"recordSheet", "rateKgHa"}, 200)) << damaged("recordSheet.rateKgHa");
  // The type is right but the value is not, so the message quotes the entry; the row above, with
  // the wrong type, is reported as damage.
  QTest::newRow("sheet rate not a number")
      << bytesOf(changed(json, {"recordSheet", "rateKgHa"}, "duzentos"))
      << cannotOpen + "a dose regulada \"duzentos\" da ficha do ensaio não é um número maior que 0.";
}

void TestTestFile::refusesABadFile() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  // The messages stay in Portuguese under en_US too.
  for (const char *localeName : {"pt_BR", "en_US"}) {
    test::LocaleGuard locale(localeName);
    try {
      decodeTestFile(bytes, kFileName);
      // Reached only when nothing was thrown. QFAIL records the failure and returns, so it can't
      // end up in the catch below.
      QFAIL("no error raised");
    } catch (const FileError &e) {
      QCOMPARE(e.message(), message);
    }
  }
  // Without a name the message speaks of "the file".
  try {
    decodeTestFile(bytes);
    QFAIL("no error raised");
  } catch (const FileError &e) {
    // replace changes the string in place, so it works on a copy of the fetched message.
    QCOMPARE(e.message(), QString(message).replace("O arquivo \"x.kovantel\"", "O arquivo"));
  }
}

void TestTestFile::refusesToSaveATestThatCouldNotBeReopened_data() {
  QTest::addColumn<SetupTexts>("setup");
  QTest::addColumn<QString>("message");
  // The setup fields changed after the grid was built from them.
  QTest::newRow("collectors changed")
      << SetupTexts{"5", "2", "3", "25"}
      << "O ensaio não pode ser gravado: a repetição 1 da grade de massas tem 4 coletores, mas o "
         "número de coletores é 5.";
  QTest::newRow("repetitions emptied")
      << SetupTexts{"4", "", "3", "25"}
      << "O ensaio não pode ser gravado: o número de repetições \"\" não é um número inteiro de 1 a 5.";
}

void TestTestFile::refusesToSaveATestThatCouldNotBeReopened() {
  QFETCH(SetupTexts, setup);
  QFETCH(QString, message);
  TestFile file = smallTest(",");
  // The grid still has 4 trays and 2 repetitions, so only the setup texts disagree with it.
  file.test.setup = setup;
  QTemporaryDir dir;
  const QString path = dir.filePath(kFileName);
  try {
    writeTestFile(path, file);
    QFAIL("no error raised");
  } catch (const UserError &e) {
    QCOMPARE(e.message(), message);
  }
  // The check must come before the file is created, so a refusal leaves nothing behind.
  QVERIFY(!QFileInfo::exists(path));
}

void TestTestFile::refusesAFileOverTheSizeLimit() {
  QTemporaryDir dir;
  // Sparse, so it costs no disk space.
  const QString tooLarge = dir.filePath("grande.kovantel");
  {
    QFile file(tooLarge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit; the file holds no test, but its size is what must be reported.
    QVERIFY(file.resize(kMaxTestFileBytes + 1));
  }
  try {
    readTestFile(tooLarge);
    QFAIL("no error raised");
  } catch (const FileError &e) {
    QCOMPARE(e.message(), QStringLiteral("O arquivo \"grande.kovantel\" tem mais de 50 MB e não é um "
                                         "ensaio do Kovantel."));
  }
  // A file of exactly the limit opens.
  QByteArray bytes = encodeTestFile(smallTest(","));
  // JSON allows whitespace after the document, so the padding brings the file to exactly the limit
  // without changing its content.
  bytes.append(QByteArray(kMaxTestFileBytes - bytes.size(), ' '));
  const QString atLimit = dir.filePath("limite.kovantel");
  writeBytes(atLimit, bytes);
  compareFiles(readTestFile(atLimit), smallTest(","));
}

void TestTestFile::namesAFileThatCannotBeRead() {
  QTemporaryDir dir;
  try {
    readTestFile(dir.filePath("nenhum.kovantel"));
    QFAIL("no error raised");
  } catch (const FileError &e) {
    QCOMPARE(e.message(), QStringLiteral("Não foi possível ler o arquivo \"nenhum.kovantel\".\n"
                                         "(o arquivo ou a pasta não existe)"));
  }
}

// A disk that fills up while saving leaves the old file as it was.
void TestTestFile::failedSaveKeepsTheOldFile() {
  TestFile large = smallTest(",");
  // The setup and the grid grow together; otherwise the save would be refused for the mismatch
  // before anything is written.
  large.test.setup.collectors = "1000";
  large.test.masses = MassGrid(1000, 2);
  // The two repetitions take 2000 lines of at least 15 bytes each, so the file is at least 30,000
  // bytes, more than the 16 * 1024 = 16,384 given to FullDisk below.
  for (int c = 1; c <= 1000; ++c) large.test.masses.setText(2, c, QStringLiteral("%1,5").arg(c));
  QTemporaryDir dir;
  const QString path = dir.filePath(kFileName);
  const TestFile old = smallTest(",");
  writeTestFile(path, old);
  // Taken before the failing save, so the comparison is with what was really on disk.
  const QByteArray oldBytes = contentOf(path);
  try {
    // Lives inside the try block, so it is destroyed as the exception leaves, before the checks
    // and the second save.
    test::FullDisk full(16 * 1024);
    // If the simulated full disk didn't take effect, the test would prove nothing.
    QVERIFY(full.active());
    writeTestFile(path, large);
    QFAIL("no error raised");
  } catch (const FileError &e) {
    // Only the beginning is compared, as the rest of the message isn't fixed here.
    QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\".")
                                        .arg(QDir::toNativeSeparators(path))),
             qPrintable(e.message()));
  }
  QCOMPARE(contentOf(path), oldBytes);
  // Hidden files are listed too, so a temporary file left over from the failed save would be
  // found.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kFileName});

  // With room on the disk again, the same save must replace the old file completely.
  writeTestFile(path, large);
  compareFiles(readTestFile(path), large);
}

QTEST_GUILESS_MAIN(TestTestFile)
#include "tst_test_file.moc"
