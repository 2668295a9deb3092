#pragma once
// Form10: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm10 : public Screen {
  Q_OBJECT
 public:
  explicit TForm10(QWidget *parent = nullptr);
};

}  // namespace kov
