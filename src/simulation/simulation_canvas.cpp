#include "simulation/simulation_canvas.h"

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsSvgItem>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>

namespace kov {

namespace {

constexpr double kRectZ = 1;
constexpr double kRaisedZ = 2;  // the mirrored-pass tractors, over the guide lines

QColor argb(Argb value) { return QColor::fromRgba(value); }

// A rectangle of the drawing. Plain QGraphicsRectItem with the paint path
// reduced to one fill, since a drawing holds thousands of them.
class BarItem : public QGraphicsRectItem {
 public:
  using QGraphicsRectItem::QGraphicsRectItem;
  void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override {
    if (pen().style() == Qt::NoPen) {
      painter->fillRect(rect(), brush());
    } else {
      painter->setPen(pen());
      painter->setBrush(brush());
      painter->drawRect(rect());
    }
  }
};

}  // namespace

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
  addText(QStringLiteral("Texto1"), QStringLiteral("Simulação para o Sistema Alternado"));
  addText(QStringLiteral("Texto2"), QStringLiteral("Perfil de Distribuição no Solo"));
  addText(QStringLiteral("Texto3"), QStringLiteral("Simulação para o Sistema Contínuo"));
  addText(QStringLiteral("Texto4"), QStringLiteral("Perfil de Distribuição no Solo"));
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
  updateSceneRect();
}

SimulationCanvas::~SimulationCanvas() = default;

void SimulationCanvas::showDrawing(const SimulationDrawing &drawing) {
  if (!drawing.replacesPrevious) return;
  const bool updates = viewport()->updatesEnabled();
  viewport()->setUpdatesEnabled(false);
  // Each rebuild gives the items of the previous drawing the new elements in
  // creation order and hides the ones left over. Removing thousands of items
  // from a scene one by one costs time quadratic in their number (each
  // removal searches the scene's lists), far more than the drawing itself.
  const size_t count = drawing.elements.size();
  m_byName.clear();
  m_byName.reserve(qsizetype(count));
  while (m_pool.size() < count) {
    auto *item = new BarItem;
    item->setZValue(kRectZ);
    m_scene->addItem(item);
    m_pool.push_back(item);
  }
  for (size_t k = 0; k < count; ++k) {
    const SimulationElement &e = drawing.elements[k];
    QGraphicsRectItem *item = m_pool[k];
    item->setRect(0, 0, e.width, e.height);
    item->setPos(e.x, e.y);
    if (qAlpha(e.stroke) == 0)
      item->setPen(Qt::NoPen);
    else
      item->setPen(QPen(argb(e.stroke), 1));
    item->setBrush(argb(e.fill));
    item->setToolTip(e.hint);
    item->setData(0, e.name);
    item->setVisible(true);
    m_byName.insert(e.name, item);
  }
  for (size_t k = count; k < m_shown; ++k) m_pool[k]->setVisible(false);
  m_shown = count;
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

bool SimulationCanvas::hasElement(const QString &name) const { return m_byName.contains(name); }

const QGraphicsRectItem *SimulationCanvas::element(const QString &name) const {
  return m_byName.value(name);
}

QStringList SimulationCanvas::elementNames() const {
  QStringList names;
  names.reserve(qsizetype(m_shown));
  for (size_t k = 0; k < m_shown; ++k) names << m_pool[k]->data(0).toString();
  return names;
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
  QRectF bounds;
  for (size_t k = 0; k < m_shown; ++k) bounds |= m_pool[k]->sceneBoundingRect();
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
  QImage image(source.size().toSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;  // too large to allocate: the writer refuses it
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
