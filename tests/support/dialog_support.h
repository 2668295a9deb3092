#pragma once
// Scripted dialogs for the screen tests: every message box, file dialog and
// "open document" of the program is answered from queues and recorded.

#include "app/services.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace kov::test {

// Answers dialogs from queues and records every message shown.
class ScriptedServices : public GuiServices {
 public:
  ScriptedServices() { setServices(this); }
  std::function<void(const QString &)> onMessage;
  ~ScriptedServices() override { setServices(nullptr); }

  void message(const QString &text) override {
    messages << text;
    if (onMessage) onMessage(text);  // what the screen shows while the box is open
  }
  // Answers with the next queued index, or Escape's answer when none is queued.
  int ask(const QString &text, const QStringList &buttons, int, int escapeButton) override {
    questions << text;
    questionButtons << buttons;
    return askAnswers.isEmpty() ? escapeButton : askAnswers.dequeue();
  }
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
    return documentsOpen;
  }
  void quitApplication() override { ++quitRequests; }

  bool documentsOpen = true;  // false: the desktop has no program for the document
  QStringList messages;
  QStringList questions;
  QList<QStringList> questionButtons;
  QQueue<int> askAnswers;
  QStringList openFilters;
  QList<SaveDialogOptions> saveRequests;
  QStringList openedDocuments;
  int quitRequests = 0;
  QQueue<QString> openAnswers;  // empty string = cancel
  QQueue<QString> saveAnswers;
};

}  // namespace kov::test
