#pragma once
// Form4: the field layout planner, a separate window opened from the setup
// screen; closing it returns to the setup screen. Placeholder until built.

#include <QWidget>

class QLineEdit;

namespace kov {

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(QWidget *parent = nullptr);
  QLineEdit *Edit1 = nullptr;

 protected:
  void closeEvent(QCloseEvent *e) override;
};

// "Simular Agora": the planner replaces the application window.
void openPlanner();

}  // namespace kov
