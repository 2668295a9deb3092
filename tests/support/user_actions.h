#pragma once
// What a user does in the screen tests: a click on a control, typing into a
// field, each followed by the event loop's turn so that layouts settle as the
// user would see them; and where a control stands in its window.

#include <QCoreApplication>
#include <QLineEdit>
#include <QRect>
#include <QTest>
#include <QWidget>

namespace kov::test {

inline void click(QWidget *widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  QCoreApplication::processEvents();
}

// Types after what the field holds.
inline void type(QLineEdit *edit, const QString &text) {
  edit->setFocus();
  QTest::keyClicks(edit, text);
  QCoreApplication::processEvents();
}

inline QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace kov::test
