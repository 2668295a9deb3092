/*
 * Turns the argument list into one CommandLine that says what the program is to do. readWords()
 * first sorts the words into option values, positional words and the first mistake, without
 * judging what the values mean. readAsGiven() then checks the result in a fixed order, help and
 * version before mistakes, then report, analysis and window, and returns at the first answer.
 * readCommandLine() wraps this and, when the answer is a text to print, reads the words a second
 * time to recover the language and data folder. The Option enum indexes an array sized by the
 * option table, so the two must grow together.
 */
#include "app/command_line.h"

#include "core/app/data_folder.h"
#include "core/app/file_access.h"
#include "core/app/numbers.h"
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <iterator>
#include <optional>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  // Gives the struct a static tr() that looks texts up under "kov::app", so free functions can
  // translate. Translations are keyed by this context: another name here would leave these texts
  // untranslated until the catalogues follow.
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

// One row of the help. It is only printed: what the parser accepts comes from kOptions, so a new
// option needs a row in both. Names with a Portuguese placeholder such as "<pasta>" go through
// tr(), the others are the same in all languages.
struct OptionText {
  QString names;
  QString description;
};

// The slash is part of the comparison so that only whole folder names match: with the home
// "/home/u", "/home/u/data" becomes "~/data" while "/home/u2/data" stays as it is. The home folder
// itself, without a slash after it, is also left unchanged.
QString homeAsTilde(const QString &path) {
  const QString home = QDir::homePath();
  return path.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + path.mid(home.size()) : path;
}

QString helpText(const QString &program) {
  // Built on each call rather than kept static, so that tr() and the data folder shown follow the
  // language and folder in force at that moment.
  const QList<OptionText> options = {
      {QStringLiteral("-h, --help"), Texts::tr("Mostra esta ajuda e termina.")},
      {QStringLiteral("-v, --version"), Texts::tr("Mostra a versão do programa e termina.")},
      {QStringLiteral("--analyse"),
       Texts::tr("Analisa os ARQUIVOS dados (ensaios .kovantel ou arquivos de massas como os da "
                 "importação) sem abrir a janela: grava <nome>-Resultados.csv de cada um assim que "
                 "ele é analisado e mostra uma tabela resumo.")},
      {QStringLiteral("--trays <N>"), Texts::tr("Número de coletores dos arquivos de massas.")},
      {QStringLiteral("--repetitions <R>"), Texts::tr("Número de repetições dos arquivos de massas.")},
      {QStringLiteral("--passes <P>"), Texts::tr("Número de passadas dos arquivos de massas.")},
      {QStringLiteral("--tray-width <cm>"), Texts::tr("Largura do coletor dos arquivos de massas, em cm.")},
      {QStringLiteral("--cv-limit <%>"),
       Texts::tr("Limite de CV para as melhores larguras de todos os arquivos (sem esta opção: o "
                 "limite salvo em cada ensaio; nenhum para os arquivos de massas).")},
      {QStringLiteral("--interpolate"),
       Texts::tr("Preenche os coletores vazios como \"Interpolar\" na janela antes de analisar.")},
      {QStringLiteral("--xlsx"),
       Texts::tr("Com --analyse, grava também <nome>-Planilha.xlsx de cada arquivo, ao lado do seu "
                 "arquivo de resultados (ensaio, massas, resultados, melhores larguras, perfil e doses), e "
                 "Resumo.xlsx com a tabela resumo na pasta de resultados.")},
      {Texts::tr("--output <pasta>"),
       Texts::tr("Pasta dos arquivos de resultados (sem esta opção: a pasta atual). Arquivos de "
                 "pastas diferentes têm os resultados em subpastas com os nomes das suas pastas.")},
      {Texts::tr("--report <ensaio>"),
       Texts::tr("Grava o relatório de um ensaio salvo (.kovantel) no PDF dado por --output, sem "
                 "abrir a janela.")},
      {Texts::tr("--data-dir <pasta>"),
       Texts::tr("Usa <pasta> como pasta de dados (banco de dados, modelo do relatório, gráficos e "
                 "guias). Sem esta opção: %1")
           .arg(QDir::toNativeSeparators(homeAsTilde(DataFolder::root())))},
      {Texts::tr("--language <idioma>"),
       Texts::tr("Idioma da janela, de --report e de --analyse: pt (Português), en (English) ou es (Español). "
                 "Sem esta opção: o escolhido na tela Ajuda ou, sem escolha, o do sistema (LANGUAGE, LC_ALL, "
                 "LC_MESSAGES, LANG); português quando o programa não tem esse idioma. Números e datas seguem "
                 "sempre o formato do sistema.")},
      {QStringLiteral("--"),
       Texts::tr("Termina as opções: o que vem depois são nomes de arquivos, mesmo que comecem "
                 "com \"-\".")},
  };
  QString text = Texts::tr("Uso: %1 [opções] [ENSAIO]\n"
                           "     %1 --analyse [opções] [--] ARQUIVO...\n"
                           "     %1 --report ENSAIO --output PDF\n\n"
                           "Kovantel 4.0: testes de distribuição transversal de distribuidores de "
                           "fertilizantes. Dado um ENSAIO (.kovantel), o programa abre com ele.\n\nOpções:\n")
                     .arg(program);
  // Names are padded to 22 characters, and longer ones are not cut. Both texts go into one arg()
  // call, which substitutes in a single pass: a "%1" inside a description, for instance from a
  // folder's name, is not taken for a placeholder.
  for (const OptionText &option : options)
    text += QStringLiteral("  %1%2\n").arg(option.names.leftJustified(22), option.description);
  text += Texts::tr("\nSaída de --analyse: 0 quando todos os arquivos foram analisados e gravados; 1 quando "
                    "algum falhou; 2 quando nada foi analisado, por um erro nas opções ou porque dois "
                    "arquivos teriam o mesmo arquivo de resultados.\n");
  text += Texts::tr("\nExemplos:\n  %1 --report ensaio.kovantel --output relatorio.pdf\n"
                    "  %1 --analyse --trays 30 --repetitions 3 --passes 1 --tray-width 50 "
                    "--cv-limit 15 --output resultados ensaio1.csv ensaio2.csv > resumo.csv\n")
              .arg(program);
  return text;
}

