#include "charts/form7.h"

#include "core/analysis/analysis.h"
#include "core/app/test_document.h"
#include "app/document_fields.h"
#include "app/workflow.h"
#include "core/app/data_folder.h"
#include "app/edit_styles.h"
#include "core/app/fonts.h"
#include "core/app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "core/charts/chart_data.h"
#include "core/charts/chart_description.h"
#include "charts/chart_support.h"
#include "charts/comparison_bar.h"
#include "charts/rate_chart.h"
#include "charts/test_charts.h"
#include "core/analysis/application_rate.h"
#include "core/analysis/width_figures.h"
#include "core/charts/comparison.h"
#include "core/setup/record_sheet.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>
#include <qcustomplot.h>

namespace kov {

TForm7::TForm7(ComparedTests *compared, QWidget *parent)
    : Screen(QStringLiteral("Form7"), MenuEntry::Gr_CV, parent, ExtraButton::None) {
  QVBoxLayout *page = chartPage(content(), QMargins(0, 0, 0, 0));

  // The limit panel: title above, then the limit field and the three
  // switches with their names in one row (laid out, so no name is clipped
  // whatever the font).
  Layout2 = new QWidget(content());
  Layout2->setObjectName(QStringLiteral("Layout2"));
  Layout2->setFixedHeight(105);
  auto *panel = new QVBoxLayout(Layout2);
  panel->setContentsMargins(40, 22, 10, 14);
  panel->setSpacing(10);
  Label1 = makeLabel(Layout2, QStringLiteral("Label1"), tr("Limitar Coeficiente de Variação (CV)"),
                     fonts::ui(19), Qt::white);
  panel->addWidget(Label1);
  auto *controls = new QHBoxLayout;
  controls->setSpacing(6);
  Edit1 = new QLineEdit(Layout2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setPlaceholderText(tr("CV Desejado (%)"));
  Edit1->setFixedSize(130, 26);
  controls->addWidget(Edit1);
  const struct {
    ToggleSwitch **toggle;
    RoundedRect **holder;
    const char *holderName, *switchName;
    QLabel **label;
    const char *labelName, *text;
  } groups[] = {
      {&Switch_D, &Rectangle2, "Rectangle2", "Switch_D", &Label2, "Label2", QT_TR_NOOP("Alternado Direiro")},
      {&Switch_E, &Rectangle3, "Rectangle3", "Switch_E", &Label3, "Label3", QT_TR_NOOP("Alternado Esquerdo")},
      {&Switch_C, &Rectangle1, "Rectangle1", "Switch_C", &Label4, "Label4", QT_TR_NOOP("Contínuo")}};
  for (const auto &g : groups) {
    // The gap before each switch gives way first when the panel is narrow
    // (a small window with the menu open); the names never do.
    controls->addSpacerItem(new QSpacerItem(18, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    *g.holder = new RoundedRect(Layout2, QLatin1String(g.holderName));
    (*g.holder)->setFill(QColor(Qt::transparent));
    (*g.holder)->setFixedSize(49, 25);
    *g.toggle = new ToggleSwitch(*g.holder, QLatin1String(g.switchName));
    *g.label =
        makeLabel(Layout2, QLatin1String(g.labelName), tr(g.text), fonts::ui(14), Qt::white);
    (*g.label)->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    controls->addWidget(*g.holder);
    controls->addWidget(*g.label);
  }
  controls->addStretch();
  panel->addLayout(controls);
  page->addWidget(Layout2);
  // "Dose por largura" at the panel's top right, beside its title.
  Rec_Dose = makePillButton(Layout2, QStringLiteral("Rec_Dose"), tr("Dose por largura"), QString());
  Rec_Dose->setCheckable(true);
  runOnEnter(Rec_Dose);
  keepAtTopRight(Rec_Dose, Layout2, 16, panel->contentsMargins().top() + Label1->sizeHint().height() / 2);
  // "Larguras sugeridas" beside it.
  Rec_Larguras = makePillButton(Layout2, QStringLiteral("Rec_Larguras"), tr("Larguras sugeridas"),
                                QString());
  Rec_Larguras->setAccessibleName(tr("Larguras sugeridas"));
  Rec_Larguras->setCheckable(true);
  runOnEnter(Rec_Larguras);
  whenResized(Layout2, [this] { placeWidthsButton(); });

  m_chart = makeCvChart(content());
  Chart1 = m_chart.plot;
  Series1 = m_chart.direito;
  Series2 = m_chart.esquerdo;
  Series3 = m_chart.continuo;
  Series4 = m_chart.suggestions;
  // The chart area, which the guided tutorial lays its overlay on.
  Layout3 = new QWidget(content());
  Layout3->setObjectName(QStringLiteral("Layout3"));
  auto *chartArea = new QVBoxLayout(Layout3);
  chartArea->setContentsMargins(5, 5, 5, 10);
  // The chart with the suggested widths' panel at its right; closed, the
  // chart has the whole width.
  Layout_CV = new QWidget(Layout3);
  Layout_CV->setObjectName(QStringLiteral("Layout_CV"));
  auto *chartRow = new QHBoxLayout(Layout_CV);
  chartRow->setContentsMargins(0, 0, 0, 0);
  chartRow->setSpacing(10);
  chartRow->addWidget(Chart1, 1);
  m_widths = makeWidthsPanel(Layout_CV,
                             {QStringLiteral("Layout_Larguras"), QStringLiteral("Lab_Larguras"),
                              QStringLiteral("Lab_Larguras_Limite"), QStringLiteral("Tab_Larguras"),
                              QStringLiteral("Lab_Larguras_Vazio"), QStringLiteral("Lab_Larguras_Nota")},
                             tr("Larguras sugeridas"));
  Layout_Larguras = m_widths.card;
  Lab_Larguras = m_widths.title;
  Lab_Larguras_Limite = m_widths.summary;
  Tab_Larguras = m_widths.table;
  Lab_Larguras_Vazio = m_widths.empty;
  Lab_Larguras_Nota = m_widths.footnote;
  Layout_Larguras->hide();
  chartRow->addWidget(Layout_Larguras, 0, Qt::AlignTop);
  chartArea->addWidget(Layout_CV);
  // The rate view takes the chart's place while it is shown.
  rateView = new RateView(Layout3);
  rateView->hide();
  chartArea->addWidget(rateView);
  page->addWidget(Layout3, 1);

  // "Repetições" with its caption, as the limit's switches have theirs.
  Layout_Repeticoes = new QWidget(content());
  Layout_Repeticoes->setObjectName(QStringLiteral("Layout_Repeticoes"));
  auto *repetitions = new QHBoxLayout(Layout_Repeticoes);
  repetitions->setContentsMargins(0, 0, 0, 0);
  repetitions->setSpacing(8);
  Switch_Repeticoes = new ToggleSwitch(Layout_Repeticoes, QStringLiteral("Switch_Repeticoes"));
  Switch_Repeticoes->setAccessibleName(tr("Repetições"));
  runOnEnter(Switch_Repeticoes);
  Lab_Repeticoes = makeLabel(Layout_Repeticoes, QStringLiteral("Lab_Repeticoes"), tr("Repetições"),
                             fonts::ui(14), Qt::white);
  repetitions->addWidget(Switch_Repeticoes);
  repetitions->addWidget(Lab_Repeticoes);
  connect(Chart1, &QCustomPlot::afterLayout, this, [this] {
    fitCvTitle();
    // Not for a picture drawn at another size.
    if (Chart1->viewport() == Chart1->rect()) placeRepetitionSwitch();
  });
  whenResized(content(), [this] { placeRepetitionSwitch(); });
  // The repetitions' curves are drawn behind the mean curves.
  Chart1->addLayer(QStringLiteral("repeticoes"), Chart1->layer(QStringLiteral("main")), QCustomPlot::limBelow);
  // The keyboard goes from the view buttons to the switch and the panel.
  setTabOrder(Rec_Dose, Rec_Larguras);
  setTabOrder(Rec_Larguras, Switch_Repeticoes);
  setTabOrder(Switch_Repeticoes, Tab_Larguras);

  const ChartButtons buttons = addChartButtons(content(), page, QMargins(8, 2, 0, 8));
  Circle1 = buttons.scheme;
  Circle2 = buttons.save;
  comparedTests = compared;
  comparisonBar = new ComparisonBar(content(), comparedTests, [this] { return rowWidths(m_rows); },
                                    [this] { return tagOf(Chart1); });
  buttons.row->insertWidget(2, comparisonBar, 1);
  comparisonBar->setLeftOutReason([this](int index) { return leftOutReason(index); });
  connect(Rec_Dose, &QAbstractButton::toggled, this,
          [this](bool on) { runGuarded([this, on] { showRateView(on); }); });
  connect(Rec_Larguras, &QAbstractButton::toggled, this,
          [this](bool on) { runGuarded([this, on] { showWidthsPanel(on); }); });
  connect(Switch_Repeticoes, &QAbstractButton::toggled, this, [this] { runGuarded([this] { showRows(m_rows); }); });
  connect(comparedTests, &ComparedTests::changed, this, [this] {
    showRows(m_rows);
    showRates();
    showLeftOut();
  });

  for (ToggleSwitch *s : {Switch_D, Switch_E, Switch_C}) {
    // A switch turned on (by a click or by code) turns the other two off
    // first, so that one change recomputes once with one switch on.
    connect(s, &QAbstractButton::toggled, this, [this, s] { switchToggled(s); });
    connect(s, &QAbstractButton::clicked, this, [] { document().finishTyping(); });  // one click, one change to undo
  }
  // The limit and the switches are the document's: typed and turned here,
  // shown again when an undo or an opened test changes them.
  bindToDocument(Edit1, TestField::CvLimit);
  connect(&document(), &TestDocument::changed, this, [this](TestDocument::Parts parts) {
    if (parts & TestDocument::Limit) showLimit();
    if (parts & (TestDocument::Limit | TestDocument::Sheet)) showLimitOffer();
    if (parts & (TestDocument::Sheet | TestDocument::AnalysisPart | TestDocument::Selection | TestDocument::Limit |
                 TestDocument::Setup | TestDocument::Masses)) {
      showRateOffer();
      showRepetitionOffer();
      showWidthsOffer();
      if (isVisible()) {
        showRates();
        showWidths();
      }
    }
  });
  showRateOffer();
  showRepetitionOffer();
  showWidthsOffer();
  // Enter in the empty field takes the limit the record sheet suggests.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    if (!Edit1->text().isEmpty()) return;
    if (const std::optional<int> offer = suggestedCvLimit(document().file().sheet)) {
      Edit1->setText(QLocale().toString(*offer));
      document().finishTyping();
    }
  });
  connect(Circle1, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle1Click(); }); });
  connect(Circle2, &RoundedRect::clicked, this, [this] { runGuarded([this] { Circle2Click(); }); });
  // No plotting yet: the chart is plotted when shown, at its size then.
}

