#pragma once
// The drawing area of the simulation screen: a scrollable scene that shows the
// rectangles of a drawing as named items (hint = tooltip) beside the fixed
// titles and tractor pictures that a drawing only moves.

#include "core/simulation/engine.h"

#include <QGraphicsView>
#include <QHash>
#include <QImage>

class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

namespace kov {

class SimulationCanvas : public QGraphicsView {
  Q_OBJECT
 public:
  explicit SimulationCanvas(QWidget *parent = nullptr);
  ~SimulationCanvas() override;

  // Replaces the rectangles of the previous drawing (unless the drawing keeps
  // it) and moves the tractors and titles.
  void showDrawing(const SimulationDrawing &drawing);

  bool hasElement(const QString &name) const;
  const QGraphicsRectItem *element(const QString &name) const;
  int elementCount() const { return int(m_shown); }
  // Names of the current rectangles in creation order.
  QStringList elementNames() const;

  // Trator1..5 and Texto1..5.
  QGraphicsItem *control(const QString &name) const;
  SimulationControlSizes controlSizes() const;
  // Width of the visible area: the drawing is centred in it.
  double contentWidth() const;
  // The whole drawing (not only the visible part) on white, with the overlay
  // widgets that lie over the drawing painted where they are shown.
  QImage renderWhole(const QList<QWidget *> &overlays = {}) const;
  // Where a point of the drawing is on the screen, and back.
  QPoint viewportPointOf(const QPointF &scenePoint) const;

 Q_SIGNALS:
  void pressed();
  void viewChanged();  // scrolled or resized: overlays follow the drawing

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateSceneRect();

  QGraphicsScene *m_scene = nullptr;
  std::vector<QGraphicsRectItem *> m_pool;  // owned by the scene
  size_t m_shown = 0;                        // the first m_shown items are the drawing
  QHash<QString, QGraphicsRectItem *> m_byName;
  QHash<QString, QGraphicsItem *> m_controls;
};

}  // namespace kov
