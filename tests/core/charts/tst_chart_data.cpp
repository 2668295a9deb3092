// What the chart screens draw from the stored rows, their schemes and the name
// of a saved picture.

#include "core/analysis/data_module.h"
#include "core/charts/chart_data.h"
#include "kov_test_support.h"

#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

ResultRow row(double k, double cvd, double cve, double cvc, double peso) {
  ResultRow r;
  r.coletor = k;
  r.largura = k * 0.5;
  r.altDir = cvd;
  r.altEsq = cve;
  r.continuo = cvc;
  r.peso = peso;
  return r;
}

}  // namespace

class TstChartData : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void profileBarsAtWidths();
  void suggestionsFollowTheFirstSwitchOn();
  void undefinedCvSurvivesTheStore();
  void barWidthNeverOverlaps();
  void axisSpansLeaveRoomAroundTheData();
  void closeMarksAreStacked();
  void schemeToggle();
  void pngNameGetsTheExtensionOnce_data();
  void pngNameGetsTheExtensionOnce();
};

void TstChartData::profileBarsAtWidths() {
  const SeriesData s = profileSeries({row(1, 0, 0, 0, 2), row(2, 6.73, 22.33, 14.14, 4)});
  QCOMPARE(s.x, (QVector<double>{0.5, 1}));
  QCOMPARE(s.y, (QVector<double>{2, 4}));
  QCOMPARE(profileSeries({}).size(), 0);
}

void TstChartData::suggestionsFollowTheFirstSwitchOn() {
  QVector<ResultRow> rows = {row(1, 0, 0, 0, 2), row(2, 6.73, 22.33, 14.14, 4), row(3, 15.75, 0, 8.66, 6)};
  rows[0].mAltDir = 2;
  rows[0].mAltEsq = 1.5;
  rows[1].mAltEsq = 1;     // a second width without M_CV gives no bar
  rows[0].mCont = 1.5;
  rows[0].mCv = 46.48;
  rows[2].mCv = 46.48;     // M_CV without a width gives no bar either

  QCOMPARE(suggestedPattern(false, false, false), std::nullopt);
  QCOMPARE(suggestedPattern(false, true, true), std::optional<Pattern>(Pattern::AltEsquerdo));
  QCOMPARE(suggestedPattern(true, true, false), std::optional<Pattern>(Pattern::AltDireito));

  const CvChartData off = cvChartData(rows, std::nullopt);
  QVERIFY(!off.suggestionsVisible);
  QCOMPARE(off.suggestions.size(), 0);
  QCOMPARE(off.direito.y, (QVector<double>{0, 6.73, 15.75}));
  QCOMPARE(off.continuo.x, (QVector<double>{0.5, 1, 1.5}));

  const CvChartData left = cvChartData(rows, Pattern::AltEsquerdo);
  QVERIFY(left.suggestionsVisible);
  QCOMPARE(left.suggestions.x, (QVector<double>{1.5}));
  QCOMPARE(left.suggestions.y, (QVector<double>{46.48}));
  QCOMPARE(cvChartData(rows, Pattern::AltDireito).suggestions.x, (QVector<double>{2}));
}

void TstChartData::undefinedCvSurvivesTheStore() {
  // A NaN CV is stored as NULL by SQLite and must come back as NaN (a gap in
  // the line), not as a CV of 0.
  test::TempDataFolder folder;
  QVERIFY(TDataModule11::prepareStore(DataFolder::databasePath()));
  TDataModule11 db;
  db.insertRow(1, 0.5, 0, 0, 0, 2);  // width 1 always has CV 0
  db.insertRow(2, 1, std::nan(""), 22.33, 14.14, 4);
  const QVector<ResultRow> rows = db.selectAll();
  QCOMPARE(rows.size(), 2);
  QVERIFY(std::isnan(rows[1].altDir));
  QCOMPARE(rows[1].altEsq, 22.33);
  QVERIFY(std::isnan(cvChartData(rows, std::nullopt).direito.y[1]));
  // The largest CV skips it.
  QCOMPARE(db.storeLargestCv(), std::nullopt);
  QCOMPARE(db.selectAll()[0].mCv, std::optional<double>(22.33));
}

