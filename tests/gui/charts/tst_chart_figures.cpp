// What the charts tell beside their bars and curves: the profile's balance
// box, each repetition's CV curves on the CV chart and the panel of the
// suggested widths, with their robustness and their repetitions' spread.

#include "analysis/form5.h"
#include "app/colors.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "charts/chart_support.h"
#include "charts/comparison_bar.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "charts/rate_chart.h"
#include "charts/test_charts.h"
#include "core/analysis/analysis.h"
#include "core/app/data_folder.h"
#include "core/app/numbers.h"
#include "core/app/test_document.h"
#include "core/setup/test_file.h"
#include "setup_fixture.h"
#include "user_actions.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

using namespace kov;

namespace {

// Three repetitions of 24 trays of 25 cm: a bell, the same bell with a
// ripple of up to 2 g, and with one of 0,5 g; each mass with one decimal, in
// the user's locale.
QVector<QStringList> bellRepetitions() {
  QVector<QStringList> reps;
  for (int r = 0; r < 3; ++r) {
    QStringList masses;
    for (int c = 1; c <= 24; ++c) {
      const double x = (c - 12.5) / 5.0;
      const double ripple = r == 1 ? c % 3 : r == 2 ? 0.5 * (c % 2) : 0;
      masses << formatGeneral(roundTo(3 + 20 * std::exp(-x * x) + ripple, 1));
    }
    reps << masses;
  }
  return reps;
}

// The CV table of a test of one repetition alone, as the results screen
// shows it for such a test.
CvCurves curvesAlone(const QStringList &masses) {
  return analyse(test::fieldTest("25", "1", {masses}), CvLimitSetting{}).curves;
}

QString number(double v) { return formatGeneral(roundTo(v, 2)); }

// The mean of the table's CVs of pattern p over the widths within ±10 % of
// `width`.
double meanAround(const CvCurves &curves, int p, double width) {
  double sum = 0;
  int count = 0;
  for (int w = 0; w < curves.rows(); ++w)
    if (std::fabs(curves.largura[w] - width) <= 0.1 * width + 1e-9) {
      sum += curves.cv[size_t(p)][w];
      ++count;
    }
  return sum / count;
}

// The stretches of consecutive widths whose CV in pattern p is at or under
// the limit, as the panel words them.
QString stretchesUnder(const CvCurves &curves, int p, double limit) {
  QStringList parts;
  int from = -1;
  for (int w = 0; w <= curves.rows(); ++w) {
    const bool under = w < curves.rows() && curves.cv[size_t(p)][w] <= limit;
    if (under && from < 0) from = w;
    if (!under && from >= 0) {
      parts << QStringLiteral("de %1 a %2 m").arg(number(curves.largura[from]), number(curves.largura[w - 1]));
      from = -1;
    }
  }
  return parts.isEmpty() ? QStringLiteral("nenhuma") : parts.join(QStringLiteral("; "));
}

QVector<QPointF> points(QCPGraph *g) {
  QVector<QPointF> p;
  for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) p << QPointF(it->key, it->value);
  return p;
}

QVector<QPointF> points(const QVector<double> &x, const QVector<double> &y) {
  QVector<QPointF> p;
  for (int i = 0; i < x.size(); ++i) p << QPointF(x[i], y[i]);
  return p;
}

QStringList legendNames(QCustomPlot *plot) {
  QStringList names;
  for (int i = 0; i < plot->legend->itemCount(); ++i)
    if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
      names << item->plottable()->name();
  return names;
}

// The panel's table as it reads, row by row, a note's lines joined again.
QStringList tableRows(QTableWidget *table) {
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
      if (QTableWidgetItem *item = table->item(r, c)) cells << item->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    rows << cells.join(QLatin1Char(' '));
  }
  return rows;
}

QStringList headers(QTableWidget *table) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c)
    texts << table->horizontalHeaderItem(c)->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
  return texts;
}

// The pixels of the focus ring's blue in the control as drawn.
int bluePixels(QWidget *w) {
  const QImage image = w->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colors::DodgerBlue;
  return count;
}

QImage rgb(const QImage &image) { return image.convertToFormat(QImage::Format_RGB32); }

const QString kMarkNote = QStringLiteral("▲ Robustez acima do limite, embora o CV da largura esteja dentro dele.");

}  // namespace

