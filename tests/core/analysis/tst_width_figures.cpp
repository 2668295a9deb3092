// The figures beyond the CV: the balance of the profile, the robustness of a
// width, the spread of the repetitions and the stretches under a limit, on
// worked examples and against the analysis of each repetition alone.

#include "core/analysis/analysis.h"
#include "core/analysis/profile_balance.h"
#include "core/analysis/width_figures.h"
#include "core/app/numbers.h"
#include "kov_test_support.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

// A test given tray by tray: masses[c - 1][r - 1], in the locale's form.
FieldTest fieldTest(const QString &passes, const QString &width, const QList<QList<double>> &masses) {
  FieldTest test;
  test.setup = {QString::number(masses.size()), QString::number(masses[0].size()), passes, width};
  test.masses = MassGrid(masses.size(), masses[0].size());
  for (int c = 1; c <= masses.size(); ++c)
    for (int r = 1; r <= masses[c - 1].size(); ++r) test.masses.setText(r, c, formatGeneral(masses[c - 1][r - 1]));
  return test;
}

// 30 trays of 50 cm, three repetitions, heavier right of the centre.
QList<QList<double>> skewedThirty() {
  QList<QList<double>> masses;
  for (int c = 1; c <= 30; ++c) {
    const double hump = 2.0 + 12.0 * std::exp(-std::pow((c - 19.0) / 6.0, 2));
    masses << QList<double>{roundTo(hump * 0.9, 2), roundTo(hump, 2), roundTo(hump * 1.15 + 0.3 * (c % 3), 2)};
  }
  return masses;
}

CvCurves curvesOf(const QVector<double> &cv) {
  CvCurves curves;
  for (int w = 1; w <= cv.size(); ++w) curves.largura << w * 0.5;
  curves.cv = {cv, cv, cv};
  return curves;
}

}  // namespace

