#pragma once
// The copies of unsaved tests in the data folder's "Recuperacao" folder. Each
// test has a copy of its own, held by a lock file beside it while its program
// runs: two programs never write one copy, and a start offers only the copies
// that no running program holds (those of a program that crashed or was killed).

#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace kov {

class RecoveryCopy {
 public:
  // A new copy, of a name no other copy has, held by this program. The file
  // itself is written by the caller.
  static std::unique_ptr<RecoveryCopy> create();
  // Takes over a copy that no running program holds (its lock, if any, was
  // left by a program that ended); nullptr when a running program holds it.
  static std::unique_ptr<RecoveryCopy> takeOver(const QString &path);
  // Lets the copy go: the file stays, to be offered at the next start.
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy &) = delete;
  RecoveryCopy &operator=(const RecoveryCopy &) = delete;

  QString path() const { return m_path; }
  // The file the test belongs to, empty when none; kept in the program's settings.
  QString originalPath() const;
  void setOriginalPath(const QString &path);
  // Removes the copy and what belongs to it: the test is saved or left.
  void remove();

 private:
  explicit RecoveryCopy(const QString &path);
  QString m_path;
  std::unique_ptr<QLockFile> m_lock;
};

// The copies in the folder that no running program holds, oldest first.
QStringList abandonedRecoveryCopies();

}  // namespace kov
