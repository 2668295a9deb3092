// The profile and CV chart screens: what they draw from the results table,
// their schemes, pictures, the CV limit and the switches.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "app/edit_styles.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "charts/chart_support.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "setup/form1.h"
#include "simulation/form8.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;
using kov::test::AppFixture;

namespace {

// The five-collector example as the results screen stores it.
// The results of the five-collector example (50 cm trays, one repetition,
// masses 2, 4, 6, 5, 3) in the test document, as the results screen leaves them.
void storeWorkedExample() {
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  screens().Form5->Montar_Tabela();
  screens().Form5->Gravar_Resultados();
}

// Profile rows of n collectors of 25 cm with a bell-shaped profile.
void storeProfile(int n) {
  TDataModule11 *db = screens().DataModule11;
  for (int k = 1; k <= n; ++k) {
    // The collector number is mapped to a position between -1 and 1 that is symmetric about the
    // middle. With n = 5, k = 1 gives (1 - 3) / 2.5 = -0.8 and k = 3 gives 0. Dividing by 2.0
    // keeps the arithmetic in floating point for odd n.
    const double x = (k - (n + 1) / 2.0) / (n / 2.0);
    // Distances step by 0.25 m, so 5 collectors end at 1.25 m and 1000 at 250 m. The mass peaks
    // near 24 g in the middle and stays above 4 g at the ends, because x * x stays below 1: for n
    // = 5 the first collector gets 20 * (1.2 - 0.64) = 11.2 g. The three CVs are constant, as only
    // the scale of the axes matters here.
    db->insertRow(k, k * 25 / 100.0, 10, 12, 11, 20 * (1.2 - x * x));
  }
}

// QCustomPlot keeps a graph's data sorted by key, so the result is in ascending order whatever the
// order of insertion.
QVector<double> keys(QCPGraph *series) {
  QVector<double> k;
  for (auto it = series->data()->constBegin(); it != series->data()->constEnd(); ++it) k << it->key;
  return k;
}

// A separate helper from keys() because bars and graphs hold different data types in QCustomPlot.
QVector<double> barKeys(QCPBars *bars) {
  QVector<double> k;
  for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it) k << it->key;
  return k;
}

// The texts are returned as displayed, so a comparison covers the number format of the locale as
// well as the width.
QStringList markTexts(TForm7 *form) {
  QStringList texts;
  for (QCPItemText *m : form->suggestionMarks()) texts << m->text();
  return texts;
}

// The results table of the five-collector example, built by the results
// screen, so that the limit and the switches can recompute its best widths;
// the stored rows are those of the example.
void buildResultsTable() {
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  storeWorkedExample();
}

// Runs a statement on the database file through a second connection.
void execOnFile(const QString &sql) {
  {
    // The connection has a name of its own, so the application's connection is not replaced. The
    // inner block destroys db and the query before removeDatabase(), which Qt requires: a
    // connection still referenced there is reported as in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
    db.setDatabaseName(DataFolder::databasePath());
    QVERIFY(db.open());
    QVERIFY2(QSqlQuery(db).exec(sql), qPrintable(sql));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("side"));
}

// The colour is read from the palette of the content widget, so no rendering is needed to check a
// scheme.
QColor windowFill(Screen *s) { return s->content()->palette().color(QPalette::Window); }

}  // namespace

class TstChartScreens : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this before each test function and again for each data row, so schemes,
  // switches, stored rows and recorded messages do not carry over from one to the next.
  void init() { m_app = std::make_unique<AppFixture>(true); }
  void cleanup() { m_app.reset(); }

  void profileLoadsOnEveryActivation();
  void axisNumbersInTheUserLocale_data();
  void axisNumbersInTheUserLocale();
  void readableFromFiveToThousandCollectors_data();
  void readableFromFiveToThousandCollectors();
  void profileSchemeToggle();
  void snapshotsWrittenWhenLeft();
  void snapshotIsTheChartAsLeft();
  void saveAsPng();
  void cvChartLinesAndLegend();
  void switchesAreExclusiveAndShowSuggestions();
  void limitAppliesThroughTheSwitches();
  void limitThatIsNotANumber();
  void chartsShowTheTestWhenTheStoreFails();
  void cvSchemeToggle();

 private:
  // The screens are looked up on each call instead of being kept in members, because init() builds
  // a new fixture for each test and a stored pointer would outlive its screen.
  TForm6 *form6() { return screens().Form6; }
  TForm7 *form7() { return screens().Form7; }
  std::unique_ptr<AppFixture> m_app;
};

