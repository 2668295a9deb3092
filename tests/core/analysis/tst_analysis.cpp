// The whole results sequence of a field test, from the typed texts to the
// table, the best widths and the stored rows.

#include "core/analysis/analysis.h"
#include "core/analysis/batch.h"
#include "core/app/errors.h"
#include "core/app/numbers.h"
#include "kov_test_support.h"

#include <QFile>
#include <QTextStream>
#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

// A test whose masses are given tray by tray: masses[c - 1][r - 1].
FieldTest fieldTest(const SetupTexts &setup, const QList<QStringList> &masses) {
  FieldTest test;
  test.setup = setup;
  // The grid is sized trays first, then repetitions, and the repetition count comes from the first
  // tray, so every tray must list as many masses as the first one. setText takes the two the other
  // way round: repetition, then tray, both counted from 1.
  test.masses = MassGrid(masses.size(), masses.isEmpty() ? 0 : masses[0].size());
  for (int c = 1; c <= masses.size(); ++c)
    for (int r = 1; r <= masses[c - 1].size(); ++r) test.masses.setText(r, c, masses[c - 1][r - 1]);
  return test;
}

// A plain string list lets one QCOMPARE check a whole table row.
QStringList rowTexts(const OverlapRow &row) { return QStringList(std::begin(row.texts), std::end(row.texts)); }

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row. The two names must therefore stay paired.
class TstAnalysis : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void workedExample_data();
  void workedExample();
  void limitSelectsAgain();
  void quarterMetreTraysKeepTheTablesWidths_data();
  void quarterMetreTraysKeepTheTablesWidths();
  void refusesTextsThatAreNotNumbers_data();
  void refusesTextsThatAreNotNumbers();
  void storedRows();
  void matchesIndependentComputation();
};

void TstAnalysis::workedExample_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("half");  // 0.5 written in the locale
  QTest::newRow("comma locale") << "pt_BR" << "0,5";
  QTest::newRow("point locale") << "en_US" << "0.5";
}

// Five trays, two repetitions, two passes, trays 50 cm wide: the mean profile
// is 2, 4, 6, 5, 3 g per repetition and pass.
void TstAnalysis::workedExample() {
  QFETCH(QString, locale);
  QFETCH(QString, half);
  test::LocaleGuard guard(locale);
  // The second character of half is the locale's decimal sign, so d("3.5") gives "3,5" under pt_BR
  // and stays "3.5" under en_US.
  const auto d = [&](const char *text) { return QString::fromLatin1(text).replace(QLatin1Char('.'), half[1]); };
  // Each tray's masses are divided by repetitions times passes: tray 1 gives (3.5 + 4.5) / (2 × 2)
  // = 2 and tray 4 gives (9 + 11) / 4 = 5.
  const FieldTest test = fieldTest({"5", "2", "2", "50"},
                                   {{d("3.5"), d("4.5")}, {"8", "8"}, {"12", "12"}, {"9", "11"}, {d("5.5"), d("6.5")}});
  const Analysis a = analyse(test, CvLimitSetting());

  QCOMPARE(a.trays, 5);
  QCOMPARE(a.repetitions, 2);
  // Trays count from 1 in the profile, so its element 0 is skipped.
  QCOMPARE(QVector<double>(a.profile.begin() + 1, a.profile.end()), (QVector<double>{2, 4, 6, 5, 3}));
  QCOMPARE(a.rows.size(), 5);
  QCOMPARE(rowTexts(a.rows[0]), (QStringList{"1", half, "0", "0", "0", "2"}));
  QCOMPARE(rowTexts(a.rows[3]), (QStringList{"4", "2", d("10.5"), d("22.22"), d("16.33"), "5"}));
  QCOMPARE(a.curves.cv[0], (QVector<double>{0, 6.73, 15.75, 10.5, 30.49}));
  QCOMPARE(a.curves.cv[1], (QVector<double>{0, 22.33, 0, 22.22, 46.48}));
  // These are sample deviations over the mean, in percent. At four trays' spacing, tray 5 falls on
  // tray 1, giving 5, 4, 6, 5: the mean is 5, the deviation √(2/3) = 0.816, and the CV 16.33.
  QCOMPARE(a.curves.cv[2], (QVector<double>{0, 14.14, 8.66, 16.33, 39.53}));

  // The chosen width is a dip inside the curve, not the 0 at the first width: 10.5 lies between
  // 15.75 and 30.49, at 4 × 0.5 = 2 m. Places without a find read 00 in the label and 0.0 in the
  // widths.
  QCOMPARE(a.selection.labels[0], QString("Largura A. Direito: 2; 00; 00"));
  QCOMPARE(a.selection.labels[1], "Largura A. Esquerdo: " + d("1.5") + "; 00; 00");
  QCOMPARE(a.widths.Larg_AD1, 2.0);
  QCOMPARE(a.widths.Larg_AE1, 1.5);
  QCOMPARE(a.widths.Larg_C1, 1.5);
  QCOMPARE(a.widths.Larg_AD2, 0.0);
  QVERIFY(!a.limitError);
  QCOMPARE(a.largestCv, std::optional<double>(46.48));
}

