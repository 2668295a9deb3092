/*
 * Checks the drawing of a spreading simulation: where each pass of the collector row lands, how
 * the passes add up per pixel column, and how tall the bars become. The inputs go to
 * computeGeometry for the pixel measures and to Desenhar_Projeto for the named elements and
 * placements, which most tests look up by name through Indexed. Expected values are worked out by
 * hand from the pixels per collector and the widths between passes. The later tests push counts,
 * widths and sizes to their limits and ask only that the result stays bounded. Tests that compare
 * hints fix the locale first, since the decimal sign follows it.
 */
#include "core/simulation/engine.h"

#include "kov_test_support.h"

#include <QHash>
#include <QtTest>

#include <climits>
#include <cmath>

using namespace kov;

namespace {

// Owns a drawing and makes its elements and placements findable by name. The hash of elements
// holds pointers into the drawing's own vector, so that vector must stay unchanged for as long as
// lookups are made.
struct Indexed {
  SimulationDrawing drawing;
  QHash<QString, const SimulationElement *> byName;
  QHash<QString, SimulationPlacement> placed;

  // The drawing is moved into the member before the loops run, so the stored addresses are those
  // of the member's elements and not of the parameter. If two elements shared a name, the later
  // one would win.
  explicit Indexed(SimulationDrawing d) : drawing(std::move(d)) {
    for (const auto &e : drawing.elements) byName.insert(e.name, &e);
    for (const auto &p : drawing.placements) placed.insert(p.name, p);
  }
  const SimulationElement &at(const QString &name) const {
    const SimulationElement *e = byName.value(name);
    // A missing name ends the whole test program with that name in the message, so callers can use
    // the reference without a check.
    if (!e) qFatal("no element %s", qPrintable(name));
    return *e;
  }
  // Counts the elements whose name is the prefix followed by digits alone. The digit check keeps
  // the series apart, since their names begin alike: for "Peso_ColetorI" the name
  // "Peso_ColetorI39" counts, but "Peso_ColetorIII39" leaves "II39" and does not.
  int countPrefix(const QString &prefix) const {
    int count = 0;
    for (const auto &e : drawing.elements) {
      if (!e.name.startsWith(prefix)) continue;
      const QString rest = e.name.mid(prefix.size());
      bool digits = !rest.isEmpty();
      for (QChar ch : rest) digits = digits && ch.isDigit();
      if (digits) ++count;
    }
    return count;
  }
};

// The widths between passes are in metres, the tray width is in centimetres and the box is in
// pixels. The mean lines and the tractor width keep their defaults, so a test that needs others
// sets them on the returned value.
SimulationInputs inputs(int n, double ad, double ae, double c, double box = 1000) {
  SimulationInputs in;
  in.n = n;
  in.trayWidth = 25;
  in.widthAD = ad;
  in.widthAE = ae;
  in.widthC = c;
  in.boxWidth = box;
  in.sizes.texto2Width = 200;
  in.sizes.texto3Width = 300;
  in.sizes.texto4Width = 200;
  in.sizes.texto5Width = 250;
  return in;
}

std::vector<double> constant(int n, double v) { return std::vector<double>(size_t(n), v); }

// Four collectors with 1, 2, 3, 4 g at 0.5 m: small enough to add up by hand.
// q = 6, P_AD = P_AE = P_C = 12, D = 12. Alternating sums fall on columns
// 6:1 12:2 18:6 24:6 30:2 36:2 42:3 48:4, continuous ones on 6:1 12:2 18:4
// 24:6 30:3 36:4; the largest sum (6) is the divisor of both rows.
const std::vector<double> kSmall{1, 2, 3, 4};
SimulationInputs smallInputs() { return inputs(4, 0.5, 0.5, 0.5); }

}  // namespace

