// The charts in kg/ha: the profile chart's "Dose (kg/ha)" switch and the CV
// chart's "Dose por largura" view, on the five-collector example (trays of
// 50 × 50 cm catching 2, 4, 6, 5 and 3 g per pass).

#include "analysis/form5.h"
#include "app/colors.h"
#include "app/form_inc.h"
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
#include "core/app/data_folder.h"
#include "core/app/test_document.h"
#include "core/setup/test_file.h"
#include "setup_fixture.h"
#include "user_actions.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;

namespace {

QVector<double> values(QCPGraph *g) {
  QVector<double> v;
  for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) v << it->value;
  return v;
}

QVector<double> values(QCPBars *bars) {
  QVector<double> v;
  for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it) v << it->value;
  return v;
}

// The panel's table as it reads, row by row; a pattern's row is its name.
QStringList tableRows(QTableWidget *table) {
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
      if (QTableWidgetItem *item = table->item(r, c)) cells << item->text();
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

QStringList markTexts(RateView *view) {
  QStringList texts;
  for (QCPItemText *m : view->widthMarks()) texts << m->objectName() + QLatin1Char(' ') + m->text();
  return texts;
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(b)); }

void verifyNear(const QVector<double> &got, const QVector<double> &expected) {
  QCOMPARE(got.size(), expected.size());
  for (int i = 0; i < got.size(); ++i)
    QVERIFY2(near(got[i], expected[i]),
             qPrintable(QStringLiteral("%1: %2 instead of %3").arg(i).arg(got[i]).arg(expected[i])));
}

// The pixels of the focus ring's blue in the control as drawn.
int bluePixels(QWidget *w) {
  const QImage image = w->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colors::DodgerBlue;
  return count;
}

}  // namespace

class TstChartRates : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();

  void profileInKgPerHa();
  void viewsNeedATrayArea_data();
  void viewsNeedATrayArea();
  void comparedProfilesOnTheirOwnTrays();
  void rateAgainstWidth_data();
  void rateAgainstWidth();
  void withoutASetRate();
  void panelFollowsTheLimit();
  void cvChartComesBackAsItWas();
  void savedPicturesShowTheView();
  void keyboardReachesTheViews();
  void viewsFitTheWindow_data();
  void viewsFitTheWindow();

 private:
  // The worked example entered and analysed, with these record sheet texts.
  void enterExample(const QString &trayLength, const QString &rate);
  QString saveTest(const QString &name, const QString &trayLength, const QStringList &masses);
  TForm6 *form6() { return screens().Form6; }
  TForm7 *form7() { return screens().Form7; }

  std::unique_ptr<test::LocaleGuard> m_locale;
  std::unique_ptr<test::AppFixture> m_app;
};

void TstChartRates::init() {
  m_locale = std::make_unique<test::LocaleGuard>("pt_BR");
  m_app = std::make_unique<test::AppFixture>();
}

void TstChartRates::cleanup() {
  m_app.reset();
  m_locale.reset();
}

void TstChartRates::enterExample(const QString &trayLength, const QString &rate) {
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  // As the record sheet's fields leave them.
  document().setText(TestField::TrayLength, trayLength);
  document().setText(TestField::Rate, rate);
  document().finishTyping();
}

QString TstChartRates::saveTest(const QString &name, const QString &trayLength, const QStringList &masses) {
  TestFile file;
  file.test = test::fieldTest("50", "1", {masses});
  file.test.name = name;
  file.sheet.trayLength = trayLength;
  const QString path = m_app->folder.dir.filePath(name + QStringLiteral(".kovantel"));
  writeTestFile(path, file);
  return path;
}

