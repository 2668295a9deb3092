#pragma once
// The field test as one value: the four setup texts, the masses of every tray
// and repetition as typed, and the report's name and notes. The screens stay
// where the user edits the test; they gather this value on demand and hand it
// to the analysis, the files and the command line.

#include "core/setup/setup_validation.h"

#include <QString>
#include <QVector>
#include <optional>

namespace kov {

// The R × N masses of a test as texts, exactly as typed or imported ("" when
// a tray has no value). Repetitions r = 1..R and trays c = 1..N.
class MassGrid {
 public:
  MassGrid() = default;
  MassGrid(int trays, int repetitions);

  int trays() const { return m_trays; }
  int repetitions() const { return m_repetitions; }
  bool isEmpty() const { return m_trays == 0 || m_repetitions == 0; }
  bool contains(int r, int c) const { return r >= 1 && r <= m_repetitions && c >= 1 && c <= m_trays; }

  // The text of repetition r, tray c; empty outside the grid.
  QString text(int r, int c) const;
  // Ignored outside the grid.
  void setText(int r, int c, const QString &text);

  // The tray a file or a field name calls `trayText`: the exact decimal
  // number without sign, blanks or leading zeros ("3" names tray 3, "03" and
  // " 3" name nothing); nothing when no such tray exists.
  std::optional<int> trayNamed(const QString &trayText) const;

  bool operator==(const MassGrid &other) const;
  bool operator!=(const MassGrid &other) const { return !(*this == other); }

 private:
  int m_trays = 0;
  int m_repetitions = 0;
  QVector<QString> m_texts;  // repetition-major: (r - 1) * N + (c - 1)
};

struct FieldTest {
  SetupTexts setup;  // as typed
  MassGrid masses;
  QString name;
  QString notes;
};

}  // namespace kov