void TForm7::FormActivate() {
  // The field's style comes first, so that it is set even when loading fails.
  applyEditStyle(Edit1, EditStyle::Kov);
  showRateOffer();
  showRepetitionOffer();
  showWidthsOffer();
  showRates();
  showWidths();
  const QVector<ResultRow> rows = resultRows(document().analysis());
  // Shown again with the same results: the chart is as it was left (the
  // switches, the comparison and the scheme redraw it when they change), and
  // so is its snapshot.
  if (m_plotted && sameRows(rows, m_rows) && Chart1->locale() == chartLocale()) return;
  showRows(rows);
}

void TForm7::FormHide() {
  // The snapshot of the chart as it is left is drawn when something needs
  // it; until then the chart stays as it is (every change draws it first).
  deferChartSnapshot(
      Chart1, &DataFolder::cvSnapshotPath, this,
      [this](QSize size) { writeCurrentTestPicture(DataFolder::cvSnapshotPath(), true, size); },
      [this] { return !comparedTests->tests().isEmpty() || !m_repetitions.isEmpty() || !Layout_Larguras->isHidden(); },
      pictureSize());
}

QSize TForm7::pictureSize() const {
  return Layout_Larguras->isHidden() ? Chart1->size() : QSize(Layout_CV->width(), Chart1->height());
}

