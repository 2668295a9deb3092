// A comparison layer of the simulation: any bytes read as a layer file, then
// measured and drawn over a small project as the simulation screen does.

#include "fuzz_support.h"

#include "core/simulation/engine.h"
#include "core/simulation/layer_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider input(data, size);
  kov::SimulationInputs inputs;
  inputs.n = input.ConsumeIntegralInRange<int>(1, 30);
  inputs.trayWidth = input.ConsumeIntegralInRange<int>(1, 100);
  // Widths from one tray to the widest the screen accepts; the layer's values
  // are what this target varies, the pass count of a drawing is not.
  const double narrowest = inputs.trayWidth / 100.0;
  const double widest = kov::maxSimulationWidth(inputs.n, inputs.trayWidth);
  inputs.widthAD = input.ConsumeFloatingPointInRange<double>(narrowest, widest);
  inputs.widthAE = input.ConsumeFloatingPointInRange<double>(narrowest, widest);
  inputs.widthC = input.ConsumeFloatingPointInRange<double>(narrowest, widest);
  inputs.boxWidth = 800;
  const int layer = input.ConsumeBool() ? 1 : 2;
  // Drawing costs far more than reading; one small test in sixteen is drawn.
  const bool draw = input.ConsumeIntegralInRange<int>(0, 15) == 0 && inputs.n <= 10;
  const std::string passText = input.ConsumeRandomLengthString(8);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  const std::string body = input.ConsumeRemainingBytesAsString();
  const QString path = kovfuzz::scratchFile(QByteArray(body.data(), qsizetype(body.size())));

  std::vector<double> profile(1000, 0.0);
  for (int c = 0; c < inputs.n; ++c) profile[c] = 10 + c % 7;
  kov::SimulationLayers layers;
  const auto passes = kov::startLayerImport(layer, QString::fromStdString(passText), layers);
  if (!passes) return 0;
  FUZZ_CHECK(std::isfinite(*passes) && *passes > 0);
  const kov::LayerImportResult result = kov::importLayer(layer, path, *passes, layers, inputs, profile);
  FUZZ_CHECK(result.imported != !result.message.isEmpty());
  if (result.imported && draw) {
    const kov::SimulationDrawing drawing = kov::drawLayered(inputs, profile, layers, layer);
    for (const kov::SimulationElement &e : drawing.elements)
      FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.width) && std::isfinite(e.height));
  }
  return 0;
}
