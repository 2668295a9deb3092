/*
 * Keeps one time base for the ClockTimer objects, either real elapsed time or a counter that
 * advance() moves. A timer joins a shared set on construction, leaves it on destruction, and holds
 * its own due time on that base. In real time its QTimer calls fire(); in stepped mode the QTimers
 * rest and advance() calls it.
 */
#include "app/clock.h"

#include <QElapsedTimer>
#include <QSet>

namespace kov {

namespace {
struct ClockState {
  QElapsedTimer real;
  bool stepped = false;
  qint64 steppedNow = 0;
  quint64 nextOrder = 0;
  QSet<ClockTimer *> timers;
  ClockState() { real.start(); }
};

ClockState &state() {
  static ClockState s;
  return s;
}

// A zero interval still moves time forward, so a stepped run always ends.
qint64 step(int interval) { return qMax(1, interval); }
}  // namespace

qint64 programClock::now() {
  const ClockState &s = state();
  return s.stepped ? s.steppedNow : s.real.elapsed();
}

bool programClock::stepped() { return state().stepped; }

void programClock::setStepped(bool on) {
  ClockState &s = state();
  if (s.stepped == on) return;
  // Read before the mode changes: on entry the stepped clock starts from it, and the time left is
  // measured against it.
  const qint64 before = now();
  s.stepped = on;
  if (on) s.steppedNow = before;
  // Running timers go over to the other time base with the time they had left.
  for (ClockTimer *timer : std::as_const(s.timers)) {
    if (!timer->m_active) continue;
    const qint64 left = qMax<qint64>(0, timer->m_due - before);
    timer->m_due = now() + left;
    if (on) {
      timer->m_timer.stop();
    } else {
      timer->m_timer.start(int(left));
    }
  }
}

void programClock::advance(qint64 ms) {
  ClockState &s = state();
  if (!s.stepped) return;
  const qint64 target = s.steppedNow + qMax<qint64>(0, ms);
  // The set is searched anew after each firing, since a handler may start, stop or delete timers.
  // A repeating timer of 100 started at 0 fires at 100 and 200 under advance(250), and the clock
  // ends at 250.
  for (;;) {
    ClockTimer *next = nullptr;
    for (ClockTimer *timer : std::as_const(s.timers)) {
      if (!timer->m_active || timer->m_due > target) continue;
      if (!next || timer->m_due < next->m_due ||
          (timer->m_due == next->m_due && timer->m_order < next->m_order))
        next = timer;
    }
    if (!next) break;
    s.steppedNow = qMax(s.steppedNow, next->m_due);
    next->fire();
  }
  s.steppedNow = target;
}

ClockTimer::ClockTimer(QObject *parent, const QString &name) : QObject(parent) {
  setObjectName(name);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &ClockTimer::fire);
  state().timers.insert(this);
}

ClockTimer::~ClockTimer() { state().timers.remove(this); }

void ClockTimer::start(int ms) {
  setInterval(ms);
  start();
}

void ClockTimer::start() {
  m_active = true;
  // Timers due at the same moment fire in the order they were started.
  m_order = ++state().nextOrder;
  arm(programClock::now());
}

void ClockTimer::arm(qint64 from) {
  m_due = from + (programClock::stepped() ? step(m_interval) : m_interval);
  if (programClock::stepped()) {
    m_timer.stop();
  } else {
    m_timer.setSingleShot(true);
    m_timer.start(m_interval);
  }
}

void ClockTimer::stop() {
  m_active = false;
  m_timer.stop();
}

int ClockTimer::remainingTime() const {
  if (!m_active) return -1;
  return int(qMax<qint64>(0, m_due - programClock::now()));
}

void ClockTimer::fire() {
  if (!m_active) return;
  if (m_singleShot) {
    // Cleared before timeout(), so that a handler which calls start() leaves the timer running.
    m_active = false;
  } else {
    // The next tick counts from when this one was due, as a steady beat.
    arm(programClock::stepped() ? m_due : programClock::now());
  }
  Q_EMIT timeout();
}

}  // namespace kov
