#pragma once
// A full-window screen: the side menu on the left and the screen's own
// content on the right. Exactly one screen is shown at a time in the
// application window; hidden screens keep their controls and contents.

#include "app/side_menu.h"

#include <QWidget>

namespace kov {

[[noreturn]] void missingPart(const QObject *screen, const char *name, qsizetype found);

// The control or animation of `screen` with the objectName `name`, which is
// the member's name on its screen: code that knows the screen only as a
// Screen (the tutorials) reaches its parts so. A name that finds no part of
// type T, or more than one, is a fault of the program: it stops, naming it.
template <class T>
T *part(const QObject *screen, const char *name) {
  const QList<T *> found = screen->findChildren<T *>(QLatin1String(name));
  Q_ASSERT_X(found.size() == 1, "part", name);
  if (found.size() != 1) missingPart(screen, name, found.size());
  return found.first();
}

class Screen : public QWidget {
  Q_OBJECT
 public:
  Screen(const QString &name, MenuEntry current, QWidget *parent = nullptr,
         ExtraButton extra = ExtraButton::None, bool builtCollapsed = false);

  SideMenu *menu() const { return m_menu; }
  QWidget *content() const { return m_content; }

  // Each time the screen becomes visible, before the screen it replaces is hidden.
  virtual void FormShow() {}
  // Each time it is hidden.
  virtual void FormHide() {}
  // Each time it becomes the active screen: after being shown, and again when
  // the window becomes active after a message box or dialog closed.
  virtual void FormActivate() {}

  // A click on a side-menu entry: the gate, the entry's extra step and the switch.
  virtual void menuEntryClicked(MenuEntry entry);

 Q_SIGNALS:
  // After the activation hook ran (the guided tutorial opens its overlay here).
  void activated();

 private:
  SideMenu *m_menu;
  QWidget *m_content;
};

}  // namespace kov
