#pragma once
// The property animation used for every sliding, growing and turning element,
// driven by the program's clock.

#include "app/clock.h"

#include <QEasingCurve>
#include <QObject>
#include <functional>

namespace kov {

// Animates one numeric value from StartValue to StopValue (or back when played
// inverse), calling a setter on every frame; Finish is emitted at the end.
// In instant mode animations that do not loop reach their end at once; looping
// ones keep running on the clock.
class FloatAnimation : public QObject {
  Q_OBJECT
 public:
  using Setter = std::function<void(double)>;
  FloatAnimation(QObject *parent, const QString &name, Setter setter);

  double StartValue = 0;
  double StopValue = 0;
  int DurationMs = 200;
  int DelayMs = 0;
  bool Inverse = false;
  bool Loop = false;
  bool AutoReverse = false;
  QEasingCurve Curve{QEasingCurve::InOutSine};
  int Tag = 0;

  void Start();
  void Stop();  // stops where it is, without Finish
  // Plays forwards (StartValue -> StopValue) or inverse (StopValue -> StartValue).
  void play(bool inverse);
  bool Running() const { return m_waiting || m_running; }
  // Inverse flag of the last start (read by finish handlers).
  bool playedInverse() const { return m_playedInverse; }
  // Jumps a running (or delayed) animation to its end and emits Finish.
  void finishNow();

  static void setInstant(bool on);
  static bool instant();

 Q_SIGNALS:
  void Finish();

 private:
  void begin();
  void frame();
  double valueAt(qint64 elapsed) const;

  Setter m_setter;
  ClockTimer m_delay;
  ClockTimer m_frames;
  qint64 m_startedAt = 0;
  double m_from = 0;
  double m_to = 0;
  bool m_playedInverse = false;
  bool m_waiting = false;
  bool m_running = false;
};

}  // namespace kov
