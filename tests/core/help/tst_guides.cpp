/*
 * Installs the program's guides and default files into a temporary data folder and checks what
 * arrives there. Names, byte-for-byte equality with the built-in resources and the keeping of a
 * file already present are checked through Qt alone. What the PDFs say and show is read with the
 * poppler command-line tools, whose output is searched for titles, phrases, captions and picture
 * counts. The tests share no state: each creates its folder first, then installs, then asks
 * DataFolder for the paths.
 */
#include "core/app/data_folder.h"
#include "core/export/default_files.h"
#include "core/help/guides.h"
#include "kov_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace kov;

namespace {

// Blocks until the tool ends or QProcess's default wait of 30 seconds runs out, and returns
// standard output alone. Neither the exit code nor the error output is reported, so a tool that
// fails to start gives an empty string, and the callers notice it by the text they then miss.
QString runTool(const QString &tool, const QStringList &args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestGuides : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void sixGuidesUnderTheirNames();
  void installedGuidesAreReadablePdfs_data();
  void installedGuidesAreReadablePdfs();
  void installedFilesAreTheProgramsOwn();
  void installKeepsExistingFiles();
  void guidesTellTheImportSeparatorRule_data();
  void guidesTellTheImportSeparatorRule();
  void guidesShowTheScreensTheyExplain_data();
  void guidesShowTheScreensTheyExplain();
};

void TestGuides::sixGuidesUnderTheirNames() {
  // The comparison covers order as well as spelling, so reordering the guides fails here too.
  QCOMPARE(guideFileNames(),
           (QStringList{"Aspectos teóricos.pdf", "Inserção de dados.pdf", "Simulação.pdf",
                        "Cadastro do Teste de Campo.pdf", "Resultado e Gráficos.pdf", "Relatório de Exportação.pdf"}));
  test::TempDataFolder folder;
  QVERIFY(installDefaultFiles());
  for (const QString &name : guideFileNames()) QVERIFY2(QFile::exists(DataFolder::guidePath(name)), qPrintable(name));
  QVERIFY(QFile::exists(DataFolder::reportTemplatePath()));
}

// Each guide in each language under its title, its pages numbered in its
// language.
void TestGuides::installedGuidesAreReadablePdfs_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("firstPage");
  // The titles stand in the order of guideFileNames() for the same language, because the loop
  // below pairs them by index. In pageWords, %1 is left open for the page count, known once the
  // PDF has been read.
  const struct {
    const char *language, *pageWords;
    QStringList titles;
  } languages[] = {
      {"pt", "Página 1 de %1",
       {"Aspectos teóricos", "Inserção de dados", "Simulação", "Cadastro do Teste de Campo", "Resultado e Gráficos",
        "Relatório de Exportação"}},
      {"en", "Page 1 of %1",
       {"Theoretical background", "Entering data", "Simulation", "Setting up the field test", "Results and charts",
        "Report and export"}},
      {"es", "Página 1 de %1",
       {"Aspectos teóricos", "Ingreso de datos", "Simulación", "Carga del ensayo de campo", "Resultados y gráficos",
        "Informe y exportación"}},
  };
  for (const auto &l : languages) {
    const QStringList files = guideFileNames(QString::fromLatin1(l.language));
    // Checked before the loop, which indexes titles by the position of a file; a list of another
    // length ends the function here.
    QCOMPARE(files.size(), l.titles.size());
    for (int i = 0; i < files.size(); ++i)
      QTest::addRow("%s %s", l.language, qPrintable(l.titles[i]))
          << l.language << files[i] << l.titles[i] << QString::fromUtf8(l.pageWords);
  }
}

