#pragma once
// Plot set-up and picture writing shared by the profile and CV chart screens.

#include "charts/chart_data.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>

class QCustomPlot;
class QCPAxis;
class QLabel;
class QWidget;

namespace kov {

class RoundedRect;

// A round navy button of diameter 50 with a white SVG icon; the icon lets
// clicks through to the button.
RoundedRect *roundButton(QWidget *parent, const QString &name, const QString &iconResource);

// Numbers on the axes: the user's locale without thousands separators.
QLocale chartLocale();

// A static chart: no interaction, transparent background, only the bottom and
// left axes, bold axis titles, bottom axis without grid and ticks, left grid
// in the given colour, white text.
void prepareChart(QCustomPlot *plot, const QString &bottomTitle, const QString &leftTitle,
                  QRgb leftGrid, int titlePixelSize);

// Colours of the scheme on the axes (titles, labels, lines), the left grid
// and the legend text.
void applyChartScheme(QCustomPlot *plot, const ChartScheme &scheme);

// Fills the widget's background (shown when it fills its background) with the colour.
void fillBackground(QWidget *widget, QRgb colour);

// The colour-scheme button of a chart screen: switches between the dark and
// the light scheme (by the chart's Tag), recolouring the window behind the
// chart, the chart itself and the given labels, and stores the new Tag.
void toggleChartScheme(QCustomPlot *plot, QWidget *window, const QList<QLabel *> &labels = {});

// The chart drawn on the background of its scheme (white for Tag 1,
// FF212121 otherwise), at its current size in whole pixels.
QImage chartPicture(QCustomPlot *plot, int tag);
// Writes the picture in the format of the file's extension (every chart file
// ends in ".png"); throws FileError with the writer's reason.
void writeChartPicture(QCustomPlot *plot, int tag, const QString &path);
// Asks for a file name ("PNG Files (*.png)|*.png"), appends ".png" when the
// name lacks it, writes the picture and reports "Gráfico salvo em: <file>" or
// "Erro ao salvar o arquivo: <error>". A cancelled dialog does nothing.
void saveChartAs(QCustomPlot *plot, int tag);

}  // namespace kov
