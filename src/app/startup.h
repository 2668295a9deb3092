#pragma once
// The start of the program: the data folder, the files the program brings
// along and the results database are prepared, then every screen is created.
// What could not be prepared is told to the user once, with why and what
// still works, and the program starts anyway: the analysis, the charts, the
// simulation and the report need nothing of the folder but what it can read.

#include "core/app/data_folder.h"

#include <QString>
#include <QStringList>

namespace kov {

// What the start could not create, with full paths.
struct StartupFailures {
  FolderProblem folderProblem = FolderProblem::None;  // the data folder takes no writes
  bool shared = false;        // another copy of the program holds the folder
  QString sharedWith;         // that copy, in words; may be empty
  QStringList folders;
  QStringList files;          // files the program brings along (template, guides)
  QString databaseError;      // why the database is not ready, in the user's words; empty when it is
  QString databasePath;
  bool storeUnusable() const {
    return folderProblem != FolderProblem::None || shared || !databaseError.isEmpty();
  }
  bool any() const { return storeUnusable() || !folders.isEmpty() || !files.isEmpty(); }
};

// The program's names and version; usable before the application object
// exists, so the command line can tell them without a display.
void nameApplication();

// Starts reading the system's font configuration on a worker thread, so that
// it goes on while the application object connects to the display. Call it
// before the application object exists; configureApplication waits for it.
void beginFontConfiguration();

// Names, desktop entry, style and quitting rule of the application object,
// the program's fonts, and its language: `language` (--language) when given,
// else the one chosen on the help screen, else the system's. The language
// changes the texts only; numbers and dates keep the system's locale.
void configureApplication(const QString &language = QString());

// Checks that the data folder takes writes, creates its folders, installs
// the default files and prepares the database (not when the folder cannot
// be written or another copy of the program holds it).
StartupFailures prepareDataFolder();

// Starts prepareDataFolder on a worker thread, so that its disk writes go on
// while the fonts are read and the screens are built. Call it once the data
// folder's place is set; startProgram waits for it before it tells what
// failed, and starts it itself when it was not started.
void beginDataFolderPreparation();

// The one message that tells the user what will not work, why, and what
// still works; empty when nothing failed. Files inside a folder that failed
// are covered by that folder's line.
QString startupFailureMessage(const StartupFailures &failures);

// prepareDataFolder (on a worker, alongside) and every screen (the home screen
// shown), then the message, if any, through the dialog service; then the offer
// to recover the tests left unsaved, the test file `testFile` when one is
// given, and last the files other starts handed over meanwhile.
void startProgram(const QString &testFile = QString());

}  // namespace kov
