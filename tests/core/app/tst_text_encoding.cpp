// The 8-bit ANSI code page: windows-1252 outside Windows, checked against the
// platform's converter where there is one.

#include "core/app/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

using namespace kov;

// The first test needs no outside reference, since it checks that decoding and encoding undo each
// other. The other two compare with Qt's converter and skip themselves where it is unavailable.
class TestTextEncoding : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void everyByteDecodesAndEncodesBack();
  void decodingMatchesWindows1252();
  void encodingMatchesWindows1252();
};

void TestTextEncoding::everyByteDecodesAndEncodesBack() {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all += char(b);
  const QString text = decodeAnsi(all);
  // One character per byte: a byte that was dropped or merged would change this count.
  QCOMPARE(text.size(), 256);
  QCOMPARE(encodeAnsi(text), all);
  // An errorAt of -1 reports no undecodable byte, even for those windows-1252 leaves unassigned.
  QCOMPARE(decodeText(all, TextEncoding::Ansi).errorAt, qsizetype(-1));
#ifndef Q_OS_WIN
  QCOMPARE(decodeAnsi("Repeti\xE7\xE3o \x96 \x80"), QString::fromUtf8("Repetição – €"));
#endif
}

void TestTextEncoding::decodingMatchesWindows1252() {
#ifdef Q_OS_WIN
  QSKIP("The system's own code page is used on Windows");
#else
  if (!QStringDecoder("windows-1252").isValid()) QSKIP("No windows-1252 converter in this Qt build");
  // These five bytes have no character in windows-1252, so converters may differ on them; the
  // round trip above still covers them.
  const QList<int> unassigned{0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int b = 0; b < 256; ++b) {
    if (unassigned.contains(b)) continue;
    QStringDecoder reference("windows-1252");
    const QByteArray byte(1, char(b));
    QCOMPARE(decodeAnsi(byte), QString(reference.decode(byte)));
  }
#endif
}

void TestTextEncoding::encodingMatchesWindows1252() {
#ifdef Q_OS_WIN
  QSKIP("The system's own code page is used on Windows");
#else
  if (!QStringEncoder("windows-1252").isValid()) QSKIP("No windows-1252 converter in this Qt build");
  int mismatches = 0;
  // The bound stays below 0xFFFF because a 16-bit counter could never pass it and the loop would
  // not end.
  for (char16_t c = 1; c < 0xFFFF; ++c) {
    if (QChar(c).isSurrogate()) continue;
    const QString text(QChar{c});
    QStringEncoder reference("windows-1252");
    // Storing the result in a QByteArray runs the conversion, which must happen before hasError()
    // is asked.
    QByteArray expected = reference.encode(text);
    if (reference.hasError()) expected = "?";
    // Only the first nine mismatches are printed, but all are counted.
    if (encodeAnsi(text) != expected && ++mismatches < 10)
      qWarning("U+%04X: %s vs %s", unsigned(c), encodeAnsi(text).toHex().constData(),
               expected.toHex().constData());
  }
  QCOMPARE(mismatches, 0);
  // A character beyond 16 bits is one "?".
  QCOMPARE(encodeAnsi(QString::fromUtf8("a😀b")), QByteArray("a?b"));
#endif
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
