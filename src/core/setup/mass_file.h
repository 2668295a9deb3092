#pragma once
// Text files of collected masses: one header line, then one line per tray with
// the tray number and the masses of its repetitions. The line reader and the
// field splitting are shared by every reader of such files (the mass import
// and the comparison layers of the simulation).

#include "core/app/text_encoding.h"
#include "core/setup/field_test.h"

#include <QString>
#include <QStringList>

namespace kov {

// Larger files of masses are refused before they are read, as test files are:
// 1000 trays of five repetitions take some 100 kB.
inline constexpr qint64 kMaxMassFileBytes = 50 * 1024 * 1024;

// The encoding of a file from its first four bytes (encodingFromMark): FF FE
// -> UTF-16 LE, FE FF -> UTF-16 BE, EF BB BF -> UTF-8, anything else (also
// UTF-8 without a mark) -> the 8-bit ANSI code page. Throws FileError when the
// file cannot be opened, with the system's reason.
TextEncoding Detectar_Codificacao(const QString &fileName);

// Reads a whole text file in its detected encoding, without the byte-order
// mark, and hands it out line by line. Lines end with CR, LF or CR LF; a final
// line break does not start another line. Bytes that do not decode, and NUL
// characters (which no text file holds: a UTF-16 file without its byte-order
// mark reads as text full of them), make the line that holds them (and every
// line after it) unreadable: the lines before it are handed out normally,
// then readLine throws EncodingError.
class TextFileLines {
 public:
  // Throws FileError when the file cannot be opened or read (with the
  // system's reason) or is larger than kMaxMassFileBytes.
  explicit TextFileLines(const QString &fileName);

  TextEncoding encoding() const { return m_encoding; }
  // The next line into `line`; false at the end of the file.
  bool readLine(QString &line);
  // 1-based number of the line last handed out (0 before the first).
  int lineNumber() const { return m_next; }

 private:
  TextEncoding m_encoding = TextEncoding::Ansi;
  QStringList m_lines;
  int m_next = 0;
  int m_badLine = -1;  // 0-based index of the first line that did not decode
  bool m_badLineHasNul = false;
};

// Splits a data line into fields. A line that holds a ";" or a TAB is split at
// every ";" and TAB, in any mix, and a "," inside it is a value's decimal mark:
// "3;12,5;13" gives 3, 12,5 and 13. A line with neither is split at every ",":
// "3,12,5,13" gives 3, 12, 5 and 13. There is no quoting.
QStringList splitMassFields(const QString &line);

// How much a mass file holds beyond the grid it was read into.
struct MassFileExtent {
  int trays = 0;        // the largest tray number a line names
  int repetitions = 0;  // the last field of any data line that holds a text, blanks aside
};

// Reads the data lines of a mass file into the grid: the header line is
// skipped; each line's field r (1..R of the grid, at most 5) goes to
// repetition r of the tray its field 0 names, by the exact text of that field
// (so "03" names no tray); missing fields leave the grid's text as it is,
// extra fields are ignored. Reading stops at the first tray number above the
// grid's N. Returns true when a line named a tray of the grid. Throws
// EncodingError when a line cannot be decoded and FileError for a blank line
// or a first field that is not an integer; the texts already written stay.
//
// Given `extent`, the reader goes on to the end of the file instead of
// stopping above N, writing nothing more, and measures what the file holds;
// past that tray it skips the lines it cannot read.
bool readMassLines(TextFileLines &lines, MassGrid &grid, MassFileExtent *extent = nullptr);

}  // namespace kov
