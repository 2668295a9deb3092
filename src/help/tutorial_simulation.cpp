#include "help/tutorial_simulation.h"

#include "app/screens.h"
#include "help/tutorial_overlay.h"

namespace kov {

void attachSimulationTutorial(TForm8 *) {
  // The steps are still to come; the overlay carries the shared "screen left"
  // flag and never opens.
  new TutorialOverlay(screenNamed(QStringLiteral("Form8")), TutorialOverlay::Options());
}

}  // namespace kov
