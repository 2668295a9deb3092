/*
 * Reads files and creates folders through POSIX calls rather than Qt's file classes, so that a
 * failure keeps its errno. readWholeFile() and createFolderPath() hand that value back in their
 * result structs and throw nothing themselves; systemReason() turns such a value into text for the
 * user. printableExcerpt() stands apart from them: it works on text alone and touches no file.
 */
#include "core/app/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::app)
};
}  // namespace

QString systemReason(int error) {
  switch (error) {
    case ENOENT: return Texts::tr("o arquivo ou a pasta não existe");
    case EACCES:
    case EPERM: return Texts::tr("permissão negada");
    case ENOSPC: return Texts::tr("não há espaço livre no disco");
    case EDQUOT: return Texts::tr("a cota de disco do usuário acabou");
    case EROFS: return Texts::tr("o sistema de arquivos é somente para leitura");
    case ENOTDIR: return Texts::tr("uma parte do caminho não é uma pasta");
    case EISDIR: return Texts::tr("é uma pasta, não um arquivo");
    case EEXIST: return Texts::tr("já existe um arquivo com esse nome");
    case ENAMETOOLONG: return Texts::tr("o nome é longo demais");
    case ELOOP: return Texts::tr("o caminho tem ligações simbólicas demais");
    case EMFILE:
    case ENFILE: return Texts::tr("há arquivos abertos demais");
    case EFBIG: return Texts::tr("o arquivo ficaria grande demais");
    case EIO: return Texts::tr("erro de leitura ou gravação no dispositivo");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

WholeFile readWholeFile(const QString &path, qint64 maxBytes) {
  WholeFile file;
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct stat info = {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    // When fstat() itself failed, the zeroed `info` is no directory, so errno is the value taken.
    file.error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    return file;
  }
  // Refused by its size alone, with `bytes` left empty; a file that proves too large only while
  // being read keeps what was read.
  if (S_ISREG(info.st_mode) && info.st_size > maxBytes) {
    file.tooLarge = true;
    ::close(fd);
    return file;
  }
  // Never more than the limit and one byte, even if the file grows meanwhile
  // or is no regular file.
  const qint64 capacity = S_ISREG(info.st_mode) ? qMin<qint64>(info.st_size, maxBytes) + 1 : maxBytes + 1;
  // Starts at 1 MiB at most, so a large limit costs no memory up front. A regular file of 10 bytes
  // gets 11: the spare byte lets the next read() report the end without growing the buffer.
  file.bytes.resize(qsizetype(qMin<qint64>(capacity, 1 << 20)));
  qint64 used = 0;
  for (;;) {
    if (used == file.bytes.size()) {
      if (used >= maxBytes + 1) break;
      // With a limit of 3 MiB a pipe's buffer goes 1 MiB, 2 MiB, then 3 MiB and one byte, where
      // the loop stops.
      file.bytes.resize(qsizetype(qMin<qint64>(used * 2, maxBytes + 1)));
    }
    const ssize_t n = ::read(fd, file.bytes.data() + used, size_t(file.bytes.size() - used));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.error = errno;
      break;
    }
    if (n == 0) break;
    used += n;
  }
  ::close(fd);
  file.bytes.truncate(qsizetype(used));
  if (file.error == 0 && used > maxBytes) file.tooLarge = true;
  return file;
}

FolderCreation createFolderPath(const QString &path) {
  // Kept as given (relative or not), so a failure names the folder as the
  // user wrote it.
  const QString folder = QDir::cleanPath(path);
  // The folders to make, outermost first, below the nearest path that exists.
  QStringList missing;
  QString existing = folder;
  struct stat info = {};
  // Climbs until something exists. For "a/b/c" with only "a" there, `missing` becomes "a/b",
  // "a/b/c" and `existing` ends as "a".
  while (::stat(QFile::encodeName(existing).constData(), &info) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) return {errno, existing};
    missing.prepend(existing);
    const QString parent = QFileInfo(existing).path();
    // The path of "/" or "." is itself, so without this test the climb would never end.
    if (parent == existing) return {errno, existing};
    existing = parent;
  }
  // A file in the middle of the path ends the climb too: for "f/x" with "f" a file, "f" is named.
  if (!S_ISDIR(info.st_mode)) return {ENOTDIR, existing};
  QString parent = existing;
  for (const QString &made : missing) {
    // Another thread or program may make the same folder meanwhile.
    if (::mkdir(QFile::encodeName(made).constData(), 0777) != 0 && errno != EEXIST) return {errno, parent};
    parent = made;
  }
  // EEXIST was accepted above even for a plain file or a dangling link, so only this second look
  // proves that the folder is there.
  if (::stat(QFile::encodeName(folder).constData(), &info) != 0) return {errno, folder};
  if (!S_ISDIR(info.st_mode)) return {ENOTDIR, folder};
  return {};
}

QString printableExcerpt(const QString &text, int maxChars) {
  QString out;
  int shown = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Tested before a character is added, so a text of exactly `maxChars` characters gets no
    // ellipsis.
    if (shown == maxChars) {
      out += QChar(0x2026);
      break;
    }
    // A surrogate pair is joined and counts as one character; a lone half keeps its own code and
    // is shown as "?".
    const char32_t ch = QChar::isHighSurrogate(text.at(i).unicode()) && i + 1 < text.size() &&
                                QChar::isLowSurrogate(text.at(i + 1).unicode())
                            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                            : char32_t(text.at(i).unicode());
    const QChar::Category category = QChar::category(ch);
    const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format ||
                           category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph || category == QChar::Other_NotAssigned;
    if (invisible)
      out += QLatin1Char('?');
    else
      out += QString::fromUcs4(&ch, 1);
    if (ch > 0xFFFF) ++i;
    ++shown;
  }
  return out;
}

}  // namespace kov
