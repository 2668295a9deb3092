#pragma once
// The program's clock. Every animation and timer runs on it, so that time can
// be stepped by hand: in stepped mode time stands still until advance() moves
// it, and the timers due on the way fire in the order they fall due. Without
// stepping the clock follows real time.

#include <QObject>
#include <QTimer>

namespace kov {

class ClockTimer;

namespace programClock {
// Milliseconds on the program's clock.
qint64 now();
// Switches stepped mode on or off; running timers keep their remaining time.
void setStepped(bool on);
bool stepped();
// Stepped mode: moves time forward by ms, firing every timer that falls due.
void advance(qint64 ms);
}  // namespace programClock

// A timer on the program's clock, with the parts of QTimer the program uses.
class ClockTimer : public QObject {
  Q_OBJECT
 public:
  explicit ClockTimer(QObject *parent = nullptr, const QString &name = QString());
  ~ClockTimer() override;

  void setInterval(int ms) { m_interval = qMax(0, ms); }
  int interval() const { return m_interval; }
  void setSingleShot(bool on) { m_singleShot = on; }
  bool isSingleShot() const { return m_singleShot; }

  void start();
  void start(int ms);
  void stop();
  bool isActive() const { return m_active; }
  // Milliseconds until the next timeout; -1 when stopped.
  int remainingTime() const;

 Q_SIGNALS:
  void timeout();

 private:
  friend void programClock::setStepped(bool);
  friend void programClock::advance(qint64);
  void arm(qint64 from);
  void fire();

  QTimer m_timer;
  int m_interval = 0;
  bool m_singleShot = false;
  bool m_active = false;
  qint64 m_due = 0;
  quint64 m_order = 0;
};

}  // namespace kov
