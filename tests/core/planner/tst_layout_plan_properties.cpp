// The layout planner over a few thousand random inputs, in a comma and a point
// locale. Each case is checked against two readings of the planner's rules
// written out here: the marks made one after the other exactly as the rules list
// them, and, for a row of a whole number of trays, the shape the marks produce
// (trays under the machine, the two tyre tracks, a laid tray every o + 1
// positions, 201 at most on each side, both ends laid, symmetric about the
// machine's centre). The three totals are computed from their formulas.
//
// The cases come from a fixed start value; KOV_RANDOM_START and KOV_RANDOM_CASES
// change them. A failure prints the five field texts and the locale, which are
// all a replay needs.

#include "core/planner/layout_plan.h"

#include "kov_test_support.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace kov;

namespace {

constexpr int kLaidPerSide = 201;  // the first tray beyond a track and a run of 200

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

// 15 significant digits, shortest form, the given decimal mark.
QString general(double value, const QString &point) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return QString::fromLatin1(buffer).replace('.', point);
}

QChar letter(TrayState s) {
  switch (s) {
    case TrayState::Laid: return 'L';
    case TrayState::TyreTrack: return 'T';
    case TrayState::Interpolated: return '.';
    case TrayState::None: break;
  }
  return '?';
}

QString rowText(const QVector<TrayState> &states) {
  QString out;
  for (TrayState s : states) out += letter(s);
  return out;
}

// One random case: the numbers and the texts typed for them.
struct Case {
  QString locale;
  long long w = 0;  // total width, m
  long long trayNumerator = 1;
  int trayDecimals = 0;  // tray width = trayNumerator / 10^trayDecimals, m
  long long u = 0, r = 0, o = 0;
  LayoutInputs texts;

  double trayWidth() const { return double(trayNumerator) / std::pow(10.0, trayDecimals); }
  double m() const { return double(w) / trayWidth(); }
  long long n() const { return (long long)std::trunc(m()); }

  QString describe() const {
    return QStringLiteral("locale %1, fields W \"%2\" C \"%3\" u \"%4\" r \"%5\" o \"%6\"")
        .arg(locale, texts.totalWidth, texts.trayWidth, texts.trackTrays, texts.machineTrays,
             texts.skippedTrays);
  }
};

class CaseMaker {
 public:
  explicit CaseMaker(quint32 start) : m_random(start) {}

  Case next(const QString &locale) {
    Case c;
    c.locale = locale;
    c.trayDecimals = pick(4);
    const long long largestNumerator[] = {4, 30, 300, 3000};
    c.trayNumerator = 1 + pick(largestNumerator[c.trayDecimals]);
    // Mostly rows within the drawing bound, some beyond it.
    const double widest = chance(5) ? 600 : std::max(1.0, std::floor(2000 * c.trayWidth()));
    c.w = 1 + pick((long long)std::min(widest, 600.0));
    c.u = chance(20) ? -1 - pick(3) : chance(10) ? pick(40) : pick(7);
    c.r = chance(20) ? -1 - pick(4) : chance(10) ? pick(40) : pick(9);
    c.o = chance(10) ? pick(3000) : pick(6);

    const QString point = QLocale(locale).decimalPoint();
    c.texts.totalWidth = wholeText(c.w, point);
    QString tray = QString::number(c.trayNumerator).rightJustified(c.trayDecimals + 1, '0');
    if (c.trayDecimals > 0) tray.insert(tray.size() - c.trayDecimals, point);
    c.texts.trayWidth = tray;
    c.texts.trackTrays = wholeText(c.u, point);
    c.texts.machineTrays = wholeText(c.r, point);
    c.texts.skippedTrays = wholeText(c.o, point);
    return c;
  }

 private:
  long long pick(long long bound) { return (long long)m_random.bounded(quint64(bound)); }
  bool chance(int oneIn) { return pick(oneIn) == 0; }
  // A whole number as a user may type it: "3", "3,0" or " 3 ".
  QString wholeText(long long value, const QString &point) {
    const QString digits = QString::number(value);
    switch (pick(8)) {
      case 0: return digits + point + "0";
      case 1: return " " + digits + " ";
      default: return digits;
    }
  }

  QRandomGenerator m_random;
};

// The marks in the order the planner's rules list them. Position p names a tray
// when p written with 15 significant digits is a whole number from 1 to N; a
// range covers the whole positions from a truncated to b truncated; a later
// mark replaces an earlier one.
class MarksInOrder {
 public:
  explicit MarksInOrder(long long n) : m_states(int(n), TrayState::None) {}

