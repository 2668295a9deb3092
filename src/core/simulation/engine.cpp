#include "core/simulation/engine.h"

#include "core/app/numbers.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::simulation)
};

// Pixel quantities are integer parts of real expressions. Absurd inputs (a
// tray width of 0, a width of a million metres) are clamped so the arithmetic
// that follows stays in range; the drawing is then merely far off screen.
constexpr double kPixelLimit = 1.0e7;

int integerPart(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

// A length in pixels that is not an integer part (a bar's height, the
// drawing area's width, a control's width), held to the same limit, so that
// no coordinate of a drawing passes a few times kPixelLimit and the scene and
// its picture, sized in ints, can hold it.
double pixels(double v) {
  if (std::isnan(v)) return 0.0;
  return std::clamp(v, -kPixelLimit, kPixelLimit);
}

double valueAt(const std::vector<double> &values, int collector) {
  const int index = collector - 1;
  if (index < 0 || index >= static_cast<int>(values.size())) return 0.0;
  return values[static_cast<size_t>(index)];
}

// Bar height of `full` pixels at the divisor. A divisor that is not positive (no
// mass at all) or a value that gives no finite height draws a baseline mark.
// A layer far above the shared scale (layer 2 after layer 1 was imported
// again) is cut at the pixel limit.
double barHeight(double full, double value, double divisor) {
  if (!(divisor > 0) || !std::isfinite(divisor)) return 0.0;
  const double h = full * value / divisor;
  return std::isfinite(h) ? pixels(h) : 0.0;
}

// The overlap accumulator of one system, with the running largest sum.
struct Accumulator {
  std::array<double, kAccumulatorColumns> columns{};
  double wholeLargest = 0;  // integer part of the largest noted entry
  double largest = 0;       // the largest noted entry itself

  void clear() { columns.fill(0.0); }

  void add(double index, double value, bool note) {
    if (!std::isfinite(index)) return;
    const double column = std::trunc(index);
    if (column < 0 || column >= kAccumulatorColumns) return;
    double &entry = columns[static_cast<size_t>(column)];
    entry += value;
    if (!note) return;
    if (entry > wholeLargest) wholeLargest = std::trunc(entry);
    if (entry > largest) largest = entry;
  }

  // Mean of the non-zero entries among the first kMeanLineColumns; 0 when none.
  double filledMean() const {
    double sum = 0;
    int count = 0;
    for (int k = 0; k < kMeanLineColumns; ++k) {
      sum += columns[static_cast<size_t>(k)];
      if (columns[static_cast<size_t>(k)] > 0) ++count;
    }
    return count > 0 ? sum / count : 0.0;
  }
};

enum class BarKind { Hanging, Standing };

// One pass of one system: where its bars go and where its values are added.
struct PassLayout {
  QString suffix;       // "", "I", "II", "V", "VI"
  int count = 0;        // bars drawn
  bool mirrored = false;
  bool wholeColumns = false;  // pass 1 of the alternating system sits on whole columns
  double xBase = 0;     // absolute x of the pass's column 0
  double accOffset = 0; // pass's column 0 in the accumulator
  double edge = 0;      // top edge (hanging) or bottom edge (standing)
  BarKind kind = BarKind::Hanging;
  bool noteLargest = false;
};

class Builder {
 public:
  Builder(const SimulationGeometry &g, SimulationDrawing *out) : m_g(g), m_out(out) {}

  Accumulator acc;

  void bar(const QString &name, double x, double edge, BarKind kind, double h, double width,
           Argb fill, double value) {
    if (!m_out) return;
    SimulationElement e;
    e.name = name;
    e.x = x;
    e.y = kind == BarKind::Hanging ? edge : edge - h;
    e.width = width;
    e.height = h == 0 ? 1.0 : h;
    e.stroke = kNoOutline;
    e.fill = fill;
    e.hint = hint(value);
    m_out->elements.push_back(std::move(e));
  }

  // The passes repeat the trays' values: each text is made once per drawing.
  QString hint(double value) {
    const double rounded = roundTo(value, 2);
    quint64 key;
    std::memcpy(&key, &rounded, sizeof key);
    auto it = m_hints.constFind(key);
    if (it == m_hints.cend()) it = m_hints.insert(key, massHint(value));
    return *it;
  }

  void guideLine(const QString &name, double x, double top, double width) {
    if (!m_out) return;
    for (int d = 0; d <= 396; d += 12) {
      SimulationElement e;
      e.name = name + QString::number(d);
      e.x = x;
      e.y = top + d;
      e.width = width;
      e.height = 8;
      e.stroke = kNoOutline;
      e.fill = kGuideColour;
      m_out->elements.push_back(std::move(e));
    }
  }

  void place(const QString &name, double x, double y, bool toFront = false) {
    if (m_out) m_out->placements.push_back({name, x, y, toFront});
  }

  void pass(const PassLayout &p, const SimulationSource &src, double divisor) {
    const int n = m_g.n;
    const double q = m_g.q;
    int lastColumn = 0;
    const QString name = src.prefix + p.suffix;
    for (int i = 1; i <= p.count; ++i) {
      const double xi = p.wholeColumns ? std::trunc(i * q) : i * q;
      const double v = valueAt(*src.values, p.mirrored ? n - i : i);
      if (m_out)
        bar(name + QString::number(i), p.xBase + xi, p.edge, p.kind, barHeight(100, v, divisor),
            3 * q, src.passColour, v);
      // A collector on the same pixel column as the last one added, or left of
      // column 1, is not added (only happens for more than 200 collectors).
      const int column = integerPart(xi);
      if (column != lastColumn && xi >= 1) {
        acc.add(xi + p.accOffset - 1, v, p.noteLargest);
        lastColumn = column;
      }
    }
  }

  void sums(const QString &name, double origin, double span, double base, Argb fill,
            double divisor) {
    if (!m_out) return;
    for (int k = 1; k <= kAccumulatorColumns; ++k) {
      if (k > span) break;
      const double s = acc.columns[static_cast<size_t>(k - 1)];
      bar(name + QString::number(k), origin + k, base, BarKind::Standing,
          barHeight(150, s, divisor), 3 * m_g.q, fill, s);
    }
  }

  void meanLine(const QString &name, double origin, double base, double width, double divisor) {
    if (!m_out) return;
    const double mean = acc.filledMean();
    SimulationElement e;
    e.name = name;
    e.x = origin;
    e.y = base - barHeight(150, mean, divisor);
    e.width = width;
    e.height = 3;
    e.stroke = kNoOutline;
    e.fill = kGuideColour;
    // The mean of the sum columns that got mass, the edges that one pass
    // covers among them: not the field's dose (the CV box's overlapped mean).
    e.hint = Texts::tr("Média do perfil no solo, bordas incluídas: %1").arg(massHint(mean));
    m_out->elements.push_back(std::move(e));
  }

 private:
  const SimulationGeometry &m_g;
  SimulationDrawing *m_out;
  QHash<quint64, QString> m_hints;
};

// Draws (or, without an output, only accumulates) both systems of one source.
// `extras` adds what only the project has: guide lines, tractors, labels and
// the mean lines.
void drawSource(Builder &b, const SimulationGeometry &g, const SimulationInputs &in,
                const SimulationSource &src, const SimulationDivisors &div, bool extras,
                SourceMeasure *measure = nullptr) {
  const int n = g.n;
  const double nq = g.passLength();
  const double xa = g.X_A;
  const double third = g.P_AD + g.P_AE;  // start of pass 3
  const double box = pixels(in.boxWidth);
  const double tw = pixels(in.sizes.tractorWidth);
  const auto centred = [box](double width) { return box / 2 - pixels(width) / 2; };

  // Alternating system: pass 1, the mirrored pass 2, pass 3.
  if (extras) {
    b.guideLine(QStringLiteral("Label_Lin1"), xa, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin2"), xa + nq / 2, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin3"), xa + nq, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin4"), xa + g.D, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin5"), xa + nq + g.D, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin6"), xa + nq / 2 + g.D, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin7"), xa + third, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin8"), xa + third + nq / 2, 90, 2);
    b.guideLine(QStringLiteral("Label_Lin9"), xa + third + nq, 90, 2);
    b.place(QStringLiteral("Trator1"), xa + nq / 2 - tw / 2, 40);
    b.place(QStringLiteral("Trator2"), xa + nq / 2 + g.D - tw / 2, 290, true);
    b.place(QStringLiteral("Trator3"), xa + third + nq / 2 - tw / 2, 40);
    b.place(QStringLiteral("Texto2"), centred(in.sizes.texto2Width), 500);
    b.place(QStringLiteral("Texto5"), centred(in.sizes.texto5Width), 525);
    b.place(QStringLiteral("Texto3"), centred(in.sizes.texto3Width), 550);
  }
  b.pass({QString(), n, false, true, xa, 0, 90, BarKind::Hanging, false}, src, div.pass);
  b.pass({QStringLiteral("I"), n - 1, true, false, xa + g.D, double(g.D), 290, BarKind::Standing, true},
         src, div.pass);
  b.pass({QStringLiteral("II"), n, false, false, xa + third, third, 90, BarKind::Hanging, true}, src,
         div.pass);
  b.sums(src.prefix + QStringLiteral("III"), xa, nq + third, 500, src.sumColour, div.alternating);
  if (extras && in.meanLines)
    b.meanLine(QStringLiteral("MediaI"), xa, 500, third + nq, div.alternating);
  if (measure) {
    measure->wholeAlternating = integerPart(b.acc.wholeLargest);
    measure->largestAlternating = b.acc.largest;
  }

  // Continuous system: two passes in the same direction.
  b.acc.clear();
  const double xc = g.X_C;
  const double pc = g.P_C;
  if (extras) {
    b.guideLine(QStringLiteral("Label_LinI"), xc, 640, 3);
    b.guideLine(QStringLiteral("Label_LinII"), xc + nq / 2, 640, 3);
    b.guideLine(QStringLiteral("Label_LinIII"), xc + nq, 640, 3);
    b.guideLine(QStringLiteral("Label_LinIV"), xc + pc, 640, 3);
    b.guideLine(QStringLiteral("Label_LinV"), xc + nq / 2 + pc, 640, 3);
    b.guideLine(QStringLiteral("Label_LinVI"), xc + nq + pc, 640, 3);
    b.place(QStringLiteral("Trator4"), xc + nq / 2 - tw / 2, 590);
    b.place(QStringLiteral("Trator5"), xc + nq / 2 + pc - tw / 2, 740, true);
    b.place(QStringLiteral("Texto4"), centred(in.sizes.texto4Width), 1060);
  }
  b.pass({QStringLiteral("V"), n, false, false, xc, 0, 640, BarKind::Hanging, false}, src, div.pass);
  b.pass({QStringLiteral("VI"), n, false, false, xc + pc, pc, 790, BarKind::Hanging, true}, src,
         div.pass);
  b.sums(src.prefix + QStringLiteral("VII"), xc, nq + pc, 1055, src.sumColour, div.continuous);
  if (extras && in.meanLines)
    b.meanLine(QStringLiteral("MediaII"), xc, 1055, nq + pc, div.continuous);
  // The running largest is not reset between the systems: it ends as the
  // largest sum of either.
  if (measure) {
    measure->wholeEither = integerPart(b.acc.wholeLargest);
    measure->largestEither = b.acc.largest;
  }
}

