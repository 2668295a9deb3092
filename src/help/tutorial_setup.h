#pragma once
// The guided tutorial on the setup screen: the example form that the user
// fills in step by step (its fields feed the real ones), a picture for each
// test parameter, and the tour of the buttons that lead to the data entry grid.

#include "help/tutorial_engine.h"

class QLabel;
class QLineEdit;

namespace kov {

namespace tutorial {
// Ends the export screen's hand-over to the planner: its step is cleared, the
// setup screen's "Simular Agora" pointer closes and its background is white
// again. Leaving and starting the tutorial run it.
void cancelPlannerHandOver();
}  // namespace tutorial

class SetupTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit SetupTutorial(Screen *form1);

  // On the way from the export screen to the planner: the screen darkens and
  // a pointer shows "Simular Agora".
  void handOverToPlanner();
  void cancelHandOver();
  // The planner's panel took over: the pointer closes, the screen stays dark
  // until the panel ends.
  void closePlannerPointer();
  // The pointer has opened fully: the planner opens its own panel.
  bool plannerPointerOpen() const;

  // The example form inside Lay_Exemplo1.
  QLabel *Label_Exemplo = nullptr;
  QWidget *Layout_Exem1 = nullptr, *Layout_Exem2 = nullptr, *Layout_Exem3 = nullptr, *Layout_Exem4 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  RoundedRect *Rectangle11 = nullptr;  // "Cadastrar Dados"
  RoundedRect *Rectangle12 = nullptr;  // "Editar"
  RoundedRect *Rectangle13 = nullptr;  // "Importar"
  ClockTimer *Timer2 = nullptr;
  TutorialPointer *Rec_Click_Simu = nullptr;
  FloatAnimation *Anima_Abre_Rec_CSimu = nullptr;
  FloatAnimation *Anima_Vai_Volta_Rec_CSimu = nullptr;

 protected:
  void build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void arrive() override;
  void activated() override;
  void resetLook() override;

 private:
  void buildExample();
  // Entering row `index` of the example form's tour.
  void enterStep(int index, tutorial::Arrival &arrival);
  bool holdForEmptyField(int index);
  QLineEdit *exampleField(int index) const;
  void showPicture(int index);
  void openPicture(int delayMs);
  void closePicture();
  void exampleChanged(int field);
  void setBackground(Qt::GlobalColor colour);

  // The setup screen's controls the tutorial uses, found when it is built.
  struct {
    RoundedRect *Rectangle5 = nullptr;  // "Importar"
    RoundedRect *Rectangle6 = nullptr;  // "Cadastrar Dados"
    RoundedRect *Rectangle7 = nullptr;  // "Simular Agora"
    QLineEdit *Edit_NColetor = nullptr, *Edit_NRepeti = nullptr, *Edit_NPassadas = nullptr,
              *Edit_LarguraCol = nullptr;
  } m_form1;
  int m_simuX = 0;  // where the "Simular Agora" pointer stands, fully open
};

}  // namespace kov
