#pragma once
// Plot set-up and picture writing shared by the profile and CV chart screens.

#include "core/charts/chart_data.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QMargins>
#include <QSize>
#include <QString>

#include <functional>

class QAbstractButton;
class QCustomPlot;
class QCPAxis;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kov {

class RoundedRect;

// The page of a chart screen: the screen's content filled with the dark
// window colour, laid out as one column with the given margins.
QVBoxLayout *chartPage(QWidget *content, QMargins margins);

// A chart named `name` with Tag 0 (dark scheme), set up by prepareChart.
QCustomPlot *makeChart(QWidget *parent, const QString &name, const QString &bottomTitle, const QString &leftTitle,
                       QRgb leftGrid, int titlePixelSize);

// The row under a chart: the round colour-scheme button Circle1 ("Cor do
// gráfico") and the save button Circle2 ("Salvar imagem"), left-aligned.
struct ChartButtons {
  RoundedRect *scheme = nullptr;
  RoundedRect *save = nullptr;
  QHBoxLayout *row = nullptr;  // further controls go after the two buttons
};
ChartButtons addChartButtons(QWidget *parent, QVBoxLayout *page, QMargins margins);

// A navy pill button of the row under a chart ("Comparar ensaios"): white
// bold caption, a darker fill under the pointer, the bright blue fill while
// it is checked, and a ring in that blue while the keyboard holds its focus.
QPushButton *makePillButton(QWidget *parent, const QString &name, const QString &text, const QString &hint);

// Enter and Return run the focused button as Space does (a switch turns, a
// checkable button toggles).
void runOnEnter(QAbstractButton *button);

// Keeps `overlay`, a child of `host` outside its layout, at the host's top
// right: `right` pixels from its right edge, its middle `middle` pixels from
// its top. The chart screens' view switches stand there, clear of what the
// layouts place (the bottom row's right end is the tutorial's).
void keepAtTopRight(QWidget *overlay, QWidget *host, int right, int middle);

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
// FF212121 otherwise), at its current size (or the size given) in whole pixels.
QImage chartPicture(QCustomPlot *plot, int tag, QSize size = QSize());
// Lays out a screen that may never have been shown (a hidden widget's layout
// waits for its first showing), so its chart has the size it would be shown at.
void layOutHidden(QWidget *screen);

// Writes the picture in the format of the file's extension (every chart file
// ends in ".png"); throws FileError with the writer's reason.
void writeChartPicture(QCustomPlot *plot, int tag, const QString &path);
// Draws the picture now and leaves its encoding and writing to a worker
// thread, so that leaving a chart screen does not wait for the PNG. A write
// that fails is reported by the default error display when it ends (or when
// it is waited for, whichever comes first).
void writeChartPictureInBackground(QCustomPlot *plot, int tag, const QString &path, QSize size = QSize());
// Encodes and writes a picture for the report on a worker thread, as the
// charts' pictures are; a failure is reported as `describeFailure` words it
// from the writer's reason (the reason alone without it).
void writePictureInBackground(const QImage &image, const QString &path,
                              std::function<QString(const QString &reason)> describeFailure = {});
// Leaves a chart's picture for the file to be drawn (by `draw`, which writes
// it) only when something needs it: a reader of the file, a change of the
// chart (its screen calls drawDeferredChartPicture first) or the end of the
// program. It replaces a picture still deferred for the same file; it is
// dropped when `owner` is gone.
void deferChartPicture(const QString &path, QObject *owner, std::function<void()> draw);
// The snapshot of a chart screen that is being left: the chart at its
// current size, drawn when something needs it into the file `path()` names
// then. The snapshot shows the current test alone, in grams: a chart showing
// nothing more is drawn as it stands; while `showsMore` (compared tests, the
// profile in kg/ha), `drawCurrentTest` draws it as the snapshot shows it.
void deferChartSnapshot(QCustomPlot *plot, QString (*path)(), QObject *owner,
                        std::function<void(QSize size)> drawCurrentTest, std::function<bool()> showsMore);
// Draws the picture deferred for the file, if any, now.
void drawDeferredChartPicture(const QString &path);
// Forgets the picture deferred for the file: a newer one takes its place.
void forgetDeferredChartPicture(const QString &path);
// Waits until the pictures being written to the file (or to every file, for
// an empty path) are on disk, drawing those deferred first and reporting a
// failed write; whoever reads or replaces a chart picture calls this first.
void finishChartPictures(const QString &path = QString());
// The pictures of a test that is over: those deferred are never drawn, and
// the writes under way end before the caller removes the files.
void discardChartPictures();
// Asks for a file name ("PNG Files (*.png)|*.png"), appends ".png" when the
// name lacks it, writes the picture and reports "Gráfico salvo em: <file>" or
// "Erro ao salvar o arquivo: <error>". A cancelled dialog does nothing.
void saveChartAs(QCustomPlot *plot, int tag);
// The same for a picture drawn otherwise (a chart with the panel beside it),
// drawn once a file is chosen.
void savePictureAs(const std::function<QImage()> &draw);

}  // namespace kov
