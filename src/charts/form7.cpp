#include "charts/form7.h"

#include "analysis/data_module.h"
#include "analysis/form5.h"
#include "app/data_folder.h"
#include "app/edit_styles.h"
#include "app/fonts.h"
#include "app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "charts/chart_data.h"
#include "charts/chart_support.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <qcustomplot.h>

namespace kov {

namespace {

constexpr QRgb kInitialGrid = 0x44FFFFFF;
constexpr QRgb kDireito = 0xFFFAFF1A;
constexpr QRgb kEsquerdo = 0xFF1D00FC;
constexpr QRgb kContinuo = 0xFFFE0707;
constexpr QRgb kSuggestion = 0xFF00A02E;
constexpr QRgb kMarkBox = 0xE6DFDFDF;  // FFDFDFDF at 10 % transparency

void fillBackground(QWidget *w, QRgb colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor::fromRgba(colour));
  w->setPalette(pal);
}

void setTextColour(QLabel *label, QRgb colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor::fromRgba(colour));
  label->setPalette(pal);
}

QLabel *panelLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, int pixelSize) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(fonts::ui(pixelSize));
  setTextColour(label, 0xFFFFFFFF);
  label->adjustSize();
  label->move(at);
  return label;
}

ToggleSwitch *switchIn(QWidget *parent, RoundedRect **holder, const QString &holderName,
                       const QString &name, QPoint at) {
  *holder = new RoundedRect(parent, holderName);
  (*holder)->setFill(QColor(Qt::transparent));
  (*holder)->setGeometry(QRect(at, QSize(49, 25)));
  return new ToggleSwitch(*holder, name);
}

QCPGraph *lineSeries(QCustomPlot *plot, const QString &name, QRgb colour) {
  QCPGraph *g = plot->addGraph();
  g->setObjectName(name);
  g->setPen(QPen(QColor::fromRgba(colour), 2));
  g->setLineStyle(QCPGraph::lsLine);
  return g;
}

}  // namespace

TForm7::TForm7(QWidget *parent)
    : Screen(QStringLiteral("Form7"), MenuEntry::Gr_CV, parent, ExtraButton::None) {
  content()->setAutoFillBackground(true);
  fillBackground(content(), kDarkWindow);

  auto *page = new QVBoxLayout(content());
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  Layout2 = new QWidget(content());
  Layout2->setObjectName(QStringLiteral("Layout2"));
  Layout2->setFixedHeight(105);
  Label1 = panelLabel(Layout2, QStringLiteral("Label1"), QStringLiteral("Limitar Coeficiente de Variação (CV)"),
                      QPoint(66, 24), 19);
  Edit1 = new QLineEdit(Layout2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setPlaceholderText(QStringLiteral("CV Desejado (%)"));
  Edit1->setGeometry(66, 55, 130, 26);
  Switch_D = switchIn(Layout2, &Rectangle2, QStringLiteral("Rectangle2"), QStringLiteral("Switch_D"), {229, 57});
  Label2 = panelLabel(Layout2, QStringLiteral("Label2"), QStringLiteral("Alternado Direiro"), {286, 58}, 15);
  Switch_E = switchIn(Layout2, &Rectangle3, QStringLiteral("Rectangle3"), QStringLiteral("Switch_E"), {428, 57});
  Label3 = panelLabel(Layout2, QStringLiteral("Label3"), QStringLiteral("Alternado Esquerdo"), {485, 58}, 15);
  Switch_C = switchIn(Layout2, &Rectangle1, QStringLiteral("Rectangle1"), QStringLiteral("Switch_C"), {626, 57});
  Label4 = panelLabel(Layout2, QStringLiteral("Label4"), QStringLiteral("Contínuo"), {683, 58}, 15);
  page->addWidget(Layout2);

  Chart1 = new QCustomPlot(content());
  Chart1->setObjectName(QStringLiteral("Chart1"));
  setTag(Chart1, 0);
  prepareChart(Chart1, QStringLiteral("Distância (m)"), QStringLiteral("Coeficiente de Variação (%)"),
               kInitialGrid, 16);
  Chart1->yAxis->setTickLabelFont(fonts::ui(15));
  Series1 = lineSeries(Chart1, QStringLiteral("Alternado Direito"), kDireito);
  Series2 = lineSeries(Chart1, QStringLiteral("Alternado Esquerdo"), kEsquerdo);
  Series3 = lineSeries(Chart1, QStringLiteral("Contínuo"), kContinuo);
  Series1->setObjectName(QStringLiteral("Series1"));
  Series2->setObjectName(QStringLiteral("Series2"));
  Series3->setObjectName(QStringLiteral("Series3"));
  Series1->setName(QStringLiteral("Alternado Direito"));
  Series2->setName(QStringLiteral("Alternado Esquerdo"));
  Series3->setName(QStringLiteral("Contínuo"));
  Series4 = new QCPBars(Chart1->xAxis, Chart1->yAxis);
  Series4->setObjectName(QStringLiteral("Series4"));
  Series4->setName(QStringLiteral("Sugestões de Largura"));
  Series4->setPen(Qt::NoPen);
  Series4->setBrush(QColor::fromRgba(kSuggestion));
  // A thin line at any zoom: a fixed width in pixels.
  Series4->setWidthType(QCPBars::wtAbsolute);
  Series4->setWidth(3);
  Series4->setVisible(false);

  // Legend in its own row under the axis, entries side by side.
  QCPLegend *legend = Chart1->legend;
  legend->setVisible(true);
  Chart1->axisRect()->insetLayout()->take(legend);
  Chart1->plotLayout()->addElement(1, 0, legend);
  Chart1->plotLayout()->setRowStretchFactor(1, 0.001);
  legend->setFillOrder(QCPLegend::foColumnsFirst);
  legend->setBrush(Qt::NoBrush);
  legend->setBorderPen(Qt::NoPen);
  legend->setFont(fonts::ui(14, true));
  legend->setTextColor(Qt::white);
  legend->setMargins(QMargins(10, 2, 10, 2));
  Series4->removeFromLegend();
  auto *chartArea = new QVBoxLayout;
  chartArea->setContentsMargins(5, 5, 5, 10);
  chartArea->addWidget(Chart1);
  page->addLayout(chartArea, 1);

  auto *buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 2, 0, 8);
  buttons->setSpacing(8);
  Circle1 = roundButton(content(), QStringLiteral("Circle1"), QStringLiteral(":/charts/brush.svg"));
  Circle2 = roundButton(content(), QStringLiteral("Circle2"), QStringLiteral(":/charts/save.svg"));
  Circle1->setToolTip(QStringLiteral("Cor do gráfico"));
  Circle2->setToolTip(QStringLiteral("Salvar imagem"));
  buttons->addWidget(Circle1);
  buttons->addWidget(Circle2);
  buttons->addStretch();
  page->addLayout(buttons);

  for (ToggleSwitch *s : {Switch_D, Switch_E, Switch_C}) {
    // State first (also when changed by code), then the click turns the other
    // two off, whose own state changes recompute once more.
    connect(s, &QAbstractButton::toggled, this, [this] { switchChanged(); });
    connect(s, &QAbstractButton::clicked, this, [this, s] { switchClicked(s); });
  }
  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  Chart1->replot();
}

