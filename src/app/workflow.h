#pragma once
// The sequences that run across screens: registering or importing a test,
// the current field test and its analysis, choosing the best widths again
// after a change of the CV limit, and what the report is made of. The test
// and the flags these sequences share are the test document's.

#include "core/analysis/analysis.h"
#include "core/export/report_filling.h"
#include "core/setup/field_test.h"
#include "core/setup/test_file.h"

namespace kov {

// --- Flags ---------------------------------------------------------------
// A test was registered with "Cadastrar Dados" (or opened).
bool testRegistered();
// The grid holds imported masses.
bool gridImported();
void setGridImported(bool imported);
// "Editar" goes back to the grid as it is.
bool editingGrid();
void setEditingGrid(bool editing);
// A mass typed in the grid was rejected with a notice.
bool massRejected();
void setMassRejected(bool rejected);
// Showing the data entry screen keeps its grid (after "Editar", a rejected
// mass or an import) instead of generating a new one; the reasons are
// cleared, except the import's.
bool takeKeepGridOnShow();

// --- The test ------------------------------------------------------------
// The field test of the test document: the setup, the masses, the report's
// name and notes.
FieldTest currentTest();
// The analysis the results screen shows.
const Analysis &currentAnalysis();

// "Cadastrar Dados": validates the setup, starts a new test and shows the
// fresh grid. A test that came from a file gives way to a new, untitled one.
void registerTest();
// "Importar": validates the setup, starts a new test on a fresh grid, fills
// it from a file the user picks and shows it; one change to undo. A test that
// came from a file gives way to a new, untitled one.
void importTest();

// The CV chart's limit or switches changed: the best widths are chosen again
// and the largest CV stored.
void reselectBestWidths();

// --- Test files ------------------------------------------------------------
// The test with its CV limit and switches and its simulation widths, as a
// test file holds them.
TestFile currentTestFile();
// Makes a test file the document's test, belonging to `path` (empty for
// none), with its masses in the current locale's decimal mark; the screens
// show it. The flags are those of a registered test; a complete grid shows
// its results, as "Resultados" does, any other the data entry screen.
void openTestFile(const TestFile &file, const QString &path);

// The report of a saved test, made without a window and without the data
// folder's database, as the export screen makes it once the test is opened:
// its results, charts and simulation drawn offscreen, and its pages
// written as PDF to `pdfPath`, dated by the file. Problems stop the report;
// warnings (a simulation that cannot be drawn, a CV limit that is not a
// number) leave out what they name.
struct ReportRun {
  QStringList problems;
  QStringList warnings;
};
ReportRun writeReportOfTestFile(const QString &testPath, const QString &pdfPath);

// --- The report ------------------------------------------------------------
// The best width ranges for CV limits of 20, 15 and 10 % with the
// "Alternado Direito" switch on, worked out on a copy of the analysis.
EffectiveWidths computeReportWidths();
// Draws the profile and CV charts of the current analysis into the data
// folder's snapshots, as the chart screens show them.
void writeReportCharts();
// What the report shows for the current test.
ReportValues currentReportValues(const EffectiveWidths &effective);

}  // namespace kov
