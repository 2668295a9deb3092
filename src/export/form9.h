#pragma once
// Form9: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm9 : public Screen {
  Q_OBJECT
 public:
  explicit TForm9(QWidget *parent = nullptr);
};

}  // namespace kov
