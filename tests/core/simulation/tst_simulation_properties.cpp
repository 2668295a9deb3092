// The simulation's sum rows over random tests of up to 200 collectors: each
// sum bar holds the sum of the pass bars that start in its pixel column, in
// both systems, as the bars' own hints show it.

#include "core/app/numbers.h"
#include "core/simulation/engine.h"
#include "kov_test_support.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace kov;

namespace {

double hintValue(const SimulationElement &e) {
  QString text = e.hint;
  text.chop(2);  // " g"
  return *parseNumber(text);
}

struct Column {
  double passes = 0;
  int count = 0;
};

}  // namespace

class TestSimulationProperties : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void sumBarsAreTheSumsOfTheirPasses() {
    test::LocaleGuard locale(QStringLiteral("pt_BR"));
    QRandomGenerator random(5);
    static const QRegularExpression pass("^Peso_Coletor(|I|II|V|VI)\\d+$");
    static const QRegularExpression sumAlt("^Peso_ColetorIII\\d+$"), sumCont("^Peso_ColetorVII\\d+$");
    for (int round = 0; round < 300; ++round) {
      SimulationInputs in;
      in.n = random.bounded(1, 201);
      in.trayWidth = random.bounded(1, 101);
      const double widest = in.n * in.trayWidth / 100.0 * 1.5;
      in.widthAD = random.bounded(widest);
      in.widthAE = random.bounded(widest);
      in.widthC = random.bounded(widest);
      in.boxWidth = 1200;
      std::vector<double> profile(1000, 0.0);
      for (int c = 1; c <= in.n; ++c) profile[size_t(c)] = random.bounded(0, 10000) / 100.0;
      const SimulationGeometry g = computeGeometry(in);
      const SimulationDrawing drawing = Desenhar_Projeto(in, profile);

      // Pass bars by system and pixel column; the continuous passes are the "V" ones.
      QHash<int, Column> alternating, continuous;
      for (const SimulationElement &e : drawing.elements) {
        const auto m = pass.match(e.name);
        if (!m.hasMatch()) continue;
        const bool cont = m.captured(1).startsWith('V');
        const int column = int(std::floor(e.x)) - (cont ? g.X_C : g.X_A);
        Column &col = (cont ? continuous : alternating)[column];
        col.passes += hintValue(e);
        ++col.count;
      }
      int sums = 0;
      for (const SimulationElement &e : drawing.elements) {
        const bool alt = sumAlt.match(e.name).hasMatch();
        if (!alt && !sumCont.match(e.name).hasMatch()) continue;
        const int column = int(std::lround(e.x)) - (alt ? g.X_A : g.X_C);
        const Column col = (alt ? alternating : continuous).value(column);
        // Hints are rounded to hundredths: each one may be off by half a hundredth.
        const double tolerance = 0.005 * (col.count + 1) + 1e-9;
        QVERIFY2(std::fabs(hintValue(e) - col.passes) <= tolerance,
                 qPrintable(QString("%1 (n %2): %3 against %4 from %5 bars")
                                .arg(e.name).arg(in.n).arg(e.hint).arg(col.passes).arg(col.count)));
        ++sums;
      }
      QVERIFY(sums > 0);
    }
  }
};

QTEST_GUILESS_MAIN(TestSimulationProperties)
#include "tst_simulation_properties.moc"