void TForm7::fitCvTitle() {
  // Beside the panel a low chart would cut the axis's long title: it then
  // reads "CV (%)". Without the panel the chart is drawn as it always was.
  const QString whole = tr("Coeficiente de Variação (%)");
  QString title = whole;
  if (!Layout_Larguras->isHidden()) {
    const int middle = Chart1->axisRect()->rect().center().y();
    const int half = QFontMetrics(Chart1->yAxis->labelFont()).horizontalAdvance(whole) / 2 + 2;
    if (middle - half < Chart1->viewport().top() || middle + half > Chart1->viewport().bottom())
      title = tr("CV (%)");
  }
  if (Chart1->yAxis->label() != title) Chart1->yAxis->setLabel(title);
}

void TForm7::drawSnapshotBeforeChange() { drawDeferredChartPicture(DataFolder::cvSnapshotPath()); }

void TForm7::writeCurrentTestPicture(const QString &path, bool inBackground, QSize size) {
  m_comparing = false;
  // The chart as wide as it is without the panel, its marks laid out for
  // that width.
  const bool panel = !Layout_Larguras->isHidden();
  const auto restore = qScopeGuard([this, panel] {
    m_comparing = true;
    if (panel) {
      Layout_Larguras->show();
      Layout_CV->layout()->activate();
    }
    showRows(m_rows);
  });
  if (panel) {
    Layout_Larguras->hide();
    Layout_CV->layout()->activate();
  }
  showRows(m_rows);
  if (inBackground) {
    writeChartPictureInBackground(Chart1, tagOf(Chart1), path, size);
  } else {
    finishChartPictures(path);
    writeChartPicture(Chart1, tagOf(Chart1), path);
  }
}

