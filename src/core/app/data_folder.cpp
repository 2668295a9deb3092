#include "core/app/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kov {

namespace {
QString g_root;

QString join(const QString &a, const QString &b) { return QDir(a).filePath(b); }

// The highest missing folder on the way to `dir`: the one that could not be made.
QString firstMissing(const QString &dir) {
  QString missing = QDir::cleanPath(dir);
  for (QString parent = QFileInfo(missing).path(); parent != missing && !QFileInfo::exists(parent);
       parent = QFileInfo(missing).path())
    missing = parent;
  return missing;
}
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

void DataFolder::setRoot(const QString &path) { g_root = path; }

QString DataFolder::databasePath() {
  return join(root(), QStringLiteral("Dados/Base_Dados/Banco_Dados_Desk.db"));
}
QString DataFolder::reportTemplatePath() {
  return join(root(), QStringLiteral("Dados/Teste_Relatório.kvr"));
}
QString DataFolder::chartsDir() { return join(root(), QStringLiteral("Arquivo/Graficos")); }
QString DataFolder::profileSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_Perfil.png")); }
QString DataFolder::cvSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_CV.png")); }
QString DataFolder::simulationSnapshotPath() { return join(chartsDir(), QStringLiteral("Graf_Simu.png")); }
QString DataFolder::guidesDir() { return join(root(), QStringLiteral("Arquivo/Guias")); }
QString DataFolder::guidePath(const QString &fileName) { return join(guidesDir(), fileName); }
QString DataFolder::settingsPath() { return join(root(), QStringLiteral("Kovantel4_Desktop.ini")); }
QString DataFolder::recoveryDir() { return join(root(), QStringLiteral("Recuperacao")); }

bool DataFolder::ensureFolders(QStringList *failed) {
  bool ok = true;
  for (const QString &dir : {join(root(), QStringLiteral("Dados/Base_Dados")), chartsDir(), guidesDir()}) {
    if (QDir().mkpath(dir)) continue;
    ok = false;
    const QString missing = firstMissing(dir);
    if (failed && !failed->contains(missing)) *failed << missing;
  }
  return ok;
}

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
    const QString copy = QDir(installed).filePath(QDir(root()).relativeFilePath(target));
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
  if (const uchar *data = size > 0 ? source.map(0, size) : nullptr)
    out.write(reinterpret_cast<const char *>(data), size);
  else
    out.write(source.readAll());
  return out.commit();
}

}  // namespace kov
