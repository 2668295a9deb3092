#pragma once
// The list of recent tests on the home screen, in the free corner of its
// upper card, right of the emblem and above the credits. One click opens a
// test; the list is hidden while it is empty, so the screen of a new user
// looks as it always did.

#include "core/setup/recent_tests.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace kov {

class RoundedRect;
class TForm_Inc;

// Reads the list again on the home screen (a test was opened or saved).
void refreshRecentTests();

class RecentTestsPanel : public QWidget {
  Q_OBJECT
 public:
  // Placed on the home screen's upper card; it follows the card's layout.
  explicit RecentTestsPanel(TForm_Inc *home);

  // Reads the list again (the home screen is shown, a test was saved).
  void refresh();

  QList<RoundedRect *> rows() const { return m_rows; }

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  void place();
  void open(int index);

  TForm_Inc *m_home;
  // The credits block the list stands above; compared as a plain widget, since
  // events still arrive while the home screen is being destroyed.
  QWidget *m_credits;
  QObject *m_homeObject;
  QLabel *m_heading;
  QList<RoundedRect *> m_rows;
  QList<QLabel *> m_names;
  QList<QLabel *> m_details;
  QList<RecentTest> m_tests;
};

}  // namespace kov
