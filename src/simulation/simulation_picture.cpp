#include "simulation/simulation_picture.h"

#include "core/analysis/analysis.h"
#include "core/simulation/engine.h"
#include "core/simulation/simulation_inputs.h"
#include "simulation/simulation_canvas.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace kov {

QString drawSimulationPicture(const Analysis &analysis, const std::array<QString, 3> &widths, int width,
                              QImage &picture) {
  picture = QImage();
  SimulationCanvas canvas;
  // Shown nowhere, but laid out as if shown, so that the visible width the
  // drawing is centred in is the one asked for.
  canvas.setAttribute(Qt::WA_DontShowOnScreen);
  canvas.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  canvas.show();
  canvas.resize(width + canvas.verticalScrollBar()->sizeHint().width() + 2 * canvas.frameWidth(), 600);
  QCoreApplication::sendPostedEvents(&canvas);

  SimulationInputs in;
  in.boxWidth = canvas.contentWidth();
  in.sizes = canvas.controlSizes();
  const QString notice = readSimulationInputs(analysis, widths, in);
  if (!notice.isEmpty()) return notice;
  canvas.showDrawing(Desenhar_Projeto(in, profileValues(analysis.profile, in.n)));
  picture = canvas.renderWhole();
  if (in.n > 0) tagSimulationWidths(picture, in);
  return QString();
}

}  // namespace kov
