/*
 * Turns a delimited text file into masses in a grid. The file is read and decoded whole when a
 * TextFileLines is built, which also records the first line that cannot be read; nothing is thrown
 * for that line until readLine reaches it, so the lines before it still arrive. readMassLines then
 * drives the work: it pulls one line at a time, cuts it with splitMassFields, checks the leading
 * tray number and hands the fields after it to the grid.
 */
#include "core/setup/mass_file.h"

#include "core/app/file_access.h"
#include "core/app/numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <climits>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};

QString fileLabel(const QString &fileName) { return QStringLiteral("'%1'").arg(printableExcerpt(fileName, 200)); }

QByteArray readAll(const QString &fileName) {
  const WholeFile file = readWholeFile(fileName, kMaxMassFileBytes);
  // Tested before ok() so that an oversized file gets its own message; the 50 MB in it is written
  // out and has to follow kMaxMassFileBytes.
  if (file.tooLarge)
    throw FileError(Texts::tr("o arquivo %1 tem mais de 50 MB e não é um arquivo de massas.")
                        .arg(fileLabel(fileName)));
  if (!file.ok())
    throw FileError(Texts::tr("não foi possível abrir o arquivo %1: %2.")
                        .arg(fileLabel(fileName), systemReason(file.error)));
  return file.bytes;
}

}  // namespace

TextEncoding Detectar_Codificacao(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    // Asked again for the reason, which QFile gives only in English.
    const int error = readWholeFile(fileName, 0).error;
    throw FileError(Texts::tr("não foi possível abrir o arquivo %1: %2.")
                        .arg(fileLabel(fileName), systemReason(error != 0 ? error : EIO)));
  }
  return encodingFromMark(file.read(4));
}

TextFileLines::TextFileLines(const QString &fileName) {
  const QByteArray bytes = readAll(fileName);
  m_encoding = encodingFromMark(QByteArrayView(bytes).first(qMin<qsizetype>(4, bytes.size())));
  // The byte-order mark is not part of the text.
  const DecodedText decoded =
      decodeText(QByteArrayView(bytes).sliced(qMin(markLength(m_encoding), bytes.size())), m_encoding);
  const QString &text = decoded.text;
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar ch = text.at(i);
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
      if (m_badLine < 0 && decoded.errorAt >= start && decoded.errorAt <= i)
        m_badLine = int(m_lines.size());
      m_lines << text.mid(start, i - start);
      // Stepping over one character of a CR LF would leave the LF to add an empty line, which
      // readMassLines can refuse as blank.
      i += (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
               ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // Text after the last break is a line of its own. An error at the very end, with no text after
  // the break, adds a line too, though an empty one, so that readLine has an entry to throw at
  // instead of reporting the end of the file.
  if (start < text.size() || (decoded.errorAt >= 0 && m_badLine < 0)) {
    if (m_badLine < 0 && decoded.errorAt >= start) m_badLine = int(m_lines.size());
    m_lines << text.mid(start);
  }
  // Only lines before a decoding error are searched for NUL, so m_badLine stays the earliest
  // unreadable line whichever cause comes first.
  const int lastReadable = m_badLine < 0 ? int(m_lines.size()) : m_badLine;
  for (int i = 0; i < lastReadable; ++i)
    if (m_lines.at(i).contains(QChar(0))) {
      m_badLine = i;
      m_badLineHasNul = true;
      break;
    }
}

bool TextFileLines::readLine(QString &line) {
  if (m_next >= m_lines.size()) return false;
  // m_next does not advance before a throw, so another call throws for the same line again.
  if (m_next == m_badLine && m_badLineHasNul)
    throw EncodingError(
        m_encoding == TextEncoding::Utf16LE || m_encoding == TextEncoding::Utf16BE
            ? Texts::tr("a linha %1 do arquivo contém o caractere nulo, que não ocorre em texto.")
                  .arg(formatGeneral(m_next + 1))
            : Texts::tr("a linha %1 do arquivo contém bytes nulos, que não ocorrem em texto %2; se o "
                        "arquivo está em UTF-16, grave-o com a marca de ordem de bytes (BOM) ou em UTF-8.")
                  .arg(formatGeneral(m_next + 1), encodingName(m_encoding)));
  if (m_next == m_badLine)
    throw EncodingError(
        Texts::tr("a linha %1 do arquivo contém bytes que não formam texto %2 válido.")
            .arg(formatGeneral(m_next + 1), encodingName(m_encoding)));
  line = m_lines.at(m_next++);
  return true;
}

QStringList splitMassFields(const QString &line) {
  if (!line.contains(QLatin1Char(';')) && !line.contains(QLatin1Char('\t'))) return line.split(QLatin1Char(','));
  // Split by hand at both marks: a pattern match costs more than the rest of
  // reading a line.
  QStringList fields;
  qsizetype start = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar ch = line.at(i);
    if (ch == QLatin1Char(';') || ch == QLatin1Char('\t')) {
      fields << line.mid(start, i - start);
      start = i + 1;
    }
  }
  // What follows the last mark is a field even when empty: "3;12;" gives 3, 12 and an empty text.
  // The list therefore has at least one entry, which readMassLines needs for its constFirst().
  fields << line.mid(start);
  return fields;
}

bool readMassLines(TextFileLines &lines, MassGrid &grid, MassFileExtent *extent) {
  QString line;
  if (!lines.readLine(line)) return false;  // the header, whatever it holds

  bool trayFound = false;
  bool pastGrid = false;
  const int lastRepetition = qMin(grid.repetitions(), 5);
  while (lines.readLine(line)) {
    const int lineNumber = lines.lineNumber();
    if (line.isEmpty()) {
      if (pastGrid) continue;
      throw FileError(Texts::tr("a linha %1 está em branco.").arg(formatGeneral(lineNumber)));
    }
    const QStringList fields = splitMassFields(line);
    const QString &trayText = fields.constFirst();
    const std::optional<long long> tray = parseInteger(trayText);
    if (!tray || *tray < INT_MIN || *tray > INT_MAX) {
      if (pastGrid) continue;
      throw FileError(Texts::tr("'%1' não é um número de recipiente válido (linha %2).")
                          .arg(printableExcerpt(trayText), formatGeneral(lineNumber)));
    }
    if (extent) {
      extent->trays = qMax(extent->trays, int(*tray));
      // Searches from the right, no lower than the count already recorded: "3;12,5;13;;" has five
      // fields, 4 and 3 are blank, so field 2 makes repetitions 2.
      for (int f = int(fields.size()) - 1; f > extent->repetitions; --f)
        if (!fields.at(f).trimmed().isEmpty()) {
          extent->repetitions = f;
          break;
        }
    }
    // Stays set once reached, so a later line with a smaller tray number is still measured but no
    // longer written.
    if (*tray > grid.trays()) pastGrid = true;
    if (pastGrid) {
      if (extent) continue;
      break;  // the rest of the file is ignored
    }

    const std::optional<int> c = grid.trayNamed(trayText);
    if (!c) continue;
    for (int r = 1; r <= lastRepetition; ++r) {
      if (r < fields.size()) grid.setText(r, *c, fields.at(r));
      trayFound = true;
    }
  }
  return trayFound;
}

}  // namespace kov
