#pragma once
// The whole application, created offscreen for one test: every screen in its
// order, scripted dialogs, a temporary data folder, instant animations and a
// clock that moves only when the test steps it.

#include "core/analysis/data_module.h"
#include "app/animation.h"
#include "app/clock.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "dialog_support.h"
#include "kov_test_support.h"

#include <QTest>

namespace kov::test {

class AppFixture {
 public:
  explicit AppFixture(bool showWindow = true) {
    FloatAnimation::setInstant(true);
    programClock::setStepped(true);
    TDataModule11::prepareStore(DataFolder::databasePath());
    createScreens(showWindow);
  }
  ~AppFixture() {
    destroyScreens();
    FloatAnimation::setInstant(false);
    programClock::setStepped(false);
  }
  Screens &s() { return screens(); }
  // The main window active, so that key presses reach it; at `size` when one
  // is given. False when the window never became active.
  static bool activateWindow(QSize size = QSize()) {
    if (size.isValid()) screens().window->resize(size);
    screens().window->activateWindow();
    return QTest::qWaitForWindowActive(screens().window);
  }

  ScriptedServices dialogs;
  TempDataFolder folder;
};

}  // namespace kov::test
