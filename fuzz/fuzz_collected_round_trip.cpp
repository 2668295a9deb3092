// A random grid written as "DadosColetados.csv" and imported again gives the
// grid back: every mass text, also an empty one, arrives unchanged.

#include "fuzz_support.h"

#include "core/app/numbers.h"
#include "core/export/csv_export.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace {

// Text a user can leave in a mass field: a number in the locale's form, an
// empty field, or any characters but the file's field and line breaks and
// NUL, which no field holds and an import refuses as a sign of UTF-16.
QString massText(FuzzedDataProvider &input, const QLocale &locale) {
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return QString();
    case 1:
      return kov::formatGeneral(kov::roundTo(input.ConsumeFloatingPoint<double>(), 2), locale);
    case 2:
      return kov::formatGeneral(input.ConsumeIntegralInRange<int>(0, 100000) / 100.0, locale);
    default: {
      QString text;
      const int length = input.ConsumeIntegralInRange<int>(0, 12);
      for (int i = 0; i < length; ++i) {
        char16_t c = input.ConsumeIntegral<char16_t>();
        if (QChar::isSurrogate(c) || c == u';' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0) c = u'x';
        text += QChar(c);
      }
      return text;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int collectors = input.ConsumeIntegralInRange<int>(1, 100);
  const int repetitions = input.ConsumeIntegralInRange<int>(1, 5);
  const QLocale locale = input.ConsumeBool() ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
  kov::MassGrid grid(collectors, repetitions);
  for (int c = 1; c <= collectors; ++c)
    for (int r = 1; r <= repetitions; ++r) grid.setText(r, c, massText(input, locale));

  const QByteArray bytes = kov::collectedDataCsv(grid);
  kov::MassGrid imported(collectors, repetitions);
  // Every text is a mark first, so a text the import skipped shows.
  for (int c = 1; c <= collectors; ++c)
    for (int r = 1; r <= repetitions; ++r) imported.setText(r, c, QStringLiteral("\x01"));
  kov::TextFileLines lines(kovfuzz::scratchFile(bytes));
  FUZZ_CHECK(lines.encoding() == kov::TextEncoding::Utf8);
  FUZZ_CHECK(kov::readMassLines(lines, imported));
  FUZZ_CHECK(imported == grid);
  return 0;
}
