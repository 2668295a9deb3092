#include "core/setup/interpolation.h"

#include "core/app/numbers.h"

#include <algorithm>
#include <QCoreApplication>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};
}  // namespace

bool holdsMass(const QString &text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isDigit(); });
}

std::optional<double> massValue(const QString &text, const QLocale &locale) {
  // Tested before converting, so a field left at "-" counts as empty instead of raising
  // ConversionError.
  if (!holdsMass(text)) return std::nullopt;
  return toUserNumber(text, locale);
}

std::vector<TrayFill> interpolateEmptyTrays(TraySeries &trays) {
  std::vector<TrayFill> fills;
  const int n = static_cast<int>(trays.size());
  auto filled = [&](int tray) { return tray >= 1 && tray <= n && trays[tray - 1].has_value(); };

  enum Mode { LookingForLeft, LookingForRight, Filling };
  Mode mode = LookingForLeft;
  int leftTray = 0, rightTray = 0;
  double leftValue = 0, rightValue = 0;
  // Starting at 1 rather than after the left anchor lets the first filling reach empty trays
  // before it.
  int fillStart = 1;
  int lookAhead = 0;

  for (int k = 1; k <= n; ++k) {
    if (filled(k)) {
      // At the last tray the look-ahead keeps pointing after the previous
      // filled tray, so the last tray is a right anchor when that one is empty.
      if (k < n) lookAhead = k + 1;
      if (mode == LookingForLeft) {
        leftTray = k;
        leftValue = *trays[k - 1];
        mode = LookingForRight;
      } else if (mode == LookingForRight && !filled(lookAhead)) {
        rightTray = k;
        rightValue = *trays[k - 1];
        mode = Filling;
      }
    }
    if (mode == Filling) {
      for (int j = fillStart; j <= n; ++j) {
        if (!filled(j)) {
          // The right anchor lies after the left one, so the divisor is at least 1. With 10 in
          // tray 1 and 20 in tray 3, tray 2 gets 10 + 1 * 10 / 2 = 15. Before the left anchor, j -
          // leftTray is negative: 20 in tray 2 and 30 in tray 3 give tray 1 the value 10.
          const double value = roundTo(
              leftValue + (j - leftTray) * (rightValue - leftValue) / (rightTray - leftTray), 2);
          trays[j - 1] = value;
          fills.push_back({j, value});
          // The search restarts after a filling, which makes this right anchor the left anchor of
          // the next gap.
          mode = LookingForLeft;
        }
        if (j == rightTray) {
          // The right anchor is looked at again as the next tray. When nothing
          // was filled the mode stays Filling, and the next filling runs from
          // after the anchor to the end without stopping.
          fillStart = rightTray + 1;
          --k;
          break;
        }
      }
    }
  }
  return fills;
}

QString emptyFieldNotice(const GridPosition &position) {
  return Texts::tr("O campo da repetição %1 no recipiente %2 não está preenchido.")
      .arg(formatGeneral(position.repetition), formatGeneral(position.tray));
}

std::optional<GridPosition> firstEmptyField(const MassGrid &masses) {
  for (int r = 1; r <= masses.repetitions(); ++r)
    for (int c = 1; c <= masses.trays(); ++c)
      if (!holdsMass(masses.text(r, c))) return GridPosition{r, c};
  return std::nullopt;
}

std::vector<TrayFill> interpolateRepetition(const MassGrid &masses, int r, const QLocale &locale) {
  TraySeries trays(std::size_t(masses.trays()));
  // A conversion error is raised here, before a fill has been computed.
  for (int c = 1; c <= masses.trays(); ++c) trays[std::size_t(c - 1)] = massValue(masses.text(r, c), locale);
  return interpolateEmptyTrays(trays);
}

std::optional<UnfilledField> firstUnfilledField(const MassGrid &masses, const QLocale &locale) {
  for (int r = 1; r <= masses.repetitions(); ++r)
    for (int c = 1; c <= masses.trays(); ++c) {
      const QString text = masses.text(r, c);
      const GridPosition position{r, c};
      if (!holdsMass(text)) return UnfilledField{position, emptyFieldNotice(position)};
      if (!parseUserNumber(text, locale))
        return UnfilledField{
            position, Texts::tr("O campo da repetição %1 no recipiente %2 não contém um "
                                "número válido.")
                          .arg(formatGeneral(position.repetition), formatGeneral(position.tray))};
    }
  return std::nullopt;
}

}  // namespace kov
