#pragma once
// Writing a file the user chose never destroys the old one before the new one
// is complete.

#include <QByteArray>
#include <QString>

namespace kov {

// Replaces the file at `path` with `bytes` only once all of them are on disk:
// they go to a temporary file in the same folder, which then takes the file's
// place. When anything fails (folder missing, disk full, a folder in place of
// the file) the old file stays as it was, no temporary file is left behind,
// and `reason` gets the system's error text.
bool saveFileAtomically(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

}  // namespace kov
