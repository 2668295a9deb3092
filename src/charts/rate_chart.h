#pragma once
// The applied rate against width, the CV chart's second view: the rate each
// driving pattern applies at every width of the table (kg/ha on the test's
// trays), the rate set on the spreader as a line with the width where each
// pattern applies it, and beside the chart a panel with the rates at the
// suggested widths.

#include "charts/chart_support.h"
#include "charts/test_charts.h"
#include "core/analysis/application_rate.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <optional>

class QCustomPlot;
class QCPGraph;
class QCPItemLine;
class QCPItemStraightLine;
class QCPItemText;
class QLabel;
class QTableWidget;

namespace kov {

struct Analysis;
class RoundedRect;

// The hint of a rate in kg/ha that cannot be shown: it needs the test's
// results and the tray's length on the record sheet.
QString rateUnavailableHint(bool hasResults);

class RateView : public QWidget {
  Q_OBJECT
 public:
  explicit RateView(QWidget *parent = nullptr);

  // Draws the rates of the analysis on trays of `areaM2`: the three
  // patterns' curves, the set rate with the widths that apply it (none
  // without one), the compared tests' curves (each on its own trays) for
  // `pattern` alone or for all three, and the panel.
  void showRates(const Analysis &analysis, double areaM2, std::optional<double> setRate,
                 const QVector<ComparedCurves> &compared, std::optional<Pattern> pattern);
  // The colours of the scheme of a chart's Tag (0 dark, 1 light).
  void setScheme(int tag);
  // The view as shown, chart and panel, on its scheme's background.
  QImage picture();

  QCustomPlot *Chart_Dose = nullptr;  // Tag: 0 dark scheme, 1 light
  QCPGraph *Series_Dose1 = nullptr;   // "Alternado Direito"
  QCPGraph *Series_Dose2 = nullptr;   // "Alternado Esquerdo"
  QCPGraph *Series_Dose3 = nullptr;   // "Contínuo"
  // The set rate across the chart and its caption, hidden without one.
  QCPItemStraightLine *Linha_DoseRegulada = nullptr;
  QCPItemText *Lab_DoseRegulada = nullptr;
  // The widths where the patterns apply the set rate, left to right.
  QList<QCPItemText *> widthMarks() const;
  // One line per compared test and pattern shown.
  QList<QCPGraph *> comparedSeries() const { return m_compared; }

  // "Doses nas larguras sugeridas".
  RoundedRect *Layout_Doses = nullptr;
  QLabel *Lab_Doses = nullptr;          // the title
  QLabel *Lab_Doses_Regulada = nullptr;  // the set rate and the tray's area
  QTableWidget *Tab_Doses = nullptr;
  QLabel *Lab_Doses_Vazio = nullptr;     // shown instead of an empty table

 private:
  void fillPanel(const QVector<SuggestedWidthRate> &rates, double areaM2, std::optional<double> setRate);
  WidthsPanel m_panel;
  // The marks above the set rate's line, stacked where they would cover
  // each other at the chart's present size, with room made for them; the
  // line's caption clear of them. Again whenever the chart's size changes.
  void placeMarks();
  void clearMarks();

  std::optional<double> m_setRate;
  QVector<double> m_markWidths;  // where each pattern meets the set rate
  QVector<Pattern> m_markPatterns;
  double m_rateTop = 1;  // the rate axis's top before room is made for the marks
  QList<QPointer<QCPItemText>> m_marks;
  QList<QPointer<QCPItemLine>> m_markLines;
  QList<QCPGraph *> m_compared;
  QList<QCPGraph *> m_keys;
};

}  // namespace kov