class TstChartFigures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();

  void balanceBox_data();
  void balanceBox();
  void balanceOfTheCurrentTestWhileComparing();
  void repetitionCurves_data();
  void repetitionCurves();
  void repetitionsNeedTwoRepetitions();
  void widthsPanel_data();
  void widthsPanel();
  void panelFollowsTheLimit();
  void chartUnchangedWithThePanelClosed();
  void rateViewHidesTheNewControls();
  void keyboardReachesTheNewControls();
  void newControlsFitTheWindow_data();
  void newControlsFitTheWindow();

 private:
  // The test entered and analysed by the results screen.
  void enter(const FieldTest &test);
  // The bell test on the CV chart, the limit typed and Alternado Direito on.
  void showBellWithLimit(const QString &limit);
  TForm6 *form6() { return screens().Form6; }
  TForm7 *form7() { return screens().Form7; }

  std::unique_ptr<test::LocaleGuard> m_locale;
  std::unique_ptr<test::AppFixture> m_app;
};

void TstChartFigures::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>();
}

void TstChartFigures::cleanup() {
  m_app.reset();
  m_locale.reset();
}

void TstChartFigures::enter(const FieldTest &test) {
  test::enterFieldTest(test);
  showScreen(screens().Form5);
}

void TstChartFigures::showBellWithLimit(const QString &limit) {
  enter(test::fieldTest("25", "1", bellRepetitions()));
  showScreen(form7());
  form7()->Edit1->setText(limit);
  test::click(form7()->Switch_D);
}

void TstChartFigures::balanceBox_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("trayWidth");
  QTest::addColumn<QStringList>("masses");
  QTest::addColumn<QString>("shares");
  QTest::addColumn<QString>("centre");
  QTest::addColumn<bool>("atTheRight");
  // Five trays of 50 cm at −1, −0,5, 0, 0,5 and 1 m: of 20 g, 4 + 4 and half
  // the middle tray's 6 lie left (11 g, 55 %); the moment −4 − 2 + 2 + 2 =
  // −2 g·m puts the centre of mass 0,10 m to the left.
  QTest::newRow("pt_BR, mais à esquerda") << "pt_BR" << "50" << QStringList{"4", "4", "6", "4", "2"}
                                          << "Esquerda 55,0 % · Direita 45,0 %"
                                          << "Centro de massa: 0,10 m à esquerda" << false;
  QTest::newRow("en_US, more to the left") << "en_US" << "50" << QStringList{"4", "4", "6", "4", "2"}
                                           << "Esquerda 55.0 % · Direita 45.0 %"
                                           << "Centro de massa: 0.10 m à esquerda" << false;
  // 6 + 4 + 1,5 of 16 g left (71,875 %); −6 − 2 + 1 + 1 = −6 g·m, −0,375 m.
  // The tallest bar stands in the top left corner: the box goes right.
  QTest::newRow("pt_BR, pico à esquerda") << "pt_BR" << "50" << QStringList{"6", "4", "3", "2", "1"}
                                          << "Esquerda 71,9 % · Direita 28,1 %"
                                          << "Centro de massa: 0,38 m à esquerda" << true;
  // Four trays of 25 cm at ±0,125 and ±0,375 m, no middle tray: 3 of 12 g
  // left; −0,375 − 0,25 + 0,375 + 2,25 = 2 g·m, 0,1667 m to the right.
  QTest::newRow("pt_BR, mais à direita") << "pt_BR" << "25" << QStringList{"1", "2", "3", "6"}
                                         << "Esquerda 25,0 % · Direita 75,0 %"
                                         << "Centro de massa: 0,17 m à direita" << false;
  QTest::newRow("pt_BR, simétrico") << "pt_BR" << "50" << QStringList{"2", "4", "6", "4", "2"}
                                    << "Esquerda 50,0 % · Direita 50,0 %" << "Centro de massa: no centro" << false;
  QTest::newRow("pt_BR, sem massa") << "pt_BR" << "50" << QStringList{"0", "0", "0", "0", "0"}
                                    << "Esquerda — · Direita —" << "Centro de massa: —" << false;
}

