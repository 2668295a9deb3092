#pragma once
// Filling of empty trays along straight lines, and the completeness check that
// comes before the results. Plain logic over the masses of a test; the data
// entry screen writes the fills back into its fields.

#include "core/setup/field_test.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kov {

// The trays of one repetition: element c - 1 is tray c; empty = no value.
using TraySeries = std::vector<std::optional<double>>;

// Whether a mass field holds a value: a text without a digit does not, such as
// an empty text or a number just begun ("-", ",", "-,").
bool holdsMass(const QString &text);
// The value of a mass field; none when it holds none. "12," reads as 12. A
// text that is not a finite number raises ConversionError.
std::optional<double> massValue(const QString &text, const QLocale &locale = QLocale());

struct TrayFill {
  int tray = 0;       // 1-based tray number
  double value = 0;   // already rounded to two decimals
};

// Fills the empty trays of one repetition in place and returns the fills in
// the order they were made. The anchors are chosen by a look-ahead rule: the
// right anchor is a filled tray followed by an empty one, so a second run can
// fill more than the first. A series with fewer than two filled trays is left
// alone; values before the first filled tray extend the first line backwards
// and may be negative.
std::vector<TrayFill> interpolateEmptyTrays(TraySeries &trays);

struct GridPosition {
  int repetition = 0;  // 1-based
  int tray = 0;        // 1-based
};

// The first field that holds no mass (holdsMass), scanning repetition by
// repetition, then tray by tray.
std::optional<GridPosition> firstEmptyField(const MassGrid &masses);

// The fills of repetition r's empty trays (interpolateEmptyTrays), read from
// the grid's texts; a text that is not a number raises ConversionError.
std::vector<TrayFill> interpolateRepetition(const MassGrid &masses, int r, const QLocale &locale = QLocale());

// "O campo da repetição 2 no recipiente 14 não está preenchido."
QString emptyFieldNotice(const GridPosition &position);

// The field the completeness check stops at, and the notice it shows.
struct UnfilledField {
  GridPosition position;
  QString notice;
};

// The completeness check over the masses, in the scanning order of
// firstEmptyField: a field
// holding no mass (empty, "-", ",") is not filled; one holding text that is
// no number ("1,234,5") is named as such, so it is mended rather than
// interpolated over.
std::optional<UnfilledField> firstUnfilledField(const MassGrid &masses, const QLocale &locale = QLocale());

}  // namespace kov
