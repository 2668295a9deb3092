#pragma once
// What a drawing of the test takes from it: the trays and the tray width of
// the setup the analysis was made with, and the three simulation widths as
// typed, checked before anything is drawn; and the widths a saved simulation
// picture shows, kept in the picture itself so that the report names exactly
// those.

#include "core/simulation/engine.h"

#include <QString>
#include <array>
#include <optional>

class QImage;

namespace kov {

struct Analysis;

QString invalidWidthNotice();
QString negativeWidthNotice();
QString trayWidthNotice();
QString widthLimitNotice(double limitMetres);

// The tray width, in cm, of the setup the analysis was made with; 0 when it
// does not hold a whole number. A width typed on the setup screen after the
// analysis belongs to another test: the profile is of trays this wide.
int analysedTrayWidth(const Analysis &analysis);

// Sets the trays, the tray width and the widths of `in` (alternating right,
// alternating left, continuous) from the analysis and the widths typed.
// Returns the notice that refuses the widths (not numbers, negative, beyond
// ten times the width the trays cover) or the analysed tray width, empty when
// they can be drawn. Without trays analysed nothing is drawn and nothing is
// refused.
QString readSimulationInputs(const Analysis &analysis, const std::array<QString, 3> &widths, SimulationInputs &in);

// The three widths drawn, stored in the picture's text and read back from a
// picture file; nothing for a picture without them (or no picture).
void tagSimulationWidths(QImage &picture, const SimulationInputs &in);
std::optional<std::array<double, 3>> simulationWidthsOf(const QString &picturePath);

}  // namespace kov
