#include "core/app/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>

namespace kov::fonts {

namespace {

// Registers the font files built into the program (resource folder :/fonts)
// once per run. The font database exists only with a GUI application, so a
// call made earlier registers nothing and a later call tries again. The
// fonts are given to it where they lie in the program: registered by their
// resource names, each file would be read into memory whole, and again when
// drawn (some 0.9 MB for the four).
void registerBuiltInFonts() {
  static bool registered = false;
  if (registered || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return;
  registered = true;
  QDirIterator files(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
  while (files.hasNext()) {
    const QResource file(files.next());
    if (file.compressionAlgorithm() == QResource::NoCompression)
      QFontDatabase::addApplicationFontFromData(
          QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size())));
    else
      QFontDatabase::addApplicationFont(file.fileName());
  }
}

}  // namespace

QString family() {
  registerBuiltInFonts();
  return QStringLiteral("Open Sans");
}

QStringList families(const QString &first) {
  // Named ahead of the system's own choice: outline fonts that a PDF embeds,
  // where a colour emoji font prints blank.
  return {first, QStringLiteral("DejaVu Sans"), QStringLiteral("Symbola")};
}

QFont ui(int pixelSize, bool bold) {
  QFont f;
  f.setFamilies(families(family()));
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QFont rounded(int pixelSize, bool bold) { return ui(pixelSize, bold); }

}  // namespace kov::fonts