// Starts from a fresh CommandLine, so whatever was read before the mistake is dropped;
// readCommandLine() puts the language and data folder back.
CommandLine failure(const QString &program, const QString &what) {
  CommandLine line;
  line.action = CommandLine::Action::Fail;
  // One arg() call with both values, because `what` may quote the user's own word: chained calls
  // would replace a "%2" typed on the command line.
  line.text = Texts::tr("%1: %2\nUse \"%1 --help\" para ver as opções.\n").arg(program, what);
  return line;
}

// A word of the command line as a message quotes it.
QString quoted(const QString &word) { return QLatin1Char('"') + printableExcerpt(word) + QLatin1Char('"'); }

// The options, GNU style: long names, a value after "=" or as the next word,
// "-h" and "-v" as the only short ones, "--" ending the options.
enum class Option { Help, Version, DataDir, Analyse, Report, Trays, Repetitions, Passes, TrayWidth, CvLimit, Output,
                    // The values count up from 0 and serve as indexes into Words::values, so they
                    // must stay without gaps or explicit numbers.
                    Interpolate, Xlsx, Language };

// How the parser knows an option: its name without the leading dashes, and whether it takes a
// value, which decides if the next word belongs to it.
struct OptionName {
  const char *name;
  Option option;
  bool takesValue;
};

// Needs exactly one row for each Option, since its length sizes Words::values: 14 rows allow the
// indexes 0 to 13, and Language is 13. An enum value without a row would index past the end. The
// order of the rows is free, as they are searched by name.
constexpr OptionName kOptions[] = {
    {"help", Option::Help, false},          {"version", Option::Version, false},
    {"data-dir", Option::DataDir, true},    {"analyse", Option::Analyse, false},
    {"report", Option::Report, true},       {"trays", Option::Trays, true},
    {"repetitions", Option::Repetitions, true}, {"passes", Option::Passes, true},
    {"tray-width", Option::TrayWidth, true}, {"cv-limit", Option::CvLimit, true},
    {"output", Option::Output, true},       {"interpolate", Option::Interpolate, false},
    {"xlsx", Option::Xlsx, false},          {"language", Option::Language, true},
};

