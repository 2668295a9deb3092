#pragma once
// Text files in the encodings the program reads and writes: the byte-order
// mark that names a file's encoding, decoding a file's bytes to text, and the
// 8-bit ANSI code page used for writing.
//
// The ANSI code page is the system's on Windows. Elsewhere it is windows-1252,
// the code page of a Portuguese or Western Windows system, so files written by
// Windows programs (spreadsheets, Notepad) read the same on every platform.

#include "core/app/errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kov {

enum class TextEncoding { Utf16LE, Utf16BE, Utf8, Ansi };

// A file whose bytes do not form text in its encoding.
class EncodingError : public FileError {
 public:
  using FileError::FileError;
};

// Name of an encoding for messages ("UTF-8", "UTF-16 LE", "windows-1252", ...).
QString encodingName(TextEncoding encoding);

// The encoding named by the first bytes of a file: FF FE -> UTF-16 LE,
// FE FF -> UTF-16 BE, EF BB BF -> UTF-8, anything else (also UTF-8 without a
// mark, or fewer bytes than a mark) -> the ANSI code page.
TextEncoding encodingFromMark(QByteArrayView head);

// Number of bytes of the byte-order mark that names the encoding (0 for ANSI).
qsizetype markLength(TextEncoding encoding);

struct DecodedText {
  QString text;
  // Index in `text` of the first character that did not decode, -1 when every
  // byte decoded. A UTF-16 text that ends with half a code unit has its error
  // at text.size().
  qsizetype errorAt = -1;
};

// Decodes the bytes of a file that follow its byte-order mark. UTF-8 and
// UTF-16 report bytes that do not form text through errorAt; every byte
// sequence is valid in the ANSI code page.
DecodedText decodeText(QByteArrayView body, TextEncoding encoding);

// Text of bytes in the ANSI code page.
QString decodeAnsi(QByteArrayView bytes);

// Bytes of text in the ANSI code page; a character the code page cannot
// represent becomes "?" (one "?" per character, also beyond 16 bits).
QByteArray encodeAnsi(const QString &text);

}  // namespace kov
