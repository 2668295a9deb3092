#include "help/tutorials.h"

#include "app/screens.h"
#include "help/tutorial_grid.h"
#include "help/tutorial_overlay.h"
#include "help/tutorial_setup.h"
#include "setup/form1.h"
#include "setup/form2.h"

namespace kov {

void attachTutorials(Screens &s) {
  new SetupTutorial(s.Form1);
  new GridTutorial(s.Form2);
  // Screens whose steps are still to come carry the overlay for the shared
  // "screen left" flag; it never opens on them.
  for (const char *name : {"Form5", "Form6", "Form7", "Form8", "Form9"})
    new TutorialOverlay(screenNamed(QLatin1String(name)), TutorialOverlay::Options());
}

}  // namespace kov
