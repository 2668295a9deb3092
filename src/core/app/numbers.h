#pragma once
// Number text shared by every screen: how numbers are written, rounded and read
// back. Numbers travel between screens as text, so these rules are part of the
// data flow, not only of the display.
//
// The functions are safe to call from several threads at once and take no
// lock shared between threads: a locale's separators are read once per thread
// (asking the system locale for them takes a process-wide lock), and the
// digits are read and written by the program itself for the locales that
// write numbers with ASCII digits, one decimal mark, "-", "+" and "e" or "E".
// Other locales are left to QLocale.

#include <QLocale>
#include <QString>
#include <optional>

namespace kov {

// Text written for a value that is not a number (a CV over a window of zeros).
// The readers parse it back to NaN.
inline const QString kNaNText = QStringLiteral("NaN");

// Shortest form with at most 15 significant digits, the locale's decimal
// separator and no thousands separator: 2 -> "2", 1.5 -> "1,5" in pt_BR.
QString formatGeneral(double value, const QLocale &locale = QLocale());

// Fixed number of decimals, no thousands separator: 12.5 -> "12,50" in pt_BR.
QString formatFixed(double value, int decimals, const QLocale &locale = QLocale());

// Rounds to `decimals` places: scale by 10^decimals, round to the nearest integer
// with ties to even, scale back. Values whose scaled magnitude reaches 2^52
// (already integral) and non-finite values are returned unchanged.
double roundTo(double value, int decimals);

// Reads a number written with the locale's decimal separator. Surrounding blanks
// are allowed; thousands separators are not. "NaN", "INF" and "-INF" are read
// as the special values, so the program's own texts (a results cell holding
// kNaNText) read back. Returns nothing for any other text.
std::optional<double> parseNumber(const QString &text, const QLocale &locale = QLocale());

// Reads a number that a user typed or a file brought in: as parseNumber, but
// finite numbers only. "NaN", "INF", "Infinity" and their kin, in any case and
// with any sign, are no mass, width or limit.
std::optional<double> parseUserNumber(const QString &text, const QLocale &locale = QLocale());

// As parseUserNumber, with either mark as the decimal separator, the way the
// decimal fields take them while typing: "8.5" and "8,5" read alike.
std::optional<double> parseDecimalField(const QString &text, const QLocale &locale = QLocale());

// Whether typing more characters at the end of the text can still give a user
// number: "", "-", ",", "-,", "12," and "1e" can; "1,2,3", "12x" and "NaN"
// cannot.
bool canBecomeUserNumber(const QString &text, const QLocale &locale = QLocale());

// The largest magnitude of a mass (g) or a width (cm or m) the program takes
// in, wherever it reads one (typing, imports, layers, test files, the command
// line). Far beyond any field measurement, and small enough that every figure
// of an analysis stays finite and exact to its two decimals: a tray's total
// of five repetitions stays below 2^52 hundredths, so rounding to two
// decimals still works on it, the sums and squares over 1000 trays stay far
// from overflowing, and the value is written without an exponent.
inline constexpr double kMaxMeasurement = 1e12;

// Whether a value is a mass or width the program takes in: finite and at most
// kMaxMeasurement in magnitude.
bool isMeasurement(double value);

// A user number (parseUserNumber) that is a measurement (isMeasurement).
std::optional<double> parseMeasurement(const QString &text, const QLocale &locale = QLocale());

// As canBecomeUserNumber, for a measurement: "99999999999999" cannot become
// one.
bool canBecomeMeasurement(const QString &text, const QLocale &locale = QLocale());

// Whether a text is a measurement, and if not whether it is a number too
// large for one ("1e13", also "1e400", too large for a double) or no number.
enum class MeasurementCheck { Measurement, NotANumber, TooLarge };
MeasurementCheck checkMeasurement(const QString &text, const QLocale &locale = QLocale());

// Why a text that holds something is no measurement, as the end of a sentence
// that quotes it: "não é um número", or for a number beyond the bound (also
// one too large for a double, "1e400") "é grande demais: o programa aceita
// valores de -1000000000000 a 1000000000000". Empty for a measurement.
QString measurementProblem(const QString &text, const QLocale &locale = QLocale());

// Reads a decimal integer (optional sign, surrounding blanks allowed).
std::optional<long long> parseInteger(const QString &text);

// As parseNumber and parseUserNumber, but a text that is not a number raises
// ConversionError with a message naming the text.
double toNumber(const QString &text, const QLocale &locale = QLocale());
double toUserNumber(const QString &text, const QLocale &locale = QLocale());
int toInteger(const QString &text);

// True when the value equals its nearest integer.
bool isWhole(double value);

// Decimal fields accept both "." and "," while typing: the mark that is not the
// locale's separator is replaced by it. The caret keeps its position, or goes
// to the end when the text became shorter than it.
struct NormalisedText {
  QString text;
  int caret = 0;
};
NormalisedText normaliseDecimalSeparator(const QString &text, int caret,
                                         const QLocale &locale = QLocale());

}  // namespace kov