// A tray of 50 × 50 cm covers 0,25 m²: each gram on it is 40 kg/ha. The
// report's picture keeps the grams.
void TstChartRates::profileInKgPerHa() {
  enterExample("50", "");
  TForm6 *f = form6();
  showScreen(f);
  QVERIFY(f->Switch_Dose->isEnabled());
  QVERIFY(!f->Switch_Dose->isChecked());  // grams first
  QCOMPARE(values(f->Series4), (QVector<double>{2, 4, 6, 5, 3}));
  const QImage grams = chartPicture(f->Chart2, 0);

  test::click(f->Switch_Dose);
  QCOMPARE(values(f->Series4), (QVector<double>{80, 160, 240, 200, 120}));
  QCOMPARE(f->Chart2->yAxis->label(), QStringLiteral("Dose (kg/ha)"));
  QVERIFY(f->Chart2->yAxis->range().upper >= 240 && f->Chart2->yAxis->range().upper < 300);
  QVERIFY2(f->Chart2->accessibleDescription().contains(QStringLiteral("Maior dose: 240 kg/ha a 1,5 m.")),
           qPrintable(f->Chart2->accessibleDescription()));

  // Left in kg/ha, the snapshot for the report is the chart in grams.
  showScreen(screens().Form_Inc);
  finishChartPictures();
  QCOMPARE(QImage(DataFolder::profileSnapshotPath()).convertToFormat(QImage::Format_RGB32),
           grams.convertToFormat(QImage::Format_RGB32));
  showScreen(f);
  QVERIFY(f->Switch_Dose->isChecked());  // a view setting: it stays
  QCOMPARE(values(f->Series4), (QVector<double>{80, 160, 240, 200, 120}));
  // A view of the chart: nothing of the test changes, nothing to undo.
  const int commands = document().undo().count();

  test::click(f->Switch_Dose);
  QCOMPARE(values(f->Series4), (QVector<double>{2, 4, 6, 5, 3}));
  QCOMPARE(f->Chart2->yAxis->label(), QStringLiteral("Massa (g)"));
  QCOMPARE(document().undo().count(), commands);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

void TstChartRates::viewsNeedATrayArea_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QString>("trayLength");
  QTest::addColumn<QString>("hint");
  const QString sheet = "Para ver a dose em kg/ha, informe o \"Comprimento do coletor\" na \"Ficha do ensaio\": com a "
                        "largura do coletor, ele dá a área de cada coletor.";
  QTest::newRow("no tray length") << true << "" << sheet;
  QTest::newRow("a length that is no number") << true << "cinquenta" << sheet;
  QTest::newRow("no results") << false << "50"
                              << "A dose em kg/ha aparece com os resultados do ensaio e o \"Comprimento do coletor\" "
                                 "da \"Ficha do ensaio\".";
}

// Without a tray area neither view is offered, and each says where the
// tray's length is typed; with one typed they are, and it taken away again
// brings the grams and the CV chart back.
void TstChartRates::viewsNeedATrayArea() {
  QFETCH(bool, results);
  QFETCH(QString, trayLength);
  QFETCH(QString, hint);
  if (results) {
    enterExample(trayLength, "200");
  } else {
    document().setText(TestField::TrayLength, trayLength);
  }
  TForm6 *profile = form6();
  TForm7 *cv = form7();
  showScreen(profile);
  QVERIFY(!profile->Switch_Dose->isEnabled());
  QCOMPARE(profile->Switch_Dose->toolTip(), hint);
  QCOMPARE(profile->Lab_Dose->toolTip(), hint);
  test::click(profile->Switch_Dose);
  QVERIFY(!profile->Switch_Dose->isChecked());
  showScreen(cv);
  QVERIFY(!cv->Rec_Dose->isEnabled());
  QCOMPARE(cv->Rec_Dose->toolTip(), hint);
  test::click(cv->Rec_Dose);
  QVERIFY(!cv->rateView->isVisible() && cv->Chart1->isVisible());
  if (!results) return;

  document().setText(TestField::TrayLength, QStringLiteral("50"));
  QVERIFY(cv->Rec_Dose->isEnabled());
  test::click(cv->Rec_Dose);
  QVERIFY(cv->rateView->isVisible() && !cv->Chart1->isVisible());
  showScreen(profile);
  QVERIFY(profile->Switch_Dose->isEnabled());
  test::click(profile->Switch_Dose);
  QCOMPARE(values(profile->Series4).at(2), 240.0);

  // The length taken away (an undo): grams again, the CV chart again.
  document().undoChange();
  showScreen(profile);
  QVERIFY(!profile->Switch_Dose->isEnabled() && !profile->Switch_Dose->isChecked());
  QCOMPARE(values(profile->Series4).at(2), 6.0);
  QCOMPARE(profile->Chart2->yAxis->label(), QStringLiteral("Massa (g)"));
  showScreen(cv);
  QVERIFY(!cv->Rec_Dose->isChecked() && !cv->rateView->isVisible() && cv->Chart1->isVisible());
}

