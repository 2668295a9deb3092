#pragma once
// The sequences that run across screens: registering or importing a test,
// the current field test and its analysis, choosing the best widths again
// after a change of the CV limit, and what the report is made of. The flags
// these sequences share live in control Tags; each has a name here.

#include "core/analysis/analysis.h"
#include "core/export/report_filling.h"
#include "core/setup/field_test.h"
#include "core/setup/test_file.h"

namespace kov {

// --- Flags ---------------------------------------------------------------
// Form1.Rectangle6.Tag: a test was registered with "Cadastrar Dados".
bool testRegistered();
// Form1.Rectangle5.Tag: the grid holds imported masses.
bool gridImported();
void setGridImported(bool imported);
// Form1.Rectangle4.Tag: "Editar" goes back to the grid as it is.
bool editingGrid();
void setEditingGrid(bool editing);
// Form3.Tag: a mass typed in the grid was rejected with a notice.
bool massRejected();
void setMassRejected(bool rejected);
// Showing the data entry screen keeps its grid (after "Editar", a rejected
// mass or an import) instead of generating a new one; the reasons are
// cleared, except the import's.
bool takeKeepGridOnShow();

// --- The test ------------------------------------------------------------
// The field test as the screens hold it now: the setup fields, the grid's
// masses, the report's name and notes.
FieldTest currentTest();
// The analysis the results screen shows.
const Analysis &currentAnalysis();

// "Cadastrar Dados": validates the setup, starts a new test and shows the
// fresh grid.
void registerTest();
// "Importar": validates the setup, starts a new test on a fresh grid, fills
// it from a file the user picks and shows it.
void importTest();

// The CV chart's limit or switches changed: the best widths are chosen again
// and the largest CV stored.
void reselectBestWidths();

// --- Test files ------------------------------------------------------------
// The current test with the CV chart's limit and switches and the widths of
// the simulation screen, as a test file holds them.
TestFile currentTestFile();
// Puts a test file on the screens: the setup fields, a grid of its size
// holding its masses (with the current locale's decimal mark), the name and
// notes, the CV limit and switches, the simulation widths. The flags are
// those of a registered test; a complete grid shows its results, as
// "Resultados" does, any other the data entry screen.
void openTestFile(const TestFile &file);

// The report of a saved test, made without a window as the export screen
// makes it: the test is opened, its results, charts and simulation drawn,
// and the four pages written as PDF to `pdfPath`, dated by the file. Returns
// the messages the screens raised on the way (empty when all went well).
QStringList writeReportOfTestFile(const QString &testPath, const QString &pdfPath);

// --- The report ------------------------------------------------------------
// The best width ranges for CV limits of 20, 15 and 10 %, run through the
// CV chart's controls as the report asks.
EffectiveWidths computeReportWidths();
// Draws the profile and CV charts of the current analysis into the data
// folder's snapshots, as the chart screens show them.
void writeReportCharts();
// What the report shows for the current test.
ReportValues currentReportValues(const EffectiveWidths &effective);

}  // namespace kov
