#include "core/analysis/best_widths.h"

#include "core/app/errors.h"
#include "core/app/numbers.h"

#include <QCoreApplication>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::analysis)
};
}  // namespace

int patternIndex(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return 0;
    case Pattern::AltEsquerdo: return 1;
    case Pattern::Continuo: return 2;
  }
  return 0;
}

QString bestWidthLabelStart(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return Texts::tr("Largura A. Direito: ");
    case Pattern::AltEsquerdo: return Texts::tr("Largura A. Esquerdo: ");
    case Pattern::Continuo: return Texts::tr("Largura Contínuo: ");
  }
  return {};
}

std::optional<double> cvLimit(const QString &limitText, bool anySwitchOn) {
  if (!anySwitchOn || limitText.isEmpty()) return std::nullopt;
  // The limit field takes "." and "," as the decimal fields do.
  if (auto limit = parseDecimalField(limitText)) return limit;
  throw ConversionError(Texts::tr("'%1' não é um número válido.").arg(limitText));
}

QString completeLabel(const QString &label, int counter) {
  switch (counter) {
    case 0: return label + QStringLiteral("00; 00; 00");
    case 1: return label + QStringLiteral("; 00; 00");
    case 2: return label + QStringLiteral("; 00");
    default: return label;
  }
}

double &bestWidthValue(BestWidths &values, Pattern pattern, int rank) {
  // The returned reference points into `values`, so assigning to it sets the field; a rank outside
  // 1 to 3 would index past the table.
  double *fields[3][3] = {{&values.Larg_AD1, &values.Larg_AD2, &values.Larg_AD3},
                          {&values.Larg_AE1, &values.Larg_AE2, &values.Larg_AE3},
                          {&values.Larg_C1, &values.Larg_C2, &values.Larg_C3}};
  return *fields[patternIndex(pattern)][rank - 1];
}

BestWidthSelection selectBestWidths(const CvCurves &curves, const QString &limitText,
                                    bool anySwitchOn) {
  BestWidthSelection result;
  for (Pattern p : kPatterns) result.labels[patternIndex(p)] = bestWidthLabelStart(p);
  std::array<int, 3> found{};  // minima per pattern, also past the third

  const int rows = curves.rows();
  if (rows >= 3) {
    const std::optional<double> limit = cvLimit(limitText, anySwitchOn);
    const QLocale locale;
    // Widest first; the narrowest and the widest width have only one
    // neighbour and are never chosen.
    for (int w = rows - 1; w >= 2; --w) {
      for (Pattern p : kPatterns) {
        const int i = patternIndex(p);
        const QVector<double> &cv = curves.cv[i];
        const double cur = cv[w - 1], prev = cv[w - 2], next = cv[w];
        const bool withinLimit = !limit || cur <= *limit;
        if (!(prev > cur && next > cur && withinLimit)) continue;
        const int rank = ++found[i];
        if (rank > 3) continue;
        // The table's width with the digits it has: rounded to a tenth, three
        // trays of 25 cm (0,75 m) would be simulated at 0,8 m, no width of
        // the table and not the CV it was chosen for.
        const double x = curves.largura[w - 1];
        const QString t = formatGeneral(x, locale);
        result.labels[i] += rank == 1 ? t : QStringLiteral("; ") + t;
        result.finds.append({p, rank, x, x, t, result.labels[i]});
      }
    }
  }
  for (Pattern p : kPatterns) {
    const int i = patternIndex(p);
    result.labels[i] = completeLabel(result.labels[i], found[i]);
  }
  return result;
}

}  // namespace kov
