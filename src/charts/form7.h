#pragma once
// Form7, the CV chart: the CV of the three driving patterns against the
// application width, with the suggested widths of one pattern as thin bars.
// Its CV limit and its three switches steer the choice of the best widths.
// With a tray length on the record sheet, "Dose por largura" shows the
// applied rate against width in the chart's place. "Repetições" adds each
// repetition's curves, "Larguras sugeridas" a panel of the suggested widths.

#include "app/screen.h"
#include "charts/chart_support.h"
#include "charts/test_charts.h"
#include "core/analysis/result_types.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <optional>

class QCustomPlot;
class QCPBars;
class QCPGraph;
class QCPItemText;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kov {

class ComparedTests;
class ComparisonBar;
class RateView;
struct SeriesData;
class RoundedRect;
class ToggleSwitch;

class TForm7 : public Screen {
  Q_OBJECT
 public:
  // The comparison is shared with the profile chart, which holds it.
  explicit TForm7(ComparedTests *compared, QWidget *parent = nullptr);

  void FormActivate() override;
  void FormHide() override;

  // Draws the lines and the suggestions of the test's results again.
  void Carregar_CV();
  // Draws these rows with the switches as they stand and writes the chart's
  // picture for the report: the current test alone, without the compared tests.
  void writePicture(const QVector<ResultRow> &rows, const QString &path);
  void Circle1Click();  // colour scheme
  void Circle2Click();  // save as PNG

  // Limit panel.
  QWidget *Layout2 = nullptr;
  QLabel *Label1 = nullptr;
  QLineEdit *Edit1 = nullptr;  // CV limit, percent
  RoundedRect *Rectangle1 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  RoundedRect *Rectangle3 = nullptr;
  ToggleSwitch *Switch_D = nullptr;
  ToggleSwitch *Switch_E = nullptr;
  ToggleSwitch *Switch_C = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label3 = nullptr;
  QLabel *Label4 = nullptr;

  QWidget *Layout3 = nullptr;     // the chart area
  QCustomPlot *Chart1 = nullptr;  // Tag: 0 dark scheme, 1 light
  QCPGraph *Series1 = nullptr;    // "Alternado Direito"
  QCPGraph *Series2 = nullptr;    // "Alternado Esquerdo"
  QCPGraph *Series3 = nullptr;    // "Contínuo"
  QCPBars *Series4 = nullptr;     // "Sugestões de Largura"
  RoundedRect *Circle1 = nullptr;
  RoundedRect *Circle2 = nullptr;

  // The width marks of the suggestion bars, in the order of the bars.
  QList<QCPItemText *> suggestionMarks() const;

  // The saved tests compared (the profile chart's) and the row
  // under the chart that adds and lists them.
  ComparedTests *comparedTests = nullptr;
  ComparisonBar *comparisonBar = nullptr;
  // The compared tests' curves: for each test in order, one per pattern
  // shown (the pattern whose switch is on, or all three with none on).
  QList<QCPGraph *> comparedSeries() const { return m_compared; }

  // "Dose por largura": the rate view in the chart's place while checked, a
  // view of the chart alone (no part of the test). Without a tray area it
  // is off and disabled, its hint saying where the tray's length is typed.
  QPushButton *Rec_Dose = nullptr;
  RateView *rateView = nullptr;

  // "Larguras sugeridas": beside the chart, the suggested widths of each
  // pattern with their CV, robustness and repetitions' spread, and the
  // widths under the limit in use. A view of the chart alone, hidden with
  // the rate view, whose panel lists the suggested widths.
  QPushButton *Rec_Larguras = nullptr;
  QWidget *Layout_CV = nullptr;  // the chart and the panel beside it
  RoundedRect *Layout_Larguras = nullptr;
  QLabel *Lab_Larguras = nullptr;         // the title
  QLabel *Lab_Larguras_Limite = nullptr;  // the limit in use, or none
  QTableWidget *Tab_Larguras = nullptr;
  QLabel *Lab_Larguras_Vazio = nullptr;
  QLabel *Lab_Larguras_Nota = nullptr;  // what the robustness mark means

  // "Repetições", above the chart's top right: the CV curves of each
  // repetition analysed alone, dashed behind the mean curves, for the
  // patterns the compared tests are drawn for. A view of the chart alone;
  // off and disabled with one repetition, hidden with the rate view.
  QWidget *Layout_Repeticoes = nullptr;
  ToggleSwitch *Switch_Repeticoes = nullptr;
  QLabel *Lab_Repeticoes = nullptr;
  // Repetition r's curve of pattern p is "Series_Repeticao<r>_<p>".
  QList<QCPGraph *> repetitionSeries() const { return m_repetitions; }

 private:
  void showRateView(bool on);
  // The area of a tray of the test as analysed, from its record sheet.
  std::optional<double> trayArea() const;
  // The button follows whether the test has a tray area.
  void showRateOffer();
  // Draws the rate view again while it is shown.
  void showRates();
  // Why a compared test is not on the rate view (empty when it is).
  QString leftOutReason(int index) const;
  void showLeftOut();
  // The switch and the button follow whether the test has results and
  // more than one repetition.
  void showRepetitionOffer();
  void showWidthsOffer();
  void showWidthsPanel(bool on);
  // Fills the panel while it is open.
  void showWidths();
  // Each repetition's curves for `pattern` (all three without one).
  void addRepetitionCurves(std::optional<Pattern> pattern);
  // The button beside "Dose por largura", its caption shortened where the
  // whole one would reach the title.
  void placeWidthsButton();
  // The report's picture: the chart as wide as it is without the panel.
  QSize pictureSize() const;
  // The axis's title in full where the chart has the height for it.
  void fitCvTitle();
  // The switch between the limit's row and the axes, at their right end.
  void placeRepetitionSwitch();
  void switchToggled(ToggleSwitch *turned);
  void switchChanged();
  // The switches take the document's where they differ.
  void showLimit();
  // The limit the record sheet suggests, as the empty field's prompt and hint.
  void showLimitOffer();
  void showRows(const QVector<ResultRow> &rows);
  void writeCurrentTestPicture(const QString &path, bool inBackground = false, QSize size = QSize());
  // The snapshot left to be drawn shows the chart as it was left.
  void drawSnapshotBeforeChange();

  CvChart m_chart;
  WidthsPanel m_widths;
  QList<QCPGraph *> m_repetitions;  // the curves, then their legend entry
  QVector<ResultRow> m_rows;
  QList<QCPGraph *> m_compared;
  QList<QCPGraph *> m_keys;  // legend entries of the compared curves' line styles
  bool m_comparing = true;  // false while the report's picture is drawn
  bool m_plotted = false;   // the chart shows m_rows, comparison included
};

}  // namespace kov
