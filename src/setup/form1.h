#pragma once
// Form1: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm1 : public Screen {
  Q_OBJECT
 public:
  explicit TForm1(QWidget *parent = nullptr);
  QLineEdit *Edit_NColetor = nullptr;
  QLineEdit *Edit_NRepeti = nullptr;
  QLineEdit *Edit_NPassadas = nullptr;
  QLineEdit *Edit_LarguraCol = nullptr;
};

}  // namespace kov
