// The report template: a user may edit that file. Any bytes are loaded as a
// template, filled as the export screen fills it and painted onto an image.

#include "fuzz_support.h"

#include "core/export/report.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = kovfuzz::scratchFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  kov::Report report;
  if (!report.loadFromFile(path)) {
    FUZZ_CHECK(report.isEmpty());
    return 0;
  }
  for (const kov::ReportPage &page : report.pages())
    for (const kov::ReportObject &object : page.objects)
      if (object.isText()) report.setText(object.name, QStringLiteral("Área \"1\"; <b>50%</b>\t") + object.name);
  // A quarter of a millimetre per pixel keeps each page small.
  QImage image(53, 75, QImage::Format_ARGB32_Premultiplied);
  for (int p = 0; p < report.pageCount() && p < 8; ++p) {
    QPainter painter(&image);
    report.paintPage(painter, p, 0.25);
  }
  return 0;
}
