#pragma once
// The test as a file: saving and opening it from any screen, the file it
// belongs to and its unsaved changes, the working copy written in the data
// folder as the user works so that a crash loses nothing (each test its own,
// core/app/recovery_copies.h), and the list of recent tests.

#include "core/setup/recent_tests.h"
#include "core/setup/test_file.h"

#include <QString>

class QWidget;

namespace kov {

class RoundedRect;

// The filter of the save and open dialogs of test files, its name in the
// program's language.
QString testFileFilter();

// Ctrl+S: saves the test in the file it came from or was saved to; the first
// time the user picks the file. Errors are shown in a message box.
void saveTest();
// Ctrl+Shift+S: saves the test in a file the user picks.
void saveTestAs();
// Ctrl+O: opens a test file the user picks.
void openTest();
// Opens the test file at `path` (a recent test, the command line). A file that
// cannot be opened is reported and the current test stays; a recent test whose
// file has gone is also dropped from the list. Returns true when opened.
bool openTestAt(const QString &path);
// Ctrl+S, Ctrl+Shift+S and Ctrl+O on a window of the program.
void addTestFileShortcuts(QWidget *window);

// "Abrir ensaio" and "Salvar ensaio" side by side in a row of fixed size,
// which the screen places; they do what Ctrl+O and Ctrl+S do.
struct TestFileButtons {
  QWidget *row = nullptr;
  RoundedRect *open = nullptr;
  RoundedRect *save = nullptr;
};
TestFileButtons makeTestFileButtons(QWidget *parent);
// The row made by makeTestFileButtons on `screen`; null when it has none.
QWidget *testFileButtonsOf(const QWidget *screen);

// The file the test was last saved to or opened from; empty when none.
QString currentTestFilePath();
// True when the test differs from the file last saved or opened, or, without
// a file, from the screens as the program started.
bool testFileModified();
// The application window's title: "nome.kovantel — Kovantel 4.0", with "*"
// after the name while there are unsaved changes; a recovered test never
// saved is "Ensaio recuperado*"; "Kovantel 4.0" without a file. While the
// working copy cannot be written, unsaved changes put "sem cópia de
// recuperação" before the program's name ("Sem cópia de recuperação —
// Kovantel 4.0" without a file).
QString testFileWindowTitle();
// Sets the application window's title from the current state.
void refreshWindowTitle();
// A new window of screens: no working copy of theirs yet.
void forgetTestFile();
// The window follows the test document: its title the unsaved changes, the
// working copy (written on a worker thread) every change, and an undo or
// redo brings the screen where it is seen.
void followTestDocument();
// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y on a window of the program. A field with
// changes of its own undoes those first.
void addUndoShortcuts(QWidget *window);
// Another test is about to replace this one: with unsaved changes the user
// is asked `question` and may save, leave them or stay. False when the user
// stays with them.
bool mayReplaceTest(const QString &question);
// Waits for a write of the working copy under way (before the program ends).
void finishWorkingCopy();
// The start told the user that the data folder takes no working copy: the
// title marks unsaved changes from the first one, and a notice comes only
// when the copy is written again.
void workingCopyCannotBeWritten();
// Closing the window: with unsaved changes the user is asked "Salvar as
// alterações do ensaio antes de sair?" and may save, leave them or stay.
// Returns true when the window may close; the working copy is removed then.
bool confirmClose();
// At start-up: every working copy left by a program that did not close, and
// that no running program holds, offers "Recuperar o ensaio não salvo de
// <data e hora>?" (with the file, the name or the size of its test in
// parentheses when that tells the copies apart), oldest first; recovering
// puts the test back on the screens, marked unsaved, after the question
// about the unsaved changes of a test recovered before it. A copy kept that
// way is offered again at the next start. Returns true when a test was
// recovered.
bool offerRecovery();

// The recent tests, newest first, from the program's settings.
QList<RecentTest> recentTests();

}  // namespace kov
