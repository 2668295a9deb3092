/*
 * Checks the tray layout planner against rows and messages written out in full.
 * checkLayoutInputs() turns five typed texts into values or a notice, and throws ConversionError
 * for text that is no number; planLayout() turns the values into one state per position and three
 * lines of totals. Rows are compared as strings of letters, so a failure can be read directly.
 * Reading and output both depend on the locale, so each test sets a LocaleGuard before it calls
 * the planner.
 */
#include "core/app/errors.h"
#include "core/planner/layout_plan.h"

#include "kov_test_support.h"

#include <QtTest>

using namespace kov;

namespace {

// One character per position, left to right: L laid, T tyre track,
// . to be interpolated.
QString row(const LayoutPlan &plan) {
  QString out;
  // The first letter is position 1. A state without a letter of its own becomes '?', which no
  // expected row contains, so it fails the comparison.
  for (TrayState s : plan.states)
    out += s == TrayState::Laid ? 'L' : s == TrayState::TyreTrack ? 'T'
         : s == TrayState::Interpolated ? '.' : '?';
  return out;
}

// Joins the two steps for inputs expected to pass. A refusal gives an empty plan and a warning
// with the notice, so the test fails at its comparison and the log tells why. A ConversionError
// passes through.
LayoutPlan planFor(const LayoutInputs &inputs) {
  const LayoutCheck check = checkLayoutInputs(inputs);
  if (!check.values) qWarning() << "refused:" << check.notice;
  return check.values ? planLayout(*check.values) : LayoutPlan{};
}

// A run of `count` positions alternating laid / interpolated, starting laid.
QString alternating(int count) {
  // An odd count ends on a laid tray, an even one on a gap: 5 gives "L.L.L" and 4 gives "L.L.".
  QString out;
  for (int i = 0; i < count; ++i) out += i % 2 == 0 ? 'L' : '.';
  return out;
}

}  // namespace

// Two kinds of bad input are kept apart: an empty field or an unusable number gets a notice,
// unreadable text an exception. Field lists hold W, C, u, r and o in that order.
class TestLayoutPlan : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void marksTheRow_data();
  void marksTheRow();
  void readsNumbersInTheLocale_data();
  void readsNumbersInTheLocale();
  void refusesBadInputsWithNotice_data();
  void refusesBadInputsWithNotice();
  void textThatIsNoNumberRaisesConversionError_data();
  void textThatIsNoNumberRaisesConversionError();
  void drawsUpToTheBound();
};

