#pragma once
// The parts every guided-tutorial overlay is made of: the step buttons, the
// pointer, the message card with its flash, and the overlay that the setup and
// later screens lay over their content. The home screen composes the same parts
// under its own control names.

#include "app/animation.h"
#include "app/clock.h"
#include "app/widgets.h"

#include <QPointer>

class QLabel;

namespace kov {

class Screen;

namespace tutorial {

// The tutorial runs while the home screen's overlay is shown, even while the
// home screen itself is hidden.
bool running();

// The animations of one overlay, so that leaving can stop them all at once.
class Animations {
 public:
  FloatAnimation *add(QObject *parent, const QString &name, FloatAnimation::Setter setter, int durationMs,
                      QEasingCurve::Type curve = QEasingCurve::Linear);
  ClockTimer *addTimer(QObject *parent, const QString &name, int intervalMs);
  void stopAll();

 private:
  QList<QPointer<FloatAnimation>> m_animations;
  QList<QPointer<ClockTimer>> m_timers;
};

}  // namespace tutorial

class TutorialOverlay;

namespace tutorial {
// Plays `animation` from `from` to `to` after `delayMs`.
void playFrom(FloatAnimation *animation, double from, double to, int delayMs = 0);
// Opens or closes an overlay's example area (Lay_Exemplo1) to `height`.
void openExample(TutorialOverlay *overlay, int height, int delayMs, int durationMs);
}  // namespace tutorial

// A dark-blue button of the tutorial ("Próximo", "Voltar", "Sair", "Iniciar"):
// white text and an arrow, a border that fades from dark blue to white. Its
// width opens and closes; it takes clicks only while open.
class StepButton : public RoundedRect {
  Q_OBJECT
 public:
  enum class Arrow { None, Left, Right };
  StepButton(QWidget *parent, const QString &name, const QString &labelName, const QString &imageName,
             const QString &text, Arrow arrow, int fontPx = 18);
  QLabel *label() const { return m_label; }
  SvgImage *arrow() const { return m_arrow; }
  bool isOpen() const { return width() > 0 && isVisible(); }
  // Moves the border's gradient (0 .. 1), for the welcome button's endless glow.
  void setGradientPhase(double phase);

 protected:
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

 private:
  QLabel *m_label;
  SvgImage *m_arrow = nullptr;
  Arrow m_side;
  int m_fullWidth = 0;
  double m_phase = 0;
};

// The pointer: a white rounded box 48 high with an arrow and a caption
// ("Click aqui", "Observar" or none), placed beside the control it points at.
class TutorialPointer : public RoundedRect {
  Q_OBJECT
 public:
  static constexpr int Height = 48;
  TutorialPointer(QWidget *parent, const QString &name, const QString &imageName, const QString &labelName);
  QLabel *caption() const { return m_caption; }
  QWidget *arrowImage() const { return m_arrow; }
  void setCaption(const QString &text);
  // The arrow points left (at a control left of the pointer) or right.
  void setArrowRight(bool right);
  bool arrowRight() const { return m_right; }
  // The arrow points up, at a control above the pointer: alone in the middle,
  // or left of the caption.
  void setArrowUp(bool up);
  bool arrowUp() const { return m_up; }
  // Where the pointer stands, in its parent, so that its arrow touches `target`
  // at its vertical centre: right of the target when the arrow points left;
  // under its middle when the arrow points up.
  QPoint placeFor(const QWidget *target, int width) const;
  // The width to open to for the caption shown: `width`, or wider where the
  // caption (a longer word in another language) would not fit in it.
  int widthFor(int width) const;

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void relayout();
  QWidget *m_arrow;
  QLabel *m_caption;
  bool m_right = false;
  bool m_up = false;
};

// The message card: white, rounded, flashing light grey at a step change.
class MessageCard : public RoundedRect {
  Q_OBJECT
 public:
  MessageCard(QWidget *parent, const QString &name, const QString &flashName, int flashMs,
              tutorial::Animations &animations);
  FloatAnimation *flash() const { return m_flash; }

 private:
  FloatAnimation *m_flash;
};

// The tutorial's card, on the home screen and on every overlay: a top strip
// with the program's emblem (or a menu icon on a grey pill), the step's title
// and text between two rules, an optional picture strip, and "Voltar" and
// "Próximo" at the bottom, which open and close on their width while
// "Próximo" moves to and fro.
class TutorialCard : public MessageCard {
  Q_OBJECT
 public:
  // The names the card's controls carry on their screen.
  struct Names {
    const char *card, *flash, *top, *picture, *pill, *block, *title, *text;
    const char *next, *nextLabel, *nextImage, *back, *backLabel, *backImage;
  };
  static const Names OverlayNames;
  struct Options {
    int flashMs = 500;
    int nextWidth = 130;
    int nextSwing = 5;  // how far "Próximo" moves to and fro
    bool pictureStrip = false;
  };
  TutorialCard(QWidget *parent, const Names &names, const Options &options, tutorial::Animations &animations);

  // Places the card's contents for its size.
  void layoutContents();
  // The title and text block grows no higher than `height` (-1: as the card allows).
  void limitBlock(int height);
  // The picture of the top strip, with the grey pill behind a menu icon; an
  // empty name shows the emblem.
  void showPicture(const QString &resource, double rotation = 0);
  static QString emblem();

  void openNext();
  void closeNext();
  void openBack();
  void closeBack();
  int nextWidth() const { return m_nextWidth; }