class TestSimulationEngine : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void collectorScale_data();
  void collectorScale();
  void elevenMetresOnFortyTrays();
  void sumsAddUpPerPixelColumn_data();
  void sumsAddUpPerPixelColumn();
  void hintsAreRoundedInTheLocale();
  void meanLineSitsAtTheProfilesMean();
  void zeroLeftWidthStartsPassThreeWithTheMirror();
  void zeroContinuousWidthDoublesEverySum();
  void zeroMeansGiveBaselineMarks();
  void sumsBelowOneGramStillDraw();
  void collectorsSharingAColumnAreAddedOnce();
  void wideDrawingsStopAtTheAccumulator();
  void nothingHappensWithoutCollectorsOrFirstWidth();
  void identicalInputsGiveIdenticalDrawings();
  void anyFiniteInputStaysInsideTheScene_data();
  void anyFiniteInputStaysInsideTheScene();
  void geometryOfAnyCollectorCount();
};

// The rows sit on both sides of each step: 6 px per collector below 25, 3 px below 75, 1.5 px up
// to 200. Beyond that the whole row is held at 200 px, so 400 collectors get 200 / 400 = 0.5 px
// each.
void TestSimulationEngine::collectorScale_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<double>("q");
  QTest::newRow("24") << 24 << 6.0;
  QTest::newRow("25") << 25 << 3.0;
  QTest::newRow("74") << 74 << 3.0;
  QTest::newRow("75") << 75 << 1.5;
  QTest::newRow("200") << 200 << 1.5;
  QTest::newRow("201") << 201 << 200.0 / 201;
  QTest::newRow("400") << 400 << 0.5;
}

void TestSimulationEngine::collectorScale() {
  QFETCH(int, n);
  QFETCH(double, q);
  // The namespace is needed: inside this class the bare name would find the test method and not
  // the function.
  QCOMPARE(kov::collectorScale(n), q);
}

