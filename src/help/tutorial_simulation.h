#pragma once
// The guided tutorial on the simulation screen: the width fields and the
// simulate buttons, a free look at the drawing, the buttons of the top panel
// (picture, mean line, layer tools, the flag that hides the panel), the colour
// legend, and on to "Gerar Relatório".

#include "help/tutorial_engine.h"

namespace kov {

class TForm8;

class SimulationTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit SimulationTutorial(TForm8 *form8);

  // Outlines of "Simular Projeto", the menu's "Simular" and the project swatch.
  RunningOutline *Contorno_Rectangle9 = nullptr;
  RunningOutline *Contorno_Rec_Simular = nullptr;
  RunningOutline *Contorno_Rectangle14 = nullptr;

 protected:
  void build() override;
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
  void aimPointer(int index, bool animate);
  void placeUpPointer(int index);
  void placeCard();
  bool layerToolsOpen() const;
  void setLayerTools(bool open);

  TForm8 *m_form8;
  FloatAnimation *Anima_Tuto_Area = nullptr;
  QRect m_areaFrom;
  tutorial::Aim m_aim = tutorial::Aim::None;  // how the pointer points now
  bool m_placePending = false;
};

void attachSimulationTutorial(TForm8 *form8);

}  // namespace kov
