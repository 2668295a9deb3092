#pragma once
// Form_Inc: the home screen, first shown at start-up: emblem, credits,
// institution logos and the button that starts the guided tutorial.

#include "app/screen.h"

class QLabel;

namespace kov {

class HomeTutorial;

class TForm_Inc : public Screen {
  Q_OBJECT
 public:
  explicit TForm_Inc(QWidget *parent = nullptr);

  void Rectangle5MouseEnter();
  void Rectangle5MouseLeave();
  void Rectangle5Click();

  RoundedRect *Rectangle3 = nullptr;  // upper card frame
  RoundedRect *Rectangle4 = nullptr;  // upper card panel
  SvgImage *Image1 = nullptr;         // emblem
  QWidget *Layout1 = nullptr;         // credits block
  QLabel *Label5 = nullptr, *Label3 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label4 = nullptr,
         *Label8 = nullptr;
  RoundedRect *Rectangle5 = nullptr;  // "Iniciar Tutorial"
  QLabel *Label1 = nullptr;
  SvgImage *Image2 = nullptr;         // moving arrow
  FloatAnimation *Anima_Vai_Volta_Tutoria = nullptr;
  RoundedRect *Rectangle1 = nullptr;  // lower card frame
  RoundedRect *Rectangle2 = nullptr;  // lower card panel
  SvgImage *Image3 = nullptr, *Image4 = nullptr, *Image6 = nullptr, *Image7 = nullptr;
  HomeTutorial *tutorial = nullptr;   // the guided tutorial's overlay and steps
  QWidget *Layout_Tutoria = nullptr;  // its overlay: shown while the tutorial runs

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  void layoutCards();
  void layoutCredits();
};

}  // namespace kov