// A compared test is drawn in kg/ha on its own trays (its own record
// sheet); one without a tray length is left out, and its name says so.
void TstChartRates::comparedProfilesOnTheirOwnTrays() {
  enterExample("50", "");
  TForm6 *f = form6();
  showScreen(f);
  // Trays of 50 × 100 cm: 0,5 m², each gram 20 kg/ha.
  m_app->dialogs.openAnswers << saveTest("longos", "100", {"1", "2", "3", "2", "1"});
  test::click(f->comparisonBar->Rec_Comparar);
  m_app->dialogs.openAnswers << saveTest("sem_ficha", "", {"3", "3", "3", "3", "3"});
  test::click(f->comparisonBar->Rec_Comparar);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
  QCOMPARE(f->comparedSeries().size(), 2);

  test::click(f->Switch_Dose);
  QCOMPARE(values(f->comparedSeries()[0]), (QVector<double>{20, 40, 60, 40, 20}));
  QVERIFY(f->comparedSeries()[0]->visible());
  QVERIFY(!f->comparedSeries()[1]->visible());
  QLabel *left = f->comparisonBar->nameLabels()[1];
  QVERIFY(left->font().strikeOut());
  QVERIFY(!f->comparisonBar->nameLabels()[0]->font().strikeOut());
  const QString reason = QStringLiteral("Sem comprimento do coletor na ficha deste ensaio: fora do gráfico em kg/ha.");
  QVERIFY2(left->toolTip().endsWith(reason), qPrintable(left->toolTip()));
  QCOMPARE(QAccessible::queryAccessibleInterface(left)->text(QAccessible::Name),
           QStringLiteral("Ensaio comparado 2: sem_ficha. ") + reason);
  // The axis is the tests shown: the left-out one's 3 g (120 kg/ha) would not
  // stretch it, the current test's 240 kg/ha does.
  QVERIFY(f->Chart2->yAxis->range().upper >= 240);

  // On the CV chart's rate view the same test is left out, the other drawn
  // on its own trays (its continuous rate at 2,5 m: 9 g over 5 trays of
  // 0,5 m², 36 kg/ha).
  TForm7 *cv = form7();
  showScreen(cv);
  test::click(cv->Rec_Dose);
  QCOMPARE(cv->rateView->comparedSeries().size(), 3);
  QCOMPARE(cv->rateView->comparedSeries()[2]->objectName(), QStringLiteral("Series_Comparado1_3"));
  QVERIFY(near(values(cv->rateView->comparedSeries()[2]).last(), 36));
  QVERIFY(cv->comparisonBar->nameLabels()[1]->font().strikeOut());

  // In grams every compared test is back, and no name is struck through.
  showScreen(f);
  test::click(f->Switch_Dose);
  QVERIFY(f->comparedSeries()[1]->visible());
  QCOMPARE(values(f->comparedSeries()[1]), (QVector<double>{3, 3, 3, 3, 3}));
  QVERIFY(!f->comparisonBar->nameLabels()[1]->font().strikeOut());
  QCOMPARE(f->comparisonBar->nameLabels()[1]->toolTip(),
           QDir::toNativeSeparators(m_app->folder.dir.filePath("sem_ficha.kovantel")));
}

