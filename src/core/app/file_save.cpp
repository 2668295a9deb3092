#include "core/app/file_save.h"

#include <QSaveFile>

namespace kov {

bool saveFileAtomically(const QString &path, const QByteArray &bytes, QString *reason) {
  QSaveFile file(path);
  // commit() does not notice a buffered write that the disk cut short (a
  // full disk, a file-size limit): flushing first does, and the old file stays.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
    return true;
  if (reason) *reason = file.errorString();
  return false;
}

}  // namespace kov
