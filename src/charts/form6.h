#pragma once
// Form6, the profile chart: the mean mass per collector as bars against the
// distance along the row, read from the results database on every activation,
// in a dark or a light scheme, saved as PNG on request and as a snapshot for
// the report each time the screen is left.

#include "app/screen.h"
#include "core/analysis/result_types.h"

#include <QList>
#include <QSize>
#include <QVector>

class QCustomPlot;
class QCPBars;
class QCPGraph;

namespace kov {

class ComparedTests;
class ComparisonBar;
class RoundedRect;

class TForm6 : public Screen {
  Q_OBJECT
 public:
  explicit TForm6(QWidget *parent = nullptr);

  void FormActivate() override;
  void FormHide() override;

  // Draws the bars of the test's results again.
  void Carregar_Perfil();
  // Draws the bars of these rows and writes the chart's picture for the
  // report: the current test alone, without the compared tests.
  void writePicture(const QVector<ResultRow> &rows, const QString &path);
  void Circle1Click();  // colour scheme
  void Circle2Click();  // save as PNG

  QCustomPlot *Chart2 = nullptr;  // Tag: 0 dark scheme, 1 light
  QCPBars *Series4 = nullptr;
  RoundedRect *Circle1 = nullptr;
  RoundedRect *Circle2 = nullptr;

  // The saved tests compared on this chart and on the CV chart, and the row
  // under the chart that adds and lists them.
  ComparedTests *comparedTests = nullptr;
  ComparisonBar *comparisonBar = nullptr;
  // One line per compared test, in the order of comparedTests.
  QList<QCPGraph *> comparedSeries() const { return m_compared; }

 private:
  void showRows(const QVector<ResultRow> &rows);
  void showComparisons();
  // The chart's picture with the current test alone.
  void writeCurrentTestPicture(const QString &path, bool inBackground = false, QSize size = QSize());
  // The snapshot left to be drawn shows the chart as it was left.
  void drawSnapshotBeforeChange();

  QVector<ResultRow> m_rows;
  QList<QCPGraph *> m_compared;
  bool m_comparing = true;  // false while the report's picture is drawn
  bool m_plotted = false;   // the chart shows m_rows
};

}  // namespace kov
