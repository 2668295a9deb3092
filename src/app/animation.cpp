/*
 * Moves one number between two ends and hands each value to a setter. Start() fixes the direction
 * and the ends, then waits out the delay or goes straight to begin(), which notes the clock time
 * and starts the frame timer. Frames take their value from the time elapsed, not from a frame
 * count, so a late frame skips ahead instead of stretching the run.
 */
#include "app/animation.h"

#include <cmath>

namespace kov {

namespace {
bool g_instant = false;
constexpr int kFrameMs = 16;
}  // namespace

FloatAnimation::FloatAnimation(QObject *parent, const QString &name, Setter setter)
    : QObject(parent), m_setter(std::move(setter)) {
  setObjectName(name);
  m_delay.setSingleShot(true);
  connect(&m_delay, &ClockTimer::timeout, this, [this] {
    m_waiting = false;
    begin();
  });
  m_frames.setInterval(kFrameMs);
  connect(&m_frames, &ClockTimer::timeout, this, &FloatAnimation::frame);
}

void FloatAnimation::setInstant(bool on) { g_instant = on; }
bool FloatAnimation::instant() { return g_instant; }

void FloatAnimation::play(bool inverse) {
  Inverse = inverse;
  Start();
}

void FloatAnimation::Start() {
  Stop();
  // Inverse is a public field and may change during the run, so the direction is copied here, as
  // the ends are.
  m_playedInverse = Inverse;
  m_from = Inverse ? StopValue : StartValue;
  m_to = Inverse ? StartValue : StopValue;
  if (DelayMs > 0 && !(g_instant && !Loop)) {
    m_waiting = true;
    m_delay.start(DelayMs);
    return;
  }
  begin();
}

void FloatAnimation::begin() {
  if (g_instant && !Loop) {
    m_setter(m_to);
    Q_EMIT Finish();
    return;
  }
  m_running = true;
  m_startedAt = programClock::now();
  m_setter(m_from);
  m_frames.start();
}

double FloatAnimation::valueAt(qint64 elapsed) const {
  const double duration = qMax(1, DurationMs);
  double t = elapsed / duration;
  bool back = false;
  if (AutoReverse) {
    // One forward and one backward run per loop, each eased on its own.
    const double cycle = Loop ? std::fmod(t, 2.0) : qMin(t, 2.0);
    back = cycle > 1.0;
    // Duration 200 and elapsed 300 give t = 1.5: past the turn, so the curve is read at 0.5 on the
    // way back.
    t = back ? 2.0 - cycle : cycle;
  } else {
    t = Loop ? std::fmod(t, 1.0) : qMin(t, 1.0);
  }
  const double eased = Curve.valueForProgress(qBound(0.0, t, 1.0));
  return m_from + (m_to - m_from) * eased;
}

void FloatAnimation::frame() {
  const qint64 elapsed = programClock::now() - m_startedAt;
  const qint64 length = qint64(qMax(1, DurationMs)) * (AutoReverse ? 2 : 1);
  if (!Loop && elapsed >= length) {
    // The state is settled before the setter and Finish, so a handler may call Start() again.
    m_frames.stop();
    m_running = false;
    m_setter(AutoReverse ? m_from : m_to);
    Q_EMIT Finish();
    return;
  }
  m_setter(valueAt(elapsed));
}

void FloatAnimation::Stop() {
  m_waiting = false;
  m_running = false;
  m_delay.stop();
  m_frames.stop();
}

void FloatAnimation::finishNow() {
  if (Loop || !Running()) return;
  Stop();
  m_setter(AutoReverse ? m_from : m_to);
  Q_EMIT Finish();
}

}  // namespace kov
