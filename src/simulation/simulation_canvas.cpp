#include "simulation/simulation_canvas.h"

#include "core/app/image_file.h"

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsSvgItem>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QToolTip>

namespace kov {

namespace {

constexpr double kRectZ = 1;
constexpr double kRaisedZ = 2;  // the mirrored-pass tractors, over the guide lines

QColor argb(Argb value) { return QColor::fromRgba(value); }

QPen penOf(const SimulationElement &e) {
  return qAlpha(e.stroke) == 0 ? QPen(Qt::NoPen) : QPen(argb(e.stroke), 1);
}

// A rectangle of the drawing as an item of its own: its rect from the origin,
// placed at its position.
std::unique_ptr<QGraphicsRectItem> itemOf(const SimulationElement &e) {
  auto item = std::make_unique<QGraphicsRectItem>(0, 0, e.width, e.height);
  item->setPos(e.x, e.y);
  item->setPen(penOf(e));
  item->setBrush(argb(e.fill));
  item->setToolTip(e.hint);
  item->setData(0, e.name);
  item->setZValue(kRectZ);
  return item;
}

// Where such an item lies in the scene (its bounding rect, half the pen
// beyond the rect, at its position), worked out in the same steps.
QRectF sceneBoundsOf(const SimulationElement &e) {
  QRectF bounds(0, 0, e.width, e.height);
  if (qAlpha(e.stroke) != 0) bounds.adjust(-0.5, -0.5, 0.5, 0.5);
  bounds.translate(QPointF() + QPointF(e.x, e.y));
  return bounds;
}

}  // namespace

// Every rectangle of the drawing in one item: a drawing holds thousands of
// them, and one item spares the scene from finding, sorting and setting up
// each. Each rectangle is painted with the transform and the calls that an
// item of its own at its position gets, so the pixels are the same.
class SimulationCanvas::Rectangles : public QGraphicsItem {
 public:
  explicit Rectangles(const std::vector<SimulationElement> &elements) : m_elements(elements) {
    setZValue(kRectZ);
  }
  void elementsChanged() {
    prepareGeometryChange();
    m_bounds = QRectF();
    for (const SimulationElement &e : m_elements) m_bounds |= sceneBoundsOf(e);
  }
  QRectF boundingRect() const override { return m_bounds; }
  void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override {
    // This item stands at the origin untransformed: its painter's transform
    // is the one the scene combines with each item's position.
    const QTransform base = painter->worldTransform();
    for (const SimulationElement &e : m_elements) {
      painter->setWorldTransform(QTransform::fromTranslate(e.x, e.y) * base);
      const QRectF rect(0, 0, e.width, e.height);
      if (qAlpha(e.stroke) == 0) {
        painter->fillRect(rect, QBrush(argb(e.fill)));
      } else {
        painter->setPen(penOf(e));
        painter->setBrush(argb(e.fill));
        painter->drawRect(rect);
      }
    }
  }

 private:
  const std::vector<SimulationElement> &m_elements;
  QRectF m_bounds;
};

SimulationCanvas::SimulationCanvas(QWidget *parent) : QGraphicsView(parent) {
  setObjectName(QStringLiteral("VertScrollBox1"));
  m_scene = new QGraphicsScene(this);
  // Items are replaced wholesale at every drawing; a spatial index would cost
  // more to rebuild than the linear look-ups of tooltips and clicks.
  m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  m_scene->setBackgroundBrush(Qt::white);
  setScene(m_scene);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::NoFrame);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  QFont titleFont = font();
  titleFont.setPixelSize(16);
  titleFont.setBold(true);
  const auto addText = [&](const QString &name, const QString &text) {
    auto *item = m_scene->addSimpleText(text, titleFont);
    item->setBrush(QColor::fromRgba(0xFF00008B));
    item->setZValue(0);
    m_controls.insert(name, item);
    return item;
  };
  addText(QStringLiteral("Texto1"), tr("Simulação para o Sistema Alternado"));
  addText(QStringLiteral("Texto2"), tr("Perfil de Distribuição no Solo"));
  addText(QStringLiteral("Texto3"), tr("Simulação para o Sistema Contínuo"));
  addText(QStringLiteral("Texto4"), tr("Perfil de Distribuição no Solo"));
  addText(QStringLiteral("Texto5"), QStringLiteral("--------------------------------------"));

