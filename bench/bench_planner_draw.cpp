// "Montar" on the planner at the largest row it draws (2000 positions, 4000
// elements on the strip), each run replacing the previous drawing.
// Target: median at most 400 ms, so the largest plan still answers at once.

#include "app/notice.h"
#include "app_fixture.h"
#include "planner/form4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kov;

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  test::LocaleGuard locale("pt_BR");
  test::AppFixture fixture;
  TForm4 *form = planner();
  openPlanner();
  form->Edit1->setText("500");
  form->Edit2->setText("0,25");
  form->Edit3->setText("2");
  form->Edit4->setText("2");
  form->Edit5->setText("1");

  std::vector<double> ms;
  for (int i = 0; i < 9; ++i) {
    QElapsedTimer t;
    t.start();
    form->Rectangle2Click();
    QCoreApplication::processEvents();  // includes laying out and painting the strip
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  // A refused input or a short drawing would time nothing worth knowing.
  const int elements = int(form->HorzScrollBox1->widget()
                               ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)
                               .size());
  if (!Aviso().isEmpty() || elements != 4000) {
    std::printf("planner draw: %d elements on the strip, notice \"%s\"\n", elements,
                qPrintable(Aviso()));
    return 1;
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double target = 400;
  std::printf("planner draw, 2000 positions: median %.1f ms (target <= %.0f ms)\n", median, target);
  return median <= target ? 0 : 1;
}
