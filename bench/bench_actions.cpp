// What the user waits for, measured through the real screens in a fresh
// process each run, as the program starts: from the process start to the
// home screen shown (the first turn of the event loop) and the memory then;
// then, at N trays x 5 repetitions in a comma locale, every action of a
// typical test: "Cadastrar Dados", "Importar" of a file of N rows,
// "Resultados", the profile chart, the CV chart, the simulation, leaving the
// simulation, and the memory after them. Each action is timed from the click
// until the events it posted (layout, painting, deferred deletions) are done.
//
// Usage: bench_actions [RUNS]   (default 5 runs of each size; median printed)
// A run is this executable started again with "--run N" (prints the figures
// of one process as "name value" lines).

#include "analysis/form5.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app/side_menu.h"
#include "app/startup.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/app/data_folder.h"
#include "dialog_support.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "simulation/form8.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <valgrind/callgrind.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

using namespace kov;

namespace {

constexpr int kRepetitions = 5;

qint64 monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double peakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The events a click posted: layouts, painting and deferred deletions.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Under valgrind --tool=callgrind each action is dumped apart, so its
// instruction count can be read on a busy machine; elsewhere a no-op.
template <class Action>
double timed(const char *name, Action action) {
  CALLGRIND_DUMP_STATS_AT("before");
  const qint64 start = monotonicNs();
  action();
  settle();
  const double ms = (monotonicNs() - start) / 1e6;
  CALLGRIND_DUMP_STATS_AT(name);
  return ms;
}

void clickWidget(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void clickEntry(Screen *screen, MenuEntry entry) { clickWidget(screen->menu()->entry(entry)); }

QString writeImportFile(const QString &folder, int trays) {
  const QString path = folder + QStringLiteral("/massas.csv");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  QByteArray bytes = "Coletor;Rep1;Rep2;Rep3;Rep4;Rep5\n";
  for (int c = 1; c <= trays; ++c) {
    bytes += QByteArray::number(c);
    for (int r = 1; r <= kRepetitions; ++r) {
      const double x = (c - (trays + 1) / 2.0) / (trays / 2.0);
      const double mass = 20 * (1 - 0.8 * x * x) + 0.25 * ((c * 7 + r * 3) % 5);
      bytes += ';' + QLocale().toString(mass, 'f', 2).toUtf8();
    }
    bytes += '\n';
  }
  file.write(bytes);
  return path;
}

// One process: start-up as the program does it, then the actions at `trays`.
int runOnce(int argc, char **argv, int trays) {
  QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
  const qint64 processStart = qgetenv("KOV_BENCH_T0").toLongLong();
  const auto sinceStart = [processStart] { return (monotonicNs() - processStart) / 1e6; };
  std::printf("startup_main %.3f\n", sinceStart());
  beginFontConfiguration();
  QApplication app(argc, argv);
  QTemporaryDir folder;
  DataFolder::setRoot(folder.path());
  beginDataFolderPreparation();
  configureApplication();
  test::ScriptedServices dialogs;
  std::printf("startup_application %.3f\n", sinceStart());
  startProgram();
  CALLGRIND_DUMP_STATS_AT("startup_screens");
  std::printf("startup_screens %.3f\n", sinceStart());

  QTimer::singleShot(0, &app, [&] {
    std::printf("startup %.3f\n", sinceStart());
    std::printf("startup_memory %.3f\n", peakMemoryMb());
    if (trays <= 0) {
      QApplication::exit(0);
      return;
    }
    const Screens &s = screens();
    const QString importPath = writeImportFile(folder.path(), trays);

    std::printf("to_setup %.3f\n", timed("to_setup", [&] { clickEntry(s.Form_Inc, MenuEntry::ADD); }));
    s.Form1->Edit_NColetor->setText(QString::number(trays));
    s.Form1->Edit_NRepeti->setText(QString::number(kRepetitions));
    s.Form1->Edit_NPassadas->setText(QStringLiteral("1"));
    s.Form1->Edit_LarguraCol->setText(QStringLiteral("25"));
    std::printf("grid %.3f\n", timed("grid", [&] { clickWidget(s.Form1->Rectangle6); }));
    std::printf("back_to_setup %.3f\n", timed("back_to_setup", [&] { clickEntry(s.Form2, MenuEntry::ADD); }));
    dialogs.openAnswers.enqueue(importPath);
    std::printf("import %.3f\n", timed("import", [&] { clickWidget(s.Form1->Rectangle5); }));
    std::printf("results %.3f\n", timed("results", [&] { clickEntry(s.Form2, MenuEntry::Resultados); }));
    std::printf("to_profile %.3f\n", timed("to_profile", [&] { clickEntry(s.Form5, MenuEntry::Gr_Perfil); }));
    std::printf("to_cv %.3f\n", timed("to_cv", [&] { clickEntry(s.Form6, MenuEntry::Gr_CV); }));
    std::printf("to_simulation %.3f\n", timed("to_simulation", [&] { clickEntry(s.Form7, MenuEntry::Simula); }));
    std::printf("leave_simulation %.3f\n", timed("leave_simulation", [&] { clickEntry(s.Form8, MenuEntry::Home); }));
    std::printf("memory %.3f\n", peakMemoryMb());
    const bool sane = s.Form2->gridRows() == trays && dialogs.messages.isEmpty() &&
                      s.Form2->massField(kRepetitions, trays) && !s.Form2->massField(kRepetitions, trays)->text().isEmpty();
    for (const QString &m : dialogs.messages) std::fprintf(stderr, "message: %s\n", qPrintable(m));
    std::fflush(stdout);
    QApplication::exit(sane ? 0 : 3);
  });
  const int code = QApplication::exec();
  std::fflush(stdout);
  // The figures are out; tearing the screens down is not part of any action.
  std::_Exit(code);
}

using Figures = std::map<std::string, double>;

bool runChild(const QString &self, int trays, Figures &out) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const qint64 t0 = monotonicNs();
  env.insert(QStringLiteral("KOV_BENCH_T0"), QString::number(t0));
  child.setProcessEnvironment(env);
  child.start(self, {QStringLiteral("--run"), QString::number(trays)});
  if (!child.waitForFinished(120000) || child.exitCode() != 0) {
    std::fprintf(stderr, "run at %d trays failed (exit %d)\n%s", trays, child.exitCode(),
                 child.readAllStandardError().constData());
    return false;
  }
  for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 2) out[parts[0].toStdString()] = parts[1].toDouble();
  }
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Target {
  const char *key;
  const char *label;
  double limit;
  const char *unit;
};

}  // namespace

