/*
 * Turns numbers into text and text back into numbers under one set of locale rules. The readers
 * are layered: parseNumber trims and reads, parseUserNumber drops non-finite results, and
 * parseDecimalField unifies the decimal mark before both. These return an empty optional on bad
 * text, while toNumber, toUserNumber and toInteger throw ConversionError instead.
 */
#include "core/app/numbers.h"

#include "core/app/errors.h"

#include <cmath>

namespace kov {

namespace {

// Omit governs writing and Reject governs reading: in pt_BR "1.234" is refused instead of being
// read as 1234.
QLocale withoutGrouping(const QLocale &locale) {
  QLocale l(locale);
  l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return l;
}

std::optional<double> specialValue(const QString &t) {
  if (t.compare(QLatin1String("NaN"), Qt::CaseInsensitive) == 0) return std::nan("");
  if (t.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0) return HUGE_VAL;
  if (t.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0) return -HUGE_VAL;
  return std::nullopt;
}

}  // namespace

QString formatGeneral(double value, const QLocale &locale) {
  if (std::isnan(value)) return kNaNText;
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0) return QStringLiteral("0");  // also for -0
  QString text = withoutGrouping(locale).toString(value, 'g', 15);
  // QLocale writes exponents as "e+06"; keep them readable by parseNumber.
  return text;
}

QString formatFixed(double value, int decimals, const QLocale &locale) {
  if (!std::isfinite(value)) return formatGeneral(value, locale);
  return withoutGrouping(locale).toString(value, 'f', decimals);
}

double roundTo(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double factor = std::pow(10.0, decimals);
  const double scaled = value * factor;
  // From this size on a double has no fraction bits left to round. The test also catches a product
  // that overflowed to infinity, which would otherwise be returned in place of the value. Below
  // it, 0.125 to 2 decimals scales to 12.5, ties to 12 and gives 0.12.
  if (std::fabs(scaled) >= 4503599627370496.0) return value;  // 2^52
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return std::nearbyint(scaled) / factor;
}

std::optional<double> parseNumber(const QString &text, const QLocale &locale) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto special = specialValue(t)) return special;
  bool ok = false;
  const double v = withoutGrouping(locale).toDouble(t, &ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<double> parseUserNumber(const QString &text, const QLocale &locale) {
  // QLocale alone reads "nan", "inf" and "+INF"; those are refused here too.
  const std::optional<double> v = parseNumber(text, locale);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<double> parseDecimalField(const QString &text, const QLocale &locale) {
  // The caret is irrelevant here, so 0 is passed. In pt_BR "1.234,5" becomes "1,234,5" and is
  // refused.
  return parseUserNumber(normaliseDecimalSeparator(text, 0, locale).text, locale);
}

bool canBecomeUserNumber(const QString &text, const QLocale &locale) {
  // A text that can still become a number becomes one with a digit more: after
  // a sign, a decimal mark or an exponent's "e" the digit completes it.
  const QString t = text.trimmed();
  // The unextended text must be tried too: "1e308" is a number, but "1e3080" overflows. The
  // optionals are tested for presence, so a parsed 0 counts.
  return t.isEmpty() || parseUserNumber(t, locale) || parseUserNumber(t + QLatin1Char('0'), locale);
}

std::optional<long long> parseInteger(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const long long v = t.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

double toNumber(const QString &text, const QLocale &locale) {
  if (auto v = parseNumber(text, locale)) return *v;
  throw ConversionError(QStringLiteral("'%1' não é um número válido.").arg(text));
}

double toUserNumber(const QString &text, const QLocale &locale) {
  if (auto v = parseUserNumber(text, locale)) return *v;
  throw ConversionError(QStringLiteral("'%1' não é um número válido.").arg(text));
}

int toInteger(const QString &text) {
  auto v = parseInteger(text);
  // The range is checked before narrowing: "3000000000" fits long long but would not survive the
  // cast to int.
  if (!v || *v < INT_MIN || *v > INT_MAX)
    throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido.").arg(text));
  return static_cast<int>(*v);
}

// The finite test is needed because infinity equals its own nearest integer.
bool isWhole(double value) { return std::isfinite(value) && value == std::nearbyint(value); }

NormalisedText normaliseDecimalSeparator(const QString &text, int caret, const QLocale &locale) {
  const QString sep = locale.decimalPoint();
  QString out = text;
  // Every mark is replaced, not just the first, so "1.2.3" stays malformed as "1,2,3" in pt_BR and
  // the readers still refuse it.
  if (out.contains(QLatin1Char('.')) && sep != QLatin1String("."))
    out.replace(QLatin1Char('.'), sep);
  else if (out.contains(QLatin1Char(',')) && sep != QLatin1String(","))
    out.replace(QLatin1Char(','), sep);
  return {out, qMin(caret, int(out.size()))};
}

}  // namespace kov
