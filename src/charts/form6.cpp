#include "charts/form6.h"

#include "app/colors.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_support.h"
#include "charts/comparison_bar.h"
#include "charts/rate_chart.h"
#include "charts/test_charts.h"
#include "core/analysis/analysis.h"
#include "core/analysis/application_rate.h"
#include "core/analysis/profile_balance.h"
#include "core/app/data_folder.h"
#include "core/app/fonts.h"
#include "core/app/numbers.h"
#include "core/app/test_document.h"
#include "core/charts/chart_data.h"
#include "core/charts/comparison.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <qcustomplot.h>

namespace kov {

TForm6::TForm6(QWidget *parent)
    : Screen(QStringLiteral("Form6"), MenuEntry::Gr_Perfil, parent, ExtraButton::None) {
  QVBoxLayout *page = chartPage(content(), QMargins(5, 20, 5, 0));
  const ProfileChart chart = makeProfileChart(content());
  Chart2 = chart.plot;
  Series4 = chart.bars;
  page->addWidget(Chart2, 1);

  // The kg/ha switch above the chart's top right, its caption beside it as
  // the CV chart's switches have theirs.
  Layout_Dose = new QWidget(content());
  Layout_Dose->setObjectName(QStringLiteral("Layout_Dose"));
  auto *dose = new QHBoxLayout(Layout_Dose);
  dose->setContentsMargins(0, 0, 0, 0);
  dose->setSpacing(8);
  Switch_Dose = new ToggleSwitch(Layout_Dose, QStringLiteral("Switch_Dose"));
  Switch_Dose->setAccessibleName(tr("Dose (kg/ha)"));
  runOnEnter(Switch_Dose);
  Lab_Dose = makeLabel(Layout_Dose, QStringLiteral("Lab_Dose"), tr("Dose (kg/ha)"), fonts::ui(14),
                       Qt::white);
  dose->addWidget(Switch_Dose);
  dose->addWidget(Lab_Dose);
  keepAtTopRight(Layout_Dose, content(), 20, 18);

  // The balance box, in the look of the simulation's CV box, over the
  // chart (its pictures leave it out).
  Lab_Balanco = makeFramedPanel(Chart2, QStringLiteral("Lab_Balanco"), 1, 8);
  auto *balance = new QVBoxLayout(Lab_Balanco);
  balance->setContentsMargins(8, 5, 8, 6);
  balance->setSpacing(3);
  Lab_Balanco_Titulo = makeLabel(Lab_Balanco, QStringLiteral("Lab_Balanco_Titulo"),
                                 tr("Equilíbrio do perfil"), fonts::ui(12, true),
                                 colors::argb(colors::DarkBlue));
  Lab_Balanco_Lados = makeLabel(Lab_Balanco, QStringLiteral("Lab_Balanco_Lados"), QString(), fonts::ui(12),
                                colors::argb(colors::Ink));
  Lab_Balanco_Centro = makeLabel(Lab_Balanco, QStringLiteral("Lab_Balanco_Centro"), QString(), fonts::ui(12),
                                 colors::argb(colors::Ink));
  for (QLabel *l : {Lab_Balanco_Titulo, Lab_Balanco_Lados, Lab_Balanco_Centro}) balance->addWidget(l);
  Lab_Balanco->setToolTip(tr("Como a massa do perfil médio do ensaio atual se divide entre a esquerda e a "
                             "direita do centro da faixa, e onde fica o seu centro de massa. Um perfil "
                             "desequilibrado pede o percurso contínuo."));
  Lab_Balanco->hide();
  // Not for a picture drawn at another size.
  connect(Chart2, &QCustomPlot::afterLayout, this, [this] {
    if (Chart2->viewport() == Chart2->rect()) placeBalance();
  });

  const ChartButtons buttons = addChartButtons(content(), page, QMargins(3, 8, 0, 8));
  Circle1 = buttons.scheme;
  Circle2 = buttons.save;
  comparedTests = new ComparedTests(this);
  comparisonBar = new ComparisonBar(content(), comparedTests, [this] { return rowWidths(m_rows); },
                                    [this] { return tagOf(Chart2); });
  buttons.row->insertWidget(2, comparisonBar, 1);
  comparisonBar->setLeftOutReason([this](int index) { return leftOutReason(index); });
  connect(comparedTests, &ComparedTests::changed, this, [this] { showComparisons(); });

  connect(Switch_Dose, &QAbstractButton::toggled, this, [this] {
    showLeftOut();
    showRows(m_rows);
  });
  connect(&document(), &TestDocument::changed, this, [this](TestDocument::Parts parts) {
    if (!(parts & (TestDocument::Sheet | TestDocument::AnalysisPart | TestDocument::Setup | TestDocument::Masses)))
      return;
    showDoseOffer();
    if (isVisible() && m_plotted && shownArea() != m_plottedArea) {
      showLeftOut();
      showRows(m_rows);
    }
  });
  showDoseOffer();

  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  // No plotting yet: the chart is plotted when shown, at its size then.
}

void TForm6::FormActivate() { Carregar_Perfil(); }

void TForm6::showDoseOffer() {
  const Analysis &analysis = document().analysis();
  m_area = analysis.isEmpty() ? std::nullopt : trayAreaOf(analysis, document().file().sheet);
  const bool offered = m_area.has_value();
  const QString hint = offered ? tr("Mostrar o perfil em dose (kg/ha), pela área de cada coletor (%1 m²)")
                                     .arg(formatGeneral(roundTo(*m_area, 4)))
                               : rateUnavailableHint(!analysis.isEmpty());
  offerSwitch(Switch_Dose, Lab_Dose, offered, tagOf(Chart2), hint);
}

std::optional<double> TForm6::shownArea() const {
  return m_forReport || !Switch_Dose->isChecked() ? std::nullopt : m_area;
}

QString TForm6::leftOutReason(int index) const {
  return shownArea() && !comparedTests->trayArea(index)
             ? tr("Sem comprimento do coletor na ficha deste ensaio: fora do gráfico em kg/ha.")
             : QString();
}

void TForm6::showLeftOut() { comparisonBar->refresh(); }

void TForm6::FormHide() {
  // The snapshot of the chart as it is left is drawn when something needs
  // it; until then the chart stays as it is (every change draws it first).
  deferChartSnapshot(
      Chart2, &DataFolder::profileSnapshotPath, this,
      [this](QSize size) { writeCurrentTestPicture(DataFolder::profileSnapshotPath(), true, size); },
      [this] { return !comparedTests->tests().isEmpty() || shownArea(); });
}

void TForm6::drawSnapshotBeforeChange() { drawDeferredChartPicture(DataFolder::profileSnapshotPath()); }

void TForm6::writeCurrentTestPicture(const QString &path, bool inBackground, QSize size) {
  const bool inRates = shownArea().has_value();
  m_forReport = true;
  const auto restore = qScopeGuard([this, inRates] {
    m_forReport = false;
    if (inRates) plotProfile({Chart2, Series4}, m_rows, shownArea());
    showComparisons();
  });
  if (inRates) plotProfile({Chart2, Series4}, m_rows);
  showComparisons();
  if (inBackground) {
    writeChartPictureInBackground(Chart2, tagOf(Chart2), path, size);
  } else {
    finishChartPictures(path);
    writeChartPicture(Chart2, tagOf(Chart2), path);
  }
}

void TForm6::Carregar_Perfil() {
  showDoseOffer();
  const QVector<ResultRow> rows = resultRows(document().analysis());
  // Shown again with the same results: the chart is as it was left (every
  // other change redraws it at once), and so is its snapshot.
  const bool otherArea = shownArea() != m_plottedArea;
  if (m_plotted && sameRows(rows, m_rows) && Chart2->locale() == chartLocale() && !otherArea) return;
  if (otherArea) showLeftOut();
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
  plotProfile({Chart2, Series4}, rows, shownArea());
  showComparisons();
}

void TForm6::showComparisons() {
  // The compared profiles are lines over the bars, each at its own trays'
  // positions in metres, in kg/ha on its own trays' area; left out (the
  // report's picture, a test without a tray area in kg/ha), they leave the
  // axes to the others.
  drawSnapshotBeforeChange();
  const std::optional<double> area = shownArea();
  for (QCPGraph *g : m_compared) Chart2->removeGraph(g);
  m_compared.clear();
  QVector<SeriesData> profiles;
  const QVector<ComparedTest> &tests = comparedTests->tests();
  for (int i = 0; i < tests.size(); ++i) {
    SeriesData line = comparedProfile(tests[i]);
    bool shown = !m_forReport;
    if (area) {
      if (const std::optional<double> theirs = comparedTests->trayArea(i))
        line = asRates(line, *theirs);
      else
        shown = false;
    }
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
  setProfileSpans({Chart2, Series4}, m_rows, profiles, area);
  m_plottedArea = area;
  m_plotted = true;
  showBalance();
}

void TForm6::showBalance() {
  const Analysis &analysis = document().analysis();
  Lab_Balanco->setVisible(!analysis.isEmpty());
  if (analysis.isEmpty()) return;
  const std::optional<ProfileBalance> balance = profileBalanceOf(analysis);
  const QLocale locale;
  // A profile with no mass has no balance.
  const QString shares =
      balance ? balanceSharesText(*balance, locale) : tr("Esquerda — · Direita —");
  const QString centre = balance ? centreOfMassText(*balance, locale) : tr("Centro de massa: —");
  const QString title = comparedTests->tests().isEmpty() ? tr("Equilíbrio do perfil")
                                                         : tr("Equilíbrio do perfil (ensaio atual)");
  Lab_Balanco_Titulo->setText(title);
  Lab_Balanco_Lados->setText(shares);
  Lab_Balanco_Centro->setText(centre);
  Lab_Balanco->setAccessibleName(title);
  Lab_Balanco->setAccessibleDescription(shares + QStringLiteral(". ") + centre + QLatin1Char('.'));
  placeBalance();
}

void TForm6::placeBalance() {
  if (Lab_Balanco->isHidden()) return;
  Lab_Balanco->resize(Lab_Balanco->sizeHint());
  // In the top left corner of the axes unless the bars and lines reach
  // further into it there than in the top right one.
  const QRect axes = Chart2->axisRect()->rect();
  const QSize size = Lab_Balanco->size();
  const QRect left(axes.topLeft() + QPoint(8, 8), size);
  const QRect right(QPoint(axes.right() - 8 - size.width(), axes.top() + 8), size);
  const auto hidden = [this](const QRect &box) {
    double area = 0;
    const double half = Series4->width() / 2;
    for (auto it = Series4->data()->constBegin(); it != Series4->data()->constEnd(); ++it) {
      const double from = Chart2->xAxis->coordToPixel(it->key - half);
      const double to = Chart2->xAxis->coordToPixel(it->key + half);
      const double across = std::min<double>(to, box.right()) - std::max<double>(from, box.left());
      const double down = box.bottom() - Chart2->yAxis->coordToPixel(it->value);
      if (across > 0 && down > 0) area += across * down;
    }
    for (QCPGraph *g : m_compared) {
      if (!g->visible()) continue;
      for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
        const QPointF at(Chart2->xAxis->coordToPixel(it->key), Chart2->yAxis->coordToPixel(it->value));
        // A point of a line hides about as much as a narrow bar.
        if (at.x() >= box.left() && at.x() <= box.right() && at.y() < box.bottom()) area += 6 * (box.bottom() - at.y());
      }
    }
    return area;
  };
  Lab_Balanco->move(hidden(right) < hidden(left) ? right.topLeft() : left.topLeft());
}

void TForm6::Circle1Click() {
  drawSnapshotBeforeChange();
  toggleChartScheme(Chart2, content());
  showDoseOffer();  // the caption in the scheme's text colour
  showLeftOut();
  showComparisons();
}

void TForm6::Circle2Click() { saveChartAs(Chart2, tagOf(Chart2)); }

}  // namespace kov