void TestGuides::installedGuidesAreReadablePdfs() {
  // One tool stands for the package: pdfinfo, used below, comes with poppler-utils as pdftotext
  // does.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("poppler-utils not installed");
  QFETCH(QString, language);
  QFETCH(QString, file);
  QFETCH(QString, heading);
  QFETCH(QString, firstPage);
  test::TempDataFolder folder;
  QVERIFY(installGuides(nullptr, language));
  const QString path = DataFolder::guidePath(file);
  QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
  const QString info = runTool("pdfinfo", {path});
  // Without a match the capture is empty and toInt() gives 0, so missing pdfinfo output fails the
  // next check. A line "Pages: 12" gives 12, and the text must then hold "Página 1 de 12" in a
  // Portuguese guide.
  const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
  QVERIFY2(pages >= 2, qPrintable(info));
  // The "-" sends the text to standard output. simplified() turns line breaks and runs of spaces
  // into single spaces, so a heading or phrase that wraps in the PDF is still found.
  const QString text = runTool("pdftotext", {path, "-"}).simplified();
  // Case is ignored for the heading on the page, while the document's Title property below must
  // match exactly.
  QVERIFY2(text.contains(heading, Qt::CaseInsensitive), qPrintable(text.left(300)));
  QVERIFY(text.contains(firstPage.arg(pages)));
  // The dot does not match a line break, so the capture ends with the Title line; trimmed() drops
  // what blank space is left at its end.
  QCOMPARE(QRegularExpression("Title:\\s+(.*)").match(info).captured(1).trimmed(), heading);
}

void TestGuides::installedFilesAreTheProgramsOwn() {
  test::TempDataFolder folder;
  QVERIFY(installDefaultFiles());
  // Two parallel lists: the installed file at index i is compared with the resource at index i, so
  // both must grow together.
  QStringList installed{DataFolder::reportTemplatePath()}, own{defaultReportTemplateResource()};
  for (const QString &name : guideFileNames()) {
    installed << DataFolder::guidePath(name);
    own << guideResource(name);
  }
  for (int i = 0; i < installed.size(); ++i) {
    QFile copy(installed[i]), original(own[i]);
    QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // The program's copy is read after the install gave back what it had read of it.
    const QByteArray bytes = original.readAll();
    // The size bound keeps two empty or stub files from passing as equal.
    QVERIFY2(bytes.size() > 1000 && copy.readAll() == bytes, qPrintable(installed[i]));
  }
}

void TestGuides::installKeepsExistingFiles() {
  test::TempDataFolder folder;
  const QString path = DataFolder::guidePath("Simulação.pdf");
  QFile own(path);
  QVERIFY(own.open(QIODevice::WriteOnly));
  own.write("meu guia");
  // Closing flushes the text to disk before the install looks at the folder, and lets the same
  // QFile be opened again for reading from its start.
  own.close();
  // Finding a file already in place counts as success, not as a failed install.
  QVERIFY(installGuides());
  QVERIFY(own.open(QIODevice::ReadOnly));
  QCOMPARE(own.readAll(), QByteArray("meu guia"));
  // Another guide did arrive, so the kept file is not merely the result of an install that wrote
  // nothing.
  QVERIFY(QFile::exists(DataFolder::guidePath("Aspectos teóricos.pdf")));
}

// A line with ";" or TAB keeps its decimal commas, so the program's own
// DadosColetados.csv reads back; the guides must not say otherwise.
void TestGuides::guidesTellTheImportSeparatorRule_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QStringList>("says");
  QTest::addColumn<QString>("mustNotSay");
  // In the first example ";" separates, so "3;12,5;13" has three fields: tray 3, then 12,5 and 13.
  // With commas alone, "3,12,5,13" has four: tray 3, then 12, 5 and 13.
  QTest::newRow("data entry") << "Inserção de dados.pdf"
                              << QStringList{"só esses dois caracteres separam os campos",
                                             "3;12,5;13 coloca 12,5 e 13 no coletor 3",
                                             "cada vírgula separa um campo: 3,12,5,13 é lido como 12, 5 e 13"}
                              << "";
  QTest::newRow("export") << "Relatório de Exportação.pdf"
                          << QStringList{"volta exatamente à mesma grade, também com vírgula decimal"}
                          << "também separa campos na vírgula";
  QTest::newRow("simulation") << "Simulação.pdf" << QStringList{"DadosColetados.csv serve como está"}
                              << "";
}

