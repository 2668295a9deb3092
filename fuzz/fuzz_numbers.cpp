// The number readers: general text in a comma and a point locale, the
// decimal-field rule, and the whole-number rule of the setup fields.

#include "fuzz_support.h"

#include "core/app/numbers.h"
#include "core/setup/setup_validation.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>

namespace {

// Text that does not parse is skipped. The round trip compares written texts, not doubles, so
// digits lost in formatting do not count as a failure; NaN needs its own test because it has no
// digits to compare.
void checkGeneralText(const QString &text, const QLocale &locale) {
  const auto value = kov::parseNumber(text, locale);
  if (!value) return;
  // A value read back from its own text gives that text again.
  const QString written = kov::formatGeneral(*value, locale);
  const auto again = kov::parseNumber(written, locale);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(std::isnan(*value) ? std::isnan(*again) : kov::formatGeneral(*again, locale) == written);
  // In the Brazilian locale 1234.5 must come out without a point between 1 and 2, since such a
  // mark could be read differently later.
  FUZZ_CHECK(!written.contains(locale.groupSeparator()) || locale.groupSeparator() == locale.decimalPoint());
}

void checkDecimalField(const QString &text, int caret, const QLocale &locale) {
  // The mark that is not the locale's separator becomes it; nothing else changes.
  const QChar sep = locale.decimalPoint().at(0);
  // With a comma locale "1.234,5" must become "1,234,5". One character replaces one, so the length
  // stays and the caret moves only when it lay past the end: 70 in a text of 3 gives 3.
  const QChar other = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
  QString expected = text;
  expected.replace(other, sep);
  const kov::NormalisedText out = kov::normaliseDecimalSeparator(text, caret, locale);
  FUZZ_CHECK(out.text == expected);
  FUZZ_CHECK(out.caret == qMin(caret, int(out.text.size())));
}

void checkSetupInteger(const QString &text, const QLocale &locale) {
  const auto whole = kov::readSetupInteger(text, locale);
  const auto value = kov::parseNumber(text, locale);
  // Infinity equals its own nearbyint, so wholeness alone would not exclude it. A value of 2.0 is
  // accepted, 2.5 rounds to 2 and must be refused; both int limits are exact in a double.
  const bool expected = value && std::isfinite(*value) && *value == std::nearbyint(*value) &&
                        *value >= INT_MIN && *value <= INT_MAX;
  FUZZ_CHECK(whole.has_value() == expected);
  if (whole) FUZZ_CHECK(double(*whole) == *value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FuzzedDataProvider input(data, size);
  // Integers and flags are taken from the end of the input, so the text stays at its start.
  const int caret = input.ConsumeIntegralInRange<int>(0, 70);
  const bool utf16 = input.ConsumeBool();
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  // An odd last byte is dropped: 5 bytes give 2 UTF-16 units.
  const QString text = utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()),
                                                  qsizetype(bytes.size() / 2))
                             : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
  const QLocale comma(QLocale::Portuguese, QLocale::Brazil);
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  for (const QLocale &locale : {comma, point, QLocale::c()}) {
    checkGeneralText(text, locale);
    checkDecimalField(text, caret, locale);
    checkSetupInteger(text, locale);
  }
  if (const auto n = kov::parseInteger(text)) FUZZ_CHECK(kov::parseInteger(QString::number(*n)) == n);

  // The four setup fields from the lines of the input.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // value() gives an empty string past the last line, so short inputs still fill the four fields.
  kov::SetupTexts texts{lines.value(0), lines.value(1), lines.value(2), lines.value(3)};
  const kov::SetupParameters params = kov::readSetupParameters(texts, comma);
  FUZZ_CHECK(params.collectors.value == kov::readSetupInteger(texts.collectors, comma));
  FUZZ_CHECK(params.width.value == kov::readSetupInteger(texts.width, comma));
  for (kov::SetupAction action : {kov::SetupAction::Register, kov::SetupAction::Import}) {
    // Success must come with values in range, and refusal with a message to show.
    const kov::SetupValidation v = kov::validateSetup(texts, action, comma);
    if (v.ok()) {
      FUZZ_CHECK(v.collectors >= 1 && v.collectors <= kov::kMaxCollectors);
      FUZZ_CHECK(v.repetitions >= 1 && v.repetitions <= 5);
      FUZZ_CHECK(v.passes >= 1 && v.width >= 1);
    } else {
      FUZZ_CHECK(!v.message.isEmpty());
    }
  }
  return 0;
}
