// A random grid written as "DadosColetados.csv" and imported again gives the
// grid back: every mass text, also an empty one, arrives unchanged.

#include "fuzz_support.h"

#include "core/app/numbers.h"
#include "core/export/csv_export.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace {

// Text a user can leave in a mass field: a number in the locale's form, an
// empty field, or any characters but the file's field and line breaks.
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
        if (QChar::isSurrogate(c) || c == u';' || c == u'\t' || c == u'\r' || c == u'\n') c = u'x';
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
  std::vector<QString> grid(size_t(collectors * repetitions));
  for (QString &text : grid) text = massText(input, locale);
  auto at = [&](int r, int c) -> const QString & { return grid[size_t((c - 1) * repetitions + r - 1)]; };

  const QByteArray bytes = kov::collectedDataCsv(collectors, repetitions, [&](int r, int c) {
    return std::optional<QString>(at(r, c));
  });
  kovfuzz::GridModel imported(collectors, repetitions);
  // Every field holds a mark first, so a field the import skipped shows.
  for (int c = 1; c <= collectors; ++c)
    for (int r = 1; r <= repetitions; ++r) imported.setField(r, QString::number(c), QStringLiteral("\x01"));
  kov::TextFileLines lines(kovfuzz::scratchFile(bytes));
  FUZZ_CHECK(lines.encoding() == kov::TextEncoding::Utf8);
  FUZZ_CHECK(kov::readMassLines(lines, collectors, repetitions, imported));
  for (int c = 1; c <= collectors; ++c)
    for (int r = 1; r <= repetitions; ++r) FUZZ_CHECK(imported.field(r, c) == at(r, c));
  return 0;
}
