#include "core/planner/layout_plan.h"

#include "core/app/numbers.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::planner)
};

// Reads a field that must hold a whole number; returns the notice when it does
// not. A text that is no number at all raises ConversionError.
std::optional<QString> checkWhole(const QString &text, double &value, const QLocale &locale,
                                  const QString &emptyNotice, const QString &notWholeNotice) {
  if (text.trimmed().isEmpty()) return emptyNotice;
  value = toUserNumber(text, locale);
  if (!isWhole(value)) return notWholeNotice;
  return std::nullopt;
}

// Marks positions on the row. Positions are real numbers: p names a tray only
// when p, written with 15 significant digits, is a whole number from 1 to N.
// So a centre of 14.999999999999998 names tray 15, while 24.5 names none.
class RowMarker {
 public:
  explicit RowMarker(QVector<TrayState> &states) : m_states(states) {}

  // Returns false when p names no tray.
  bool mark(double p, TrayState state) {
    const int position = positionNamed(p);
    if (position == 0) return false;
    m_states[position - 1] = state;
    return true;
  }

  // Every whole position from trunc(a) to trunc(b); positions outside the row
  // mark nothing, so the range is clipped to it first.
  void markRange(double a, double b, TrayState state) {
    const double n = m_states.size();
    const double from = std::max(std::trunc(a), 1.0);
    const double to = std::min(std::trunc(b), n);
    if (!(from <= to)) return;
    for (int p = int(from); p <= int(to); ++p) m_states[p - 1] = state;
  }

  // Laid trays every `step` positions from p (exclusive), at most 200 of them,
  // up to the first position that names no tray.
  void markSpacedRun(double p, double step) {
    for (int i = 1; i <= 200; ++i)
      if (!mark(p + i * step, TrayState::Laid)) return;
  }

 private:
  int positionNamed(double p) const {
    bool ok = false;
    const int position = QString::number(p, 'g', 15).toInt(&ok);
    return ok && position >= 1 && position <= m_states.size() ? position : 0;
  }

  QVector<TrayState> &m_states;
};

}  // namespace

LayoutCheck checkLayoutInputs(const LayoutInputs &in, const QLocale &locale) {
  LayoutValues v;
  auto refuse = [](const QString &notice) { return LayoutCheck{std::nullopt, notice}; };

  if (auto notice = checkWhole(
          in.totalWidth, v.totalWidth, locale,
          Texts::tr("Por favor, adicione a largura total da deposição esperada (m)"),
          Texts::tr("Por favor, adicione um número inteiro na largura total da deposição")))
    return refuse(*notice);
  if (in.trayWidth.trimmed().isEmpty())
    return refuse(Texts::tr("Por favor, adicione o valor da largura do Coletor (m)"));
  if (auto notice = checkWhole(
          in.trackTrays, v.trackTrays, locale,
          Texts::tr("Por favor, adicione a quantidade de coletores na faixa do rodado"),
          Texts::tr("Por favor, adicione um número inteiro na quantidade de coletores na "
                    "faixa do rodado")))
    return refuse(*notice);
  if (auto notice = checkWhole(
          in.machineTrays, v.machineTrays, locale,
          Texts::tr("Por favor, adicione a quantidade de coletores sob a máquina"),
          Texts::tr("Por favor, adicione um número inteiro na quantidade de coletores sob "
                    "a máquina")))
    return refuse(*notice);
  if (auto notice = checkWhole(
          in.skippedTrays, v.skippedTrays, locale,
          Texts::tr("Por favor, adicione a quantidade de coletores inexistentes"),
          Texts::tr("Por favor, adicione um número inteiro na quantidade de coletores "
                    "inexistentes")))
    return refuse(*notice);

  // Values that would divide by zero or draw nothing sensible are refused here,
  // before the strip is touched, rather than failing half-way through a drawing.
  v.trayWidth = toUserNumber(in.trayWidth, locale);
  if (!(v.totalWidth > 0))
    return refuse(Texts::tr("Por favor, adicione uma largura total da deposição maior que "
                            "zero"));
  if (!(v.trayWidth > 0) || !std::isfinite(v.trayWidth))
    return refuse(Texts::tr("Por favor, adicione uma largura do Coletor maior que zero (m)"));
  if (v.skippedTrays < 0)
    return refuse(Texts::tr("Por favor, adicione uma quantidade de coletores inexistentes "
                            "igual ou maior que zero"));
  const double positions = std::trunc(v.totalWidth / v.trayWidth);
  if (positions > kMaxLayoutPositions)
    return refuse(Texts::tr("A disposição teria %1 coletores, acima do limite de %2. "
                            "Aumente a largura do coletor ou diminua a largura total.")
                      .arg(formatGeneral(positions, locale), formatGeneral(kMaxLayoutPositions, locale)));
  // Counts that cannot be laid on the row would give a negative total of trays
  // used and a drawing that does not show them.
  if (v.trackTrays < 0)
    return refuse(Texts::tr("Por favor, adicione uma quantidade de coletores na faixa do rodado "
                            "igual ou maior que zero"));
  if (v.machineTrays < 0)
    return refuse(Texts::tr("Por favor, adicione uma quantidade de coletores sob a máquina "
                            "igual ou maior que zero"));
  if (positions < 1)
    return refuse(Texts::tr("Por favor, adicione uma largura do Coletor menor ou igual à largura "
                            "total da deposição (m)"));
  if (v.machineTrays > positions)
    return refuse(Texts::tr("Por favor, adicione no máximo %1 coletores sob a máquina")
                      .arg(formatGeneral(positions, locale)));
  // A tyre track on either side of the machine.
  if (2 * v.trackTrays + v.machineTrays > positions)
    return refuse(Texts::tr("Por favor, adicione no máximo %1 coletores na faixa do rodado")
                      .arg(formatGeneral(std::floor((positions - v.machineTrays) / 2), locale)));
  return {v, QString()};
}

