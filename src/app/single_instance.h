#pragma once
// One program per data folder. The first start holds the folder's lock file
// (taken over from a program that crashed) and listens on a local socket
// named after the folder; a later start hands it its test file, or only the
// wish to see the window, and ends. The window then comes to the front and
// opens the file as "Abrir ensaio" does, after its question about unsaved
// changes, once no dialog of its own is open.

#include <QByteArray>
#include <QString>

namespace kov {

struct FolderClaim {
  enum class Outcome {
    Holder,      // this program works on the folder
    HandedOver,  // the program that has the folder took the request: this one ends
    Shared,      // another program holds the folder and does not answer: this one runs beside it
  };
  Outcome outcome = Outcome::Holder;
  QString holder;  // Shared: that program, in words ("processo 4321", "computador campo-2")
};

// The activation token the desktop gave this start, for the window that
// comes to the front instead. Read it before the application object exists,
// which takes it from the environment.
QByteArray startActivationToken();

// Takes the data folder for this program, or hands `testFile` (empty: only
// the window) to the program that has it. Call it once the application
// object exists and the data folder is set.
FolderClaim claimDataFolder(const QString &testFile, const QByteArray &activationToken = QByteArray());
// What claimDataFolder found in this run; Holder before it ran.
FolderClaim dataFolderClaim();
// Lets the folder go (the end of the program).
void releaseDataFolder();

// Serves the requests handed over while the screens did not exist yet.
void serveHandedRequests();

}  // namespace kov