  QVector<TrayState> follow(const Case &c) {
    const double m = c.m(), t = m / 2;
    const double u = double(c.u), step = double(c.o + 1);
    if (c.r % 2 == 0) {
      const double h = double(c.r / 2), g = h - 1;
      mark(t, TrayState::Laid);
      range(t, t + h, TrayState::Laid);
      range(t + h + 1, t + h + u, TrayState::TyreTrack);
      mark(t + h + 1 + u, TrayState::Laid);
      runFrom(t + h + 1 + u, step);
      if (g > 0) range(t - g, t, TrayState::Laid);
      range(t - g - u, t - g - 1, TrayState::TyreTrack);
      mark(t - g - 1 - u, TrayState::Laid);
      runFrom(t - g - 1 - u, -step);
    } else {
      const double centre = std::ceil(t), h = double(floorDiv(c.r, 2));
      mark(centre, TrayState::Laid);
      range(centre, centre + h, TrayState::Laid);
      range(centre + h + 1, centre + h + u, TrayState::TyreTrack);
      mark(centre + h + 1 + u, TrayState::Laid);
      runFrom(centre + h + 1 + u, step);
      range(centre - h, centre, TrayState::Laid);
      range(centre - h - u, centre - h - 1, TrayState::TyreTrack);
      mark(centre - h - 1 - u, TrayState::Laid);
      runFrom(centre - h - 1 - u, -step);
    }
    mark(1, TrayState::Laid);
    mark(m, TrayState::Laid);
    for (TrayState &s : m_states)
      if (s == TrayState::None) s = TrayState::Interpolated;
    return m_states;
  }

 private:
  int named(double p) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", p);
    bool ok = false;
    const long long position = QByteArray(buffer).toLongLong(&ok);
    return ok && position >= 1 && position <= m_states.size() ? int(position) : 0;
  }
  bool mark(double p, TrayState s) {
    const int position = named(p);
    if (position) m_states[position - 1] = s;
    return position != 0;
  }
  void range(double a, double b, TrayState s) {
    const double from = std::trunc(a), to = std::trunc(b);
    for (int i = 1; i <= m_states.size(); ++i)
      if (i >= from && i <= to) m_states[i - 1] = s;
  }
  void runFrom(double p, double step) {
    for (int i = 1; i <= 200; ++i)
      if (!mark(p + i * step, TrayState::Laid)) return;
  }

  QVector<TrayState> m_states;
};

// The shape of a row of exactly m trays, counts not negative. Measured from the
// machine's centre, in half positions, e = distance beyond the machine's edge:
// under the machine (e < 0) laid, then u tyre-track positions, then a laid tray
// every o + 1 positions; both ends laid.
TrayState shapeAt(const Case &c, long long p) {
  const long long m = c.n(), s = c.o + 1;
  if (p == 1 || p == m) return TrayState::Laid;
  // Twice the centre's position: (m + 1) / 2 when m and r are both even or both
  // odd, m / 2 otherwise.
  const long long axis2 = (m + c.r) % 2 == 0 ? m + 1 : m;
  const long long e2 = std::llabs(2 * p - axis2) - c.r;  // always odd
  // A row of odd m with r even has its centre between two positions, where
  // the single marks name no tray: no laid trays beyond the tracks. With r
  // and u both 0 the range t .. t still lays the tray left of the centre.
  const bool noSpacedTrays = m % 2 == 1 && c.r % 2 == 0;
  if (noSpacedTrays && c.r == 0 && c.u == 0 && p == (m - 1) / 2) return TrayState::Laid;
  if (e2 < 0) return TrayState::Laid;
  if (e2 < 2 * c.u) return TrayState::TyreTrack;
  const long long beyond = e2 - 2 * c.u - 1;
  if (!noSpacedTrays && beyond % (2 * s) == 0 && beyond / (2 * s) < kLaidPerSide) return TrayState::Laid;
  return TrayState::Interpolated;
}

// Where the first difference lies, with the rows around it.
QString difference(const QString &expected, const QString &actual) {
  int i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  const int from = std::max(0, i - 20);
  return QStringLiteral("\n  first difference at position %1 (of %2 expected, %3 drawn)"
                        "\n  expected from position %4: %5\n  drawn    from position %4: %6")
      .arg(i + 1).arg(expected.size()).arg(actual.size()).arg(from + 1)
      .arg(expected.mid(from, 50), actual.mid(from, 50));
}

quint32 envNumber(const char *name, quint32 fallback) {
  bool ok = false;
  const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? v : fallback;
}

}  // namespace

class TestLayoutPlanProperties : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void randomRows();
};

