#pragma once
// The guided tutorial on the export screen: the three exports shown with their
// banners, then the choice between ending the tutorial ("Concluir") and going
// on to the field layout planner ("Conhecer"), which the setup screen takes
// over.

#include "help/tutorial_engine.h"

namespace kov {

namespace tutorial {
// The support address the tutorial's closing messages give.
inline constexpr char Email_Suporte[] = "suporte@kovantel.com.br";
// The closing message's text ending with the support address.
QString withSupportAddress(const QString &text);

// The export screen's last step waits for "Adicionar Dados": the setup screen
// then points at "Simular Agora".
bool exportHandsOver();
// The setup screen took over (or the tutorial ended): the export screen's step
// is cleared and its overlay's animations stop.
void exportHandedOver();
}  // namespace tutorial

class ExportTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit ExportTutorial(Screen *form9);

  // Copies of the export banners shown in the example area.
  SvgImage *Image5 = nullptr;  // the report
  SvgImage *Image6 = nullptr;  // collected data, saves as the screen's own banner does
  SvgImage *Image7 = nullptr;  // results, likewise

 protected:
  void build() override;
  void arrive() override;
  void resetLook() override;

 private:
  void swingNextAround(int centreX);
};

// The export screen's overlay.
void attachExportTutorial(Screen *form9);

}  // namespace kov