int main(int argc, char **argv) {
  if (argc > 2 && QByteArray(argv[1]) == "--run") return runOnce(argc, argv, QByteArray(argv[2]).toInt());

  const int runs = argc > 1 ? std::max(5, QByteArray(argv[1]).toInt()) : 5;
  const QString self = QString::fromLocal8Bit(argv[0]);
  bool allOk = true;

  std::vector<Figures> startRuns(runs);
  for (Figures &f : startRuns) allOk &= runChild(self, 0, f);
  const auto column = [](const std::vector<Figures> &all, const char *key) {
    std::vector<double> v;
    for (const Figures &f : all)
      if (auto it = f.find(key); it != f.end()) v.push_back(it->second);
    return median(v);
  };
  const auto report = [&allOk](const char *label, double value, double limit, const char *unit) {
    const bool ok = value <= limit;
    allOk &= ok;
    std::printf("  %-46s %8.1f %-2s  target <= %5.1f %-2s  %s\n", label, value, unit, limit, unit, ok ? "ok" : "over");
  };
  std::printf("start-up (median of %d runs)\n", runs);
  report("process start to home screen shown", column(startRuns, "startup"), 100, "ms");
  report("peak memory at rest", column(startRuns, "startup_memory"), 40, "MB");

  const Target small[] = {
      {"grid", "\"Cadastrar Dados\" (grid generation)", 16.7, "ms"},
      {"import", "\"Importar\"", 16.7, "ms"},
      {"results", "\"Resultados\"", 16.7, "ms"},
      {"to_setup", "home to \"Adicionar Dados\"", 16.7, "ms"},
      {"back_to_setup", "grid back to \"Adicionar Dados\"", 16.7, "ms"},
      {"to_profile", "results to profile chart", 16.7, "ms"},
      {"to_cv", "profile chart to CV chart", 16.7, "ms"},
      {"to_simulation", "CV chart to simulation", 16.7, "ms"},
      {"leave_simulation", "leaving the simulation (to home)", 16.7, "ms"},
  };
  const Target large[] = {
      {"grid", "\"Cadastrar Dados\" (grid generation)", 100, "ms"},
      {"import", "\"Importar\"", 100, "ms"},
      {"results", "\"Resultados\"", 100, "ms"},
      {"to_setup", "home to \"Adicionar Dados\"", 50, "ms"},
      {"back_to_setup", "grid back to \"Adicionar Dados\"", 50, "ms"},
      {"to_profile", "results to profile chart", 50, "ms"},
      {"to_cv", "profile chart to CV chart", 50, "ms"},
      {"to_simulation", "CV chart to simulation", 50, "ms"},
      {"leave_simulation", "leaving the simulation (to home)", 50, "ms"},
      {"memory", "peak memory after results and simulation", 100, "MB"},
  };
  for (auto [trays, targets, count] :
       {std::tuple{200, small, std::size(small)}, std::tuple{1000, large, std::size(large)}}) {
    std::vector<Figures> all(runs);
    for (Figures &f : all) allOk &= runChild(self, trays, f);
    std::printf("%d trays x %d repetitions (median of %d runs)\n", trays, kRepetitions, runs);
    for (size_t i = 0; i < count; ++i)
      report(targets[i].label, column(all, targets[i].key), targets[i].limit, targets[i].unit);
  }
  return allOk ? 0 : 1;
}
