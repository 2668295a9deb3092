// "Comparar ensaios" on the profile and CV charts: saved tests added as
// further series, listed and removed, refused with a message when they cannot
// be compared, and left out of the report's pictures.

#include "analysis/form5.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app/test_files.h"
#include "app/workflow.h"
#include "app_fixture.h"
#include "charts/comparison_bar.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/app/data_folder.h"
#include "core/setup/test_file.h"
#include "setup_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;

namespace {

QVector<QPointF> points(QCPGraph *g) {
  QVector<QPointF> p;
  for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) p << QPointF(it->key, it->value);
  return p;
}

QVector<QPointF> points(const SeriesData &s) {
  QVector<QPointF> p;
  for (int i = 0; i < s.size(); ++i) p << QPointF(s.x[i], s.y[i]);
  return p;
}

// The legend's entries, each with its pen's line style (1 solid, 2 dashed, 3 dotted).
QStringList legendEntries(QCustomPlot *plot) {
  QStringList entries;
  for (int i = 0; i < plot->legend->itemCount(); ++i)
    if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
      entries << item->plottable()->name() + " " + QString::number(int(item->plottable()->pen().style()));
  return entries;
}

QStringList names(ComparisonBar *bar) {
  QStringList texts;
  for (QLabel *l : bar->nameLabels()) texts << l->text();
  return texts;
}

}  // namespace

class TstChartComparison : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void twoTestsOnBothChartsThenOneRemoved();
  void mistakesGetAMessageAndChangeNothing_data();
  void mistakesGetAMessageAndChangeNothing();
  void aFourthTestIsRefusedBeforeTheDialog();
  void reportPicturesShowTheCurrentTestAlone();

 private:
  // A saved test of these masses (one repetition, one pass), as a file.
  // A saved test of these masses (one repetition, one pass), as a file, with
  // the test's own name when it has one.
  QString saveTest(const QString &fileName, const QString &testName, const QString &trayWidth,
                   const QStringList &masses);
  void compare(ComparisonBar *bar, const QString &path);

  std::unique_ptr<test::LocaleGuard> m_locale;
  std::unique_ptr<test::AppFixture> m_app;
  QString m_first, m_second;
};

void TstChartComparison::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>();
  // The current test: the worked example, 5 trays of 50 cm (0,5 to 2,5 m).
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  // Another test of the same trays, and one of 8 trays of 25 cm (0,25 to 2 m).
  m_first = saveTest("regulagem_b", "Regulagem B", "50", {"3", "5", "5", "4", "2"});
  m_second = saveTest("bordadura", "", "25", {"1", "2", "4", "6", "6", "4", "2", "1"});
}

void TstChartComparison::cleanup() {
  m_app.reset();
  m_locale.reset();
}

QString TstChartComparison::saveTest(const QString &fileName, const QString &testName, const QString &trayWidth,
                                     const QStringList &masses) {
  TestFile file;
  file.test = test::fieldTest(trayWidth, "1", {masses});
  file.test.name = testName;
  const QString path = m_app->folder.dir.filePath(fileName + QStringLiteral(".kovantel"));
  writeTestFile(path, file);
  return path;
}

void TstChartComparison::compare(ComparisonBar *bar, const QString &path) {
  m_app->dialogs.openAnswers << path;
  QTest::mouseClick(bar->Rec_Comparar, Qt::LeftButton);
}

