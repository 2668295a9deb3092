/*
 * Hangs the guided tutorial on the program's screens, looking each one up by its name and handing
 * it to its tutorial; the planner's panel has its own entry point.
 */
#include "help/tutorials.h"

#include "app/screens.h"
#include "help/tutorial_export.h"
#include "help/tutorial_grid.h"
#include "help/tutorial_planner.h"
#include "help/tutorial_results.h"
#include "help/tutorial_setup.h"
#include "help/tutorial_simulation.h"

namespace kov {

void attachTutorials() {
  // Names resolve while this runs, so a screen created later gets no tutorial.
  const auto screen = [](const char *name) { return screenNamed(QLatin1String(name)); };
  new SetupTutorial(screen("Form1"));
  new GridTutorial(screen("Form2"));
  attachResultsTutorials(screen("Form5"), screen("Form6"), screen("Form7"));
  attachSimulationTutorial(screen("Form8"));
  attachExportTutorial(screen("Form9"));
}

PlannerTutorial *attachPlannerTutorial(QWidget *planner) { return new PlannerTutorial(planner); }

}  // namespace kov
