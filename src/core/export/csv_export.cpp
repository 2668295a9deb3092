/*
 * Builds the two CSV exports in memory and writes bytes to disk in a separate step. Both use
 * semicolons and CRLF line ends, but collectedDataCsv gives UTF-8 with a byte-order mark and
 * resultsCsv the ANSI code page without one. A failed write reaches the caller as FileError.
 */
#include "core/export/csv_export.h"

#include "core/app/errors.h"
#include "core/app/file_save.h"

#include <QDir>

namespace kov {

namespace {

const QByteArray kCrLf("\r\n");

}  // namespace

QByteArray collectedDataCsv(const MassGrid &masses) {
  const int collectors = masses.trays();
  const int repetitions = masses.repetitions();
  QString text = QStringLiteral("Coletores");
  for (int k = 1; k <= repetitions; ++k) text += QStringLiteral(";Repeti") + QString::number(k);
  text += QStringLiteral("\r\n");
  for (int j = 1; j <= collectors; ++j) {
    text += QString::number(j);
    // Repetition comes before tray in text(k, j), both counted from 1, while the file has trays as
    // rows.
    for (int k = 1; k <= repetitions; ++k)
      text += QLatin1Char(';') + masses.text(k, j);
    text += QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray resultsCsv(const QVector<OverlapRow> &rows) {
  QByteArray out = encodeAnsi(QStringLiteral(
      "Coletor;Largura de Aplicação;Alternado Direito;Alternado Esquerdo;Contínuo;Peso"));
  out += kCrLf;
  for (const OverlapRow &row : rows) {
    QStringList fields;
    for (const QString &text : row.texts) fields << text;
    out += encodeAnsi(fields.join(QLatin1Char(';')));
    out += kCrLf;
  }
  return out;
}

void writeFileBytes(const QString &path, const QByteArray &bytes) {
  QString reason;
  if (saveFileAtomically(path, bytes, &reason)) return;
  // Both values go in through one arg call, so a path that contains %2 is not taken for the second
  // place marker.
  throw FileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta "
                                 "existe e permite gravação e se o arquivo não está aberto em "
                                 "outro programa.\n(%2)")
                      .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace kov
