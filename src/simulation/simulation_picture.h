#pragma once
// The simulation of a test drawn offscreen, without its screen, for the report
// of a saved test.

#include <QImage>
#include <QString>
#include <array>

namespace kov {

struct Analysis;

// The project at the three simulation widths, as the simulation screen first
// shows it, on a drawing area `width` pixels wide, the widths kept in the
// picture; the trays and tray width are those the analysis was made with.
// Returns the notice that refuses the widths or the analysed setup (the
// picture is then null), empty when the picture was drawn. Raises FileError
// for a drawing too large to be a picture.
QString drawSimulationPicture(const Analysis &analysis, const std::array<QString, 3> &widths, int width,
                              QImage &picture);

}  // namespace kov