// Follows one ordinary case through the whole drawing. 11 m are 44 trays of 25 cm, at 3 px each
// 132 px between passes, and the row itself is 40 x 3 = 120 px. Three alternating passes span 120
// + 132 + 132 = 384 px, two continuous ones 120 + 132 = 252 px. Half of each span is taken from
// 500, the middle of the 1000 px box.
void TestSimulationEngine::elevenMetresOnFortyTrays() {
  const SimulationInputs in = inputs(40, 11, 11, 11);
  const SimulationGeometry g = computeGeometry(in);
  QCOMPARE(g.q, 3.0);
  QCOMPARE(g.half, 20);
  QCOMPARE(g.P_AD, 132);
  QCOMPARE(g.P_AE, 132);
  QCOMPARE(g.P_C, 132);
  QCOMPARE(g.D, 132);
  QCOMPARE(g.L_A, 384);
  QCOMPARE(g.L_C, 252);
  QCOMPARE(g.X_A, 500 - 192);
  QCOMPARE(g.X_C, 500 - 126);

  const Indexed d(Desenhar_Projeto(in, constant(40, 10)));
  QVERIFY(d.drawing.replacesPrevious);
  // The two sum rows have one element per pixel column of their span, while the pass rows have one
  // per collector. The mirrored pass has 39 and not 40, because its bar i shows collector 40 - i,
  // which ends at collector 1.
  QCOMPARE(d.countPrefix("Peso_ColetorIII"), 384);
  QCOMPARE(d.countPrefix("Peso_ColetorVII"), 252);
  QCOMPARE(d.countPrefix("Peso_Coletor"), 40);
  QCOMPARE(d.countPrefix("Peso_ColetorI"), 39);
  QCOMPARE(d.countPrefix("Peso_ColetorII"), 40);
  QCOMPARE(d.countPrefix("Peso_ColetorV"), 40);
  QCOMPARE(d.countPrefix("Peso_ColetorVI"), 40);
  // 9 + 6 guide lines of 34 dashes, 5n - 1 pass bars, the sum columns.
  QCOMPARE(int(d.drawing.elements.size()), 15 * 34 + 199 + 384 + 252);

  // Creation order: the nine alternating guide lines come first.
  QCOMPARE(d.drawing.elements.front().name, QStringLiteral("Label_Lin10"));
  QCOMPARE(d.drawing.elements.at(33).name, QStringLiteral("Label_Lin1396"));
  QCOMPARE(d.drawing.elements.at(34).name, QStringLiteral("Label_Lin20"));

  const auto &dash = d.at("Label_Lin5396");
  QCOMPARE(dash.x, 308.0 + 120 + 132);
  QCOMPARE(dash.y, 90.0 + 396);
  QCOMPARE(dash.width, 2.0);
  QCOMPARE(dash.height, 8.0);
  QCOMPARE(dash.fill, 0xFF000000u);
  QVERIFY(dash.hint.isEmpty());
  QCOMPARE(d.at("Label_LinVI12").x, 374.0 + 120 + 132);
  QCOMPARE(d.at("Label_LinVI12").y, 652.0);
  QCOMPARE(d.at("Label_LinVI12").width, 3.0);
  QCOMPARE(d.at("Label_Lin60").x, 308.0 + 60 + 132);

  // The widths leave no overlap: every pass bar is 100 px, each sum column
  // carries one collector (10 g, the divisor), so it is 150 px.
  const auto &first = d.at("Peso_Coletor1");
  QCOMPARE(first.x, 311.0);
  QCOMPARE(first.y, 90.0);
  QCOMPARE(first.width, 9.0);
  QCOMPARE(first.height, 100.0);
  QCOMPARE(first.fill, kProjectPassColour);
  QCOMPARE(first.stroke, 0x00000000u);
  // The mirrored pass stands on its baseline at 290, so a bar of 100 px has its top at 190. The
  // first pass hangs down from 90, so there y stays the same whatever the height.
  const auto &mirrored = d.at("Peso_ColetorI39");
  QCOMPARE(mirrored.x, 308.0 + 132 + 117);
  QCOMPARE(mirrored.y, 190.0);
  QCOMPARE(d.at("Peso_ColetorII1").x, 308.0 + 264 + 3);
  QCOMPARE(d.at("Peso_ColetorVI40").x, 374.0 + 132 + 120);
  QCOMPARE(d.at("Peso_ColetorVI40").y, 790.0);
  // Column 135 is 132 + 3, the place of the first mirrored bar. The row of sums stands on the
  // baseline 500, hence the top at 500 - 150 = 350.
  const auto &sum = d.at("Peso_ColetorIII135");
  QCOMPARE(sum.x, 308.0 + 135);
  QCOMPARE(sum.y, 350.0);
  QCOMPARE(sum.height, 150.0);
  QCOMPARE(sum.fill, kProjectSumColour);
  QCOMPARE(d.at("Peso_ColetorVII252").y, 1055.0 - 150);

  // A tractor is centred over its pass: half the row (60 px) after the start of the pass, less
  // half of its own width of 51 px.
  QCOMPARE(d.placed.value("Trator1").x, 308.0 + 60 - 25.5);
  QCOMPARE(d.placed.value("Trator1").y, 40.0);
  QCOMPARE(d.placed.value("Trator2").x, 308.0 + 60 + 132 - 25.5);
  QCOMPARE(d.placed.value("Trator2").y, 290.0);
  QVERIFY(d.placed.value("Trator2").toFront);
  QCOMPARE(d.placed.value("Trator3").x, 308.0 + 264 + 60 - 25.5);
  QCOMPARE(d.placed.value("Trator4").x, 374.0 + 60 - 25.5);
  QCOMPARE(d.placed.value("Trator5").x, 374.0 + 60 + 132 - 25.5);
  QCOMPARE(d.placed.value("Trator5").y, 740.0);
  // Titles are centred in the box by their own widths: (1000 - 200) / 2 = 400 here, and (1000 -
  // 300) / 2 = 350 for Texto3.
  QCOMPARE(d.placed.value("Texto2").x, 400.0);
  QCOMPARE(d.placed.value("Texto2").y, 500.0);
  QCOMPARE(d.placed.value("Texto5").y, 525.0);
  QCOMPARE(d.placed.value("Texto3").x, 350.0);
  QCOMPARE(d.placed.value("Texto3").y, 550.0);
  QCOMPARE(d.placed.value("Texto4").y, 1060.0);
  QVERIFY(!d.byName.contains("MediaI"));
}

