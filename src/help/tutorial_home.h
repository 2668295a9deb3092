#pragma once
// The guided tutorial's home-screen overlay: the welcome panel, then eleven
// steps that walk through the side menu, ending at "Adicionar Dados", from
// where the setup screen's overlay takes over.

#include "help/tutorial_engine.h"

#include <QWidget>

class QLabel;

namespace kov {

class TForm_Inc;

namespace tutorial {
// The program-wide counter of the tutorial's waits, in milliseconds.
extern int Tempo_Giro;
}  // namespace tutorial

class HomeTutorial : public QObject {
  Q_OBJECT
 public:
  explicit HomeTutorial(TForm_Inc *home);

  // "Iniciar Tutorial".
  void Rectangle5Click();
  // "Iniciar" on the welcome panel.
  void Rectangle11Click();
  void Rec_SairClick();
  // A click on the pointer: the "Observar" pause.
  void Rectangle_ClickClick();

  // The step shown (1 to 11; 0 for the welcome panel).
  int stepIndex() const;

  QWidget *Layout_Tutoria = nullptr;
  RoundedRect *Rec_Fundo = nullptr;
  TutorialCard *Rectangle_MSN = nullptr;  // the shared card, under the home screen's names
  QWidget *Layout6 = nullptr;
  SvgImage *Image5 = nullptr;
  RoundedRect *Rectangle6 = nullptr;
  QWidget *Layout_Inic = nullptr;
  QLabel *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
  StepButton *Rectangle11 = nullptr;
  QWidget *Layout_Abr_Menu = nullptr;
  QLabel *Label14 = nullptr, *Label15 = nullptr;
  StepButton *Rec_Next = nullptr, *Rec_Back = nullptr, *Rec_Sair = nullptr;
  TutorialPointer *Rectangle_Click = nullptr;
  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;

  FloatAnimation *Anima_Tuto = nullptr;
  FloatAnimation *Anima_Lay_Inic = nullptr;
  FloatAnimation *Anima_Lay_Menu = nullptr;
  FloatAnimation *Anima_Rec_msn = nullptr;
  FloatAnimation *Anima_Rec_Next = nullptr;
  FloatAnimation *Anima_Rec_Back = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Next = nullptr;
  FloatAnimation *Anima_Rec_A_Click = nullptr;
  FloatAnimation *Anima_Rec_Move_Click = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Click = nullptr;
  FloatAnimation *GradientAnimation1 = nullptr;
  ClockTimer *Timer1 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Everything but the overlay itself, on the first start.
  void build();
  void menuOpenedByUser();
  void menuCollapsedByUser();
  void backToWelcome();
  // The look of step `index` (1 to 11) after its texts.
  void showStep(int index, bool animate);
  void movePointerTo(int index);
  void layoutOverlay();
  // The welcome panel inside the card.
  void layoutWelcome();

  TForm_Inc *m_home;
  TutorialEngine *m_steps = nullptr;
  tutorial::SpinWait *m_observeWait = nullptr;
  tutorial::Animations m_animations;
  int m_inicHeight = 374;      // the welcome panel's height, animated
  bool m_started = false;  // past the welcome panel: the overlay follows the content area
};

}  // namespace kov
