#pragma once
// Plot set-up and picture writing shared by the profile and CV chart screens.

#include "core/charts/chart_data.h"

#include <QColor>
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
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace kov {

class RoundedRect;
class ToggleSwitch;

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

// Runs `place` whenever the host takes another size or is shown: overlays
// that follow more than the host's top right.
void whenResized(QWidget *host, std::function<void()> place);

// A view switch of a chart screen with its caption: offered, it is enabled
// and its caption in the scheme's text colour; otherwise it is off, disabled
// and drawn faded. Both carry the hint. Turning it off here emits no signal.
void offerSwitch(ToggleSwitch *toggle, QLabel *caption, bool offered, int schemeTag, const QString &hint);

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

// A widget as shown with its children (a chart with the panel beside it), on
// the background of the scheme of `tag`.
QImage widgetPicture(QWidget *widget, int tag);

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
// current size (or at `size`, the size it has without a panel beside it),
// drawn when something needs it into the file `path()` names
// then. The snapshot shows the current test alone, in grams: a chart showing
// nothing more is drawn as it stands; while `showsMore` (compared tests, the
// profile in kg/ha), `drawCurrentTest` draws it as the snapshot shows it.
void deferChartSnapshot(QCustomPlot *plot, QString (*path)(), QObject *owner,
                        std::function<void(QSize size)> drawCurrentTest, std::function<bool()> showsMore,
                        QSize size = QSize());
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

// The panel beside a chart that lists the suggested widths of each pattern:
// a white card framed in dark blue with its title, a line of summary, a
// table and a footnote. The rate view's "Doses nas larguras sugeridas" and
// the CV chart's "Larguras sugeridas" are two such panels.
struct PanelColumn {
  QString title;  // "Largura\n(m)"
  QString hint;   // the heading's tool tip; none when empty
};
struct PanelCell {
  QString text;
  QColor colour;  // the panel's ink when invalid
};
// A pattern's rows: its name beside a chip of its colour, a row per
// suggested width, then a note across the table when there is one.
struct PanelGroup {
  Pattern pattern = Pattern::AltDireito;
  QVector<QVector<PanelCell>> rows;
  QString note;
};
struct WidthsPanel {
  RoundedRect *card = nullptr;
  QLabel *title = nullptr;
  QLabel *summary = nullptr;
  QTableWidget *table = nullptr;
  QLabel *empty = nullptr;     // "Nenhuma largura sugerida.", instead of an empty table
  QLabel *footnote = nullptr;  // under the table, hidden while it has no text
};
// The object names of the card and of each of its parts.
struct WidthsPanelNames {
  QString card, title, summary, table, empty, footnote;
};
WidthsPanel makeWidthsPanel(QWidget *parent, const WidthsPanelNames &names, const QString &title);
// The panel shows these columns and groups; the table as wide as its columns
// (a note wrapped to that width) and as tall as its rows while there is room.
void fillWidthsPanel(const WidthsPanel &panel, const QString &summary, const QVector<PanelColumn> &columns,
                     const QVector<PanelGroup> &groups, const QString &footnote = QString());
// A figure of a panel: rounded to two decimals, in the user's locale.
QString panelNumber(double value);
// The colours of a figure in a panel that meets its mark or misses it.
inline constexpr QRgb kPanelGood = 0xFF00802B;
inline constexpr QRgb kPanelBad = 0xFFC62828;

}  // namespace kov
