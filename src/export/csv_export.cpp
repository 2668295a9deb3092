/*
 * Builds the two CSV exports as bytes in memory and writes finished bytes to disk. The collected
 * data is UTF-8 behind a byte order mark, while the results go through encodeAnsi: the system code
 * page on Windows, a Windows-1252 table elsewhere. Both builders put in the CRLF line ends
 * themselves, so writeFileBytes opens the file without text translation. It returns only after a
 * complete write and throws FileError otherwise.
 */
#include "export/csv_export.h"

#include "app/errors.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace kov {

namespace {

const QByteArray kCrLf("\r\n");

#ifndef Q_OS_WIN
// Windows-1252 bytes 0x80..0x9F and the characters they stand for. The five
// bytes Windows leaves undefined map to the C1 controls of the same value, as
// Windows' own conversion does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ASCII and 0xA0..0xFF have the same value in both sets. The rest is found by its place in the
// table: U+20AC is at index 0 and gives 0x80.
char cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return char(0x80 + i);
  return '?';
}
#endif

}  // namespace

QByteArray encodeAnsi(const QString &text) {
#ifdef Q_OS_WIN
  // The system's ANSI code page; Windows writes "?" for what it cannot represent.
  QStringEncoder encoder(QStringConverter::System);
  return encoder.encode(text);
#else
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isSurrogate()) {
      // A character beyond the 16-bit range is one "?", not two.
      if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
      out += '?';
    } else {
      out += cp1252Byte(c.unicode());
    }
  }
  return out;
#endif
}

QByteArray collectedDataCsv(int collectors, int repetitions, const MassTextLookup &massText) {
  QString text = QStringLiteral("Coletores");
  for (int k = 1; k <= repetitions; ++k) text += QStringLiteral(";Repeti") + QString::number(k);
  text += QStringLiteral("\r\n");
  for (int j = 1; j <= collectors; ++j) {
    text += QString::number(j);
    // The lookup takes the repetition first, then the collector. A mass without text still gets
    // its separator, so later columns do not shift: tray 3 with only the second repetition filled
    // gives "3;;" and that text.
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
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(bytes) == bytes.size() && file.flush();
  if (written) {
    file.close();
    // Closing can fail as well, so the error is read once more before the write counts as done.
    if (file.error() == QFileDevice::NoError) return;
  }
  throw FileError(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta "
                                 "existe e permite gravação e se o arquivo não está aberto em "
                                 "outro programa.\n(%2)")
                      .arg(QDir::toNativeSeparators(path), file.errorString()));
}

}  // namespace kov
