#include "help/tutorial_export.h"

#include "app/screens.h"
#include "help/tutorial_overlay.h"

namespace kov {

void attachExportTutorial(TForm9 *) {
  // The steps are still to come; the overlay carries the shared "screen left"
  // flag and never opens.
  new TutorialOverlay(screenNamed(QStringLiteral("Form9")), TutorialOverlay::Options());
}

}  // namespace kov
