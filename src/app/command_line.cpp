/*
 * Turns the argument list into one CommandLine value that says what to do, and itself prints
 * nothing and opens no file. readCommandLine() parses once and then goes through the cases in a
 * fixed order: help and version, parse errors, report, analysis, and last the normal start with a
 * window. The first case that applies returns, so later ones may count on the earlier ones being
 * absent. Mistakes go through failure(), which gives them the same shape and the same pointer to
 * the help.
 */
#include "app/command_line.h"

#include "core/app/data_folder.h"
#include "core/app/numbers.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace kov {

namespace {

// One row of the help text. The rows are printed in the order they are listed, and the parser does
// not use them.
struct OptionText {
  QString names;
  QString description;
};

// The slash is part of the comparison so that a sibling folder is not taken for the home folder.
// With home /home/ana, /home/ana/dados becomes ~/dados, while /home/ana2/dados stays as it is. The
// home folder itself also stays written in full.
QString homeAsTilde(const QString &path) {
  const QString home = QDir::homePath();
  return path.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + path.mid(home.size()) : path;
}

// Builds the whole help page by hand, in Portuguese, with the program's name put in wherever %1
// stands. The data folder shown is the one in force at the moment of the call. Option names are
// padded to 22 characters to line up the descriptions, so a longer name would push its own
// description to the right.
QString helpText(const QString &program) {
  const QList<OptionText> options = {
      {QStringLiteral("-h, --help"), QStringLiteral("Mostra esta ajuda e termina.")},
      {QStringLiteral("-v, --version"), QStringLiteral("Mostra a versão do programa e termina.")},
      {QStringLiteral("--analyse"),
       QStringLiteral("Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os da "
                      "importação) sem abrir a janela: grava <nome>-Resultados.csv de cada um e mostra "
                      "uma tabela resumo.")},
      {QStringLiteral("--trays <N>"), QStringLiteral("Número de coletores dos arquivos de massas.")},
      {QStringLiteral("--repetitions <R>"), QStringLiteral("Número de repetições dos arquivos de massas.")},
      {QStringLiteral("--passes <P>"), QStringLiteral("Número de passadas dos arquivos de massas.")},
      {QStringLiteral("--tray-width <cm>"), QStringLiteral("Largura do coletor dos arquivos de massas, em cm.")},
      {QStringLiteral("--cv-limit <%>"),
       QStringLiteral("Limite de CV para as melhores larguras (sem esta opção: sem limite).")},
      {QStringLiteral("--output <pasta>"),
       QStringLiteral("Pasta dos arquivos de resultados (sem esta opção: a pasta atual).")},
      {QStringLiteral("--report <ensaio>"),
       QStringLiteral("Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, sem "
                      "abrir a janela.")},
      {QStringLiteral("--data-dir <pasta>"),
       QStringLiteral("Usa <pasta> como pasta de dados (banco de dados, modelo do relatório, gráficos e "
                      "guias). Sem esta opção: %1")
           .arg(QDir::toNativeSeparators(homeAsTilde(DataFolder::root())))},
  };
  QString text = QStringLiteral("Uso: %1 [opções] [ENSAIO]\n"
                                "     %1 --analyse [opções] ARQUIVO...\n"
                                "     %1 --report ENSAIO --output PDF\n\n"
                                "Kovantel 4.0: testes de distribuição transversal de distribuidores de "
                                "fertilizantes. Dado um ENSAIO (.kovantel), o programa abre com ele.\n\nOpções:\n")
                     .arg(program);
  for (const OptionText &option : options)
    text += QStringLiteral("  %1%2\n").arg(option.names.leftJustified(22), option.description);
  text += QStringLiteral("\nExemplos:\n  %1 --report ensaio.kovantel --output relatorio.pdf\n  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 "
                         "--cv-limit 15 --output resultados ensaio1.csv ensaio2.csv > resumo.csv\n")
              .arg(program);
  return text;
}

// Both texts go into one arg() call, which fills the places in a single pass. A user's argument
// that contains %1 or %2 is therefore shown as typed and not replaced in turn.
CommandLine failure(const QString &program, const QString &what) {
  return {CommandLine::Action::Fail,
          QStringLiteral("%1: %2\nUse \"%1 --help\" para ver as opções.\n").arg(program, what), QString(), {}, {}, {}, {}};
}

}  // namespace

// Looks through the plain list without a parser and reports no mistakes; readCommandLine() does
// that. The first entry is skipped because it is the program's own name.
bool asksForAnalysis(const QStringList &arguments) {
  const QStringList rest = arguments.mid(1);
  return rest.contains(QStringLiteral("--analyse")) || rest.contains(QStringLiteral("--report"));
}

QString programVersion() { return QStringLiteral("4.0"); }

