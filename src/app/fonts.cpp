/*
 * Builds the screens' fonts as a family list, so Qt moves on to DejaVu Sans where Open Sans is
 * missing.
 */
#include "app/fonts.h"

#include <QStringList>

namespace kov::fonts {

QString family() { return QStringLiteral("Open Sans"); }

QFont ui(int pixelSize, bool bold) {
  QFont f;
  f.setFamilies({family(), QStringLiteral("DejaVu Sans")});
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QFont rounded(int pixelSize, bool bold) { return ui(pixelSize, bold); }

}  // namespace kov::fonts
