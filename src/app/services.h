#pragma once
// Every message box, file dialog and "open document" goes through this service,
// so tests can script the user's answers instead of showing real dialogs.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kov {

struct SaveDialogOptions {
  QString filter;        // "CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt"
  QString fileName;      // suggested name
  QString defaultSuffix; // added when the user types none, without the dot
  QString title;
};

class GuiServices {
 public:
  virtual ~GuiServices() = default;
  // Plain message box with one text and an OK button; returns when closed.
  virtual void message(const QString &text);
  // A question with its answers as buttons, left to right; returns the index
  // of the button chosen. Enter chooses `defaultButton`; Escape or closing the
  // box chooses `escapeButton`.
  virtual int ask(const QString &text, const QStringList &buttons, int defaultButton, int escapeButton);
  // Open dialog; returns the chosen file or an empty string on cancel.
  virtual QString openFile(const QString &filter, const QString &title = QString());
  // Save dialog; returns the chosen file or an empty string on cancel.
  virtual QString saveFile(const SaveDialogOptions &options);
  // Asks the desktop to open a document in its default viewer; false when
  // the desktop has no program for the document or could not start one.
  virtual bool openDocument(const QString &path);
  // Ends the program (closing a full-window screen).
  virtual void quitApplication();
};

GuiServices &services();
// Replaces the service (tests); nullptr restores the real dialogs.
void setServices(GuiServices *replacement);

// How many dialogs and message boxes the program has shown and closed. The
// screen window compares it across a loss of activation, to tell the window
// coming back from one of them from the user returning to the program.
quint64 dialogsClosed();
// Counts a modal dialog that does not go through the service (the report preview).
void noteDialogClosed();

// Converts a filter written as pairs "Name|*.x;*.y|Other (*.z)|*.z" to Qt's
// "Name (*.x *.y);;Other (*.z)": each name ends with its patterns in parentheses.
QString toQtFilter(const QString &filter);

// The widget over which dialogs are centred (the visible screen window).
void setDialogParent(QWidget *parent);
QWidget *dialogParent();

// Runs a handler; an error it raises ends it and is shown in a message box with
// the error's own text, as the application's default error display does.
void runGuarded(const std::function<void()> &handler);

}  // namespace kov
