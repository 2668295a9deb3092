#include "core/app/recovery_copies.h"

#include "core/app/data_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QUuid>

#include <algorithm>

namespace kov {

namespace {

const QString kSuffix = QStringLiteral(".kovantel");
// The one copy of the versions before a test had its own, and its key.
const QString kLegacyName = QStringLiteral("Ensaio_Nao_Salvo");
const QString kLegacyKey = QStringLiteral("Recuperacao/arquivo");

QString lockPathOf(const QString &copy) { return copy + QStringLiteral(".lock"); }

QString originalKeyOf(const QString &copy) {
  const QString name = QFileInfo(copy).completeBaseName();
  return name == kLegacyName ? kLegacyKey : QStringLiteral("Recuperacao/") + name;
}

QSettings settings() { return QSettings(DataFolder::settingsPath(), QSettings::IniFormat); }

// The copy's lock, taken when no running program holds it. A lock that
// cannot be made (a folder that cannot be written) is no proof that another
// program holds the copy: the lock is then left out.
std::unique_ptr<QLockFile> lockOf(const QString &copy, bool *heldElsewhere) {
  auto lock = std::make_unique<QLockFile>(lockPathOf(copy));
  // A copy is held for the whole run: its lock is stale only when its
  // program is gone, never by its age.
  lock->setStaleLockTime(0);
  *heldElsewhere = false;
  if (lock->tryLock(0)) return lock;
  *heldElsewhere = lock->error() == QLockFile::LockFailedError;
  return nullptr;
}

}  // namespace

RecoveryCopy::RecoveryCopy(const QString &path) : m_path(path) {}

RecoveryCopy::~RecoveryCopy() = default;

std::unique_ptr<RecoveryCopy> RecoveryCopy::create() {
  const QDir dir(DataFolder::recoveryDir());
  dir.mkpath(QStringLiteral("."));
  // The time tells the copies apart for a reader of the folder; the rest
  // makes the name unique among programs and tests.
  const QString name = QStringLiteral("Ensaio_%1_%2")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                QUuid::createUuid().toString(QUuid::Id128).left(8));
  std::unique_ptr<RecoveryCopy> copy(new RecoveryCopy(dir.filePath(name + kSuffix)));
  bool heldElsewhere = false;
  copy->m_lock = lockOf(copy->m_path, &heldElsewhere);
  return copy;
}

std::unique_ptr<RecoveryCopy> RecoveryCopy::takeOver(const QString &path) {
  bool heldElsewhere = false;
  std::unique_ptr<QLockFile> lock = lockOf(path, &heldElsewhere);
  if (heldElsewhere) return nullptr;
  std::unique_ptr<RecoveryCopy> copy(new RecoveryCopy(path));
  copy->m_lock = std::move(lock);
  return copy;
}

QString RecoveryCopy::originalPath() const { return settings().value(originalKeyOf(m_path)).toString(); }

void RecoveryCopy::setOriginalPath(const QString &path) {
  QSettings s = settings();
  s.setValue(originalKeyOf(m_path), path);
  s.sync();
}

void RecoveryCopy::remove() {
  QFile::remove(m_path);
  QSettings s = settings();
  s.remove(originalKeyOf(m_path));
  s.sync();
  if (m_lock) m_lock->unlock();
  m_lock.reset();
}

QStringList abandonedRecoveryCopies() {
  QFileInfoList found = QDir(DataFolder::recoveryDir())
                            .entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden, QDir::Time);
  std::reverse(found.begin(), found.end());
  QStringList copies;
  for (const QFileInfo &info : found) {
    bool heldElsewhere = false;
    std::unique_ptr<QLockFile> lock = lockOf(info.absoluteFilePath(), &heldElsewhere);
    if (!heldElsewhere) copies << info.absoluteFilePath();
  }
  return copies;
}

}  // namespace kov
