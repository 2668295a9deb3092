#pragma once
// The balance of the mean profile: how the mass a pass leaves splits between
// the left and the right of the spreader's centre, and where its centre of
// mass lies. A lopsided profile calls for the continuous pattern.

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace kov {

struct Analysis;

struct ProfileBalance {
  double leftShare = 0;     // % of the mass left of the centre
  double rightShare = 0;    // % right of it
  double centreOfMass = 0;  // m from the centre, negative to the left
};

// Tray c (1..N) lies at x = (c − (N + 1) / 2) × the tray width, negative to
// the left; a tray at x = 0 counts half to each side. Nothing for a profile
// with no mass, or a tray width that is not above 0.
std::optional<ProfileBalance> profileBalance(int N, const std::vector<double> &profile, double trayWidthCm);
std::optional<ProfileBalance> profileBalanceOf(const Analysis &analysis);

// "Esquerda 46,2 % · Direita 53,8 %"
QString balanceSharesText(const ProfileBalance &balance, const QLocale &locale = QLocale());
// "Centro de massa: 0,42 m à direita" ("à esquerda", "no centro")
QString centreOfMassText(const ProfileBalance &balance, const QLocale &locale = QLocale());

}  // namespace kov
