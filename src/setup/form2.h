#pragma once
// Form2: placeholder until the screen's content is built.

#include "app/screen.h"

class QLabel;
class QLineEdit;

namespace kov {

class TForm2 : public Screen {
  Q_OBJECT
 public:
  explicit TForm2(QWidget *parent = nullptr);
  // The grid of mass fields: its own size and the field of repetition r, tray c.
  int gridRows() const { return 0; }
  int gridRepetitions() const { return 0; }
  QLineEdit *massField(int r, int c) const;
  void menuEntryClicked(MenuEntry entry) override;
};

}  // namespace kov