void TestSimulationEngine::sumsAddUpPerPixelColumn_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<double>("height");
  QTest::newRow("alternating pass 1 alone") << "Peso_ColetorIII6" << "1 g" << 25.0;
  QTest::newRow("passes 1 and 2 meet") << "Peso_ColetorIII18" << "6 g" << 150.0;
  QTest::newRow("passes 2 and 3 meet") << "Peso_ColetorIII30" << "2 g" << 50.0;
  QTest::newRow("last alternating column") << "Peso_ColetorIII48" << "4 g" << 100.0;
  // Columns without a collector still get an element, 1 px high, so the numbering of the columns
  // has no gaps.
  QTest::newRow("between collectors") << "Peso_ColetorIII7" << "0 g" << 1.0;
  QTest::newRow("continuous overlap") << "Peso_ColetorVII24" << "6 g" << 150.0;
  QTest::newRow("continuous pass 2 alone") << "Peso_ColetorVII36" << "4 g" << 100.0;
  // Bar 1 of the mirrored pass shows collector 4 - 1 = 3. Pass bars have a scale of their own, 100
  // px for the largest collector: 100 x 3 / 4 = 75.
  QTest::newRow("mirrored pass holds collector 3 first") << "Peso_ColetorI1" << "3 g" << 75.0;
}

void TestSimulationEngine::sumsAddUpPerPixelColumn() {
  QFETCH(QString, name);
  QFETCH(QString, hint);
  QFETCH(double, height);
  test::LocaleGuard locale("pt_BR");
  const Indexed d(Desenhar_Projeto(smallInputs(), kSmall));
  QCOMPARE(d.countPrefix("Peso_ColetorIII"), 48);
  QCOMPARE(d.countPrefix("Peso_ColetorVII"), 36);
  QCOMPARE(d.countPrefix("Peso_ColetorI"), 3);
  QCOMPARE(d.at(name).hint, hint);
  QCOMPARE(d.at(name).height, height);
}

void TestSimulationEngine::hintsAreRoundedInTheLocale() {
  const std::vector<double> values{12.3456, 0.125, 1.5, 2};
  {
    // The inner block ends this guard before the next one is made, so each drawing is built under
    // one locale. The hints are formatted while drawing, which is why the drawing is built again
    // for en_US.
    test::LocaleGuard locale("pt_BR");
    const Indexed d(Desenhar_Projeto(smallInputs(), values));
    QCOMPARE(d.at("Peso_Coletor1").hint, QStringLiteral("12,35 g"));
    QCOMPARE(d.at("Peso_Coletor2").hint, QStringLiteral("0,12 g"));  // tie to even
    QCOMPARE(d.at("Peso_Coletor3").hint, QStringLiteral("1,5 g"));
  }
  test::LocaleGuard locale("en_US");
  const Indexed d(Desenhar_Projeto(smallInputs(), values));
  QCOMPARE(d.at("Peso_Coletor1").hint, QStringLiteral("12.35 g"));
  QCOMPARE(d.at("Peso_Coletor3").hint, QStringLiteral("1.5 g"));
}