CommandLine readCommandLine(const QStringList &arguments) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("Kovantel4_Desktop") : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  // The options carry no descriptions because helpText() writes them. A value name such as "pasta"
  // still matters: it is what tells the parser that the option takes a value.
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("pasta"));
  const QCommandLineOption analyse(QStringLiteral("analyse"));
  const QCommandLineOption report(QStringLiteral("report"), QString(), QStringLiteral("ensaio"));
  const QCommandLineOption trays(QStringLiteral("trays"), QString(), QStringLiteral("N"));
  const QCommandLineOption repetitions(QStringLiteral("repetitions"), QString(), QStringLiteral("R"));
  const QCommandLineOption passes(QStringLiteral("passes"), QString(), QStringLiteral("P"));
  const QCommandLineOption trayWidth(QStringLiteral("tray-width"), QString(), QStringLiteral("cm"));
  const QCommandLineOption cvLimit(QStringLiteral("cv-limit"), QString(), QStringLiteral("pct"));
  const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("pasta"));
  const QList<QCommandLineOption> batchOptions = {trays, repetitions, passes, trayWidth, cvLimit, output};
  parser.addOptions({help, version, dataDir, analyse, report});
  parser.addOptions(batchOptions);
  // parse() only reports success, where process() would print its own message and end the program.
  // The result is kept for later so that help and version can be answered first, even on a line
  // with mistakes. When both are given, help wins.
  const bool parsed = parser.parse(arguments);

  if (parser.isSet(help)) return {CommandLine::Action::Print, helpText(program), QString(), {}, {}, {}, {}};
  if (parser.isSet(version))
    return {CommandLine::Action::Print, QStringLiteral("Kovantel4_Desktop %1\n").arg(programVersion()), QString(), {}, {}, {}, {}};
  // Tested before the parse result, because an unknown option makes parsing fail too and deserves
  // the more exact message. The parser gives names without dashes, so they are put back by length:
  // "x" is shown as -x and "foo" as --foo.
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    return failure(program, QStringLiteral("opção desconhecida \"%1%2\"")
                                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
  }
  // The only other way parsing fails: an option that takes a value at the end, without it.
  if (!parsed) {
    for (const QString &name : {QStringLiteral("data-dir"), QStringLiteral("output")})
      if (arguments.constLast() == QStringLiteral("--") + name)
        return failure(program, QStringLiteral("falta o nome da pasta depois de --%1").arg(name));
    return failure(program, QStringLiteral("falta o valor depois de %1").arg(arguments.constLast()));
  }
  // A report takes its test from the option's own value, so a loose argument has no meaning here
  // and is refused. The PDF name comes from --output, which the analysis uses for a folder
  // instead.
  if (parser.isSet(report)) {
    if (parser.isSet(analyse)) return failure(program, QStringLiteral("use --analyse ou --report, não os dois"));
    if (!parser.positionalArguments().isEmpty())
      return failure(program, QStringLiteral("argumento inesperado \"%1\"").arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(output) || parser.value(output).isEmpty())
      return failure(program, QStringLiteral("--report precisa de --output com o nome do PDF"));
    CommandLine line;
    line.action = CommandLine::Action::Report;
    line.reportTest = parser.value(report);
    line.reportPdf = parser.value(output);
    if (parser.isSet(dataDir)) line.dataDir = QDir::cleanPath(QFileInfo(parser.value(dataDir)).absoluteFilePath());
    return line;
  }
  if (parser.isSet(analyse)) {
    CommandLine line;
    line.action = CommandLine::Action::Analyse;
    BatchRequest &batch = line.batch;
    batch.files = parser.positionalArguments();
    if (batch.files.isEmpty()) return failure(program, QStringLiteral("--analyse precisa de ao menos um arquivo"));
    const QList<QCommandLineOption> setupOptions = {trays, repetitions, passes, trayWidth};
    // The four setup options count as one unit. Giving only --trays and --passes makes 2 and is
    // refused; 0 leaves batch.setup untouched, and 4 fills it with the texts as typed, without
    // checking here that they are numbers.
    int given = 0;
    for (const QCommandLineOption &option : setupOptions) given += parser.isSet(option) ? 1 : 0;
    if (given != 0 && given != 4)
      return failure(program, QStringLiteral("dê as quatro opções --trays, --repetitions, --passes e --tray-width, "
                                             "ou nenhuma"));
    if (given == 4)
      batch.setup = SetupTexts{parser.value(trays), parser.value(repetitions), parser.value(passes),
                               parser.value(trayWidth)};
    // Without the option this is an empty text, which stands for no limit. The number check
    // therefore depends on isSet(), or each analysis without a limit would be refused. The text
    // itself is passed on, not the parsed number.
    batch.cvLimit = parser.value(cvLimit);
    if (parser.isSet(cvLimit) && !parseDecimalField(batch.cvLimit))
      return failure(program, QStringLiteral("o limite de CV \"%1\" não é um número").arg(batch.cvLimit));
    batch.outputDir = parser.value(output);
    if (parser.isSet(dataDir)) line.dataDir = QDir::cleanPath(QFileInfo(parser.value(dataDir)).absoluteFilePath());
    return line;
  }
  // Neither --analyse nor --report is set from here on, so an option such as --trays 30 would have
  // no effect. It is refused rather than silently ignored.
  for (const QCommandLineOption &option : batchOptions)
    if (parser.isSet(option))
      return failure(program, QStringLiteral("a opção --%1 só vale com --analyse").arg(option.names().constFirst()));
  // One test file may be given, to be opened in the window.
  if (parser.positionalArguments().size() > 1)
    return failure(program, QStringLiteral("argumento inesperado \"%1\"; o programa abre um ensaio por vez")
                                .arg(parser.positionalArguments().at(1)));
  CommandLine line;
  if (parser.isSet(dataDir)) {
    // An empty name can arrive although the option is set, as with --data-dir "", and is caught
    // before it is made into a path. From /home/ana, the name dados/../campo becomes
    // /home/ana/campo.
    const QString folder = parser.value(dataDir);
    if (folder.isEmpty()) return failure(program, QStringLiteral("falta o nome da pasta depois de --data-dir"));
    line.dataDir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  }
  // Made absolute against the current folder now, so the path still holds if that folder changes
  // later. Whether the file exists is not checked here.
  if (!parser.positionalArguments().isEmpty())
    line.testFile = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
  return line;
}

}  // namespace kov
