#pragma once
// Attaches the guided tutorial's overlays to the screens that take part.

namespace kov {

struct Screens;

// Called once, after every screen exists.
void attachTutorials(Screens &screens);

}  // namespace kov
