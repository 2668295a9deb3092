#pragma once
// The test file "Ensaio Kovantel" (*.kovantel): a whole field test saved to
// disk and opened again later, as UTF-8 JSON that a script can read too (the
// layout is described in docs/test_file.md). Every text is kept exactly as
// typed; a file is refused as a whole, never half opened.

#include "core/setup/field_test.h"
#include "core/setup/record_sheet.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kov {

inline const QString kTestFileFormat = QStringLiteral("Ensaio Kovantel");
inline const QString kTestFileSuffix = QStringLiteral("kovantel");
// The layout written by this program; files of a higher version are refused.
inline constexpr int kTestFileVersion = 2;
// Larger files are refused before they are read: a test of 1000 trays and 5
// repetitions with long notes stays far below, and reading an arbitrary big
// file would stall the program.
inline constexpr qint64 kMaxTestFileBytes = 50 * 1024 * 1024;

// Everything a test file holds: the field test, the CV chart's limit and its
// switches, the widths typed on the simulation screen and the record sheet.
struct TestFile {
  FieldTest test;
  QString cvLimit;       // the CV chart's limit field (Form7.Edit1), as typed
  bool switchD = false;  // Switch_D: "Alternado Direito"
  bool switchE = false;  // Switch_E: "Alternado Esquerdo"
  bool switchC = false;  // Switch_C: "Contínuo"
  QString widthAD;       // simulation width fields (Form8.Edit1..3), metres, as typed
  QString widthAE;
  QString widthC;
  // What was tested and how ("Ficha do ensaio"); empty in a version 1 file.
  RecordSheet sheet;
  // When the file was saved and by which program version; encodeTestFile
  // fills them in when they are left empty.
  QDateTime saved;
  QString programVersion;
};

bool operator==(const TestFile &a, const TestFile &b);
inline bool operator!=(const TestFile &a, const TestFile &b) { return !(a == b); }

// The bytes of the file. An invalid `saved` becomes the current time and an
// empty `programVersion` QCoreApplication::applicationVersion(). Raises
// UserError ("O ensaio não pode ser gravado: …") for a test that could not be
// opened again: counts out of range, a grid that does not match N and R, a
// mass, CV limit or width that is not a number, a mass or width beyond
// kMaxMeasurement.
QByteArray encodeTestFile(const TestFile &file);

// Reads the bytes of a test file. `fileName` is the name shown in messages
// ("O arquivo \"x.kovantel\" …"; "O arquivo …" when empty). Raises FileError
// naming what is wrong: not a test file, incomplete or damaged, written by a
// newer program, larger than kMaxTestFileBytes, or contents that the setup
// screen would refuse (a mass or width beyond kMaxMeasurement among them). Masses are accepted with "," or "." as the decimal
// mark, whatever the current locale, and are returned exactly as stored.
TestFile decodeTestFile(const QByteArray &bytes, const QString &fileName = QString());

// Writes the file at `path` atomically: the old file stays as it was when
// anything fails. Raises UserError from encodeTestFile and FileError (naming
// the file) when it cannot be written.
void writeTestFile(const QString &path, const TestFile &file);

// Reads and decodes the file at `path`; its size is checked before it is read.
// Raises FileError as decodeTestFile does, or when the file cannot be read
// (with the system's reason).
TestFile readTestFile(const QString &path);

}  // namespace kov