void TstChartRates::rateAgainstWidth_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("setRate");
  QTest::addColumn<QStringList>("rows");
  QTest::addColumn<QStringList>("marks");
  QTest::addColumn<QString>("summary");
  // Continuous at 1,5 m: the 20 g of a pass over 3 trays of 0,25 m² are
  // 266,67 kg/ha, 4,76 % below the 280 set.
  QTest::newRow("pt_BR") << "pt_BR" << "280"
                         << QStringList{"Alternado Direito", "2 10,5 220 -21,43 Não", "Alternado Esquerdo",
                                        "1,5 0 240 -14,29 Não", "Contínuo", "1,5 8,66 266,67 -4,76 Sim"}
                         << QStringList{"Marca_Dose2 1,36", "Marca_Dose3 1,45", "Marca_Dose1 1,59"}
                         << "Dose regulada: 280 kg/ha\nÁrea do coletor: 0,25 m²";
  QTest::newRow("en_US") << "en_US" << "280"
                         << QStringList{"Alternado Direito", "2 10.5 220 -21.43 Não", "Alternado Esquerdo",
                                        "1.5 0 240 -14.29 Não", "Contínuo", "1.5 8.66 266.67 -4.76 Sim"}
                         << QStringList{"Marca_Dose2 1.36", "Marca_Dose3 1.45", "Marca_Dose1 1.59"}
                         << "Dose regulada: 280 kg/ha\nÁrea do coletor: 0.25 m²";
}

