#pragma once
// The whole results sequence of a field test as one computation: the mean
// profile, the table of CVs per width, the best widths within the CV limit and
// the largest CV. The results screen shows what this returns; the charts,
// the simulation, the exports, the report and the command line take it from
// there.

#include "core/analysis/best_widths.h"
#include "core/analysis/overlap.h"
#include "core/analysis/result_types.h"
#include "core/setup/field_test.h"

#include <QLocale>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

namespace kov {

struct Analysis {
  int trays = 0;        // N of the grid analysed
  int repetitions = 0;  // R of the grid analysed
  // The setup the results were computed with, as typed: passes and tray
  // width as the fields held them; collectors and repetitions are the grid's
  // (the typed text when it reads as the grid's count, else the count).
  SetupTexts setup;
  // Perfil_Medio: element c (1..N) = mean mass of tray c per repetition and
  // per pass; element 0 is unused.
  std::vector<double> profile;
  // Each repetition alone: element r - 1 is repetition r's profile per pass,
  // laid out as `profile`.
  std::vector<std::vector<double>> repetitionProfiles;
  QVector<OverlapRow> rows;  // width index k = 1..N
  // The locale the rows' texts are written in: they are read back in it, also
  // after the user's locale changed.
  QLocale locale;
  // The table as displayed, read back from its cell texts, which is what the
  // best widths and the stored rows are taken from.
  CvCurves curves;
  BestWidthSelection selection;
  BestWidths widths;  // Larg_AD1 .. Larg_C3
  // The CV limit the widths were chosen under; nothing without one.
  std::optional<double> limitUsed;
  // The limit text did not hold a number (switch on): no width was selected
  // and this is the conversion's message.
  std::optional<QString> limitError;
  // The largest CV of the table over the three patterns, undefined CVs left
  // out; nothing when a pattern has no defined CV at all.
  std::optional<double> largestCv;

  bool isEmpty() const { return rows.isEmpty(); }
  // The index in `rows` and `curves` of a width of the table, as its cell
  // reads (a best width's `width`); -1 for a width the table does not have.
  int tableIndexOf(double largura) const;
};

// The best widths in the order their tables list them: patterns in the order
// of kPatterns, each by rank, with the index of the width in `rows` and
// `curves` and the pattern's CV there.
struct SuggestedWidth {
  const BestWidthFind *find = nullptr;
  int index = 0;
  double cv = 0;
};
QVector<SuggestedWidth> suggestedWidths(const Analysis &analysis);

// Analyses the test as the results screen does. N and R are the mass grid's;
// the passes and the tray width are read from the setup texts. A tray width,
// a number of passes or a mass that is not a number raises ConversionError
// with the message the screen shows (the width is read first, then tray by
// tray its masses and the passes). A limit that is not a number does not
// raise: it is reported in `limitError`.
Analysis analyse(const FieldTest &test, const CvLimitSetting &limit);

// Chooses the best widths of an analysis again for another limit setting
// (the CV chart's switches and field).
void selectBestWidths(Analysis &analysis, const CvLimitSetting &limit);

// The rows of the results table as stored in Dados_Kovantel: the first six
// columns from the cell texts, the best widths in the rows of ranks 1..3 and
// the largest CV in rows 1..3.
QVector<ResultRow> resultRows(const Analysis &analysis);

// The mean profile of the masses: (m(1,c) + … + m(R,c)) / P / R for c = 1..N.
// A mass that is not a number or passes that are not a whole number raise
// ConversionError, in the order tray by tray, its masses before the passes.
std::vector<double> meanProfile(const MassGrid &masses, const SetupParameter &passes);

}  // namespace kov
