#include "core/app/numbers.h"

#include "core/app/errors.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::app)
};

// Omit governs writing and Reject governs reading: in pt_BR "1.234" is refused instead of being
// read as 1234.
QLocale withoutGrouping(const QLocale &locale) {
  QLocale l(locale);
  l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return l;
}

// What the readers and writers need of a locale. `plain` when its numbers
// are ASCII digits with one decimal mark, "-", "+" and "e" or "E": the
// program reads and writes those itself, as QLocale would.
struct NumberSymbols {
  QString decimalPoint;
  bool plain = false;
  QChar decimal;
  QChar exponent;
};

NumberSymbols symbolsFrom(const QLocale &locale) {
  NumberSymbols s;
  s.decimalPoint = locale.decimalPoint();
  const QString exponent = locale.exponential();
  s.plain = locale.zeroDigit() == QLatin1String("0") && s.decimalPoint.size() == 1 &&
            locale.groupSeparator().size() <= 1 && locale.negativeSign() == QLatin1String("-") &&
            locale.positiveSign() == QLatin1String("+") &&
            (exponent == QLatin1String("e") || exponent == QLatin1String("E"));
  if (s.plain) {
    s.decimal = s.decimalPoint.at(0);
    s.exponent = exponent.at(0);
  }
  return s;
}

// The shared data of a QLocale, which is all a QLocale holds: two QLocale
// objects with the same data are the same locale. Comparing that pointer
// reads nothing of the data, whose reference count every QLocale() made on
// any thread writes (QLocale::operator== reads it).
const void *identity(const QLocale &locale) {
  static_assert(sizeof(QLocale) == sizeof(void *), "QLocale holds one pointer to its shared data");
  const void *d = nullptr;
  std::memcpy(&d, static_cast<const void *>(&locale), sizeof d);
  return d;
}

// The symbols of `locale`, asked of it once per thread. A few locales are kept,
// since some readers alternate between the user's and the C locale; each entry
// holds its locale, so its data stays alive and its identity is not reused.
const NumberSymbols &symbolsOf(const QLocale &locale) {
  struct Entry {
    QLocale locale;
    const void *identity = nullptr;
    NumberSymbols symbols;
  };
  thread_local std::array<Entry, 4> cache;
  thread_local int used = 0;
  thread_local int next = 0;
  const void *id = identity(locale);
  for (int i = 0; i < used; ++i)
    if (cache[std::size_t(i)].identity == id) return cache[std::size_t(i)].symbols;
  for (int i = 0; i < used; ++i)
    if (cache[std::size_t(i)].locale == locale) return cache[std::size_t(i)].symbols;
  Entry &entry = cache[std::size_t(next)];
  entry.locale = locale;
  entry.identity = id;
  entry.symbols = symbolsFrom(locale);
  used = qMax(used, next + 1);
  next = (next + 1) % int(cache.size());
  return entry.symbols;
}

bool isMinus(QChar ch) { return ch == QLatin1Char('-') || ch == QChar(0x2212); }
bool isSign(QChar ch) { return isMinus(ch) || ch == QLatin1Char('+'); }
bool isDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// A number read from text: its value, or why there is none.
struct Reading {
  // OutOfRange: a number too large for a double ("1e400"); one that rounds
  // to zero ("1e-400") is NotANumber, as QLocale has it.
  enum Status { Number, NotANumber, OutOfRange } status = NotANumber;
  double value = 0;
};

// "nan" and "inf" in any case, the infinity with an optional sign, as QLocale
// reads them.
std::optional<double> specialWord(QStringView t) {
  if (t.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0) return std::nan("");
  QStringView word = t;
  bool negative = false;
  if (!word.isEmpty() && isSign(word.front())) {
    negative = isMinus(word.front());
    word = word.mid(1);
  }
  if (word.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0) return negative ? -HUGE_VAL : HUGE_VAL;
  return std::nullopt;
}

// A decimal number in a plain locale: an optional sign, digits with at most
// one decimal mark (a digit on either side is enough: "5," and ",5"), and an
// optional exponent "e" or "E" with its own sign and at least one digit. The
// value is the correctly rounded double; a non-zero text that rounds to zero
// is no number.
Reading readPlain(QStringView t, const NumberSymbols &s) {
  QVarLengthArray<char, 64> ascii;
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && isSign(t[i])) {
    if (isMinus(t[i])) ascii.append('-');
    ++i;
  }
  int digits = 0;
  bool decimalSeen = false;
  // The power of ten of the first significant digit, before the exponent:
  // whether a number out of range is too large or too small.
  long long magnitude = 0;
  bool significant = false;
  for (; i < n; ++i) {
    const QChar ch = t[i];
    if (isDigit(ch)) {
      ascii.append(char(ch.unicode()));
      ++digits;
      if (!significant && ch != QLatin1Char('0')) significant = true;
      if (significant && !decimalSeen) ++magnitude;
      if (!significant && decimalSeen) --magnitude;
    } else if (ch == s.decimal && !decimalSeen) {
      ascii.append('.');
      decimalSeen = true;
    } else {
      break;
    }
  }
  if (digits == 0) return {};
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ascii.append('e');
    ++i;
    if (i < n && isSign(t[i])) {
      if (isMinus(t[i])) ascii.append('-');
      ++i;
    }
    const bool negativeExponent = ascii.back() == '-';
    long long exponent = 0;
    int exponentDigits = 0;
    for (; i < n && isDigit(t[i]); ++i, ++exponentDigits) {
      ascii.append(char(t[i].unicode()));
      exponent = qMin(exponent * 10 + (t[i].unicode() - '0'), 1000000LL);
    }
    if (exponentDigits == 0) return {};
    magnitude += negativeExponent ? -exponent : exponent;
  }
  if (i != n) return {};
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error == std::errc::result_out_of_range) return {magnitude > 0 ? Reading::OutOfRange : Reading::NotANumber, 0};
  if (error != std::errc() || end != ascii.data() + ascii.size()) return {};
  return {Reading::Number, value};
}

