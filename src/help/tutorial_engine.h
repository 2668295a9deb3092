#pragma once
// The engine that plays a tutorial from a table of step rows. A row holds a
// step's title, its text, the label of "Próximo", where "Próximo" and
// "Voltar" lead, and an entry action for the steps that do more than show
// their texts. The rows' texts are marked with QT_TR_NOOP in the tutorial
// class that builds them and translated when shown, in that class's context.
// ScreenTutorial adds what every screen with an overlay shares: arrival,
// "Sair", the user's turn with "Voltar à tutoria", the waits and the menu
// shade.

#include "help/tutorial_overlay.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

class QLabel;

namespace kov {

namespace tutorial {
// Where "Próximo" or "Voltar" leads, besides a row's index.
constexpr int Following = -1;  // the next row
constexpr int Preceding = -2;  // the row before
constexpr int UsersTurn = -3;  // the overlay steps aside until "Voltar à tutoria"
constexpr int Nowhere = -4;    // the button does nothing on this step
constexpr int Ends = -5;       // the tutorial ends, as with "Sair"
constexpr int Welcome = -6;    // back to the panel that welcomed the user, before the first step

// How a step's pointer stands beside the control it points at.
enum class Aim {
  None,   // no pointer
  Left,   // right of the control, the arrow pointing left at it
  Right,  // left of the control, the arrow pointing right at it
  Up,     // under the control, the arrow pointing up at it
};

// How a step was reached, for its entry action.
struct Arrival {
  int from = -1;
  bool forward = true;
  bool flash = true;  // the card flashes once the entry action has run
};
}  // namespace tutorial

struct TutorialStep {
  const char *title;
  const char *text;
  int next = tutorial::Following;
  int back = tutorial::Preceding;
  // The label "Próximo" carries from this step on; null keeps the one shown.
  const char *nextLabel = nullptr;
  std::function<void(tutorial::Arrival &)> enter = nullptr;
  // Keeps the user on the step when "Próximo" is pressed (and shows why):
  // true holds.
  std::function<bool()> holds = nullptr;
  // Where "Próximo" leads when that depends on the screen; replaces `next`.
  std::function<int()> chooseNext = nullptr;

  // The pointer: the control it points at, how, its caption, and its width
  // when open (0: the screen's usual width).
  QWidget *target = nullptr;
  tutorial::Aim aim = tutorial::Aim::None;
  const char *caption = "";
  int pointerWidth = 0;
  // The picture at the top of the card; null for the program's emblem.
  const char *icon = nullptr;
  // The controls a running border outlines while the step is shown.
  std::vector<QWidget *> outlined = {};
  // Where the screen lays its overlay for the step, in the screen's own terms.
  int area = 0;

  // The same row with its pointer, picture, outlines or area.
  TutorialStep pointing(tutorial::Aim how, QWidget *at, const char *text = "", int width = 0) const;
  TutorialStep showing(const char *picture) const;
  TutorialStep outlining(std::vector<QWidget *> controls) const;
  TutorialStep over(int where) const;
};

// A border whose gradient runs around a control the tutorial talks about.
class RunningOutline : public QWidget {
  Q_OBJECT
 public:
  RunningOutline(QWidget *target, tutorial::Animations &animations);
  void setOn(bool on);
  bool isOn() const { return m_on; }

 protected:
  void paintEvent(QPaintEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void follow();

  QWidget *m_target;
  FloatAnimation *m_run;
  double m_phase = 0;
  bool m_on = false;
};

// Plays a table of rows on a card: a title, a text and the two step buttons.
class TutorialEngine : public QObject {
  Q_OBJECT
 public:
  struct Card {
    QLabel *title = nullptr;
    QLabel *text = nullptr;
    StepButton *next = nullptr;
    StepButton *back = nullptr;
    MessageCard *flashing = nullptr;  // flashes at a step change
    // The width animations of the two buttons: a button closing takes no click.
    FloatAnimation *nextWidth = nullptr;
    FloatAnimation *backWidth = nullptr;
    StepButton *exit = nullptr;  // "Sair"
  };
  // `parent` is the tutorial that builds the rows.
  TutorialEngine(QObject *parent, const Card &card);