void TstAnalysis::limitSelectsAgain() {
  test::LocaleGuard guard("pt_BR");
  Analysis a = analyse(fieldTest({"5", "1", "1", "50"}, {{"2"}, {"4"}, {"6"}, {"5"}, {"3"}}), CvLimitSetting());
  // 10,5 > 10: "Alternado Direito" finds nothing; the other two keep theirs.
  selectBestWidths(a, {"10", true});
  QCOMPARE(a.selection.labels[0], QString("Largura A. Direito: 00; 00; 00"));
  QCOMPARE(a.widths.Larg_AD1, 0.0);
  // Their CVs at 1.5 m, 0 and 8.66, are under the limit of 10.
  QCOMPARE(a.widths.Larg_AE1, 1.5);
  QCOMPARE(a.widths.Larg_C1, 1.5);
  // The limit applies only with a switch on.
  selectBestWidths(a, {"10", false});
  // The right-hand width returns after having been dropped, so each selection must start from the
  // full curves and not from what the last one left.
  QCOMPARE(a.widths.Larg_AD1, 2.0);
  // A limit that is not a number selects nothing and says why.
  selectBestWidths(a, {"dez", true});
  QCOMPARE(a.limitError, std::optional<QString>("'dez' não é um número válido."));
  // The finds and widths of the previous selection must be cleared, or a refused limit would leave
  // old results looking current.
  QVERIFY(a.selection.finds.isEmpty());
  QCOMPARE(a.widths.Larg_AE1, 0.0);
  QCOMPARE(a.rows.size(), 5);  // the table stays
}

void TstAnalysis::quarterMetreTraysKeepTheTablesWidths_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma locale") << "pt_BR";
  QTest::newRow("point locale") << "en_US";
}

// The worked example on trays of 25 cm: its minima fall on 1 m and 0,75 m,
// which every result names as the table does, never as 0,8 m.
void TstAnalysis::quarterMetreTraysKeepTheTablesWidths() {
  QFETCH(QString, locale);
  test::LocaleGuard guard(locale);
  // Formatted after the guard has set the locale, so the expected text carries the same decimal
  // sign as the results.
  const QString quarter = QLocale().toString(0.75);
  // Halving the tray width halves every width but leaves the CVs alone: the dips at three and four
  // trays move to 0.75 m and 1 m, and the largest CV is still 46.48.
  const FieldTest test = fieldTest({"5", "1", "1", "25"}, {{"2"}, {"4"}, {"6"}, {"5"}, {"3"}});
  const Analysis a = analyse(test, CvLimitSetting());
  QCOMPARE(a.rows[2].texts[1], quarter);
  QCOMPARE(a.selection.labels[0], QString("Largura A. Direito: 1; 00; 00"));
  QCOMPARE(a.selection.labels[1], "Largura A. Esquerdo: " + quarter + "; 00; 00");
  QCOMPARE(a.selection.labels[2], "Largura Contínuo: " + quarter + "; 00; 00");
  QCOMPARE(a.widths.Larg_AE1, 0.75);
  QCOMPARE(a.widths.Larg_C1, 0.75);
  QCOMPARE(resultRows(a)[0].mAltEsq, std::optional<double>(0.75));
  // The batch summary lists the same widths.
  BatchResult batch;
  batch.file = QStringLiteral("pasta/ensaio.csv");
  batch.ok = true;
  batch.test = test;
  batch.analysis = a;
  QCOMPARE(batchSummaryLine(batch).section(';', 0, 15),
           QStringList({"pasta/ensaio.csv", "5", "1", "1", "25", "", "1", quarter, quarter, QLocale().toString(46.48), "", "",
                        "", "", "", ""})
               .join(';'));
}

