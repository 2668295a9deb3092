// The batch analysis on every core against one core, and its memory against
// the number of inputs, the program run as a script runs it. Targets: 1,000
// tests of 200 trays x 5 repetitions at least 0.5 x the core count (counting
// up to 8 cores) faster on all cores than on one; the peak memory of 1,000
// inputs at most 1.5 x that of 10.

#include "bench_mass_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
  double ms = 0;
  double peakMiB = 0;
  bool ok = false;
};

// Runs the program once, on the cores given (all when empty), its output
// thrown away; the wall time and the program's own peak memory.
Run runProgram(const QString &program, const QStringList &arguments, const std::vector<int> &cores) {
  std::vector<QByteArray> storage{QFile::encodeName(program)};
  for (const QString &a : arguments) storage.push_back(QFile::encodeName(a));
  std::vector<char *> argv;
  for (QByteArray &s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::fflush(stdout);  // else the child would print what is still buffered
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (!cores.empty()) {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (int core : cores) CPU_SET(core, &set);
      ::sched_setaffinity(0, sizeof set, &set);
    }
    if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage = {};
  ::wait4(child, &status, 0, &usage);
  Run run;
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peakMiB = usage.ru_maxrss / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// The median of five runs (by wall time).
Run medianRun(const QString &program, const QStringList &arguments, const std::vector<int> &cores) {
  std::vector<Run> runs;
  for (int i = 0; i < 5; ++i) runs.push_back(runProgram(program, arguments, cores));
  std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.ms < b.ms; });
  Run median = runs[runs.size() / 2];
  for (const Run &r : runs) median.ok = median.ok && r.ok;
  return median;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  QStringList files;
  for (int i = 0; i < 1000; ++i) {
    const QString path = dir.filePath(QStringLiteral("ensaio%1.csv").arg(i, 4, 10, QLatin1Char('0')));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(massFile(200, 5, i)) < 0) return 2;
    files << path;
  }
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Kovantel4_Desktop"));
  const QStringList options = {QStringLiteral("--analyse"),    QStringLiteral("--trays"),  QStringLiteral("200"),
                               QStringLiteral("--repetitions"), QStringLiteral("5"),       QStringLiteral("--passes"),
                               QStringLiteral("1"),            QStringLiteral("--tray-width"), QStringLiteral("25"),
                               QStringLiteral("--output"),     dir.filePath(QStringLiteral("saida"))};

  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ::sched_getaffinity(0, sizeof allowed, &allowed);
  std::vector<int> cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  const Run one = medianRun(program, options + files, {cores.front()});
  const Run all = medianRun(program, options + files, {});
  const double speedUp = one.ms / all.ms;
  const double target = 0.5 * double(std::min<std::size_t>(cores.size(), 8));
  const bool fast = one.ok && all.ok && speedUp >= target;
  std::printf("1000 tests of 200 trays x 5: one core %.0f ms, %zu cores %.0f ms: speed-up %.1f (target >= %.1f) %s\n",
              one.ms, cores.size(), all.ms, speedUp, target, fast ? "ok" : "over");

  const Run few = medianRun(program, options + files.mid(0, 10), {});
  const double ratio = all.peakMiB / few.peakMiB;
  const bool flat = few.ok && ratio <= 1.5;
  std::printf("peak memory: 10 inputs %.1f MiB, 1000 inputs %.1f MiB: %.2f x (target <= 1.5 x) %s\n", few.peakMiB,
              all.peakMiB, ratio, flat ? "ok" : "over");
  return fast && flat ? 0 : 1;
}
