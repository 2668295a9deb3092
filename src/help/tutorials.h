#pragma once
// Attaches the guided tutorial's overlays to the screens that take part.

namespace kov {

class TForm4;

// Called once, after every screen exists.
void attachTutorials();
// The planner's panel, attached when the planner window is built.
void attachPlannerTutorial(TForm4 *planner);

}  // namespace kov
