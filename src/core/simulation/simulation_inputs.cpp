#include "core/simulation/simulation_inputs.h"

#include "core/analysis/analysis.h"
#include "core/app/numbers.h"
#include "core/setup/setup_validation.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <cmath>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::simulation)
};
// A key without spaces: Qt reads a spaced key back as a description.
const QString kWidthsKey = QStringLiteral("LargurasSimuladas");
}  // namespace

QString invalidWidthNotice() { return Texts::tr("As larguras de simulação devem ser números em metros."); }

QString negativeWidthNotice() { return Texts::tr("As larguras de simulação não podem ser negativas."); }

QString trayWidthNotice() {
  return Texts::tr("Para simular, a largura de coletor na tela de cadastro deve ser um número inteiro de "
                   "1 cm ou mais.");
}

QString widthLimitNotice(double limit) {
  return Texts::tr("As larguras de simulação devem ser de no máximo %1 m, dez vezes a largura "
                   "coberta pelos coletores do teste.")
      .arg(formatGeneral(limit));
}

int analysedTrayWidth(const Analysis &analysis) {
  // Read in the locale the analysis read it in.
  return readSetupParameters(analysis.setup, analysis.locale).width.valueOr(0);
}

QString readSimulationInputs(const Analysis &analysis, const std::array<QString, 3> &widths, SimulationInputs &in) {
  const int n = analysis.trays;
  const int c = analysedTrayWidth(analysis);
  in.n = n > 0 && n <= kMaxCollectors ? n : 0;
  in.trayWidth = c > 0 ? c : 0;
  // Without collectors nothing is drawn, whatever the width fields hold.
  if (in.n == 0) return QString();
  // Every width in pixels is divided by the tray width: an analysis made
  // with a tray width under 1 cm is not drawn.
  if (in.trayWidth < 1) return trayWidthNotice();
  double *targets[] = {&in.widthAD, &in.widthAE, &in.widthC};
  for (int i = 0; i < 3; ++i) {
    const auto w = parseUserNumber(widths[i]);
    if (!w || !std::isfinite(*w)) return invalidWidthNotice();
    *targets[i] = *w;
  }
  // A slip such as 9999 m, or -9999 m, would make a drawing, and the picture
  // saved for the report, hundreds of thousands of pixels wide.
  if (in.widthAD < 0 || in.widthAE < 0 || in.widthC < 0) return negativeWidthNotice();
  const double limit = maxSimulationWidth(in.n, in.trayWidth);
  if (in.widthAD > limit || in.widthAE > limit || in.widthC > limit) return widthLimitNotice(limit);
  return QString();
}

void tagSimulationWidths(QImage &picture, const SimulationInputs &in) {
  // Written in the C locale: the report prints them in the user's.
  const QLocale c = QLocale::c();
  picture.setText(kWidthsKey, QStringList{c.toString(in.widthAD, 'g', 17), c.toString(in.widthAE, 'g', 17),
                                          c.toString(in.widthC, 'g', 17)}
                                  .join(QLatin1Char(';')));
}

std::optional<std::array<double, 3>> simulationWidthsOf(const QString &picturePath) {
  if (picturePath.isEmpty()) return std::nullopt;
  QImageReader reader(picturePath);
  const QStringList parts = reader.text(kWidthsKey).split(QLatin1Char(';'));
  if (parts.size() != 3) return std::nullopt;
  std::array<double, 3> widths{};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    widths[i] = QLocale::c().toDouble(parts[i], &ok);
    if (!ok || !std::isfinite(widths[i])) return std::nullopt;
  }
  return widths;
}

}  // namespace kov
