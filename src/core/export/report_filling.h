#pragma once
// What the program puts into the general report: the values read from the
// screens, the best widths and the effective width ranges, the profile's
// balance, the stretches of widths under each limit, the test's record sheet
// and the rates, robustness and repetitions' CVs at its suggested widths,
// written into the template's named objects.

#include "core/analysis/application_rate.h"
#include "core/analysis/best_widths.h"
#include "core/analysis/profile_balance.h"
#include "core/analysis/width_figures.h"
#include "core/setup/record_sheet.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace kov {

class Report;

// Smallest and largest best width over the three patterns for CV limits of
// 20 %, 15 % and 10 %, computed just before each report.
struct EffectiveWidths {
  double Larg_Min20 = 0, Larg_Max20 = 0;
  double Larg_Min15 = 0, Larg_Max15 = 0;
  double Larg_Min10 = 0, Larg_Max10 = 0;
  // Whether any width met the limit; without one the range says nothing.
  bool found20 = false, found15 = false, found10 = false;
};

struct WidthRange {
  double min = 0;
  double max = 0;
};
// Minimum and maximum of the best widths read for one limit; no values give 0, 0.
WidthRange widthRange(const QVector<double> &values);

// The screen operations the computation runs, in the order it needs them.
struct EffectiveWidthSteps {
  std::function<void(bool on)> setSwitchD;          // CV chart's Switch_D (its handler runs)
  std::function<void(const QString &)> setLimit;    // CV chart's desired-CV field
  std::function<void()> selectBestWidths;           // Selec_Result then Salvar_CV
  std::function<QVector<double>()> readBestWidths;  // the best widths found, ranks 1..3
};

// Runs the limits "20", "15" and "10" in turn and returns each one's range;
// afterwards empties the limit, switches Switch_D off and
// selects the best widths once more without a limit. An error raised by a
// step ends the run there and is passed on.
EffectiveWidths computeEffectiveWidths(const EffectiveWidthSteps &steps);

struct Analysis;
struct TestFile;

// The effective widths of the analysis, worked out on copies of it: the
// limits 20, 15 and 10 % with "Alternado Direito" on, the analysis itself
// untouched.
EffectiveWidths effectiveWidthsOf(const Analysis &analysis);

// The CV limits of the effective widths, for which page 4 also lists every
// stretch of widths at or under them.
inline constexpr std::array<double, 3> kEffectiveWidthLimits = {20, 15, 10};

// The stretches of the table's widths at or under each of
// kEffectiveWidthLimits, in each pattern: [limit][patternIndex].
using WidthSpansByLimit = std::array<std::array<QVector<WidthSpan>, 3>, 3>;

// Everything the report shows, as the screens hold it.
struct ReportValues {
  QString collectors;     // Form1 fields, as typed
  QString repetitions;
  QString passes;
  QString collectorWidth;
  QString name;           // Form9 fields
  QString observation;
  QDate date;
  QString cvPicture;      // snapshot files
  QString profilePicture;
  QString simulationPicture;
  // The widths the simulation picture shows (alternating right, alternating
  // left, continuous), named beside it; nothing for a picture without them.
  std::optional<std::array<double, 3>> simulationWidths;
  BestWidths widths;
  EffectiveWidths effective;
  // The record sheet ("Ficha do Ensaio"); an empty date on it is `date`.
  RecordSheet sheet;
  // The area of a tray, nothing without the tray's length on the sheet; the
  // rates of `suggestedRates` are meant only with it.
  std::optional<double> trayArea;
  QVector<SuggestedWidthRate> suggestedRates;
  // The robustness and the repetitions' CVs at the suggested widths, in the
  // order of `suggestedRates`.
  QVector<SuggestedWidthFigures> suggestedFigures;
  // The balance of the mean profile; nothing for a profile without mass.
  std::optional<ProfileBalance> balance;
  // The stretches of widths under each limit; nothing when the values come
  // from no analysis.
  std::optional<WidthSpansByLimit> widthSpans;
};

// What the report shows of the test file and its results, dated today; the
// pictures are left for the caller.
ReportValues reportValuesOf(const TestFile &file, const Analysis &analysis, const EffectiveWidths &effective);

// The centre collector shown for a collector count typed as text: ceil(N / 2),
// the collector the analysis centres the overlap on. Empty when the text is
// not a number.
QString centralCollectorText(const QString &collectors);

// The line above the simulation picture that names its widths.
QString simulationWidthsCaption(const std::array<double, 3> &widths);

// Fills the report's objects; an object the template lacks is skipped, and an
// object left unfilled (empty name, missing picture) keeps its template content.
// The texts the user typed are printed as typed (no markup) and kept inside
// their boxes. A template an earlier version installed into the data folder
// gets what the program's own has since gained: the record sheet page after
// its pages, and the measured figures on its interpretation page when that
// page is as the program's.
void fillReport(Report &report, const ReportValues &values);

}  // namespace kov
