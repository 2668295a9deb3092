#pragma once
// The drawing area of the simulation screen: a scrollable scene that shows the
// rectangles of a drawing (each named, its hint the tooltip under the pointer)
// beside the fixed titles and tractor pictures that a drawing only moves.

#include "core/simulation/engine.h"

#include <QGraphicsView>
#include <QHash>
#include <QImage>

#include <memory>
#include <unordered_map>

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
  // The rectangle of that name as an item standing where it is drawn (its
  // rect, position, pen, brush and tooltip), or null; valid until the next
  // drawing.
  const QGraphicsRectItem *element(const QString &name) const;
  int elementCount() const { return int(m_elements.size()); }
  // Names of the current rectangles in creation order.
  QStringList elementNames() const;

  // Trator1..5 and Texto1..5.
  QGraphicsItem *control(const QString &name) const;
  SimulationControlSizes controlSizes() const;
  // Width of the visible area: the drawing is centred in it.
  double contentWidth() const;
  // The whole drawing (not only the visible part) on white, with the overlay
  // widgets that lie over the drawing painted where they are shown. Raises
  // FileError, before anything is allocated, for a drawing too large to be
  // written as a picture; a null image when memory runs out all the same.
  QImage renderWhole(const QList<QWidget *> &overlays = {}) const;
  // Where a point of the drawing is on the screen, and back.
  QPoint viewportPointOf(const QPointF &scenePoint) const;

 Q_SIGNALS:
  void pressed();
  void viewChanged();  // scrolled or resized: overlays follow the drawing

 protected:
  bool viewportEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateSceneRect();

  class Rectangles;
  const QHash<QString, int> &byName() const;
  // The hint of the topmost rectangle with one at the point, as the scene
  // finds items under the pointer; empty when none.
  QString hintAt(const QPoint &viewportPoint) const;

  QGraphicsScene *m_scene = nullptr;
  Rectangles *m_rectangles = nullptr;  // owned by the scene
  std::vector<SimulationElement> m_elements;
  mutable QHash<QString, int> m_byName;  // made when first asked
  mutable std::unordered_map<int, std::unique_ptr<QGraphicsRectItem>> m_items;  // made by element()
  QHash<QString, QGraphicsItem *> m_controls;
};

}  // namespace kov
