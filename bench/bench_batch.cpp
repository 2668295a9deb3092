// The analysis of tests from the command line. Targets: one test of 200 trays
// and 5 repetitions, analysed with its results file written, in at most 20 ms
// (median); 100 such files in one call of the program, start-up included, in
// at most 3 s of wall time.

#include "bench_mass_file.h"
#include "core/analysis/batch.h"
#include "core/export/csv_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kov;

// Writes 100 generated mass files to a temporary folder and times their analysis twice: one file
// at a time inside this process, then all 100 handed to the program as a child process. Both parts
// share the files and the `ok` flag, which stays false once a run has cleared it. The exit code is
// 0 only if both medians meet their targets and `ok` still holds; 2 means an input file could not
// be written.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // Holds for this process only; the child program started below does not inherit it.
  QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
  QTemporaryDir dir;
  const SetupTexts setup{QStringLiteral("200"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("25")};
  QStringList files;
  // The index shifts the masses modulo 5, so the files repeat in content: ensaio0 and ensaio5 are
  // identical.
  for (int i = 0; i < 100; ++i) {
    const QString path = dir.filePath(QStringLiteral("ensaio%1.csv").arg(i));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(massFile(200, 5, i)) < 0) return 2;
    files << path;
  }

  BatchRequest request;
  request.setup = setup;
  std::vector<double> times;
  bool ok = true;
  for (int i = 0; i < 21; ++i) {
    QElapsedTimer timer;
    timer.start();
    const BatchResult result = analyseBatchInput(files[i], request);
    // Inside the timed span, and each run overwrites the same file.
    writeFileBytes(dir.filePath(QStringLiteral("one-Resultados.csv")), resultsCsv(result.analysis.rows));
    times.push_back(timer.nsecsElapsed() / 1e6);
    ok = ok && result.ok;
  }
  std::sort(times.begin(), times.end());
  // With 21 sorted times this is index 10, ten on either side, so a slow first run hardly moves
  // it.
  const double median = times[times.size() / 2];
  std::printf("one test of 200 trays x 5, analysed and written: median %.1f ms (target <= 20 ms) %s\n", median,
              median <= 20 && ok ? "ok" : "over");

  // The whole program, as a script calls it.
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Kovantel4_Desktop"));
  std::vector<double> runs;
  for (int i = 0; i < 5; ++i) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    // Started before the launch, so process creation and start-up count.
    timer.start();
    process.start(program, QStringList{QStringLiteral("--analyse"), QStringLiteral("--trays"), QStringLiteral("200"),
                                       QStringLiteral("--repetitions"), QStringLiteral("5"), QStringLiteral("--passes"),
                                       QStringLiteral("1"), QStringLiteral("--tray-width"), QStringLiteral("25"),
                                       QStringLiteral("--output"), dir.filePath(QStringLiteral("saida"))} +
                                files);
    process.waitForFinished(60000);
    runs.push_back(timer.nsecsElapsed() / 1e6);
    ok = ok && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }
  std::sort(runs.begin(), runs.end());
  const double wall = runs[runs.size() / 2];
  std::printf("100 files of 200 trays x 5 in one call: median %.0f ms (target <= 3000 ms) %s\n", wall,
              wall <= 3000 && ok ? "ok" : "over");
  return median <= 20 && wall <= 3000 && ok ? 0 : 1;
}
