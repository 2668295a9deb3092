#include "export/form9.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm9::TForm9(QWidget *parent)
    : Screen(QStringLiteral("Form9"), MenuEntry::EXP, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Exportação"));
  column->addStretch();
}

}  // namespace kov