void TestSimulationEngine::meanLineSitsAtTheProfilesMean() {
  test::LocaleGuard locale("pt_BR");
  SimulationInputs in = smallInputs();
  in.meanLines = true;
  // The mean is taken over the columns where collectors land, 8 of the 48, and not over the full
  // width. With all columns in the divisor it would be 26 / 48, about 0.54 g.
  const Indexed d(Desenhar_Projeto(in, kSmall));
  // Alternating: 26 g over 8 columns = 3.25; continuous: 20 g over 6 columns.
  const auto &alt = d.at("MediaI");
  QCOMPARE(alt.hint, QStringLiteral("Média do perfil no solo, bordas incluídas: 3,25 g"));
  QCOMPARE(alt.y, 500 - 150 * 3.25 / 6);
  QCOMPARE(alt.height, 3.0);
  QCOMPARE(alt.width, 48.0);
  QCOMPARE(alt.x, 476.0);  // the 48 px of the alternating system centred in 1000 px
  QCOMPARE(alt.fill, 0xFF000000u);
  const auto &cont = d.at("MediaII");
  QCOMPARE(cont.hint, QStringLiteral("Média do perfil no solo, bordas incluídas: 3,33 g"));
  // The line is placed with the unrounded mean, 20 / 6, although the hint shows 3,33. Placing it
  // by the rounded text would shift it slightly.
  QCOMPARE(cont.y, 1055 - 150 * (20.0 / 6) / 6);
  QCOMPARE(cont.width, 36.0);
  // The mean lines are the last elements of their systems.
  QCOMPARE(d.drawing.elements.back().name, QStringLiteral("MediaII"));

  {
    test::LocaleGuard english("en_US");
    const Indexed d(Desenhar_Projeto(in, kSmall));
    QCOMPARE(d.at("MediaI").hint, QStringLiteral("Média do perfil no solo, bordas incluídas: 3.25 g"));
  }

  in.meanLines = false;
  const Indexed off(Desenhar_Projeto(in, kSmall));
  QVERIFY(!off.byName.contains("MediaI"));
  QVERIFY(!off.byName.contains("MediaII"));
}

// A left width of 0 is a valid drawing: the third pass starts where the mirrored one does, and the
// alternating span shrinks to 120 + 132 columns. Only a zero first width empties the drawing, as
// nothingHappensWithoutCollectorsOrFirstWidth shows.
void TestSimulationEngine::zeroLeftWidthStartsPassThreeWithTheMirror() {
  const SimulationInputs in = inputs(40, 11, 0, 11);
  const SimulationGeometry g = computeGeometry(in);
  QCOMPARE(g.P_AE, 0);
  const Indexed d(Desenhar_Projeto(in, constant(40, 10)));
  QCOMPARE(d.at("Peso_ColetorII1").x, d.at("Peso_ColetorI1").x);
  QCOMPARE(d.at("Label_Lin70").x, d.at("Label_Lin40").x);
  QCOMPARE(d.countPrefix("Peso_ColetorIII"), 120 + 132);
}

void TestSimulationEngine::zeroContinuousWidthDoublesEverySum() {
  test::LocaleGuard locale("pt_BR");
  std::vector<double> values;
  for (int i = 1; i <= 40; ++i) values.push_back(i * 0.5);
  const Indexed d(Desenhar_Projeto(inputs(40, 11, 11, 0), values));
  // With no distance between them the two passes cover each other, so the row of sums is just the
  // 40 x 3 = 120 px of one pass.
  QCOMPARE(d.countPrefix("Peso_ColetorVII"), 120);
  // Collector i holds i / 2 g and lands twice on column 3i.
  for (int i = 1; i <= 40; ++i)
    QCOMPARE(d.at(QStringLiteral("Peso_ColetorVII%1").arg(3 * i)).hint, QStringLiteral("%1 g").arg(i));
  QCOMPARE(d.at("Peso_ColetorV7").x, d.at("Peso_ColetorVI7").x);
  // The tallest continuous sum (40 g) is the divisor: 150 px.
  QCOMPARE(d.at("Peso_ColetorVII120").height, 150.0);
}

