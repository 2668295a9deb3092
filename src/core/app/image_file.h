#pragma once
// Writes pictures to files, in the format of the file's extension (PNG when
// the extension names no known format).

#include <QString>

class QImage;
class QSize;

namespace kov {

// Throws FileError when a picture of that size is too large to be written:
// more than 32767 pixels a side (the limit of Qt's painting coordinates) or
// more 32-bit pixels than Qt's image reader loads (QImageReader's allocation
// limit), so that every picture written can be read back into the report.
void checkPictureSize(const QSize &size);

// Throws FileError with a message in Portuguese when the picture is empty or
// too large, and with the writer's reason when the file cannot be written. An
// existing file is replaced only once the new picture is complete; on any
// failure it stays as it was.
void writeImage(const QImage &image, const QString &path);

}  // namespace kov
