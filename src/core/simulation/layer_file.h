#pragma once
// Reading a comparison layer: a file of collected masses (header line, then one
// line per collector with up to five repetitions) turned into one mean value
// per collector and pass.

#include "core/app/errors.h"

#include <QString>

#include <optional>
#include <vector>

namespace kov {

class SimulationLayers;
struct SimulationInputs;

// Pass count of a layer from its pass field: empty or "0" mean 1. Nothing is
// returned for a text that is not a whole number above zero (either decimal
// mark is read, so "1.5" is a count that is not whole), since the layer's
// values are divided by it.
std::optional<double> layerPassCount(const QString &text);
QString invalidPassCountNotice();
// The notice for a refused pass field: that it must be whole, for a number
// that is not; invalidPassCountNotice() otherwise.
QString passCountNotice(const QString &text);

// Reads the file's rows into `table` (row r into entry r - 1, at most
// table.size() rows) and raises `largest` to the largest stored value. The
// file is read like a mass import file (same encodings, line ends and field
// splitting, values read as the import reads them). Entries past the file's
// last row keep their values. Throws FileError when the file cannot be read
// or a value is not a number, and EncodingError at the first line that does
// not decode; the rows before it stay stored.
void readLayerFile(const QString &path, double passCount, std::vector<double> &table, double &largest);

// Importar_Camada without its screen, in two steps around the file dialog
// that the screen shows. The first resets the layer's largest value and reads
// its pass count; nothing when the pass field is refused (the screen raises
// invalidPassCountNotice() and opens no dialog).
std::optional<double> startLayerImport(int layer, const QString &passText, SimulationLayers &layers);

// The second reads the file the user chose into layer 1 or 2, then measures
// and sets the shared scale. The caller shows the legend name and draws when
// the file was imported, or the message box text when it was not.
struct LayerImportResult {
  bool imported = false;
  QString fileName;  // without its folder, for the legend
  QString message;   // why the file could not be imported
};
LayerImportResult importLayer(int layer, const QString &path, double passCount, SimulationLayers &layers,
                              const SimulationInputs &inputs, const std::vector<double> &profile);

// A saved test ("*.kovantel") as the layer: its mean profile, already per
// pass and repetition, so the pass field is not used; entries past its trays
// are zero. Its trays must be as wide as the current test's (inputs.trayWidth),
// since a layer is drawn tray by tray over the project. A file that is not a
// complete test, or of other trays, gives the message and changes nothing.
LayerImportResult importTestLayer(int layer, const QString &path, SimulationLayers &layers,
                                  const SimulationInputs &inputs, const std::vector<double> &profile);
// Whether the file chosen for a layer is a saved test (by its extension).
bool isTestFilePath(const QString &path);

}  // namespace kov