// With all values at 0 there is no largest value to divide by. Each bar must then shrink to a mark
// of 1 px at its row's baseline, with no infinite or NaN height, and the mean lines lie on the
// baselines too.
void TestSimulationEngine::zeroMeansGiveBaselineMarks() {
  test::LocaleGuard locale("pt_BR");
  SimulationInputs in = inputs(40, 11, 11, 11);
  in.meanLines = true;
  const Indexed d(Desenhar_Projeto(in, constant(40, 0)));
  const struct {
    const char *name;
    double y;
  } marks[] = {{"Peso_Coletor5", 90},    {"Peso_ColetorI5", 290},   {"Peso_ColetorII5", 90},
               {"Peso_ColetorIII5", 500}, {"Peso_ColetorV5", 640},  {"Peso_ColetorVI5", 790},
               {"Peso_ColetorVII5", 1055}};
  for (const auto &m : marks) {
    QCOMPARE(d.at(m.name).y, m.y);
    QCOMPARE(d.at(m.name).height, 1.0);
    QCOMPARE(d.at(m.name).hint, QStringLiteral("0 g"));
  }
  QCOMPARE(d.at("MediaI").y, 500.0);
  QCOMPARE(d.at("MediaI").hint, QStringLiteral("Média do perfil no solo, bordas incluídas: 0 g"));
  QCOMPARE(d.at("MediaII").y, 1055.0);
}

void TestSimulationEngine::sumsBelowOneGramStillDraw() {
  // The largest sum is 0.8 g: its integer part would divide by zero, so the
  // sum itself scales the row.
  const Indexed d(Desenhar_Projeto(inputs(40, 11, 11, 11), constant(40, 0.4)));
  QCOMPARE(d.at("Peso_Coletor1").height, 100.0);
  // Passes 132 px apart do not overlap in a row of 120 px, so each sum is a single collector's 0.4
  // g and fills the full 150 px.
  QCOMPARE(d.at("Peso_ColetorIII3").height, 150 * 0.4 / 0.4);
  QCOMPARE(d.at("Peso_ColetorVII3").height, 150.0);

  // A largest sum of 12.7 g divides by 12: the tallest bar passes 150 px.
  std::vector<double> values = constant(40, 1);
  // Index 19 is collector 20, which lands on column 20 x 3 = 60. Its bar becomes 150 x 12.7 / 12 =
  // 158.75 px.
  values[19] = 12.7;
  const Indexed big(Desenhar_Projeto(inputs(40, 11, 11, 11), values));
  QCOMPARE(big.at("Peso_ColetorIII60").height, 150 * 12.7 / 12);
}

void TestSimulationEngine::collectorsSharingAColumnAreAddedOnce() {
  // 400 collectors at q = 0.5: two collectors per pixel column, only the first
  // of each pair is added, so each continuous sum at width 0 is 2 x 1 g, not 4.
  test::LocaleGuard locale("pt_BR");
  const Indexed d(Desenhar_Projeto(inputs(400, 11, 11, 0), constant(400, 1)));
  // 400 collectors at 0.5 px make a row of 200 px, and a continuous width of 0 adds nothing to it.
  QCOMPARE(d.countPrefix("Peso_ColetorVII"), 200);
  QCOMPARE(d.at("Peso_ColetorVII1").hint, QStringLiteral("2 g"));
  QCOMPARE(d.at("Peso_ColetorVII200").hint, QStringLiteral("2 g"));
  QCOMPARE(d.at("Peso_ColetorV1").x, 400.5);  // the 200 px pass centred in 1000 px, plus q
}

