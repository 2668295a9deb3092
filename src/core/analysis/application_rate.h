#pragma once
// The application rate: what a tray caught, as kilograms per hectare of the
// ground it covers, and the rate the spreader applies at each width — the
// mean of the same overlapped distribution whose spread gives the CV there.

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

}  // namespace kov