// The rate against width: driving on in one direction, the 20 g of a pass
// spread over k trays of 0,25 m² are 800 / k kg/ha; the set rate is a line,
// each pattern's width at it a mark (read between two widths), and the
// panel lists the suggested widths with their rates.
void TstChartRates::rateAgainstWidth() {
  QFETCH(QString, locale);
  QFETCH(QString, setRate);
  QFETCH(QStringList, rows);
  QFETCH(QStringList, marks);
  QFETCH(QString, summary);
  test::LocaleGuard guard(locale);
  enterExample("50", setRate);
  TForm7 *f = form7();
  showScreen(f);
  QCOMPARE(f->Rec_Dose->text(), QStringLiteral("Dose por largura"));
  test::click(f->Rec_Dose);
  QVERIFY(f->Rec_Dose->isChecked());
  RateView *v = f->rateView;
  QVERIFY(v->isVisible() && !f->Chart1->isVisible());

  QCOMPARE(v->Chart_Dose->yAxis->label(), QStringLiteral("Dose aplicada (kg/ha)"));
  QCOMPARE(v->Chart_Dose->xAxis->label(), f->Chart1->xAxis->label());
  verifyNear(values(v->Series_Dose3), {800, 400, 800.0 / 3, 200, 160});
  // Driving to and fro at 2,5 m: 8 g of the pass and 14 g of the one beside
  // it over 5 trays.
  QVERIFY(near(values(v->Series_Dose1).last(), 176));
  const QList<QCPGraph *> lines{v->Series_Dose1, v->Series_Dose2, v->Series_Dose3};
  const QList<QCPGraph *> cvLines{f->Series1, f->Series2, f->Series3};
  for (int i = 0; i < 3; ++i) QCOMPARE(lines[i]->pen().color(), cvLines[i]->pen().color());
  QStringList legend;
  for (int i = 0; i < v->Chart_Dose->legend->itemCount(); ++i)
    if (auto *item = qobject_cast<QCPPlottableLegendItem *>(v->Chart_Dose->legend->item(i)))
      legend << item->plottable()->name();
  QCOMPARE(legend, (QStringList{"Alternado Direito", "Alternado Esquerdo", "Contínuo"}));

  // The set rate across the chart, and where each pattern applies it.
  QVERIFY(v->Linha_DoseRegulada->visible());
  QCOMPARE(v->Linha_DoseRegulada->point1->value(), 280.0);
  QCOMPARE(v->Linha_DoseRegulada->point2->value(), 280.0);
  QVERIFY(v->Lab_DoseRegulada->visible());
  QVERIFY(v->Lab_DoseRegulada->text().startsWith(QStringLiteral("Dose regulada")));
  QCOMPARE(markTexts(v), marks);
  QVERIFY(std::fabs(v->widthMarks()[1]->position->key() - 1.45) < 1e-9);  // 400 → 266,67 between 1 and 1,5 m
  // Every mark inside the chart's axes, above the line.
  v->Chart_Dose->replot();
  const QRect axes = v->Chart_Dose->axisRect()->rect();
  for (QCPItemText *m : v->widthMarks()) {
    const QPointF at = m->position->pixelPosition();
    QVERIFY2(axes.contains(at.toPoint()), qPrintable(m->text()));
    QVERIFY(m->position->value() >= 280);
  }

  QCOMPARE(v->Lab_Doses->text(), QStringLiteral("Doses nas larguras sugeridas"));
  QCOMPARE(v->Lab_Doses_Regulada->text(), summary);
  QCOMPARE(headers(v->Tab_Doses),
           (QStringList{"Largura (m)", "CV (%)", "Dose (kg/ha)", "Desvio (%)", "90–110 % da dose"}));
  QCOMPARE(tableRows(v->Tab_Doses), rows);
  QVERIFY2(v->Chart_Dose->accessibleDescription().contains(QStringLiteral("Dose regulada: 280 kg/ha, aplicada a ")),
           qPrintable(v->Chart_Dose->accessibleDescription()));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// Without a set rate there is nothing to meet: no line, no marks, and the
// panel lists widths, CVs and rates alone.
void TstChartRates::withoutASetRate() {
  enterExample("50", "");
  TForm7 *f = form7();
  showScreen(f);
  test::click(f->Rec_Dose);
  RateView *v = f->rateView;
  QVERIFY(!v->Linha_DoseRegulada->visible());
  QVERIFY(!v->Lab_DoseRegulada->visible());
  QVERIFY(v->widthMarks().isEmpty());
  QCOMPARE(headers(v->Tab_Doses), (QStringList{"Largura (m)", "CV (%)", "Dose (kg/ha)"}));
  QCOMPARE(tableRows(v->Tab_Doses), (QStringList{"Alternado Direito", "2 10,5 220", "Alternado Esquerdo", "1,5 0 240",
                                                 "Contínuo", "1,5 8,66 266,67"}));
  QCOMPARE(v->Lab_Doses_Regulada->text(),
           QStringLiteral("Sem dose regulada na ficha do ensaio\nÁrea do coletor: 0,25 m²"));

  // A set rate typed in the sheet while the view is shown draws its line.
  document().setText(TestField::Rate, QStringLiteral("280"));
  QVERIFY(v->Linha_DoseRegulada->visible());
  QCOMPARE(v->widthMarks().size(), 3);
  QCOMPARE(v->Tab_Doses->columnCount(), 5);
}

// The suggested widths follow the limit and the switches, and the panel
// follows them.
void TstChartRates::panelFollowsTheLimit() {
  enterExample("50", "280");
  TForm7 *f = form7();
  showScreen(f);
  test::click(f->Rec_Dose);
  RateView *v = f->rateView;
  f->Edit1->setText(QStringLiteral("10"));
  test::click(f->Switch_C);
  // Alternado Direito's lowest CV, 10,5 % at 2 m, is above 10 %.
  QCOMPARE(tableRows(v->Tab_Doses), (QStringList{"Alternado Esquerdo", "1,5 0 240 -14,29 Não", "Contínuo",
                                                 "1,5 8,66 266,67 -4,76 Sim"}));
  f->Edit1->setText(QStringLiteral("-1"));
  test::click(f->Switch_D);  // below every minimum: no suggestion
  QVERIFY(!v->Tab_Doses->isVisibleTo(v) && v->Lab_Doses_Vazio->isVisibleTo(v));
  QCOMPARE(v->Lab_Doses_Vazio->text(), QStringLiteral("Nenhuma largura sugerida."));
  QVERIFY(v->isVisible());  // the view stays
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

// Switched back, the CV chart is drawn as it was, pixel for pixel.
void TstChartRates::cvChartComesBackAsItWas() {
  enterExample("50", "280");
  TForm7 *f = form7();
  showScreen(f);
  f->Edit1->setText(QStringLiteral("50"));
  test::click(f->Switch_D);
  const QImage before = f->content()->grab().toImage();
  test::click(f->Rec_Dose);
  QVERIFY(f->content()->grab().toImage() != before);
  test::click(f->Rec_Dose);
  QVERIFY(!f->Rec_Dose->isChecked() && f->Chart1->isVisible() && !f->rateView->isVisible());
  QCOMPARE(f->content()->grab().toImage(), before);
}

// The save button writes what is shown: the profile in kg/ha, the rate view
// with its panel.
void TstChartRates::savedPicturesShowTheView() {
  enterExample("50", "280");
  auto &d = m_app->dialogs;
  const QString dir = m_app->folder.path();
  TForm6 *profile = form6();
  showScreen(profile);
  test::click(profile->Switch_Dose);
  d.saveAnswers << dir + QStringLiteral("/perfil_dose");
  test::click(profile->Circle2);
  QCOMPARE(d.messages.takeLast(), QStringLiteral("Gráfico salvo em: ") + dir + QStringLiteral("/perfil_dose.png"));
  QCOMPARE(QImage(dir + QStringLiteral("/perfil_dose.png")).convertToFormat(QImage::Format_RGB32),
           chartPicture(profile->Chart2, 0).convertToFormat(QImage::Format_RGB32));

  TForm7 *cv = form7();
  showScreen(cv);
  test::click(cv->Rec_Dose);
  d.saveAnswers << dir + QStringLiteral("/dose");
  test::click(cv->Circle2);
  QCOMPARE(d.messages.takeLast(), QStringLiteral("Gráfico salvo em: ") + dir + QStringLiteral("/dose.png"));
  const QImage saved(dir + QStringLiteral("/dose.png"));
  QCOMPARE(saved.size(), cv->rateView->size());
  // The panel's white card at its place, on the chart's dark ground.
  const QRect card = cv->rateView->Layout_Doses->geometry();
  QCOMPARE(saved.pixel(card.center().x(), card.bottom() - 4), QRgb(0xFFFFFFFF));
  QCOMPARE(saved.pixel(cv->rateView->Chart_Dose->geometry().topLeft() + QPoint(2, 2)), QRgb(0xFF212121));
}

// Tab reaches the new controls and shows where it is; Space and Enter turn
// them; each is named for assistive technology.
void TstChartRates::keyboardReachesTheViews() {
  enterExample("50", "280");
  QVERIFY(test::AppFixture::activateWindow({1000, 600}));
  TForm7 *cv = form7();
  showScreen(cv);
  QCOMPARE(QAccessible::queryAccessibleInterface(cv->Rec_Dose)->text(QAccessible::Name),
           QStringLiteral("Dose por largura"));
  const int idle = bluePixels(cv->Rec_Dose);
  cv->Switch_C->setFocus(Qt::TabFocusReason);
  QTest::keyClick(cv->Switch_C, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cv->Rec_Dose));
  QVERIFY(bluePixels(cv->Rec_Dose) > idle + cv->Rec_Dose->width());
  QTest::keyClick(cv->Rec_Dose, Qt::Key_Space);
  QVERIFY(cv->Rec_Dose->isChecked() && cv->rateView->isVisible());
  // The panel's table comes next, its card's frame turning the ring's blue.
  QTest::keyClick(cv->Rec_Dose, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cv->rateView->Tab_Doses));
  QCOMPARE(cv->rateView->Layout_Doses->grab().toImage().pixel(1, cv->rateView->Layout_Doses->height() / 2),
           QRgb(colors::DodgerBlue));
  QCOMPARE(QAccessible::queryAccessibleInterface(cv->rateView->Tab_Doses)->role(), QAccessible::Table);
  cv->Rec_Dose->setFocus(Qt::TabFocusReason);
  QTest::keyClick(cv->Rec_Dose, Qt::Key_Return);
  QVERIFY(!cv->Rec_Dose->isChecked() && cv->Chart1->isVisible());

  TForm6 *profile = form6();
  showScreen(profile);
  QCOMPARE(QAccessible::queryAccessibleInterface(profile->Switch_Dose)->text(QAccessible::Name),
           QStringLiteral("Dose (kg/ha)"));
  profile->Circle1->setFocus(Qt::MouseFocusReason);
  const int idleSwitch = bluePixels(profile->Switch_Dose);
  profile->menu()->entry(MenuEntry::Ajuda)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(profile->Switch_Dose));
  QVERIFY(bluePixels(profile->Switch_Dose) > idleSwitch);
  QTest::keyClick(profile->Switch_Dose, Qt::Key_Enter);
  QCOMPARE(values(profile->Series4).at(2), 240.0);
  QTest::keyClick(profile->Switch_Dose, Qt::Key_Space);
  QCOMPARE(values(profile->Series4).at(2), 6.0);
  QTest::keyClick(profile->Switch_Dose, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Circle1"));
}

