#include "core/app/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kov {

namespace {
QString g_root;
// What checkWritable() found, as a FolderProblem; read by the screens while
// the start checks the folder on a worker.
std::atomic<int> g_problem{static_cast<int>(FolderProblem::None)};

QString join(const QString &a, const QString &b) { return QDir(a).filePath(b); }

bool writable() { return g_problem.load() == static_cast<int>(FolderProblem::None); }

// The temporary folder of the run that takes what the data folder cannot;
// removed when the program ends.
QString standInRoot() {
  static QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("Kovantel4_Desktop-XXXXXX")));
  // Without one the data folder stays the place, and its writes fail as they would.
  return dir.isValid() ? dir.path() : DataFolder::root();
}

// Where the program writes for itself: the data folder, or the stand-in.
QString writtenBase() { return writable() ? DataFolder::root() : standInRoot(); }

// A file the program brings along: the data folder's own when it has it or
// can take it; else the installed copy; else the stand-in's.
QString bundled(const QString &relative) {
  const QString inFolder = join(DataFolder::root(), relative);
  if (writable() || QFileInfo(inFolder).isFile()) return inFolder;
  const QString installed = DataFolder::applicationDataDir();
  if (!installed.isEmpty() && QFileInfo(join(installed, relative)).isFile()) return join(installed, relative);
  return join(standInRoot(), relative);
}

// The highest missing folder on the way to `dir`: the one that could not be made.
QString firstMissing(const QString &dir) {
  QString missing = QDir::cleanPath(dir);
  for (QString parent = QFileInfo(missing).path(); parent != missing && !QFileInfo::exists(parent);
       parent = QFileInfo(missing).path())
    missing = parent;
  return missing;
}

#ifdef Q_OS_UNIX
FolderProblem problemOf(int error, bool making) {
  switch (error) {
    case EROFS: return FolderProblem::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FolderProblem::Full;
    case EACCES:
    case EPERM: return making ? FolderProblem::Missing : FolderProblem::NoPermission;
    case ENOENT:
    case ENOTDIR: return FolderProblem::Missing;
    default: return FolderProblem::Unwritable;
  }
}
#endif
}  // namespace

QString DataFolder::root() {
  if (!g_root.isEmpty()) return g_root;
#ifdef Q_OS_WIN
  return QStringLiteral("C:/Kovantel");
#else
  // ~/.local/share/Kovantel/Kovantel4_Desktop on Linux (names set in main).
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
}

void DataFolder::setRoot(const QString &path) {
  g_root = path;
  g_problem = static_cast<int>(FolderProblem::None);
}

QString DataFolder::databasePath() {
  return join(root(), QStringLiteral("Dados/Base_Dados/Banco_Dados_Desk.db"));
}
QString DataFolder::reportTemplatePath() { return bundled(QStringLiteral("Dados/Teste_Relatório.kvr")); }
QString DataFolder::chartsDir() { return join(writtenBase(), QStringLiteral("Arquivo/Graficos")); }
QString DataFolder::profileSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_Perfil.png")); }
QString DataFolder::cvSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_CV.png")); }
QString DataFolder::simulationSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_Simu.png")); }
QString DataFolder::guidesDir() { return join(root(), QStringLiteral("Arquivo/Guias")); }
QString DataFolder::guidePath(const QString &fileName) {
  return bundled(QStringLiteral("Arquivo/Guias/") + fileName);
}
QString DataFolder::settingsPath() { return join(root(), QStringLiteral("Kovantel4_Desktop.ini")); }
QString DataFolder::recoveryDir() { return join(root(), QStringLiteral("Recuperacao")); }
QString DataFolder::instanceLockPath() { return join(root(), QStringLiteral("Kovantel4_Desktop.lock")); }

FolderProblem DataFolder::problemWriting(const QString &dir, qint64 bytes) {
  const QString folder = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
#ifdef Q_OS_UNIX
  // The folders are made one by one, so the reason a folder on the way was
  // refused is the system's own.
  QStringList toMake;
  for (QString d = folder; !QFileInfo::exists(d); d = QFileInfo(d).path()) {
    toMake.prepend(d);
    if (QFileInfo(d).path() == d) break;
  }
  for (const QString &d : toMake)
    if (::mkdir(QFile::encodeName(d).constData(), 0777) != 0 && errno != EEXIST) return problemOf(errno, true);
  const QByteArray probe =
      QFile::encodeName(join(folder, QStringLiteral(".kovantel-escrita-%1").arg(QCoreApplication::applicationPid())));
  const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return problemOf(errno, false);
  int error = 0;
  const QByteArray block(4096, '\0');
  for (qint64 left = qMax<qint64>(bytes, 1); left > 0 && !error;) {
    const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(qMin<qint64>(left, block.size())));
    if (n < 0 && errno != EINTR) error = errno;
    if (n == 0) error = ENOSPC;
    if (n > 0) left -= n;
  }
  if (::close(fd) != 0 && !error) error = errno;
  ::unlink(probe.constData());
  return error ? problemOf(error, false) : FolderProblem::None;