void TForm7::showLimitOffer() {
  const std::optional<int> offer = suggestedCvLimit(document().file().sheet);
  const QString prompt = offer ? tr("CV sugerido: %1 %").arg(QLocale().toString(*offer))
                               : tr("CV Desejado (%)");
  if (Edit1->placeholderText() != prompt) Edit1->setPlaceholderText(prompt);
  const QString hint =
      offer ? tr("A ficha do ensaio sugere %1 %: %2 (esquema de avaliação da Nova Zelândia). "
                 "Pressione Enter no campo vazio para usar esse limite.")
                  .arg(QLocale().toString(*offer), document().file().sheet.nitrogenBased
                                                       ? tr("15 % para um produto nitrogenado")
                                                       : tr("25 % para um produto não nitrogenado"))
            : QString();
  if (Edit1->toolTip() != hint) Edit1->setToolTip(hint);
}

void TForm7::switchToggled(ToggleSwitch *turned) {
  if (turned->isChecked())
    for (ToggleSwitch *s : {Switch_D, Switch_E, Switch_C}) {
      if (s == turned || !s->isChecked()) continue;
      const QSignalBlocker block(s);
      s->setChecked(false);
    }
  switchChanged();
}

void TForm7::switchChanged() {
  document().setSwitches(Switch_D->isChecked(), Switch_E->isChecked(), Switch_C->isChecked());
  runGuarded([this] {
    reselectBestWidths();
    Carregar_CV();
  });
}

void TForm7::showLimit() {
  const TestFile &file = document().file();
  bool turned = false;
  for (auto [s, on] : {std::pair{Switch_D, file.switchD}, std::pair{Switch_E, file.switchE}, std::pair{Switch_C, file.switchC}}) {
    if (s->isChecked() == on) continue;
    const QSignalBlocker block(s);
    s->setChecked(on);
    turned = true;
  }
  // The best widths the document chose again are stored and drawn.
  if (turned && !document().analysis().isEmpty())
    runGuarded([this] {
      reselectBestWidths();
      Carregar_CV();
    });
}

std::optional<double> TForm7::trayArea() const {
  const Analysis &analysis = document().analysis();
  return analysis.isEmpty() ? std::nullopt : trayAreaOf(analysis, document().file().sheet);
}

void TForm7::showRateOffer() {
  const Analysis &analysis = document().analysis();
  const std::optional<double> area = trayArea();
  const QString hint = area ? tr("Mostrar a dose aplicada (kg/ha) em cada largura e a dose regulada")
                            : rateUnavailableHint(!analysis.isEmpty());
  if (Rec_Dose->toolTip() != hint) Rec_Dose->setToolTip(hint);
  Rec_Dose->setEnabled(area.has_value());
  if (!area) Rec_Dose->setChecked(false);  // the CV chart comes back
}

