/*
 * Checks a picture's size, encodes it in memory and only then hands the finished bytes to
 * saveFileAtomically(). Failures at each of these steps leave as a FileError.
 */
#include "core/app/image_file.h"

#include "core/app/errors.h"
#include "core/app/file_save.h"
#include "core/app/numbers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::app)
};

constexpr int kMaxSide = 32767;
constexpr qint64 kBytesPerPixel = 4;

}  // namespace

void checkPictureSize(const QSize &size) {
  // The limit is in megabytes. At 256, a picture of 8192 × 8192 needs exactly 268435456 bytes and
  // still passes; one more row is refused. The qint64 casts keep the products from overflowing
  // int.
  const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;  // 0: no limit
  const qint64 bytes = qint64(size.width()) * size.height() * kBytesPerPixel;
  if (size.width() > kMaxSide || size.height() > kMaxSide || (limit > 0 && bytes > limit))
    throw FileError(Texts::tr("A imagem de %1 × %2 pixels é grande demais para ser gravada.")
                        .arg(formatGeneral(size.width()), formatGeneral(size.height())));
}

void writeImage(const QImage &image, const QString &path) {
  // A picture too large for memory arrives here as a null image.
  if (image.isNull())
    throw FileError(Texts::tr("A imagem está vazia ou não coube na memória e não foi gravada."));
  checkPictureSize(image.size());

  // Encoding into memory first means a writer that fails halfway has not touched the file at
  // `path`.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  // Lower case, to match Qt's format names: "foto.JPG" looks up "jpg". With the PNG fallback the
  // file still keeps the name it was given.
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  QImageWriter writer(&encoded, QImageWriter::supportedImageFormats().contains(suffix) ? suffix
                                                                                      : QByteArrayLiteral("png"));
  if (!writer.write(image)) throw FileError(writer.errorString());
  QString reason;
  if (!saveFileAtomically(path, encoded.data(), &reason)) throw FileError(reason);
}

}  // namespace kov
