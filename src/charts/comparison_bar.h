#pragma once
// "Comparar ensaios" under a chart: the saved tests compared with the current
// one, shared by the profile and CV charts, and the row that adds them and
// lists their names, each in its colour with a button that removes it.

#include "core/charts/comparison.h"

#include <QList>
#include <QObject>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kov {

// The compared tests, in the order they were added.
class ComparedTests : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  const QVector<ComparedTest> &tests() const { return m_tests; }
  // The area of a tray of the i-th test, from its own record sheet; nothing
  // without a tray length there.
  std::optional<double> trayArea(int index) const { return m_areas.value(index); }
  // Asks for a test file and adds it; every refusal is a message and leaves
  // the list as it was. `currentWidths` are the widths of the current table.
  void addFromDialog(const QVector<double> &currentWidths);
  void remove(int index);

 Q_SIGNALS:
  void changed();

 private:
  QVector<ComparedTest> m_tests;
  QVector<std::optional<double>> m_areas;  // by test
};

class ComparisonBar : public QWidget {
  Q_OBJECT
 public:
  // `currentWidths` gives the widths of the current table, `schemeTag` the
  // chart's colour scheme (its Tag).
  ComparisonBar(QWidget *parent, ComparedTests *tests, std::function<QVector<double>()> currentWidths,
                std::function<int()> schemeTag);

  // Rebuilds the names in the colours of the current scheme.
  void refresh();
  // Why the chart leaves the i-th test out (empty while it shows it): its
  // name is struck through and the reason added to its hint and its name
  // for assistive technology. Asked on every refresh.
  void setLeftOutReason(std::function<QString(int index)> reason);

  QPushButton *Rec_Comparar = nullptr;  // "Comparar ensaios"
  // Name labels Lab_Comparado1.. and their remove buttons Rec_Remover1..
  QList<QLabel *> nameLabels() const { return m_labels; }
  QList<QPushButton *> removeButtons() const { return m_removes; }

 private:
  ComparedTests *m_tests;
  std::function<QVector<double>()> m_currentWidths;
  std::function<int()> m_schemeTag;
  std::function<QString(int)> m_leftOutReason;
  QHBoxLayout *m_names = nullptr;
  QList<QWidget *> m_chips;
  QList<QLabel *> m_labels;
  QList<QPushButton *> m_removes;
};

}  // namespace kov