  QWidget *Layout_Superior = nullptr;
  SvgImage *Img_Superior = nullptr;
  RoundedRect *Rec_Superior = nullptr;
  QWidget *Layout_ADD = nullptr;
  QLabel *Lab_Titulo = nullptr;
  QLabel *Lab_Informs = nullptr;
  RoundedRect *Rec_Img = nullptr;
  SvgImage *Img_Tutorial = nullptr;
  StepButton *Rec_Next = nullptr;
  StepButton *Rec_Back = nullptr;
  FloatAnimation *Anima_Rec_Img = nullptr;
  FloatAnimation *Anima_Rec_Next = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Next = nullptr;
  FloatAnimation *Anima_Rec_Back = nullptr;

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void play(StepButton *button, FloatAnimation *width, int to);

  QWidget *m_rules[2] = {nullptr, nullptr};
  int m_nextWidth;
  int m_blockLimit = -1;
  int m_nextOffset = 0;  // the to-and-fro's current offset of "Próximo"
};

// The overlay of a screen that takes part in the tutorial, over its content
// area, with the standard card, buttons, pointer and example area. A screen
// fills in its steps; the overlay knows no step.
class TutorialOverlay : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    bool exampleArea = false;    // Lay_Exemplo1
    bool pictureStrip = false;   // the card's Rec_Img
    bool returnButton = false;   // Rec_Voltar_Tuto, on the screen outside the overlay
    int nextWidth = 130;
  };
  TutorialOverlay(Screen *screen, const Options &options);

  // Opens on arrival: overlay over the content, menu shade on, card centred
  // 441 x 333 at the first step, example area, "Voltar" and pointer closed.
  void openAt(const QString &title, const QString &text);
  // Closes after "Sair" (height to 0) and hides the menu shade.
  void leave();
  // Sets a step's texts; `flash` plays the card's flash.
  void setStep(const QString &title, const QString &text, bool flash = true);
  QString step() const;

  // Card placement in the overlay; positions are kept inside the overlay.
  void placeCard(int x, int y, int width, int height);
  void centreCard(int width, int height);
  // Animates the card to a new place and size.
  void moveCard(int x, int y, int delayMs = 0);
  void resizeCard(int height, int delayMs = 0);

  // The pointer at `target` (any widget of the screen), opening to `width`.
  void pointAt(const QWidget *target, int width, bool animate = true);
  void closePointer();
  void startPointerSwing(int amplitude = 4);
  void stopPointerSwing();
  // The pointer under a control, its arrow pointing up at it: it bobs up and
  // down around its resting top (restarted by startPointerBob) and slides
  // along x from one control to the next.
  void setPointerRestingY(int y) { m_pointerRestingY = y; }
  int pointerRestingY() const { return m_pointerRestingY; }
  void startPointerBob();
  void slidePointer(int fromX, int toX);
  void stopUpPointer();

  void openNext();
  void closeNext();
  void openBack();
  void closeBack();

  // The return button "Voltar à tutoria": at the bottom, x after the menu
  // state, clear of the screen's controls in its row.
  void openReturnButton();
  void closeReturnButton();

  // Stops every animation and timer of the overlay.
  void stopAll() { m_animations.stopAll(); }
  tutorial::Animations &animations() { return m_animations; }

  Screen *screen() const { return m_screen; }
  // The screen's "Abrir ensaio" and "Salvar ensaio" stand aside while the
  // overlay is shown.
  void setVisible(bool visible) override;

  RoundedRect *Rec_Fundo = nullptr;
  // The card; its title, text, strip and buttons are also reached here.
  TutorialCard *Rec_MSN = nullptr;
  QWidget *Layout_Superior = nullptr;
  QLabel *Lab_Titulo = nullptr;
  QLabel *Lab_Informs = nullptr;
  StepButton *Rec_Next = nullptr;
  StepButton *Rec_Back = nullptr;
  StepButton *Rec_Sair = nullptr;
  TutorialPointer *Rec_Click = nullptr;
  RoundedRect *Lay_Exemplo1 = nullptr;
  StepButton *Rec_Voltar_Tuto = nullptr;

  FloatAnimation *Anima_Rec_Next = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Next = nullptr;
  FloatAnimation *Anima_Rec_Back = nullptr;
  FloatAnimation *Anima_Rec_msn = nullptr;
  FloatAnimation *Anima_Rec_msn_X = nullptr;
  FloatAnimation *Anima_Rec_msn_Y = nullptr;
  FloatAnimation *Anima_Rec_Abre_Click = nullptr;
  FloatAnimation *Anima_Rec_Move_Click = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Click = nullptr;
  FloatAnimation *Anima_Rec_Desliza_Click = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Click_V = nullptr;
  FloatAnimation *Anima_Exem = nullptr;
  FloatAnimation *Anima_Tuto = nullptr;
  FloatAnimation *Anima_Rec_Abre_Voltar = nullptr;
  FloatAnimation *Anima_Rec_Vai_Volta_Voltar = nullptr;
  ClockTimer *Timer1 = nullptr;

 Q_SIGNALS:
  void nextClicked();
  void backClicked();
  void exitClicked();
  void returnClicked();

 protected:
  void resizeEvent(QResizeEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void followContent();
  QPoint returnButtonPlace() const;
  void placeReturnButton();
  void swingReturnButtonAround(int x);

  Screen *m_screen;
  Options m_options;
  tutorial::Animations m_animations;
  int m_pointerX = 0;
  int m_pointerRestingY = 0;
};

}  // namespace kov
