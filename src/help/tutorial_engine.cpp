/*
 * Plays tutorials from a table of step rows on an overlay card, and links each such tutorial to
 * its screen's activation, menu and exit. A button click reaches next() or back(), which resolves
 * where the current row leads and either calls go() for another row or emits a signal for the
 * tutorial's owner. go() stops the old step's timers, shows the texts, runs the entry action,
 * settles the focus and then announces the step. ScreenTutorial builds its overlay and engine on
 * first need and turns those signals into outlines, waits, stepping aside or leaving. Spinning
 * waits share one program-wide counter, so they are meant to run one at a time.
 */
#include "help/tutorial_engine.h"

#include "app/colors.h"
#include "app/navigation.h"
#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "help/tutorial_home.h"
#include "help/tutorial_setup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace kov {

namespace {
constexpr int kTickMs = 20;

// A field the user types in and sees: not hidden under the tutorial's overlay.
bool fieldInView(const QWidget *w, const QWidget *overlay) {
  // The cast yields null for a null widget too, so the later calls on w are reached only with a
  // real line edit.
  if (!qobject_cast<const QLineEdit *>(w) || !w->isVisible() || !w->isEnabled()) return false;
  // A field inside the overlay counts as in view without any geometry check, because the overlay
  // cannot cover its own child.
  if (!overlay || !overlay->isVisible() || overlay->isAncestorOf(w)) return true;
  const QRect field(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  const QRect over(overlay->mapTo(overlay->window(), QPoint(0, 0)), overlay->size());
  // Even a partial overlap counts as covered. Both rectangles are in window coordinates, so the
  // comparison assumes the field and the overlay share a window.
  return !field.intersects(over);
}
}  // namespace

// --- TutorialStep -------------------------------------------------------------

TutorialStep TutorialStep::pointing(tutorial::Aim how, QWidget *at, const char *text, int width) const {
  // Works on a copy, so these modifiers can be chained on a row while the table is being written.
  // The caption is kept as a bare pointer and must outlive the row, as a string literal does.
  TutorialStep row = *this;
  row.aim = how;
  row.target = at;
  row.caption = text;
  row.pointerWidth = width;
  return row;
}

TutorialStep TutorialStep::showing(const char *picture) const {
  TutorialStep row = *this;
  row.icon = picture;
  return row;
}

TutorialStep TutorialStep::outlining(std::vector<QWidget *> controls) const {
  TutorialStep row = *this;
  row.outlined = std::move(controls);
  return row;
}

TutorialStep TutorialStep::over(int where) const {
  TutorialStep row = *this;
  row.area = where;
  return row;
}

// --- RunningOutline -----------------------------------------------------------

RunningOutline::RunningOutline(QWidget *target, tutorial::Animations &animations)
    : QWidget(target->parentWidget()), m_target(target) {
  setObjectName(target->objectName() + QStringLiteral("_Contorno"));
  // The outline is a sibling raised above its control, so without this it would take the clicks
  // meant for the control.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_run = animations.add(this, QStringLiteral("GradientAnimation_") + target->objectName(), [this](double t) {
    m_phase = t;
    update();
  }, 1000);
  m_run->StopValue = 1;
  m_run->AutoReverse = true;
  m_run->Loop = true;
  target->installEventFilter(this);
  hide();
}

// m_on is set before follow(), which reads it to decide whether the outline shows.
void RunningOutline::setOn(bool on) {
  m_on = on;
  if (on) {
    m_run->Start();
  } else {
    m_run->Stop();
  }
  follow();
}

void RunningOutline::follow() {
  // A little larger than its control, so the border runs round it.
  setGeometry(m_target->geometry().adjusted(-3, -3, 3, 3));
  // The target's isVisible() is also false while a parent is hidden, so an outline that is
  // switched on can still stay hidden until the target's Show event.
  setVisible(m_on && m_target->isVisible());
  if (isVisible()) raise();
}

// The event is observed and passed on, so the control still handles its own moves, resizes and
// visibility changes.
bool RunningOutline::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type t = event->type();
  if (watched == m_target && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide))
    follow();
  return QWidget::eventFilter(watched, event);
}