// The box tells the balance of the test's mean profile in the user's
// locale, for assistive technology too, over the top corner of the axes
// where it covers no bar, and stays out of the chart's pictures.
void TstChartFigures::balanceBox() {
  QFETCH(QString, locale);
  QFETCH(QString, trayWidth);
  QFETCH(QStringList, masses);
  QFETCH(QString, shares);
  QFETCH(QString, centre);
  QFETCH(bool, atTheRight);
  test::LocaleGuard guard(locale);
  enter(test::fieldTest(trayWidth, "1", {masses}));
  TForm6 *f = form6();
  showScreen(f);
  QVERIFY(f->Lab_Balanco->isVisible());
  QCOMPARE(f->Lab_Balanco_Titulo->text(), QStringLiteral("Equilíbrio do perfil"));
  QCOMPARE(f->Lab_Balanco_Lados->text(), shares);
  QCOMPARE(f->Lab_Balanco_Centro->text(), centre);
  QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f->Lab_Balanco);
  QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Equilíbrio do perfil"));
  QCOMPARE(box->text(QAccessible::Description), shares + ". " + centre + ".");
  QVERIFY(f->Lab_Balanco->toolTip().contains(QStringLiteral("ensaio atual")));

  f->Chart2->replot();
  const QRect axes = f->Chart2->axisRect()->rect();
  const QRect at = f->Lab_Balanco->geometry();
  QVERIFY2(axes.contains(at), "the box outside the axes");
  QCOMPARE(at.center().x() > axes.center().x(), atTheRight);
  const double half = f->Series4->width() / 2;
  for (auto it = f->Series4->data()->constBegin(); it != f->Series4->data()->constEnd(); ++it) {
    const QRectF bar(QPointF(f->Chart2->xAxis->coordToPixel(it->key - half), f->Chart2->yAxis->coordToPixel(it->value)),
                     QPointF(f->Chart2->xAxis->coordToPixel(it->key + half), f->Chart2->yAxis->coordToPixel(0)));
    QVERIFY2(!bar.intersects(at), qPrintable(QStringLiteral("over the bar at %1 m").arg(it->key)));
  }
  // The picture saved and the report's are the bars alone.
  QCOMPARE(rgb(chartPicture(f->Chart2, 0)),
           rgb(profilePicture(resultRows(document().analysis()), f->Chart2->size())));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// With other tests compared over the bars the box still tells the current
// test's balance, and says so.
void TstChartFigures::balanceOfTheCurrentTestWhileComparing() {
  enter(test::fieldTest("50", "1", {{"4", "4", "6", "4", "2"}}));
  TForm6 *f = form6();
  showScreen(f);
  TestFile other;
  other.test = test::fieldTest("50", "1", {{"1", "2", "3", "4", "9"}});
  other.test.name = QStringLiteral("outro");
  const QString path = m_app->folder.dir.filePath(QStringLiteral("outro.kovantel"));
  writeTestFile(path, other);
  m_app->dialogs.openAnswers << path;
  test::click(f->comparisonBar->Rec_Comparar);
  QCOMPARE(f->comparedSeries().size(), 1);
  QCOMPARE(f->Lab_Balanco_Titulo->text(), QStringLiteral("Equilíbrio do perfil (ensaio atual)"));
  QCOMPARE(f->Lab_Balanco_Lados->text(), QStringLiteral("Esquerda 55,0 % · Direita 45,0 %"));
  QCOMPARE(f->Lab_Balanco_Centro->text(), QStringLiteral("Centro de massa: 0,10 m à esquerda"));
  QCOMPARE(QAccessible::queryAccessibleInterface(f->Lab_Balanco)->text(QAccessible::Name),
           QStringLiteral("Equilíbrio do perfil (ensaio atual)"));
  test::click(f->comparisonBar->removeButtons().first());
  QCOMPARE(f->Lab_Balanco_Titulo->text(), QStringLiteral("Equilíbrio do perfil"));
}

void TstChartFigures::repetitionCurves_data() {
  QTest::addColumn<QString>("patternSwitch");
  QTest::addColumn<QList<int>>("patterns");
  QTest::newRow("no pattern on: all three") << "" << QList<int>{0, 1, 2};
  QTest::newRow("Contínuo on") << "Switch_C" << QList<int>{2};
  QTest::newRow("Alternado Esquerdo on") << "Switch_E" << QList<int>{1};
}

