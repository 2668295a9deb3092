#pragma once
// Analysis of many tests without a window: each input is a test file
// (".kovantel", which carries its own setup) or a mass file as the import
// reads it, with the setup given alongside. Every step is the one the window
// takes, with the window's messages, so a file analysed here gives the same
// results file as the window's export.

#include "core/analysis/analysis.h"
#include "core/setup/field_test.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>
#include <QString>
#include <optional>

namespace kov {

// One input's outcome: the test and its analysis, or the message the window
// would have shown.
struct BatchResult {
  QString file;  // as given
  bool ok = false;
  QString error;
  FieldTest test;
  Analysis analysis;
};

// Loads the test of one input. A test file is read whole; a mass file is read
// into a fresh grid of the setup's size (validated as "Importar" does), each
// value kept as the grid keeps a typed one, and the grid must then be
// complete, as "Resultados" asks. Raises UserError with the window's message.
FieldTest loadBatchTest(const QString &path, const std::optional<SetupTexts> &setup);

// Loads and analyses one input; never raises.
BatchResult analyseBatchInput(const QString &path, const std::optional<SetupTexts> &setup,
                              const CvLimitSetting &limit);

// The results file of an input: "<name without extension>-Resultados.csv".
QString batchResultsFileName(const QString &path);

// The summary table, in the program's CSV conventions (";" between fields,
// the locale's decimal separator): a header line, then one line per input
// that succeeded. A pattern's best widths are listed as found, widest first,
// separated by " / " (empty when none was found).
QString batchSummaryHeader();
QString batchSummaryLine(const BatchResult &result, const QString &cvLimitText,
                         const QLocale &locale = QLocale());

// What the command line asked for.
struct BatchRequest {
  QStringList files;
  std::optional<SetupTexts> setup;  // for mass files
  QString cvLimit;                  // empty: no limit
  QString outputDir;                // where the results files go
  bool progress = false;            // a progress line on standard error
};

// Analyses every input (on every core when there are several), writes each
// one's results file into the output folder, prints the summary on `out` and
// each failure, named, on `err`. Returns 0 when every input succeeded, 1
// otherwise.
int runBatch(const BatchRequest &request, FILE *out, FILE *err);

// The text a mass field keeps when it is given `text`, as the data entry grid
// handles every value: decimal marks turned into the locale's, and emptied
// when it can never be a number.
QString keptMassText(const QString &text, const QLocale &locale = QLocale());
// Every text of the grid as a mass field keeps it (keptMassText).
MassGrid keptMasses(const MassGrid &masses, const QLocale &locale = QLocale());

}  // namespace kov
