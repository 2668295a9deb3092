// The command line: help and version texts, the data folder option, and the
// one-line mistakes for anything the program does not know.

#include "app/command_line.h"
#include "app/startup.h"

#include <QDir>
#include <QtTest>

using namespace kov;
using Action = CommandLine::Action;
// QTest keeps table cells as variants, so Action has to be declared as a metatype before
// addColumn<Action> and QFETCH use it. The macro must stand at file scope, outside the test class.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs once, before the first test. The help quotes the default data folder as
  // ~/.local/share/..., so both variables are pinned to a home and a data home below it; otherwise
  // the expected text would depend on the account that runs the test. They are set before
  // nameApplication() so that whatever reads them later sees the pinned values.
  void initTestCase() {
    qputenv("HOME", "/home/ana");
    qputenv("XDG_DATA_HOME", "/home/ana/.local/share");
    nameApplication();
  }
  void helpListsEveryOption();
  void arguments_data();
  void arguments();
  void testFileToOpen();
  void workbooksOnlyWithTheAnalysis();
};

// Compares the whole help text character by character, so a new option, another wording or a moved
// blank line has to be changed here as well.
void TestCommandLine::helpListsEveryOption() {
  // The first entry is the program's path. Its last part, kovantel4-desktop, is the name the usage
  // lines and the mistakes show.
  const CommandLine line = readCommandLine({"/usr/bin/kovantel4-desktop", "--help"});
  QCOMPARE(line.action, Action::Print);
  QCOMPARE(line.text,
           QStringLiteral(
               "Uso: kovantel4-desktop [opções] [ENSAIO]\n"
               "     kovantel4-desktop --analyse [opções] [--] ARQUIVO...\n"
               "     kovantel4-desktop --report ENSAIO --output PDF\n\n"
               "Kovantel 4.0: testes de distribuição transversal de distribuidores de fertilizantes. Dado um ENSAIO (.kovantel), o "
               "programa abre com ele.\n\n"
               "Opções:\n"
               "  -h, --help            Mostra esta ajuda e termina.\n"
               "  -v, --version         Mostra a versão do programa e termina.\n"
               "  --analyse             Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os "
               "da importação) sem abrir a janela: grava <nome>-Resultados.csv de cada um assim que ele é analisado e "
               "mostra uma tabela resumo.\n"
               "  --trays <N>           Número de coletores dos arquivos de massas.\n"
               "  --repetitions <R>     Número de repetições dos arquivos de massas.\n"
               "  --passes <P>          Número de passadas dos arquivos de massas.\n"
               "  --tray-width <cm>     Largura do coletor dos arquivos de massas, em cm.\n"
               "  --cv-limit <%>        Limite de CV para as melhores larguras de todos os arquivos (sem esta opção: o "
               "limite salvo em cada ensaio; nenhum para os arquivos de massas).\n"
               "  --interpolate         Preenche os coletores vazios como \"Interpolar\" na janela antes de analisar.\n"
               "  --xlsx                Com --analyse, grava também <nome>-Planilha.xlsx de cada arquivo, ao lado do "
               "seu arquivo de resultados (ensaio, massas, resultados, melhores larguras, perfil e doses), e "
               "Resumo.xlsx com a tabela resumo na pasta de resultados.\n"
               "  --output <pasta>      Pasta dos arquivos de resultados (sem esta opção: a pasta atual). Arquivos de "
               "pastas diferentes têm os resultados em subpastas com os nomes das suas pastas.\n"
               "  --report <ensaio>     Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, "
               "sem abrir a janela.\n"
               "  --data-dir <pasta>    Usa <pasta> como pasta de dados (banco de dados, modelo do relatório, "
               "gráficos e guias). Sem esta opção: ~/.local/share/Kovantel/Kovantel4_Desktop\n"
               "  --language <idioma>   Idioma da janela, de --report e de --analyse: pt (Português), en (English) ou "
               "es (Español). Sem esta opção: o escolhido na tela Ajuda ou, sem escolha, o do sistema (LANGUAGE, "
               "LC_ALL, LC_MESSAGES, LANG); português quando o programa não tem esse idioma. Números e datas seguem "
               "sempre o formato do sistema.\n"
               "  --                    Termina as opções: o que vem depois são nomes de arquivos, mesmo que comecem "
               "com \"-\".\n"
               "\nSaída de --analyse: 0 quando todos os arquivos foram analisados e gravados; 1 quando algum falhou; 2 "
               "quando nada foi analisado, por um erro nas opções ou porque dois arquivos teriam o mesmo arquivo de "
               "resultados.\n"
               "\nExemplos:\n"
               "  kovantel4-desktop --report ensaio.kovantel --output relatorio.pdf\n"
               "  kovantel4-desktop --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 --cv-limit 15 "
               "--output resultados ensaio1.csv ensaio2.csv > resumo.csv\n"));
}

