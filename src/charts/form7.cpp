#include "charts/form7.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm7::TForm7(QWidget *parent)
    : Screen(QStringLiteral("Form7"), MenuEntry::Gr_CV, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Gráfico de CV"));
  Edit1 = new QLineEdit(content());
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setPlaceholderText(QStringLiteral("CV Desejado (%)"));
  column->addWidget(Edit1);
  Switch_D = new ToggleSwitch(content(), QStringLiteral("Switch_D"));
  Switch_E = new ToggleSwitch(content(), QStringLiteral("Switch_E"));
  Switch_C = new ToggleSwitch(content(), QStringLiteral("Switch_C"));
  for (ToggleSwitch *s : {Switch_D, Switch_E, Switch_C}) column->addWidget(s);
  column->addStretch();
}

}  // namespace kov