// The accumulator has a fixed number of columns, so a wider span must be cut there and not written
// past its end. Only the rows of sums are cut; the pass still has its 10 bars. The span of 60 + 2
// x 2400 = 4860 px is wider than the box, so centring it gives a negative start.
void TestSimulationEngine::wideDrawingsStopAtTheAccumulator() {
  // 10 collectors at 100 m: 2400 px per width, far past the 2000 columns.
  const SimulationInputs in = inputs(10, 100, 100, 100);
  const Indexed d(Desenhar_Projeto(in, constant(10, 5)));
  QCOMPARE(computeGeometry(in).P_AD, 2400);
  QCOMPARE(d.countPrefix("Peso_ColetorIII"), kAccumulatorColumns);
  QCOMPARE(d.countPrefix("Peso_ColetorVII"), kAccumulatorColumns);
  QCOMPARE(d.countPrefix("Peso_ColetorII"), 10);
  QVERIFY(computeGeometry(in).X_A < 0);

  // A tray width of 0 makes the widths meaningless but must not fail.
  SimulationInputs broken = inputs(40, 11, 11, 11);
  broken.trayWidth = 0;
  const SimulationDrawing b = Desenhar_Projeto(broken, constant(40, 1));
  QVERIFY(b.replacesPrevious);
}

// The two empty results differ in replacesPrevious. Without collectors it is false, so an earlier
// drawing is left alone; with a first width of 0 it is true, so an earlier drawing is replaced by
// nothing.
void TestSimulationEngine::nothingHappensWithoutCollectorsOrFirstWidth() {
  const SimulationDrawing none = Desenhar_Projeto(inputs(0, 11, 11, 11), {});
  QVERIFY(!none.replacesPrevious);
  QVERIFY(none.elements.empty());
  QVERIFY(none.placements.empty());
  const SimulationDrawing cleared = Desenhar_Projeto(inputs(40, 0, 11, 11), constant(40, 1));
  QVERIFY(cleared.replacesPrevious);
  QVERIFY(cleared.elements.empty());
  QVERIFY(cleared.placements.empty());
}

void TestSimulationEngine::identicalInputsGiveIdenticalDrawings() {
  std::vector<double> values;
  // A fixed formula gives uneven values from 0 to 22 x 0.37 = 8.14 g, the same in each run. The
  // uneven widths and box make coordinates with fractions, which the loop below compares exactly,
  // without tolerance.
  for (int i = 0; i < 37; ++i) values.push_back((i * 7919) % 23 * 0.37);
  SimulationInputs in = inputs(37, 9.3, 8.7, 10.1, 913);
  in.meanLines = true;
  const SimulationDrawing a = Desenhar_Projeto(in, values);
  const SimulationDrawing b = Desenhar_Projeto(in, values);
  QCOMPARE(a.elements.size(), b.elements.size());
  for (size_t i = 0; i < a.elements.size(); ++i) {
    const auto &x = a.elements[i];
    const auto &y = b.elements[i];
    QVERIFY(x.name == y.name && x.x == y.x && x.y == y.y && x.width == y.width &&
            x.height == y.height && x.fill == y.fill && x.hint == y.hint);
  }
  QSet<QString> names;
  for (const auto &e : a.elements) names.insert(e.name);
  // Lookups by name depend on this: with a repeated name, Indexed would silently keep just the
  // last element.
  QCOMPARE(qsizetype(names.size()), qsizetype(a.elements.size()));  // names are unique
}

// Each row pushes one or two inputs to an extreme and leaves the others ordinary. 1e308 is close
// to the largest double, about 1.8e308, so even turning such a width from metres into centimetres
// would overflow to infinity.
void TestSimulationEngine::anyFiniteInputStaysInsideTheScene_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("trayWidth");
  QTest::addColumn<double>("width");  // all three widths, m
  QTest::addColumn<double>("box");
  QTest::addColumn<double>("controls");  // tractor and title widths
  QTest::addColumn<double>("layer");     // layer 2's values on a shared scale of 1 g; 0: the project alone
  QTest::newRow("widths of 1e308 m") << 40 << 1 << 1e308 << 1000.0 << 51.0 << 0.0;
  QTest::newRow("widths of -1e308 m") << 40 << 25 << -1e308 << 1000.0 << 51.0 << 0.0;
  QTest::newRow("tray width of the largest int") << 40 << INT_MAX << 1e308 << 1000.0 << 51.0 << 0.0;
  QTest::newRow("tray width of the smallest int") << 40 << INT_MIN << 11.0 << 1000.0 << 51.0 << 0.0;
  QTest::newRow("tray width 0") << 1000 << 0 << 11.0 << 1000.0 << 51.0 << 0.0;
  QTest::newRow("drawing area of 1e308 px") << 40 << 25 << 11.0 << 1e308 << 51.0 << 0.0;
  QTest::newRow("drawing area of -1e308 px") << 40 << 25 << 11.0 << -1e308 << 51.0 << 0.0;
  QTest::newRow("controls of 1e308 px") << 40 << 25 << 11.0 << 1000.0 << 1e308 << 0.0;
  QTest::newRow("layer of 1e300 g") << 40 << 25 << 11.0 << 1000.0 << 51.0 << 1e300;
  QTest::newRow("layer of -1e300 g") << 40 << 25 << 11.0 << 1000.0 << 51.0 << -1e300;
}

