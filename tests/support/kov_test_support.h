#pragma once
// Shared fixtures for the tests: a temporary data folder and a locale switch.
// Header-only so every test executable can include it; the scripted dialogs of
// the screen tests are in dialog_support.h.

#include "core/app/data_folder.h"

#include <QLocale>
#include <QTemporaryDir>

namespace kov::test {

// Points the data folder at a fresh temporary folder for the test's lifetime.
class TempDataFolder {
 public:
  TempDataFolder() {
    DataFolder::setRoot(dir.path());
    DataFolder::ensureFolders();
  }
  ~TempDataFolder() { DataFolder::setRoot(QString()); }
  QString path() const { return dir.path(); }
  QTemporaryDir dir;
};

// Sets the default locale for the test's lifetime ("pt_BR", "en_US").
class LocaleGuard {
 public:
  explicit LocaleGuard(const QString &name) : m_previous(QLocale()) { QLocale::setDefault(QLocale(name)); }
  ~LocaleGuard() { QLocale::setDefault(m_previous); }

 private:
  QLocale m_previous;
};

}  // namespace kov::test
