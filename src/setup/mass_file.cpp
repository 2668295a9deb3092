/*
 * Reads a text file of masses and writes its values into a grid through MassImportTarget.
 * TextFileLines detects the encoding from the leading bytes, decodes the whole file and cuts it
 * into lines at construction. A decoding error is only remembered there, as the index of its line,
 * and is thrown when readLine reaches that line. readMassLines skips the header, then takes one
 * tray per line and stops at the first tray number above the collector count, so errors beyond
 * that point do not matter.
 */
#include "setup/mass_file.h"

#include "app/numbers.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <climits>

namespace kov {

namespace {

QString fileLabel(const QString &fileName) { return QStringLiteral("'%1'").arg(fileName); }

QByteArray readAll(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw FileError(QStringLiteral("não foi possível abrir o arquivo %1.").arg(fileLabel(fileName)));
  const QByteArray bytes = file.readAll();
  // readAll returns what it got even when reading fails midway, so only error() tells a partial
  // file from a complete one.
  if (file.error() != QFileDevice::NoError)
    throw FileError(QStringLiteral("não foi possível ler o arquivo %1.").arg(fileLabel(fileName)));
  return bytes;
}

// windows-1252 for Qt builds without ICU: Latin-1 except for 0x80..0x9F.
// The five unassigned bytes map to the control characters of the same value,
// as Windows does.
QString decodeWindows1252(const QByteArray &bytes) {
  static const char16_t high[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // char may be signed; without the cast, bytes from 0x80 up could turn negative and miss the
    // table range.
    const auto b = static_cast<unsigned char>(bytes.at(i));
    // Byte 0x9F takes entry 31, the last one. The other bytes equal their Unicode code points.
    text[i] = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
  }
  return text;
}

QString decodeAnsi(const QByteArray &bytes) {
#ifdef Q_OS_WIN
  // Uses the code page of the running system, so the same bytes can give different text on another
  // machine.
  QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
#else
  // The ANSI code page of a Portuguese Windows system.
  QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
  // A decoder requested by name is invalid when this Qt build does not know the name.
  if (!decoder.isValid()) return decodeWindows1252(bytes);
  return decoder.decode(bytes);
#endif
}

// Position of the first unpaired surrogate, or -1.
qsizetype firstUnpairedSurrogate(const QString &text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate()) {
      if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        // Step over the low half too, or the next round would report it as unpaired.
        ++i;
        continue;
      }
      return i;
    }
    if (ch.isLowSurrogate()) return i;
  }
  return -1;
}

struct Decoded {
  QString text;
  qsizetype errorAt = -1;  // index of the first character that did not decode
};

// Expects the encoding that Detectar_Codificacao found for these bytes, because the 3 or 2 bytes
// of the byte order mark are cut off unchecked. errorAt is an index into the decoded text, not
// into the bytes; it equals the text size when the fault lies behind the last character.
Decoded decode(const QByteArray &bytes, TextEncoding encoding) {
  Decoded out;
  switch (encoding) {
    case TextEncoding::Ansi:
      out.text = decodeAnsi(bytes);
      break;
    case TextEncoding::Utf8: {
      QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom);
      // The mark is already removed, so with ConvertInitialBom a second one stays in the text as a
      // character.
      out.text = decoder.decode(bytes.mid(3));
      // Undecodable bytes come out as replacement characters.
      if (decoder.hasError()) {
        out.errorAt = out.text.indexOf(QChar(QChar::ReplacementCharacter));
        if (out.errorAt < 0) out.errorAt = out.text.size();
      }
      break;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      const QByteArray body = bytes.mid(2);
      // Rounds down: 7 bytes give 3 units, and the odd byte is reported below.
      const qsizetype units = body.size() / 2;
      out.text.resize(units);
      for (qsizetype i = 0; i < units; ++i) {
        const auto b0 = static_cast<unsigned char>(body.at(2 * i));
        const auto b1 = static_cast<unsigned char>(body.at(2 * i + 1));
        out.text[i] = encoding == TextEncoding::Utf16LE ? QChar(char16_t(b0 | (b1 << 8)))
                                                        : QChar(char16_t((b0 << 8) | b1));
      }
      out.errorAt = firstUnpairedSurrogate(out.text);
      // A file that ends in the middle of a character.
      if (out.errorAt < 0 && body.size() % 2 != 0) out.errorAt = out.text.size();
      break;
    }
  }
  return out;
}

}  // namespace

QString encodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    // Leaves the switch because the name depends on the platform, matching the two branches of
    // decodeAnsi.
    case TextEncoding::Ansi: break;
  }
#ifdef Q_OS_WIN
  return QStringLiteral("ANSI");
#else
  return QStringLiteral("windows-1252");
