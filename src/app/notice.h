#pragma once
// The notice pop-up Form3: a small borderless window that slides in near the
// top of the application window with the shared text `Aviso`, and slides out
// and closes on the next tick of its free-running 8-second timer.

#include "app/animation.h"
#include "app/clock.h"
#include "app/widgets.h"

#include <QWidget>

class QLabel;

namespace kov {

// The shared notice text, empty at start.
QString Aviso();
void setAviso(const QString &text);

// Assigns `Aviso` and shows the pop-up; the caller goes on at once.
void raiseNotice(const QString &text);

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget *parent = nullptr);

  // Shows the pop-up without taking the keyboard focus from the screen below,
  // so the user can go on typing, and runs its activation.
  void showNotice();

  void FormActivate();
  void Timer1Timer();
  void Anima_FormFinish();

  RoundedRect *Rectangle1 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  ArcSpinner *Arc1 = nullptr;
  QWidget *Layout1 = nullptr;
  SvgImage *Image1 = nullptr;
  QLabel *Label1 = nullptr;
  FloatAnimation *Anima_Form = nullptr;
  FloatAnimation *FloatAnimation1 = nullptr;
  ClockTimer *Timer1 = nullptr;
  double paddingLeft() const { return m_padding; }

 protected:
  void resizeEvent(QResizeEvent *) override;

 private:
  void setPaddingLeft(double value);
  double m_padding = 0;
};

}  // namespace kov