Reading readNumber(const QString &text, const QLocale &locale) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  // The program's own texts for the special values, whatever the locale.
  if (t.compare(kNaNText, Qt::CaseInsensitive) == 0) return {Reading::Number, std::nan("")};
  if (t.compare(QLatin1String("INF"), Qt::CaseInsensitive) == 0) return {Reading::Number, HUGE_VAL};
  if (t.compare(QLatin1String("-INF"), Qt::CaseInsensitive) == 0) return {Reading::Number, -HUGE_VAL};
  const NumberSymbols &s = symbolsOf(locale);
  if (s.plain) {
    if (const std::optional<double> special = specialWord(t)) return {Reading::Number, *special};
    return readPlain(t, s);
  }
  bool ok = false;
  const double v = withoutGrouping(locale).toDouble(t, &ok);
  if (ok) return {Reading::Number, v};
  return {std::isinf(v) ? Reading::OutOfRange : Reading::NotANumber, 0};
}

// QLocale writes the digits of every locale alike; only the symbols differ.
// The C locale's writer takes no lock, so the digits are written in it and its
// symbols replaced by the locale's.
const QLocale &cNumbers() {
  static const QLocale c = withoutGrouping(QLocale::c());
  return c;
}

QString localised(QString text, const NumberSymbols &s) {
  for (QChar &ch : text) {
    if (ch == QLatin1Char('.'))
      ch = s.decimal;
    else if (ch == QLatin1Char('e'))
      ch = s.exponent;
  }
  return text;
}

}  // namespace

QString formatGeneral(double value, const QLocale &locale) {
  if (std::isnan(value)) return kNaNText;
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0) return QStringLiteral("0");  // also for -0
  const NumberSymbols &s = symbolsOf(locale);
  if (!s.plain) return withoutGrouping(locale).toString(value, 'g', 15);
  // QLocale writes exponents as "e+06"; parseNumber reads them back.
  return localised(cNumbers().toString(value, 'g', 15), s);
}

QString formatFixed(double value, int decimals, const QLocale &locale) {
  if (!std::isfinite(value)) return formatGeneral(value, locale);
  const NumberSymbols &s = symbolsOf(locale);
  if (!s.plain) return withoutGrouping(locale).toString(value, 'f', decimals);
  return localised(cNumbers().toString(value, 'f', decimals), s);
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
  const Reading r = readNumber(text, locale);
  if (r.status != Reading::Number) return std::nullopt;
  return r.value;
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

bool isMeasurement(double value) { return std::isfinite(value) && std::fabs(value) <= kMaxMeasurement; }

std::optional<double> parseMeasurement(const QString &text, const QLocale &locale) {
  const std::optional<double> v = parseUserNumber(text, locale);
  if (!v || !isMeasurement(*v)) return std::nullopt;
  return v;
}

bool canBecomeMeasurement(const QString &text, const QLocale &locale) {
  const QString t = text.trimmed();
  return t.isEmpty() || parseMeasurement(t, locale) || parseMeasurement(t + QLatin1Char('0'), locale);
}

MeasurementCheck checkMeasurement(const QString &text, const QLocale &locale) {
  const Reading r = readNumber(text, locale);
  if (r.status == Reading::Number && isMeasurement(r.value)) return MeasurementCheck::Measurement;
  if (r.status == Reading::OutOfRange || (r.status == Reading::Number && std::isfinite(r.value)))
    return MeasurementCheck::TooLarge;
  return MeasurementCheck::NotANumber;
}

QString measurementProblem(const QString &text, const QLocale &locale) {
  switch (checkMeasurement(text, locale)) {
    case MeasurementCheck::Measurement: return QString();
    case MeasurementCheck::TooLarge:
      return Texts::tr("é grande demais: o programa aceita valores de %1 a %2")
          .arg(formatGeneral(-kMaxMeasurement, locale), formatGeneral(kMaxMeasurement, locale));
    case MeasurementCheck::NotANumber: break;
  }
  return Texts::tr("não é um número");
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
  throw ConversionError(Texts::tr("'%1' não é um número válido.").arg(text));
}

double toUserNumber(const QString &text, const QLocale &locale) {
  if (auto v = parseUserNumber(text, locale)) return *v;
  throw ConversionError(Texts::tr("'%1' não é um número válido.").arg(text));
}

int toInteger(const QString &text) {
  auto v = parseInteger(text);
  if (!v || *v < INT_MIN || *v > INT_MAX)
    throw ConversionError(Texts::tr("'%1' não é um número inteiro válido.").arg(text));
  return static_cast<int>(*v);
}

// The finite test is needed because infinity equals its own nearest integer.
bool isWhole(double value) { return std::isfinite(value) && value == std::nearbyint(value); }

NormalisedText normaliseDecimalSeparator(const QString &text, int caret, const QLocale &locale) {
  const QString &sep = symbolsOf(locale).decimalPoint;
  QString out = text;
  if (out.contains(QLatin1Char('.')) && sep != QLatin1String("."))
    out.replace(QLatin1Char('.'), sep);
  else if (out.contains(QLatin1Char(',')) && sep != QLatin1String(","))
    out.replace(QLatin1Char(','), sep);
  return {out, qMin(caret, int(out.size()))};
}

}  // namespace kov
