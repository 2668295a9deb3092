#pragma once
// Form6, the profile chart: the mean mass per collector as bars against the
// distance along the row, read from the results database on every activation,
// in a dark or a light scheme, saved as PNG on request and as a snapshot for
// the report each time the screen is left. With a tray length on the record
// sheet, a switch shows the bars as rates (kg/ha). A small box over a top
// corner of the bars tells how the profile's mass splits between the left
// and the right of the centre.

#include "app/screen.h"
#include "core/analysis/result_types.h"

#include <QList>
#include <QSize>
#include <QVector>
#include <optional>

class QCustomPlot;
class QCPBars;
class QCPGraph;
class QLabel;

namespace kov {

class ComparedTests;
class ComparisonBar;
class RoundedRect;
class ToggleSwitch;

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

  // "Dose (kg/ha)": the bars as rates on the test's trays, a view of the
  // chart alone (no part of the test). Without a tray area it is off and
  // disabled, its hint saying where the tray's length is typed.
  QWidget *Layout_Dose = nullptr;
  ToggleSwitch *Switch_Dose = nullptr;
  QLabel *Lab_Dose = nullptr;

  // "Equilíbrio do perfil": the shares of the mass left and right of the
  // centre and the centre of mass, of the current test also while others
  // are compared; over the top corner of the axes where it hides least.
  RoundedRect *Lab_Balanco = nullptr;
  QLabel *Lab_Balanco_Titulo = nullptr;
  QLabel *Lab_Balanco_Lados = nullptr;   // "Esquerda 46,2 % · Direita 53,8 %"
  QLabel *Lab_Balanco_Centro = nullptr;  // "Centro de massa: 0,42 m à direita"

 private:
  void showRows(const QVector<ResultRow> &rows);
  void showComparisons();
  // The switch follows whether the test has a tray area; the chart is drawn
  // again when the area it shows changed.
  void showDoseOffer();
  // The area the bars are shown on: none in grams.
  std::optional<double> shownArea() const;
  // Why a compared test is not on the chart in kg/ha (empty when it is).
  QString leftOutReason(int index) const;
  // The comparison's names again, marking those the chart leaves out.
  void showLeftOut();
  // The balance of the test's profile in the box, and the box in its corner.
  void showBalance();
  void placeBalance();
  // The chart's picture with the current test alone.
  void writeCurrentTestPicture(const QString &path, bool inBackground = false, QSize size = QSize());
  // The snapshot left to be drawn shows the chart as it was left.
  void drawSnapshotBeforeChange();

  QVector<ResultRow> m_rows;
  QList<QCPGraph *> m_compared;
  std::optional<double> m_area;       // the tray area of the test, from its sheet
  std::optional<double> m_plottedArea;  // the area the bars were drawn on
  // True while the report's picture is drawn: the current test alone, in grams.
  bool m_forReport = false;
  bool m_plotted = false;   // the chart shows m_rows
};

}  // namespace kov
