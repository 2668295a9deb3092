#include "help/tutorial_results.h"

#include "app/screens.h"
#include "help/tutorial_overlay.h"

namespace kov {

void attachResultsTutorials(TForm5 *, TForm6 *, TForm7 *) {
  // The steps of these screens are still to come; the overlays carry the
  // shared "screen left" flag and never open.
  for (const char *name : {"Form5", "Form6", "Form7"})
    new TutorialOverlay(screenNamed(QLatin1String(name)), TutorialOverlay::Options());
}

}  // namespace kov
