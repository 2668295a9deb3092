#pragma once
// The guided tutorial on the simulation screen: the width fields and the
// simulate buttons, a free look at the drawing, the buttons of the top panel
// (picture, mean line, layer tools, the flag that hides the panel), the colour
// legend, and on to "Gerar Relatório".

#include "help/tutorial_engine.h"

namespace kov {

class SimulationTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit SimulationTutorial(Screen *form8);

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

  // The simulation screen's controls the steps point at and follow, found
  // when the tutorial is built.
  struct {
    QWidget *Layout3 = nullptr;          // the drawing area
    QWidget *Layout5 = nullptr;          // the width fields and the layer panel
    QWidget *Layout6 = nullptr;          // the top panel's title and button row
    RoundedRect *Rectangle8 = nullptr;   // the width fields
    RoundedRect *Rectangle9 = nullptr;   // "Simular Projeto"
    RoundedRect *Rectangle13 = nullptr;  // the colour legend
    RoundedRect *Rectangle14 = nullptr;  // the project's swatch
    RoundedRect *Circle2 = nullptr;      // save the picture
    RoundedRect *Circle3 = nullptr;      // mean line
    RoundedRect *Circle5 = nullptr;      // layer tools
    SvgImage *Img_Bandeira = nullptr;    // hides and shows the top panel
    FloatAnimation *Float_Esconde_Ajustes = nullptr;  // Tag 1 while the top panel is hidden
  } m_form8;
  FloatAnimation *Anima_Tuto_Area = nullptr;
  QRect m_areaFrom;
  tutorial::Aim m_aim = tutorial::Aim::None;  // how the pointer points now
  bool m_placePending = false;
};

void attachSimulationTutorial(Screen *form8);

}  // namespace kov