  auto *renderer = new QSvgRenderer(QStringLiteral(":/simulation/trator.svg"), this);
  for (int t = 1; t <= 5; ++t) {
    auto *tractor = new QGraphicsSvgItem;
    tractor->setSharedRenderer(renderer);
    m_scene->addItem(tractor);
    tractor->setZValue(0);
    if (t == 2) {
      // The mirrored pass drives the other way: turned half round its centre.
      const QRectF r = tractor->boundingRect();
      tractor->setTransformOriginPoint(r.center());
      tractor->setRotation(180);
    }
    m_controls.insert(QStringLiteral("Trator%1").arg(t), tractor);
  }
  // Before the first drawing: the titles one below the other, the tractors out of sight.
  for (int t = 1; t <= 5; ++t) m_controls.value(QStringLiteral("Trator%1").arg(t))->setVisible(false);
  const QList<std::pair<QString, double>> starts{{QStringLiteral("Texto2"), 500},
                                                 {QStringLiteral("Texto5"), 525},
                                                 {QStringLiteral("Texto3"), 550},
                                                 {QStringLiteral("Texto4"), 1060}};
  for (const auto &[name, y] : starts) m_controls.value(name)->setPos(0, y);
  m_rectangles = new Rectangles(m_elements);
  m_scene->addItem(m_rectangles);
  updateSceneRect();
}

SimulationCanvas::~SimulationCanvas() = default;

void SimulationCanvas::showDrawing(const SimulationDrawing &drawing) {
  if (!drawing.replacesPrevious) return;
  const bool updates = viewport()->updatesEnabled();
  viewport()->setUpdatesEnabled(false);
  m_elements = drawing.elements;
  m_byName.clear();
  m_items.clear();
  m_rectangles->elementsChanged();
  for (const SimulationPlacement &p : drawing.placements) {
    QGraphicsItem *control = m_controls.value(p.name);
    if (!control) continue;
    control->setPos(p.x, p.y);
    control->setVisible(true);
    control->setZValue(p.toFront ? kRaisedZ : 0);
  }
  updateSceneRect();
  viewport()->setUpdatesEnabled(updates);
  viewport()->update();
}

const QHash<QString, int> &SimulationCanvas::byName() const {
  if (m_byName.isEmpty() && !m_elements.empty()) {
    m_byName.reserve(qsizetype(m_elements.size()));
    // A later rectangle of the same name takes its place.
    for (size_t k = 0; k < m_elements.size(); ++k) m_byName.insert(m_elements[k].name, int(k));
  }
  return m_byName;
}

bool SimulationCanvas::hasElement(const QString &name) const { return byName().contains(name); }

const QGraphicsRectItem *SimulationCanvas::element(const QString &name) const {
  const auto found = byName().constFind(name);
  if (found == byName().cend()) return nullptr;
  std::unique_ptr<QGraphicsRectItem> &item = m_items[*found];
  if (!item) item = itemOf(m_elements[size_t(*found)]);
  return item.get();
}

QStringList SimulationCanvas::elementNames() const {
  QStringList names;
  names.reserve(qsizetype(m_elements.size()));
  for (const SimulationElement &e : m_elements) names << e.name;
  return names;
}

QString SimulationCanvas::hintAt(const QPoint &viewportPoint) const {
  // The scene's own search for the items under the pointer (a pixel at the
  // point, against each item's shape), run over the rectangles near it
  // standing as items of their own, in the same order; the topmost with a
  // hint gives it. No other item of the scene has a tooltip.
  const QRectF pointRect(QPointF(viewportPoint), QSizeF(1, 1));
  const QTransform transform = viewportTransform();
  const QRectF area = isTransformed() ? transform.inverted().mapRect(pointRect) : pointRect;
  const QRectF near = area.adjusted(-2, -2, 2, 2);
  QGraphicsScene candidates;
  candidates.setItemIndexMethod(QGraphicsScene::NoIndex);
  for (const SimulationElement &e : m_elements)
    if (sceneBoundsOf(e).intersects(near)) candidates.addItem(itemOf(e).release());
  const QList<QGraphicsItem *> under =
      isTransformed() ? candidates.items(area, Qt::IntersectsItemShape, Qt::DescendingOrder, transform)
                      : candidates.items(area, Qt::IntersectsItemShape, Qt::DescendingOrder);
  for (const QGraphicsItem *item : under)
    if (!item->toolTip().isEmpty()) return item->toolTip();
  return QString();
}