void TstChartComparison::twoTestsOnBothChartsThenOneRemoved() {
  TForm7 *cv = screens().Form7;
  showScreen(cv);
  compare(cv->comparisonBar, m_first);
  compare(cv->comparisonBar, m_second);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('\n')));
  QCOMPARE(m_app->dialogs.openFilters.last(), QStringLiteral("Ensaio Kovantel (*.kovantel)|*.kovantel"));
  QCOMPARE(names(cv->comparisonBar), (QStringList{"Regulagem B", "bordadura"}));
  // A test is shown by its name, its file named in the hint; one without a
  // name by its file's name.
  QCOMPARE(cv->comparisonBar->nameLabels().first()->toolTip(), QDir::toNativeSeparators(m_first));
  // The legend names the line style of each pattern of the compared curves.
  QCOMPARE(legendEntries(cv->Chart1),
           (QStringList{"Alternado Direito 1", "Alternado Esquerdo 1", "Contínuo 1", "Comparados – Alternado Direito 1",
                        "Comparados – Alternado Esquerdo 2", "Comparados – Contínuo 3"}));

  // Each compared curve is the saved test's own table, pattern by pattern.
  const Analysis first = analyse(readTestFile(m_first).test, CvLimitSetting());
  const Analysis second = analyse(readTestFile(m_second).test, CvLimitSetting());
  QCOMPARE(cv->comparedSeries().size(), 6);  // no switch on: the three patterns of both
  QVector<QPointF> expected;
  for (const OverlapRow &r : second.rows) expected << QPointF(r.largura, r.cvEsquerdo);
  QCOMPARE(points(cv->comparedSeries()[4]), expected);
  QCOMPARE(cv->comparedSeries()[4]->pen().style(), Qt::DashLine);

  // With "Alternado Direito" switched on: three curves of that pattern, the
  // current test's first, in three colours.
  cv->Switch_D->click();
  QCOMPARE(cv->comparedSeries().size(), 2);
  expected.clear();
  for (const OverlapRow &r : first.rows) expected << QPointF(r.largura, r.cvDireito);
  QCOMPARE(points(cv->comparedSeries()[0]), expected);
  QCOMPARE(points(cv->Series1).size(), 5);
  const QSet<QRgb> colours{cv->Series1->pen().color().rgba(), cv->comparedSeries()[0]->pen().color().rgba(),
                           cv->comparedSeries()[1]->pen().color().rgba()};
  QCOMPARE(colours.size(), 3);
  QVERIFY(cv->Series4->visible());  // the suggestions stay
  // The axis takes in the 8 trays of 25 cm.
  QVERIFY(cv->Chart1->xAxis->range().lower < 0.25);

  // The profile chart shows the same comparison, each profile at its trays'
  // distances in metres.
  TForm6 *profile = screens().Form6;
  showScreen(profile);
  QCOMPARE(names(profile->comparisonBar), (QStringList{"Regulagem B", "bordadura"}));
  QCOMPARE(profile->comparedSeries().size(), 2);
  const SeriesData secondProfile = profileSeries(resultRows(second));
  QCOMPARE(points(profile->comparedSeries()[1]), points(secondProfile));
  QCOMPARE(points(profile->comparedSeries()[1]).first(), QPointF(0.25, 1));

  // Both schemes give the compared tests their own colours.
  const QRgb dark = profile->comparedSeries()[0]->pen().color().rgba();
  profile->Circle1Click();
  const QRgb light = profile->comparedSeries()[0]->pen().color().rgba();
  QVERIFY(dark != light);
  QVERIFY(light != 0xFF0F05FF && dark != 0xFF0F05FF);

  // Removing the first leaves the second, on both charts.
  QTest::mouseClick(profile->comparisonBar->removeButtons().first(), Qt::LeftButton);
  QCOMPARE(names(profile->comparisonBar), QStringList{"bordadura"});
  QCOMPARE(profile->comparedSeries().size(), 1);
  QCOMPARE(points(profile->comparedSeries()[0]), points(secondProfile));
  showScreen(cv);
  QCOMPARE(names(cv->comparisonBar), QStringList{"bordadura"});
  QCOMPARE(cv->comparedSeries().size(), 1);
  QCOMPARE(cv->comparisonBar->removeButtons().first()->accessibleName(),
           QStringLiteral("Remover bordadura da comparação"));
}

void TstChartComparison::mistakesGetAMessageAndChangeNothing_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("file");  // "first" is compared already
  QTest::addColumn<QString>("message");
  const QString far =
      "O ensaio \"longe.kovantel\" não pode ser comparado: suas larguras (%1 a %2 m) não se sobrepõem às do "
      "ensaio atual (%3 a %4 m).";
  QTest::newRow("not a test") << "pt_BR" << "massas.kovantel"
                              << "O arquivo \"massas.kovantel\" não é um ensaio do Kovantel.";
  QTest::newRow("empty trays") << "pt_BR" << "incompleto.kovantel"
                               << "O ensaio \"incompleto.kovantel\" não tem todas as massas preenchidas e não pode "
                                  "ser comparado. Abra-o, complete as massas e salve-o antes.";
  QTest::newRow("same test twice") << "pt_BR" << "regulagem_b.kovantel"
                                   << "O ensaio \"regulagem_b.kovantel\" já está na comparação.";
  QTest::newRow("widths apart, comma") << "pt_BR" << "longe.kovantel" << far.arg("3", "6", "0,5", "2,5");
  QTest::newRow("widths apart, point") << "en_US" << "longe.kovantel" << far.arg("3", "6", "0.5", "2.5");
}

