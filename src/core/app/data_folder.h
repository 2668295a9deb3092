#pragma once
// The program's data folder. On Windows it is "C:\Kovantel\"; elsewhere
// the application data location, with the same sub-folders and file names.
// The command line may point it elsewhere (--data-dir).

#include <QString>
#include <QStringList>

namespace kov {

class DataFolder {
 public:
  static QString root();
  // Points the folder elsewhere (tests); an empty path restores the default.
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
