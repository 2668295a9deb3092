#include "analysis/form5.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm5::TForm5(QWidget *parent)
    : Screen(QStringLiteral("Form5"), MenuEntry::Resultados, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Coeficiente de Variação"));
  column->addStretch();
}

}  // namespace kov