void TForm7::showRateView(bool on) {
  Layout_CV->setVisible(!on);
  Rec_Larguras->setVisible(!on);
  Layout_Repeticoes->setVisible(!on);
  rateView->setVisible(on);
  Layout3->layout()->activate();
  showLeftOut();
  if (on)
    showRates();
  else
    showRows(m_rows);  // at the size the chart has now
}

void TForm7::showRates() {
  if (!Rec_Dose->isChecked()) return;
  const std::optional<double> area = trayArea();
  if (!area) return;
  const Analysis &analysis = document().analysis();
  // Each compared test on its own trays; one without a tray area is left out.
  QVector<ComparedCurves> compared;
  const QVector<ComparedTest> &tests = comparedTests->tests();
  for (int i = 0; i < tests.size(); ++i)
    if (const std::optional<double> theirs = comparedTests->trayArea(i)) {
      const RateCurves c = rateCurves(tests[i].analysis, *theirs);
      compared << ComparedCurves{i, tests[i].label, {SeriesData{c.largura, c.rate[0]}, SeriesData{c.largura, c.rate[1]},
                                                      SeriesData{c.largura, c.rate[2]}}};
    }
  rateView->setScheme(tagOf(Chart1));
  rateView->showRates(analysis, *area, setRateOf(document().file().sheet), compared,
                      suggestedPattern(Switch_D->isChecked(), Switch_E->isChecked(), Switch_C->isChecked()));
}

QString TForm7::leftOutReason(int index) const {
  return Rec_Dose->isChecked() && !comparedTests->trayArea(index)
             ? tr("Sem comprimento do coletor na ficha deste ensaio: fora do gráfico de dose.")
             : QString();
}

void TForm7::showLeftOut() { comparisonBar->refresh(); }

QList<QCPItemText *> TForm7::suggestionMarks() const {
  QList<QCPItemText *> marks;
  for (const QPointer<QCPItemText> &m : m_chart.marks)
    if (m) marks << m.data();
  return marks;
}

void TForm7::Carregar_CV() {
  showRows(resultRows(document().analysis()));
  // The suggested widths follow the limit and the switches.
  showRates();
  showWidths();
}

void TForm7::showRepetitionOffer() {
  const Analysis &analysis = document().analysis();
  const bool offered = !analysis.isEmpty() && analysis.repetitions > 1;
  const QString hint =
      offered ? tr("Mostrar, tracejada atrás das curvas médias, a curva de CV de cada uma das %1 "
                   "repetições analisada sozinha")
                    .arg(analysis.repetitions)
      : analysis.isEmpty() ? tr("As curvas das repetições aparecem com os resultados do ensaio.")
                           : tr("O ensaio tem uma só repetição: não há curvas de repetições a mostrar.");
  const bool wasOn = Switch_Repeticoes->isChecked();
  offerSwitch(Switch_Repeticoes, Lab_Repeticoes, offered, tagOf(Chart1), hint);
  if (wasOn && !Switch_Repeticoes->isChecked() && m_plotted) showRows(m_rows);
}

void TForm7::showWidthsOffer() {
  const bool offered = !document().analysis().isEmpty();
  const QString hint = offered ? tr("Mostrar as larguras sugeridas de cada percurso, com a robustez do "
                                    "CV em torno delas e o CV das repetições")
                               : tr("As larguras sugeridas aparecem com os resultados do ensaio.");
  if (Rec_Larguras->toolTip() != hint) Rec_Larguras->setToolTip(hint);
  Rec_Larguras->setEnabled(offered);
  if (!offered) Rec_Larguras->setChecked(false);  // the chart takes the whole width again
}

