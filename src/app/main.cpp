#include "analysis/data_module.h"
#include "app/data_folder.h"
#include "app/screens.h"
#include "export/default_files.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Kovantel"));
  QApplication::setApplicationName(QStringLiteral("Kovantel4_Desktop"));
  QApplication::setApplicationDisplayName(QStringLiteral("Kovantel 4.0"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The program ends when a full-window screen is closed, not when the last
  // window happens to be hidden (the planner hides the main window).
  QApplication::setQuitOnLastWindowClosed(false);

  kov::DataFolder::ensureFolders();
  kov::installDefaultFiles();
  kov::TDataModule11::prepareStore(kov::DataFolder::databasePath());

  kov::createScreens();
  const int code = QApplication::exec();
  kov::destroyScreens();
  return code;
}