void TstAnalysis::refusesTextsThatAreNotNumbers_data() {
  QTest::addColumn<QStringList>("setup");
  QTest::addColumn<QString>("badMass");  // tray 2's mass
  QTest::addColumn<QString>("message");
  // Both the tray width and the mass are bad here; the message expected is the width's, which pins
  // down that the setup is read before the masses.
  QTest::newRow("tray width") << QStringList{"3", "1", "1", "2,5"} << "x" << "'2,5' não é um número inteiro válido.";
  QTest::newRow("mass") << QStringList{"3", "1", "1", "50"} << "x" << "'x' não é um número válido.";
  // An empty mass is an error, not a zero.
  QTest::newRow("empty mass") << QStringList{"3", "1", "1", "50"} << "" << "'' não é um número válido.";
  QTest::newRow("passes") << QStringList{"3", "1", "um", "50"} << "4" << "'um' não é um número inteiro válido.";
}

void TstAnalysis::refusesTextsThatAreNotNumbers() {
  QFETCH(QStringList, setup);
  QFETCH(QString, badMass);
  QFETCH(QString, message);
  test::LocaleGuard guard("pt_BR");
  const FieldTest test = fieldTest({setup[0], setup[1], setup[2], setup[3]}, {{"2"}, {badMass}, {"3"}});
  try {
    analyse(test, CvLimitSetting());
    // Reached only when analyse returns normally; without it, accepting a bad text would pass the
    // test.
    QFAIL("no error");
  } catch (const ConversionError &e) {
    QCOMPARE(e.message(), message);
  }
}

void TstAnalysis::storedRows() {
  test::LocaleGuard guard("pt_BR");
  const Analysis a = analyse(fieldTest({"5", "1", "1", "50"}, {{"2"}, {"4"}, {"6"}, {"5"}, {"3"}}), CvLimitSetting());
  const QVector<ResultRow> rows = resultRows(a);
  QCOMPARE(rows.size(), 5);
  // Row index 3 is tray 4, whose width is 4 × 0.5 = 2 m.
  QCOMPARE(rows[3].coletor, 4.0);
  QCOMPARE(rows[3].largura, 2.0);
  QCOMPARE(rows[3].altDir, 10.5);
  QCOMPARE(rows[3].peso, 5.0);
  // One best width per pattern, in row 1; the largest CV in rows 1..3.
  QCOMPARE(rows[0].mAltDir, std::optional<double>(2.0));
  QCOMPARE(rows[0].mAltEsq, std::optional<double>(1.5));
  QCOMPARE(rows[0].mCont, std::optional<double>(1.5));
  // Unset optionals, not zeros, mark the rows that hold no best width.
  QVERIFY(!rows[1].mAltDir && !rows[1].mAltEsq && !rows[1].mCont);
  for (int k = 0; k < 3; ++k) QCOMPARE(rows[k].mCv, std::optional<double>(46.48));
  QVERIFY(!rows[3].mCv);
}

// 40 trays, 3 repetitions, 1 pass, two interpolated wheel-track trays; the
// expected table was computed by analysis_fixture.py from the definitions.
void TstAnalysis::matchesIndependentComputation() {
  test::LocaleGuard locale(QStringLiteral("en_US"));
  QFile file(QFINDTESTDATA("analysis_fixture.txt"));
  QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QList<QStringList> lines;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
      lines << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  const int n = lines[0][0].toInt();
  // The lines are one of setup, n of masses, n of table rows and three of best widths. With n = 40
  // that makes 84, with the table at indices 41 to 80 and the widths at 81 to 83. Checking the
  // count first keeps the loops below within the list.
  QCOMPARE(lines.size(), 1 + n + n + 3);
  const FieldTest test = fieldTest({lines[0][0], lines[0][1], lines[0][2], lines[0][3]}, lines.mid(1, n));
  const Analysis a = analyse(test, CvLimitSetting());
  for (int k = 1; k <= n; ++k) QCOMPARE(rowTexts(a.rows[k - 1]), lines[n + k]);
  for (int i = 0; i < 3; ++i) {
    QStringList found;
    for (const BestWidthFind &f : a.selection.finds)
      if (patternIndex(f.pattern) == i) found << f.text;
    // Comparing whole lists also catches a surplus width or a changed order. As blank lines are
    // dropped on reading, the fixture needs at least one width for each pattern.
    QCOMPARE(found, lines[1 + 2 * n + i]);
  }
}

// No GUI application is created, so the tests run without a display. The moc file has to be
// included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstAnalysis)
#include "tst_analysis.moc"
