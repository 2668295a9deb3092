#pragma once
// Form5: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm5 : public Screen {
  Q_OBJECT
 public:
  explicit TForm5(QWidget *parent = nullptr);
  void Selec_Result() {}
  void Salvar_CV() {}
};

}  // namespace kov
