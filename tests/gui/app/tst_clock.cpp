// Timers and animations on the program's clock, stepped by hand.

#include "app/animation.h"
#include "app/clock.h"

#include <QtTest>

using namespace kov;

class TestClock : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { programClock::setStepped(true); }
  void cleanup() { programClock::setStepped(false); }
  void timersFireInTheOrderTheyFallDue();
  void animationFollowsTheSteppedTime_data();
  void animationFollowsTheSteppedTime();
  void stoppedAnimationStaysWhereItIs();
};

void TestClock::timersFireInTheOrderTheyFallDue() {
  QStringList fired;
  const qint64 start = programClock::now();
  const auto note = [&](const char *name) {
    fired << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(programClock::now() - start);
  };
  ClockTimer beat;  // repeating, 20 ms
  beat.setInterval(20);
  QObject::connect(&beat, &ClockTimer::timeout, [&] { note("beat"); });
  ClockTimer once;  // single shot at 50 ms, starting a second one 10 ms later
  once.setSingleShot(true);
  ClockTimer chained;
  chained.setSingleShot(true);
  QObject::connect(&once, &ClockTimer::timeout, [&] {
    note("once");
    chained.start(10);
  });
  QObject::connect(&chained, &ClockTimer::timeout, [&] {
    note("chained");
    beat.stop();
  });
  beat.start();
  once.start(50);

  programClock::advance(59);
  QCOMPARE(fired, QStringList({"beat@20", "beat@40", "once@50"}));
  QCOMPARE(chained.remainingTime(), 1);
  programClock::advance(100);
  // Two timers due at the same moment fire in the order they were started.
  QCOMPARE(fired, QStringList({"beat@20", "beat@40", "once@50", "beat@60", "chained@60"}));
  QVERIFY(!beat.isActive());
  QCOMPARE(beat.remainingTime(), -1);
}

void TestClock::animationFollowsTheSteppedTime_data() {
  QTest::addColumn<bool>("autoReverse");
  QTest::addColumn<bool>("loop");
  QTest::addColumn<QList<double>>("values");  // at 0, 250, 500, 900, 1300, 1700 ms after Start
  QTest::addColumn<int>("finishes");
  // 100 ms delay, then 0 -> 8 over 400 ms, linear.
  QTest::newRow("once") << false << false << QList<double>{0, 3, 8, 8, 8, 8} << 1;
  QTest::newRow("there and back") << true << false << QList<double>{0, 3, 8, 0, 0, 0} << 1;
  QTest::newRow("looping to and fro") << true << true << QList<double>{0, 3, 8, 0, 8, 0} << 0;
}

void TestClock::animationFollowsTheSteppedTime() {
  QFETCH(bool, autoReverse);
  QFETCH(bool, loop);
  QFETCH(QList<double>, values);
  QFETCH(int, finishes);
  double value = -1;
  int finished = 0;
  FloatAnimation anim(nullptr, QStringLiteral("anim"), [&](double v) { value = v; });
  anim.StartValue = 0;
  anim.StopValue = 8;
  anim.DelayMs = 100;
  anim.DurationMs = 400;
  anim.AutoReverse = autoReverse;
  anim.Loop = loop;
  anim.Curve = QEasingCurve(QEasingCurve::Linear);
  QObject::connect(&anim, &FloatAnimation::Finish, [&] { ++finished; });
  anim.Start();
  QCOMPARE(value, -1.0);  // nothing moves during the delay
  const QList<qint64> times{0, 250, 500, 900, 1300, 1700};
  qint64 now = 0;
  for (int i = 0; i < times.size(); ++i) {
    programClock::advance(times[i] - now);
    now = times[i];
    if (i == 0) continue;
    // Frames come every 16 ms, so a value may lag by one frame.
    QVERIFY2(qAbs(value - values[i]) <= 8 * 16 / 400.0,
             qPrintable(QStringLiteral("%1 ms: %2, expected %3").arg(times[i]).arg(value).arg(values[i])));
  }
  QCOMPARE(finished, finishes);
  QCOMPARE(anim.Running(), loop);
}

void TestClock::stoppedAnimationStaysWhereItIs() {
  double value = -1;
  FloatAnimation anim(nullptr, QStringLiteral("anim"), [&](double v) { value = v; });
  anim.StopValue = 100;
  anim.DurationMs = 1000;
  anim.Curve = QEasingCurve(QEasingCurve::Linear);
  anim.Start();
  programClock::advance(496);
  const double stoppedAt = value;
  QVERIFY(stoppedAt > 40 && stoppedAt < 60);
  anim.Stop();
  programClock::advance(2000);
  QCOMPARE(value, stoppedAt);
  QVERIFY(!anim.Running());
  // Played inverse it runs from the end back to the start.
  anim.play(true);
  QCOMPARE(value, 100.0);
  programClock::advance(1016);  // the first frame after the end
  QCOMPARE(value, 0.0);
}

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
