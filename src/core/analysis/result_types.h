#pragma once
// The driving patterns and one stored row of the results table, shared by the
// computations that read results (best widths, chart data, the report) and by
// the database module that stores them.

#include <optional>

namespace kov {

enum class Pattern { AltDireito, AltEsquerdo, Continuo };

// One row of Dados_Kovantel as read back; NULL columns are empty optionals.
struct ResultRow {
  double coletor = 0, largura = 0, altDir = 0, altEsq = 0, continuo = 0, peso = 0;
  std::optional<double> mAltDir, mAltEsq, mCont, mCv;
};

}  // namespace kov