void TForm7::FormActivate() {
  Carregar_CV();
  applyEditStyle(Edit1, EditStyle::Kov);
}

void TForm7::FormHide() {
  runGuarded([this] { writeChartPicture(Chart1, tagOf(Chart1), DataFolder::cvSnapshotPath()); });
}

void TForm7::switchClicked(ToggleSwitch *clicked) {
  for (ToggleSwitch *s : {Switch_D, Switch_E, Switch_C})
    if (s != clicked) s->setChecked(false);
}

void TForm7::switchChanged() {
  runGuarded([this] {
    TForm5 *form5 = screens().Form5;
    form5->Selec_Result();
    form5->Salvar_CV();
    Carregar_CV();
  });
}

QList<QCPItemText *> TForm7::suggestionMarks() const {
  QList<QCPItemText *> marks;
  for (const QPointer<QCPItemText> &m : m_marks)
    if (m) marks << m.data();
  return marks;
}

void TForm7::Carregar_CV() {
  for (QCPGraph *g : {Series1, Series2, Series3}) g->data()->clear();
  Series4->data()->clear();
  for (const QPointer<QCPItemText> &m : m_marks)
    if (m) Chart1->removeItem(m.data());
  m_marks.clear();

  const std::optional<Pattern> pattern =
      suggestedPattern(Switch_D->isChecked(), Switch_E->isChecked(), Switch_C->isChecked());
  const CvChartData d = cvChartData(screens().DataModule11->selectAll(), pattern);
  Series1->setData(d.direito.x, d.direito.y);
  Series2->setData(d.esquerdo.x, d.esquerdo.y);
  Series3->setData(d.continuo.x, d.continuo.y);
  Series4->setData(d.suggestions.x, d.suggestions.y);

  const QColor markBox = QColor::fromRgba(kMarkBox);
  for (int i = 0; i < d.suggestions.size(); ++i) {
    auto *mark = new QCPItemText(Chart1);
    mark->setClipToAxisRect(false);
    mark->position->setType(QCPItemPosition::ptPlotCoords);
    mark->position->setCoords(d.suggestions.x[i], d.suggestions.y[i]);
    mark->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mark->setText(formatGeneral(d.suggestions.x[i]));
    mark->setFont(fonts::ui(13, true));
    mark->setColor(Qt::black);
    mark->setBrush(markBox);
    mark->setPen(Qt::NoPen);
    mark->setPadding(QMargins(4, 1, 4, 1));
    m_marks << mark;
  }

  Series4->setVisible(d.suggestionsVisible);
  if (d.suggestionsVisible)
    Series4->addToLegend();
  else
    Series4->removeFromLegend();

  QVector<double> xs = d.direito.x;
  xs += d.suggestions.x;
  QVector<double> ys = d.direito.y;
  ys += d.esquerdo.y;
  ys += d.continuo.y;
  ys += d.suggestions.y;
  const double gap = barWidth(xs) / 0.8;
  const AxisSpan x = keySpan(xs, gap / 2);
  const AxisSpan y = valueSpan(ys, 0.12);
  Chart1->xAxis->setRange(x.lower, x.upper);
  Chart1->yAxis->setRange(y.lower, y.upper);
  Chart1->replot();
}

void TForm7::Circle1Click() {
  const ChartScheme scheme = toggledScheme(tagOf(Chart1));
  fillBackground(content(), scheme.window);
  applyChartScheme(Chart1, scheme);
  for (QLabel *label : {Label1, Label2, Label3, Label4}) setTextColour(label, scheme.text);
  setTag(Chart1, scheme.tag);
  Chart1->replot();
}

void TForm7::Circle2Click() { saveChartAs(Chart1, tagOf(Chart1)); }

}  // namespace kov
