#include "core/app/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kov {

namespace {

#ifndef Q_OS_WIN
// windows-1252 bytes 0x80..0x9F and the characters they stand for; the other
// bytes are the Latin-1 characters of the same value. The five bytes Windows
// leaves unassigned map to the C1 controls of the same value, as Windows' own
// conversion does, so every byte decodes and decoding then encoding gives the
// same bytes back.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char cp1252Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return char(0x80 + i);
  return '?';
}
#endif

// Position of the first unpaired surrogate, or -1.
qsizetype firstUnpairedSurrogate(const QString &text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate()) {
      if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        ++i;
        continue;
      }
      return i;
    }
    if (ch.isLowSurrogate()) return i;
  }
  return -1;
}

DecodedText decodeUtf16(QByteArrayView body, bool littleEndian) {
  DecodedText out;
  const qsizetype units = body.size() / 2;
  out.text.resize(units);
  for (qsizetype i = 0; i < units; ++i) {
    const auto b0 = static_cast<unsigned char>(body.at(2 * i));
    const auto b1 = static_cast<unsigned char>(body.at(2 * i + 1));
    out.text[i] = littleEndian ? QChar(char16_t(b0 | (b1 << 8))) : QChar(char16_t((b0 << 8) | b1));
  }
  out.errorAt = firstUnpairedSurrogate(out.text);
  // A file that ends in the middle of a code unit.
  if (out.errorAt < 0 && body.size() % 2 != 0) out.errorAt = out.text.size();
  return out;
}

DecodedText decodeUtf8(QByteArrayView body) {
  DecodedText out;
  // A second mark right after the first is text (U+FEFF), not skipped again.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  out.text = decoder.decode(body);
  // Bytes that do not decode come out as replacement characters.
  if (decoder.hasError()) {
    out.errorAt = out.text.indexOf(QChar(QChar::ReplacementCharacter));
    if (out.errorAt < 0) out.errorAt = out.text.size();
  }
  return out;
}

}  // namespace

QString encodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE: return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE: return QStringLiteral("UTF-16 BE");
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Ansi: break;
  }
#ifdef Q_OS_WIN
  return QStringLiteral("ANSI");
#else
  return QStringLiteral("windows-1252");
#endif
}

TextEncoding encodingFromMark(QByteArrayView head) {
  const auto b = [&head](qsizetype i) {
    return i < head.size() ? static_cast<unsigned char>(head.at(i)) : 0;  // missing bytes count as 0
  };
  if (b(0) == 0xFF && b(1) == 0xFE) return TextEncoding::Utf16LE;
  if (b(0) == 0xFE && b(1) == 0xFF) return TextEncoding::Utf16BE;
  if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return TextEncoding::Utf8;
  return TextEncoding::Ansi;
}

qsizetype markLength(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: return 2;
    case TextEncoding::Utf8: return 3;
    case TextEncoding::Ansi: break;
  }
  return 0;
}

DecodedText decodeText(QByteArrayView body, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LE: return decodeUtf16(body, true);
    case TextEncoding::Utf16BE: return decodeUtf16(body, false);
    case TextEncoding::Utf8: return decodeUtf8(body);
    case TextEncoding::Ansi: break;
  }
  return DecodedText{decodeAnsi(body), -1};
}

QString decodeAnsi(QByteArrayView bytes) {
#ifdef Q_OS_WIN
  QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
#else
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes.at(i));
    text[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
  }
  return text;
#endif
}

QByteArray encodeAnsi(const QString &text) {
#ifdef Q_OS_WIN
  // Windows writes "?" for what its code page cannot represent.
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

}  // namespace kov
