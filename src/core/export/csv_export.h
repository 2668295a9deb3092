#pragma once
// Bytes of the two CSV exports and the writer that puts them on disk: the
// masses of a field test and the rows of its analysis.

#include "core/analysis/overlap.h"
#include "core/app/text_encoding.h"
#include "core/setup/field_test.h"

#include <QByteArray>
#include <QString>

namespace kov {

// The names the save dialogs suggest for the two files ("DadosColetados.csv",
// "Resultados.csv"), in the program's language.
QString collectedDataFileName();
QString resultsFileName();

// "DadosColetados.csv": UTF-8 with byte-order mark, ";" between fields, CR LF
// after every line. Header "Coletores;Repeti1;…", then one line per collector:
// its number and the R mass texts unchanged (an empty text stays empty, so
// every line keeps R + 1 fields).
QByteArray collectedDataCsv(const MassGrid &masses);

// "Resultados.csv": the ANSI code page (encodeAnsi), no byte-order mark, CR LF
// after every line. The header, then the six cell texts of each row of the
// results table joined with ";".
QByteArray resultsCsv(const QVector<OverlapRow> &rows);

// Creates or replaces the file with exactly these bytes; an old file is replaced
// only once the new one is complete. Raises FileError with a message naming the
// file when it cannot be created or written, and the old file stays as it was.
void writeFileBytes(const QString &path, const QByteArray &bytes);

}  // namespace kov