void TestLayoutPlan::marksTheRow_data() {
  QTest::addColumn<QStringList>("fields");  // W, C, u, r, o in pt_BR
  // In the first row W / C is 48 and the centre is 24. The machine covers 24 and 25, the tracks
  // 22-23 and 26-27, and with o = 1 every second position is laid outward from 21 and from 28,
  // which reaches both ends.
  QTest::addColumn<QString>("marks");
  // The mean divides the whole count by W: 33 trays over 10 m give 3,3, although 1 / 0,3 is 3,33.
  QTest::addColumn<QString>("mean");
  QTest::addColumn<QString>("total");
  // This total follows a formula and not the letters drawn. In the first row each side has 48 / 2
  // - 2 - 1 = 21 positions, which gives 21 / 2 rounded up, plus 1, so 12 trays; 2 · 12 + 2 is 26.
  QTest::addColumn<QString>("used");

  // 24 trays laid; the totals estimate 26.
  QTest::newRow("r even, worked example")
      << QStringList{"24", "0,5", "2", "2", "1"}
      << alternating(21) + "TTLLTT" + alternating(21) << "2" << "48" << "26";
  // 25 trays laid; 2·12 + 3, less one for N even and r odd.
  QTest::newRow("r odd, worked example")
      << QStringList{"24", "0,5", "2", "3", "1"}
      << "L" + alternating(19) + "TTLLLTT" + alternating(21)
      << "2" << "48" << "26";
  // The row shows 44 laid trays, while the formula counts 21 + 1 on each side and 2 under the
  // machine, so 46.
  QTest::newRow("o = 0 lays every position outside the tracks")
      << QStringList{"24", "0,5", "2", "2", "0"}
      << QString(21, 'L') + "TTLLTT" + QString(21, 'L') << "2" << "48" << "46";
  // No trays under the machine: the two tracks meet at the centre.
  QTest::newRow("r = 0")
      << QStringList{"24", "0,5", "2", "0", "1"}
      << "L" + alternating(21) + "TTTT" + alternating(21) + "L"
      << "2" << "48" << "24";
  // m = 25: the centre 12,5 names no tray, so beyond the tracks only both ends are laid.
  QTest::newRow("r even, centre between two trays")
      << QStringList{"25", "1", "2", "2", "1"}
      << "L" + QString(8, '.') + "TTLLTT" + QString(9, '.') + "L" << "1" << "25" << "14";
  // 25 / 2 = 12,5 gives the centre 13. The machine covers 12 to 14, the tracks 10-11 and 15-16,
  // and the spaced trays start at 9 and 17, so both ends fall on the pattern.
  QTest::newRow("r odd, centre rounded up")
      << QStringList{"25", "1", "2", "3", "1"}
      << alternating(9) + "TTLLLTT" + alternating(9) << "1" << "25" << "15";
  // m = 33,33…: N = 33 and the end mark m names no tray.
  QTest::newRow("m not whole")
      << QStringList{"10", "0,3", "1", "1", "0"}
      << QString(15, 'L') + "TLT" + QString(15, 'L') << "3,3" << "33" << "35";
  // 7 / 0,14 = 49,99999999999999: N = 49. Single marks name a tray by the
  // position written with 15 digits (the centre 24,999999999999996 names 25),
  // while ranges truncate: the right track covers 26 only, 27 stays unmarked,
  // and the laid tray 22,999999999999996 (23) replaces the left track.
  QTest::newRow("positions named with 15 digits")
      << QStringList{"7", "0,14", "1", "2", "0"}
      << QString(25, 'L') + "T." + QString(22, 'L') << "7" << "49" << "50";
  // It is the value that has to be whole, not its spelling, so this row must give the same plan as
  // the first.
  QTest::newRow("whole counts written with decimals")
      << QStringList{"24,0", "0,5", "2,0", "2,00", "1,0"}
      << alternating(21) + "TTLLTT" + alternating(21) << "2" << "48" << "26";
}

void TestLayoutPlan::marksTheRow() {
  QFETCH(QStringList, fields);
  QFETCH(QString, marks);
  QFETCH(QString, mean);
  QFETCH(QString, total);
  QFETCH(QString, used);
  // Has to stand before planFor(), because the commas in the fields and in the mean are those of
  // pt_BR.
  test::LocaleGuard locale("pt_BR");

  // The inputs are filled by position, so every row must hold exactly five texts in the order W,
  // C, u, r, o.
  const LayoutPlan plan = planFor({fields[0], fields[1], fields[2], fields[3], fields[4]});
  QCOMPARE(row(plan), marks);
  QCOMPARE(plan.meanPerMetreText, "Média de Coletores Por Metro: " + mean);
  QCOMPARE(plan.totalText, "Total de Coletores: " + total);
  QCOMPARE(plan.usedText, "Total de Coletores Usados: " + used);
}

void TestLayoutPlan::readsNumbersInTheLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("mean");
  QTest::newRow("pt_BR") << "pt_BR" << QStringList{"10", "0,3", "1", "1", "0,0"} << "3,3";
  QTest::newRow("en_US") << "en_US" << QStringList{"10", "0.3", "1", "1", "0.0"} << "3.3";
}

void TestLayoutPlan::readsNumbersInTheLocale() {
  QFETCH(QString, locale);
  QFETCH(QStringList, fields);
  QFETCH(QString, mean);
  test::LocaleGuard guard(locale);

  const LayoutPlan plan = planFor({fields[0], fields[1], fields[2], fields[3], fields[4]});
  QCOMPARE(plan.positions(), 33);
  // Half of 33,33 is 16,67, which rounds up to the centre 17. With one tray under the machine and
  // one in each track, 16 is the left track.
  QCOMPARE(plan.stateAt(16), TrayState::TyreTrack);
  QCOMPARE(plan.meanPerMetreText, "Média de Coletores Por Metro: " + mean);
}