void TstChartData::axisSpansLeaveRoomAroundTheData() {
  SeriesData bars;
  bars.append(0.5, 2);
  bars.append(1.0, 4);
  bars.append(1.5, 6);
  const ChartSpans profile = profileChartSpans(bars);
  QCOMPARE(profile.x.lower, 0.5 - 0.4);  // one bar width (0,4) beyond the outer bars
  QCOMPARE(profile.x.upper, 1.5 + 0.4);
  QCOMPARE(profile.y.lower, 0.0);
  QCOMPARE(profile.y.upper, 6 * 1.08);

  CvChartData cv;
  cv.direito = bars;
  cv.esquerdo.append(0.5, 10);
  cv.suggestions.append(2.5, 1);
  const ChartSpans spans = cvChartSpans(cv);
  QCOMPARE(spans.x.lower, 0.25);  // half the 0,5 m spacing
  QCOMPARE(spans.x.upper, 2.75);
  QCOMPARE(spans.y.upper, 10 * 1.12);
  CvChartData lone;
  lone.direito.append(2, 5);
  QCOMPARE(cvChartSpans(lone).x.lower, 2 - 0.625);
  QCOMPARE(cvChartSpans(CvChartData()).x.upper, 1.0);  // nothing to show: [0, 1]
}

void TstChartData::barWidthNeverOverlaps() {
  QCOMPARE(barWidth({0.25, 0.5, 0.75}), 0.2);
  QCOMPARE(barWidth({0.5, 0.5, 1.0}), 0.4);  // repeated rows share a position
  QCOMPARE(barWidth({3}), 1.0);
  QCOMPARE(barWidth({}), 1.0);
}

void TstChartData::closeMarksAreStacked() {
  // Three marks 30 px wide: the second overlaps the first and goes one row
  // up, the third clears the first and stays on the bottom row.
  QCOMPARE(labelRows({100, 110, 140}, {30, 30, 30}, 4), (QVector<int>{0, 1, 0}));
  QCOMPARE(labelRows({100, 105, 110}, {30, 30, 30}, 4), (QVector<int>{0, 1, 2}));
  QCOMPARE(labelRows({}, {}, 4), QVector<int>{});
}

void TstChartData::schemeToggle() {
  const ChartScheme light = toggledScheme(0);
  QCOMPARE(light.tag, 1);
  QCOMPARE(light.window, QRgb(0xFFFFFFFF));
  QCOMPARE(light.text, QRgb(0xFF000000));
  QCOMPARE(light.grid, QRgb(0x60000000));
  const ChartScheme dark = toggledScheme(light.tag);
  QCOMPARE(dark.tag, 0);
  QCOMPARE(dark.window, QRgb(0xFF212121));
  QCOMPARE(dark.text, QRgb(0xFFFFFFFF));
  QCOMPARE(dark.grid, QRgb(0x60FFFFFF));
  QCOMPARE(toggledScheme(7).tag, 0);
  QCOMPARE(pictureBackground(1), QRgb(0xFFFFFFFF));
  QCOMPARE(pictureBackground(0), QRgb(0xFF212121));
}

void TstChartData::pngNameGetsTheExtensionOnce_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("written");
  QTest::newRow("no extension") << "/tmp/perfil" << "/tmp/perfil.png";
  QTest::newRow("with extension") << "/tmp/perfil.png" << "/tmp/perfil.png";
  QTest::newRow("upper case") << "/tmp/perfil.PNG" << "/tmp/perfil.PNG";
  QTest::newRow("other extension") << "/tmp/perfil.jpg" << "/tmp/perfil.jpg.png";
}

void TstChartData::pngNameGetsTheExtensionOnce() {
  QFETCH(QString, chosen);
  QFETCH(QString, written);
  QCOMPARE(pngFileName(chosen), written);
}

QTEST_GUILESS_MAIN(TstChartData)
#include "tst_chart_data.moc"
