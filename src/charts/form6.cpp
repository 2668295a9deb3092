#include "charts/form6.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm6::TForm6(QWidget *parent)
    : Screen(QStringLiteral("Form6"), MenuEntry::Gr_Perfil, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Gráfico de Perfil"));
  column->addStretch();
}

}  // namespace kov
