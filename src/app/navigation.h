#pragma once
// Switching between screens: the gates of the side menu with their notices,
// the shared flags, and the switch itself.

#include "app/side_menu.h"
#include "core/app/test_document.h"

#include <QString>
#include <optional>

namespace kov {

class Screen;

// The flags that gate the side-menu entries, kept in the test document's
// workflow (Gate).
int gateFlag(Gate gate);
void setGateFlag(Gate gate, int value);

// Form1.Tag: the screen now shown was reached by a switch.
int arrivalFlag();
void setArrivalFlag(int value);

// The notice a gated entry shows on a screen while its flag is 0, or nothing
// when the entry is not gated there (or is the screen's own entry).
std::optional<QString> gateMessage(const QString &screenName, MenuEntry entry);

// Step 1 of a switch: the target's menu takes the source's state, without
// animation (the extra button of Form2 and Form8 follows it).
void copyMenuState(Screen *source, Screen *target);

// Trocar_Tela: copy the menu state, set the arrival flag (except to or from
// Form10, or when `setArrival` is false), show the target, hide the source.
void Trocar_Tela(Screen *source, Screen *target, bool setArrival = true);

// The generic behaviour of a side-menu entry clicked on a screen.
void navigateFromMenu(Screen *screen, MenuEntry entry);

// The screen an entry leads to.
Screen *targetOf(MenuEntry entry);

}  // namespace kov
