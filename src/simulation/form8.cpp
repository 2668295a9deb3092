#include "simulation/form8.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm8::TForm8(QWidget *parent)
    : Screen(QStringLiteral("Form8"), MenuEntry::Simula, parent, ExtraButton::Simular) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Ajuste de Simulação"));
  Label1 = new QLabel(QStringLiteral("Largura A. Direito: "), content());
  Label2 = new QLabel(QStringLiteral("Largura A. Esquerdo: "), content());
  Label3 = new QLabel(QStringLiteral("Largura Contínuo: "), content());
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3->setObjectName(QStringLiteral("Label3"));
  Edit1 = new QLineEdit(QStringLiteral("11"), content());
  Edit2 = new QLineEdit(QStringLiteral("11"), content());
  Edit3 = new QLineEdit(QStringLiteral("11"), content());
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Label3, Edit1, Edit2, Edit3})
    column->addWidget(w);
  column->addStretch();
}

}  // namespace kov