// Each row holds the arguments without the program's path, then the expected action, text and data
// folder. Fail rows expect an empty data folder.
void TestCommandLine::arguments_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("dataDir");
  // The version line has the name Kovantel4_Desktop, not the kovantel4-desktop of the path passed
  // in.
  const QString version = "Kovantel4_Desktop 4.0\n";
  // Builds the full two-line text of a mistake: the program's name and what is wrong, then the
  // pointer to --help. The final newline is part of the comparison.
  const auto mistake = [](const QString &what) {
    return "kovantel4-desktop: " + what + "\nUse \"kovantel4-desktop --help\" para ver as opções.\n";
  };
  // An empty line is a normal start: nothing to print, and an empty dataDir stands for no folder
  // given.
  QTest::newRow("no arguments") << QStringList{} << Action::Run << "" << "";
  QTest::newRow("--version") << QStringList{"--version"} << Action::Print << version << "";
  QTest::newRow("-v") << QStringList{"-v"} << Action::Print << version << "";
  // The unknown option comes first and --version still decides the outcome, so a mistake must not
  // end the reading before the rest of the line has been looked at.
  QTest::newRow("version wins over a mistake") << QStringList{"--bogus", "--version"} << Action::Print << version
                                               << "";
  QTest::newRow("-h") << QStringList{"-h"} << Action::Print << "Uso: kovantel4-desktop [opções] [ENSAIO]" << "";
  // The trailing slash is dropped: /media/pen/Kovantel/ becomes /media/pen/Kovantel, the same
  // value that the form with = gives in the next row.
  QTest::newRow("absolute folder") << QStringList{"--data-dir", "/media/pen/Kovantel/"} << Action::Run << ""
                                   << "/media/pen/Kovantel";
  QTest::newRow("with =") << QStringList{"--data-dir=/media/pen/Kovantel"} << Action::Run << ""
                          << "/media/pen/Kovantel";
  // A relative folder is made absolute from the current directory and its dot segments are
  // resolved, so pen/../dados ends as dados directly below the current directory.
  QTest::newRow("relative folder") << QStringList{"--data-dir", "pen/../dados"} << Action::Run << ""
                                   << QDir::current().filePath("dados");
  QTest::newRow("unknown long option") << QStringList{"--bogus"} << Action::Fail
                                       << mistake("opção desconhecida \"--bogus\"") << "";
  // An unknown option with a single dash gets a longer message than a long one, because -x could
  // also be meant as a file name; the hint tells how to pass such a name after --.
  QTest::newRow("unknown short option") << QStringList{"-x"} << Action::Fail
                                        << mistake("opção desconhecida \"-x\" (para dar um arquivo cujo nome começa com \"-\", ponha -- "
                                                   "antes dos nomes dos arquivos)")
                                        << "";
  QTest::newRow("folder missing") << QStringList{"--data-dir"} << Action::Fail
                                  << mistake("falta o nome da pasta depois de --data-dir") << "";
  // An empty value after = counts as a missing folder, with the same message as no value at all.
  // It does not fall back to the default folder.
  QTest::newRow("folder empty") << QStringList{"--data-dir="} << Action::Fail
                                << mistake("falta o nome da pasta depois de --data-dir") << "";
  // The first name is accepted as the test to open; the message names the second one, b.kovantel,
  // as the argument too many.
  QTest::newRow("two files") << QStringList{"a.kovantel", "b.kovantel"} << Action::Fail
                             << mistake("argumento inesperado \"b.kovantel\"; o programa abre um ensaio por vez")
                             << "";
}

// The word after --data-dir is its value and not the file to open, so /media/pen goes to dataDir
// and the next argument to testFile. The relative file name is resolved from the current
// directory, not from the data folder given beside it.
void TestCommandLine::testFileToOpen() {
  const CommandLine line = readCommandLine({"/usr/bin/kovantel4-desktop", "--data-dir", "/media/pen", "ensaios/a.kovantel"});
  QCOMPARE(line.action, Action::Run);
  QCOMPARE(line.testFile, QDir::current().filePath("ensaios/a.kovantel"));
  QCOMPARE(line.dataDir, QStringLiteral("/media/pen"));
}

// --xlsx asks the analysis for workbooks, and means nothing without it.
void TestCommandLine::workbooksOnlyWithTheAnalysis() {
  const QString program = "/usr/bin/kovantel4-desktop";
  QVERIFY(readCommandLine({program, "--analyse", "--xlsx", "a.kovantel"}).batch.workbooks);
  // Without --xlsx the analysis runs with workbooks off; this is the default that the line above
  // is measured against.
  QVERIFY(!readCommandLine({program, "--analyse", "a.kovantel"}).batch.workbooks);
  // The file name alone would be a valid start, yet --xlsx without --analyse is reported as a
  // mistake instead of being ignored.
  QCOMPARE(readCommandLine({program, "--xlsx", "a.kovantel"}).text,
           "kovantel4-desktop: a opção --xlsx só vale com --analyse\nUse \"kovantel4-desktop --help\" para ver as "
           "opções.\n");
  // --xlsx is a plain switch. A value attached with = is refused even where the option itself is
  // allowed.
  QCOMPARE(readCommandLine({program, "--analyse", "--xlsx=sim", "a.kovantel"}).text,
           "kovantel4-desktop: a opção --xlsx não leva valor\nUse \"kovantel4-desktop --help\" para ver as opções.\n");
}

// Runs once for each row of arguments_data().
void TestCommandLine::arguments() {
  QFETCH(QStringList, args);
  QFETCH(Action, action);
  QFETCH(QString, text);
  QFETCH(QString, dataDir);
  // The program's path is put in front because readCommandLine() expects it as the first entry;
  // without it the row's first argument would take that place.
  const CommandLine line = readCommandLine(QStringList{"/usr/bin/kovantel4-desktop"} + args);
  QCOMPARE(line.action, action);
  // -h gives the whole help, compared in full above; its first line is enough here.
  if (QTest::currentDataTag() == QLatin1String("-h"))
    QCOMPARE(line.text.section('\n', 0, 0), text);
  else
    QCOMPARE(line.text, text);
  // Checked for every row, so a line that prints or fails must leave the folder as its row states.
  QCOMPARE(line.dataDir, dataDir);
}

// The tests need no window, so the main function creates a QCoreApplication and runs without a
// display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
