#pragma once
// The guided tutorial on the export screen, its closing message and the
// hand-over to the planner.

namespace kov {

class TForm9;

// The export screen's overlay.
void attachExportTutorial(TForm9 *form9);

}  // namespace kov
