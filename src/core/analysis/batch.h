#pragma once
// Analysis of many tests without a window: each input is a test file
// (".kovantel", which carries its own setup and CV limit) or a mass file as
// the import reads it, with the setup given alongside. Every step is the one
// the window takes, with the window's messages, so a file analysed here gives
// the same results file as the window's export.
//
// The inputs are analysed on every core, each on its own; each input's
// results file is written as soon as its analysis ends, its summary row
// printed in the order of the inputs as soon as the rows before it are out,
// and nothing of it is kept: the memory used does not grow with the number of
// inputs.

#include "core/analysis/analysis.h"
#include "core/setup/record_sheet.h"
#include "core/setup/field_test.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace kov {

// What the command line asked for.
struct BatchRequest {
  QString program = QStringLiteral("kovantel4-desktop");  // the name messages begin with
  QStringList files;                                       // as given
  std::optional<SetupTexts> setup;                         // for mass files
  // Given: the limit for every input, instead of a test file's own limit and
  // switches. A text that reads as a number with "." or ",".
  std::optional<QString> cvLimit;
  bool interpolate = false;  // fill empty trays as "Interpolar" does
  QString outputDir;         // where the results files go; empty: the current folder
  bool progress = false;     // a progress line on standard error
  bool workbooks = false;    // a workbook of each input beside its results file, and kSummaryWorkbookName
};

// With workbooks: the summary table as a workbook, in the output folder.
inline const QString kSummaryWorkbookName = QStringLiteral("Resumo.xlsx");

// One input's outcome: the test and its analysis, or the message for it.
struct BatchResult {
  QString file;  // as given
  bool ok = false;
  QString error;
  FieldTest test;
  Analysis analysis;
  std::optional<double> limitUsed;  // the CV limit the best widths were chosen within
  RecordSheet sheet;                // a test file's record sheet; empty for a mass file
  QDateTime saved;                  // when a test file was saved; invalid for a mass file
};

// Loads and analyses one input as runBatch does; never raises.
BatchResult analyseBatchInput(const QString &path, const BatchRequest &request);

// The summary table, in the program's CSV conventions (";" between fields,
// the locale's decimal separator, a field holding ";", a quote or a line
// break quoted as CSV quotes it): a header line, its titles in the program's
// language, then one line per input that succeeded. A pattern's best widths
// are listed as found, widest first, separated by " / " (empty when none was
// found); the limit column holds the limit used, empty when none.
QString batchSummaryHeader();
QString batchSummaryLine(const BatchResult &result, const QLocale &locale = QLocale());

// Analyses every input and writes each one's results file into the output
// folder, named "<name without extension>-Resultados.csv" and placed, when
// the inputs come from several folders, in the subfolder of the output folder
// that is the input's folder relative to the folder they all lie in
// ("d1/t.csv" and "d2/t.csv" give "d1/t-Resultados.csv" and
// "d2/t-Resultados.csv"). With workbooks, each input's workbook goes beside
// its results file as "<name without extension>-Planilha.xlsx", and the
// summary table, numbers as numbers, to kSummaryWorkbookName in the output
// folder. Each file is written whole or not at all, so a run that is stopped
// leaves only complete files. Prints the summary on `out` and each failure,
// named, on `err`.
//
// Returns 0 when every input succeeded, 1 when any failed or a results file,
// a workbook or the summary could not be written, and 2, before anything is
// read or written, when two inputs would have the same results file, a
// results file or workbook would replace an input, or the output folder
// cannot be made or written.
int runBatch(const BatchRequest &request, FILE *out, FILE *err);

// The text a mass field keeps when it is given `text`, as the data entry grid
// handles every value: decimal marks turned into the locale's, and emptied
// when it can never be a number.
QString keptMassText(const QString &text, const QLocale &locale = QLocale());
// Every text of the grid as a mass field keeps it (keptMassText).
MassGrid keptMasses(const MassGrid &masses, const QLocale &locale = QLocale());

}  // namespace kov
