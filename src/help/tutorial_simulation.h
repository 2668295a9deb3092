#pragma once
// The guided tutorial on the simulation screen.

namespace kov {

class TForm8;

// The simulation screen's overlay.
void attachSimulationTutorial(TForm8 *form8);

}  // namespace kov