void RunningOutline::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient border(0, 0, width(), height());
  // Keeps the bright stop between 0.1 and 0.9 as the phase runs from 0 to 1, so it does not
  // replace the dark stops at 0 and 1. A phase of 0.5 puts it at 0.5.
  const double mid = 0.1 + 0.8 * m_phase;
  border.setColorAt(0, colors::argb(colors::DarkBlue));
  border.setColorAt(mid, colors::argb(colors::DodgerBlue));
  border.setColorAt(1, colors::argb(colors::DarkBlue));
  p.setPen(QPen(QBrush(border), 3));
  const auto *rounded = qobject_cast<RoundedRect *>(m_target);
  // The outline lies 3 pixels outside the control, so its radius grows by the same amount: a
  // control with radius 15 gets 18.
  const double r = rounded ? rounded->radius() + 3 : 6;
  // Half of the 3-pixel pen falls outside the path, so an inset of 1.5 keeps the whole stroke
  // inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), r, r);
}

// --- TutorialEngine ---------------------------------------------------------

TutorialEngine::TutorialEngine(QObject *parent, const Card &card)
    : QObject(parent), m_card(card), m_context(parent->metaObject()->className()) {
  // Tab goes along the card's buttons as they read: "Voltar", "Próximo", "Sair".
  QWidget::setTabOrder(m_card.back, m_card.next);
  if (m_card.exit) QWidget::setTabOrder(m_card.next, m_card.exit);
  m_card.next->installEventFilter(this);
  m_card.back->installEventFilter(this);
}

bool TutorialEngine::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick) return true;
  return QObject::eventFilter(watched, event);
}

// Leaves the current index alone, and row() does not check its range, so a replacement table must
// still contain the current row. References obtained from row() before this call become invalid.
void TutorialEngine::setRows(std::vector<TutorialStep> rows) { m_rows = std::move(rows); }

QString TutorialEngine::translated(const char *text) const {
  return text && *text ? QCoreApplication::translate(m_context.constData(), text) : QString();
}

QString TutorialEngine::titleOf(int index) const { return translated(row(index).title); }

// Once textFor is set it answers for every row, so it must also return the translated text of rows
// it does not alter, as the export tutorial's does.
QString TutorialEngine::textOf(int index) const { return textFor ? textFor(index) : translated(row(index).text); }

QString TutorialEngine::captionOf(int index) const { return translated(row(index).caption); }

// While the hold lasts, back() follows the given lead instead of the row's own. show() and clear()
// end it. No entry action runs and step timers keep going.
void TutorialEngine::hold(int index, const QString &title, const QString &text, int back) {
  m_current = index;
  m_holding = true;
  m_heldBack = back;
  m_card.title->setText(title);
  m_card.text->setText(text);
  if (m_card.flashing) m_card.flashing->flash()->Start();
}

// The index changes before shown is emitted, so slots that ask current() get the new row. The
// entry action does not run here; that is the difference from go().
void TutorialEngine::show(int index, bool flash) {
  m_current = index;
  m_holding = false;
  m_card.title->setText(titleOf(index));
  m_card.text->setText(textOf(index));
  if (const char *label = row(index).nextLabel) m_card.next->label()->setText(translated(label));
  if (flash && m_card.flashing) m_card.flashing->flash()->Start();
  Q_EMIT shown(index);
}

// With no current row, advance() and back() return early. The body text and the step timers are
// left as they are.
void TutorialEngine::clear() {
  m_current = -1;
  m_holding = false;
  m_card.title->clear();
}

// The order matters: timers stop first so that an old wait cannot fire into the new step, and the
// origin is read before show() overwrites it. show() is told not to flash because the entry action
// may still change arrival.flash.
void TutorialEngine::go(int index, bool flash, bool forward) {
  stopStepTimers();
  tutorial::Arrival arrival;
  arrival.from = current();
  arrival.forward = forward;
  arrival.flash = flash;
  show(index, false);
  // Sampled just before the entry action, so that a focus change made by that action can be told
  // from a focus that was already there.
  QWidget *focusBefore = m_card.next->window()->focusWidget();
  if (row(index).enter) row(index).enter(arrival);
  // A control the entry action focused (a field the step asks for) keeps it,
  // and so does the field the user is typing in: the next key goes there.
  QWidget *focus = m_card.next->window()->focusWidget();
  const QWidget *overlay = m_card.flashing ? m_card.flashing->parentWidget() : nullptr;
  // Focus on the card's own two step buttons is not kept, so focusCard() decides afresh whether
  // "Próximo" is still on offer.
  const bool kept = focus && focus != m_card.next && focus != m_card.back &&
                    (focus != focusBefore || fieldInView(focus, overlay));
  if (!kept) focusCard();
  Q_EMIT entered(index);
  if (arrival.flash && m_card.flashing) m_card.flashing->flash()->Start();
}

