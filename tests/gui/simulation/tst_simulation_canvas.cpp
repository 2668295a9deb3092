#include "core/app/errors.h"
#include "core/simulation/engine.h"
#include "simulation/simulation_canvas.h"

#include "kov_test_support.h"

#include <QGraphicsRectItem>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace kov;

namespace {

// The canvas is read at the moment of the call, so a later resize does not reach inputs already
// built.
SimulationInputs inputsFor(const SimulationCanvas &canvas, int n, double width) {
  SimulationInputs in;
  in.n = n;
  in.trayWidth = 25;
  in.widthAD = in.widthAE = in.widthC = width;
  in.boxWidth = canvas.contentWidth();
  in.sizes = canvas.controlSizes();
  return in;
}

// Masses rise by 0.25 per tray, so neighbouring trays differ: tray 10 gets 10 * 0.25 = 2.5, the
// value the tooltip test expects.
std::vector<double> ramp(int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back(i * 0.25);
  return v;
}

}  // namespace

class TestSimulationCanvas : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void showsEveryElementByName();
  void hintIsTheTooltipUnderThePointer();
  void redrawReplacesThePreviousDrawing();
  void wholePictureIsTallerThanTheView();
  void layerFarAboveTheSharedScaleIsRefusedAsAPicture();
};

void TestSimulationCanvas::showsEveryElementByName() {
  SimulationCanvas canvas;
  canvas.resize(900, 500);
  canvas.show();
  QVERIFY(QTest::qWaitForWindowExposed(&canvas));
  const SimulationDrawing d = Desenhar_Projeto(inputsFor(canvas, 40, 11), ramp(40));
  canvas.showDrawing(d);
  QCOMPARE(canvas.elementCount(), int(d.elements.size()));
  QStringList expected;
  for (const auto &e : d.elements) expected << e.name;
  // List equality also compares positions, so the names must come back in the drawing's order.
  QCOMPARE(canvas.elementNames(), expected);
  const SimulationElement &last = d.elements.back();
  const QGraphicsRectItem *item = canvas.element(last.name);
  QVERIFY(item);
  // A rect item's bounding rectangle grows with its pen width, so a bar with a wide outline would
  // fail here even at the right place.
  QCOMPARE(item->sceneBoundingRect(), QRectF(last.x, last.y, last.width, last.height));
  QCOMPARE(item->brush().color().rgba(), last.fill);
  // The tractors and titles sit where the drawing put them.
  for (const auto &p : d.placements) QCOMPARE(canvas.control(p.name)->pos(), QPointF(p.x, p.y));
  QVERIFY(canvas.control("Trator2")->zValue() > item->zValue());
  QCOMPARE(canvas.controlSizes().tractorWidth, 51.0);
}

