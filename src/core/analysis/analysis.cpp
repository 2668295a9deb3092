/*
 * Turns a field test's mass texts into profiles, the overlap table, the CV curves and the best
 * widths, and flattens the result into rows for display. analyse runs the steps in order, each
 * reading what the one before left in the Analysis. selectBestWidths is its last step and can be
 * run again alone with another limit, as it needs only the curves and rows already there. Numbers
 * are read back from the table's texts with the locale stored beside them.
 */
#include "core/analysis/analysis.h"

#include "core/app/errors.h"
#include "core/app/numbers.h"

#include <cmath>
#include <utility>

namespace kov {

namespace {

// The mean profile and each repetition's, from one reading of the masses.
struct Profiles {
  // Indexed by tray from 1; slot 0 is unused and stays 0.
  std::vector<double> mean;
  // The outer index is the repetition less 1, the inner one the tray from 1.
  std::vector<std::vector<double>> repetitions;
};

Profiles profilesOf(const MassGrid &masses, const SetupParameter &passes) {
  const int n = masses.trays();
  const int reps = masses.repetitions();
  Profiles profiles;
  profiles.mean.assign(std::size_t(n) + 1, 0.0);
  profiles.repetitions.assign(std::size_t(reps), std::vector<double>(std::size_t(n) + 1, 0.0));
  // One locale for every mass: each QLocale() made takes a lock all threads
  // share, which the batch's workers would queue on.
  const QLocale locale;
  std::vector<double> tray(std::size_t(reps), 0.0);
  for (int c = 1; c <= n; ++c) {
    double sum = 0.0;
    for (int r = 1; r <= reps; ++r) {
      tray[std::size_t(r - 1)] = toUserNumber(masses.text(r, c), locale);
      sum += tray[std::size_t(r - 1)];
    }
    // Asked for only after a tray's masses are converted, so an unreadable mass in the first tray
    // is met before a problem with the passes, and a grid without trays never asks.
    const double p = passes.require();
    // Masses 10, 12 and 14 over 2 passes give 36 / 2 / 3 = 6 as the mean, and 5, 6 and 7 for the
    // repetitions.
    profiles.mean[std::size_t(c)] = sum / p / reps;
    for (int r = 1; r <= reps; ++r) profiles.repetitions[std::size_t(r - 1)][std::size_t(c)] = tray[std::size_t(r - 1)] / p;
  }
  return profiles;
}

}  // namespace

std::vector<double> meanProfile(const MassGrid &masses, const SetupParameter &passes) {
  return profilesOf(masses, passes).mean;
}

// Compares exactly, without a tolerance, and gives the first match or -1.
int Analysis::tableIndexOf(double largura) const {
  for (int w = 0; w < rows.size(); ++w)
    if (rows[w].largura == largura) return w;
  return -1;
}

// Ordered by pattern, then by rank 1 to 3; a find whose width is not in the table is left out. The
// entries point into analysis.selection.finds, so they hold only while that analysis lives and its
// selection is not made again.
QVector<SuggestedWidth> suggestedWidths(const Analysis &analysis) {
  QVector<SuggestedWidth> out;
  for (Pattern pattern : kPatterns)
    for (int rank = 1; rank <= 3; ++rank)
      for (const BestWidthFind &find : analysis.selection.finds) {
        if (find.pattern != pattern || find.rank != rank) continue;
        const int w = analysis.tableIndexOf(find.width);
        if (w >= 0)
          out.push_back({&find, w, analysis.curves.cv[size_t(patternIndex(pattern))].value(w, std::nan(""))});
      }
  return out;
}

namespace {

// The largest defined value of a column; nothing when it has none (as the
// database's MAX over a column whose every value is NULL).
std::optional<double> largestOf(const QVector<double> &values) {
  // Starts empty rather than at 0, so that no defined value is told apart from a largest value of
  // 0.
  std::optional<double> largest;
  for (double v : values)
    if (!std::isnan(v) && (!largest || v > *largest)) largest = v;
  return largest;
}

}  // namespace

// Clears the four results first, so that an unreadable limit leaves nothing from the previous one.
// Only a ConversionError becomes limitError; other exceptions reach the caller.
void selectBestWidths(Analysis &analysis, const CvLimitSetting &limit) {
  analysis.selection = BestWidthSelection();
  analysis.widths = BestWidths();
  analysis.limitError.reset();
  analysis.limitUsed.reset();
  try {
    analysis.selection = selectBestWidths(analysis.curves, limit.limitText, limit.anySwitchOn);
    if (analysis.rows.size() >= 3) analysis.limitUsed = cvLimit(limit.limitText, limit.anySwitchOn);
  } catch (const ConversionError &e) {
    analysis.limitError = e.message();
    return;
  }
  for (const BestWidthFind &find : analysis.selection.finds)
    bestWidthValue(analysis.widths, find.pattern, find.rank) = find.value;
}

Analysis analyse(const FieldTest &test, const CvLimitSetting &limit) {
  Analysis a;
  const SetupParameters setup = readSetupParameters(test.setup);
  const double width = setup.width.require();
  a.trays = test.masses.trays();
  a.repetitions = test.masses.repetitions();
  a.setup = test.setup;
  // A count edited after the grid was built does not describe this test.
  if (setup.collectors.value != a.trays) a.setup.collectors = formatGeneral(a.trays);
  if (setup.repetitions.value != a.repetitions) a.setup.repetitions = formatGeneral(a.repetitions);
  Profiles profiles = profilesOf(test.masses, setup.passes);
  a.profile = std::move(profiles.mean);
  a.repetitionProfiles = std::move(profiles.repetitions);
  a.locale = QLocale();
  a.rows = overlapTable(a.trays, width, a.profile, a.locale);
  // The table as shown: every later step reads the cells' texts back, so a
  // value is the same digit for digit wherever it appears.
  for (const OverlapRow &row : a.rows) {
    a.curves.largura << toNumber(row.texts[1], a.locale);
    a.curves.cv[0] << toNumber(row.texts[2], a.locale);
    a.curves.cv[1] << toNumber(row.texts[3], a.locale);
    a.curves.cv[2] << toNumber(row.texts[4], a.locale);
  }
  // The largest CV is set only when all three patterns have a value: 18, 25 and 22 give 25, but
  // 18, 25 and none leave it unset.
  const std::optional<double> maxima[3] = {largestOf(a.curves.cv[0]), largestOf(a.curves.cv[1]),
                                          largestOf(a.curves.cv[2])};
  if (maxima[0] && maxima[1] && maxima[2]) {
    double v = *maxima[0];
    if (*maxima[1] > v) v = *maxima[1];
    if (*maxima[2] > v) v = *maxima[2];
    a.largestCv = v;
  }
  // Has to come last, since it reads the curves and the number of rows.
  selectBestWidths(a, limit);
  return a;
}

QVector<ResultRow> resultRows(const Analysis &analysis) {
  QVector<ResultRow> rows;
  rows.reserve(analysis.rows.size());
  for (const OverlapRow &r : analysis.rows) {
    ResultRow row;
    row.coletor = toNumber(r.texts[0], analysis.locale);
    row.largura = toNumber(r.texts[1], analysis.locale);
    row.altDir = toNumber(r.texts[2], analysis.locale);
    row.altEsq = toNumber(r.texts[3], analysis.locale);
    row.continuo = toNumber(r.texts[4], analysis.locale);
    row.peso = toNumber(r.texts[5], analysis.locale);
    rows << row;
  }
  for (const BestWidthFind &find : analysis.selection.finds) {
    // A table shorter than the rank has no row to hold it.
    if (find.rank > rows.size()) continue;
    // The find of rank 1 goes to the first row, rank 2 to the second, whatever width those rows
    // themselves stand for.
    ResultRow &row = rows[find.rank - 1];
    switch (find.pattern) {
      case Pattern::AltDireito: row.mAltDir = find.width; break;
      case Pattern::AltEsquerdo: row.mAltEsq = find.width; break;
      case Pattern::Continuo: row.mCont = find.width; break;
    }
  }
  if (analysis.largestCv)
    for (int k = 0; k < 3 && k < rows.size(); ++k) rows[k].mCv = analysis.largestCv;
  return rows;
}

}  // namespace kov