void TutorialEngine::focusCard() {
  if (!m_card.flashing || !m_card.flashing->isVisible()) return;
  // "Próximo" opening or open, and not closing.
  const FloatAnimation *width = m_card.nextWidth;
  // A running animation is judged by its target, not by the present width: a button that has just
  // begun to open counts as offered, one closing towards 0 does not.
  const bool offered = width && width->Running() ? width->StopValue > 0 : m_card.next->isOpen();
  if (offered) m_card.next->setFocus(Qt::OtherFocusReason);
  else m_card.flashing->setFocus(Qt::OtherFocusReason);
}

// Running off either end gives Nowhere: with seven rows, Following from row 6 and Preceding from
// row 0 both do. Row indexes and the other special leads pass through unchanged.
int TutorialEngine::resolve(int lead, int from) const {
  if (lead == tutorial::Following) return from + 1 < count() ? from + 1 : tutorial::Nowhere;
  if (lead == tutorial::Preceding) return from > 0 ? from - 1 : tutorial::Nowhere;
  return lead;
}

bool TutorialEngine::takesClick(const StepButton *button, const FloatAnimation *width) {
  // Without a width animation, being open is enough for the click to count.
  if (!button->isOpen()) return false;
  // Closing: the animation runs towards a width of 0.
  return !(width && width->Running() && width->StopValue <= 0);
}

void TutorialEngine::next() {
  if (takesClick(m_card.next, m_card.nextWidth)) advance();
}

// holds() is asked before chooseNext(), so a step that keeps the user does not evaluate its
// choice. The chosen value goes through resolve() too, so it may be Following or Preceding as well
// as an index.
void TutorialEngine::advance() {
  const int from = current();
  // row() would index outside the table with -1.
  if (from < 0) return;
  if (row(from).holds && row(from).holds()) return;
  const int to = resolve(row(from).chooseNext ? row(from).chooseNext() : row(from).next, from);
  if (to == tutorial::Ends) {
    Q_EMIT ended();
  } else if (to == tutorial::UsersTurn) {
    // The current row does not change, so the advance() made by comeBack() evaluates this same row
    // again.
    stopStepTimers();
    Q_EMIT usersTurn();
  } else if (to >= 0) {
    go(to, true, true);
  }
}

void TutorialEngine::back() {
  if (!takesClick(m_card.back, m_card.backWidth)) return;
  const int from = current();
  if (from < 0) return;
  // A lead of "Voltar" may be a later row, as when the export tutorial's Adicional leads to
  // Simular. The entry action still sees forward as false.
  const int to = resolve(holding() ? m_heldBack : row(from).back, from);
  if (to == tutorial::Welcome) {
    stopStepTimers();
    Q_EMIT welcomed();
  } else if (to == tutorial::UsersTurn) {
    stopStepTimers();
    Q_EMIT usersTurn();
  } else if (to >= 0) {
    go(to, true, false);
  }
}

// The engine keeps the bare pointer and does not take ownership, so the timer has to live as long
// as the engine uses it.
void TutorialEngine::addStepTimer(ClockTimer *timer) { m_stepTimers << timer; }

void TutorialEngine::stopStepTimers() {
  for (ClockTimer *timer : std::as_const(m_stepTimers)) timer->stop();
  Q_EMIT stepTimersStopped();
}

// --- SpinWait -----------------------------------------------------------------

tutorial::SpinWait::SpinWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second, int durationMs,
                             std::function<void()> done)
    : QObject(timer), m_timer(timer), m_first(first), m_second(second), m_durationMs(durationMs),
      m_done(std::move(done)) {
  // The wait is a child of its timer and is destroyed with it.
  m_timer->setInterval(kTickMs);
  connect(m_timer, &ClockTimer::timeout, this, &SpinWait::tick);
}

void tutorial::SpinWait::start() {
  // Starting again during a wait begins the count from zero.
  tutorial::Tempo_Giro = 0;
  for (ArcSpinner *arc : {m_first, m_second}) {
    arc->show();
    arc->raise();
  }
  m_timer->start();
}

