// "Importar" on the setup screen: files in the four encodings, what lands in
// the grid, the flags, cancelling, and bad files with their messages.

#include "app/workflow.h"
#include "core/analysis/data_module.h"
#include "app/edit_styles.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app_fixture.h"
#include "export/form9.h"
#include "setup_fixture.h"

#include <QLabel>
#include <QStringEncoder>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// The exact text the open dialog must receive; importsEveryEncoding compares it with what the
// dialog recorded.
const QString kFilter = QStringLiteral("CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt");

// Turns text into the bytes of a file. The two UTF-16 forms and UTF-8 begin with a byte order
// mark; toUtf8() writes none, so its three bytes are put in front by hand. Any other name gives
// windows-1252, which has no mark.
QByteArray encoded(const QString &text, const QString &encoding) {
  if (encoding == "utf16le") return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text);
  if (encoding == "utf16be") return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(text);
  if (encoding == "utf8") return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  return QStringEncoder("windows-1252").encode(text);
}

}  // namespace

class TestImport : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_app = std::make_unique<AppFixture>();
    QVERIFY(m_dir.isValid());
  }
  void cleanup() { m_app.reset(); }

  void importsEveryEncoding_data();
  void importsEveryEncoding();
  void linesAreReadAsWritten();
  void exportedCollectedDataReadsBackToTheSameGrid();
  void valuesGoThroughTheFieldsHandling();
  void rowsBelowTheViewGetTheSameHandling();
  void nonFiniteValuesAreNoMasses_data();
  void nonFiniteValuesAreNoMasses();
  void cancellingLeavesAnEmptyGrid();
  void headerOnlyFileStaysOnTheSetupScreen();
  void badFilesKeepWhatWasWritten_data();
  void badFilesKeepWhatWasWritten();
  void registeringAgainGivesFreshGrids();
  void databaseErrorIsShownAndTheImportGoesOn();
  void validationComesFirst();

 private:
  // Runs a whole import from the setup screen with n trays, r repetitions and one pass. The file
  // name is queued before the click because the click itself opens the dialog and reads the file.
  // Each call writes a new file, so one test can import several times.
  void import(const QByteArray &bytes, const QString &n, const QString &r) {
    showScreen(form1());
    typeSetup(n, r, "1");
    m_app->dialogs.openAnswers.enqueue(writeFile(m_dir, QStringLiteral("f%1.csv").arg(++m_count), bytes));
    QTest::mouseClick(form1()->Rectangle5, Qt::LeftButton);
  }
  std::unique_ptr<AppFixture> m_app;
  // Unlike the fixture, the directory and the counter last for the whole run, so file names stay
  // distinct across tests. The directory is deleted with the test object.
  QTemporaryDir m_dir;
  int m_count = 0;
};

// Each encoding is paired with a line ending, so that CR LF, LF and a lone CR are all covered.
void TestImport::importsEveryEncoding_data() {
  QTest::addColumn<QString>("encoding");
  QTest::addColumn<QString>("lineEnd");
  QTest::newRow("UTF-16 LE") << "utf16le" << "\r\n";
  QTest::newRow("UTF-16 BE") << "utf16be" << "\n";
  QTest::newRow("UTF-8") << "utf8" << "\r";
  QTest::newRow("windows-1252") << "ansi" << "\r\n";
}

