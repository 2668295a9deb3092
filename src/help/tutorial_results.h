#pragma once
// The guided tutorial on the results screen and the profile and CV charts: each
// screen explains itself, lets the user act freely ("Voltar à tutoria" brings
// the overlay back) and ends pointing at the side-menu entry of the next screen.

#include "help/tutorial_engine.h"

namespace kov {

// The results screen's and the two charts' overlays.
void attachResultsTutorials(Screen *form5, Screen *form6, Screen *form7);

// A click on a chart's colour-scheme button while the overlay stands above the
// chart's round buttons: the overlay gets out of the way for a wait and comes
// back to its height; the pointer stays on its control throughout.
class SchemeWait : public QObject {
  Q_OBJECT
 public:
  SchemeWait(TutorialOverlay *overlay, tutorial::SpinWait *wait);
  void start();
  bool isRunning() const { return m_wait->isRunning(); }
  void comeBack();

 private:
  TutorialOverlay *m_overlay;
  tutorial::SpinWait *m_wait;
  int m_heightBefore = 0;
  bool m_swinging = false;  // the sideways swing ran when the wait began
};

class ResultsTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit ResultsTutorial(Screen *form5);

 protected:
  void build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resetLook() override;
  void comeBack() override;
};

class ProfileTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit ProfileTutorial(Screen *form6);

  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;
  ClockTimer *Timer2 = nullptr;

 protected:
  void build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resetLook() override;
  void comeBack() override;

 private:
  void showAboveButtons();
  void refit();

  // The profile chart's controls the tutorial uses, found when it is built.
  struct {
    RoundedRect *Circle1 = nullptr;  // colour scheme
    RoundedRect *Circle2 = nullptr;  // save
    QWidget *Chart2 = nullptr;
  } m_form6;
  SchemeWait *m_schemeWait = nullptr;
};

class CvTutorial : public ScreenTutorial {
  Q_OBJECT
 public:
  explicit CvTutorial(Screen *form7);

  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;  // beside the round chart buttons
  ArcSpinner *Arc3 = nullptr, *Arc4 = nullptr;  // in the card's header
  ClockTimer *Timer2 = nullptr;

 protected:
  void build() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void arrive() override;
  void activated() override;
  void resetLook() override;
  void comeBack() override;

 private:
  void showAboveButtons();
  void toAtencao();
  void pointUpAt(const QWidget *target, bool animate);
  void stopUpPointer();
  void refit();

  // The CV chart's controls the tutorial uses, found when it is built.
  struct {
    QWidget *Edit1 = nullptr;           // the CV limit
    RoundedRect *Rectangle2 = nullptr;  // holds the "Alternado Direito" switch
    QWidget *Layout3 = nullptr;         // the chart area
    RoundedRect *Circle1 = nullptr;     // colour scheme
    RoundedRect *Circle2 = nullptr;     // save
  } m_form7;
  SchemeWait *m_schemeWait = nullptr;
  tutorial::SpinWait *m_atencaoWait = nullptr;
};

}  // namespace kov
