#pragma once
// The application rate: what a tray caught, as kilograms per hectare of the
// ground it covers, and the rate the spreader applies at each width — the
// mean of the same overlapped distribution whose spread gives the CV there.

#include "core/analysis/result_types.h"

#include <QVector>
#include <array>
#include <optional>
#include <vector>

namespace kov {

// The ground a tray covers, in m², from its width across the driving
// direction (the setup's tray width) and its length along it, both in cm;
// nothing unless both are above 0 and finite.
std::optional<double> trayArea(double widthCm, double lengthCm);

struct Analysis;
struct RecordSheet;

// The area of a tray of the test as analysed (its setup's tray width) and as
// its record sheet gives its length; nothing without either.
std::optional<double> trayAreaOf(const Analysis &analysis, const RecordSheet &sheet);

// The rate of `grams` caught on `areaM2`: g/m² × 10 = kg/ha.
double rateOf(double grams, double areaM2);

// The rates at a width of k collectors (1..N) in the three driving patterns,
// from the mean profile (per pass, profile[1..N]; element 0 unused): the mean
// of each overlap window the CV of the table is taken over, as a rate.
struct PatternRates {
  double direito = 0;
  double esquerdo = 0;
  double continuo = 0;
};
PatternRates appliedRates(int N, int k, const std::vector<double> &profile, double areaM2);

// How far a rate applied is from the rate set, in % of the set rate, and
// whether the trays caught 90 to 110 % of it (a set rate above 0).
double rateDeviation(double applied, double set);
bool withinRateTolerance(double applied, double set);

// The rate set on the spreader, as the sheet gives it; nothing without one.
std::optional<double> setRateOf(const RecordSheet &sheet);

// The rate applied at one suggested width of a pattern, as the CV chart's
// panel, the report and the batch list it.
struct SuggestedWidthRate {
  Pattern pattern = Pattern::AltDireito;
  int rank = 0;        // 1..3
  double width = 0;    // metres, the table's width
  double cv = 0;       // the CV the table shows there; NaN when undefined
  double rate = 0;     // kg/ha
  // With a set rate: the deviation from it in %, and whether the trays
  // caught 90 to 110 % of it.
  std::optional<double> deviation;
  bool withinTolerance = false;
};

// Every suggested width of the analysis with its rate, patterns in the order
// of kPatterns and each by rank.
QVector<SuggestedWidthRate> suggestedWidthRates(const Analysis &analysis, double areaM2,
                                                std::optional<double> setRate);

// The rate against width: the three patterns' rates at every width of the
// table (k = 1..N), indexed as CvCurves is.
struct RateCurves {
  QVector<double> largura;
  std::array<QVector<double>, 3> rate;  // by patternIndex
};
RateCurves rateCurves(const Analysis &analysis, double areaM2);

// The width at which a curve applies `target`: the widest place where it
// meets the target, read linearly between neighbouring widths (a curve
// falls as the passes move apart); nothing when it never meets it.
std::optional<double> widthAtRate(const QVector<double> &largura, const QVector<double> &rate, double target);

}  // namespace kov
