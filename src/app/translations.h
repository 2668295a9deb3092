#pragma once
// The translations the program loads: Qt's own texts (file dialogs, the
// standard buttons of message boxes, the fields' context menu, the print
// preview) in the program's language, so no English appears in the middle
// of a Portuguese workflow.

namespace kov {

// Loads Qt's translations for the program's language into the application;
// where the system has none installed, Qt's texts stay as they are.
void installTranslations();

}  // namespace kov