class TstWidthFigures : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void balanceByHand_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVector<double>>("profile");
    QTest::addColumn<QString>("shares");
    QTest::addColumn<QString>("centre");
    // Odd row: the middle tray (6 g) counts half to each side; 50 cm trays
    // at -1, -0,5, 0, 0,5 and 1 m.
    QTest::newRow("odd, comma locale") << "pt_BR" << QVector<double>{0, 4, 4, 6, 4, 2}
                                       << "Esquerda 55,0 % · Direita 45,0 %" << "Centro de massa: 0,10 m à esquerda";
    QTest::newRow("odd, point locale") << "en_US" << QVector<double>{0, 4, 4, 6, 4, 2}
                                       << "Esquerda 55.0 % · Direita 45.0 %" << "Centro de massa: 0.10 m à esquerda";
    // Even row: trays at -0,75, -0,25, 0,25 and 0,75 m.
    QTest::newRow("even") << "pt_BR" << QVector<double>{0, 1, 2, 3, 4} << "Esquerda 30,0 % · Direita 70,0 %"
                          << "Centro de massa: 0,25 m à direita";
    QTest::newRow("symmetric") << "pt_BR" << QVector<double>{0, 1, 3, 3, 1} << "Esquerda 50,0 % · Direita 50,0 %"
                               << "Centro de massa: no centro";
  }
  void balanceByHand() {
    QFETCH(QString, locale);
    QFETCH(QVector<double>, profile);
    QFETCH(QString, shares);
    QFETCH(QString, centre);
    test::LocaleGuard guard(locale);
    const std::optional<ProfileBalance> b =
        profileBalance(int(profile.size()) - 1, std::vector<double>(profile.begin(), profile.end()), 50);
    QVERIFY(b);
    QCOMPARE(balanceSharesText(*b), shares);
    QCOMPARE(centreOfMassText(*b), centre);
  }

  // Positions as the distance of each tray's middle from the row's middle,
  // in metres, sides told apart by that distance.
  void balanceMatchesPositionsInMetres() {
    QRandomGenerator random(36);
    for (int round = 0; round < 500; ++round) {
      const int n = random.bounded(1, 120);
      const double width = random.bounded(5, 120);
      std::vector<double> profile(size_t(n + 1), 0.0);
      for (int c = 1; c <= n; ++c) profile[size_t(c)] = random.bounded(3) == 0 ? 0.0 : random.bounded(1, 9000) / 100.0;
      profile[size_t(random.bounded(1, n + 1))] += 1.0;
      const double rowWidth = n * width / 100.0;
      double left = 0, right = 0, total = 0, moment = 0;
      for (int c = 1; c <= n; ++c) {
        const double x = (c - 0.5) * width / 100.0 - rowWidth / 2.0;
        const double m = profile[size_t(c)];
        if (std::fabs(x) < 1e-9) left += m / 2, right += m / 2;
        else (x < 0 ? left : right) += m;
        total += m;
        moment += x * m;
      }
      const ProfileBalance b = *profileBalance(n, profile, width);
      QVERIFY(std::fabs(b.leftShare - left / total * 100) < 1e-9);
      QVERIFY(std::fabs(b.rightShare - right / total * 100) < 1e-9);
      QVERIFY(std::fabs(b.centreOfMass - moment / total) < 1e-9);
    }
  }

  // Nothing to share out: no figure, and no division by zero.
  void balanceOfNoMass() {
    QVERIFY(!profileBalance(4, {0, 0, 0, 0, 0}, 50));
    QVERIFY(!profileBalance(4, {0, 1, 2, 3, 4}, 0));
    const Analysis a = analyse(fieldTest("1", "50", {{0, 0}, {0, 0}, {0, 0}}), CvLimitSetting());
    QVERIFY(!profileBalanceOf(a));
  }

  // The skewed test heavier on the right: a larger share and a centre of
  // mass on that side.
  void skewedTestLeansRight() {
    const Analysis a = analyse(fieldTest("1", "50", skewedThirty()), CvLimitSetting());
    const ProfileBalance b = *profileBalanceOf(a);
    QVERIFY(b.rightShare > 55 && b.leftShare < 45);
    QVERIFY(b.centreOfMass > 0.5);
    QVERIFY(centreOfMassText(b).endsWith(QStringLiteral("à direita")));
  }

  void robustnessByHand_data() {
    QTest::addColumn<QVector<double>>("cv");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("robustness");
    // Widths 0,5 m apart: 5 m reaches 4,5 and 5,5 m (exactly 10 % away).
    QTest::newRow("three widths") << QVector<double>{1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 9, 12} << 5.0 << 5.0;
    // At 2 m only the width itself is near enough.
    QTest::newRow("alone") << QVector<double>{1, 2, 3, 4, 5, 6} << 2.0 << 4.0;
    QTest::newRow("undefined CVs left out") << QVector<double>{1, 1, 1, 1, 1, 1, 1, 1, std::nan(""), 2, 8, 12} << 5.0 << 5.0;
    QTest::newRow("none defined") << QVector<double>{1, std::nan("")} << 1.0 << std::nan("");
  }
  void robustnessByHand() {
    QFETCH(QVector<double>, cv);
    QFETCH(double, width);
    QFETCH(double, robustness);
    const double got = widthRobustness(curvesOf(cv), Pattern::Continuo, width);
    if (std::isnan(robustness)) QVERIFY(std::isnan(got));
    else QCOMPARE(got, robustness);
  }

  // A width whose CV is low but rises steeply beside it is flagged under a
  // limit its own CV meets.
  void robustnessOverTheLimit() {
    QList<QList<double>> masses = skewedThirty();
    Analysis a = analyse(fieldTest("1", "50", masses), CvLimitSetting{QStringLiteral("15"), true});
    const QVector<SuggestedWidthFigures> figures = suggestedWidthFigures(a);
    QVERIFY(!figures.isEmpty());
    for (const SuggestedWidthFigures &f : figures) {
      QCOMPARE(f.robustness, widthRobustness(a.curves, f.pattern, f.width));
      QCOMPARE(f.robustnessOverLimit, f.cv <= 15 && f.robustness > 15);
    }
    // By hand: CV 10 at 5 m between 30 and 32 on either side.
    CvCurves curves = curvesOf({1, 1, 1, 1, 1, 1, 1, 1, 30, 10, 32, 40});
    QVERIFY(widthRobustness(curves, Pattern::AltDireito, 5.0) > 15);
  }

  // Each repetition's CV is that of the test made of the repetition alone.
  void repetitionsAreEachAnalysedAlone_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("comma locale") << "pt_BR";
    QTest::newRow("point locale") << "en_US";
  }
  void repetitionsAreEachAnalysedAlone() {
    QFETCH(QString, locale);
    test::LocaleGuard guard(locale);
    const QList<QList<double>> masses = skewedThirty();
    const Analysis a = analyse(fieldTest("2", "50", masses), CvLimitSetting{QStringLiteral("15"), true});
    QCOMPARE(int(a.repetitionProfiles.size()), 3);
    const std::vector<CvCurves> curves = repetitionCurves(a);
    for (int r = 0; r < 3; ++r) {
      QList<QList<double>> alone;
      for (const QList<double> &tray : masses) alone << QList<double>{tray[r]};
      const Analysis one = analyse(fieldTest("2", "50", alone), CvLimitSetting());
      for (int p = 0; p < 3; ++p) {
        QCOMPARE(curves[size_t(r)].cv[size_t(p)], one.curves.cv[size_t(p)]);
        for (int k : {3, 11, 30}) QCOMPARE(repetitionCvs(a, kPatterns[size_t(p)], k)[r], one.curves.cv[size_t(p)][k - 1]);
      }
    }
    QVERIFY(!suggestedWidthFigures(a).isEmpty());
    for (const SuggestedWidthFigures &f : suggestedWidthFigures(a)) {
      const int k = int(std::lround(f.width / 0.5));
      const QVector<double> cvs = repetitionCvs(a, f.pattern, k);
      QVERIFY(f.repetitions);
      QCOMPARE(f.repetitions->lowest, *std::min_element(cvs.begin(), cvs.end()));
      QCOMPARE(f.repetitions->highest, *std::max_element(cvs.begin(), cvs.end()));
    }
  }

  void oneRepetitionHasNoSpread() {
    const Analysis a = analyse(fieldTest("1", "50", {{2}, {4}, {6}, {5}, {3}}), CvLimitSetting());
    QVERIFY(!repetitionSpread(a, Pattern::Continuo, 4));
    const Analysis none = analyse(fieldTest("1", "50", {{0, 0}, {0, 0}, {0, 0}}), CvLimitSetting());
    QVERIFY(!repetitionSpread(none, Pattern::Continuo, 2));
  }

  void stretchesUnderALimit_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVector<double>>("cv");
    QTest::addColumn<QString>("text");
    QTest::newRow("one stretch") << "pt_BR" << QVector<double>{20, 16, 15, 9, 12, 14, 18} << "de 1,5 a 3 m";
    QTest::newRow("two, point locale") << "en_US" << QVector<double>{1, 2, 30, 14, 15, 16} << "de 0.5 a 1 m; de 2 a 2.5 m";
    QTest::newRow("undefined breaks") << "pt_BR" << QVector<double>{1, std::nan(""), 3} << "de 0,5 a 0,5 m; de 1,5 a 1,5 m";
    QTest::newRow("none") << "pt_BR" << QVector<double>{16, 20} << "nenhuma";
  }
  void stretchesUnderALimit() {
    QFETCH(QString, locale);
    QFETCH(QVector<double>, cv);
    QFETCH(QString, text);
    test::LocaleGuard guard(locale);
    QCOMPARE(widthSpansText(widthsUnderLimit(curvesOf(cv), Pattern::AltEsquerdo, 15)), text);
  }
};

QTEST_GUILESS_MAIN(TstWidthFigures)
#include "tst_width_figures.moc"
