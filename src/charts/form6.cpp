#include "charts/form6.h"

#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "charts/comparison_bar.h"
#include "charts/test_charts.h"
#include "core/analysis/analysis.h"
#include "core/app/data_folder.h"
#include "core/app/test_document.h"
#include "core/charts/chart_data.h"
#include "core/charts/comparison.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace kov {

TForm6::TForm6(QWidget *parent)
    : Screen(QStringLiteral("Form6"), MenuEntry::Gr_Perfil, parent, ExtraButton::None) {
  QVBoxLayout *page = chartPage(content(), QMargins(5, 20, 5, 0));
  const ProfileChart chart = makeProfileChart(content());
  Chart2 = chart.plot;
  Series4 = chart.bars;
  page->addWidget(Chart2, 1);

  const ChartButtons buttons = addChartButtons(content(), page, QMargins(3, 8, 0, 8));
  Circle1 = buttons.scheme;
  Circle2 = buttons.save;
  comparedTests = new ComparedTests(this);
  comparisonBar = new ComparisonBar(content(), comparedTests, [this] { return rowWidths(m_rows); },
                                    [this] { return tagOf(Chart2); });
  buttons.row->insertWidget(2, comparisonBar, 1);
  connect(comparedTests, &ComparedTests::changed, this, [this] { showComparisons(); });

  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  // No plotting yet: the chart is plotted when shown, at its size then.
}

void TForm6::FormActivate() { Carregar_Perfil(); }

void TForm6::FormHide() {
  // The snapshot of the chart as it is left is drawn when something needs
  // it; until then the chart stays as it is (every change draws it first).
  deferChartSnapshot(
      Chart2, &DataFolder::profileSnapshotPath, this,
      [this](QSize size) { writeCurrentTestPicture(DataFolder::profileSnapshotPath(), true, size); },
      [this] { return !comparedTests->tests().isEmpty(); });
}

void TForm6::drawSnapshotBeforeChange() { drawDeferredChartPicture(DataFolder::profileSnapshotPath()); }

void TForm6::writeCurrentTestPicture(const QString &path, bool inBackground, QSize size) {
  m_comparing = false;
  const auto restore = qScopeGuard([this] {
    m_comparing = true;
    showComparisons();
  });
  showComparisons();
  if (inBackground) {
    writeChartPictureInBackground(Chart2, tagOf(Chart2), path, size);
  } else {
    finishChartPictures(path);
    writeChartPicture(Chart2, tagOf(Chart2), path);
  }
}

void TForm6::Carregar_Perfil() {
  const QVector<ResultRow> rows = resultRows(document().analysis());
  // Shown again with the same results: the chart is as it was left (every
  // other change redraws it at once), and so is its snapshot.
  if (m_plotted && sameRows(rows, m_rows) && Chart2->locale() == chartLocale()) return;
  showRows(rows);
}

void TForm6::writePicture(const QVector<ResultRow> &rows, const QString &path) {
  forgetDeferredChartPicture(path);  // this picture takes its place
  layOutHidden(this);
  showRows(rows);
  writeCurrentTestPicture(path);
}

void TForm6::showRows(const QVector<ResultRow> &rows) {
  drawSnapshotBeforeChange();
  m_rows = rows;
  plotProfile({Chart2, Series4}, rows);
  showComparisons();
}

void TForm6::showComparisons() {
  // The compared profiles are lines over the bars, each at its own trays'
  // positions in metres; left out (the report's picture), they leave the
  // axes to the current test.
  drawSnapshotBeforeChange();
  const bool shown = m_comparing;
  for (QCPGraph *g : m_compared) Chart2->removeGraph(g);
  m_compared.clear();
  QVector<SeriesData> profiles;
  const QVector<ComparedTest> &tests = comparedTests->tests();
  for (int i = 0; i < tests.size(); ++i) {
    const SeriesData line = comparedProfile(tests[i]);
    QCPGraph *g = Chart2->addGraph();
    g->setObjectName(QStringLiteral("Series_Comparado%1").arg(i + 1));
    g->setName(tests[i].label);
    const QColor colour = QColor::fromRgba(comparedColour(i, tagOf(Chart2)));
    g->setPen(QPen(colour, 2));
    g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 6));
    g->setData(line.x, line.y);
    g->setVisible(shown);
    m_compared << g;
    if (shown) profiles << line;
  }
  setProfileSpans({Chart2, Series4}, m_rows, profiles);
  m_plotted = true;
}

void TForm6::Circle1Click() {
  drawSnapshotBeforeChange();
  toggleChartScheme(Chart2, content());
  comparisonBar->refresh();
  showComparisons();
}

void TForm6::Circle2Click() { saveChartAs(Chart2, tagOf(Chart2)); }

}  // namespace kov
