#pragma once
// Choice of the best widths: for each driving pattern, the strict local minima
// of its CV curve that lie within the CV limit, up to three, widest first.
// Plain computation; the results screen applies the outcome to the simulation
// screen's fields and the database.

#include "core/analysis/result_types.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace kov {

// The three patterns in the order the selection visits them.
inline constexpr std::array<Pattern, 3> kPatterns = {Pattern::AltDireito, Pattern::AltEsquerdo,
                                                     Pattern::Continuo};
int patternIndex(Pattern pattern);

// Design texts of the simulation screen's best-width labels.
QString bestWidthLabelStart(Pattern pattern);

// Best widths in metres, each a width of the table as it stands there (0,75 m
// for three trays of 25 cm, never rounded to a tenth), 0 when not found.
struct BestWidths {
  double Larg_AD1 = 0, Larg_AD2 = 0, Larg_AD3 = 0;
  double Larg_AE1 = 0, Larg_AE2 = 0, Larg_AE3 = 0;
  double Larg_C1 = 0, Larg_C2 = 0, Larg_C3 = 0;
};

// The CV limit as the CV chart holds it: its text and whether any of its
// three switches is on (the limit applies only then).
struct CvLimitSetting {
  QString limitText;
  bool anySwitchOn = false;
};

// The CV limit: none when no switch of the CV chart is on or the limit text is
// empty; otherwise the number in the text, written with "." or "," in any
// locale (ConversionError when it is not a finite number).
std::optional<double> cvLimit(const QString &limitText, bool anySwitchOn);

// The table as displayed, for width indices w = 1..rows: index w - 1 holds
// row w. CVs are the rounded values of the cells (NaN for an undefined CV).
struct CvCurves {
  QVector<double> largura;
  std::array<QVector<double>, 3> cv;  // by patternIndex
  int rows() const { return largura.size(); }
};

// One best width, in the order found (w from rows - 1 down to 2, patterns in
// the order of kPatterns). Only ranks 1..3 are listed. The results screen
// applies the finds one by one: the label, the width field for rank 1, the
// shared value, the database.
struct BestWidthFind {
  Pattern pattern = Pattern::AltDireito;
  int rank = 0;       // 1..3
  double width = 0;   // metres, as in the table
  double value = 0;   // Larg_AD1 .. Larg_C3: the same table width
  QString text;       // the width in the general form, for the width field
  QString label;      // the pattern's label once this width is added
};

struct BestWidthSelection {
  QVector<BestWidthFind> finds;
  // Final label texts, completed with "00" for the missing widths, e.g.
  // "Largura A. Direito: 2; 00; 00".
  std::array<QString, 3> labels;
};

// Chooses the best widths of the curves. The limit text is read only when there
// is a width to test (rows >= 3); a text that is not a number then raises
// ConversionError. A NaN CV is never a minimum and never lets a neighbour be
// one, since every comparison with it fails.
BestWidthSelection selectBestWidths(const CvCurves &curves, const QString &limitText,
                                    bool anySwitchOn);

// The value Larg_AD1 .. Larg_C3 of a pattern and rank (1..3).
double &bestWidthValue(BestWidths &values, Pattern pattern, int rank);

// Completes a label after its pattern's last find: absent entries read "00".
QString completeLabel(const QString &label, int counter);

}  // namespace kov