void TstChartRates::viewsFitTheWindow_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  for (const QSize size : {QSize(900, 560), QSize(1000, 600)})
    for (const bool open : {false, true})
      QTest::addRow("%dx%d, menu %s", size.width(), size.height(), open ? "open" : "collapsed") << size << open;
}

// In the smallest window and the one the screens are drawn for, with the
// side menu open or not: the new controls stand clear of the screens'
// own, the panel beside the chart, its columns whole.
void TstChartRates::viewsFitTheWindow() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  enterExample("50", "280");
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

  TForm6 *profile = form6();
  showScreen(profile);
  openMenu(profile);
  inside(profile->Layout_Dose);
  QVERIFY(profile->Lab_Dose->width() >= profile->Lab_Dose->sizeHint().width());
  // Above the chart's axes, clear of the row under it.
  profile->Chart2->replot();
  QVERIFY(test::inWindow(profile->Layout_Dose).bottom() <
          profile->Chart2->mapTo(screens().window, profile->Chart2->axisRect()->rect().topLeft()).y());
  apart(profile->Layout_Dose, profile->comparisonBar->Rec_Comparar);

  TForm7 *cv = form7();
  showScreen(cv);
  openMenu(cv);
  test::click(cv->Rec_Dose);
  RateView *v = cv->rateView;
  inside(cv->Rec_Dose);
  // Beside the panel's title (its text, the label being as wide as the
  // panel), above the limit's row.
  const QRect title(test::inWindow(cv->Label1).topLeft(),
                    QSize(cv->Label1->fontMetrics().horizontalAdvance(cv->Label1->text()), cv->Label1->height()));
  QVERIFY2(!title.intersects(test::inWindow(cv->Rec_Dose)), "Rec_Dose over the title");
  for (QWidget *w : std::initializer_list<QWidget *>{cv->Edit1, cv->Label4, cv->Rectangle1}) apart(cv->Rec_Dose, w);
  inside(v->Layout_Doses);
  apart(v->Layout_Doses, v->Chart_Dose);
  QVERIFY(v->Chart_Dose->width() > 250);
  // Every column whole; the rows scroll when the window is low.
  QCOMPARE(v->Tab_Doses->horizontalScrollBar()->maximum(), 0);
  QVERIFY(v->Tab_Doses->horizontalHeader()->length() <= v->Tab_Doses->viewport()->width());
  QVERIFY(v->Lab_Doses->width() >= v->Lab_Doses->sizeHint().width());
  QVERIFY(v->Lab_Doses_Regulada->width() >= v->Lab_Doses_Regulada->sizeHint().width());
  // The marks and the set rate's caption inside the axes, apart.
  v->Chart_Dose->replot();
  const QRect axes = v->Chart_Dose->axisRect()->rect();
  QRectF caption(v->Lab_DoseRegulada->topLeft->pixelPosition(), v->Lab_DoseRegulada->bottomRight->pixelPosition());
  QVERIFY(QRectF(axes).adjusted(-1, -1, 1, 1).contains(caption));
  for (QCPItemText *m : v->widthMarks()) {
    const QRectF box(m->topLeft->pixelPosition(), m->bottomRight->pixelPosition());
    QVERIFY2(!box.intersects(caption), qPrintable(m->text()));
  }
}

QTEST_MAIN(TstChartRates)
#include "tst_chart_rates.moc"
