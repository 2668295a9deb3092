#include "charts/form6.h"

#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "core/charts/chart_data.h"
#include "charts/chart_support.h"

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

  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  Chart2->replot();
}

void TForm6::FormActivate() { Carregar_Perfil(); }

void TForm6::FormHide() {
  runGuarded([this] { writeChartPicture(Chart2, tagOf(Chart2), DataFolder::profileSnapshotPath()); });
}

void TForm6::Carregar_Perfil() { showRows(screens().DataModule11->selectAll()); }

void TForm6::writePicture(const QVector<ResultRow> &rows, const QString &path) {
  layOutHidden(this);
  showRows(rows);
  writeChartPicture(Chart2, tagOf(Chart2), path);
}

void TForm6::showRows(const QVector<ResultRow> &rows) {
  Series4->data()->clear();
  const SeriesData bars = profileSeries(rows);
  Series4->setData(bars.x, bars.y);
  Series4->setWidth(barWidth(bars.x));
  Chart2->setLocale(chartLocale());
  const ChartSpans spans = profileChartSpans(bars);
  Chart2->xAxis->setRange(spans.x.lower, spans.x.upper);
  Chart2->yAxis->setRange(spans.y.lower, spans.y.upper);
  Chart2->replot();
}

void TForm6::Circle1Click() { toggleChartScheme(Chart2, content()); }

void TForm6::Circle2Click() { saveChartAs(Chart2, tagOf(Chart2)); }

}  // namespace kov
