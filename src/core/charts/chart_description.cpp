#include "core/charts/chart_description.h"

#include "core/analysis/best_widths.h"
#include "core/app/numbers.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::charts)
};

QString patternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return Texts::tr("Alternado Direito");
    case Pattern::AltEsquerdo: return Texts::tr("Alternado Esquerdo");
    case Pattern::Continuo: return Texts::tr("Contínuo");
  }
  return QString();
}

// Distances and masses with two decimals, as the results table rounds them.
QString metres(double value, const QLocale &locale) { return formatGeneral(roundTo(value, 2), locale) + QStringLiteral(" m"); }
QString grams(double value, const QLocale &locale) { return formatGeneral(roundTo(value, 2), locale) + QStringLiteral(" g"); }
QString percent(double value, const QLocale &locale) { return formatGeneral(roundTo(value, 2), locale) + QStringLiteral("%"); }

// "a", "a e b", "a, b e c".
QString spokenList(const QStringList &items) {
  if (items.size() <= 1) return items.value(0);
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + Texts::tr(" e ") +
         items.constLast();
}

struct Extreme {
  int row = -1;  // none when every value is undefined
  double value = 0;
};

// The first row holding the lowest (or highest) finite value.
template <typename Value>
Extreme extremeOf(const QVector<ResultRow> &rows, Value value, bool highest) {
  // Strict comparison keeps the first of equal values: 5, 8, 8 with highest set gives row 1. A
  // negative row means nothing is found yet, so a value of 0 or below can also be the first one
  // taken.
  Extreme found;
  for (int i = 0; i < rows.size(); ++i) {
    const double v = value(rows[i]);
    // A NaN taken as the first value would stay, since each later comparison with it is false.
    if (!std::isfinite(v)) continue;
    if (found.row < 0 || (highest ? v > found.value : v < found.value)) found = {i, v};
  }
  return found;
}

// "de 0,25 m a 2,5 m" over the finite positions of the rows.
QString positionRange(const QVector<ResultRow> &rows, const QLocale &locale) {
  const auto largura = [](const ResultRow &r) { return r.largura; };
  const Extreme first = extremeOf(rows, largura, false);
  const Extreme last = extremeOf(rows, largura, true);
  if (first.row < 0) return QString();
  if (first.value == last.value) return Texts::tr("em %1").arg(metres(first.value, locale));
  return Texts::tr("de %1 a %2").arg(metres(first.value, locale), metres(last.value, locale));
}

double cvOf(const ResultRow &r, Pattern pattern) {
  return pattern == Pattern::AltDireito ? r.altDir : pattern == Pattern::AltEsquerdo ? r.altEsq : r.continuo;
}

// The best widths the rows store for each pattern (ranks 1 to 3, widest first),
// with the digits the table gives them, as they are shown elsewhere; with
// `withCv`, each followed by the pattern's CV at that width.
QString bestWidthsSentence(const QVector<ResultRow> &rows, bool withCv, const QLocale &locale) {
  QStringList parts;
  for (Pattern pattern : kPatterns) {
    QStringList widths;
    for (const ResultRow &r : rows) {
      const std::optional<double> &w = pattern == Pattern::AltDireito    ? r.mAltDir
                                       : pattern == Pattern::AltEsquerdo ? r.mAltEsq
                                                                         : r.mCont;
      if (!w) continue;
      QString text = formatGeneral(*w, locale) + QStringLiteral(" m");
      // A best width is one of the table's widths, stored as it is.
      const auto at = std::find_if(rows.begin(), rows.end(), [&w](const ResultRow &row) { return row.largura == *w; });
      if (withCv && at != rows.end() && std::isfinite(cvOf(*at, pattern)))
        text += QStringLiteral(" (CV %1)").arg(percent(cvOf(*at, pattern), locale));
      widths << text;
    }
    parts << patternName(pattern) + QLatin1Char(' ') +
                 (widths.isEmpty() ? Texts::tr("nenhuma") : spokenList(widths));
  }
  return Texts::tr("Melhores larguras: %1.").arg(parts.join(QStringLiteral("; ")));
}

}  // namespace

QString profileChartDescription(const QVector<ResultRow> &rows, const QLocale &locale) {
  const QString chart = Texts::tr("Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m)");
  if (rows.isEmpty()) return chart + Texts::tr(", sem dados.");
  QStringList sentences;
  const QString bars = rows.size() == 1 ? Texts::tr("1 barra") : Texts::tr("%1 barras").arg(rows.size());
  sentences << chart + QStringLiteral(", ") + bars + QLatin1Char(' ') + positionRange(rows, locale) + QLatin1Char('.');
  const auto peso = [](const ResultRow &r) { return r.peso; };
  const Extreme most = extremeOf(rows, peso, true);
  const Extreme least = extremeOf(rows, peso, false);
  if (most.row >= 0) {
    sentences << Texts::tr("Maior massa: %1 a %2.")
                     .arg(grams(most.value, locale), metres(rows[most.row].largura, locale));
    sentences << Texts::tr("Menor massa: %1 a %2.")
                     .arg(grams(least.value, locale), metres(rows[least.row].largura, locale));
  }
  sentences << bestWidthsSentence(rows, false, locale);
  return sentences.join(QLatin1Char(' '));
}

QString cvChartDescription(const QVector<ResultRow> &rows, std::optional<Pattern> suggested, const QLocale &locale) {
  const QString chart =
      Texts::tr("Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m)");
  if (rows.isEmpty()) return chart + Texts::tr(", sem dados.");
  QStringList sentences;
  sentences << chart + QStringLiteral(", ") + positionRange(rows, locale) +
                   Texts::tr(": uma linha para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo.");
  sentences << (suggested ? Texts::tr("Sugestões de largura marcadas: %1.").arg(patternName(*suggested))
                          : Texts::tr("Nenhuma sugestão de largura marcada."));
  sentences << bestWidthsSentence(rows, true, locale);
  return sentences.join(QLatin1Char(' '));
}

}  // namespace kov