void TestImport::importsEveryEncoding() {
  QFETCH(QString, encoding);
  QFETCH(QString, lineEnd);
  LocaleGuard guard("pt_BR");
  // Stores a result and opens all four gates beforehand; otherwise the checks that the import
  // deletes results and shuts gates would pass without it doing anything.
  screens().DataModule11->insertRow(1, 0.25, 1, 2, 3, 4);
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) setGateFlag(g, 1);
  // Mixes ";" and tab within single lines, puts tray 3 before tray 2 and ends with a line break.
  // In "2;;4" the empty field keeps its place, so repetition 1 stays empty and 4 goes to
  // repetition 2.
  const QString text =
      QStringList{"Coletores;Repetição 1;Repetição 2", "1;12,5\t13", "3\t7;8", "2;;4", ""}.join(lineEnd);
  import(encoded(text, encoding), "3", "2");
  QCOMPARE(m_app->dialogs.openFilters, QStringList{kFilter});
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(fieldText(1, 1), QString("12,5"));
  QCOMPARE(fieldText(2, 1), QString("13"));
  QCOMPARE(fieldText(1, 2), QString());
  QCOMPARE(fieldText(2, 2), QString("4"));
  QCOMPARE(fieldText(1, 3), QString("7"));
  QCOMPARE(fieldText(2, 3), QString("8"));
  QCOMPARE(int(gridImported()), 1);
  QCOMPARE(arrivalFlag(), 1);
  // A successful import opens the way to the results but shuts the gates that depend on results
  // already computed.
  QCOMPARE(gateFlag(Gate::Resultados), 1);
  for (Gate g : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) QCOMPARE(gateFlag(g), 0);
  QVERIFY(screens().DataModule11->selectAll().isEmpty());
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QVERIFY(!form2()->Label2->isHidden());
}

void TestImport::linesAreReadAsWritten() {
  LocaleGuard guard("pt_BR");
  // Out of order, a later line overwrites, "03" names no tray, extra fields
  // are ignored, and the first tray number above N ends the import.
  const QByteArray file = "h\n2;1;2;3;4\n03;9;9\n1;5\n2;6\n11;1;1\n4;7;7\n";
  import(file, "10", "2");
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(fieldText(1, 1), QString("5"));
  QCOMPARE(fieldText(2, 1), QString());
  QCOMPARE(fieldText(1, 2), QString("6"));
  // The 2 comes from the first line for tray 2. The later "2;6" has no second field and so
  // replaces only repetition 1.
  QCOMPARE(fieldText(2, 2), QString("2"));
  QCOMPARE(fieldText(1, 3), QString());
  // The line for tray 4 comes after the one for tray 11, which lies above the 10 trays registered
  // and has already ended the reading.
  QCOMPARE(fieldText(1, 4), QString());

  // A line with ";" keeps its decimal commas: 3;12,5;13 gives 12,5 and 13.
  import("h\n3;12,5;13\n", "10", "3");
  QCOMPARE(fieldText(1, 3), QString("12,5"));
  QCOMPARE(fieldText(2, 3), QString("13"));
  QCOMPARE(fieldText(3, 3), QString());

  // A line of commas only is split at every comma: 3,12,5,13 gives 12, 5
  // and, with a third repetition, 13.
  import("h\n3,12,5,13\n", "10", "3");
  QCOMPARE(fieldText(1, 3), QString("12"));
  QCOMPARE(fieldText(2, 3), QString("5"));
  QCOMPARE(fieldText(3, 3), QString("13"));
}

// The collected data file written on a Portuguese system (";" between fields,
// masses with a decimal comma) imports every mass into its own tray and
// repetition.
void TestImport::exportedCollectedDataReadsBackToTheSameGrid() {
  LocaleGuard guard("pt_BR");
  registerGrid("4", "3", "1");
  // Listed tray by tray, three repetitions each, so tray c and repetition r are at (c - 1) * 3 + r
  // - 1; tray 2 with repetition 3 is index 5, "7,25". There is one gap inside a line and one at
  // the end of a line, since both must survive the trip.
  const QStringList typed{"12,5", "13", "0,75", "10", "", "7,25", "8", "9,5", "11", "6,125", "1000", ""};
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) QTest::keyClicks(form2()->massField(r, c), typed[(c - 1) * 3 + r - 1]);
  QStringList before;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) before << fieldText(r, c);
  // Makes sure typing changed none of the texts, so a difference after the import can only come
  // from writing or reading the file.
  QCOMPARE(before, typed);

  showScreen(screens().Form9);
  const QString saved = m_dir.filePath("DadosColetados.csv");
  m_app->dialogs.saveAnswers << saved;
  QTest::mouseClick(screens().Form9->Image3, Qt::LeftButton);
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The empty mass of tray 2 must be written as an empty field between two separators. Without it,
  // 7,25 would come back as repetition 2.
  QVERIFY(bytes.contains("\r\n1;12,5;13;0,75\r\n2;10;;7,25\r\n"));

  import(bytes, "4", "3");
  QCOMPARE(currentScreen(), form2());
  QStringList after;
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 3; ++r) after << fieldText(r, c);
  QCOMPARE(after, typed);
}

