#pragma once
// Shared fixtures for the tests: scripted dialogs, a temporary data folder and
// a locale switch. Header-only so every test executable can include it.

#include "app/data_folder.h"
#include "app/services.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QQueue>

namespace kov::test {

// Answers dialogs from queues and records every message shown.
class ScriptedServices : public GuiServices {
 public:
  ScriptedServices() { setServices(this); }
  ~ScriptedServices() override { setServices(nullptr); }

  void message(const QString &text) override { messages << text; }
  QString openFile(const QString &filter, const QString &) override {
    openFilters << filter;
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
  }
  QString saveFile(const SaveDialogOptions &options) override {
    saveRequests << options;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
  }
  bool openDocument(const QString &path) override {
    openedDocuments << path;
    return true;
  }
  void quitApplication() override { ++quitRequests; }

  QStringList messages;
  QStringList openFilters;
  QList<SaveDialogOptions> saveRequests;
  QStringList openedDocuments;
  int quitRequests = 0;
  QQueue<QString> openAnswers;  // empty string = cancel
  QQueue<QString> saveAnswers;
};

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
