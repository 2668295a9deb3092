#pragma once
// Attaches the guided tutorial's overlays to the screens that take part.

class QWidget;

namespace kov {

class PlannerTutorial;

// Called once, after every screen exists.
void attachTutorials();
// The planner's panel, attached when the planner window is built; the
// planner's activation and closing reach the panel through the caller.
PlannerTutorial *attachPlannerTutorial(QWidget *planner);

}  // namespace kov
