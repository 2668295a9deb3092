#pragma once
// The one place that maps the design fonts to fonts a Debian desktop has
// ("Microsoft PhagsPa", "Arial Rounded MT" and "Open Sans" -> Open Sans, with
// DejaVu Sans as fallback). Sizes are in pixels, as the screens were designed.

#include <QFont>

namespace kov::fonts {

QFont ui(int pixelSize, bool bold = false);     // labels, menu, titles
QFont rounded(int pixelSize, bool bold = false); // the notice text
QString family();

}  // namespace kov::fonts
