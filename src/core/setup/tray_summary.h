#pragma once
// The "Média" and "Total" figures of one tray row of the data entry grid, and
// the rule for what a mass field may hold while the user types.

#include "core/setup/setup_validation.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kov {

// Shown in "Média" and "Total" while a row has no figures.
inline const QString kNoFigures = QStringLiteral("--------");

// Notice raised when a mass field is given a text that is not a number.
QString invalidMassNotice();

// A text that is, or by typing on can still become, a finite number in the
// locale: empty, "-", ",", "12," and "12,5" are; "abc", "NaN" and "1,2,3" are
// not.
bool isAcceptableMassText(const QString &text, const QLocale &locale = QLocale());

// Of the texts that are not acceptable, those made of digits, decimal marks and
// a leading sign only, such as a number typed with thousands separators
// ("1,234,5" after the marks were turned into the locale's): the field keeps
// them with the notice, so what the user typed is not lost and then silently
// replaced by the next keys; the completeness check stops at them.
bool isMendableMassText(const QString &text);

// What a mass field keeps of a text written into it: the decimal marks made
// the locale's; a text that is neither acceptable nor mendable is emptied.
// `rejected` when the field raises kInvalidMassNotice for it.
struct HandledMass {
  QString text;
  bool rejected = false;
};
HandledMass handleMassText(const QString &text, const QLocale &locale = QLocale());

struct TraySummary {
  QString mean;
  QString total;
};

// Figures of one tray: `repetitionTexts` are the texts of its field in
// repetitions 1..R (an absent field counts as empty). Texts holding no mass
// (empty, "-", ",") are skipped, and a text that is no number shows no
// figures; the total is rounded to two decimals after every addition and the
// mean is total / R / P rounded to two decimals, so empty repetitions still
// count in the divisor. No figures while the last repetition is empty, and
// none either when the total shown before was empty or "0": a row whose total
// read "0" shows dashes at its next change and figures again at the one after.
// `passes` is read only when a value is summed; a field that does not hold a
// whole number then raises ConversionError.
TraySummary summariseTray(const QStringList &repetitionTexts, const SetupParameter &passes,
                          const QString &previousTotal, const QLocale &locale = QLocale());

}  // namespace kov
