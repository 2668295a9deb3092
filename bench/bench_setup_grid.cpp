// Generating the data entry grid: N = 200 trays and R = 5 repetitions (1,000
// fields) must take at most 100 ms (median), counting the events that lay out
// and paint the new rows; N = 1,000 must finish within a few seconds. Every
// field is created; rows away from the view are shown when the view reaches
// them. The time to free the previous grid is printed apart.

#include "app/navigation.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app_fixture.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kov;

namespace {

struct Timing {
  double clear = 0;     // Limpar_Grade of the previous grid
  double generate = 0;  // the generation, with the events that lay out and paint it
};

Timing generate(TForm2 *form2, int rows) {
  screens().Form1->Edit_NColetor->setText(QString::number(rows));
  Timing t;
  QElapsedTimer timer;
  timer.start();
  form2->Limpar_Grade();
  QApplication::processEvents();
  t.clear = timer.nsecsElapsed() / 1e6;
  timer.restart();
  form2->generateGrid();
  QApplication::processEvents();
  t.generate = timer.nsecsElapsed() / 1e6;
  if (form2->gridRows() != rows || !form2->massField(5, rows)) {
    std::fprintf(stderr, "grid not built\n");
    std::exit(2);
  }
  return t;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kov::test::AppFixture fixture;
  TForm1 *form1 = screens().Form1;
  TForm2 *form2 = screens().Form2;
  form1->Edit_NRepeti->setText(QStringLiteral("5"));
  form1->Edit_NPassadas->setText(QStringLiteral("1"));
  form1->Edit_NColetor->setText(QStringLiteral("200"));
  showScreen(form2);
  QApplication::processEvents();

  // Optional argument: the number of timed runs (profiling uses fewer).
  const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 11;
  std::vector<double> generation, clearing;
  for (int i = 0; i < runs; ++i) {
    const Timing t = generate(form2, 200);
    generation.push_back(t.generate);
    clearing.push_back(t.clear);
  }
  const double generationMedian = median(generation);
  std::printf("grid N=200 R=5: generation median %.1f ms (target <= 100 ms); clearing the previous grid %.1f ms\n",
              generationMedian, median(clearing));

  if (argc > 1) return 0;
  const Timing large = generate(form2, 1000);
  std::printf("grid N=1000 R=5: generation %.1f ms (target <= 3000 ms); clearing %.1f ms\n", large.generate,
              large.clear);

  return (generationMedian <= 100.0 && large.generate <= 3000.0) ? 0 : 1;
}