void TestImport::valuesGoThroughTheFieldsHandling() {
  LocaleGuard guard("en_US");
  import("h\n1;12,5;5\n2;abc;3\n", "2", "2");
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(fieldText(1, 2), QString());  // not a number: emptied with the notice
  QCOMPARE(Aviso(), QString("O valor digitado não é um número válido"));
  QCOMPARE(int(massRejected()), 0);   // cleared before the grid is shown
  QCOMPARE(fieldText(2, 2), QString("3"));
  QCOMPARE(fieldText(1, 1), QString("12.5"));  // the decimal comma becomes the locale's point
  QCOMPARE(fieldText(2, 1), QString("5"));
  // 12.5 + 5 = 17.5 over 2 repetitions and 1 pass gives 8.75, so imported values reach the row
  // figures as typed ones do.
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Total1")->text(), QString("17.5"));
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Media1")->text(), QString("8.75"));

  // Overrides the first guard for the rest of the function. Locals are destroyed in reverse order,
  // so this one ends before the outer one.
  LocaleGuard pt("pt_BR");
  import("h\n1;2.5\n", "2", "1");
  QCOMPARE(fieldText(1, 1), QString("2,5"));
}

void TestImport::rowsBelowTheViewGetTheSameHandling() {
  LocaleGuard guard("en_US");
  // Trays 55 and 56 lie far below the view: their rows are written before
  // they are ever shown, and must read as trays 1 and 2 do.
  import("h\n1;12,5;5\n2;abc;3\n55;12,5;5\n56;abc;3\n", "60", "2");
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(Aviso(), QString("O valor digitado não é um número válido"));
  for (int near : {1, 2}) {
    // Pairs tray 1 with 55 and tray 2 with 56, whose lines in the file hold the same values.
    const int far = near + 54;
    for (int r : {1, 2}) {
      QCOMPARE(fieldText(r, far), fieldText(r, near));
      QCOMPARE(editStyleOf(form2()->massField(r, far)), editStyleOf(form2()->massField(r, near)));
      // Asks whether the caption is hidden anywhere between itself and the form, whatever the
      // state of the window. A caption that is not found counts as not shown.
      const auto captionShown = [r](int c) {
        auto *caption = findChildByName<QLabel>(form2(), QStringLiteral("Lab%1_Titulo%2").arg(r).arg(c));
        return caption && caption->isVisibleTo(form2());
      };
      QCOMPARE(captionShown(far), captionShown(near));
    }
    for (const QString &summary : {QStringLiteral("Lab_Total"), QStringLiteral("Lab_Media")})
      QCOMPARE(findChildByName<QLabel>(form2(), summary + QString::number(far))->text(),
               findChildByName<QLabel>(form2(), summary + QString::number(near))->text());
  }
  QCOMPARE(fieldText(1, 55), QString("12.5"));
  QCOMPARE(fieldText(1, 56), QString());
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Total55")->text(), QString("17.5"));
  QCOMPARE(fieldText(1, 57), QString());  // reaching the field builds its row
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Total57")->text(), QString("--------"));
}

// The second file separates its fields with commas only, so "1,5,5" is tray 1 with the masses 5
// and 5. In both files tray 2 keeps just the 9, and 9 / 2 repetitions gives the mean of 4.5.
void TestImport::nonFiniteValuesAreNoMasses_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("mean");
  QTest::newRow("pt") << "pt_BR" << QByteArray("h\n1;5;5\n2;NaN;9\n3;INF;8\n") << "4,5";
  QTest::newRow("en") << "en_US" << QByteArray("h\n1,5,5\n2,-nan,9\n3,+Infinity,8\n") << "4.5";
}