void TstChartScreens::profileLoadsOnEveryActivation() {
  showScreen(form6());
  QCOMPARE(form6()->Series4->data()->size(), 0);  // empty table, axes only
  QCOMPARE(form6()->Chart2->xAxis->label(), QStringLiteral("Distância (m)"));
  QCOMPARE(form6()->Chart2->yAxis->label(), QStringLiteral("Massa (g)"));
  QVERIFY(!form6()->Chart2->xAxis2->visible() && !form6()->Chart2->yAxis2->visible());
  QVERIFY(!form6()->Chart2->xAxis->grid()->visible());

  storeWorkedExample();
  form6()->FormActivate();  // the window becoming active again
  // The chart was shown with an empty table, so these bars can only come from the second
  // activation reading the rows again.
  QCOMPARE(barKeys(form6()->Series4), (QVector<double>{0.5, 1, 1.5, 2, 2.5}));
  QCOMPARE(form6()->Series4->data()->at(2)->value, 6.0);
  QCOMPARE(form6()->Series4->brush().color().rgba(), QRgb(0xFF0F05FF));
  QCOMPARE(form6()->Series4->pen().style(), Qt::NoPen);
  // Bars do not overlap and every bar lies inside the axis.
  QVERIFY(form6()->Series4->width() < 0.5);
  // A bar is centred on its key and its width is in axis units, so half of it reaches past the
  // first and last distances. A width of 0.4, for instance, would need an axis from below 0.3 to
  // above 2.7.
  QVERIFY(form6()->Chart2->xAxis->range().lower < 0.5 - form6()->Series4->width() / 2);
  QVERIFY(form6()->Chart2->xAxis->range().upper > 2.5 + form6()->Series4->width() / 2);
  QVERIFY(form6()->Chart2->yAxis->range().upper >= 6);
}

void TstChartScreens::axisNumbersInTheUserLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("separator");
  QTest::newRow("pt_BR") << "pt_BR" << ",";
  QTest::newRow("en_US") << "en_US" << ".";
}

void TstChartScreens::axisNumbersInTheUserLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, separator);
  // The guard has to be in place before the screen is shown, because the tick labels are generated
  // when the chart is drawn.
  test::LocaleGuard guard(locale);
  storeWorkedExample();
  showScreen(form6());
  QCustomPlot *chart = form6()->Chart2;
  const QStringList labels = chart->xAxis->tickVectorLabels().toList();
  QVERIFY2(labels.join(QLatin1Char(' ')).contains(separator), qPrintable(labels.join(QLatin1Char(' '))));
  // Looking for the other separator too catches labels that mix formats. Distances from 0.5 to 2.5
  // m make fractional ticks necessary, so the expected separator is sure to have a place to
  // appear.
  const QString other = separator == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
  QVERIFY(!labels.join(QLatin1Char(' ')).contains(other));
}

void TstChartScreens::readableFromFiveToThousandCollectors_data() {
  QTest::addColumn<int>("collectors");
  QTest::newRow("5") << 5;
  QTest::newRow("40") << 40;
  QTest::newRow("1000") << 1000;
}

void TstChartScreens::readableFromFiveToThousandCollectors() {
  // A handful of distinct, round tick labels on both axes of both charts,
  // whatever the number of collectors; no thousands separators.
  QFETCH(int, collectors);
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  storeProfile(collectors);
  // The element type is spelled out because form6() and form7() return different pointer types,
  // from which a plain braced list could not deduce one.
  for (Screen *screen : std::initializer_list<Screen *>{form6(), form7()}) {
    showScreen(screen);
    QCustomPlot *chart = screen == form6() ? form6()->Chart2 : form7()->Chart1;
    for (QCPAxis *axis : {chart->xAxis, chart->yAxis}) {
      const QStringList labels = axis->tickVectorLabels().toList();
      QVERIFY2(labels.size() >= 3 && labels.size() <= 12, qPrintable(labels.join(QLatin1Char(' '))));
      // A set drops duplicates, so equal sizes mean that no two ticks read the same, as would
      // happen if close ticks were rounded to too few decimals.
      QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
      // In pt_BR the point is the thousands separator and the comma the decimal one, so "0,25"
      // passes while "1.000" fails although it has only five characters.
      for (const QString &l : labels) QVERIFY2(l.size() <= 5 && !l.contains(QLatin1Char('.')), qPrintable(l));
    }
  }
}

