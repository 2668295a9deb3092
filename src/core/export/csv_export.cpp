/*
 * Builds the two CSV exports in memory as finished bytes, then writes bytes to disk in a separate
 * step. The encodings differ: collected masses become UTF-8 in one conversion at the end, while
 * results are encoded line by line with encodeAnsi. The writer adds nothing of its own, so
 * encoding, byte-order mark and line ends must already be in the bytes it is given.
 */
#include "core/export/csv_export.h"

#include "core/app/errors.h"
#include "core/app/file_save.h"

#include <QCoreApplication>
#include <QDir>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::export)
};

const QByteArray kCrLf("\r\n");

}  // namespace

QString collectedDataFileName() { return Texts::tr("DadosColetados.csv"); }

QString resultsFileName() { return Texts::tr("Resultados.csv"); }

// Repetitions and collectors both count from 1, and masses.text takes the repetition first. With
// two repetitions the header is "Coletores;Repeti1;Repeti2", and a collector without masses gives
// "1;;".
QByteArray collectedDataCsv(const MassGrid &masses) {
  const int collectors = masses.trays();
  const int repetitions = masses.repetitions();
  // The titles in the program's language; the import skips the first line,
  // so a file reads back in any language.
  QString text = Texts::tr("Coletores");
  //: The start of a repetition's column title: "Repeti1", "Repeti2"...
  const QString repetition = Texts::tr("Repeti");
  for (int k = 1; k <= repetitions; ++k) text += QLatin1Char(';') + repetition + QString::number(k);
  text += QStringLiteral("\r\n");
  for (int j = 1; j <= collectors; ++j) {
    text += QString::number(j);
    for (int k = 1; k <= repetitions; ++k)
      text += QLatin1Char(';') + masses.text(k, j);
    text += QStringLiteral("\r\n");
  }
  // The mark is put in front as raw bytes after the conversion, so it is not encoded a second
  // time.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray resultsCsv(const QVector<OverlapRow> &rows) {
  // These titles must stay in the order of the cells in row.texts, which are written below by
  // position.
  const QStringList titles{Texts::tr("Coletor"),           Texts::tr("Largura de Aplicação"),
                           Texts::tr("Alternado Direito"), Texts::tr("Alternado Esquerdo"),
                           Texts::tr("Contínuo"),          Texts::tr("Peso")};
  QByteArray out = encodeAnsi(titles.join(QLatin1Char(';')));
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
  // On failure `reason` holds the detail shown in brackets at the end of the message.
  if (saveFileAtomically(path, bytes, &reason)) return;
  throw FileError(Texts::tr("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta "
                            "existe e permite gravação e se o arquivo não está aberto em "
                            "outro programa.\n(%2)")
                      .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace kov
