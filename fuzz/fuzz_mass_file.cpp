// The collected-masses import: any bytes, read in the encoding their mark
// names, into a grid of N trays and R repetitions.

#include "fuzz_support.h"

#include "core/app/errors.h"
#include "core/setup/mass_file.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int collectors = input.ConsumeIntegralInRange<int>(0, 300);
  const int repetitions = input.ConsumeIntegralInRange<int>(0, 6);
  QLocale::setDefault(QLocale(input.ConsumeBool() ? QLocale::Portuguese : QLocale::C,
                              input.ConsumeBool() ? QLocale::Brazil : QLocale::AnyTerritory));
  const std::string body = input.ConsumeRemainingBytesAsString();
  const QString path = kovfuzz::scratchFile(QByteArray(body.data(), qsizetype(body.size())));

  kov::MassGrid grid(collectors, repetitions);
  try {
    kov::TextFileLines lines(path);
    kov::readMassLines(lines, grid);
  } catch (const kov::UserError &e) {
    FUZZ_CHECK(!e.message().isEmpty());
  }
  FUZZ_CHECK(grid.trays() == collectors && grid.repetitions() == repetitions);
  return 0;
}
