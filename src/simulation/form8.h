#pragma once
// Form8, the simulation screen: the widths to try, the overlap drawing of the
// project and of up to two imported layers, their colours, and the picture of
// the drawing for the report.

#include "app/screen.h"
#include "core/simulation/engine.h"

#include <QImage>

#include <optional>

class QLabel;
class QLineEdit;

namespace kov {

class ColorPanel;
class FloatAnimation;
class RoundedRect;
class SimulationCanvas;
class SvgImage;

class TForm8 : public Screen {
  Q_OBJECT
 public:
  explicit TForm8(QWidget *parent = nullptr);

  void FormActivate() override;
  void menuEntryClicked(MenuEntry entry) override;

  // The drawing routines, each reading the inputs afresh.
  void Desenhar_Projeto();
  void Desenhar_Projeto_Escala();
  void Desenhar_Camada1();
  void Desenhar_Camada2();
  void Importar_Camada(int layer);

  // Writes the whole drawing as one picture; false (after a message) when the
  // file cannot be written.
  bool Salvar_Simulacao(const QString &fileName);

  // Handlers.
  void simulateClick();  // Rectangle9, Rectangle12 and Rec_Simular
  void Circle1Click();
  void Circle2Click();
  void Circle3Click();
  void Circle4Click();
  void Circle5Click();
  void FloatAnimation1Finish();
  void swatchClick(int source);  // 0 project (Rectangle14), 1 layer 1, 2 layer 2
  void Rectangle20Click();
  void Rectangle21Click();
  void Rectangle22Click();
  void VertScrollBox1Click();
  void Img_BandeiraClick();
  void Rec_EXPClick();

  QWidget *Layout1 = nullptr;  // the content area right of the side menu

  // Top panel.
  QWidget *Layout2 = nullptr;
  RoundedRect *Rectangle1 = nullptr;
  RoundedRect *Rectangle10 = nullptr;
  QWidget *Layout6 = nullptr;
  QLabel *Label8 = nullptr;
  SvgImage *Img_Bandeira = nullptr;
  RoundedRect *Circle1 = nullptr;
  RoundedRect *Circle2 = nullptr;
  RoundedRect *Circle3 = nullptr;
  RoundedRect *Circle4 = nullptr;
  RoundedRect *Circle5 = nullptr;
  QWidget *Layout4 = nullptr;
  QLabel *Label1 = nullptr;  // best widths, "Largura A. Direito: " ...
  QLabel *Label2 = nullptr;
  QLabel *Label3 = nullptr;
  QWidget *Layout5 = nullptr;
  RoundedRect *Rectangle8 = nullptr;
  QLineEdit *Edit1 = nullptr;  // widths simulated, m
  QLineEdit *Edit2 = nullptr;
  QLineEdit *Edit3 = nullptr;
  RoundedRect *Rectangle9 = nullptr;
  QLabel *Label4 = nullptr;
  RoundedRect *Rectangle11 = nullptr;
  RoundedRect *Rectangle12 = nullptr;
  QLabel *Label5 = nullptr;
  QLineEdit *Edit_Pas1 = nullptr;
  QLineEdit *Edit_Pas2 = nullptr;

  // The CV of each pattern at the width typed, beside the drawing (top left
  // of the drawing area): Lab_CV_Simulado1 "Alternado Direito" (Edit1),
  // 2 "Alternado Esquerdo" (Edit2), 3 "Contínuo" (Edit3).
  RoundedRect *Rec_CV_Simulado = nullptr;
  QLabel *Lab_CV_Titulo = nullptr;
  QLabel *Lab_CV_Simulado1 = nullptr;
  QLabel *Lab_CV_Simulado2 = nullptr;
  QLabel *Lab_CV_Simulado3 = nullptr;
  // Recomputes the three from the widths typed and the current analysis.
  void updateSimulatedCv();

  // Drawing area, legend and colour pickers.
  QWidget *Layout3 = nullptr;
  SimulationCanvas *VertScrollBox1 = nullptr;
  RoundedRect *Rectangle13 = nullptr;
  RoundedRect *Rectangle14 = nullptr;
  RoundedRect *Rectangle15 = nullptr;
  RoundedRect *Rectangle16 = nullptr;
  QLabel *Label_Projeto = nullptr;  // "Projeto Atual"
  QLabel *Label7 = nullptr;
  QLabel *Label9 = nullptr;
  RoundedRect *Rectangle17 = nullptr;
  RoundedRect *Rectangle18 = nullptr;
  RoundedRect *Rectangle19 = nullptr;
  ColorPanel *ColorPanel1 = nullptr;
  ColorPanel *ColorPanel2 = nullptr;
  ColorPanel *ColorPanel3 = nullptr;
  RoundedRect *Rectangle20 = nullptr;
  RoundedRect *Rectangle21 = nullptr;
  RoundedRect *Rectangle22 = nullptr;

  FloatAnimation *FloatAnimation1 = nullptr;  // layer tools (width of Rectangle8)
  FloatAnimation *FloatAnimation2 = nullptr;  // colour pickers (height)
  FloatAnimation *FloatAnimation3 = nullptr;
  FloatAnimation *FloatAnimation4 = nullptr;
  FloatAnimation *Float_Esconde_Ajustes = nullptr;  // top panel (height of Layout2)

  // Layer tables, colours, statistics and the shared scale.
  SimulationLayers layers;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  // The best widths of the document's analysis in Label1..3.
  void showBestWidths();
  void fitBestWidthLines();
  // The whole drawing with its legend, scrolled back to the top left.
  QImage wholePicture();
  void buildTopPanel();
  void buildDrawingArea();
  void layoutPanelRow();
  void placeOverlays();
  void setRectangle8Width(double width);
  void setPickerHeight(int source, double height);
  void closePicker(int source);
  void onCanvasResized();

  // The inputs of a drawing from the fields; nothing (after a notice when
  // `notify`) when a width field does not hold a number.
  std::optional<SimulationInputs> readInputs(bool notify);
  std::optional<SimulationInputs> m_drawn;  // the inputs of the drawing shown
  std::vector<double> projectValues(const SimulationInputs &in) const;
  // layerCount: -1 the project on its own scale, 0 the project on the shared
  // scale, 1 or 2 the project with that many layers.
  void drawLayers(int layerCount, bool notify = true);
  // The project with `layerCount` layers, or on its own scale when it is 0.
  void drawLayersOrProject(int layerCount, bool notify);
  // Layers drawn by the simulate controls and the "Atualizar" buttons.
  int simulateLayerCount() const;
  // Layers drawn on activation and resize.
  int activationLayerCount() const;

  RoundedRect *picker(int source) const;
  ColorPanel *panel(int source) const;
  RoundedRect *swatch(int source) const;
  FloatAnimation *pickerAnimation(int source) const;

  double m_rect8Width = -1;  // width of Rectangle8 while animated, else -1 (follows the row)
  int m_lastCanvasWidth = -1;
};

}  // namespace kov