// The project view divides by the integer parts of the largest sums. When a
// largest sum is below 1 g that would be 0, so the sum itself is used.
SimulationDivisors projectViewDivisors(const SourceMeasure &m) {
  return {m.largestValue, m.wholeAlternating >= 1 ? double(m.wholeAlternating) : m.largestAlternating,
          m.wholeEither >= 1 ? double(m.wholeEither) : m.largestEither};
}

bool drawsNothing(const SimulationInputs &in) { return in.n <= 0; }

}  // namespace

double collectorScale(int n) {
  if (n > 200) return 200.0 / n;
  if (n < 25) return 6;
  if (n < 75) return 3;
  return 1.5;
}

double maxSimulationWidth(int n, int trayWidthCm) { return double(kWidestPatternInRows) * n * trayWidthCm / 100.0; }

SimulationGeometry computeGeometry(const SimulationInputs &in) {
  SimulationGeometry g;
  g.n = in.n;
  g.q = collectorScale(in.n);
  g.half = int((static_cast<long long>(in.n) + 1) / 2);  // also for the largest int
  const double c = in.trayWidth;
  g.P_AD = integerPart(in.widthAD * 100 / c * g.q);
  g.P_AE = integerPart(in.widthAE * 100 / c * g.q);
  g.P_C = integerPart(in.widthC * 100 / c * g.q);
  g.D = integerPart(g.half * g.q + g.P_AD - (in.n - g.half) * g.q);
  g.L_A = integerPart(in.n * g.q + g.P_AD + g.P_AE);
  g.L_C = integerPart(in.n * g.q + g.P_C);
  g.X_A = integerPart(in.boxWidth / 2 - g.L_A / 2.0);
  g.X_C = integerPart(in.boxWidth / 2 - g.L_C / 2.0);
  return g;
}

