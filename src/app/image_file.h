#pragma once
// Writes pictures to files, in the format of the file's extension (PNG when
// the extension names no known format).

#include <QString>

class QImage;

namespace kov {

// Throws FileError with the writer's reason when the file cannot be written.
void writeImage(const QImage &image, const QString &path);

}  // namespace kov