void TForm7::placeWidthsButton() {
  // The layout places its children after this runs: the places come from
  // the margins and the sizes, not from the children's geometry.
  const QMargins margins = Layout2->layout()->contentsMargins();
  const int doseLeft = Layout2->width() - 16 - Rec_Dose->sizeHint().width();
  const int titleEnd = margins.left() + Label1->fontMetrics().horizontalAdvance(Label1->text());
  Rec_Larguras->setText(tr("Larguras sugeridas"));
  if (doseLeft - 8 - Rec_Larguras->sizeHint().width() < titleEnd + 16) Rec_Larguras->setText(tr("Larguras"));
  Rec_Larguras->resize(Rec_Larguras->sizeHint());
  const int middle = margins.top() + Label1->sizeHint().height() / 2;
  Rec_Larguras->move(doseLeft - 8 - Rec_Larguras->width(), middle - Rec_Larguras->height() / 2);
}

void TForm7::placeRepetitionSwitch() {
  Layout_Repeticoes->resize(Layout_Repeticoes->sizeHint());
  const QPoint axesTopRight = Chart1->mapTo(content(), Chart1->axisRect()->rect().topRight());
  const int rowBottom = Edit1->mapTo(content(), QPoint(0, Edit1->height())).y();
  const int middle = (rowBottom + axesTopRight.y()) / 2;
  Layout_Repeticoes->move(axesTopRight.x() + 1 - Layout_Repeticoes->width(), middle - Layout_Repeticoes->height() / 2);
  Layout_Repeticoes->raise();
}

void TForm7::showWidthsPanel(bool on) {
  Layout_Larguras->setVisible(on);
  if (on) showWidths();
  Layout_CV->layout()->activate();
  showRows(m_rows);  // at the width the chart has now
}

void TForm7::showWidths() {
  if (!Rec_Larguras->isChecked()) return;
  const Analysis &analysis = document().analysis();
  const QLocale locale;
  const std::optional<double> limit = analysis.limitUsed;
  const QString summary = limit ? tr("Limite de CV: %1 %").arg(formatGeneral(*limit, locale))
                                : tr("Sem limite de CV");
  const QVector<PanelColumn> columns{
      {tr("Largura\n(m)"), QString()},
      {tr("CV\n(%)"), tr("O CV da tabela nessa largura")},
      {tr("Robustez\n(%)"),
       tr("A média dos CVs da tabela nas larguras a até 10 % dessa largura: bem acima do CV da largura, "
          "o CV muda muito em torno dela")},
      {tr("Repetições\n(%)"),
       tr("O menor e o maior CV das repetições analisadas uma a uma nessa largura")}};
  const QVector<SuggestedWidthFigures> figures = suggestedWidthFigures(analysis);
  const QString mark = QStringLiteral("▲");
  bool marked = false;
  // A group per pattern with suggested widths; with a limit every pattern,
  // each telling the widths under it.
  QVector<PanelGroup> groups;
  for (Pattern pattern : kPatterns) {
    PanelGroup group{pattern, {}, QString()};
    for (const SuggestedWidthFigures &f : figures) {
      if (f.pattern != pattern) continue;
      const auto figure = [](double v) { return std::isnan(v) ? QStringLiteral("—") : panelNumber(v); };
      PanelCell robustness{figure(f.robustness), QColor()};
      if (f.robustnessOverLimit) {
        robustness = {robustness.text + QLatin1Char(' ') + mark, QColor::fromRgba(kPanelBad)};
        marked = true;
      }
      group.rows << QVector<PanelCell>{{panelNumber(f.width), QColor()},
                                       {figure(f.cv), QColor()},
                                       robustness,
                                       {f.repetitions ? cvSpreadText(*f.repetitions, locale) : QStringLiteral("—"),
                                        QColor()}};
    }
    if (limit)
      group.note = tr("CV até %1 %: %2")
                       .arg(formatGeneral(*limit, locale),
                            widthSpansText(widthsUnderLimit(analysis.curves, pattern, *limit), locale));
    if (limit || !group.rows.isEmpty()) groups << group;
  }
  fillWidthsPanel(m_widths, summary, columns, groups,
                  marked ? mark + tr(" Robustez acima do limite, embora o CV da largura esteja dentro dele.")
                         : QString());
}

void TForm7::writePicture(const QVector<ResultRow> &rows, const QString &path) {
  forgetDeferredChartPicture(path);  // this picture takes its place
  layOutHidden(this);
  m_rows = rows;
  writeCurrentTestPicture(path);
}