SourceMeasure measureSource(const SimulationGeometry &g, const std::vector<double> &values) {
  SourceMeasure m;
  for (int i = 1; i <= g.n; ++i) m.largestValue = std::max(m.largestValue, valueAt(values, i));
  Builder b(g, nullptr);  // adds the passes without creating elements
  drawSource(b, g, SimulationInputs(), {QString(), &values, 0, 0}, SimulationDivisors(), false, &m);
  return m;
}

std::vector<double> profileValues(const std::vector<double> &perfilMedio, int n) {
  std::vector<double> values(size_t(std::max(n, 0)), 0.0);
  for (int c = 1; c <= n && c < int(perfilMedio.size()); ++c) values[size_t(c - 1)] = perfilMedio[size_t(c)];
  return values;
}

QString massHint(double grams) {
  return formatGeneral(roundTo(grams, 2)) + QStringLiteral(" g");
}

SimulationDrawing Desenhar_Projeto(const SimulationInputs &in, const std::vector<double> &profile) {
  SimulationDrawing out;
  if (drawsNothing(in)) return out;
  out.replacesPrevious = true;
  if (in.widthAD == 0) return out;
  const SimulationGeometry g = computeGeometry(in);
  const SimulationDivisors div = projectViewDivisors(measureSource(g, profile));
  Builder b(g, &out);
  drawSource(b, g, in, {QStringLiteral("Peso_Coletor"), &profile, kProjectPassColour, kProjectSumColour},
             div, true);
  return out;
}