void TstChartScreens::profileSchemeToggle() {
  showScreen(form6());
  QCustomPlot *chart = form6()->Chart2;
  // The chart's tag holds the scheme: 0 is dark and 1 is light. Colours are compared as QRgb in
  // the order alpha, red, green, blue, so the grid's 0x4A is its opacity.
  QCOMPARE(tagOf(chart), 0);
  QCOMPARE(windowFill(form6()).rgba(), QRgb(0xFF212121));
  QCOMPARE(chart->yAxis->grid()->pen().color().rgba(), QRgb(0x4AC0C0C0));
  QCOMPARE(chart->xAxis->labelColor().rgba(), QRgb(0xFFFFFFFF));

  QTest::mouseClick(form6()->Circle1, Qt::LeftButton);
  QCOMPARE(tagOf(chart), 1);
  QCOMPARE(windowFill(form6()).rgba(), QRgb(0xFFFFFFFF));
  for (QCPAxis *axis : {chart->xAxis, chart->yAxis}) {
    QCOMPARE(axis->labelColor().rgba(), QRgb(0xFF000000));
    QCOMPARE(axis->tickLabelColor().rgba(), QRgb(0xFF000000));
    QCOMPARE(axis->basePen().color().rgba(), QRgb(0xFF000000));
  }
  QCOMPARE(chart->yAxis->grid()->pen().color().rgba(), QRgb(0x60000000));
  // The bars keep their colour in both schemes; only the background, text, axes and grid change.
  QCOMPARE(form6()->Series4->brush().color().rgba(), QRgb(0xFF0F05FF));

  // A click on the icon reaches the button.
  QWidget *icon = form6()->Circle1->findChild<QWidget *>(QStringLiteral("Img_Circle1"));
  // mouseClick() delivers the event straight to the widget it is given, so the click alone would
  // not prove anything about the icon. The attribute is what makes Qt pass a real click on the
  // icon to the button beneath it.
  QVERIFY(icon && icon->testAttribute(Qt::WA_TransparentForMouseEvents));
  QTest::mouseClick(form6()->Circle1, Qt::LeftButton, {}, icon->geometry().center());
  QCOMPARE(tagOf(chart), 0);
  QCOMPARE(windowFill(form6()).rgba(), QRgb(0xFF212121));
  // Returning to dark gives the grid the toggle's own dark colour, which differs from the
  // 0x4AC0C0C0 the screen starts with.
  QCOMPARE(chart->yAxis->grid()->pen().color().rgba(), QRgb(0x60FFFFFF));
}

void TstChartScreens::snapshotsWrittenWhenLeft() {
  storeWorkedExample();
  showScreen(form6());
  QTest::mouseClick(form6()->Circle1, Qt::LeftButton);  // light
  // Showing another screen is what leaves the profile and triggers its picture. The same call
  // opens the CV chart, whose picture is written when that one is left in turn.
  showScreen(form7());
  finishChartPictures();  // as any reader of the file does first
  QImage profile(DataFolder::profileSnapshotPath());
  QVERIFY(!profile.isNull());
  QCOMPARE(profile.size(), form6()->Chart2->size());
  // The pixel at (1, 1) lies in the margin outside the axes, so it shows the background and
  // identifies the scheme.
  QCOMPARE(profile.pixel(1, 1), QRgb(0xFFFFFFFF));

  showScreen(screens().Form_Inc);
  finishChartPictures();
  QImage cv(DataFolder::cvSnapshotPath());
  QVERIFY(!cv.isNull());
  // The CV chart is still dark although the profile was switched to light: each chart has its own
  // scheme.
  QCOMPARE(cv.pixel(1, 1), QRgb(0xFF212121));  // dark scheme

  // Rewritten each time, with the current scheme.
  showScreen(form6());
  QTest::mouseClick(form6()->Circle1, Qt::LeftButton);  // dark again
  showScreen(screens().Form_Inc);
  finishChartPictures();
  QCOMPARE(QImage(DataFolder::profileSnapshotPath()).pixel(1, 1), QRgb(0xFF212121));

  // A missing folder is reported by the default error display.
  QDir(DataFolder::chartsDir()).removeRecursively();
  showScreen(form6());
  showScreen(screens().Form_Inc);
  finishChartPictures();
  // Only the profile was shown and left after the folder disappeared, so exactly one failed write
  // is reported. The message is counted after finishChartPictures(), once the pending picture has
  // been dealt with.
  QCOMPARE(m_app->dialogs.messages.size(), 1);
  QVERIFY(!QFile::exists(DataFolder::profileSnapshotPath()));
}