// What the words say, before their meaning is checked. The last of an option
// given twice counts, as with GNU programs.
struct Words {
  // An empty optional means the option was not given. value() returns an empty string both for
  // that and for an option given as "--output=", so callers that must tell the two apart ask has()
  // as well.
  std::array<std::optional<QString>, std::size(kOptions)> values;  // an option without value holds ""
  QStringList positional;
  QString mistake;  // the first one
  bool has(Option o) const { return values[std::size_t(o)].has_value(); }
  QString value(Option o) const { return values[std::size_t(o)].value_or(QString()); }
  void set(Option o, const QString &value) { values[std::size_t(o)] = value; }
};

// Goes on after a mistake instead of stopping, so that --help, --version, --language and
// --data-dir are still found further along the line.
Words readWords(const QStringList &arguments) {
  Words words;
  // Later mistakes are often consequences of the first, so only that one is kept.
  const auto mistake = [&words](const QString &what) {
    if (words.mistake.isEmpty()) words.mistake = what;
  };
  bool optionsEnded = false;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString &word = arguments.at(i);
    // A lone "-" counts as a positional word, and so does everything after "--", whatever it
    // begins with.
    if (optionsEnded || word == QLatin1String("-") || !word.startsWith(QLatin1Char('-'))) {
      words.positional << word;
      continue;
    }
    if (word == QLatin1String("--")) {
      optionsEnded = true;
      continue;
    }
    if (word == QLatin1String("-h")) {
      words.set(Option::Help, QString());
      continue;
    }
    if (word == QLatin1String("-v")) {
      words.set(Option::Version, QString());
      continue;
    }
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    // For "--trays=30" the "=" is at 7, so the name is the 5 characters from 2, "trays", and the
    // value below starts at 8, "30". Without "=", the length -1 takes the rest of the word. A word
    // with a single dash gets an empty name and so ends up as unknown.
    const QString name = word.startsWith(QLatin1String("--")) ? word.mid(2, equals < 0 ? -1 : equals - 2) : QString();
    const OptionName *known = nullptr;
    for (const OptionName &option : kOptions)
      if (!name.isEmpty() && name == QLatin1String(option.name)) known = &option;
    if (!known) {
      // A file name that begins with "-" (a shell pattern gives them) reads as
      // an option: for a word that may be one, the hint says how to give it.
      const bool mayBeAFile = !word.startsWith(QLatin1String("--")) || word.contains(QLatin1Char('.')) ||
                              word.contains(QLatin1Char('/'));
      mistake(Texts::tr("opção desconhecida %1").arg(quoted(word)) +
              (mayBeAFile ? Texts::tr(" (para dar um arquivo cujo nome começa com \"-\", ponha -- antes dos "
                                      "nomes dos arquivos)")
                          : QString()));
      continue;
    }
    // The option is set even when it wrongly carries a value, so "--help=x" still prints the help:
    // readAsGiven() looks at help before mistakes.
    if (!known->takesValue) {
      if (equals >= 0) mistake(Texts::tr("a opção --%1 não leva valor").arg(name));
      words.set(known->option, QString());
    } else if (equals >= 0) {
      words.set(known->option, word.mid(equals + 1));
    } else if (i + 1 < arguments.size()) {
      // The next word is taken as the value whatever it looks like, even if it begins with "-",
      // and the increment keeps the loop from reading it again as a word of its own.
      words.set(known->option, arguments.at(++i));
    } else if (known->option == Option::DataDir || known->option == Option::Output) {
      mistake(Texts::tr("falta o nome da pasta depois de --%1").arg(name));
    } else {
      mistake(Texts::tr("falta o valor depois de --%1").arg(name));
    }
  }
  return words;
}

