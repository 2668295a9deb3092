#include "app/screens.h"

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "app/form_inc.h"
#include "app/notice.h"
#include "app/screen.h"
#include "app/services.h"
#include "app/clock.h"
#include "app/recent_tests_panel.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "app/workflow.h"
#include "core/app/test_document.h"
#include "charts/chart_support.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "export/form9.h"
#include "help/form10.h"
#include "help/tutorial_planner.h"
#include "help/tutorials.h"
#include "planner/form4.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "simulation/form8.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScopeGuard>
#include <memory>
#include <utility>

namespace kov {

namespace {
Screens g_screens;
std::unique_ptr<TestDocument> g_document;

bool isKitButton(const QWidget *w) {
  auto *rect = qobject_cast<const RoundedRect *>(w);
  auto *image = qobject_cast<const SvgImage *>(w);
  return (rect && rect->isClickable()) || (image && image->isClickable());
}

// Hiding a screen hands the focus on to the next control in the focus order.
// When that is a button, the focus goes on to the next field past the
// buttons, as it did before buttons took the focus: the field a screen opens
// with stays the one ready for typing.
void focusNextFieldPastButtons() {
  QWidget *from = QApplication::focusWidget();
  if (!isKitButton(from)) return;
  for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    if (w->window() == from->window() && !isKitButton(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
        w->isEnabled()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}
}  // namespace

ScreenWindow::ScreenWindow(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScreenWindow"));
  setWindowTitle(QStringLiteral("Kovantel 4.0"));
  // Minimise and system menu, no maximise; the border can be dragged.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  resize(1000, 600);
  setMinimumSize(900, 560);
  m_dialogsAtDeactivation = dialogsClosed();

  // Saving and opening test files, from whichever screen is shown.
  addTestFileShortcuts(this);

  // Undo and redo of the test, from whichever screen is shown.
  addUndoShortcuts(this);
}

void ScreenWindow::display(Screen *target) {
  if (!target) return;
  if (m_switching) {
    m_pending = target;
    return;
  }
  {
    m_switching = true;
    const auto done = qScopeGuard([this] {
      m_switching = false;
      m_pending = nullptr;
    });
    for (Screen *next = target; next; next = std::exchange(m_pending, nullptr)) {
      Screen *source = m_current;
      if (next == source) continue;
      next->setGeometry(rect());
      next->show();
      // On top before its show sequence runs, so a message box of that sequence
      // stands over the screen it belongs to.
      next->raise();
      m_current = next;
      next->FormShow();
      if (source) {
        const bool focusOnSource = source->isAncestorOf(QApplication::focusWidget());
        source->hide();
        if (focusOnSource) focusNextFieldPastButtons();
        source->FormHide();
      }
    }
  }
  if (!isVisible() && property("shown").toBool()) show();
  activateCurrent();
}

void ScreenWindow::activateCurrent() {
  if (!m_current || m_activating || m_switching) return;
  // A message box raised by the hook itself re-activates the window when it
  // closes; that must not run the hook again. A switch made by the hook
  // activates the screen it showed.
  m_activating = true;
  for (Screen *activated = nullptr; m_current && m_current != activated;) {
    activated = m_current;
    runGuarded([activated] {
      activated->FormActivate();
      Q_EMIT activated->activated();
    });
  }
  m_activating = false;
}

bool ScreenWindow::event(QEvent *e) {
  if (e->type() == QEvent::WindowDeactivate) m_dialogsAtDeactivation = dialogsClosed();
  if (e->type() == QEvent::WindowActivate) {
    // Back from a dialog or message box of the screen itself: its activation
    // already ran, and running it again would undo what the user just did
    // there (an imported layer) or repeat itself (an error it reported).
    const bool afterOwnDialog = dialogsClosed() != m_dialogsAtDeactivation;
    m_dialogsAtDeactivation = dialogsClosed();
    if (!afterOwnDialog) activateCurrent();
  }
  return QWidget::event(e);
}

void ScreenWindow::resizeEvent(QResizeEvent *e) {
  for (Screen *s : findChildren<Screen *>(QString(), Qt::FindDirectChildrenOnly)) s->setGeometry(rect());
  QWidget::resizeEvent(e);
}

void ScreenWindow::closeEvent(QCloseEvent *e) {
  bool mayClose = false;
  runGuarded([&mayClose] { mayClose = confirmClose(); });
  if (!mayClose) {
    e->ignore();
    return;
  }
  e->accept();
  services().quitApplication();
}

Screens &screens() { return g_screens; }

TestDocument &document() {
  if (!g_document) g_document = std::make_unique<TestDocument>();
  return *g_document;
}

void createScreens(bool show) {
  destroyScreens();
  setAviso(QString());
  Screens &s = g_screens;
  forgetTestFile();
  g_document = std::make_unique<TestDocument>();
  s.window = new ScreenWindow;
  setDialogParent(s.window);
  s.Form_Inc = new TForm_Inc(s.window);
  s.Form3 = new TForm3;
  s.Form1 = new TForm1(s.window);
  s.Form6 = new TForm6(s.window);
  s.Form7 = new TForm7(s.Form6->comparedTests, s.window);  // one comparison for both charts
  s.Form8 = new TForm8(s.window);
  s.Form5 = new TForm5(s.window);
  s.Form2 = new TForm2(s.window);
  s.Form10 = new TForm10(s.window);
  s.DataModule11 = new TDataModule11(s.window);
  s.Form9 = new TForm9(s.window);
  attachTutorials();
  new RecentTestsPanel(s.Form_Inc);
  for (Screen *screen : fullWindowScreens()) {
    screen->hide();
    screen->setGeometry(s.window->rect());
  }
  s.window->setProperty("shown", show);
  s.window->display(s.Form_Inc);
  // What the screens start with (a tray width of 25 cm, widths of 11 m) is
  // the empty test, not a change.
  document().undo().clear();
  followTestDocument();
  if (show) s.window->show();
}

void destroyScreens() {
  // The registry is emptied first, so nothing reached during teardown finds a
  // screen that is being deleted.
  finishWorkingCopy();
  finishChartPictures();  // the snapshots of the charts left last reach the disk
  const Screens old = std::exchange(g_screens, Screens());
  setDialogParent(nullptr);
  delete old.window;  // owns the full-window screens and the database module
  delete old.Form3;
  delete old.builtPlanner;
  g_document.reset();
}

TForm4 *planner() {
  Screens &s = g_screens;
  if (!s.builtPlanner && s.window) {
    TForm4 *form4 = s.builtPlanner = new TForm4;
    // The panel opens on the planner's activation and ends with its closing;
    // its last step closes the planner.
    PlannerTutorial *panel = attachPlannerTutorial(form4);
    QObject::connect(form4, &TForm4::activated, panel, &PlannerTutorial::FormActivate);
    QObject::connect(form4, &TForm4::closing, panel, &PlannerTutorial::FormClose);
    QObject::connect(panel, &PlannerTutorial::ended, form4, &TForm4::FormClose);
    addTestFileShortcuts(s.builtPlanner);
    addUndoShortcuts(s.builtPlanner);
  }
  return s.builtPlanner;
}

QList<Screen *> fullWindowScreens() {
  const Screens &s = g_screens;
  QList<Screen *> list;
  for (Screen *screen : std::initializer_list<Screen *>{s.Form_Inc, s.Form1, s.Form6, s.Form7, s.Form8,
                                                        s.Form5, s.Form2, s.Form10, s.Form9})
    if (screen) list << screen;
  return list;
}

Screen *screenNamed(const QString &name) {
  for (Screen *screen : fullWindowScreens())
    if (screen->objectName() == name) return screen;
  return nullptr;
}

void showScreen(Screen *target) {
  if (g_screens.window) g_screens.window->display(target);
}

Screen *currentScreen() { return g_screens.window ? g_screens.window->current() : nullptr; }

}  // namespace kov
