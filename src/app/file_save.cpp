/*
 * Saves through QSaveFile, which replaces the target only on commit, so a failed save leaves the
 * old file intact.
 */
#include "app/file_save.h"

#include <QSaveFile>

namespace kov {

bool saveFileAtomically(const QString &path, const QByteArray &bytes, QString *reason) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (reason) *reason = file.errorString();
  return false;
}

}  // namespace kov
