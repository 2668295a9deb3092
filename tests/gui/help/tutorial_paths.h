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
#include <functional>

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

inline TutorialOverlay *overlayOf(Screen *screen) {
  return screen ? screen->findChild<TutorialOverlay *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

inline bool isOpen(const QWidget *button) { return button && button->isVisible() && button->width() > 0; }

// The control the current step of `screen`'s tutorial asks the user to click,
// as its row names it; null when the step names none.
inline QWidget *stepTarget(Screen *screen) {
  auto *t = screen ? screen->findChild<ScreenTutorial *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  const int index = t ? t->steps()->current() : -1;
  return index >= 0 ? t->steps()->row(index).target : nullptr;
}

// From the setup screen's first step to "Concluir", as a user does: "Próximo"
// when it is offered, the control the step points at when it is not, real
// data typed where a step hands over to the user, and the waits let pass on
// the clock. `atStep` sees every step once, as it is first shown; the walk
// ends there when `stopAt` accepts the step. Returns false if the tutorial got
// stuck.
inline bool walkFromSetup(const std::function<void(Screen *, TutorialOverlay *)> &atStep,
                          const std::function<bool(Screen *, TutorialOverlay *)> &stopAt = {}) {
  const Screens &s = screens();
  auto *setup = tutorialOf<SetupTutorial>(s.Form1);
  const QList<QLineEdit *> fields = {setup->Edit1, setup->Edit2, setup->Edit3};
  const QStringList values = {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")};
  QString last;
  bool massesTyped = false;
  int stalled = 0;
  for (int action = 0; action < 400 && tutorial::running(); ++action) {
    Screen *screen = currentScreen();
    TutorialOverlay *o = overlayOf(screen);
    if (!o) return false;
    const QString where = screen->objectName() + QLatin1Char(':') + o->step();
    if (where != last && o->isVisible()) {
      atStep(screen, o);
      if (stopAt && stopAt(screen, o)) return true;
      last = where;
      stalled = 0;
    }
    if (o->isVisible() && isOpen(o->Rec_Next)) {
      for (int i = 0; i < fields.size(); ++i)
        if (screen == s.Form1 && fields[i]->hasFocus() && fields[i]->text().isEmpty()) type(fields[i], values[i]);
      click(o->Rec_Next);
    } else if (!o->isVisible() && o->Rec_Voltar_Tuto && isOpen(o->Rec_Voltar_Tuto)) {
      if (screen == s.Form2 && !massesTyped) {
        const QStringList masses = {"10", "", "30", "", "50", "12", "", "14", "", "11"};
        for (int r = 1; r <= 2; ++r)
          for (int c = 1; c <= 5; ++c) type(s.Form2->massField(r, c), masses[(r - 1) * 5 + c - 1]);
        massesTyped = true;
      }
      click(o->Rec_Voltar_Tuto);
    } else if (QWidget *target = o->isVisible() ? stepTarget(screen) : nullptr) {
      click(target);
    } else {
      programClock::advance(500);
      QCoreApplication::processEvents();
      if (++stalled >= 40) return false;
    }
  }
  return !tutorial::running();
}

}  // namespace kov::test