void TestImport::nonFiniteValuesAreNoMasses() {
  QFETCH(QString, locale);
  QFETCH(QByteArray, file);
  QFETCH(QString, mean);
  LocaleGuard guard(locale);
  import(file, "3", "2");
  QCOMPARE(currentScreen(), form2());
  // Emptied with the notice, like any other value that is not a number.
  QCOMPARE(fieldText(1, 2), QString());
  QCOMPARE(fieldText(1, 3), QString());
  QCOMPARE(Aviso(), QString("O valor digitado não é um número válido"));
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Total2")->text(), QString("9"));
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Media2")->text(), mean);
  QCOMPARE(findChildByName<QLabel>(form2(), "Lab_Total3")->text(), QString("8"));
  // The completeness check stops at them.
  form2()->menuEntryClicked(MenuEntry::Resultados);
  // The check takes repetition 1 first, and tray 2 is the first one there that the import left
  // empty.
  QCOMPARE(Aviso(), QString("O campo da repetição 1 no recipiente 2 não está preenchido."));
  QCOMPARE(currentScreen(), form2());
}

// By the time the dialog is answered, the grid has been generated afresh and the stored results
// deleted. Cancelling does not bring them back: the 4 typed here is gone afterwards.
void TestImport::cancellingLeavesAnEmptyGrid() {
  LocaleGuard guard("pt_BR");
  registerGrid("3", "1", "1");
  QTest::keyClicks(form2()->massField(1, 1), "4");
  screens().DataModule11->insertRow(1, 0.25, 1, 2, 3, 4);
  showScreen(form1());
  QTest::mouseClick(form1()->Rectangle5, Qt::LeftButton);  // the dialog answers cancel
  QCOMPARE(m_app->dialogs.messages, QStringList{"Importação cancelada pelo usuário."});
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(int(gridImported()), 0);
  QCOMPARE(fieldText(1, 1), QString());
  QVERIFY(screens().DataModule11->selectAll().isEmpty());
  // "Editar" opens the emptied grid because a grid had been registered.
  QTest::mouseClick(form1()->Rectangle4, Qt::LeftButton);
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(form2()->gridRows(), 3);
}

void TestImport::headerOnlyFileStaysOnTheSetupScreen() {
  import("Coletores;Repeti1\r\n", "5", "1");
  // The grid of 5 trays is generated, but with no line of data the program does not move on to it.
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(form2()->gridRows(), 5);
  QCOMPARE(fieldText(1, 1), QString());
  QVERIFY(m_app->dialogs.messages.isEmpty());
  // The file was read to its end, so the import flag is set and "Editar"
  // opens the grid even though nothing was registered.
  QCOMPARE(int(gridImported()), 1);
  QTest::mouseClick(form1()->Rectangle4, Qt::LeftButton);
  QCOMPARE(currentScreen(), form2());
}

void TestImport::badFilesKeepWhatWasWritten_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  QTest::newRow("blank line") << QByteArray("h\n1;5\n\n2;6\n") << "Erro ao importar arquivo: a linha 3 está em branco.";
  QTest::newRow("tray not an integer")
      << QByteArray("h\n1;5\nx;6\n") << "Erro ao importar arquivo: 'x' não é um número de recipiente válido (linha 3).";
  // The explicit length of 12 takes in the zero that ends the literal after its 11 written bytes.
  // That zero is the null byte the message speaks of.
  QTest::newRow("binary garbage")
      << QByteArray("h\n1;5\n\x01\xFF\x80;\x81", 12)
      << QString::fromUtf8("Erro de codificação de caracteres: a linha 3 do arquivo contém bytes nulos, que não ocorrem "
                           "em texto windows-1252; se o arquivo está em UTF-16, grave-o com a marca de ordem de bytes "
                           "(BOM) ou em UTF-8.");
  // 0xC3 starts a two-byte UTF-8 character, but 0x28 cannot be its second byte.
  QTest::newRow("bad UTF-8")
      << QByteArray("\xEF\xBB\xBFh\n1;5\n2;\xC3\x28\n")
      << "Erro de codificação de caracteres: a linha 3 do arquivo contém bytes que não formam texto UTF-8 válido.";
  // The length of 15 leaves the final "2" with only one of its two bytes. The literal is split so
  // that no digit directly follows "\0", where it would be read as part of the octal escape.
  QTest::newRow("UTF-16 cut in a character")
      << QByteArray("\xFF\xFEh\0\n\0" "1\0;\0" "5\0\n\0" "2", 15)
      << "Erro de codificação de caracteres: a linha 3 do arquivo contém bytes que não formam texto UTF-16 LE válido.";
}