  void setRows(std::vector<TutorialStep> rows);
  int count() const { return int(m_rows.size()); }
  const TutorialStep &row(int index) const { return m_rows[size_t(index)]; }
  // A text of the rows in the program's language ("" for none), and the
  // row's title, text and pointer caption.
  QString translated(const char *text) const;
  QString titleOf(int index) const;
  QString textOf(int index) const;
  QString captionOf(int index) const;
  // The row the card shows (or holds a message for); -1 for none. The engine
  // keeps it itself: what the title label reads plays no part.
  int current() const { return m_current; }
  // Just the row's texts and label, without its entry action.
  void show(int index, bool flash = false);
  // The card shows no step: its title empties and no row is current.
  void clear();
  // Shows a row and runs its entry action; the previous step's timers end.
  void go(int index, bool flash = true, bool forward = true);
  // "Próximo" and "Voltar" as the current row says; a click on a closed or
  // closing button is not taken.
  void next();
  void back();
  // Follows the current row's "Próximo" whatever the button's state ("Voltar
  // à tutoria" and the steps' own waits).
  void advance();

  // A message in place of the step's texts that keeps the user on `index`;
  // "Voltar" leads from it as `back` says.
  void hold(int index, const QString &title, const QString &text, int back);
  bool holding() const { return m_holding; }

  // The keyboard follows a step that opens: the focus goes to its "Próximo",
  // or to the card when "Próximo" is not offered.
  void focusCard();

  // A timer that belongs to the step shown: it stops when the step is left.
  void addStepTimer(ClockTimer *timer);
  void stopStepTimers();

  // A replacement text for a row (texts that are built at run time).
  std::function<QString(int)> textFor;

 protected:
  // The second press of a double click on "Próximo" or "Voltar" is not a
  // second click: a double click moves one step.
  bool eventFilter(QObject *watched, QEvent *event) override;

 Q_SIGNALS:
  // A row led to the user's turn.
  void usersTurn();
  // The step's timers stopped: its waits end too.
  void stepTimersStopped();
  // A row's texts are shown; after `go`, its entry action has run.
  void shown(int index);
  void entered(int index);
  // A row led to the end of the tutorial.
  void ended();
  // A row led back to the welcome panel.
  void welcomed();

 private:
  int resolve(int lead, int from) const;
  static bool takesClick(const StepButton *button, const FloatAnimation *width);
  Card m_card;
  // The tutorial class that builds the rows, whose context translates them.
  QByteArray m_context;
  std::vector<TutorialStep> m_rows;
  QList<ClockTimer *> m_stepTimers;
  int m_current = -1;
  bool m_holding = false;
  int m_heldBack = tutorial::Nowhere;
};

namespace tutorial {
// A wait with two turning arcs: two full turns over `durationMs` on the
// program-wide counter Tempo_Giro, then `done` runs.
class SpinWait : public QObject {
  Q_OBJECT
 public:
  SpinWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second, int durationMs, std::function<void()> done);
  void start();
  // Stops without the final action; the arcs hide.
  void stop();
  bool isRunning() const;

 private:
  void tick();
  ClockTimer *m_timer;
  ArcSpinner *m_first;
  ArcSpinner *m_second;
  int m_durationMs;
  std::function<void()> m_done;
};

ArcSpinner *makeArc(QWidget *parent, const QString &name, quint32 colour, double angle);
}  // namespace tutorial

class ScreenTutorial;

namespace tutorial {
// The tutorial of a screen that carries an overlay, or null.
ScreenTutorial *tutorialOf(const Screen *screen);
// The "screen left" flag of a screen that carries an overlay: 1 when left.
int screenLeft(const Screen *screen);
// Sets the flag on the seven screens that carry an overlay.
void setScreensLeft(int value);
// Marks the seven screens as left and stops every animation and timer of
// their overlays ("Voltar à tutoria" closes, a hand-over to the planner is
// called off); an overlay left open closes when its screen is next activated.
void leaveEveryScreen();
// The same, and the home overlay closes: the tutorial stops running.
void endEverywhere();
}  // namespace tutorial

// The tutorial of a screen that carries an overlay: the rows and entry
// actions are the screen's, everything else is here. It costs little until
// the tutorial first reaches its screen: the overlay, its rows and whatever
// the screen adds are built then, or when something asks for them.
class ScreenTutorial : public QObject {
  Q_OBJECT
 public:
  ScreenTutorial(Screen *screen, const QString &name, const TutorialOverlay::Options &options);

