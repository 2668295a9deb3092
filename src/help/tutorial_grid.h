#pragma once
// The guided tutorial on the data entry grid: an example of a field test and
// its grid, a pause in which the user fills the grid (the overlay steps aside
// and "Voltar à tutoria" brings it back), then "Interpolar" and on to
// "Resultados" through the side menu.

#include "help/tutorial_overlay.h"

#include <QObject>

namespace kov {

class TForm2;

class GridTutorial : public QObject {
  Q_OBJECT
 public:
  explicit GridTutorial(TForm2 *form2);

  TutorialOverlay *overlay() const { return m_overlay; }

  void FormActivate();
  void Rec_NextClick();
  void Rec_BackClick();
  void Rec_SairClick();
  void Rec_Voltar_TutoClick();
  void Timer2Timer();
  // The side menu's "Interpolar" while the tutorial asks for it.
  void Rec_InterpolaClick();

  SvgImage *Img_Exemplo_Campo = nullptr;
  SvgImage *Img_Exemplo_Tela = nullptr;
  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;
  RoundedRect *Rec_sombra_ret = nullptr;
  ClockTimer *Timer2 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int stepIndex() const;
  void showStep(int index, bool flash);
  void toExample();
  void showArcs(bool on);
  void pointAtMenu(bool animate);
  void followMenu();
  void followHeader();

  TForm2 *m_form2;
  TutorialOverlay *m_overlay;
  int m_counter = 0;  // milliseconds of the "Sua vez" pause
};

}  // namespace kov