LayoutPlan planLayout(const LayoutValues &v, const QLocale &locale) {
  const double m = v.totalWidth / v.trayWidth;
  const int n = int(std::trunc(m));
  const double t = m / 2;
  const double u = v.trackTrays;
  const double r = v.machineTrays;
  const double step = v.skippedTrays + 1;

  LayoutPlan plan;
  plan.states.fill(TrayState::None, n);
  RowMarker row(plan.states);
  const auto laid = TrayState::Laid;
  const auto track = TrayState::TyreTrack;

  // The machine's centre sits over the row's centre: trays under the machine,
  // then a tyre track on either side, then laid trays spaced outwards.
  if (std::fmod(r, 2) == 0) {
    const double h = r / 2;
    const double g = h - 1;
    row.mark(t, laid);
    row.markRange(t, t + h, laid);
    row.markRange(t + h + 1, t + h + u, track);
    row.mark(t + h + 1 + u, laid);
    row.markSpacedRun(t + h + 1 + u, step);
    if (g > 0) row.markRange(t - g, t, laid);
    row.markRange(t - g - u, t - g - 1, track);
    row.mark(t - g - 1 - u, laid);
    row.markSpacedRun(t - g - 1 - u, -step);
  } else {
    const double c = std::ceil(t);
    const double h = std::floor(r / 2);
    row.mark(c, laid);
    row.markRange(c, c + h, laid);
    row.markRange(c + h + 1, c + h + u, track);
    row.mark(c + h + 1 + u, laid);
    row.markSpacedRun(c + h + 1 + u, step);
    row.markRange(c - h, c, laid);
    row.markRange(c - h - u, c - h - 1, track);
    row.mark(c - h - 1 - u, laid);
    row.markSpacedRun(c - h - 1 - u, -step);
  }
  // There is always a tray at both ends of the row.
  row.mark(1, laid);
  row.mark(m, laid);
  for (TrayState &state : plan.states)
    if (state == TrayState::None) state = TrayState::Interpolated;

  // The totals come from the inputs alone, not from the marks: they estimate the
  // trays needed, which can differ from the ones drawn as laid.
  const double s = std::ceil(n / 2.0) - u - std::floor(r / 2);
  const double h = std::ceil(s / step) + 1;
  double used = 2 * h + r;
  if (n % 2 == 0 && std::fmod(r, 2) != 0) used -= 1;

  plan.meanPerMetreText = Texts::tr("Média de Coletores Por Metro: %1").arg(formatGeneral(n / v.totalWidth, locale));
  plan.totalText = Texts::tr("Total de Coletores: %1").arg(formatGeneral(n, locale));
  plan.usedText = Texts::tr("Total de Coletores Usados: %1").arg(formatGeneral(used, locale));
  return plan;
}

}  // namespace kov