  TutorialOverlay *overlay();
  TutorialEngine *steps();
  bool isBuilt() const { return m_overlay != nullptr; }
  // The row the card shows; -1 for none, and while nothing is built.
  int currentStep() const;

  // The screen was left ("Sair", the end of the tutorial, or a way back that
  // leaves it): it opens no overlay and closes one left open when it is next
  // activated. "Iniciar Tutorial" clears it.
  bool isLeft() const { return m_left; }
  void setLeft(bool left) { m_left = left; }
  // Leaving ends the overlay's animations and waits, and "Voltar à tutoria".
  void stopEverything();

  // Every activation: on arrival the overlay opens at the first row; a screen
  // marked as left closes it.
  void FormActivate();
  // "Próximo" and "Voltar" on the card.
  void Rec_NextClick() { m_steps->next(); }
  void Rec_BackClick() { m_steps->back(); }
  // "Sair": the tutorial ends everywhere and the overlay closes at its first row.
  void Rec_SairClick();
  // "Voltar à tutoria".
  void Rec_Voltar_TutoClick();

 protected:
  // Builds the screen's rows and what it adds to the overlay.
  virtual void build() = 0;
  // The overlay opens at the first row as on arrival.
  void openAtFirstStep();
  // What a screen adds on arrival, after the overlay opened at the first row.
  virtual void arrive() {}
  // What a screen adds on every activation, after the arrival.
  virtual void activated() {}
  // What a screen puts back on "Sair" besides the card and its buttons.
  virtual void resetLook() {}
  // "Voltar à tutoria": by default the overlay comes back and the row's
  // "Próximo" is followed.
  virtual void comeBack();
  // The user's turn: the overlay steps aside, the menu stays shaded and
  // "Voltar à tutoria" waits at the bottom.
  virtual void stepAside();

  // The menu's shade over a collapsed menu, or none.
  void shadeMenu(bool on);
  // The shade alone, the menu staying as it is.
  void setMenuShade(bool on);
  void collapseMenu();
  void openMenu();
  // Shows the overlay over the screen, its pointer on top.
  void showOverlay();
  // The pointer, opening at `target` with `caption` and swinging sideways.
  void pointAt(const QWidget *target, const QString &caption, int width, int delayMs = 1000);
  // The pointer at row `index`'s side-menu entry, with the row's caption and
  // width, the card stepping right of it when the window is too narrow for
  // both side by side.
  void pointAtMenu(int index, int delayMs);
  void keepPointerAtMenu(int index);
  // The card's size after "Sair" (441 x 333 unless a screen says otherwise).
  void setRestingCard(int width, int height) {
    m_cardWidth = width;
    m_cardHeight = height;
  }
  // The running border around `control`, made on first use.
  RunningOutline *outlineOf(QWidget *control);
  // The outlines of row `index` run, the others stop; -1 stops them all.
  void showOutlines(int index);
  // Waits of the step: they end when the step is left, on arrival and on "Sair".
  tutorial::SpinWait *addWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second, int durationMs,
                              std::function<void()> done);

  Screen *m_screen;
  TutorialOverlay *m_overlay = nullptr;
  TutorialEngine *m_steps = nullptr;

 private:
  void ensureBuilt();
  void stopWaits();
  QList<tutorial::SpinWait *> m_waits;
  QHash<QWidget *, RunningOutline *> m_outlines;
  TutorialOverlay::Options m_options;
  bool m_left = false;
  int m_cardWidth = 441;
  int m_cardHeight = 333;
};

}  // namespace kov