void tutorial::SpinWait::stop() {
  // Checked before the timer stops, because stopWaits() also calls this on idle waits, and those
  // must not reset a counter that another wait is using.
  if (m_timer->isActive()) tutorial::Tempo_Giro = 0;
  m_timer->stop();
  m_first->hide();
  m_second->hide();
}

bool tutorial::SpinWait::isRunning() const { return m_timer->isActive(); }

// Time is counted in ticks, not measured: a wait of 2000 ms takes 100 ticks of 7.2 degrees each,
// which makes 720 degrees, and ends on the tick that brings the counter to 2000.
void tutorial::SpinWait::tick() {
  // Two full turns over the wait.
  const double turn = 720.0 / (m_durationMs / kTickMs);
  m_first->setRotationAngle(m_first->rotationAngle() + turn);
  m_second->setRotationAngle(m_second->rotationAngle() + turn);
  tutorial::Tempo_Giro += kTickMs;
  if (tutorial::Tempo_Giro < m_durationMs) return;
  // Stopping comes before m_done(), so the final action can move to another step or start a new
  // wait without this one still ticking.
  stop();
  tutorial::Tempo_Giro = 0;
  m_done();
}

ArcSpinner *tutorial::makeArc(QWidget *parent, const QString &name, quint32 colour, double angle) {
  auto *arc = new ArcSpinner(parent, name);
  arc->setColor(colors::argb(colour));
  arc->setRotationAngle(angle);
  arc->setAttribute(Qt::WA_TransparentForMouseEvents);
  arc->hide();
  return arc;
}

// --- Shared state -------------------------------------------------------------

namespace {
const char *const kOverlayScreens[] = {"Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9"};

// Looked up anew on each call; a screen that does not exist or has no tutorial is skipped, so
// callers get no null entries.
QList<ScreenTutorial *> screenTutorials() {
  QList<ScreenTutorial *> list;
  for (const char *name : kOverlayScreens)
    if (ScreenTutorial *t = tutorial::tutorialOf(screenNamed(QLatin1String(name)))) list << t;
  return list;
}
}  // namespace

