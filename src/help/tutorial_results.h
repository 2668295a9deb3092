#pragma once
// The guided tutorial on the results screen and the profile and CV charts: each
// screen explains itself, lets the user act freely ("Voltar à tutoria" brings
// the overlay back) and ends pointing at the side-menu entry of the next screen.

#include "help/tutorial_overlay.h"

#include <QObject>
#include <functional>

namespace kov {

class TForm5;
class TForm6;
class TForm7;

// The results screen's and the two charts' overlays.
void attachResultsTutorials(TForm5 *form5, TForm6 *form6, TForm7 *form7);

// A wait of the chart screens: two arcs turn twice in 4 s on the shared
// counter tutorial::Tempo_Giro, then `done` runs.
class SpinWait : public QObject {
  Q_OBJECT
 public:
  SpinWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second, std::function<void()> done);
  void start();
  // Stops without the final action; the arcs hide.
  void stop();
  bool isRunning() const;

 private:
  void tick();
  ClockTimer *m_timer;
  ArcSpinner *m_first;
  ArcSpinner *m_second;
  std::function<void()> m_done;
};

class ResultsTutorial : public QObject {
  Q_OBJECT
 public:
  explicit ResultsTutorial(TForm5 *form5);
  TutorialOverlay *overlay() const { return m_overlay; }

  void FormActivate();
  void Rec_NextClick();
  void Rec_BackClick();
  void Rec_SairClick();
  void Rec_Voltar_TutoClick();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int stepIndex() const;
  TForm5 *m_form5;
  TutorialOverlay *m_overlay;
};

class ProfileTutorial : public QObject {
  Q_OBJECT
 public:
  explicit ProfileTutorial(TForm6 *form6);
  TutorialOverlay *overlay() const { return m_overlay; }

  void FormActivate();
  void Rec_NextClick();
  void Rec_BackClick();
  void Rec_SairClick();
  void Rec_Voltar_TutoClick();
  void Circle1Click();

  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;
  ClockTimer *Timer2 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int stepIndex() const;
  void showAboveButtons();
  void refit();

  TForm6 *m_form6;
  TutorialOverlay *m_overlay;
  SpinWait *m_schemeWait = nullptr;
  int m_heightBeforeWait = 0;  // the overlay's height when a colour-scheme wait began
};

class CvTutorial : public QObject {
  Q_OBJECT
 public:
  explicit CvTutorial(TForm7 *form7);
  TutorialOverlay *overlay() const { return m_overlay; }

  void FormActivate();
  void Rec_NextClick();
  void Rec_BackClick();
  void Rec_SairClick();
  void Rec_Voltar_TutoClick();
  void Circle1Click();

  ArcSpinner *Arc1 = nullptr, *Arc2 = nullptr;  // beside the round chart buttons
  ArcSpinner *Arc3 = nullptr, *Arc4 = nullptr;  // in the card's header
  ClockTimer *Timer2 = nullptr;
  QWidget *Image13_Up = nullptr;  // the pointer's arrow turned to point up
  FloatAnimation *Anima_Rec_Desliza_Click = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Click_V = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int stepIndex() const;
  void openFirstStep();
  void showAboveButtons();
  void toAtencao();
  void atencaoDone();
  void pointUpAt(const QWidget *target, bool animate);
  void stopUpPointer();
  void refit();

  TForm7 *m_form7;
  TutorialOverlay *m_overlay;
  SpinWait *m_schemeWait = nullptr;
  SpinWait *m_atencaoWait = nullptr;
  int m_heightBeforeWait = 0;
  int m_pointerY = 0;  // the up-pointing pointer's resting top
};

}  // namespace kov