void TestImport::badFilesKeepWhatWasWritten() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  import(bytes, "4", "1");
  QCOMPARE(m_app->dialogs.messages, QStringList{message});
  QCOMPARE(currentScreen(), form1());
  QCOMPARE(int(gridImported()), 0);
  // Lines before the faulty one have already been written and are not taken back, though the
  // import flag and the gate to the results stay at 0.
  QCOMPARE(fieldText(1, 1), QString("5"));
  QCOMPARE(fieldText(1, 2), QString());
  QCOMPARE(gateFlag(Gate::Resultados), 0);

  // The program stays usable: a good file imports at once.
  m_app->dialogs.messages.clear();
  import("h\n2;6\n", "4", "1");
  QCOMPARE(currentScreen(), form2());
  // The 5 left by the failed import is gone, because the next import begins with a fresh grid.
  QCOMPARE(fieldText(1, 1), QString());
  QCOMPARE(fieldText(1, 2), QString("6"));
}

void TestImport::registeringAgainGivesFreshGrids() {
  import("h\n1;5\n", "3", "1");
  QCOMPARE(fieldText(1, 1), QString("5"));
  import("h\n2;7\n", "3", "1");
  QCOMPARE(fieldText(1, 1), QString());
  QCOMPARE(fieldText(1, 2), QString("7"));
  registerGrid("3", "1", "1");
  QCOMPARE(fieldText(1, 2), QString());
  // Registering by hand clears the import flag, which would otherwise make the generation keep the
  // imported masses.
  QCOMPARE(int(gridImported()), 0);
}

void TestImport::databaseErrorIsShownAndTheImportGoesOn() {
  // Damages the database in the same order as the grid test: close it first, then overwrite the
  // file, so that the import has to open it again and fails.
  screens().DataModule11->close();
  QFile db(DataFolder::databasePath());
  QVERIFY(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
  db.write(QByteArray(4096, 'x'));
  db.close();
  import("h\n1;5\n", "2", "1");
  // Emptied by "Importar", which says so before the file is read, and by the
  // generation: the failure is told once, in words.
  QCOMPARE(m_app->dialogs.messages.size(), 1);
  QVERIFY2(m_app->dialogs.messages[0].startsWith(
               "Os resultados anteriores não puderam ser apagados do banco de dados (o arquivo está danificado ou "
               "não é um banco de dados do Kovantel). A importação continua normalmente."),
           qPrintable(m_app->dialogs.messages[0]));
  // During an import the failure is told in a message box, whereas registering a grid tells it as
  // a notice. The notice must not repeat what the box has said.
  QVERIFY2(!Aviso().startsWith("Os resultados anteriores não puderam ser apagados"), qPrintable(Aviso()));
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(fieldText(1, 1), QString("5"));
}

void TestImport::validationComesFirst() {
  showScreen(form1());
  // The empty fourth text leaves the collector width blank. The recorded filter list staying empty
  // shows that the file dialog was not even opened.
  typeSetup("3", "1", "1", "");
  QTest::mouseClick(form1()->Rectangle5, Qt::LeftButton);
  QCOMPARE(Aviso(), QString("Por favor, coloque a largura do coletor maior que 1"));
  QVERIFY(m_app->dialogs.openFilters.isEmpty());
  QCOMPARE(currentScreen(), form1());
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
