#include "app/screens.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  kov::configureApplication();
  kov::startProgram();
  const int code = QApplication::exec();
  kov::destroyScreens();
  return code;
}
