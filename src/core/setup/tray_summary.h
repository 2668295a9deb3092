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
inline const QString kInvalidMassNotice = QStringLiteral("O valor digitado não é um número válido");

// Empty (no value), a lone "-" (a negative number being typed) or a number in
// the locale.
bool isAcceptableMassText(const QString &text, const QLocale &locale = QLocale());

struct TraySummary {
  QString mean;
  QString total;
};

// Figures of one tray: `repetitionTexts` are the texts of its field in
// repetitions 1..R (an absent field counts as empty). Empty and "-" texts are
// skipped; the total is rounded to two decimals after every addition and the
// mean is total / R / P rounded to two decimals, so empty repetitions still
// count in the divisor. No figures while the last repetition is empty, and
// none either when the total shown before was empty or "0": a row whose total
// read "0" shows dashes at its next change and figures again at the one after.
// `passes` is read only when a value is summed; a field that does not hold a
// whole number then raises ConversionError.
TraySummary summariseTray(const QStringList &repetitionTexts, const SetupParameter &passes,
                          const QString &previousTotal, const QLocale &locale = QLocale());

}  // namespace kov