#endif
}

TextEncoding Detectar_Codificacao(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw FileError(QStringLiteral("não foi possível abrir o arquivo %1.").arg(fileLabel(fileName)));
  QByteArray head = file.read(4);
  // Lets b() read a file shorter than a mark, even an empty one, which then counts as ANSI.
  head.append(QByteArray(4 - head.size(), '\0'));  // missing bytes count as 0
  const auto b = [&](int i) { return static_cast<unsigned char>(head.at(i)); };
  if (b(0) == 0xFF && b(1) == 0xFE) return TextEncoding::Utf16LE;
  if (b(0) == 0xFE && b(1) == 0xFF) return TextEncoding::Utf16BE;
  if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return TextEncoding::Utf8;
  // No mark means ANSI, whatever the bytes look like.
  return TextEncoding::Ansi;
}

// Throws FileError when the file cannot be opened or read, but not for bytes that do not decode.
// CR, LF and CR LF each end one line, and a break at the very end adds no empty line:
// "H\r\n1;2\r\n" gives "H" and "1;2".
TextFileLines::TextFileLines(const QString &fileName)
    : m_encoding(Detectar_Codificacao(fileName)) {
  const Decoded decoded = decode(readAll(fileName), m_encoding);
  const QString &text = decoded.text;
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar ch = text.at(i);
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
      // The error belongs to this line when it lies between the line's start and its break.
      if (m_badLine < 0 && decoded.errorAt >= start && decoded.errorAt <= i)
        m_badLine = int(m_lines.size());
      m_lines << text.mid(start, i - start);
      i += (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
               ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // The rest after the last break is a line if it holds text. An error behind the last character
  // needs a line as well, even an empty one, or readLine would never report it.
  if (start < text.size() || (decoded.errorAt >= 0 && m_badLine < 0)) {
    if (m_badLine < 0 && decoded.errorAt >= start) m_badLine = int(m_lines.size());
    m_lines << text.mid(start);
  }
}

bool TextFileLines::readLine(QString &line) {
  if (m_next >= m_lines.size()) return false;
  // Checked before m_next advances, so the bad line is never handed out and calling again throws
  // again. Both indices are 0-based; the message counts from 1.
  if (m_next == m_badLine)
    throw EncodingError(
        QStringLiteral("a linha %1 do arquivo contém bytes que não formam texto %2 válido.")
            .arg(formatGeneral(m_next + 1), encodingName(m_encoding)));
  line = m_lines.at(m_next++);
  return true;
}

// Empty fields are kept so that later ones hold their position: "2;;15" gives "2", "" and "15". A
// comma separates too, so "10,5" becomes two fields.
QStringList splitMassFields(const QString &line) {
  static const QRegularExpression separators(QStringLiteral("[,;\\t]"));
  return line.split(separators);
}

// Returns true when at least one line named a field of the grid. Values are set as lines are read,
// so when a later line throws, setField has already run for the earlier ones.
bool readMassLines(TextFileLines &lines, int collectors, int repetitions, MassImportTarget &grid) {
  QString line;
  if (!lines.readLine(line)) return false;  // the header, whatever it holds

  bool trayFound = false;
  // The entry grid has five repetition columns at most.
  const int lastRepetition = qMin(repetitions, 5);
  while (lines.readLine(line)) {
    const int lineNumber = lines.lineNumber();
    if (line.isEmpty())
      throw FileError(QStringLiteral("a linha %1 está em branco.").arg(formatGeneral(lineNumber)));
    const QStringList fields = splitMassFields(line);
    const QString &trayText = fields.constFirst();
    const std::optional<long long> tray = parseInteger(trayText);
    // Zero and negative numbers pass this test; whether they name a field is left to hasField.
    if (!tray || *tray < INT_MIN || *tray > INT_MAX)
      throw FileError(QStringLiteral("'%1' não é um número de recipiente válido (linha %2).")
                          .arg(trayText, formatGeneral(lineNumber)));
    // Relies on ascending trays: a smaller number after this line is not imported. Lines further
    // down are not looked at, so a blank or undecodable one there raises no error.
    if (*tray > collectors) break;  // the rest of the file is ignored

    for (int r = 1; r <= lastRepetition; ++r) {
      // Asks with the text as written, not the parsed number, so "3" and "03" can get different
      // answers.
      if (!grid.hasField(r, trayText)) continue;
      // Field 0 is the tray, so field r belongs to repetition r. A short line leaves the rest
      // untouched: "3;12" sets only repetition 1, yet tray 3 counts as found.
      if (r < fields.size()) grid.setField(r, trayText, fields.at(r));
      trayFound = true;
    }
  }
  return trayFound;
}

}  // namespace kov
