#pragma once
// The screens of the program, created once at start-up in a fixed order and
// kept until the end, and the window that shows one full-window screen at a time.

#include "app/screen.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace kov {

class Screen;
class TForm_Inc;
class TForm3;
class TForm4;
class TForm1;
class TForm6;
class TForm7;
class TForm8;
class TForm5;
class TForm2;
class TForm10;
class TDataModule11;
class TForm9;
class TestDocument;

// The application window. All full-window screens share it, so they share one
// rectangle; closing it ends the program.
class ScreenWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ScreenWindow(QWidget *parent = nullptr);
  Screen *current() const { return m_current; }
  // Shows `target` (its show hook runs first), then hides the screen shown
  // before (its hide hook runs), then activates `target`. A switch requested
  // while one is running (from a hook, or from a timer that fires while a hook
  // has a message box open) waits until that one is done, then runs; of
  // several, only the last requested does.
  void display(Screen *target);
  // Runs the activation hook of the screen shown.
  void activateCurrent();

 protected:
  bool event(QEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  QPointer<Screen> m_current;
  bool m_activating = false;
  bool m_switching = false;
  QPointer<Screen> m_pending;  // the switch requested while another was running
  quint64 m_dialogsAtDeactivation = 0;
};

struct Screens {
  ScreenWindow *window = nullptr;
  TForm_Inc *Form_Inc = nullptr;
  TForm3 *Form3 = nullptr;
  TForm1 *Form1 = nullptr;
  TForm6 *Form6 = nullptr;
  TForm7 *Form7 = nullptr;
  TForm8 *Form8 = nullptr;
  TForm5 *Form5 = nullptr;
  TForm2 *Form2 = nullptr;
  TForm10 *Form10 = nullptr;
  TDataModule11 *DataModule11 = nullptr;
  TForm9 *Form9 = nullptr;
  // The planner once built (it is a separate window the start does not show).
  TForm4 *builtPlanner = nullptr;
};

Screens &screens();

// The test the window works on. Every screen shows it and changes it through
// its commands; a new set of screens starts with an empty one.
TestDocument &document();

// The planner window (Form4), built with its tutorial panel and its shortcuts
// on first use; null while there are no screens.
TForm4 *planner();
// "Simular Agora": the planner replaces the application window.
void openPlanner();

// Creates every screen in order and shows the home screen (unless `show` is
// false, for tests that drive the screens offscreen without a window).
void createScreens(bool show = true);
void destroyScreens();

// A full-window screen by its name ("Form_Inc", "Form1", ... "Form10").
Screen *screenNamed(const QString &name);
// The full-window screens in creation order.
QList<Screen *> fullWindowScreens();
// Shows a full-window screen in the application window, hiding the one shown.
void showScreen(Screen *target);
// The screen shown in the application window.
Screen *currentScreen();

}  // namespace kov