ScreenTutorial *tutorial::tutorialOf(const Screen *screen) {
  return screen ? screen->findChild<ScreenTutorial *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int tutorial::screenLeft(const Screen *screen) {
  const ScreenTutorial *t = tutorialOf(screen);
  return t && t->isLeft() ? 1 : 0;
}

// Exactly 1 marks the screens as left; any other value clears the mark.
void tutorial::setScreensLeft(int value) {
  for (ScreenTutorial *t : screenTutorials()) t->setLeft(value == 1);
}

void tutorial::leaveEveryScreen() {
  setScreensLeft(1);
  for (ScreenTutorial *t : screenTutorials()) t->stopEverything();
  cancelPlannerHandOver();
}

void tutorial::endEverywhere() {
  leaveEveryScreen();
  TForm_Inc *home = screens().Form_Inc;
  // Rec_SairClick() comes through here on every activation of a screen marked as left, so the
  // running check keeps the home overlay from being left again.
  if (!home || !running()) return;
  // The home overlay's own leave stops its animations; it is hidden at once,
  // so the tutorial no longer runs from this moment.
  home->tutorial->Rec_SairClick();
  home->Layout_Tutoria->hide();
}

// --- ScreenTutorial -----------------------------------------------------------

ScreenTutorial::ScreenTutorial(Screen *screen, const QString &name, const TutorialOverlay::Options &options)
    : QObject(screen), m_screen(screen), m_options(options) {
  setObjectName(name);
  connect(screen, &Screen::activated, this, &ScreenTutorial::FormActivate);
}

TutorialOverlay *ScreenTutorial::overlay() {
  ensureBuilt();
  return m_overlay;
}

TutorialEngine *ScreenTutorial::steps() {
  ensureBuilt();
  return m_steps;
}

// Unlike overlay() and steps(), asking for the step does not build anything.
int ScreenTutorial::currentStep() const { return m_steps ? m_steps->current() : -1; }

// Must not be reached from a constructor: build() is pure virtual, and the engine takes its
// translation context from the virtual metaObject(), which names the derived class only once
// construction has finished.
void ScreenTutorial::ensureBuilt() {
  if (m_overlay) return;
  // Set before build() runs, so calls to overlay() or steps() from there return at once instead of
  // building again.
  m_overlay = new TutorialOverlay(m_screen, m_options);
  TutorialOverlay *o = m_overlay;
  // The card is filled by position, so this list must keep the order of the fields in
  // TutorialEngine::Card.
  m_steps = new TutorialEngine(
      this, {o->Lab_Titulo, o->Lab_Informs, o->Rec_Next, o->Rec_Back, o->Rec_MSN, o->Anima_Rec_Next, o->Anima_Rec_Back,
             o->Rec_Sair});
  connect(m_steps, &TutorialEngine::stepTimersStopped, this, &ScreenTutorial::stopWaits);
  connect(m_steps, &TutorialEngine::usersTurn, this, [this] { stepAside(); });
  connect(m_steps, &TutorialEngine::entered, this, &ScreenTutorial::showOutlines);
  connect(m_steps, &TutorialEngine::ended, this, &ScreenTutorial::Rec_SairClick);
  connect(m_overlay, &TutorialOverlay::nextClicked, m_steps, &TutorialEngine::next);
  connect(m_overlay, &TutorialOverlay::backClicked, m_steps, &TutorialEngine::back);
  connect(m_overlay, &TutorialOverlay::exitClicked, this, &ScreenTutorial::Rec_SairClick);
  connect(m_overlay, &TutorialOverlay::returnClicked, this, &ScreenTutorial::Rec_Voltar_TutoClick);
  build();
}

void ScreenTutorial::stopEverything() {
  if (!m_overlay) return;
  m_overlay->stopAll();
  if (m_overlay->Rec_Voltar_Tuto) m_overlay->closeReturnButton();
}

tutorial::SpinWait *ScreenTutorial::addWait(ClockTimer *timer, ArcSpinner *first, ArcSpinner *second,
                                            int durationMs, std::function<void()> done) {
  auto *wait = new tutorial::SpinWait(timer, first, second, durationMs, std::move(done));
  m_waits << wait;
  return wait;
}

RunningOutline *ScreenTutorial::outlineOf(QWidget *control) {
  // The first lookup inserts a null entry, which the reference then fills. The control needs a
  // parent widget, since the outline is created beside it.
  RunningOutline *&outline = m_outlines[control];
  if (!outline) outline = new RunningOutline(control, m_overlay->animations());
  return outline;
}

void ScreenTutorial::showOutlines(int index) {
  const std::vector<QWidget *> none;
  const std::vector<QWidget *> &on = index >= 0 ? m_steps->row(index).outlined : none;
  // Missing outlines are created before the loop below, because inserting into the hash while
  // iterating over it would invalidate the iterators.
  for (QWidget *control : on) outlineOf(control);
  for (auto it = m_outlines.cbegin(); it != m_outlines.cend(); ++it)
    it.value()->setOn(std::find(on.begin(), on.end(), it.key()) != on.end());
}

void ScreenTutorial::stopWaits() {
  for (tutorial::SpinWait *wait : std::as_const(m_waits)) wait->stop();
}

void ScreenTutorial::FormActivate() {
  // The arrival flag is reset after opening, so a later activation does not restart the tutorial
  // at its first row.
  if (tutorial::running() && !m_left && arrivalFlag() == 1) {
    ensureBuilt();
    openAtFirstStep();
    setArrivalFlag(0);
  }
  activated();
  // Read again here because activated() runs in between and may have changed the mark.
  if (m_left) Rec_SairClick();
}

void ScreenTutorial::openAtFirstStep() {
  m_overlay->stopAll();
  m_steps->stopStepTimers();
  if (m_overlay->Rec_Voltar_Tuto) m_overlay->closeReturnButton();
  // show() does not emit entered, so outlines from an earlier run would otherwise stay on.
  showOutlines(-1);
  resetLook();
  m_overlay->Rec_Next->label()->setText(tr("Próximo"));
  m_overlay->openAt(m_steps->titleOf(0), m_steps->textOf(0));
  // Row 0's entry action does not run on arrival; arrive() is the place for that work. The export
  // tutorial relies on this, since its first entry action marks the screen as left and is meant
  // for coming back to that row.
  m_steps->show(0);
  arrive();
  m_steps->focusCard();
}

void ScreenTutorial::Rec_SairClick() {
  tutorial::endEverywhere();
  // An overlay never built has nothing to close.
  if (!m_overlay) return;
  TutorialOverlay *o = m_overlay;
  o->stopAll();
  m_steps->stopStepTimers();
  tutorial::Tempo_Giro = 0;
  showOutlines(-1);
  resetLook();
  // Set before show(0), so a label given by the first row takes precedence.
  o->Rec_Next->label()->setText(tr("Próximo"));
  m_steps->show(0);
  o->Rec_Back->resize(0, 35);
  o->Rec_Next->resize(m_options.nextWidth, 35);
  o->Rec_Next->show();
  o->centreCard(m_cardWidth, m_cardHeight);
  o->leave();
}

void ScreenTutorial::Rec_Voltar_TutoClick() {
  comeBack();
  // comeBack() may lead straight to another user's turn, which hides the overlay again; the focus
  // then stays where it is.
  if (!m_overlay->isHidden()) m_steps->focusCard();
}

void ScreenTutorial::comeBack() {
  // The overlay must be visible before advance(), since focusCard() ignores a hidden card and a
  // row may hide the overlay again.
  showOverlay();
  m_steps->advance();
}

void ScreenTutorial::stepAside() {
  m_overlay->hide();
  shadeMenu(true);
  m_overlay->openReturnButton();
  m_overlay->closePointer();
}

// Removing the shade leaves the menu collapsed; openMenu() is a separate step.
void ScreenTutorial::shadeMenu(bool on) {
  if (on) collapseMenu();
  setMenuShade(on);
}

void ScreenTutorial::setMenuShade(bool on) {
  RoundedRect *shade = m_screen->menu()->Rec_Sombra;
  shade->setVisible(on);
  if (on) shade->raise();
}

void ScreenTutorial::collapseMenu() {
  // State 0 is the expanded menu. The check makes repeated calls harmless, as the handler runs
  // only when there is something to collapse.
  if (m_screen->menu()->state() == 0) m_screen->menu()->Img_FecharClick();
}

void ScreenTutorial::openMenu() {
  if (m_screen->menu()->state() != 0) m_screen->menu()->Img_AbrirClick();
}

void ScreenTutorial::showOverlay() {
  m_overlay->show();
  m_overlay->raise();
  m_overlay->Rec_Click->raise();
}

void ScreenTutorial::pointAt(const QWidget *target, const QString &caption, int width, int delayMs) {
  TutorialOverlay *o = m_overlay;
  o->closePointer();
  o->Rec_Click->setCaption(caption);
  o->Rec_Click->setArrowRight(false);
  o->Rec_Click->setArrowUp(false);
  o->Anima_Rec_Abre_Click->DelayMs = delayMs;
  o->pointAt(target, width);
  o->startPointerSwing(4);
}

namespace {
// The card steps right of a pointer at a side-menu entry when the window is
// too narrow for both side by side.
void clearCardOfPointer(TutorialOverlay *o, const QWidget *entry, int pointerWidth) {
  const int entryRight = entry->mapTo(o->window(), QPoint(entry->width(), 0)).x();
  // The entry's right edge in overlay coordinates, plus gaps and the pointer. With the edge at
  // 220, the overlay at 60 and a 190-pixel pointer this is 220 - 60 + 5 + 190 + 10 = 365.
  const int clear = entryRight - o->mapTo(o->window(), QPoint(0, 0)).x() + 5 + pointerWidth + 10;
  // With that 365 and a 441-pixel card, a 1000-pixel overlay would centre the card at 279, so it
  // moves to 365; at 1400 pixels the centred 479 already clears the pointer.
  o->moveCard(qMax((o->width() - o->Rec_MSN->width()) / 2, clear), o->Rec_MSN->y());
}
}  // namespace

void ScreenTutorial::pointAtMenu(int index, int delayMs) {
  const TutorialStep &row = m_steps->row(index);
  pointAt(row.target, m_steps->captionOf(index), row.pointerWidth, delayMs);
  // The row's width may be 0 for the usual one, so the clearance uses the width widthFor() returns
  // for it.
  clearCardOfPointer(m_overlay, row.target, m_overlay->Rec_Click->widthFor(row.pointerWidth));
}

// Unlike pointAtMenu(), this does not close the pointer first or set its caption, arrow and delay
// again.
void ScreenTutorial::keepPointerAtMenu(int index) {
  const TutorialStep &row = m_steps->row(index);
  m_overlay->pointAt(row.target, row.pointerWidth, false);
  clearCardOfPointer(m_overlay, row.target, m_overlay->Rec_Click->widthFor(row.pointerWidth));
}

}  // namespace kov
