#pragma once
// Form6: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm6 : public Screen {
  Q_OBJECT
 public:
  explicit TForm6(QWidget *parent = nullptr);
};

}  // namespace kov