#else
  if (!QDir().mkpath(folder)) return FolderProblem::Missing;
  QFile probe(join(folder, QStringLiteral(".kovantel-escrita")));
  const bool written = probe.open(QIODevice::WriteOnly) && probe.write(QByteArray(qMax<qint64>(bytes, 1), '\0')) >= 0 &&
                       probe.flush();
  const bool full = probe.error() == QFileDevice::ResourceError;
  probe.close();
  probe.remove();
  return written ? FolderProblem::None : full ? FolderProblem::Full : FolderProblem::Unwritable;
#endif
}

FolderProblem DataFolder::checkWritable() {
  // As much as a database page and a test's copy take, so that a disk with a
  // few bytes left counts as full.
  const FolderProblem problem = problemWriting(root(), 64 * 1024);
  g_problem = static_cast<int>(problem);
  return problem;
}

FolderProblem DataFolder::writeProblem() { return static_cast<FolderProblem>(g_problem.load()); }

bool DataFolder::ensureFolders(QStringList *failed) {
  bool ok = true;
  const QString base = writtenBase();
  for (const QString &dir : {join(base, QStringLiteral("Dados/Base_Dados")), join(base, QStringLiteral("Arquivo/Graficos")),
                             join(base, QStringLiteral("Arquivo/Guias"))}) {
    if (QDir().mkpath(dir)) continue;
    ok = false;
    const QString missing = firstMissing(dir);
    if (failed && !failed->contains(missing)) *failed << missing;
  }
  return ok;
}

namespace {

// Writes the `size` bytes at `data` to `out`, a block at a time. When they
// are a file's, mapped (the installed copy, or the program's own image),
// the pages written are given back to the system as it goes: these bytes
// are read this once, and a first start would otherwise keep the guides,
// some 2.6 MB, resident for its whole run. Pages given back come again
// from the file if they are read again.
bool writeMapped(QSaveFile &out, const uchar *data, qint64 size, bool fromFile) {
  constexpr qint64 kBlock = 256 * 1024;
#ifdef Q_OS_UNIX
  const quintptr page = quintptr(::sysconf(_SC_PAGESIZE));
  // Whole pages of these bytes alone: the bytes around them are not theirs.
  quintptr released = (quintptr(data) + page - 1) & ~(page - 1);
#endif
  for (qint64 done = 0; done < size;) {
    const qint64 length = std::min(kBlock, size - done);
    if (out.write(reinterpret_cast<const char *>(data + done), length) != length) return false;
    done += length;
#ifdef Q_OS_UNIX
    const quintptr written = quintptr(data + done) & ~(page - 1);
    if (fromFile && written > released) {
      ::madvise(reinterpret_cast<void *>(released), written - released, MADV_DONTNEED);
      released = written;
    }
#else
    Q_UNUSED(fromFile);
#endif
  }
  return true;
}

}  // namespace

QString DataFolder::applicationDataDir() {
  const QString dir = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../share/kovantel4-desktop"));
  return QFileInfo(dir).isDir() ? dir : QString();
}

bool DataFolder::installIfMissing(const QString &target, const QString &resource) {
  // A folder in the file's place is not the file: writing then fails and is reported.
  if (QFileInfo(target).isFile()) return true;
  QString sourcePath = resource;
  const QString installed = applicationDataDir();
  if (!installed.isEmpty()) {
    const QString base = QDir::cleanPath(target).startsWith(QDir::cleanPath(standInRoot()) + QLatin1Char('/'))
                             ? standInRoot()
                             : root();
    const QString copy = QDir(installed).filePath(QDir(base).relativeFilePath(target));
    if (QFileInfo(copy).isFile()) sourcePath = copy;
  }
  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly)) return false;
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
  // Written afresh rather than copied: a copy would keep the read-only
  // permissions of the installed file or resource, and the user could not
  // edit the file.
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  // A resource built into the program is read where it lies, not copied first.
  const qint64 size = source.size();
  if (const uchar *data = size > 0 ? source.map(0, size) : nullptr) {
    // A compressed resource is mapped from memory of its own, which holds no file behind it.
    const bool fromFile = !sourcePath.startsWith(QLatin1Char(':')) ||
                          QResource(sourcePath).compressionAlgorithm() == QResource::NoCompression;
    if (!writeMapped(out, data, size, fromFile)) return false;
  } else {
    out.write(source.readAll());
  }
  return out.commit();
}

}  // namespace kov
