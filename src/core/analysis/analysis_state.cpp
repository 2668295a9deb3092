/*
 * Keeps one process-wide profile and set of best widths, created on first call.
 */
#include "core/analysis/analysis_state.h"

namespace kov {

std::vector<double> &Perfil_Medio() {
  static std::vector<double> profile(1000, 0.0);
  return profile;
}

BestWidths &bestWidths() {
  static BestWidths widths;
  return widths;
}

}  // namespace kov
