#pragma once
// The guided tutorial on the data entry grid: an example of a field test and
// its grid, a pause in which the user fills the grid (the overlay steps aside
// and "Voltar à tutoria" brings it back), then "Interpolar" and on to
// "Resultados" through the side menu.

#include "help/tutorial_engine.h"

namespace kov {

class GridTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit GridTutorial(Screen *form2);

  SvgImage *Img_Exemplo_Campo = nullptr;
  SvgImage *Img_Exemplo_Tela = nullptr;
  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;
  RoundedRect *Rec_sombra_ret = nullptr;
  ClockTimer *Timer2 = nullptr;

 protected:
  void build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void arrive() override;
  void resetLook() override;

 private:
  void toExample();
  void usersTurnFromMenu();
  void pointAtMenu(bool animate);
  void followMenu();
  void followHeader();

  // The grid screen's heading card, found when the tutorial is built.
  struct {
    RoundedRect *Rectangle1 = nullptr;
  } m_form2;
  tutorial::SpinWait *m_turnWait = nullptr;
};

}  // namespace kov