// Resolves a relative folder against the current directory at this moment and removes "." and ".."
// parts, so a later change of directory does not move it.
QString absoluteFolder(const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// The setup options checked one by one with the setup screen's rules, so the
// message names the option that is wrong.
QString setupMistake(const Words &words) {
  struct Field {
    Option option;
    const char *name;
  };
  const Field fields[] = {{Option::Trays, "trays"}, {Option::Repetitions, "repetitions"},
                          {Option::Passes, "passes"}, {Option::TrayWidth, "tray-width"}};
  // Each round puts one given value among three fields that hold "1", so a refusal can be blamed
  // on that option. `texts` must list its fields in the same order as `fields`, or the message
  // would name the wrong option.
  for (int i = 0; i < 4; ++i) {
    SetupTexts alone{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    QString *texts[] = {&alone.collectors, &alone.repetitions, &alone.passes, &alone.width};
    *texts[i] = words.value(fields[i].option);
    const SetupValidation valid = validateSetup(alone, SetupAction::Import);
    if (!valid.ok())
      return QStringLiteral("--%1 %2: %3")
          .arg(QLatin1String(fields[i].name), quoted(words.value(fields[i].option)), printableExcerpt(valid.message, 200));
  }
  return QString();
}

}  // namespace

// Works on the raw words, without readWords(), and reports no mistakes. Both spellings count, with
// and without "=", but the name must match in full: "--reports" does not.
bool asksForAnalysis(const QStringList &arguments) {
  for (int i = 1; i < arguments.size(); ++i) {
    const QString &word = arguments.at(i);
    // Words after "--" are file names, so a file called "--report" does not count as a request.
    if (word == QLatin1String("--")) break;
    if (word == QLatin1String("--analyse") || word.startsWith(QLatin1String("--analyse=")) ||
        word == QLatin1String("--report") || word.startsWith(QLatin1String("--report=")))
      return true;
  }
  return false;
}

QString programVersion() { return QStringLiteral("4.0"); }

namespace {

// The order of the checks is the order of precedence. Help beats version, and both beat any
// mistake; mistakes in the words come before mistakes in their values. Past the report and
// analysis branches, only a plain start with at most one test file is left.
CommandLine readAsGiven(const QStringList &arguments) {
  // Only the file name of the first argument is used in messages, without its folder; an empty
  // list falls back to a fixed name.
  const QString program =
      arguments.isEmpty() ? QStringLiteral("Kovantel4_Desktop") : QFileInfo(arguments.first()).fileName();
  const Words words = readWords(arguments);
  if (words.has(Option::Help)) {
    CommandLine line;
    line.action = CommandLine::Action::Print;
    line.text = helpText(program);
    return line;
  }
  if (words.has(Option::Version)) {
    CommandLine line;
    line.action = CommandLine::Action::Print;
    line.text = QStringLiteral("Kovantel4_Desktop %1\n").arg(programVersion());
    return line;
  }
  if (!words.mistake.isEmpty()) return failure(program, words.mistake);
  // readWords() reports a missing value only when no word follows. "--data-dir=" or an empty
  // quoted word gets through it and is refused here, since an empty dataDir would mean the default
  // folder.
  if (words.has(Option::DataDir) && words.value(Option::DataDir).isEmpty())
    return failure(program, Texts::tr("falta o nome da pasta depois de --data-dir"));

  CommandLine line;
  if (words.has(Option::DataDir)) line.dataDir = absoluteFolder(words.value(Option::DataDir));
  if (words.has(Option::Language)) {
    line.language = words.value(Option::Language);
    if (!programLanguages().contains(line.language))
      return failure(program, Texts::tr("--language %1: o idioma é pt (Português), en (English) ou es (Español)")
                                  .arg(quoted(line.language)));
  }

  if (words.has(Option::Report)) {
    if (words.has(Option::Analyse)) return failure(program, Texts::tr("use --analyse ou --report, não os dois"));
    if (!words.positional.isEmpty())
      return failure(program, Texts::tr("argumento inesperado %1").arg(quoted(words.positional.constFirst())));
    // Covers both a missing --output and an empty one, as value() is empty in either case.
    if (words.value(Option::Output).isEmpty())
      return failure(program, Texts::tr("--report precisa de --output com o nome do PDF"));
    line.action = CommandLine::Action::Report;
    line.reportTest = words.value(Option::Report);
    line.reportPdf = words.value(Option::Output);
    return line;
  }

  // Options that have no use when the window opens. The loop below is reached only without
  // --report and --analyse, and names the first one present in this order: "--xlsx --trays 3" is
  // refused because of --trays.
  const struct {
    Option option;
    const char *name;
  } batchOnly[] = {{Option::Trays, "trays"},       {Option::Repetitions, "repetitions"},
                   {Option::Passes, "passes"},     {Option::TrayWidth, "tray-width"},
                   {Option::CvLimit, "cv-limit"},  {Option::Output, "output"},
                   {Option::Interpolate, "interpolate"}, {Option::Xlsx, "xlsx"}};
  if (words.has(Option::Analyse)) {
    line.action = CommandLine::Action::Analyse;
    BatchRequest &batch = line.batch;
    batch.program = program;
    batch.files = words.positional;
    if (batch.files.isEmpty()) return failure(program, Texts::tr("--analyse precisa de ao menos um arquivo"));
    // The four setup options describe mass files together, so a part of them is refused: "--trays
    // 30 --passes 1" gives 2. With 0 the batch keeps its default setup, and with 4 the values are
    // checked before they are stored as text.
    int given = 0;
    for (Option o : {Option::Trays, Option::Repetitions, Option::Passes, Option::TrayWidth})
      given += words.has(o) ? 1 : 0;
    if (given != 0 && given != 4)
      return failure(program, Texts::tr("dê as quatro opções --trays, --repetitions, --passes e --tray-width, "
                                        "ou nenhuma"));
    if (given == 4) {
      const QString mistake = setupMistake(words);
      if (!mistake.isEmpty()) return failure(program, mistake);
      batch.setup = SetupTexts{words.value(Option::Trays), words.value(Option::Repetitions),
                               words.value(Option::Passes), words.value(Option::TrayWidth)};
    }
    if (words.has(Option::CvLimit)) {
      // The limit stays text; parsing it here only finds out early whether it is a number.
      batch.cvLimit = words.value(Option::CvLimit);
      if (!parseDecimalField(*batch.cvLimit))
        return failure(program, Texts::tr("o limite de CV %1 não é um número").arg(quoted(*batch.cvLimit)));
    }
    // An empty folder name is refused so that an empty outputDir can only mean that --output was
    // not given.
    if (words.has(Option::Output) && words.value(Option::Output).isEmpty())
      return failure(program, Texts::tr("falta o nome da pasta depois de --output"));
    batch.interpolate = words.has(Option::Interpolate);
    batch.workbooks = words.has(Option::Xlsx);
    batch.outputDir = words.value(Option::Output);
    return line;
  }
  for (const auto &option : batchOnly)
    if (words.has(option.option))
      return failure(program, Texts::tr("a opção --%1 só vale com --analyse").arg(QLatin1String(option.name)));
  // One test file may be given, to be opened in the window.
  if (words.positional.size() > 1)
    return failure(program, Texts::tr("argumento inesperado %1; o programa abre um ensaio por vez")
                                .arg(quoted(words.positional.at(1))));
  // Made absolute now, so the path still holds if the current directory changes before the file is
  // opened. Whether the file exists is not checked here.
  if (!words.positional.isEmpty()) line.testFile = QFileInfo(words.positional.constFirst()).absoluteFilePath();
  return line;
}

}  // namespace

CommandLine readCommandLine(const QStringList &arguments) {
  CommandLine line = readAsGiven(arguments);
  // The help and the mistakes are told in the language asked for, when it
  // is one the program speaks, and with the settings of the folder given.
  if (line.action == CommandLine::Action::Print || line.action == CommandLine::Action::Fail) {
    // Help, version and failure texts come in a CommandLine without language or folder, so both
    // are taken from the words again. For "--wrong --language en" the line fails, yet language is
    // "en". An unknown language is passed over here, having no translation to offer. The text
    // itself is not rebuilt: it keeps the language that tr() used when readAsGiven() ran.
    const Words words = readWords(arguments);
    if (programLanguages().contains(words.value(Option::Language))) line.language = words.value(Option::Language);
    if (!words.value(Option::DataDir).isEmpty()) line.dataDir = absoluteFolder(words.value(Option::DataDir));
  }
  return line;
}

}  // namespace kov
