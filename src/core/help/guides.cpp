/*
 * Copies the guides built into the program to the data folder where they are missing. The same
 * name builds both the target path and the resource path, so the two must match exactly.
 */
#include "core/help/guides.h"

#include "core/app/data_folder.h"

namespace kov {

QStringList guideFileNames() {
  return {QStringLiteral("Aspectos teóricos.pdf"),        QStringLiteral("Inserção de dados.pdf"),
          QStringLiteral("Simulação.pdf"),                QStringLiteral("Cadastro do Teste de Campo.pdf"),
          QStringLiteral("Resultado e Gráficos.pdf"),     QStringLiteral("Relatório de Exportação.pdf")};
}

QString guideResource(const QString &fileName) { return QStringLiteral(":/guides/") + fileName; }

bool installGuides(QStringList *failed) {
  bool ok = true;
  for (const QString &name : guideFileNames()) {
    if (DataFolder::installIfMissing(DataFolder::guidePath(name), guideResource(name))) continue;
    // The loop goes on, so one failure does not stop the remaining guides.
    ok = false;
    if (failed) *failed << DataFolder::guidePath(name);
  }
  return ok;
}

}  // namespace kov