// The scene's rect and the picture's size are ints: whatever the inputs, each
// coordinate and size of a drawing stays finite and far inside that range
// (the drawing is then merely off screen or cut).
void TestSimulationEngine::anyFiniteInputStaysInsideTheScene() {
  QFETCH(int, n);
  QFETCH(int, trayWidth);
  QFETCH(double, width);
  QFETCH(double, box);
  QFETCH(double, controls);
  QFETCH(double, layer);
  SimulationInputs in = inputs(n, width, width, width, box);
  in.trayWidth = trayWidth;
  in.meanLines = true;
  in.sizes = {controls, controls, controls, controls, controls};
  SimulationLayers layers;
  // The layer is filled to its full size with one value, and each shared scale is 1 g. A value of
  // 1e300 g is thus not scaled down by its own maximum, and its bars would be far out of range
  // without a bound.
  layers.Camada2.assign(size_t(SimulationLayers::kEntries), layer);
  layers.Escala_Passada = layers.Escala_Alternado = layers.Escala_Continuo = 1;
  const SimulationDrawing d = layer == 0 ? Desenhar_Projeto(in, constant(n, 10)) : drawLayered(in, constant(n, 10), layers, 2);
  // Guards the loops below, which would pass on an empty drawing without checking anything. It
  // also shows that a negative first width still draws, unlike a width of 0.
  QVERIFY(!d.elements.empty());
  // About a twentieth of the largest int, 2147483647, so adding a size to a coordinate still fits
  // with room to spare.
  constexpr double kReach = 1e8;
  const auto inside = [](double v) { return std::isfinite(v) && std::fabs(v) <= kReach; };
  for (const SimulationElement &e : d.elements)
    QVERIFY2(inside(e.x) && inside(e.y) && inside(e.width) && inside(e.height),
             qPrintable(QString("%1 at %2, %3, %4 × %5").arg(e.name).arg(e.x).arg(e.y).arg(e.width).arg(e.height)));
  for (const SimulationPlacement &p : d.placements)
    QVERIFY2(inside(p.x) && inside(p.y), qPrintable(QString("%1 at %2, %3").arg(p.name).arg(p.x).arg(p.y)));
}

// Only the geometry is computed here, so the huge counts need no vector of values. The half is n /
// 2 rounded up: 41 gives 21, and 2147483647 gives 1073741824, although n + 1 would not fit in an
// int. For the smallest int, (n + 1) / 2 is -1073741823.5, which goes towards zero to -1073741823.
void TestSimulationEngine::geometryOfAnyCollectorCount() {
  // Half of the largest int, rounded up, is no int overflow.
  const SimulationGeometry g = computeGeometry(inputs(INT_MAX, 11, 11, 11));
  QCOMPARE(g.half, 1073741824);
  QCOMPARE(computeGeometry(inputs(INT_MIN, 11, 11, 11)).half, -1073741823);
  QCOMPARE(computeGeometry(inputs(41, 11, 11, 11)).half, 21);
}

QTEST_GUILESS_MAIN(TestSimulationEngine)
#include "tst_simulation_engine.moc"
