#pragma once
// The one place for the program's fonts. The design fonts ("Microsoft PhagsPa",
// "Arial Rounded MT" and "Open Sans") all map to Open Sans, whose files are
// built into the program and registered on first use, so that text is laid out
// alike whatever fonts the system has. Characters Open Sans lacks come from
// DejaVu Sans, then Symbola (emoji and symbols), before whatever the system
// offers. Sizes are in pixels, as the screens were designed.

#include <QFont>
#include <QStringList>

namespace kov::fonts {

QFont ui(int pixelSize, bool bold = false);     // labels, menu, titles
QFont rounded(int pixelSize, bool bold = false); // the notice text
// The family of the built-in fonts, registered before it is returned. Needs
// the GUI application to exist; before that nothing is registered yet.
QString family();
// `first`, then the fallbacks above: the families a font of the program asks for.
QStringList families(const QString &first);

}  // namespace kov::fonts