// The snapshot shows the chart as it was left, also when it is read after
// the hidden chart changed.
void TstChartScreens::snapshotIsTheChartAsLeft() {
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  TForm7 *f = form7();
  buildResultsTable();
  f->Edit1->setText(QStringLiteral("50"));
  showScreen(f);
  showScreen(screens().Form_Inc);
  finishChartPictures();
  const QImage asLeft(DataFolder::cvSnapshotPath());
  QVERIFY(!asLeft.isNull());

  showScreen(f);
  showScreen(screens().Form_Inc);
  f->Switch_D->setChecked(true);  // the hidden chart now shows suggestions
  QVERIFY(f->Series4->visible());
  finishChartPictures();
  QCOMPARE(QImage(DataFolder::cvSnapshotPath()), asLeft);

  // Left again with the suggestions, the snapshot shows them.
  showScreen(f);
  QVERIFY(f->Series4->visible());
  showScreen(screens().Form_Inc);
  finishChartPictures();
  QVERIFY(QImage(DataFolder::cvSnapshotPath()) != asLeft);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

void TstChartScreens::saveAsPng() {
  storeWorkedExample();
  showScreen(form6());
  auto &d = m_app->dialogs;
  const QString dir = m_app->folder.path();

  // The dialog fixture takes its answers from this queue. This one has no extension, and the
  // message and file checked below show that ".png" is added.
  d.saveAnswers << dir + QStringLiteral("/perfil");
  QTest::mouseClick(form6()->Circle2, Qt::LeftButton);
  QCOMPARE(d.saveRequests.last().filter, QStringLiteral("PNG Files (*.png)|*.png"));
  // takeLast() also removes the message, so the later checks for an empty list or a single message
  // see only what their own step produced.
  QCOMPARE(d.messages.takeLast(), QStringLiteral("Gráfico salvo em: ") + dir + QStringLiteral("/perfil.png"));
  QVERIFY(!QImage(dir + QStringLiteral("/perfil.png")).isNull());

  // A name that already ends in the extension keeps it once.
  d.saveAnswers << dir + QStringLiteral("/cv.png");
  // The CV screen has not been shown in this test; its chart can be saved without being on
  // display.
  QTest::mouseClick(form7()->Circle2, Qt::LeftButton);
  QCOMPARE(d.messages.takeLast(), QStringLiteral("Gráfico salvo em: ") + dir + QStringLiteral("/cv.png"));
  QVERIFY(QFile::exists(dir + QStringLiteral("/cv.png")));
  QVERIFY(!QFile::exists(dir + QStringLiteral("/cv.png.png")));

  // Cancel: nothing.
  QTest::mouseClick(form6()->Circle2, Qt::LeftButton);
  QVERIFY(d.messages.isEmpty());

  d.saveAnswers << dir + QStringLiteral("/missing/perfil");
  QTest::mouseClick(form6()->Circle2, Qt::LeftButton);
  QCOMPARE(d.messages.size(), 1);
  // The prefix alone is not enough: the longer size requires that a reason follows it.
  QVERIFY2(d.messages[0].startsWith(QStringLiteral("Erro ao salvar o arquivo: ")) &&
               d.messages[0].size() > QStringLiteral("Erro ao salvar o arquivo: ").size(),
           qPrintable(d.messages[0]));
}

void TstChartScreens::cvChartLinesAndLegend() {
  storeWorkedExample();
  showScreen(form7());
  TForm7 *f = form7();
  QCOMPARE(keys(f->Series1), (QVector<double>{0.5, 1, 1.5, 2, 2.5}));
  // Index 4 is the row at 2.5 m and index 2 the one at 1.5 m. Picking a different row and value
  // for each series shows that the CV columns are not swapped.
  QCOMPARE(f->Series2->data()->at(4)->value, 46.48);
  QCOMPARE(f->Series3->data()->at(2)->value, 8.66);
  QCOMPARE(f->Series1->pen().color().rgba(), QRgb(0xFFFAFF1A));
  QCOMPARE(f->Series2->pen().color().rgba(), QRgb(0xFF1D00FC));
  QCOMPARE(f->Series3->pen().color().rgba(), QRgb(0xFFFE0707));
  QCOMPARE(f->Series1->pen().widthF(), 2.0);
  QCOMPARE(f->Series4->brush().color().rgba(), QRgb(0xFF00A02E));
  QCOMPARE(f->Chart1->yAxis->label(), QStringLiteral("Coeficiente de Variação (%)"));
  QCOMPARE(f->Chart1->yAxis->grid()->pen().color().rgba(), QRgb(0x44FFFFFF));
  QCOMPARE(f->Edit1->placeholderText(), QStringLiteral("CV Desejado (%)"));
  QCOMPARE(editStyleOf(f->Edit1), QStringLiteral("Editstyle_Kov"));
  QCOMPARE(f->Label2->text(), QStringLiteral("Alternado Direiro"));

  // Switches off: no suggestions, three legend entries in a row under the axes.
  QVERIFY(!f->Series4->visible());
  QCPLegend *legend = f->Chart1->legend;
  QCOMPARE(legend->itemCount(), 3);
  // QCustomPlot computes the layout while replotting, so the rectangles below would be out of date
  // without this call after the legend changed.
  f->Chart1->replot();
  const QRect axes = f->Chart1->axisRect()->outerRect();
  QVERIFY(legend->outerRect().top() >= axes.bottom());
  // A tolerance of 10 pixels allows for rounding and for margins when checking that the legend is
  // centred under the axes.
  QVERIFY(qAbs(legend->outerRect().center().x() - axes.center().x()) < 10);
  QCOMPARE(legend->textColor().rgba(), QRgb(0xFFFFFFFF));
}

void TstChartScreens::switchesAreExclusiveAndShowSuggestions() {
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  TForm7 *f = form7();
  buildResultsTable();
  showScreen(f);
  f->Edit1->setText(QStringLiteral("50"));

  QTest::mouseClick(f->Switch_D, Qt::LeftButton);
  QVERIFY(f->Switch_D->isChecked());
  QVERIFY(f->Series4->visible());
  QCOMPARE(f->Chart1->legend->itemCount(), 4);
  QCOMPARE(barKeys(f->Series4), (QVector<double>{2}));
  QCOMPARE(f->Series4->data()->at(0)->value, 46.48);  // reaches the top of the data
  QCOMPARE(markTexts(f), QStringList{QStringLiteral("2")});

  // Switch_E while Switch_D is on: only E stays on and shows its widths.
  QTest::mouseClick(f->Switch_E, Qt::LeftButton);
  QVERIFY(!f->Switch_D->isChecked() && f->Switch_E->isChecked() && !f->Switch_C->isChecked());
  QCOMPARE(barKeys(f->Series4), (QVector<double>{1.5}));
  QCOMPARE(markTexts(f), QStringList{QStringLiteral("1,5")});
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));

  // Off again: hidden, and the limit no longer applies.
  QTest::mouseClick(f->Switch_E, Qt::LeftButton);
  QVERIFY(!f->Series4->visible());
  QVERIFY(markTexts(f).isEmpty());
  QCOMPARE(f->Chart1->legend->itemCount(), 3);
}