void TestGuides::guidesTellTheImportSeparatorRule() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("poppler-utils not installed");
  QFETCH(QString, file);
  QFETCH(QStringList, says);
  QFETCH(QString, mustNotSay);
  test::TempDataFolder folder;
  QVERIFY(installGuides());
  const QString text = runTool("pdftotext", {DataFolder::guidePath(file), "-"}).simplified();
  for (const QString &phrase : says) QVERIFY2(text.contains(phrase), qPrintable(phrase));
  // contains() finds an empty string in any text, so a row that forbids nothing has to skip this
  // check.
  if (!mustNotSay.isEmpty()) QVERIFY2(!text.contains(mustNotSay), qPrintable(mustNotSay));
}

// Each guide that explains a screen shows the program's own picture of it,
// with its caption; the theory guide has drawings only.
void TestGuides::guidesShowTheScreensTheyExplain_data() {
  // The picture count is a minimum, and a caption may be just the beginning of the one printed.
  // Rows with an empty caption list check the count alone. English and Spanish files carry their
  // language's subfolder in the name, which must agree with the language column.
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("pictures");
  QTest::addColumn<QStringList>("captions");
  QTest::newRow("setup") << "pt" << "Cadastro do Teste de Campo.pdf" << 4
                         << QStringList{"Figura 2 – A tela de cadastro preenchida", "Figura 4 – O planejador"};
  QTest::newRow("data entry") << "pt" << "Inserção de dados.pdf" << 1
                              << QStringList{"Figura 1 – A tela Entrada de Dados com as massas"};
  QTest::newRow("results") << "pt" << "Resultado e Gráficos.pdf" << 4
                           << QStringList{"Figura 1 – A tabela Coeficiente de Variação", "Figura 2 – O Gráfico Perfil",
                                          "Figura 4 – O Gráfico CV com o limite de 15 %"};
  QTest::newRow("simulation") << "pt" << "Simulação.pdf" << 2
                              << QStringList{"Figura 1 – A tela de simulação", "Figura 2 – A simulação com uma camada"};
  QTest::newRow("export") << "pt" << "Relatório de Exportação.pdf" << 2
                          << QStringList{"Figura 1 – A tela Exportação", "Figura 2 – A visualização do Relatório Geral"};
  QTest::newRow("theory") << "pt" << "Aspectos teóricos.pdf" << 5 << QStringList{};
  // In English and Spanish, with the program's pictures in the language.
  QTest::newRow("results, English")
      << "en" << "en/Results and charts.pdf" << 4
      << QStringList{"Figure 1 – The Coefficient of variation table", "Figure 2 – The Profile chart"};
  QTest::newRow("export, English") << "en" << "en/Report and export.pdf" << 2
                                   << QStringList{"Figure 1 – The Export screen"};
  QTest::newRow("data entry, Spanish") << "es" << "es/Ingreso de datos.pdf" << 3
                                       << QStringList{"Figura 1 – La pantalla Ingreso de datos"};
  QTest::newRow("simulation, Spanish") << "es" << "es/Simulación.pdf" << 2
                                       << QStringList{"Figura 2 – La simulación con una capa"};
  QTest::newRow("theory, Spanish") << "es" << "es/Aspectos teóricos.pdf" << 5 << QStringList{};
}

void TestGuides::guidesShowTheScreensTheyExplain() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) QSKIP("poppler-utils not installed");
  QFETCH(QString, language);
  QFETCH(QString, file);
  QFETCH(int, pictures);
  QFETCH(QStringList, captions);
  test::TempDataFolder folder;
  QVERIFY(installGuides(nullptr, language));
  const QString path = DataFolder::guidePath(file);
  // pdfimages -list: two header lines, then one line per picture on a page
  // (a picture moved to the next page may be listed on both).
  const QStringList list = runTool("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
  // Four pictures need at least six lines. The size is signed, so empty output gives -2 and fails
  // instead of wrapping round to a large number.
  QVERIFY2(list.size() - 2 >= pictures, qPrintable(list.join('\n')));
  const QString text = runTool("pdftotext", {path, "-"}).simplified();
  for (const QString &caption : captions) QVERIFY2(text.contains(caption), qPrintable(caption));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestGuides)
#include "tst_guides.moc"
