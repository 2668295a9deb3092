/*
 * Decides what a mass field keeps of a typed text and works out the mean and total of one tray.
 * handleMassText makes the decimal marks uniform first, then tries the acceptable rule before the
 * mendable one. summariseTray parses the field texts and also depends on the total shown before,
 * which the caller has to hand back at each change.
 */
#include "core/setup/tray_summary.h"

#include "core/app/numbers.h"
#include "core/setup/interpolation.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};
}  // namespace

QString invalidMassNotice() { return Texts::tr("O valor digitado não é um número válido"); }

bool isAcceptableMassText(const QString &text, const QLocale &locale) {
  return canBecomeMeasurement(text, locale);
}

bool isMendableMassText(const QString &text) {
  static const QRegularExpression digitsAndMarks(QStringLiteral("^\\s*[+-]?[0-9.,]*\\s*$"));
  return digitsAndMarks.match(text).hasMatch();
}

HandledMass handleMassText(const QString &text, const QLocale &locale) {
  const QString normalised = normaliseDecimalSeparator(text, int(text.size()), locale).text;
  if (isAcceptableMassText(normalised, locale)) return {normalised, false};
  // "1,2,3" is kept but flagged, while "abc" fails both rules and leaves the field empty.
  if (isMendableMassText(normalised)) return {normalised, true};
  return {QString(), true};
}

TraySummary summariseTray(const QStringList &repetitionTexts, const SetupParameter &passes,
                          const QString &previousTotal, const QLocale &locale) {
  const int repetitions = int(repetitionTexts.size());
  double total = 0;
  double mean = 0;
  for (const QString &text : repetitionTexts) {
    if (!holdsMass(text)) continue;
    const std::optional<double> mass = parseMeasurement(text, locale);
    if (!mass) return {kNoFigures, kNoFigures};  // a field still to be mended, or beyond any mass
    total = roundTo(total + *mass, 2);
    // Masses 10 and 20 with R = 2 and P = 2 give a total of 30 and a mean of 30 / 2 / 2 = 7.5.
    mean = roundTo(total / repetitions / passes.require(), 2);
  }
  const bool lastEmpty = repetitionTexts.isEmpty() || repetitionTexts.constLast().isEmpty();
  if (previousTotal.isEmpty() || previousTotal == QLatin1String("0") || lastEmpty)
    return {kNoFigures, kNoFigures};
  return {formatGeneral(mean, locale), formatGeneral(total, locale)};
}

}  // namespace kov
