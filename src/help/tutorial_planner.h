#pragma once
// The planner's own tutorial panel, the last part of the guided tutorial: it
// opens when the setup screen's pointer brought the user here, walks through
// the planner's fields and buttons, and its last step closes the planner and
// ends the tutorial.

#include "help/tutorial_engine.h"

#include <QObject>

class QLabel;
class QLineEdit;

namespace kov {

class PlannerTutorial : public QObject {
  Q_OBJECT
 public:
  explicit PlannerTutorial(QWidget *planner);

  // Every activation of the planner window, after it turned white.
  void FormActivate();
  // The planner closes: the tutorial ends, and the panel with it.
  void FormClose();
  void Rectangle10Click();  // "Próximo"
  void Rectangle13Click();  // "Voltar"

  QWidget *Lay_Tutoria = nullptr;
  RoundedRect *Rectangle8 = nullptr;  // translucent backing
  RoundedRect *Rectangle9 = nullptr;  // the card
  QLabel *Lab_Titulo = nullptr;
  QLabel *Lab_Informs = nullptr;
  StepButton *Rectangle10 = nullptr;
  StepButton *Rectangle13 = nullptr;
  FloatAnimation *FloatAnimation1 = nullptr;

 Q_SIGNALS:
  // "Concluir e Fechar" on the last step: the planner closes.
  void ended();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showStep(int index);
  void openPanel();
  void endPanel();
  void layoutPanel();
  void setBackground(Qt::GlobalColor colour);
  enum class ButtonLook { Plain, Lit, Dimmed };
  static void setButtonLook(RoundedRect *button, QLabel *caption, ButtonLook look);

  QWidget *m_planner;
  // The planner's controls the steps light up or focus.
  struct {
    QLabel *Label8 = nullptr;           // the title
    RoundedRect *Rectangle2 = nullptr;  // "Montar"
    QLabel *Label10 = nullptr;
    RoundedRect *Rectangle3 = nullptr;  // "Limpar"
    QLabel *Label11 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  } m_form4;
  TutorialEngine *m_steps = nullptr;
  tutorial::Animations m_animations;
  bool m_lastStep = false;  // the panel fills the window and "Próximo" closes
};

}  // namespace kov
