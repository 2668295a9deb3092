#include "app/command_line.h"

#include "core/app/data_folder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace kov {

namespace {

struct OptionText {
  QString names;
  QString description;
};

QString homeAsTilde(const QString &path) {
  const QString home = QDir::homePath();
  return path.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + path.mid(home.size()) : path;
}

QString helpText(const QString &program) {
  const QList<OptionText> options = {
      {QStringLiteral("-h, --help"), QStringLiteral("Mostra esta ajuda e termina.")},
      {QStringLiteral("-v, --version"), QStringLiteral("Mostra a versão do programa e termina.")},
      {QStringLiteral("--data-dir <pasta>"),
       QStringLiteral("Usa <pasta> como pasta de dados (banco de dados, modelo do relatório, gráficos e "
                      "guias). Sem esta opção: %1")
           .arg(QDir::toNativeSeparators(homeAsTilde(DataFolder::root())))},
  };
  QString text = QStringLiteral("Uso: %1 [opções]\n\n"
                                "Kovantel 4.0: testes de distribuição transversal de distribuidores de "
                                "fertilizantes.\n\nOpções:\n")
                     .arg(program);
  for (const OptionText &option : options)
    text += QStringLiteral("  %1%2\n").arg(option.names.leftJustified(22), option.description);
  return text;
}

CommandLine failure(const QString &program, const QString &what) {
  return {CommandLine::Action::Fail,
          QStringLiteral("%1: %2\nUse \"%1 --help\" para ver as opções.\n").arg(program, what), QString()};
}

}  // namespace

QString programVersion() { return QStringLiteral("4.0"); }

CommandLine readCommandLine(const QStringList &arguments) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("Kovantel4_Desktop") : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("pasta"));
  parser.addOptions({help, version, dataDir});
  const bool parsed = parser.parse(arguments);

  if (parser.isSet(help)) return {CommandLine::Action::Print, helpText(program), QString()};
  if (parser.isSet(version))
    return {CommandLine::Action::Print, QStringLiteral("Kovantel4_Desktop %1\n").arg(programVersion()), QString()};
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    return failure(program, QStringLiteral("opção desconhecida \"%1%2\"")
                                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
  }
  // The only other way parsing fails: --data-dir at the end, without its folder.
  if (!parsed) return failure(program, QStringLiteral("falta o nome da pasta depois de --data-dir"));
  if (!parser.positionalArguments().isEmpty())
    return failure(program, QStringLiteral("argumento inesperado \"%1\"; o programa não abre arquivos pela linha "
                                           "de comando")
                                .arg(parser.positionalArguments().constFirst()));
  CommandLine line;
  if (parser.isSet(dataDir)) {
    const QString folder = parser.value(dataDir);
    if (folder.isEmpty()) return failure(program, QStringLiteral("falta o nome da pasta depois de --data-dir"));
    line.dataDir = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  }
  return line;
}

}  // namespace kov