SimulationDrawing drawLayered(const SimulationInputs &in, const std::vector<double> &profile,
                              const SimulationLayers &layers, int layerCount) {
  SimulationDrawing out;
  if (drawsNothing(in)) return out;
  out.replacesPrevious = true;
  if (in.widthAD == 0) return out;
  const SimulationGeometry g = computeGeometry(in);
  SimulationDivisors div{layers.Escala_Passada, layers.Escala_Alternado, layers.Escala_Continuo};
  // A shared divisor that is still 0 (no layer imported yet) falls back to the
  // project's own scale, so the project stays legible and empty layers show
  // baseline marks.
  if (!(div.pass > 0) || !(div.alternating > 0) || !(div.continuous > 0)) {
    const SimulationDivisors own = projectViewDivisors(measureSource(g, profile));
    if (!(div.pass > 0)) div.pass = own.pass;
    if (!(div.alternating > 0)) div.alternating = own.alternating;
    if (!(div.continuous > 0)) div.continuous = own.continuous;
  }
  {
    Builder b(g, &out);
    drawSource(b, g, in, {QStringLiteral("Peso_Coletor"), &profile, layers.Cor_Projeto, layers.Cor_Projeto},
               div, true);
  }
  if (layerCount >= 1) {
    Builder b(g, &out);
    drawSource(b, g, in,
               {QStringLiteral("Peso_Coletor_Sobre"), &layers.Camada1, layers.Cor_Camada1, layers.Cor_Camada1},
               div, false);
  }
  if (layerCount >= 2) {
    Builder b(g, &out);
    drawSource(b, g, in,
               {QStringLiteral("Peso_Coletor_Sobre_Dois"), &layers.Camada2, layers.Cor_Camada2,
                layers.Cor_Camada2},
               div, false);
  }
  return out;
}

void SimulationLayers::resetColours() {
  Cor_Projeto = kInitialProject;
  Cor_Camada1 = kInitialLayer1;
  Cor_Camada2 = kInitialLayer2;
}

void SimulationLayers::clearTables() {
  std::fill(Camada1.begin(), Camada1.end(), 0.0);
  std::fill(Camada2.begin(), Camada2.end(), 0.0);
}

namespace {

void measureInto(SourceStatistics &stats, const SimulationInputs &in, const std::vector<double> &values,
                 std::optional<double> largestRead) {
  if (in.n <= 0 || in.widthAD == 0) return;
  const SourceMeasure m = measureSource(computeGeometry(in), values);
  stats.Max_Perfil = largestRead ? *largestRead : m.largestValue;
  stats.Max_Alternado = m.largestAlternating;
  stats.Max_Continuo = std::max(m.largestAlternating, m.largestEither);
}

}  // namespace

void SimulationLayers::Medir_Projeto(const SimulationInputs &in, const std::vector<double> &profile) {
  measureInto(projectStats, in, profile, std::nullopt);
}

void SimulationLayers::Medir_Camada1(const SimulationInputs &in) {
  measureInto(layer1Stats, in, Camada1, Maior_Camada1);
}

void SimulationLayers::Medir_Camada2(const SimulationInputs &in) {
  measureInto(layer2Stats, in, Camada2, Maior_Camada2);
}

void SimulationLayers::measureAfterImport(int layer, const SimulationInputs &in,
                                          const std::vector<double> &profile) {
  if (layer == 1) {
    layer2Stats.Max_Perfil = 0;
    Medir_Projeto(in, profile);
    Medir_Camada1(in);
  } else {
    Medir_Projeto(in, profile);
    Medir_Camada1(in);
    Medir_Camada2(in);
  }
  Escala_Passada = std::max({projectStats.Max_Perfil, layer1Stats.Max_Perfil, layer2Stats.Max_Perfil});
  Escala_Alternado =
      std::max({projectStats.Max_Alternado, layer1Stats.Max_Alternado, layer2Stats.Max_Alternado});
  Escala_Continuo =
      std::max({projectStats.Max_Continuo, layer1Stats.Max_Continuo, layer2Stats.Max_Continuo});
}

}  // namespace kov
