#pragma once
// The guided tutorial on the simulation screen: the width fields and the
// simulate buttons, a free look at the drawing, the buttons of the top panel
// (picture, mean line, layer tools, the flag that hides the panel), the colour
// legend, and on to "Gerar Relatório".

#include "help/tutorial_engine.h"

namespace kov {

class TForm8;

// A border whose gradient runs around a control the tutorial talks about.
class RunningOutline : public QWidget {
  Q_OBJECT
 public:
  RunningOutline(QWidget *target, tutorial::Animations &animations);
  void setOn(bool on);
  bool isOn() const { return m_on; }

 protected:
  void paintEvent(QPaintEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void follow();

  QWidget *m_target;
  FloatAnimation *m_run;
  double m_phase = 0;
  bool m_on = false;
};

class SimulationTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit SimulationTutorial(TForm8 *form8);

  // Outlines of "Simular Projeto", the menu's "Simular" and the project swatch.
  RunningOutline *Contorno_Rectangle9 = nullptr;
  RunningOutline *Contorno_Rec_Simular = nullptr;
  RunningOutline *Contorno_Rectangle14 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void arrive() override;
  void resetLook() override;
  void comeBack() override;
  void stepAside() override;

 private:
  // After a step's entry action: the overlay's area, the pointer, the
  // outlines and the card, as its row says.
  void arrange(int index);
  // Lays the current step out again after its controls moved.
  void place();
  QRect areaOf(int index) const;
  QWidget *targetOf(int index) const;
  void aimPointer(int index, bool animate);
  void placeUpPointer(int index);
  void placeCard();
  void showOutlines(int index);
  bool layerToolsOpen() const;
  void setLayerTools(bool open);

  TForm8 *m_form8;
  QWidget *m_upArrow = nullptr;  // the pointer's arrow turned upwards
  FloatAnimation *Anima_Tuto_Area = nullptr;
  FloatAnimation *Anima_Rec_Move_Click_X = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Click_Y = nullptr;
  QRect m_areaFrom;
  int m_aim = 0;         // how the pointer points now
  int m_pointerY = 0;    // the up pointer's resting y, around which it swings
  bool m_placePending = false;
};

void attachSimulationTutorial(TForm8 *form8);

}  // namespace kov
