#pragma once
// Geometry of the overlap simulation: from the collector count, the tray width,
// one profile of values and the three application widths it produces the plain
// list of rectangles of a drawing (in creation order) and the positions of the
// tractors and labels. No widget code: the simulation screen shows the list.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace kov {

using Argb = quint32;

// Project view colours.
inline constexpr Argb kProjectPassColour = 0xFF14213D;
inline constexpr Argb kProjectSumColour = 0xFF00643C;
inline constexpr Argb kGuideColour = 0xFF000000;
inline constexpr Argb kNoOutline = 0x00000000;

// Columns of the overlap accumulator; sum columns past it are neither added
// nor drawn. The mean line averages the first kMeanLineColumns.
inline constexpr int kAccumulatorColumns = 2000;
inline constexpr int kMeanLineColumns = 1000;

// One rectangle of the drawing.
struct SimulationElement {
  QString name;
  double x = 0, y = 0, width = 0, height = 0;
  Argb stroke = kNoOutline;
  Argb fill = 0;
  QString hint;  // empty for guide-line dashes
};

// A control of the screen that a drawing only moves (Trator1..5, Texto2..5).
struct SimulationPlacement {
  QString name;
  double x = 0, y = 0;
  bool toFront = false;  // the mirrored-pass tractors are raised over the guide lines
};

// Sizes of the controls the drawing positions.
struct SimulationControlSizes {
  double tractorWidth = 51;
  double texto2Width = 0, texto3Width = 0, texto4Width = 0, texto5Width = 0;
};

// Everything a drawing reads, gathered by the screen from its fields.
struct SimulationInputs {
  int n = 0;                 // collectors
  int trayWidth = 25;        // cm
  double widthAD = 0;        // alternating right, m
  double widthAE = 0;        // alternating left, m
  double widthC = 0;         // continuous, m
  double boxWidth = 0;       // width of the drawing area, px
  bool meanLines = false;
  SimulationControlSizes sizes;
};

// Derived quantities of one drawing, in pixels.
struct SimulationGeometry {
  int n = 0;
  double q = 0;   // pixels per collector
  int half = 0;   // n / 2 rounded up
  int P_AD = 0, P_AE = 0, P_C = 0;
  int D = 0;      // start of the mirrored pass
  int L_A = 0, L_C = 0;
  int X_A = 0, X_C = 0;

  double passLength() const { return n * q; }
};

double collectorScale(int n);

// The widest application width the screen simulates, in metres: ten times
// the width the test's trays cover. A wider pattern (a typing slip such as
// 9999 m) would make a drawing hundreds of thousands of pixels wide.
inline constexpr int kWidestPatternInRows = 10;
double maxSimulationWidth(int n, int trayWidthCm);
SimulationGeometry computeGeometry(const SimulationInputs &inputs);

// The largest sums of one source at the current widths, found by adding its
// passes into the accumulator exactly as the drawing does.
struct SourceMeasure {
  double largestValue = 0;        // largest v(i), starting from 0
  int wholeAlternating = 0;       // integer part of the largest alternating sum
  int wholeEither = 0;            // integer part of the largest sum of either system
  double largestAlternating = 0;  // the same two maxima, not truncated
  double largestEither = 0;
};
// Values are v(1..n) = values[0..n-1]; missing entries count as 0.
SourceMeasure measureSource(const SimulationGeometry &g, const std::vector<double> &values);

// Per-source statistics from which the shared scale of the layered view is taken.
struct SourceStatistics {
  double Max_Perfil = 0;
  double Max_Alternado = 0;
  double Max_Continuo = 0;
};

struct SimulationDivisors {
  double pass = 0;         // 100 px for this value
  double alternating = 0;  // 150 px
  double continuous = 0;   // 150 px
};

// One source of values and how it is named and coloured.
struct SimulationSource {
  QString prefix;  // "Peso_Coletor", "Peso_Coletor_Sobre", "Peso_Coletor_Sobre_Dois"
  const std::vector<double> *values = nullptr;
  Argb passColour = kProjectPassColour;
  Argb sumColour = kProjectSumColour;
};

struct SimulationDrawing {
  // False when n is 0: the previous drawing stays as it is.
  bool replacesPrevious = false;
  std::vector<SimulationElement> elements;
  std::vector<SimulationPlacement> placements;
};

// The layer tables, their colours, statistics and the shared scale.
class SimulationLayers {
 public:
  static constexpr int kEntries = 1000;
  static constexpr Argb kInitialProject = 0xFF14213D;
  static constexpr Argb kInitialLayer1 = 0xFFFCA311;
  static constexpr Argb kInitialLayer2 = 0xFFE5E5E5;

  std::vector<double> Camada1 = std::vector<double>(kEntries, 0.0);
  std::vector<double> Camada2 = std::vector<double>(kEntries, 0.0);
  double Maior_Camada1 = 0;
  double Maior_Camada2 = 0;
  Argb Cor_Projeto = kInitialProject;
  Argb Cor_Camada1 = kInitialLayer1;
  Argb Cor_Camada2 = kInitialLayer2;
  SourceStatistics projectStats, layer1Stats, layer2Stats;
  double Escala_Passada = 0;
  double Escala_Alternado = 0;
  double Escala_Continuo = 0;

  void resetColours();
  void clearTables();

  void Medir_Projeto(const SimulationInputs &inputs, const std::vector<double> &profile);
  void Medir_Camada1(const SimulationInputs &inputs);
  void Medir_Camada2(const SimulationInputs &inputs);

  // After a file was read into `layer` (1 or 2): measure the sources and set
  // the shared scale from the three of them.
  void measureAfterImport(int layer, const SimulationInputs &inputs,
                          const std::vector<double> &profile);

  std::vector<double> &table(int layer) { return layer == 1 ? Camada1 : Camada2; }
  double &largest(int layer) { return layer == 1 ? Maior_Camada1 : Maior_Camada2; }
};

// Desenhar_Projeto: both systems for the project's mean profile (values[0] =
// collector 1) with the project view's own scale and colours.
SimulationDrawing Desenhar_Projeto(const SimulationInputs &inputs, const std::vector<double> &profile);

// Desenhar_Projeto_Escala (layers = 0), Desenhar_Camada1 (1), Desenhar_Camada2 (2):
// the project with the shared scale and Cor_Projeto, then the layers over it.
SimulationDrawing drawLayered(const SimulationInputs &inputs, const std::vector<double> &profile,
                              const SimulationLayers &layers, int layerCount);

// v(1..n) of the project from the mean profile, whose element c is collector c.
std::vector<double> profileValues(const std::vector<double> &perfilMedio, int n);

// Bar hint: the value rounded to two decimals in the locale, then " g".
QString massHint(double grams);

}  // namespace kov
