/*
 * Turns a language into its guides' relative paths and installs the absent ones from the program's
 * built-in resources. One relative path, such as "en/Simulation.pdf", gives both the place on disk
 * and the resource name, so the two trees must keep the same layout.
 */
#include "core/help/guides.h"

#include "core/app/data_folder.h"

namespace kov {

namespace {

// Each guide's file name in every language, in the banners' reading order;
// guides/CMakeLists.txt builds them under the same names.
struct GuideNames {
  const char *pt, *en, *es;
};
constexpr GuideNames kGuides[] = {
    {"Aspectos teóricos.pdf", "Theoretical background.pdf", "Aspectos teóricos.pdf"},
    {"Inserção de dados.pdf", "Entering data.pdf", "Ingreso de datos.pdf"},
    {"Simulação.pdf", "Simulation.pdf", "Simulación.pdf"},
    {"Cadastro do Teste de Campo.pdf", "Setting up the field test.pdf", "Carga del ensayo de campo.pdf"},
    {"Resultado e Gráficos.pdf", "Results and charts.pdf", "Resultados y gráficos.pdf"},
    {"Relatório de Exportação.pdf", "Report and export.pdf", "Informe y exportación.pdf"},
};

}  // namespace

QStringList guideFileNames(const QString &language) {
  QStringList names;
  for (const GuideNames &guide : kGuides) {
    if (language == QLatin1String("en")) names << QStringLiteral("en/") + QString::fromUtf8(guide.en);
    else if (language == QLatin1String("es")) names << QStringLiteral("es/") + QString::fromUtf8(guide.es);
    else names << QString::fromUtf8(guide.pt);
  }
  return names;
}

QString guideResource(const QString &fileName) { return QStringLiteral(":/guides/") + fileName; }

bool installGuides(QStringList *failed, const QString &language) {
  bool ok = true;
  for (const QString &name : guideFileNames(language)) {
    if (DataFolder::installIfMissing(DataFolder::guidePath(name), guideResource(name))) continue;
    // A failure does not end the loop, so the remaining guides are still tried; `failed` is
    // appended to, never cleared.
    ok = false;
    if (failed) *failed << DataFolder::guidePath(name);
  }
  return ok;
}

}  // namespace kov
