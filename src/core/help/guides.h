#pragma once
// The six PDF help guides, in each language the program speaks: their file
// names in the data folder's Guias/ and their copies built into the program.
// The Portuguese guides lie in Guias/ itself, the others in a folder named
// by the language ("Guias/en/", "Guias/es/"), as the program installs them.

#include <QString>
#include <QStringList>

namespace kov {

// The guide files of `language` ("pt", "en", "es"; another gives the
// Portuguese) in reading order of the help screen's banners (left column top
// to bottom, then right column), as paths under Guias/.
QStringList guideFileNames(const QString &language = QStringLiteral("pt"));

// The built-in copy of a guide, by its name under Guias/.
QString guideResource(const QString &fileName);

// Installs every guide of `language` that is missing from
// DataFolder::guidesDir(); returns false when one could not be written, and
// adds each such file to `failed` when given.
bool installGuides(QStringList *failed = nullptr, const QString &language = QStringLiteral("pt"));

}  // namespace kov