void TestLayoutPlan::refusesBadInputsWithNotice_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("notice");
  const QStringList good{"24", "0,5", "2", "2", "1"};
  // Returns a changed copy, so one row cannot affect the next. The index counts the fields from 0.
  // The reference to good holds because the lambda is used only inside this function.
  auto with = [&good](int index, const QString &text) {
    QStringList f = good;
    f[index] = text;
    return f;
  };
  QTest::newRow("W empty") << with(0, "")
      << "Por favor, adicione a largura total da deposição esperada (m)";
  QTest::newRow("W not whole") << with(0, "24,5")
      << "Por favor, adicione um número inteiro na largura total da deposição";
  QTest::newRow("C empty") << with(1, "")
      << "Por favor, adicione o valor da largura do Coletor (m)";
  QTest::newRow("u empty") << with(2, "")
      << "Por favor, adicione a quantidade de coletores na faixa do rodado";
  QTest::newRow("u not whole") << with(2, "1,5")
      << "Por favor, adicione um número inteiro na quantidade de coletores na faixa do rodado";
  QTest::newRow("r empty") << with(3, "")
      << "Por favor, adicione a quantidade de coletores sob a máquina";
  QTest::newRow("r not whole") << with(3, "2,5")
      << "Por favor, adicione um número inteiro na quantidade de coletores sob a máquina";
  QTest::newRow("o empty") << with(4, "")
      << "Por favor, adicione a quantidade de coletores inexistentes";
  QTest::newRow("o not whole") << with(4, "0,5")
      << "Por favor, adicione um número inteiro na quantidade de coletores inexistentes";
  // The first failing check wins, in the order of the fields.
  QTest::newRow("first failure wins") << QStringList{"24", "", "", "2,5", ""}
      << "Por favor, adicione o valor da largura do Coletor (m)";
  // The tray width is read only once the other fields passed.
  QTest::newRow("C no number, u empty") << QStringList{"24", "abc", "", "2", "1"}
      << "Por favor, adicione a quantidade de coletores na faixa do rodado";

  // Zero and negative widths are readable numbers, but W / C gives no usable count with them, so
  // they get a notice and not an exception.
  QTest::newRow("C zero") << with(1, "0")
      << "Por favor, adicione uma largura do Coletor maior que zero (m)";
  QTest::newRow("C negative") << with(1, "-0,5")
      << "Por favor, adicione uma largura do Coletor maior que zero (m)";
  QTest::newRow("W zero") << with(0, "0")
      << "Por favor, adicione uma largura total da deposição maior que zero";
  // Zero is a valid o and lays every position outside the tracks; refusal starts below it.
  QTest::newRow("o = -1") << with(4, "-1")
      << "Por favor, adicione uma quantidade de coletores inexistentes igual ou maior que zero";
  // 0,0078125 is 1/128 and exact in binary, so the count is exactly 3072 and the notice does not
  // hang on rounding.
  QTest::newRow("too many positions") << with(1, "0,0078125")
      << "A disposição teria 3072 coletores, acima do limite de 2000. "
         "Aumente a largura do coletor ou diminua a largura total.";
  // Counts that cannot be laid: no negative total of trays used, no row drawn
  // without them.
  QTest::newRow("tray wider than the row") << QStringList{"1", "2", "2", "2", "1"}
      << "Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)";
  QTest::newRow("u = -1") << with(2, "-1")
      << "Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero";
  QTest::newRow("r = -2") << with(3, "-2")
      << "Por favor, adicione uma quantidade de coletores sob a máquina igual ou maior que zero";
  // The limit is what the machine leaves of the row, split over two tracks: (10 - 2) / 2 = 4.
  QTest::newRow("tracks beyond the row") << QStringList{"10", "1", "50", "2", "1"}
      << "Por favor, adicione no máximo 4 coletores na faixa do rodado";
  // Two tracks of 5 and one tray under the machine need 11 of 10 positions. The limit (10 - 1) / 2
  // = 4,5 is cut to 4.
  QTest::newRow("tracks one beyond") << QStringList{"10", "1", "5", "1", "1"}
      << "Por favor, adicione no máximo 4 coletores na faixa do rodado";
  // A machine wider than the row is reported against r, with the row's own length as the limit.
  QTest::newRow("machine beyond the row") << QStringList{"10", "1", "0", "11", "1"}
      << "Por favor, adicione no máximo 10 coletores sob a máquina";
  // 24 / 1e-300 is far beyond any integer type, so the bound has to be tested on the
  // floating-point value before it becomes a count.
  QTest::newRow("tiny tray width") << with(1, "1e-300")
      << "A disposição teria 2,4E+301 coletores, acima do limite de 2000. "
         "Aumente a largura do coletor ou diminua a largura total.";
}

