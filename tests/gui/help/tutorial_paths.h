#pragma once
// The ways a user takes through the guided tutorial to reach a screen's
// overlay, for the tutorial tests that start further on.

#include "app/clock.h"
#include "app/form_inc.h"
#include "app/screens.h"
#include "charts/form6.h"
#include "help/tutorial_grid.h"
#include "help/tutorial_home.h"
#include "help/tutorial_results.h"
#include "help/tutorial_setup.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "analysis/form5.h"
#include "user_actions.h"

#include <QLabel>
#include <QLineEdit>

namespace kov::test {

template <class T>
T *tutorialOf(QWidget *screen) {
  return screen->findChild<T *>();
}

// Home steps 1 to 11; "Adicionar Dados" is left to the caller.
inline void toHomeLastStep() {
  TForm_Inc *home = screens().Form_Inc;
  click(home->Rectangle5);
  click(home->tutorial->Rectangle11);
  click(home->menu()->Img_Abrir);
  click(home->menu()->Img_Fechar);
  for (int i = 3; i < 11; ++i) click(home->tutorial->Rec_Next);
}

inline void toSetup() {
  toHomeLastStep();
  click(screens().Form_Inc->menu()->entry(MenuEntry::ADD));
}

inline void toGrid() {
  toSetup();
  auto *setup = tutorialOf<SetupTutorial>(screens().Form1);
  click(setup->overlay()->Rec_Next);
  type(setup->Edit1, QStringLiteral("5"));
  type(setup->Edit2, QStringLiteral("2"));
  type(setup->Edit3, QStringLiteral("1"));
  click(setup->Rectangle11);
}

inline void toResults() {
  toGrid();
  TForm2 *form2 = screens().Form2;
  TutorialOverlay *grid = tutorialOf<GridTutorial>(form2)->overlay();
  click(grid->Rec_Next);
  click(grid->Rec_Next);
  programClock::advance(2000);
  const QStringList masses = {"10", "20", "30", "20", "10"};
  for (int c = 1; c <= 5; ++c) {
    form2->massField(1, c)->setText(masses[c - 1]);
    form2->massField(2, c)->setText(masses[c - 1]);
  }
  click(grid->Rec_Voltar_Tuto);
  click(form2->menu()->entry(MenuEntry::Interpola));
  click(form2->menu()->entry(MenuEntry::Resultados));
}

inline void toProfile() {
  toResults();
  TutorialOverlay *o = tutorialOf<ResultsTutorial>(screens().Form5)->overlay();
  click(o->Rec_Next);
  click(o->Rec_Voltar_Tuto);
  click(screens().Form5->menu()->entry(MenuEntry::Gr_Perfil));
}

// The profile chart's last step; "Gráfico CV" is left to the caller.
inline void toProfileLastStep() {
  toProfile();
  TutorialOverlay *o = tutorialOf<ProfileTutorial>(screens().Form6)->overlay();
  click(o->Rec_Next);
  click(o->Rec_Voltar_Tuto);
  click(o->Rec_Next);
}

}  // namespace kov::test
