// The words assistive technology reads for the profile and CV charts: what is
// plotted, its range and extremes, and the best widths, with numbers in the
// user's locale.

#include "core/charts/chart_description.h"

#include <QtTest>
#include <cmath>

using namespace kov;

namespace {

// Takes the width directly, so it need not be half the tray number. The best-width fields stay
// unset, which is why the one-bar case reads "nenhuma" for every pattern.
ResultRow row(double largura, double cvd, double cve, double cvc, double peso) {
  ResultRow r;
  r.largura = largura;
  r.altDir = cvd;
  r.altEsq = cve;
  r.continuo = cvc;
  r.peso = peso;
  return r;
}

// Four widths 0,25 m apart; the best widths stored as the results screen
// stores them, unrounded, in the rows of ranks 1 and 2.
QVector<ResultRow> fourRows() {
  // An undefined CV. It fills the whole Alternado Esquerdo column, and no best width is set for
  // that pattern, so its entry must read "nenhuma" and no "nan" may reach the text.
  const double nan = std::nan("");
  // The values are picked for their edges: 12.75 g occurs at 0.5 m and 0.75 m, so the first must
  // win; 1.125 is an exact tie and gives 1.12, where rounding half up would give 1.13; 12.346 must
  // shorten to 12.35.
  QVector<ResultRow> rows = {row(0.25, 0, nan, 0, 2.5), row(0.5, 12.346, nan, 9.5, 12.75),
                             row(0.75, 8.1, nan, 9.5, 12.75), row(1, 15, nan, 20.25, 1.125)};
  // The row holding a best width gives its rank, not its position: rows[0] is the 0.25 m row, yet
  // its mark points at 0.75 m. The CV quoted must therefore come from the row of that width, 8.1
  // from rows[2], not 0 from rows[0].
  rows[0].mAltDir = 0.75;
  rows[1].mAltDir = 0.5;
  rows[0].mCont = 0.5;
  return rows;
}

}  // namespace

class TstChartDescription : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void profileChart_data();
  void profileChart();
  void cvChart_data();
  void cvChart();
};

void TstChartDescription::profileChart_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QVector<ResultRow>>("rows");
  QTest::addColumn<QString>("description");
  // The tallest and lowest bars are the first of equal ones; masses are
  // rounded as the table rounds them, ties to even.
  QTest::newRow("pt_BR") << "pt_BR" << fourRows()
                         << "Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m), 4 barras "
                            "de 0,25 m a 1 m. Maior massa: 12,75 g a 0,5 m. Menor massa: 1,12 g a 1 m. Melhores "
                            "larguras: Alternado Direito 0,75 m e 0,5 m; Alternado Esquerdo nenhuma; Contínuo 0,5 m.";
  // Only the decimal mark follows the locale; the words stay Portuguese.
  QTest::newRow("en_US") << "en_US" << fourRows()
                         << "Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m), 4 barras "
                            "de 0.25 m a 1 m. Maior massa: 12.75 g a 0.5 m. Menor massa: 1.12 g a 1 m. Melhores "
                            "larguras: Alternado Direito 0.75 m e 0.5 m; Alternado Esquerdo nenhuma; Contínuo 0.5 m.";
  // A single bar takes the singular and "em" in place of a range, and is both the largest and the
  // smallest mass.
  QTest::newRow("one bar") << "pt_BR" << QVector<ResultRow>{row(0.25, 0, 0, 0, 3)}
                           << "Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m), 1 barra "
                              "em 0,25 m. Maior massa: 3 g a 0,25 m. Menor massa: 3 g a 0,25 m. Melhores larguras: "
                              "Alternado Direito nenhuma; Alternado Esquerdo nenhuma; Contínuo nenhuma.";
  // Without rows the text stops at "sem dados", with no extremes and no best widths.
  QTest::newRow("no rows") << "pt_BR" << QVector<ResultRow>()
                           << "Gráfico de barras do perfil médio de distribuição: massa (g) por distância (m), sem "
                              "dados.";
}

void TstChartDescription::profileChart() {
  QFETCH(QString, locale);
  QFETCH(QVector<ResultRow>, rows);
  QFETCH(QString, description);
  QCOMPARE(profileChartDescription(rows, QLocale(locale)), description);
}

// There is no column for the rows, since every case describes fourRows().
void TstChartDescription::cvChart_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<std::optional<Pattern>>("suggested");
  QTest::addColumn<QString>("description");
  // Each best width with the pattern's CV there, as the table shows it.
  QTest::newRow("pt_BR, no switch")
      << "pt_BR" << std::optional<Pattern>()
      << "Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m), de 0,25 m a 1 m: uma linha "
         "para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo. Nenhuma sugestão de largura marcada. "
         "Melhores larguras: Alternado Direito 0,75 m (CV 8,1%) e 0,5 m (CV 12,35%); Alternado Esquerdo nenhuma; "
         "Contínuo 0,5 m (CV 9,5%).";
  // The switched-on pattern changes only the sentence on marked suggestions; the best widths of
  // all three patterns are still listed.
  QTest::newRow("en_US, Contínuo")
      << "en_US" << std::optional<Pattern>(Pattern::Continuo)
      << "Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m), de 0.25 m a 1 m: uma linha "
         "para cada percurso, Alternado Direito, Alternado Esquerdo e Contínuo. Sugestões de largura marcadas: "
         "Contínuo. Melhores larguras: Alternado Direito 0.75 m (CV 8.1%) e 0.5 m (CV 12.35%); Alternado Esquerdo "
         "nenhuma; Contínuo 0.5 m (CV 9.5%).";
}

void TstChartDescription::cvChart() {
  QFETCH(QString, locale);
  QFETCH(std::optional<Pattern>, suggested);
  QFETCH(QString, description);
  QCOMPARE(cvChartDescription(fourRows(), suggested, QLocale(locale)), description);
  // With no rows the text is the same whether or not a pattern is switched on.
  QCOMPARE(cvChartDescription({}, suggested, QLocale(locale)),
           QStringLiteral("Gráfico de linhas do coeficiente de variação (%) por largura de aplicação (m), sem dados."));
}

QTEST_GUILESS_MAIN(TstChartDescription)
#include "tst_chart_description.moc"
