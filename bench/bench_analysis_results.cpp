// The results screen's whole show sequence for 200 collectors: the table,
// 200 stored rows, the best widths and the largest CV. Target: median at most
// 50 ms. A run with 1000 collectors must complete without error.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "setup/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kov;

namespace {

// A spread profile with some noise, as a field test gives it, entered on the
// screens.
void enterFieldTest(int collectors, int repetitions) {
  FieldTest test;
  test.setup = {QString::number(collectors), QString::number(repetitions), QStringLiteral("1"), QStringLiteral("25")};
  test.masses = MassGrid(collectors, repetitions);
  for (int r = 1; r <= repetitions; ++r)
    for (int c = 1; c <= collectors; ++c) {
      const double x = (c - (collectors + 1) / 2.0) / (collectors / 2.0);
      const double mass = 20 * std::exp(-x * x * 2) + 0.5 * ((c * 7 + r * 3) % 5);
      test.masses.setText(r, c, QLocale().toString(mass, 'f', 2));
    }
  test::enterFieldTest(test);
}

double showSequenceMs(int collectors) {
  TForm5 *form5 = screens().Form5;
  if (form5->analysis().trays != collectors) enterFieldTest(collectors, 3);
  screens().DataModule11->deleteAll();
  QElapsedTimer timer;
  timer.start();
  form5->FormShow();
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  test::LocaleGuard locale(QStringLiteral("pt_BR"));
  test::AppFixture fixture(false);
  setGateFlag(Gate::Resultados, 1);

  std::vector<double> times;
  for (int i = 0; i < 21; ++i) times.push_back(showSequenceMs(200));
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const bool fast = median <= 50.0;
  std::printf("results show sequence, 200 collectors: median %.1f ms (target <= 50 ms)\n", median);

  const double big = showSequenceMs(1000);
  const bool bigOk = fixture.dialogs.messages.isEmpty() && screens().Form5->tableRows() == 1000 &&
                     screens().DataModule11->selectAll().size() == 1000;
  std::printf("results show sequence, 1000 collectors: %.1f ms, %s\n", big, bigOk ? "ok" : "FAILED");
  for (const QString &m : fixture.dialogs.messages) std::printf("  message: %s\n", qPrintable(m));
  return fast && bigOk ? 0 : 1;
}