// On, the switch adds for each pattern drawn a dashed curve per repetition,
// in the pattern's colour behind the mean curves, whose CVs are those of a
// test of that repetition alone; one legend entry names them. A view of the
// chart: nothing to undo.
void TstChartFigures::repetitionCurves() {
  QFETCH(QString, patternSwitch);
  QFETCH(QList<int>, patterns);
  enter(test::fieldTest("25", "1", bellRepetitions()));
  TForm7 *f = form7();
  showScreen(f);
  if (!patternSwitch.isEmpty()) test::click(f->findChild<ToggleSwitch *>(patternSwitch));
  QVERIFY(f->Switch_Repeticoes->isEnabled());
  QVERIFY(!f->Switch_Repeticoes->isChecked());
  QVERIFY(f->repetitionSeries().isEmpty());
  const QVector<QPointF> mean = points(f->Series3);
  const int commands = document().undo().count();

  test::click(f->Switch_Repeticoes);
  QVERIFY(f->Switch_Repeticoes->isChecked());
  const QVector<QStringList> reps = bellRepetitions();
  QCPGraph *means[] = {f->Series1, f->Series2, f->Series3};
  int curves = 0;
  for (QCPGraph *g : f->repetitionSeries()) curves += g->objectName().startsWith(QStringLiteral("Series_Repeticao"));
  QCOMPARE(curves, 3 * int(patterns.size()));
  for (int r = 0; r < 3; ++r) {
    const CvCurves alone = curvesAlone(reps[r]);
    for (int p : patterns) {
      const QString name = QStringLiteral("Series_Repeticao%1_%2").arg(r + 1).arg(p + 1);
      QCPGraph *g = nullptr;
      for (QCPGraph *s : f->repetitionSeries())
        if (s->objectName() == name) g = s;
      QVERIFY2(g, qPrintable(name));
      QCOMPARE(points(g), points(alone.largura, alone.cv[size_t(p)]));
      QCOMPARE(g->pen().style(), Qt::DashLine);
      QCOMPARE(g->pen().color(), means[p]->pen().color());
      QVERIFY(g->pen().widthF() < means[p]->pen().widthF());
      QVERIFY(g->layer()->index() < means[p]->layer()->index());
      QVERIFY(f->Chart1->yAxis->range().upper >= *std::max_element(alone.cv[size_t(p)].begin(), alone.cv[size_t(p)].end()));
    }
  }
  const QStringList legend = legendNames(f->Chart1);
  QCOMPARE(legend.count(QStringLiteral("Repetições (tracejadas)")), 1);
  QCOMPARE(legend.filter(QStringLiteral("Repetição ")).size(), 0);
  QVERIFY2(f->Chart1->accessibleDescription().contains(QStringLiteral("cada uma das 3 repetições")),
           qPrintable(f->Chart1->accessibleDescription()));
  QCOMPARE(points(f->Series3), mean);
  QCOMPARE(document().undo().count(), commands);
  // The report's picture is the test's mean curves alone.
  const QSize size = f->Chart1->size();
  showScreen(screens().Form5);
  finishChartPictures();
  const std::optional<Pattern> drawn =
      patternSwitch.isEmpty() ? std::nullopt : std::optional<Pattern>(kPatterns[size_t(patterns.first())]);
  QCOMPARE(rgb(QImage(DataFolder::cvSnapshotPath())), rgb(cvPicture(resultRows(document().analysis()), drawn, size)));
  showScreen(f);
  QVERIFY(f->Switch_Repeticoes->isChecked() && !f->repetitionSeries().isEmpty());

  test::click(f->Switch_Repeticoes);
  QVERIFY(f->repetitionSeries().isEmpty());
  QVERIFY(!legendNames(f->Chart1).contains(QStringLiteral("Repetições (tracejadas)")));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// A test of one repetition has no repetitions' curves: the switch is off,
// disabled and says why, and the panel's spread reads "—"; a test of three
// offers it, and one of one again turns it off.
void TstChartFigures::repetitionsNeedTwoRepetitions() {
  const FieldTest one = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  enter(one);
  TForm7 *f = form7();
  showScreen(f);
  const QString hint = QStringLiteral("O ensaio tem uma só repetição: não há curvas de repetições a mostrar.");
  QVERIFY(!f->Switch_Repeticoes->isEnabled());
  QCOMPARE(f->Switch_Repeticoes->toolTip(), hint);
  QCOMPARE(f->Lab_Repeticoes->toolTip(), hint);
  test::click(f->Switch_Repeticoes);
  QVERIFY(!f->Switch_Repeticoes->isChecked());
  QVERIFY(f->repetitionSeries().isEmpty());
  test::click(f->Rec_Larguras);
  const QStringList rows = tableRows(f->Tab_Larguras);
  QVERIFY(!rows.isEmpty());
  for (const QString &row : rows)
    if (row.at(0).isDigit()) QVERIFY2(row.endsWith(QStringLiteral(" —")), qPrintable(row));

  enter(test::fieldTest("25", "1", bellRepetitions()));
  showScreen(f);
  QVERIFY(f->Switch_Repeticoes->isEnabled());
  QVERIFY(f->Switch_Repeticoes->toolTip().contains(QStringLiteral("3 repetições")));
  test::click(f->Switch_Repeticoes);
  QVERIFY(!f->repetitionSeries().isEmpty());

  enter(one);
  showScreen(f);
  QVERIFY(!f->Switch_Repeticoes->isEnabled() && !f->Switch_Repeticoes->isChecked());
  QVERIFY(f->repetitionSeries().isEmpty());
}

void TstChartFigures::widthsPanel_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("limit");
  QTest::addColumn<QString>("summary");
  QTest::addColumn<QString>("firstWidth");
  QTest::addColumn<bool>("marked");
  // At 3 m Alternado Direito's CV is 18,21 %, a minimum between 18,22 % at
  // 2,75 m and 20,14 % at 3,25 m: its robustness is their mean, 18,86 %,
  // over a limit of 18,5 % that the width's own CV keeps.
  QTest::newRow("pt_BR, limite 18,5") << "pt_BR" << "18,5" << "Limite de CV: 18,5 %" << "3 18,21 18,86 ▲" << true;
  QTest::newRow("en_US, limit 18.5") << "en_US" << "18.5" << "Limite de CV: 18.5 %" << "3 18.21 18.86 ▲" << true;
  // Under 2,5 % the CV dips at 1,5 m and at 2 m between higher widths: the
  // stretches are three.
  QTest::newRow("pt_BR, limite 2,5") << "pt_BR" << "2,5" << "Limite de CV: 2,5 %" << "2 2,41 2,41" << false;
  QTest::newRow("pt_BR, sem limite") << "pt_BR" << "" << "Sem limite de CV" << "3 18,21 18,86" << false;
}

