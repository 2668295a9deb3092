#include "planner/form4.h"

#include "app/screens.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kov {

TForm4::TForm4(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Simulação da Disposição do Teste de Campo"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  resize(1000, 420);
  auto *column = new QVBoxLayout(this);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setPlaceholderText(QStringLiteral("Largura Total da Deposição (m)"));
  column->addWidget(Edit1);
  column->addStretch();
}

void TForm4::closeEvent(QCloseEvent *e) {
  // Closing the planner does not end the program: it returns to the setup screen.
  e->ignore();
  hide();
  if (Screens &s = screens(); s.window) {
    showScreen(screenNamed(QStringLiteral("Form1")));
    s.window->show();
  }
}

void openPlanner() {
  Screens &s = screens();
  if (!s.Form4) return;
  s.Form4->Edit1->setFocus();
  s.Form4->show();
  if (s.window) s.window->hide();
}

}  // namespace kov