void TForm7::showRows(const QVector<ResultRow> &rows) {
  drawSnapshotBeforeChange();
  m_rows = rows;
  for (QCPGraph *g : m_compared + m_keys + m_repetitions) Chart1->removeGraph(g);
  m_compared.clear();
  m_keys.clear();
  m_repetitions.clear();
  const std::optional<Pattern> pattern =
      suggestedPattern(Switch_D->isChecked(), Switch_E->isChecked(), Switch_C->isChecked());
  const CvChartData d = plotCv(m_chart, rows, pattern);

  // The compared tests' curves and the repetitions' curves, for the pattern
  // whose suggestions are shown or for all three; the axes reach them all.
  QVector<CvChartData> compared;
  if (m_comparing && Switch_Repeticoes->isChecked()) {
    addRepetitionCurves(pattern);
    for (const CvCurves &c : repetitionCurves(document().analysis())) {
      CvChartData r;
      r.direito = {c.largura, c.cv[0]};
      r.esquerdo = {c.largura, c.cv[1]};
      r.continuo = {c.largura, c.cv[2]};
      compared << r;
    }
  }
  if (m_comparing) {
    const QVector<ComparedTest> &tests = comparedTests->tests();
    QVector<ComparedCurves> curves;
    for (int i = 0; i < tests.size(); ++i) {
      const CvChartData c = comparedCvCurves(tests[i]);
      compared << c;
      curves << ComparedCurves{i, tests[i].label, {c.direito, c.esquerdo, c.continuo}};
    }
    addComparedCurves(Chart1, curves, pattern, m_compared, m_keys);
  }
  finishCvPlot(m_chart, d, compared);
  m_plotted = m_comparing;
}

void TForm7::addRepetitionCurves(std::optional<Pattern> pattern) {
  const Analysis &analysis = document().analysis();
  const std::vector<CvCurves> curves = repetitionCurves(analysis);
  QCPLayer *behind = Chart1->layer(QStringLiteral("repeticoes"));
  for (size_t r = 0; r < curves.size(); ++r)
    for (Pattern p : kPatterns) {
      if (pattern && *pattern != p) continue;
      const int i = patternIndex(p);
      QCPGraph *g = Chart1->addGraph();
      g->setLayer(behind);
      g->setObjectName(QStringLiteral("Series_Repeticao%1_%2").arg(r + 1).arg(i + 1));
      g->setName(tr("Repetição %1 – %2").arg(r + 1).arg(patternTitle(p)));
      g->setPen(QPen(QColor::fromRgba(patternColour(p)), 1, Qt::DashLine));
      g->setLineStyle(QCPGraph::lsLine);
      g->setData(curves[r].largura, curves[r].cv[size_t(i)]);
      g->removeFromLegend();
      m_repetitions << g;
    }
  if (m_repetitions.isEmpty()) return;
  // One legend entry for them all, in the legend's colour.
  QCPGraph *key = Chart1->addGraph();
  key->setLayer(behind);
  key->setObjectName(QStringLiteral("Legenda_Repeticoes"));
  key->setName(tr("Repetições (tracejadas)"));
  key->setPen(QPen(Chart1->legend->textColor(), 1, Qt::DashLine));
  m_repetitions << key;
  Chart1->legend->setMaximumSize(Chart1->legend->minimumOuterSizeHint());
  Chart1->setAccessibleDescription(
      Chart1->accessibleDescription() +
      tr(" Tracejadas, atrás das curvas médias: as curvas de cada uma das %1 repetições analisada sozinha.")
          .arg(curves.size()));
}

void TForm7::Circle1Click() {
  drawSnapshotBeforeChange();
  toggleChartScheme(Chart1, content(), {Label1, Label2, Label3, Label4});
  showRepetitionOffer();  // its caption in the scheme's text colour
  showLeftOut();
  showRows(m_rows);
  showRates();
}

void TForm7::Circle2Click() {
  // What is shown: the rate view with its panel, the CV chart with its
  // panel, or the CV chart.
  if (Rec_Dose->isChecked())
    savePictureAs([this] { return rateView->picture(); });
  else if (Rec_Larguras->isChecked())
    savePictureAs([this] { return widgetPicture(Layout_CV, tagOf(Chart1)); });
  else
    saveChartAs(Chart1, tagOf(Chart1));
}

}  // namespace kov
