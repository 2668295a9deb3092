#pragma once
// Form8: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm8 : public Screen {
  Q_OBJECT
 public:
  explicit TForm8(QWidget *parent = nullptr);
  QLabel *Label1 = nullptr;  // best widths, "Largura A. Direito: " ...
  QLabel *Label2 = nullptr;
  QLabel *Label3 = nullptr;
  QLineEdit *Edit1 = nullptr;  // widths simulated, m
  QLineEdit *Edit2 = nullptr;
  QLineEdit *Edit3 = nullptr;
};

}  // namespace kov
