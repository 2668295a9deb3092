#pragma once
// The program's data folder. On Windows it is "C:\Kovantel\"; elsewhere
// the application data location, with the same sub-folders and file names.
// The command line may point it elsewhere (--data-dir).
//
// A folder that cannot be written (a read-only stick, a full disk) keeps its
// files readable where they are; what the program writes for itself (the
// chart pictures the report reads back) and the files it brings along that
// the folder lacks go to a temporary folder of the run instead.

#include <QString>
#include <QStringList>

namespace kov {

// Why a folder cannot be written.
enum class FolderProblem {
  None,
  ReadOnly,      // on a read-only disk or mount
  NoPermission,  // the user may not write there
  Full,          // no space left (or the user's quota)
  Missing,       // it does not exist and could not be made
  Unwritable,    // any other refusal of the system
};

class DataFolder {
 public:
  static QString root();
  // Points the folder elsewhere (tests); an empty path restores the default.
  // The folder counts as writable until checkWritable() finds otherwise.
  static void setRoot(const QString &path);

  static QString databasePath();        // Dados/Base_Dados/Banco_Dados_Desk.db
  static QString reportTemplatePath();  // Dados/Teste_Relatório.kvr
  static QString chartsDir();           // Arquivo/Graficos
  static QString profileSnapshotPath(); // Arquivo/Graficos/Graf_Perfil.png
  static QString cvSnapshotPath();      // Arquivo/Graficos/Graf_CV.png
  static QString simulationSnapshotPath(); // Arquivo/Graficos/Graf_Simu.png
  static QString guidesDir();           // Arquivo/Guias
  static QString guidePath(const QString &fileName);
  static QString settingsPath();        // Kovantel4_Desktop.ini: recent tests, recovery
  static QString recoveryDir();         // Recuperacao: the copies of unsaved tests
  static QString instanceLockPath();    // Kovantel4_Desktop.lock: the program that works on the folder

  // Tries to write in the folder (making it when it is missing) and keeps
  // the answer for the paths above; returns why it cannot be written.
  static FolderProblem checkWritable();
  // What checkWritable() found last; None before it ran.
  static FolderProblem writeProblem();
  // Why `dir` cannot take a file of `bytes` bytes, found by writing one
  // there (the folder made when it is missing); None when it can.
  static FolderProblem problemWriting(const QString &dir, qint64 bytes = 1);

  // Creates the folders that are missing; returns false when one cannot be
  // made, and adds to `failed`, when given, the highest folder on its way
  // that could not be made (once, however many folders lie below it).
  static bool ensureFolders(QStringList *failed = nullptr);

  // The read-only copies of the default files that an installed program
  // brings along, laid out like the data folder: share/kovantel4-desktop
  // beside the executable's bin/. Empty when there is none (a build folder).
  static QString applicationDataDir();

  // Puts the default file `target` (a path inside the data folder) in place
  // unless a file is already there: the installed copy when the program has
  // one, else the built-in `resource`. Returns false when the file is missing
  // and could not be written.
  static bool installIfMissing(const QString &target, const QString &resource);
};

}  // namespace kov