void TestSimulationCanvas::hintIsTheTooltipUnderThePointer() {
  // The expected hint has a decimal comma, so the locale is set before drawing. The guard restores
  // it even when a failed check returns early.
  test::LocaleGuard locale("pt_BR");
  SimulationCanvas canvas;
  canvas.resize(900, 500);
  canvas.show();
  QVERIFY(QTest::qWaitForWindowExposed(&canvas));
  canvas.showDrawing(Desenhar_Projeto(inputsFor(canvas, 40, 11), ramp(40)));
  const QGraphicsRectItem *bar = canvas.element("Peso_Coletor10");
  QVERIFY(bar);
  QCOMPARE(bar->toolTip(), QStringLiteral("2,5 g"));
  // The left third of a bar is not covered by the next bars (3 collectors wide, 1 apart).
  const QPoint at = canvas.viewportPointOf(bar->sceneBoundingRect().topLeft() + QPointF(1, 10));
  QHelpEvent help(QEvent::ToolTip, at, canvas.viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(canvas.viewport(), &help);
  // The tooltip text is global to the application, hence the polling here and the hideText after
  // it.
  QTRY_COMPARE(QToolTip::text(), QStringLiteral("2,5 g"));
  QToolTip::hideText();
}

void TestSimulationCanvas::redrawReplacesThePreviousDrawing() {
  SimulationCanvas canvas;
  canvas.resize(900, 500);
  SimulationInputs in = inputsFor(canvas, 40, 11);
  in.meanLines = true;
  canvas.showDrawing(Desenhar_Projeto(in, ramp(40)));
  QVERIFY(canvas.hasElement("MediaI"));
  QVERIFY(canvas.hasElement("Peso_ColetorIII384"));

  in.meanLines = false;
  in.widthAD = in.widthAE = 5;
  const SimulationDrawing narrower = Desenhar_Projeto(in, ramp(40));
  canvas.showDrawing(narrower);
  QVERIFY(!canvas.hasElement("MediaI"));
  QVERIFY(!canvas.hasElement("Peso_ColetorIII384"));
  QCOMPARE(canvas.elementCount(), int(narrower.elements.size()));
  // Nothing of the earlier drawing is left visible: the picture is the one
  // of a canvas that showed only the narrower drawing.
  SimulationCanvas fresh;
  // The size must match the first canvas, because images of different sizes never compare equal.
  fresh.resize(900, 500);
  fresh.showDrawing(narrower);
  QCOMPARE(canvas.renderWhole(), fresh.renderWhole());

  // n = 0 keeps the drawing; a first width of 0 clears it.
  canvas.showDrawing(Desenhar_Projeto(inputsFor(canvas, 0, 11), {}));
  QCOMPARE(canvas.elementCount(), int(narrower.elements.size()));
  canvas.showDrawing(Desenhar_Projeto(inputsFor(canvas, 40, 0), ramp(40)));
  QCOMPARE(canvas.elementCount(), 0);
  QVERIFY(!canvas.hasElement("Peso_Coletor1"));
}

void TestSimulationCanvas::wholePictureIsTallerThanTheView() {
  SimulationCanvas canvas;
  canvas.resize(900, 400);
  canvas.show();
  QVERIFY(QTest::qWaitForWindowExposed(&canvas));
  canvas.showDrawing(Desenhar_Projeto(inputsFor(canvas, 40, 11), std::vector<double>(40, 4.0)));
  const QImage image = canvas.renderWhole();
  QVERIFY(image.height() > 1080);
  QVERIFY(image.height() > canvas.viewport()->height());
  QCOMPARE(image.width(), canvas.viewport()->width());
  // A continuous sum bar near the bottom is painted in its colour.
  const QRectF sum = canvas.element("Peso_ColetorVII252")->sceneBoundingRect();
  // Pixel (0, 0) of the picture is the scene rectangle's top-left corner, so that offset is
  // subtracted to turn a scene point into a pixel.
  const QPointF inside = sum.center() - canvas.scene()->sceneRect().topLeft();
  QCOMPARE(image.pixel(inside.toPoint()), kProjectSumColour);
  QCOMPARE(image.pixel(2, image.height() - 2), 0xFFFFFFFFu);
}

// Layer 2 drawn on a shared scale far below its values (kept from an earlier
// import): its bars are cut at the engine's pixel limit, the scene holds the
// whole drawing, and the picture is refused with a message, not made of a
// size that has overflowed.
void TestSimulationCanvas::layerFarAboveTheSharedScaleIsRefusedAsAPicture() {
  SimulationCanvas canvas;
  canvas.resize(900, 500);
  SimulationLayers layers;
  layers.Camada2.assign(size_t(SimulationLayers::kEntries), 1e300);
  layers.Escala_Passada = layers.Escala_Alternado = layers.Escala_Continuo = 1;
  canvas.showDrawing(drawLayered(inputsFor(canvas, 40, 11), ramp(40), layers, 2));
  const QRectF scene = canvas.scene()->sceneRect();
  for (const char *name : {"Peso_Coletor1", "Peso_ColetorVII252", "Peso_Coletor_Sobre_Dois40"})
    QVERIFY2(scene.contains(canvas.element(name)->sceneBoundingRect()), name);
  QVERIFY(scene.height() > 1e6);
  try {
    canvas.renderWhole();
    QFAIL("a picture of millions of pixels was made");
  } catch (const FileError &e) {
    QVERIFY2(e.message().endsWith(QStringLiteral("é grande demais para ser gravada.")), qPrintable(e.message()));
  }
}

QTEST_MAIN(TestSimulationCanvas)
#include "tst_simulation_canvas.moc"
