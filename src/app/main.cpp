#include "app/command_line.h"
#include "core/app/data_folder.h"
#include "app/screens.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/translations.h"
#include "app/workflow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM (logout, shutdown, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP
// end the event loop, so the program closes its screens and the database as
// when its window is closed. The handler only writes to a pipe; the event
// loop reads it.
void quitOnTerminationSignals(QApplication &app) {
  if (::pipe(g_signalPipe) != 0) return;
  auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QApplication::quit(); });
  struct sigaction action = {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

QStringList argumentList(int argc, char **argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

// Whether an argument before "--" looks like one of Qt's own options
// (-platform, -style, ...), which only a window's application takes away.
bool mayHoldQtOptions(const QStringList &arguments) {
  for (const QString &argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) return false;
    if (argument.size() > 1 && argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")))
      return true;
  }
  return false;
}

// The data folder and the language a run without the window works in: the
// folder first, since its settings hold the language chosen on the help screen.
void useDataFolderAndLanguage(const kov::CommandLine &line) {
  if (!line.dataDir.isEmpty()) kov::DataFolder::setRoot(line.dataDir);
  kov::installTranslations(kov::startLanguage(line.language));
}

// Tells the mistake of the command line in the program's language.
int tellMistake(const kov::CommandLine &line, const QStringList &arguments) {
  useDataFolderAndLanguage(line);
  std::fputs(qPrintable(kov::readCommandLine(arguments).text), stderr);
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  kov::nameApplication();
  const kov::CommandLine early = kov::readCommandLine(argumentList(argc, argv));
  // --help, --version and the mistakes need no window and no display: a core
  // application, so they are told in the program's language. A mistake that
  // may be one of Qt's own options is read again once the window's
  // application has taken those.
  const QStringList arguments = argumentList(argc, argv);
  const bool mistake = early.action == kov::CommandLine::Action::Fail &&
                       (kov::asksForAnalysis(arguments) || !mayHoldQtOptions(arguments));
  if (mistake) {
    QCoreApplication app(argc, argv);
    return tellMistake(early, arguments);
  }
  if (early.action == kov::CommandLine::Action::Print) {
    QCoreApplication app(argc, argv);
    useDataFolderAndLanguage(early);
    std::fputs(qPrintable(kov::readCommandLine(arguments).text), stdout);
    return 0;
  }
  if (early.action == kov::CommandLine::Action::Analyse) {
    QCoreApplication app(argc, argv);
    useDataFolderAndLanguage(early);
    kov::BatchRequest request = early.batch;
    request.progress = request.files.size() > 1 && ::isatty(STDERR_FILENO);
    return kov::runBatch(request, stdout, stderr);
  }
  // The report of a saved test is drawn offscreen: no window, no display, no
  // screen and no database, so it also runs beside a window open on the
  // same data folder.
  if (early.action == kov::CommandLine::Action::Report) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!early.dataDir.isEmpty()) kov::DataFolder::setRoot(early.dataDir);
    kov::configureApplication(early.language);
    const kov::ReportRun run = kov::writeReportOfTestFile(early.reportTest, early.reportPdf);
    for (const QString &warning : run.warnings)
      std::fprintf(stderr, "%s\n",
                   qPrintable(QCoreApplication::translate("kov::app", "%1: aviso: %2").arg(early.reportTest, warning)));
    for (const QString &problem : run.problems)
      std::fprintf(stderr, "%s: %s\n", qPrintable(early.reportTest), qPrintable(problem));
    return run.problems.isEmpty() ? 0 : 1;
  }
  kov::beginFontConfiguration();
  const QByteArray activation = kov::startActivationToken();
  QApplication app(argc, argv);
  // Read again once Qt has taken its own options (-platform, -style, ...).
  const kov::CommandLine line = kov::readCommandLine(QApplication::arguments());
  if (line.action == kov::CommandLine::Action::Fail) return tellMistake(line, QApplication::arguments());
  if (!line.dataDir.isEmpty()) kov::DataFolder::setRoot(line.dataDir);
  // One program per data folder: a second start hands its test file to the
  // window of the first, which comes to the front, and ends.
  if (kov::claimDataFolder(line.testFile, activation).outcome == kov::FolderClaim::Outcome::HandedOver) return 0;
  kov::beginDataFolderPreparation();
  kov::configureApplication(line.language);
  quitOnTerminationSignals(app);
  kov::startProgram(line.testFile);
  const int code = QApplication::exec();
  kov::destroyScreens();
  kov::releaseDataFolder();
  return code;
}
