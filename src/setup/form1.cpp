#include "setup/form1.h"

#include "app/placeholder.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

TForm1::TForm1(QWidget *parent)
    : Screen(QStringLiteral("Form1"), MenuEntry::ADD, parent, ExtraButton::None) {
  QVBoxLayout *column = buildPlaceholder(this, QStringLiteral("Montar Teste de Campo"));
  auto *fields = new QVBoxLayout;
  for (auto [edit, name, prompt, text] :
       {std::tuple{&Edit_NColetor, "Edit_NColetor", "Número de Coletores", ""},
        std::tuple{&Edit_NRepeti, "Edit_NRepeti", "Número de Repetições", ""},
        std::tuple{&Edit_NPassadas, "Edit_NPassadas", "Número de Passadas", ""},
        std::tuple{&Edit_LarguraCol, "Edit_LarguraCol", "Largura de Coletor (cm)", "25"}}) {
    *edit = new QLineEdit(QString::fromUtf8(text), content());
    (*edit)->setObjectName(QLatin1String(name));
    (*edit)->setPlaceholderText(QString::fromUtf8(prompt));
    fields->addWidget(*edit);
  }
  column->addLayout(fields);
  column->addStretch();
}

}  // namespace kov
