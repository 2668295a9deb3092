#include "setup/form2.h"

#include "app/navigation.h"
#include "app/placeholder.h"
#include "app/screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm2::TForm2(QWidget *parent)
    : Screen(QStringLiteral("Form2"), MenuEntry::ADD, parent, ExtraButton::Interpola) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Entrada de Dados"));
  column->addStretch();
}

QLineEdit *TForm2::massField(int, int) const { return nullptr; }

void TForm2::menuEntryClicked(MenuEntry entry) {
  if (entry != MenuEntry::Resultados) {
    Screen::menuEntryClicked(entry);
    return;
  }
  // "Resultados": completeness check and interpolation come with the grid.
  Screen *form5 = screenNamed(QStringLiteral("Form5"));
  copyMenuState(this, form5);
  setArrivalFlag(1);
  setGateFlag(Gate::GrPerfil, 1);
  setGateFlag(Gate::GrCV, 1);
  setGateFlag(Gate::Simula, 1);
  showScreen(form5);
}

}  // namespace kov
