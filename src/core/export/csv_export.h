#pragma once
// Bytes of the two CSV exports and the writer that puts them on disk. The
// export screen gathers the cell texts from the screens and passes them in as
// lookups; nothing here touches a widget.

#include "core/app/text_encoding.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kov {

inline const QString kCollectedDataFileName = QStringLiteral("DadosColetados.csv");
inline const QString kResultsFileName = QStringLiteral("Resultados.csv");

// Text of the mass field of a repetition (1..R) and collector (1..N), as typed
// or interpolated; nothing when the field does not exist.
using MassTextLookup = std::function<std::optional<QString>(int repetition, int collector)>;

// "DadosColetados.csv": UTF-8 with byte-order mark, ";" between fields, CR LF
// after every line. Header "Coletores;Repeti1;…", then one line per collector:
// its number and the R mass texts unchanged. A missing field is written empty,
// so every line keeps R + 1 fields.
QByteArray collectedDataCsv(int collectors, int repetitions, const MassTextLookup &massText);

// Columns of the results table, in file order.
enum class ResultColumn { Collector, Width, CvRight, CvLeft, CvContinuous, Mass };
inline constexpr int kResultColumnCount = 6;

// Displayed text of a results table cell for row 1..N; nothing when the cell
// does not exist.
using ResultCellLookup = std::function<std::optional<QString>(int row, ResultColumn column)>;

// "Resultados.csv": the ANSI code page (encodeAnsi), no byte-order mark, CR LF
// after every line. The header, then the six cell texts of each row joined with ";".
// A missing cell is written empty.
QByteArray resultsCsv(int rows, const ResultCellLookup &cell);

// Creates or replaces the file with exactly these bytes; an old file is replaced
// only once the new one is complete. Raises FileError with a message naming the
// file when it cannot be created or written, and the old file stays as it was.
void writeFileBytes(const QString &path, const QByteArray &bytes);

}  // namespace kov