void TstChartScreens::limitAppliesThroughTheSwitches() {
  buildResultsTable();
  TForm7 *f = form7();
  TForm8 *form8 = screens().Form8;

  showScreen(f);
  f->Edit1->setText(QStringLiteral("10"));
  QCOMPARE(form8->Label1->text(), QStringLiteral("Largura A. Direito: "));  // typing alone changes nothing
  QTest::mouseClick(f->Switch_C, Qt::LeftButton);
  QCOMPARE(form8->Label1->text(), QStringLiteral("Largura A. Direito: 00; 00; 00"));
  QVERIFY(form8->Label3->text().endsWith(QStringLiteral("; 00; 00")));
  QCOMPARE(barKeys(f->Series4), (QVector<double>{1.5}));  // "Contínuo": 8.66 <= 10

  // Below every minimum the suggestions vanish.
  f->Edit1->setText(QStringLiteral("-1"));
  QTest::mouseClick(f->Switch_D, Qt::LeftButton);
  QVERIFY(f->Series4->visible());
  QCOMPARE(f->Series4->data()->size(), 0);
  QCOMPARE(form8->Label2->text(), QStringLiteral("Largura A. Esquerdo: 00; 00; 00"));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

void TstChartScreens::limitThatIsNotANumber() {
  buildResultsTable();
  TForm7 *f = form7();
  showScreen(f);
  QCOMPARE(barKeys(f->Series4), QVector<double>{});

  f->Edit1->setText(QStringLiteral("abc"));
  QTest::mouseClick(f->Switch_D, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{QStringLiteral("'abc' não é um número válido.")});
  // Labels and stored widths were reset before the limit was read; the chart
  // was not reloaded by this change.
  QCOMPARE(screens().Form8->Label1->text(), QStringLiteral("Largura A. Direito: "));
  QCOMPARE(screens().DataModule11->selectAll()[0].mAltDir, std::nullopt);
  QVERIFY(!f->Series4->visible());

  // Another switch while one is on: the limit is read once, and one switch
  // is on when its message shows.
  m_app->dialogs.messages.clear();
  QStringList switchesOnAtMessage;
  m_app->dialogs.onMessage = [&](const QString &) {
    for (ToggleSwitch *s : {f->Switch_D, f->Switch_E, f->Switch_C})
      if (s->isChecked()) switchesOnAtMessage << s->objectName();
  };
  QTest::mouseClick(f->Switch_E, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{QStringLiteral("'abc' não é um número válido.")});
  QCOMPARE(switchesOnAtMessage, QStringList{QStringLiteral("Switch_E")});
  QVERIFY(!f->Switch_D->isChecked() && f->Switch_E->isChecked() && !f->Switch_C->isChecked());
}

void TstChartScreens::chartsShowTheTestWhenTheStoreFails() {
  // The charts draw the test's results, not the stored table: a store that
  // cannot be read costs them nothing, and the limit field gets its style.
  execOnFile(QStringLiteral("DROP TABLE Dados_Kovantel"));
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  screens().Form5->Montar_Tabela();
  m_app->dialogs.messages.clear();  // the store's failure, reported as the test was entered
  QCOMPARE(editStyleOf(form7()->Edit1), QString());
  showScreen(form6());
  QCOMPARE(barKeys(form6()->Series4), (QVector<double>{0.5, 1, 1.5, 2, 2.5}));
  showScreen(form7());
  QCOMPARE(keys(form7()->Series3), (QVector<double>{0.5, 1, 1.5, 2, 2.5}));
  QCOMPARE(form7()->Series3->data()->at(2)->value, 8.66);
  QCOMPARE(editStyleOf(form7()->Edit1), QStringLiteral("Editstyle_Kov"));
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join('|')));
}

