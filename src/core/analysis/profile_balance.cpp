#include "core/analysis/profile_balance.h"

#include "core/analysis/analysis.h"
#include "core/app/numbers.h"
#include "core/setup/setup_validation.h"

#include <cmath>
#include <QCoreApplication>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::analysis)
};
}  // namespace

std::optional<ProfileBalance> profileBalance(int N, const std::vector<double> &profile, double trayWidthCm) {
  if (!(trayWidthCm > 0) || !std::isfinite(trayWidthCm) || int(profile.size()) <= N) return std::nullopt;
  double left = 0, right = 0, total = 0, moment = 0;
  for (int c = 1; c <= N; ++c) {
    const double m = profile[size_t(c)];
    // Twice the position in trays, so the middle tray of an odd row is
    // exactly 0.
    const int twice = 2 * c - (N + 1);
    if (twice < 0) left += m;
    else if (twice > 0) right += m;
    else {
      left += m / 2;
      right += m / 2;
    }
    total += m;
    moment += twice / 2.0 * trayWidthCm / 100.0 * m;
  }
  if (!(total > 0) || !std::isfinite(total)) return std::nullopt;
  return ProfileBalance{left / total * 100.0, right / total * 100.0, moment / total};
}

std::optional<ProfileBalance> profileBalanceOf(const Analysis &analysis) {
  const SetupParameter width = readSetupParameters(analysis.setup, analysis.locale).width;
  if (!width.value) return std::nullopt;
  return profileBalance(analysis.trays, analysis.profile, *width.value);
}

QString balanceSharesText(const ProfileBalance &balance, const QLocale &locale) {
  return Texts::tr("Esquerda %1 % · Direita %2 %")
      .arg(formatFixed(balance.leftShare, 1, locale), formatFixed(balance.rightShare, 1, locale));
}

QString centreOfMassText(const ProfileBalance &balance, const QLocale &locale) {
  // The side as the distance is written: a centre 0,001 m off reads "0,00 m",
  // so it is the centre.
  const double shown = roundTo(balance.centreOfMass, 2);
  if (shown == 0) return Texts::tr("Centro de massa: no centro");
  return Texts::tr("Centro de massa: %1 m %2")
      .arg(formatFixed(std::fabs(shown), 2, locale),
           shown > 0 ? Texts::tr("à direita") : Texts::tr("à esquerda"));
}

}  // namespace kov
