#include "core/export/csv_export.h"

#include "core/app/errors.h"
#include "core/app/file_save.h"

#include <QDir>

namespace kov {

namespace {

const QByteArray kCrLf("\r\n");

}  // namespace

QByteArray collectedDataCsv(int collectors, int repetitions, const MassTextLookup &massText) {
  QString text = QStringLiteral("Coletores");
  for (int k = 1; k <= repetitions; ++k) text += QStringLiteral(";Repeti") + QString::number(k);
  text += QStringLiteral("\r\n");
  for (int j = 1; j <= collectors; ++j) {
    text += QString::number(j);
    for (int k = 1; k <= repetitions; ++k)
      text += QLatin1Char(';') + massText(k, j).value_or(QString());
    text += QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray resultsCsv(int rows, const ResultCellLookup &cell) {
  QByteArray out = encodeAnsi(QStringLiteral(
      "Coletor;Largura de Aplicação;Alternado Direito;Alternado Esquerdo;Contínuo;Peso"));
  out += kCrLf;
  for (int i = 1; i <= rows; ++i) {
    QStringList fields;
    for (int c = 0; c < kResultColumnCount; ++c)
      fields << cell(i, ResultColumn(c)).value_or(QString());
    out += encodeAnsi(fields.join(QLatin1Char(';')));
    out += kCrLf;
  }
  return out;
}

void writeFileBytes(const QString &path, const QByteArray &bytes) {
  QString reason;
  if (saveFileAtomically(path, bytes, &reason)) return;
  throw FileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta "
                                 "existe e permite gravação e se o arquivo não está aberto em "
                                 "outro programa.\n(%2)")
                      .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace kov
