#include "help/form10.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm10::TForm10(QWidget *parent)
    : Screen(QStringLiteral("Form10"), MenuEntry::Ajuda, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Documentação de Ajuda"));
  column->addStretch();
}

}  // namespace kov
