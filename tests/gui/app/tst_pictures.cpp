// Pictures drawn ahead on a worker look exactly as pictures drawn when shown:
// opaque or transparent, over any background, resized, rotated or changed
// after the drawing began; and a picture may go away while it is drawn.

#include "app/widgets.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

using namespace kov;

namespace {

// Puts one SvgImage on a coloured backdrop and grabs the result as an image, so that two ways of
// drawing can be compared pixel by pixel. The comparison test builds two such pairs: one calls
// prerender() and is then altered, the other is set up directly in its final state. Both must end
// with the same geometry, rotation and resource, or the images would differ for reasons unrelated
// to the early drawing. A last test deletes pictures straight after prerender().
struct Shown {
  QWidget backdrop;
  SvgImage *picture;

  // The picture receives the backdrop's address as its parent, so `backdrop` must stay declared
  // before `picture`: members are constructed in the order of declaration.
  Shown(const QString &resource, QColor background) : picture(new SvgImage(resource, &backdrop)) {
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, background);
    backdrop.setPalette(palette);
    backdrop.resize(360, 220);
  }
  QImage look() { return backdrop.grab().toImage(); }
};

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void drawnAheadLooksAsDrawnWhenShown_data();
  void drawnAheadLooksAsDrawnWhenShown();
  void pictureGoneWhileDrawnAhead();
};

void TestPictures::drawnAheadLooksAsDrawnWhenShown_data() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<QSize>("sizeAhead");
  QTest::addColumn<QSize>("sizeShown");
  QTest::addColumn<double>("rotation");
  QTest::addColumn<QString>("changedTo");

  const QString odd = QStringLiteral(":/setup/collectors_odd.svg");
  const QString flag = QStringLiteral(":/setup/flag.svg");
  QTest::newRow("opaque, at its size") << odd << QColor(Qt::darkBlue) << QSize(300, 160) << QSize(300, 160) << 0.0
                                       << QString();
  QTest::newRow("opaque, off-centre in a wider control")
      << odd << QColor(Qt::darkBlue) << QSize(320, 160) << QSize(320, 160) << 0.0 << QString();
  QTest::newRow("transparent, over a colour") << flag << QColor(255, 176, 0) << QSize(30, 30) << QSize(30, 30) << 0.0
                                              << QString();
  // Drawn ahead at 300 by 160 but shown at 240 by 128, 0.8 of each side, so the early drawing no
  // longer has the right size.
  QTest::newRow("resized after") << odd << QColor(Qt::darkBlue) << QSize(300, 160) << QSize(240, 128) << 0.0
                                 << QString();
  QTest::newRow("rotated") << odd << QColor(Qt::darkBlue) << QSize(300, 160) << QSize(300, 160) << 90.0 << QString();
  QTest::newRow("changed after") << odd << QColor(Qt::darkBlue) << QSize(300, 160) << QSize(300, 160) << 0.0
                                 << QStringLiteral(":/setup/collectors_even.svg");
}

void TestPictures::drawnAheadLooksAsDrawnWhenShown() {
  QFETCH(QString, resource);
  QFETCH(QColor, background);
  QFETCH(QSize, sizeAhead);
  QFETCH(QSize, sizeShown);
  QFETCH(double, rotation);
  QFETCH(QString, changedTo);

  // The direct picture starts with the final resource, while the other one starts with the old
  // resource and is switched later.
  Shown ahead(resource, background), direct(changedTo.isEmpty() ? resource : changedTo, background);
  ahead.picture->setGeometry(QRect(QPoint(17, 23), sizeAhead));
  // Has to stay ahead of the changes below: size, rotation and resource are altered only after the
  // drawing was requested.
  ahead.picture->prerender();
  ahead.picture->setGeometry(QRect(QPoint(17, 23), sizeShown));
  ahead.picture->setRotation(rotation);
  if (!changedTo.isEmpty()) ahead.picture->setResource(changedTo);
  direct.picture->setGeometry(QRect(QPoint(17, 23), sizeShown));
  direct.picture->setRotation(rotation);

  const QImage expected = direct.look();
  QCOMPARE(ahead.look(), expected);
  // And again, now that the picture is at hand.
  QCOMPARE(ahead.look(), expected);
}

void TestPictures::pictureGoneWhileDrawnAhead() {
  // Repeated because the moment of deletion relative to the worker's progress varies from round to
  // round.
  for (int i = 0; i < 20; ++i) {
    auto *picture = new SvgImage(QStringLiteral(":/setup/collectors_even.svg"));
    picture->resize(300, 160);
    picture->prerender();
    delete picture;
  }
  // Checks that pictures can still be drawn after the deletions.
  Shown after(QStringLiteral(":/setup/collectors_even.svg"), Qt::white);
  after.picture->resize(300, 160);
  QVERIFY(!after.look().isNull());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