void TstChartComparison::mistakesGetAMessageAndChangeNothing() {
  QFETCH(QString, locale);
  QFETCH(QString, file);
  QFETCH(QString, message);
  test::LocaleGuard guard(locale);
  const QTemporaryDir &dir = m_app->folder.dir;
  test::writeFile(m_app->folder.dir, "massas.kovantel", "Coletor;Rep 1\n1;2\n");
  TestFile incomplete;
  incomplete.test = test::fieldTest("50", "1", {{"2", "", "3"}});
  writeTestFile(dir.filePath("incompleto.kovantel"), incomplete);
  TestFile farAway;  // 2 trays of 3 m
  farAway.test = test::fieldTest("300", "1", {{"2", "3"}});
  writeTestFile(dir.filePath("longe.kovantel"), farAway);

  TForm6 *f = screens().Form6;
  showScreen(f);
  compare(f->comparisonBar, m_first);
  const QVector<QPointF> before = points(f->comparedSeries()[0]);
  const QCPRange range = f->Chart2->xAxis->range();
  compare(f->comparisonBar, dir.filePath(file));
  QCOMPARE(m_app->dialogs.messages, QStringList{message});
  QCOMPARE(names(f->comparisonBar), QStringList{"Regulagem B"});
  QCOMPARE(f->comparedSeries().size(), 1);
  QCOMPARE(points(f->comparedSeries()[0]), before);
  QCOMPARE(f->Chart2->xAxis->range(), range);
}

void TstChartComparison::aFourthTestIsRefusedBeforeTheDialog() {
  TForm7 *f = screens().Form7;
  showScreen(f);
  const QString third = saveTest("terceiro", "", "50", {"1", "1", "1", "1", "1"});
  for (const QString &path : {m_first, m_second, third}) compare(f->comparisonBar, path);
  QCOMPARE(names(f->comparisonBar).size(), 3);
  const int asked = m_app->dialogs.openFilters.size();
  compare(f->comparisonBar, saveTest("quarto", "", "50", {"2", "2", "2", "2", "2"}));
  QCOMPARE(m_app->dialogs.openFilters.size(), asked);
  QCOMPARE(m_app->dialogs.messages,
           QStringList{"Já há 3 ensaios na comparação. Remova um deles para comparar outro."});
  QCOMPARE(names(f->comparisonBar), (QStringList{"Regulagem B", "bordadura", "terceiro"}));
  m_app->dialogs.openAnswers.clear();
}

// The report's pictures are those of the current test alone, while the
// pictures the user saves show the comparison.
void TstChartComparison::reportPicturesShowTheCurrentTestAlone() {
  const Screens &s = screens();
  showScreen(s.Form7);
  writeReportCharts();
  const QImage profileBefore(DataFolder::profileSnapshotPath());
  const QImage cvBefore(DataFolder::cvSnapshotPath());
  QVERIFY(!profileBefore.isNull() && !cvBefore.isNull());

  compare(s.Form7->comparisonBar, m_second);
  writeReportCharts();
  QCOMPARE(QImage(DataFolder::profileSnapshotPath()), profileBefore);
  QCOMPARE(QImage(DataFolder::cvSnapshotPath()), cvBefore);
  // The screen still shows the comparison afterwards.
  QCOMPARE(s.Form7->comparedSeries().size(), 3);

  const QString saved = m_app->folder.dir.filePath("cv_comparado");
  m_app->dialogs.saveAnswers << saved;
  s.Form7->Circle2Click();
  QCOMPARE(m_app->dialogs.messages.last(), "Gráfico salvo em: " + saved + ".png");
  const QImage withComparison(saved + ".png");
  QCOMPARE(withComparison.size(), cvBefore.size());
  QVERIFY(withComparison != cvBefore);
}

QTEST_MAIN(TstChartComparison)
#include "tst_chart_comparison.moc"
