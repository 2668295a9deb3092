#pragma once
// Form7: placeholder until the screen's content is built.

#include "app/screen.h"
#include "app/widgets.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm7 : public Screen {
  Q_OBJECT
 public:
  explicit TForm7(QWidget *parent = nullptr);
  QLineEdit *Edit1 = nullptr;
  ToggleSwitch *Switch_D = nullptr;
  ToggleSwitch *Switch_E = nullptr;
  ToggleSwitch *Switch_C = nullptr;
};

}  // namespace kov
