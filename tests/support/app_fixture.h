#pragma once
// The whole application, created offscreen for one test: every screen in its
// order, scripted dialogs, a temporary data folder and instant animations.

#include "analysis/data_module.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "dialog_support.h"
#include "kov_test_support.h"

namespace kov::test {

class AppFixture {
 public:
  explicit AppFixture(bool showWindow = true) {
    FloatAnimation::setInstant(true);
    TDataModule11::prepareStore(DataFolder::databasePath());
    createScreens(showWindow);
  }
  ~AppFixture() {
    destroyScreens();
    FloatAnimation::setInstant(false);
  }
  Screens &s() { return screens(); }

  ScriptedServices dialogs;
  TempDataFolder folder;
};

}  // namespace kov::test
