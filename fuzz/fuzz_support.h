#pragma once
// Helpers shared by the fuzz targets: the readers take file names, so each
// input goes through one scratch file; the grid model stands for the data
// entry screen's mass fields.

#include "core/setup/mass_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <cstdlib>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace kovfuzz {

// A file path private to this process, rewritten for every input.
inline QString scratchFile(const QByteArray &bytes) {
  // Memory-backed where the system has it: the file is rewritten for every input.
  static const QString folder = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                     : QDir::tempPath();
  static const QString path = QStringLiteral("%1/kov_fuzz_%2.txt").arg(folder).arg(getpid());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(path));
    std::abort();
  }
  return path;
}

#define FUZZ_CHECK(condition)                                                       \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

}  // namespace kovfuzz