// The panel lists, per pattern, each suggested width with its CV, its
// robustness (the mean CV of the table within ±10 % of it, marked where it
// passes the limit the width's CV keeps) and the lowest and highest CV of
// the repetitions alone; under each pattern, with a limit, the widths that
// keep it.
void TstChartFigures::widthsPanel() {
  QFETCH(QString, locale);
  QFETCH(QString, limit);
  QFETCH(QString, summary);
  QFETCH(QString, firstWidth);
  QFETCH(bool, marked);
  test::LocaleGuard guard(locale);
  showBellWithLimit(limit);
  TForm7 *f = form7();
  QCOMPARE(f->Rec_Larguras->text(), QStringLiteral("Larguras sugeridas"));
  QVERIFY(!f->Layout_Larguras->isVisible());
  const int commands = document().undo().count();
  test::click(f->Rec_Larguras);
  QVERIFY(f->Rec_Larguras->isChecked() && f->Layout_Larguras->isVisible());
  QCOMPARE(document().undo().count(), commands);  // a view of the chart: nothing to undo
  QCOMPARE(f->Lab_Larguras->text(), QStringLiteral("Larguras sugeridas"));
  QCOMPARE(f->Lab_Larguras_Limite->text(), summary);
  QCOMPARE(headers(f->Tab_Larguras), (QStringList{"Largura (m)", "CV (%)", "Robustez (%)", "Repetições (%)"}));

  // The rows as worked out here from the results table and from a test of
  // each repetition alone.
  const Analysis &a = document().analysis();
  const bool limited = !limit.isEmpty();
  const double lim = limited ? QLocale().toDouble(limit) : 0;
  const QVector<QStringList> reps = bellRepetitions();
  QVector<CvCurves> alone;
  for (const QStringList &masses : reps) alone << curvesAlone(masses);
  const QString patternNames[] = {"Alternado Direito", "Alternado Esquerdo", "Contínuo"};
  QStringList expected;
  QList<int> markedRows;
  for (int p = 0; p < 3; ++p) {
    QVector<BestWidthFind> finds;
    for (const BestWidthFind &find : a.selection.finds)
      if (patternIndex(find.pattern) == p) finds << find;
    std::sort(finds.begin(), finds.end(), [](const BestWidthFind &x, const BestWidthFind &y) { return x.rank < y.rank; });
    if (!limited && finds.isEmpty()) continue;
    expected << patternNames[p];
    for (const BestWidthFind &find : finds) {
      const int w = a.tableIndexOf(find.width);
      const double cv = a.curves.cv[size_t(p)][w];
      const double robustness = meanAround(a.curves, p, find.width);
      const bool over = limited && cv <= lim && robustness > lim;
      double lowest = alone[0].cv[size_t(p)][w], highest = lowest;
      for (const CvCurves &c : alone) {
        lowest = std::min(lowest, c.cv[size_t(p)][w]);
        highest = std::max(highest, c.cv[size_t(p)][w]);
      }
      if (over) markedRows << int(expected.size());
      expected << QStringLiteral("%1 %2 %3%4 %5 a %6")
                      .arg(number(find.width), number(cv), number(robustness), over ? " ▲" : "", number(lowest),
                           number(highest));
    }
    if (limited) expected << QStringLiteral("CV até %1 %: %2").arg(formatGeneral(lim), stretchesUnder(a.curves, p, lim));
  }
  QCOMPARE(tableRows(f->Tab_Larguras), expected);
  QVERIFY2(expected.size() > 1 && expected[1].startsWith(firstWidth + " "), qPrintable(expected.value(1)));
  QCOMPARE(!markedRows.isEmpty(), marked);
  for (int r : markedRows) QCOMPARE(f->Tab_Larguras->item(r, 2)->foreground().color(), QColor::fromRgba(kPanelBad));
  QCOMPARE(f->Lab_Larguras_Nota->isVisibleTo(f->Layout_Larguras), marked);
  if (marked) QCOMPARE(f->Lab_Larguras_Nota->text(), kMarkNote);
  if (limit == QLatin1String("2,5"))
    QVERIFY2(expected.contains(QStringLiteral("CV até 2,5 %: de 0,25 a 1 m; de 1,5 a 1,5 m; de 2 a 2 m")),
             qPrintable(expected.join('|')));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// The widths change with the limit and the switches (the limit is read
// when a switch turns), and the open panel with them, also when an undo
// brings a switch back.
void TstChartFigures::panelFollowsTheLimit() {
  showBellWithLimit(QStringLiteral("18,5"));
  TForm7 *f = form7();
  test::click(f->Rec_Larguras);
  QVERIFY(f->Lab_Larguras_Nota->isVisible());
  f->Edit1->setText(QStringLiteral("2,5"));
  test::click(f->Switch_C);
  QCOMPARE(f->Lab_Larguras_Limite->text(), QStringLiteral("Limite de CV: 2,5 %"));
  QVERIFY(tableRows(f->Tab_Larguras).contains(QStringLiteral("CV até 2,5 %: de 0,25 a 1 m; de 1,5 a 1,5 m; de 2 a 2 m")));
  QVERIFY(!f->Lab_Larguras_Nota->isVisible());
  // Under 0,5 % only the narrowest widths: none suggested above 1 m.
  f->Edit1->setText(QStringLiteral("0,5"));
  test::click(f->Switch_D);
  QCOMPARE(f->Lab_Larguras_Limite->text(), QStringLiteral("Limite de CV: 0,5 %"));
  for (const QString &row : tableRows(f->Tab_Larguras))
    if (row.at(0).isDigit()) QVERIFY2(QLocale().toDouble(row.section(' ', 0, 0)) <= 1, qPrintable(row));
  test::click(f->Switch_D);  // no switch on: no limit in use
  QCOMPARE(f->Lab_Larguras_Limite->text(), QStringLiteral("Sem limite de CV"));
  QVERIFY(tableRows(f->Tab_Larguras).filter(QStringLiteral("CV até")).isEmpty());
  document().undoChange();
  QVERIFY(f->Switch_D->isChecked());
  QCOMPARE(f->Lab_Larguras_Limite->text(), QStringLiteral("Limite de CV: 0,5 %"));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// Closed, the panel leaves the chart as it was, pixel for pixel, and as the
// report draws it; open, the chart gives it room, the picture saved shows
// both, and the report's picture is the chart at its whole width.
void TstChartFigures::chartUnchangedWithThePanelClosed() {
  showBellWithLimit(QStringLiteral("18,5"));
  TForm7 *f = form7();
  const QVector<ResultRow> rows = resultRows(document().analysis());
  const QSize whole = f->Chart1->size();
  const QImage before = f->content()->grab().toImage();
  QCOMPARE(rgb(chartPicture(f->Chart1, 0)), rgb(cvPicture(rows, Pattern::AltDireito, whole)));

  test::click(f->Rec_Larguras);
  QVERIFY(f->Chart1->width() < whole.width() - f->Layout_Larguras->width());
  QVERIFY(f->Chart1->width() > 250);
  const QString dir = m_app->folder.path();
  m_app->dialogs.saveAnswers << dir + QStringLiteral("/larguras");
  test::click(f->Circle2);
  QCOMPARE(m_app->dialogs.messages.takeLast(), QStringLiteral("Gráfico salvo em: ") + dir + "/larguras.png");
  const QImage saved(dir + QStringLiteral("/larguras.png"));
  QCOMPARE(saved.size(), f->Layout_CV->size());
  const QRect card = f->Layout_Larguras->geometry();
  QCOMPARE(saved.pixel(card.center().x(), card.top() + 4), QRgb(0xFFFFFFFF));
  QCOMPARE(saved.pixel(f->Chart1->geometry().topLeft() + QPoint(2, 2)), QRgb(0xFF212121));

  // Left with the panel open, the snapshot for the report.
  showScreen(screens().Form5);
  finishChartPictures();
  QCOMPARE(rgb(QImage(DataFolder::cvSnapshotPath())), rgb(cvPicture(rows, Pattern::AltDireito, whole)));
  showScreen(f);
  QVERIFY(f->Layout_Larguras->isVisible());

  test::click(f->Rec_Larguras);
  QVERIFY(!f->Layout_Larguras->isVisible());
  QCOMPARE(f->Chart1->size(), whole);
  QCOMPARE(f->content()->grab().toImage(), before);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// The rate view lists the suggested widths in its own panel and has no
// repetitions' curves: the two controls leave with the CV chart and come
// back with it as they were.
void TstChartFigures::rateViewHidesTheNewControls() {
  showBellWithLimit(QStringLiteral("18,5"));
  document().setText(TestField::TrayLength, QStringLiteral("50"));
  TForm7 *f = form7();
  test::click(f->Rec_Larguras);
  test::click(f->Switch_Repeticoes);
  const int curves = int(f->repetitionSeries().size());
  QVERIFY(curves > 0);
  test::click(f->Rec_Dose);
  QVERIFY(f->rateView->isVisible());
  QVERIFY(!f->Rec_Larguras->isVisible() && !f->Switch_Repeticoes->isVisible() && !f->Layout_Larguras->isVisible());
  test::click(f->Rec_Dose);
  QVERIFY(f->Rec_Larguras->isVisible() && f->Rec_Larguras->isChecked() && f->Layout_Larguras->isVisible());
  QVERIFY(f->Switch_Repeticoes->isVisible() && f->Switch_Repeticoes->isChecked());
  QCOMPARE(int(f->repetitionSeries().size()), curves);
}

// Tab reaches the button and the switch after the limit's switches, each
// showing the focus; Space and Enter turn them; each is named for assistive
// technology, and the panel's table comes next.
void TstChartFigures::keyboardReachesTheNewControls() {
  enter(test::fieldTest("25", "1", bellRepetitions()));
  QVERIFY(test::AppFixture::activateWindow({1000, 600}));
  TForm7 *f = form7();
  showScreen(f);
  QCOMPARE(QAccessible::queryAccessibleInterface(f->Rec_Larguras)->text(QAccessible::Name),
           QStringLiteral("Larguras sugeridas"));
  QCOMPARE(QAccessible::queryAccessibleInterface(f->Switch_Repeticoes)->text(QAccessible::Name),
           QStringLiteral("Repetições"));
  QVERIFY(!f->Rec_Dose->isEnabled());  // no tray length: Tab passes it by
  const int idleButton = bluePixels(f->Rec_Larguras);
  const int idleSwitch = bluePixels(f->Switch_Repeticoes);
  f->Switch_C->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->Switch_C, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Rec_Larguras));
  QVERIFY(bluePixels(f->Rec_Larguras) > idleButton + f->Rec_Larguras->width());
  QTest::keyClick(f->Rec_Larguras, Qt::Key_Space);
  QVERIFY(f->Rec_Larguras->isChecked() && f->Layout_Larguras->isVisible());
  QTest::keyClick(f->Rec_Larguras, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Switch_Repeticoes));
  QVERIFY(bluePixels(f->Switch_Repeticoes) > idleSwitch);
  QTest::keyClick(f->Switch_Repeticoes, Qt::Key_Space);
  QVERIFY(f->Switch_Repeticoes->isChecked() && !f->repetitionSeries().isEmpty());
  QTest::keyClick(f->Switch_Repeticoes, Qt::Key_Enter);
  QVERIFY(!f->Switch_Repeticoes->isChecked() && f->repetitionSeries().isEmpty());
  QTest::keyClick(f->Switch_Repeticoes, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Tab_Larguras));
  QCOMPARE(f->Layout_Larguras->grab().toImage().pixel(1, f->Layout_Larguras->height() / 2), QRgb(colors::DodgerBlue));
  QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f->Tab_Larguras);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Larguras sugeridas"));
  f->Rec_Larguras->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->Rec_Larguras, Qt::Key_Return);
  QVERIFY(!f->Rec_Larguras->isChecked() && !f->Layout_Larguras->isVisible());
}

