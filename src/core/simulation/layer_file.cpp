/*
 * Fills one layer table of SimulationLayers from a file on disk, by one of two routes. For a mass
 * file, startLayerImport resets the layer's largest value and yields the divisor, then importLayer
 * reads the rows through readLayerFile and rowMean. For a saved test, importTestLayer copies the
 * finished profile and uses no divisor. Both routes end in measureAfterImport, which needs the
 * table already filled, and both turn a UserError into a message in the result.
 */
#include "core/simulation/layer_file.h"

#include "core/app/file_access.h"
#include "core/app/numbers.h"
#include "core/charts/comparison.h"
#include "core/setup/test_file.h"
#include "core/setup/interpolation.h"
#include "core/setup/mass_file.h"
#include "core/simulation/engine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <limits>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::simulation)
};

// Mean of fields 1..c (c = fields - 1, at most 5). A value is read as the
// mass import reads it into the grid, with either decimal mark and within
// kMaxMeasurement; a field that holds no mass (empty, "-") adds nothing but
// still counts, and any other text stops the import, naming its line.
double rowMean(const QString &line, int lineNumber, const QLocale &locale) {
  const QStringList fields = splitMassFields(line);
  // Field 0 is left out of the count. Four fields give a count of 3, so masses 10, empty and 20
  // average to 30 / 3 = 10.
  const int count = std::min<int>(int(fields.size()) - 1, 5);
  if (count < 1) return 0.0;
  double sum = 0;
  for (int f = 1; f <= count; ++f) {
    const QString &text = fields.at(f);
    const QString normalised = normaliseDecimalSeparator(text, 0, locale).text;
    // This test has to come before the parse: an empty field yields no number and would otherwise
    // be refused below.
    if (!holdsMass(normalised) && canBecomeUserNumber(normalised, locale)) continue;
    const std::optional<double> v = parseMeasurement(normalised, locale);
    if (!v && checkMeasurement(normalised, locale) == MeasurementCheck::TooLarge)
      throw FileError(Texts::tr("'%1' %2 (linha %3).")
                          .arg(printableExcerpt(text), measurementProblem(normalised, locale),
                               formatGeneral(lineNumber, locale)));
    if (!v)
      throw FileError(Texts::tr("'%1' não é um número válido (linha %2).")
                          .arg(printableExcerpt(text), formatGeneral(lineNumber, locale)));
    sum += *v;
  }
  return sum / count;
}

}  // namespace

std::optional<double> layerPassCount(const QString &text) {
  // Only the exact text "0" stands for one pass; other spellings of zero go on to the parse and
  // are refused by the test for a positive value.
  if (text.isEmpty() || text == QLatin1String("0")) return 1.0;
  const auto p = parseDecimalField(text);
  if (!p || !isWhole(*p) || !(*p > 0)) return std::nullopt;
  return p;
}

QString invalidPassCountNotice() {
  return Texts::tr("O número de passadas da sobreposição deve ser um número maior que zero.");
}

QString passCountNotice(const QString &text) {
  const auto p = parseDecimalField(text);
  // A fraction such as 1.5 gets the wording about whole numbers; text that is no number, or a
  // whole number such as -2, gets the general one.
  if (p && !isWhole(*p))
    return Texts::tr("O número de passadas da sobreposição deve ser um número inteiro.");
  return invalidPassCountNotice();
}

void readLayerFile(const QString &path, double passCount, std::vector<double> &table,
                   double &largest) {
  TextFileLines lines(path);
  QString line;
  if (!lines.readLine(line)) return;  // the header
  const QLocale locale;
  // Row r (the r-th line after the header) is collector r, whatever its field 0
  // says. Rows past the table are read but not stored, and do not count for
  // the largest.
  size_t row = 0;
  while (lines.readLine(line)) {
    // Reading on, instead of leaving the loop, lets a decoding error further down still stop the
    // import. The values on these surplus lines are not parsed, so bad text there raises nothing.
    if (row >= table.size()) continue;
    // With a row mean of 10 and 2 passes, 5 is stored. The divisor must not be zero, which
    // layerPassCount ensures.
    const double value = rowMean(line, lines.lineNumber(), locale) / passCount;
    table[row++] = value;
    if (value > largest) largest = value;
  }
}

std::optional<double> startLayerImport(int layer, const QString &passText, SimulationLayers &layers) {
  // Starting from the lowest double lets the first stored row replace it, whatever its sign;
  // readLayerFile only ever raises this value.
  layers.largest(layer) = std::numeric_limits<double>::lowest();
  return layerPassCount(passText);
}

LayerImportResult importLayer(int layer, const QString &path, double passCount, SimulationLayers &layers,
                              const SimulationInputs &inputs, const std::vector<double> &profile) {
  LayerImportResult result;
  try {
    readLayerFile(path, passCount, layers.table(layer), layers.largest(layer));
  } catch (const EncodingError &e) {
    result.message = Texts::tr("Erro de codificação de caracteres: %1").arg(e.message());
    return result;
  } catch (const UserError &e) {
    result.message = Texts::tr("Erro ao importar arquivo: %1").arg(e.message());
    return result;
  }
  result.imported = true;
  result.fileName = QFileInfo(path).fileName();
  layers.measureAfterImport(layer, inputs, profile);
  return result;
}

bool isTestFilePath(const QString &path) {
  // Only the text after the last dot counts, in upper or lower case.
  return QFileInfo(path).suffix().compare(kTestFileSuffix, Qt::CaseInsensitive) == 0;
}

LayerImportResult importTestLayer(int layer, const QString &path, SimulationLayers &layers,
                                  const SimulationInputs &inputs, const std::vector<double> &profile) {
  LayerImportResult result;
  ComparedTest test;
  try {
    // Loading into a local keeps the layer untouched if the file is refused here or at the width
    // check.
    test = loadComparedTest(path);
  } catch (const UserError &e) {
    result.message = e.message();
    return result;
  }
  const std::optional<double> width = parseDecimalField(test.analysis.setup.width);
  if (!width || *width != inputs.trayWidth) {
    result.message = Texts::tr("O ensaio \"%1\" tem coletores de %2 cm e o ensaio atual de %3 cm: a "
                               "sobreposição é desenhada coletor a coletor e precisa de coletores da "
                               "mesma largura.")
                         .arg(QFileInfo(path).fileName(), test.analysis.setup.width, formatGeneral(inputs.trayWidth));
    return result;
  }
  std::vector<double> &table = layers.table(layer);
  double &largest = layers.largest(layer);
  // The loop writes only the test's own trays, so without this a 12-tray test would keep the
  // previous layer's values from entry 12 on.
  std::fill(table.begin(), table.end(), 0.0);
  // The profile counts from 1 and the table from 0, so tray 1 goes to entry 0. Trays beyond the
  // table's size are dropped.
  for (int c = 1; c <= test.analysis.trays && std::size_t(c) <= table.size(); ++c) {
    const double v = test.analysis.profile[std::size_t(c)];
    table[std::size_t(c - 1)] = v;
    if (v > largest) largest = v;
  }
  result.imported = true;
  result.fileName = QFileInfo(path).fileName();
  layers.measureAfterImport(layer, inputs, profile);
  return result;
}

}  // namespace kov
