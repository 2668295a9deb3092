// Build tool: renders the application icon (SVG) into the PNG sizes of the
// hicolor icon theme.
//
//   kov_icon_png <icon.svg> <output dir> <name> <size> ...
//
// writes <output dir>/<size>x<size>/apps/<name>.png for every size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 5) {
    std::fprintf(stderr, "usage: kov_icon_png <icon.svg> <output dir> <name> <size> ...\n");
    return 2;
  }
  QSvgRenderer renderer(args.at(1));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "kov_icon_png: cannot read %s\n", qPrintable(args.at(1)));
    return 1;
  }
  for (const QString &sizeText : args.mid(4)) {
    const int size = sizeText.toInt();
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!QDir().mkpath(dir) || !image.save(QStringLiteral("%1/%2.png").arg(dir, args.at(3)))) {
      std::fprintf(stderr, "kov_icon_png: cannot write into %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