void TstChartFigures::newControlsFitTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  for (const QSize size : {QSize(900, 560), QSize(1000, 600)})
    for (const bool open : {false, true})
      QTest::addRow("%dx%d, menu %s", size.width(), size.height(), open ? "open" : "collapsed") << size << open;
}

// In the smallest window and the one the screens are drawn for, with the
// side menu open or not: the new controls stand clear of the screens' own
// and of the axes, their captions whole; the panel beside the chart, its
// columns whole and the chart's titles uncut; the box inside the axes,
// clear of the kg/ha switch.
void TstChartFigures::newControlsFitTheWindow() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  showBellWithLimit(QStringLiteral("18,5"));
  screens().window->resize(size);
  const auto openMenu = [menuOpen](Screen *s) {
    if (menuOpen) s->menu()->Img_AbrirClick(); else s->menu()->Img_FecharClick();
    QCoreApplication::processEvents();
  };
  const auto apart = [](QWidget *a, QWidget *b) {
    QVERIFY2(!test::inWindow(a).intersects(test::inWindow(b)),
             qPrintable(a->objectName() + " over " + b->objectName()));
  };
  const auto inside = [](QWidget *w) {
    QVERIFY2(screens().window->rect().contains(test::inWindow(w)), qPrintable(w->objectName()));
  };
  const auto axesInWindow = [](QCustomPlot *plot) {
    plot->replot();
    const QRect axes = plot->axisRect()->rect();
    return QRect(plot->mapTo(plot->window(), axes.topLeft()), axes.size());
  };
  // The vertical axis's title centred on the axes, within the chart.
  const auto titleWhole = [](QCustomPlot *plot) {
    const int half = QFontMetrics(plot->yAxis->labelFont()).horizontalAdvance(plot->yAxis->label()) / 2;
    const int middle = plot->axisRect()->rect().center().y();
    QVERIFY2(middle - half >= 0 && middle + half <= plot->height(), qPrintable(plot->yAxis->label()));
  };

  TForm7 *cv = form7();
  showScreen(cv);
  openMenu(cv);
  const QRect title(test::inWindow(cv->Label1).topLeft(),
                    QSize(cv->Label1->fontMetrics().horizontalAdvance(cv->Label1->text()), cv->Label1->height()));
  for (QWidget *w : std::initializer_list<QWidget *>{cv->Rec_Larguras, cv->Layout_Repeticoes}) {
    inside(w);
    QVERIFY2(!title.intersects(test::inWindow(w)), qPrintable(w->objectName() + " over the title"));
    for (QWidget *other : std::initializer_list<QWidget *>{cv->Rec_Dose, cv->Edit1, cv->Rectangle1, cv->Rectangle2,
                                                           cv->Rectangle3, cv->Label2, cv->Label3, cv->Label4})
      apart(w, other);
  }
  QVERIFY(cv->Rec_Larguras->width() >= cv->Rec_Larguras->sizeHint().width());
  QVERIFY2(QStringList({"Larguras sugeridas", "Larguras"}).contains(cv->Rec_Larguras->text()),
           qPrintable(cv->Rec_Larguras->text()));
  QVERIFY(cv->Lab_Repeticoes->width() >= cv->Lab_Repeticoes->sizeHint().width());
  // Above the axes, at their right end.
  QRect axes = axesInWindow(cv->Chart1);
  QVERIFY(test::inWindow(cv->Layout_Repeticoes).bottom() < axes.top());
  QVERIFY(std::abs(test::inWindow(cv->Layout_Repeticoes).right() - axes.right()) <= 1);

  test::click(cv->Rec_Larguras);
  test::click(cv->Switch_Repeticoes);
  inside(cv->Layout_Larguras);
  apart(cv->Layout_Larguras, cv->Chart1);
  apart(cv->Layout_Larguras, cv->Layout_Repeticoes);
  axes = axesInWindow(cv->Chart1);
  QVERIFY(test::inWindow(cv->Layout_Repeticoes).bottom() < axes.top());
  QVERIFY(test::inWindow(cv->Layout_Repeticoes).left() >= axes.left());
  QCOMPARE(cv->Tab_Larguras->horizontalScrollBar()->maximum(), 0);
  QVERIFY(cv->Tab_Larguras->horizontalHeader()->length() <= cv->Tab_Larguras->viewport()->width());
  QVERIFY(cv->Lab_Larguras->width() >= cv->Lab_Larguras->sizeHint().width());
  QVERIFY(cv->Lab_Larguras_Limite->width() >= cv->Lab_Larguras_Limite->sizeHint().width());
  // Each note's lines within its row.
  for (int r = 0; r < cv->Tab_Larguras->rowCount(); ++r) {
    QTableWidgetItem *item = cv->Tab_Larguras->item(r, 0);
    if (!item || !item->text().startsWith(QStringLiteral("CV até"))) continue;
    const QStringList lines = item->text().split('\n');
    for (const QString &line : lines)
      QVERIFY2(cv->Tab_Larguras->fontMetrics().horizontalAdvance(line) < cv->Tab_Larguras->horizontalHeader()->length(),
               qPrintable(line));
    QVERIFY(cv->Tab_Larguras->rowHeight(r) >= int(lines.size()) * cv->Tab_Larguras->fontMetrics().lineSpacing());
  }
  titleWhole(cv->Chart1);

  TForm6 *profile = form6();
  showScreen(profile);
  openMenu(profile);
  const QRect box = test::inWindow(profile->Lab_Balanco);
  QVERIFY2(axesInWindow(profile->Chart2).contains(box), "the box outside the axes");
  apart(profile->Lab_Balanco, profile->Layout_Dose);
  for (QLabel *l : {profile->Lab_Balanco_Titulo, profile->Lab_Balanco_Lados, profile->Lab_Balanco_Centro})
    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
}

QTEST_MAIN(TstChartFigures)
#include "tst_chart_figures.moc"
