/*
 * Matches the lower-cased suffix against the formats Qt can write: "PLOT.BMP" is written as BMP,
 * while "plot.xyz" gets PNG data under its unchanged name.
 */
#include "app/image_file.h"

#include "app/errors.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace kov {

void writeImage(const QImage &image, const QString &path) {
  QImageWriter writer(path);
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  writer.setFormat(QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArrayLiteral("png"));
  if (!writer.write(image)) throw FileError(writer.errorString());
}

}  // namespace kov