void TstChartScreens::cvSchemeToggle() {
  showScreen(form7());
  TForm7 *f = form7();
  QTest::mouseClick(f->Circle1, Qt::LeftButton);
  QCOMPARE(tagOf(f->Chart1), 1);
  QCOMPARE(windowFill(f).rgba(), QRgb(0xFFFFFFFF));
  for (QLabel *label : {f->Label1, f->Label2, f->Label3, f->Label4})
    QCOMPARE(label->palette().color(QPalette::WindowText).rgba(), QRgb(0xFF000000));
  QCOMPARE(f->Chart1->legend->textColor().rgba(), QRgb(0xFF000000));
  QCOMPARE(f->Chart1->yAxis->grid()->pen().color().rgba(), QRgb(0x60000000));
  // The curves keep their colours in the light scheme, so the legend still identifies the same
  // patterns.
  QCOMPARE(f->Series1->pen().color().rgba(), QRgb(0xFFFAFF1A));
  QTest::mouseClick(f->Circle1, Qt::LeftButton);
  QCOMPARE(tagOf(f->Chart1), 0);
  QCOMPARE(f->Label3->palette().color(QPalette::WindowText).rgba(), QRgb(0xFFFFFFFF));
  // As on the profile, switching back sets the toggle's grid colour and not the fainter 0x44FFFFFF
  // the chart starts with.
  QCOMPARE(f->Chart1->yAxis->grid()->pen().color().rgba(), QRgb(0x60FFFFFF));
}

// The macro supplies main() with a QApplication, which the widgets need. The test class is
// declared in a .cpp file, so the moc output has to be included after it for its slots to be
// found.
QTEST_MAIN(TstChartScreens)
#include "tst_chart_screens.moc"