void TestLayoutPlan::refusesBadInputsWithNotice() {
  QFETCH(QStringList, fields);
  QFETCH(QString, notice);
  test::LocaleGuard locale("pt_BR");

  const LayoutCheck check =
      checkLayoutInputs({fields[0], fields[1], fields[2], fields[3], fields[4]});
  // No values may come with a notice, since planFor() takes their presence as leave to plan.
  QVERIFY(!check.values);
  QCOMPARE(check.notice, notice);
}

void TestLayoutPlan::textThatIsNoNumberRaisesConversionError_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("message");
  QTest::newRow("W") << "pt_BR" << QStringList{"vinte", "0,5", "2", "2", "1"}
                     << "'vinte' não é um número válido.";
  QTest::newRow("C") << "pt_BR" << QStringList{"24", "0,5x", "2", "2", "1"}
                     << "'0,5x' não é um número válido.";
  QTest::newRow("o") << "pt_BR" << QStringList{"24", "0,5", "2", "2", "um"}
                     << "'um' não é um número válido.";
  // In en_US the comma is the group mark. Simply dropping it would read 0,5 as 5, ten times the
  // width meant.
  QTest::newRow("comma in en_US") << "en_US" << QStringList{"24", "0,5", "2", "2", "1"}
                                  << "'0,5' não é um número válido.";
  // Number parsers often accept NaN and inf. Every ordering comparison with NaN is false, so range
  // checks of the form "too small" or "too large" would let it through.
  QTest::newRow("NaN W") << "pt_BR" << QStringList{"NaN", "0,5", "2", "2", "1"}
                         << "'NaN' não é um número válido.";
  QTest::newRow("inf C") << "en_US" << QStringList{"24", "inf", "2", "2", "1"}
                         << "'inf' não é um número válido.";
  QTest::newRow("-INF u") << "pt_BR" << QStringList{"24", "0,5", "-INF", "2", "1"}
                          << "'-INF' não é um número válido.";
}

void TestLayoutPlan::textThatIsNoNumberRaisesConversionError() {
  QFETCH(QString, locale);
  QFETCH(QStringList, fields);
  QFETCH(QString, message);
  test::LocaleGuard guard(locale);
  try {
    checkLayoutInputs({fields[0], fields[1], fields[2], fields[3], fields[4]});
    // Reached only when the call returns normally; QFAIL then leaves the function. An exception of
    // another type is not caught here.
    QFAIL("no error raised");
  } catch (const ConversionError &e) {
    QCOMPARE(e.message(), message);
  }
}

// The machine covers 1000 and 1001 and the tracks 998-999 and 1002-1003, so the first trays beyond
// them are 997 and 1004. With o = 1, 200 steps of 2 reach 597 and 1404; 595 and 1406 would need
// one step more.
void TestLayoutPlan::drawsUpToTheBound() {
  test::LocaleGuard locale("pt_BR");
  // 500 / 0,25 is exactly 2000, which shows that the bound itself is still accepted.
  const LayoutPlan plan = planFor({"500", "0,25", "2", "2", "1"});
  QCOMPARE(plan.positions(), kMaxLayoutPositions);
  // Positions 1 and 2000 lie outside the spaced runs and are laid because they are the ends of the
  // row.
  QCOMPARE(plan.stateAt(1), TrayState::Laid);
  QCOMPARE(plan.stateAt(2000), TrayState::Laid);
  // The spaced runs stop after 200 trays on each side of the tracks.
  QCOMPARE(plan.stateAt(1004 + 400), TrayState::Laid);
  QCOMPARE(plan.stateAt(1004 + 402), TrayState::Interpolated);
  QCOMPARE(plan.stateAt(997 - 400), TrayState::Laid);
  QCOMPARE(plan.stateAt(997 - 402), TrayState::Interpolated);
  QCOMPARE(plan.totalText, "Total de Coletores: 2000");
}

QTEST_GUILESS_MAIN(TestLayoutPlan)
#include "tst_layout_plan.moc"
