#pragma once
// Field layout planner logic: checks the five inputs, marks every tray position
// of a proposed row as laid, tyre track or to be interpolated, and writes the
// three totals. No widgets here: the planner window passes the texts in and
// draws what comes back.

#include <QLocale>
#include <QString>
#include <QVector>
#include <optional>

namespace kov {

// Largest number of positions the planner draws. Each position is two widgets
// on the strip; beyond this the strip is unusable and the window slow.
inline constexpr int kMaxLayoutPositions = 2000;

// Texts of the five planner fields, as typed.
struct LayoutInputs {
  QString totalWidth;    // W, metres, whole number
  QString trayWidth;     // C, metres, decimal
  QString trackTrays;    // u, positions per tyre track, whole number
  QString machineTrays;  // r, positions under the machine, whole number
  QString skippedTrays;  // o, positions skipped between two laid trays, whole number
};

// The inputs as numbers once they passed the checks. The counts are whole
// numbers kept as doubles, so "3,0" reads as 3 and a huge count cannot overflow.
struct LayoutValues {
  double totalWidth = 0;
  double trayWidth = 0;
  double trackTrays = 0;
  double machineTrays = 0;
  double skippedTrays = 0;
};

// Either the values or the notice to show; nothing is drawn or cleared when a
// notice is returned.
struct LayoutCheck {
  std::optional<LayoutValues> values;
  QString notice;
};

// Runs the checks in the order the user is told about them. A text that is not a
// finite number raises ConversionError naming the text. Counts are refused
// when negative or when they do not fit on the row: at least one position,
// the trays under the machine and a tyre track on either side within it.
LayoutCheck checkLayoutInputs(const LayoutInputs &inputs, const QLocale &locale = QLocale());

enum class TrayState { None, Laid, TyreTrack, Interpolated };

struct LayoutPlan {
  // State of positions 1..N at index 0..N-1 (never None once planned).
  QVector<TrayState> states;
  QString meanPerMetreText;  // "Média de Coletores Por Metro: ..."
  QString totalText;         // "Total de Coletores: ..."
  QString usedText;          // "Total de Coletores Usados: ..."

  int positions() const { return int(states.size()); }
  TrayState stateAt(int position) const { return states.at(position - 1); }
};

// Plans the row for checked values (the number of positions is within
// kMaxLayoutPositions). Texts use the locale's number format.
LayoutPlan planLayout(const LayoutValues &values, const QLocale &locale = QLocale());

}  // namespace kov
