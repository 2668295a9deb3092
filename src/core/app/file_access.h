#pragma once
// Files as the messages name them: reading a whole file and creating a
// folder with the system's reason for a failure, that reason in Portuguese
// for the usual cases, and the short printable excerpt of a file's contents
// that a message may quote.

#include <QByteArray>
#include <QString>

namespace kov {

// The reason of a failed system call (an errno value), in Portuguese for the
// usual ones ("permissão negada", "não há espaço livre no disco"); the
// system's own text for the rest.
QString systemReason(int error);

// A whole file, read at once. `error` is the errno of the failure (EISDIR
// for a folder); `tooLarge` when the file holds more than the bytes asked for,
// in which case only those were read.
struct WholeFile {
  QByteArray bytes;
  int error = 0;
  bool tooLarge = false;
  bool ok() const { return error == 0 && !tooLarge; }
};
WholeFile readWholeFile(const QString &path, qint64 maxBytes);

// Creates the folder and whatever parents it lacks. On failure, `error` is
// the errno and `folder` the folder that could not be made or used: the
// existing parent in which a new folder was refused (EACCES, EROFS, ENOSPC),
// or the path that is there but is no folder (ENOTDIR).
struct FolderCreation {
  int error = 0;
  QString folder;
  bool ok() const { return error == 0; }
};
FolderCreation createFolderPath(const QString &path);

// A text from a file or the command line as a message may quote it: control
// and other invisible characters (a NUL, an escape sequence, a line break, a
// direction override) become "?", and a text longer than `maxChars` is cut
// with "…". Program messages never carry a terminal's control bytes this way.
QString printableExcerpt(const QString &text, int maxChars = 40);

}  // namespace kov
