#include "charts/form6.h"

#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "core/charts/chart_data.h"
#include "core/charts/chart_description.h"
#include "charts/chart_support.h"
#include "charts/comparison_bar.h"
#include "core/charts/comparison.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace kov {

namespace {
constexpr QRgb kBarColour = 0xFF0F05FF;
constexpr QRgb kInitialGrid = 0x4AC0C0C0;
}  // namespace

TForm6::TForm6(QWidget *parent)
    : Screen(QStringLiteral("Form6"), MenuEntry::Gr_Perfil, parent, ExtraButton::None) {
  QVBoxLayout *page = chartPage(content(), QMargins(5, 20, 5, 0));
  Chart2 = makeChart(content(), QStringLiteral("Chart2"), QStringLiteral("Distância (m)"), QStringLiteral("Massa (g)"),
                     kInitialGrid, 21);
  Series4 = new QCPBars(Chart2->xAxis, Chart2->yAxis);
  Series4->setObjectName(QStringLiteral("Series4"));
  Series4->setPen(Qt::NoPen);
  Series4->setBrush(QColor::fromRgba(kBarColour));
  // Without smoothing every bar keeps at least one pixel, also with a
  // thousand collectors.
  Series4->setAntialiased(false);
  Series4->setAntialiasedFill(false);
  Chart2->legend->setVisible(false);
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
  const QVector<ResultRow> rows = screens().DataModule11->selectAll();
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
  Series4->data()->clear();
  const SeriesData bars = profileSeries(rows);
  Series4->setData(bars.x, bars.y);
  Series4->setWidth(barWidth(bars.x));
  Chart2->setLocale(chartLocale());
  Chart2->setAccessibleDescription(profileChartDescription(rows, chartLocale()));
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
  const ChartSpans spans = profileSpansWith(profileSeries(m_rows), profiles);
  Chart2->xAxis->setRange(spans.x.lower, spans.x.upper);
  Chart2->yAxis->setRange(spans.y.lower, spans.y.upper);
  Chart2->replot();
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