void TestLayoutPlanProperties::randomRows() {
  const quint32 start = envNumber("KOV_RANDOM_START", 20240611);
  const int cases = int(envNumber("KOV_RANDOM_CASES", 4000));
  CaseMaker maker(start);
  int planned = 0, shaped = 0, refused = 0, wide = 0;

  for (int i = 0; i < cases; ++i) {
    const QString localeName = i % 2 == 0 ? "pt_BR" : "en_US";
    test::LocaleGuard guard(localeName);
    const Case c = maker.next(localeName);
    const QString point = QLocale(localeName).decimalPoint();
    auto fail = [&](const QString &what) {
      QFAIL(qPrintable(QStringLiteral("start value %1, case %2: %3\n  %4")
                           .arg(start).arg(i).arg(c.describe(), what)));
    };

    const LayoutCheck check = checkLayoutInputs(c.texts);
    const long long n = c.n();
    if (n > kMaxLayoutPositions) {
      ++refused;
      const QString notice = "A disposição teria " + general(double(n), point) +
                             " coletores, acima do limite de 2000. Aumente a largura do coletor "
                             "ou diminua a largura total.";
      if (check.values || check.notice != notice)
        return fail("refusal for " + QString::number(n) + " positions: \"" + check.notice + "\"");
      continue;
    }
    // Counts that cannot be laid on the row are refused, naming their field.
    QString notice;
    if (c.u < 0)
      notice = "Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero";
    else if (c.r < 0)
      notice = "Por favor, adicione uma quantidade de coletores sob a máquina igual ou maior que zero";
    else if (n < 1)
      notice = "Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)";
    else if (c.r > n)
      notice = QStringLiteral("Por favor, adicione no máximo %1 coletores sob a máquina").arg(n);
    else if (2 * c.u + c.r > n)
      notice = QStringLiteral("Por favor, adicione no máximo %1 coletores na faixa do rodado").arg((n - c.r) / 2);
    if (!notice.isEmpty()) {
      ++refused;
      if (check.values || check.notice != notice) return fail("refusal: \"" + check.notice + "\"");
      continue;
    }
    if (!check.values) return fail("refused: \"" + check.notice + "\"");
    const LayoutPlan plan = planLayout(*check.values);
    ++planned;
    wide += n >= 1000;  // long enough for the runs of 200 to stop short of the ends

    // Every position of the row and nothing beyond it.
    if (plan.positions() != n)
      return fail(QStringLiteral("%1 positions, expected %2").arg(plan.positions()).arg(n));
    const QString drawn = rowText(plan.states);
    const QString marked = rowText(MarksInOrder(n).follow(c));
    if (drawn != marked) return fail("row differs from the marks in order" + difference(marked, drawn));

    if (c.m() == double(n) && c.u >= 0 && c.r >= 0) {
      ++shaped;
      QString shape;
      for (long long p = 1; p <= n; ++p) shape += letter(shapeAt(c, p));
      if (drawn != shape) return fail("row differs from its shape" + difference(shape, drawn));
      // Mirror about the machine's centre; only the ends break it, when the
      // centre sits on a position, and the odd row with no machine and no track.
      const bool quirk = n % 2 == 1 && c.r == 0 && c.u == 0;
      const long long axis2 = (n + c.r) % 2 == 0 ? n + 1 : n;
      for (long long p = 2; p < n && !quirk; ++p) {
        const long long q = axis2 - p;
        if (q > 1 && q < n && drawn[int(p - 1)] != drawn[int(q - 1)])
          return fail(QStringLiteral("not symmetric: position %1 is %2, position %3 is %4\n  %5")
                          .arg(p).arg(drawn[int(p - 1)]).arg(q).arg(drawn[int(q - 1)]).arg(drawn));
      }
    }

    const long long sides = ceilDiv(n, 2) - c.u - floorDiv(c.r, 2);
    const long long perSide = ceilDiv(sides, c.o + 1) + 1;
    const long long used = 2 * perSide + c.r - (n % 2 == 0 && c.r % 2 != 0 ? 1 : 0);
    const QStringList expected{"Média de Coletores Por Metro: " + general(double(n) / double(c.w), point),
                               "Total de Coletores: " + QString::number(n),
                               "Total de Coletores Usados: " + QString::number(used)};
    const QStringList shown{plan.meanPerMetreText, plan.totalText, plan.usedText};
    if (shown != expected)
      return fail("totals \"" + shown.join("\" \"") + "\", expected \"" + expected.join("\" \"") + "\"");
  }

  // The cases reach every kind of row, so a passing run means something.
  if (cases >= 4000) {
    QVERIFY2(planned > cases / 2, qPrintable(QString::number(planned)));
    QVERIFY2(shaped > cases / 10, qPrintable(QString::number(shaped)));
    QVERIFY2(refused > 0 && wide > 0,
             qPrintable(QStringLiteral("%1 refused, %2 of 1000 trays or more").arg(refused).arg(wide)));
  }
  qInfo("start value %u: %d cases, %d planned, %d with a whole number of trays, %d refused", start, cases,
        planned, shaped, refused);
}

QTEST_GUILESS_MAIN(TestLayoutPlanProperties)
#include "tst_layout_plan_properties.moc"