QGraphicsItem *SimulationCanvas::control(const QString &name) const { return m_controls.value(name); }

SimulationControlSizes SimulationCanvas::controlSizes() const {
  SimulationControlSizes sizes;
  sizes.tractorWidth = m_controls.value(QStringLiteral("Trator1"))->boundingRect().width();
  sizes.texto2Width = m_controls.value(QStringLiteral("Texto2"))->boundingRect().width();
  sizes.texto3Width = m_controls.value(QStringLiteral("Texto3"))->boundingRect().width();
  sizes.texto4Width = m_controls.value(QStringLiteral("Texto4"))->boundingRect().width();
  sizes.texto5Width = m_controls.value(QStringLiteral("Texto5"))->boundingRect().width();
  return sizes;
}

double SimulationCanvas::contentWidth() const { return viewport()->width(); }

void SimulationCanvas::updateSceneRect() {
  // Texto1 stays at the top, centred over the visible width.
  QGraphicsItem *title = m_controls.value(QStringLiteral("Texto1"));
  title->setPos(std::floor(contentWidth() / 2 - title->boundingRect().width() / 2), 10);
  // The rectangles' item stands at the origin: its bounds are in the scene's terms.
  QRectF bounds = m_rectangles->boundingRect();
  for (const auto *item : std::as_const(m_controls))
    if (item->isVisible()) bounds |= item->sceneBoundingRect();
  // The drawing starts at the left edge unless a wide pattern reaches past it,
  // and keeps a margin below the last title.
  bounds |= QRectF(0, 0, contentWidth(), 1);
  bounds.setBottom(bounds.bottom() + 20);
  m_scene->setSceneRect(bounds.toAlignedRect());
}

QImage SimulationCanvas::renderWhole(const QList<QWidget *> &overlays) const {
  const QRectF source = m_scene->sceneRect();
  // Refused before the allocation: memory is often promised lazily, so a
  // picture of millions of pixels a side would only fail once painted.
  checkPictureSize(source.size().toSize());
  QImage image(source.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;  // no memory left: the writer refuses it
  image.fill(Qt::white);
  QPainter painter(&image);
  m_scene->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
  // Overlays lie over the visible area: paint them at their place in the drawing.
  for (QWidget *w : overlays) {
    if (!w || !w->isVisible()) continue;
    const QPointF scenePos = mapToScene(viewport()->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))));
    w->render(&painter, (scenePos - source.topLeft()).toPoint(), QRegion(), QWidget::DrawChildren);
  }
  painter.end();
  return image;
}

QPoint SimulationCanvas::viewportPointOf(const QPointF &scenePoint) const { return mapFromScene(scenePoint); }

bool SimulationCanvas::viewportEvent(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    // The rectangles' hints; elsewhere the scene answers as for any item.
    auto *help = static_cast<QHelpEvent *>(event);
    const QString hint = hintAt(help->pos());
    if (!hint.isEmpty()) {
      QToolTip::showText(help->globalPos(), hint, viewport());
      help->accept();
      return true;
    }
  }
  return QGraphicsView::viewportEvent(event);
}

void SimulationCanvas::mousePressEvent(QMouseEvent *event) {
  Q_EMIT pressed();
  QGraphicsView::mousePressEvent(event);
}

void SimulationCanvas::resizeEvent(QResizeEvent *event) {
  QGraphicsView::resizeEvent(event);
  updateSceneRect();
  Q_EMIT viewChanged();
}

void SimulationCanvas::scrollContentsBy(int dx, int dy) {
  QGraphicsView::scrollContentsBy(dx, dy);
  Q_EMIT viewChanged();
}

}  // namespace kov
