/*
 * Checks how typed simulation widths are parsed and validated against an analysis, and how the
 * accepted widths survive inside a saved picture. The first test feeds locale-dependent text
 * through readSimulationInputs and compares both the returned notice and the first width left in
 * the output struct. The second tags an image, writes it as PNG and reads the widths back from the
 * file.
 */
#include "core/analysis/analysis.h"
#include "core/app/image_file.h"
#include "core/simulation/simulation_inputs.h"

#include "kov_test_support.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

namespace {

// An analysis of `trays` trays made with trays `trayWidth` cm wide; the
// widths are checked against these only.
Analysis analysisOf(int trays, const QString &trayWidth) {
  // Only the tray count and tray width vary; the two middle setup entries are fixed at "1".
  Analysis a;
  a.trays = trays;
  a.setup = {QString::number(trays), QStringLiteral("1"), QStringLiteral("1"), trayWidth};
  return a;
}

}  // namespace

class TstSimulationInputs : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void widthsAreCheckedBeforeDrawing_data();
  void widthsAreCheckedBeforeDrawing();
  void pictureKeepsTheWidthsItShows_data();
  void pictureKeepsTheWidthsItShows();
};

void TstSimulationInputs::widthsAreCheckedBeforeDrawing_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("trays");
  QTest::addColumn<QString>("trayWidth");
  QTest::addColumn<QStringList>("widths");
  QTest::addColumn<QString>("notice");
  QTest::addColumn<double>("widthAD");
  // 10 trays of 50 cm cover 5 m: up to 50 m can be drawn.
  QTest::newRow("comma") << "pt_BR" << 10 << "50" << QStringList{"7,5", "6", "0"} << QString() << 7.5;
  QTest::newRow("point") << "en_US" << 10 << "50" << QStringList{"7.5", "6", "0"} << QString() << 7.5;
  // The limit itself is accepted: 50 gives no notice, while 50,01 in the next row does.
  QTest::newRow("at the limit") << "pt_BR" << 10 << "50" << QStringList{"50", "50", "50"} << QString() << 50.0;
  QTest::newRow("past the limit") << "pt_BR" << 10 << "50" << QStringList{"50,01", "5", "5"} << widthLimitNotice(50)
                                  << 50.01;
  // The bad width is the second one, so the first has already been read and widthAD is 5 despite
  // the notice.
  QTest::newRow("negative") << "pt_BR" << 10 << "50" << QStringList{"5", "-1", "5"} << negativeWidthNotice() << 5.0;
  QTest::newRow("empty") << "pt_BR" << 10 << "50" << QStringList{"5", "", "5"} << invalidWidthNotice() << 5.0;
  QTest::newRow("not a number") << "pt_BR" << 10 << "50" << QStringList{"cinco", "5", "5"} << invalidWidthNotice()
                                << 0.0;
  // All three widths are valid here, yet widthAD stays 0: a zero tray width stops the reading
  // before the first width is stored.
  QTest::newRow("analysed tray width 0") << "pt_BR" << 10 << "0" << QStringList{"5", "5", "5"} << trayWidthNotice()
                                        << 0.0;
  // With zero trays even "x" raises no notice, and widthAD stays 0.
  QTest::newRow("nothing analysed") << "pt_BR" << 0 << "50" << QStringList{"x", "", ""} << QString() << 0.0;
}

void TstSimulationInputs::widthsAreCheckedBeforeDrawing() {
  QFETCH(QString, locale);
  QFETCH(int, trays);
  QFETCH(QString, trayWidth);
  QFETCH(QStringList, widths);
  QFETCH(QString, notice);
  QFETCH(double, widthAD);
  // Must be in place before the reading, since "7,5" and "7.5" each depend on the locale's decimal
  // separator.
  const test::LocaleGuard guard(locale);
  SimulationInputs in;
  QCOMPARE(readSimulationInputs(analysisOf(trays, trayWidth), {widths[0], widths[1], widths[2]}, in), notice);
  QCOMPARE(in.widthAD, widthAD);
}

void TstSimulationInputs::pictureKeepsTheWidthsItShows_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("comma") << "pt_BR";
  QTest::newRow("point") << "en_US";
}

void TstSimulationInputs::pictureKeepsTheWidthsItShows() {
  QFETCH(QString, locale);
  const test::LocaleGuard guard(locale);
  QTemporaryDir dir;
  SimulationInputs in;
  in.widthAD = 7.5;
  in.widthAE = 0.1 + 0.2;  // kept to the last digit
  in.widthC = 12;
  QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  // Tagging has to precede writeImage, because the widths are read back from the file alone.
  tagSimulationWidths(picture, in);
  writeImage(picture, dir.filePath("simulacao.png"));
  const auto widths = simulationWidthsOf(dir.filePath("simulacao.png"));
  QVERIFY(widths);
  QCOMPARE((*widths)[0], 7.5);
  // Compared with == because QCOMPARE on doubles is fuzzy: a stored 0.3 would pass there, although
  // 0.1 + 0.2 is 0.30000000000000004.
  QVERIFY((*widths)[1] == 0.1 + 0.2);
  QCOMPARE((*widths)[2], 12.0);

  // A picture without them, and no picture, name no widths.
  QImage plain(20, 10, QImage::Format_ARGB32_Premultiplied);
  plain.fill(Qt::white);
  writeImage(plain, dir.filePath("outra.png"));
  QVERIFY(!simulationWidthsOf(dir.filePath("outra.png")));
  // This file is never written, so a missing picture must yield an empty result.
  QVERIFY(!simulationWidthsOf(dir.filePath("nenhuma.png")));
}

QTEST_GUILESS_MAIN(TstSimulationInputs)
#include "tst_simulation_inputs.moc"
