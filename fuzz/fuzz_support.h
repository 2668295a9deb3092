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

// Mass fields Edit<r>_I<c> for c = 1..N and r = 1..R, named by the tray's
// decimal text as the screen names them.
class GridModel : public kov::MassImportTarget {
 public:
  GridModel(int collectors, int repetitions)
      : m_collectors(collectors), m_repetitions(repetitions), m_fields(size_t(collectors * repetitions)) {}
  bool hasField(int repetition, const QString &trayText) const override {
    return index(repetition, trayText) >= 0;
  }
  void setField(int repetition, const QString &trayText, const QString &value) override {
    const int i = index(repetition, trayText);
    if (i < 0) std::abort();  // the reader wrote a field it was told is missing
    m_fields[size_t(i)] = value;
  }
  QString field(int repetition, int collector) const {
    return m_fields[size_t((collector - 1) * m_repetitions + repetition - 1)];
  }
  int size() const { return int(m_fields.size()); }

 private:
  // A field exists for the exact text "c" of a tray 1..N: "03" or " 3" name none.
  int index(int repetition, const QString &trayText) const {
    bool ok = false;
    const int c = trayText.toInt(&ok);
    if (!ok || c < 1 || c > m_collectors || repetition < 1 || repetition > m_repetitions ||
        trayText != QString::number(c))
      return -1;
    return (c - 1) * m_repetitions + repetition - 1;
  }

  int m_collectors, m_repetitions;
  std::vector<QString> m_fields;
};

#define FUZZ_CHECK(condition)                                                       \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

}  // namespace kovfuzz
