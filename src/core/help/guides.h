#pragma once
// The six PDF help guides: their file names in the data folder's Guias/ and
// their copies built into the program.

#include <QString>
#include <QStringList>

namespace kov {

// The guide files in reading order of the help screen's banners (left column
// top to bottom, then right column).
QStringList guideFileNames();

// The built-in copy of a guide, by file name.
QString guideResource(const QString &fileName);

// Installs every guide that is missing from DataFolder::guidesDir(); returns
// false when one could not be written, and adds each such file to `failed`
// when given.
bool installGuides(QStringList *failed = nullptr);

}  // namespace kov
