#pragma once
// The guided tutorial on the setup screen: the example form that the user
// fills in step by step (its fields feed the real ones), a picture for each
// test parameter, and the tour of the buttons that lead to the data entry grid.

#include "help/tutorial_overlay.h"

#include <QObject>

class QLabel;
class QLineEdit;

namespace kov {

class TForm1;

class SetupTutorial : public QObject {
  Q_OBJECT
 public:
  explicit SetupTutorial(TForm1 *form1);

  TutorialOverlay *overlay() const { return m_overlay; }

  void FormActivate();
  void Rec_NextClick();
  void Rec_BackClick();
  void Rec_SairClick();
  void Timer2Timer();

  // The example form inside Lay_Exemplo1.
  QLabel *Label_Exemplo = nullptr;
  QWidget *Layout_Exem1 = nullptr, *Layout_Exem2 = nullptr, *Layout_Exem3 = nullptr, *Layout_Exem4 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  RoundedRect *Rectangle11 = nullptr;  // "Cadastrar Dados"
  RoundedRect *Rectangle12 = nullptr;  // "Editar"
  RoundedRect *Rectangle13 = nullptr;  // "Importar"
  ClockTimer *Timer2 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildExample();
  // The step shown: its row in the table, a warning counting as its step; -1
  // for none.
  int stepIndex() const;
  bool onWarning() const;
  void showStep(int index, bool flash);
  QWidget *targetOf(int index) const;
  QLineEdit *exampleField(int index) const;
  void showPicture(int index);
  void openPicture(int delayMs);
  void closePicture();
  void exampleChanged(int field);
  void resetToFirstStep();

  TForm1 *m_form1;
  TutorialOverlay *m_overlay;
};

}  // namespace kov
