#pragma once
// Values of the analysis that other screens read: the mean profile and the
// nine best widths of the last selection.

#include <vector>

namespace kov {

// Element c (1..N) = mean mass of collector c per repetition and per pass.
// Element 0 is unused. Sized from N by each computation (at least 1000
// elements, so that earlier values past N remain as before).
std::vector<double> &Perfil_Medio();

// Best widths in metres, one decimal, 0 when not found.
struct BestWidths {
  double Larg_AD1 = 0, Larg_AD2 = 0, Larg_AD3 = 0;
  double Larg_AE1 = 0, Larg_AE2 = 0, Larg_AE3 = 0;
  double Larg_C1 = 0, Larg_C2 = 0, Larg_C3 = 0;
};
BestWidths &bestWidths();

}  // namespace kov
