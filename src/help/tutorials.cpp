#include "help/tutorials.h"

#include "app/screens.h"
#include "help/tutorial_overlay.h"

namespace kov {

void attachTutorials(Screens &s) {
  // Screens whose steps are still to come carry the overlay for the shared
  // "screen left" flag; it never opens on them.
  Q_UNUSED(s);
  for (const char *name : {"Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9"})
    new TutorialOverlay(screenNamed(QLatin1String(name)), TutorialOverlay::Options());
}

}  // namespace kov
