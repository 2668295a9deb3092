// The help screen: six banners that open the guides from the data folder.

#include "core/app/data_folder.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "app/startup.h"
#include "app/translations.h"
#include "app_fixture.h"
#include "help/form10.h"
#include "core/help/guides.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

// Clicks the help screen's banners and measures their layout, with a new fixture around each test.
// A click should end in one of two records kept by the fixture's dialogs: a path in
// openedDocuments or a text in messages. The click tests compare these lists whole, so a wrong
// order or an extra entry fails as well. The tests share the order that banners() returns, and the
// guide lists and the grid checks rely on it.
class TestForm10 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test calls this before each test function and before each data row, so the recorded
  // documents and messages start from a new fixture.
  void init() { m_app = std::make_unique<AppFixture>(); }
  void cleanup() { m_app.reset(); }

  void bannersOpenTheirGuidesInReadingOrder();
  void bannersOpenTheGuidesOfTheProgramsLanguage();
  void missingGuideTellsTheUser();
  void guideWithoutAViewerTellsTheUser();
  void screenLooksFinished();
  void bannersStayWholeAtEverySize_data();
  void bannersStayWholeAtEverySize();

 private:
  // Left column first, then the right one: entry i and entry i + 3 share a row. The file lists in
  // the tests follow the same order, so changing one means changing the other.
  QList<SvgImage *> banners() const {
    TForm10 *f = screens().Form10;
    return {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5, f->Image6};
  }
  std::unique_ptr<AppFixture> m_app;
};

void TestForm10::bannersOpenTheirGuidesInReadingOrder() {
  QVERIFY(installGuides());
  showScreen(screens().Form10);
  for (SvgImage *banner : banners()) {
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(banner, Qt::LeftButton);
  }
  // One name per banner, in the order of banners().
  const QStringList files{"Aspectos teóricos.pdf",        "Inserção de dados.pdf",
                          "Simulação.pdf",                "Cadastro do Teste de Campo.pdf",
                          "Resultado e Gráficos.pdf",     "Relatório de Exportação.pdf"};
  QStringList expected;
  for (const QString &file : files) expected << DataFolder::guidePath(file);
  QCOMPARE(m_app->dialogs.openedDocuments, expected);
  QVERIFY(m_app->dialogs.messages.isEmpty());

  // A second click asks the desktop again.
  QTest::mouseClick(screens().Form10->Image4, Qt::LeftButton);
  // Image4 is entry 3 of banners(), so its guide is expected.at(3); six first clicks and this one
  // make seven requests.
  QCOMPARE(m_app->dialogs.openedDocuments.last(), expected.at(3));
  QCOMPARE(m_app->dialogs.openedDocuments.size(), 7);
}

// A program started in Spanish copies the Spanish guides into the data
// folder, and the banners open them.
void TestForm10::bannersOpenTheGuidesOfTheProgramsLanguage() {
  // The language has to be set before prepareDataFolder(), since the guides copied depend on it.
  QVERIFY(installTranslations(QStringLiteral("es")));
  const StartupFailures failures = prepareDataFolder();
  showScreen(screens().Form10);
  for (SvgImage *banner : banners()) QTest::mouseClick(banner, Qt::LeftButton);
  // Portuguese comes back before the checks on the result, because a failing check returns at once
  // and would leave later tests in Spanish.
  installTranslations(QStringLiteral("pt"));
  QVERIFY(failures.files.isEmpty());
  const QStringList files{"es/Aspectos teóricos.pdf",      "es/Ingreso de datos.pdf",
                          "es/Simulación.pdf",             "es/Carga del ensayo de campo.pdf",
                          "es/Resultados y gráficos.pdf",  "es/Informe y exportación.pdf"};
  QStringList expected;
  // The path is spelled out instead of asked from guidePath(), so the es folder under
  // Arquivo/Guias is checked on its own.
  for (const QString &file : files) expected << m_app->folder.path() + "/Arquivo/Guias/" + file;
  QCOMPARE(m_app->dialogs.openedDocuments, expected);
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TestForm10::missingGuideTellsTheUser() {
  QVERIFY(installGuides());
  // The other guides stay installed; the message can only come from the one file taken away.
  QVERIFY(QFile::remove(DataFolder::guidePath("Simulação.pdf")));
  showScreen(screens().Form10);
  QTest::mouseClick(screens().Form10->Image3, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{"Arquivo PDF não encontrado!"});
  QVERIFY(m_app->dialogs.openedDocuments.isEmpty());

  // With no data folder at all, every banner says so.
  m_app->dialogs.messages.clear();
  // The messages were cleared first, so the six copies expected below count this round alone.
  DataFolder::setRoot(m_app->folder.path() + "/nao_existe");
  for (SvgImage *banner : banners()) QTest::mouseClick(banner, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList(6, "Arquivo PDF não encontrado!"));
  QVERIFY(m_app->dialogs.openedDocuments.isEmpty());
}

void TestForm10::guideWithoutAViewerTellsTheUser() {
  QVERIFY(installGuides());
  // The guide itself is installed; what fails here is opening it, which has its own message with
  // the file's path.
  m_app->dialogs.documentsOpen = false;
  showScreen(screens().Form10);
  QTest::mouseClick(screens().Form10->Image2, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages,
           QStringList{"Não há um programa para abrir PDF neste computador. Instale um leitor de PDF ou abra "
                       "o guia pelo gerenciador de arquivos: " +
                       QDir::toNativeSeparators(DataFolder::guidePath("Inserção de dados.pdf"))});
}

void TestForm10::screenLooksFinished() {
  screens().window->resize(1000, 600);
  showScreen(screens().Form10);
  TForm10 *f = screens().Form10;
  QCOMPARE(f->Label8->text(), QStringLiteral("Documentação de Ajuda"));
  // The six banners sit in a grid of three rows and two columns, inside the card.
  const QRect card = f->Rectangle2->rect();
  const QList<SvgImage *> all = banners();
  // Each pass takes one row: entry i on the left and entry i + 3 on the right.
  for (int i = 0; i < 3; ++i) {
    const QPoint left = all[i]->mapTo(f->Rectangle2, QPoint(0, 0));
    const QPoint right = all[i + 3]->mapTo(f->Rectangle2, QPoint(0, 0));
    QCOMPARE(left.y(), right.y());
    QVERIFY(left.x() + all[i]->width() <= right.x());
    // geometry() is relative to the banner's parent, so adding the parent's position moves the
    // rectangle one level up.
    QVERIFY(card.contains(all[i]->geometry().translated(all[i]->parentWidget()->pos()).bottomRight()));
    // Rows start at least 100 pixels apart: with one at y = 20, the next may not start above 120.
    if (i > 0) QVERIFY(left.y() >= all[i - 1]->mapTo(f->Rectangle2, QPoint(0, 100)).y());
  }
  // Pictures are written only when the variable names a folder; an ordinary run leaves no files.
  if (qEnvironmentVariableIsSet("KOV_SCREENSHOTS"))
    screens().window->grab().save(qEnvironmentVariable("KOV_SCREENSHOTS") + "/Form10.png");
}

void TestForm10::bannersStayWholeAtEverySize_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("menuState");  // 0 open, 1 collapsed
  // An empty QSize() stands for the window's minimum size, which the test looks up itself.
  QTest::newRow("smallest, menu open") << QSize() << 0;
  QTest::newRow("smallest, menu collapsed") << QSize() << 1;
  QTest::newRow("as built, menu open") << QSize(1000, 600) << 0;
  QTest::newRow("as built, menu collapsed") << QSize(1000, 600) << 1;
  QTest::newRow("large") << QSize(1920, 1080) << 0;
}

void TestForm10::bannersStayWholeAtEverySize() {
  QFETCH(QSize, size);
  QFETCH(int, menuState);
  ScreenWindow *window = screens().window;
  // QSize() is -1 by -1 and so not valid, which picks out the "smallest" rows.
  if (!size.isValid()) size = window->minimumSize();
  TForm10 *f = screens().Form10;
  f->menu()->applyState(menuState);
  window->resize(size);
  showScreen(f);
  // Layout changes wait as posted events; delivering them now settles the geometry before it is
  // measured.
  QCoreApplication::sendPostedEvents();
  QCOMPARE(window->size(), size);
  if (qEnvironmentVariableIsSet("KOV_SCREENSHOTS"))
    window->grab().save(QStringLiteral("%1/Form10_%2x%3_%4.png")
                            .arg(qEnvironmentVariable("KOV_SCREENSHOTS"))
                            .arg(size.width()).arg(size.height()).arg(menuState));

  // Every banner lies inside the white panel, which lies inside the window,
  // and no banner covers another.
  const QRect panel(f->Rectangle2->mapTo(window, QPoint(0, 0)), f->Rectangle2->size());
  QVERIFY2(window->rect().contains(panel), qPrintable(QStringLiteral("panel %1,%2 %3x%4")
                                                          .arg(panel.x()).arg(panel.y())
                                                          .arg(panel.width()).arg(panel.height())));
  const QList<SvgImage *> all = banners();
  // Holds the banners already measured, so that each new one is compared with those before it: 15
  // pairs for six banners.
  QList<QRect> rects;
  for (SvgImage *banner : all) {
    QVERIFY(banner->isVisible());
    const QRect r(banner->mapTo(window, QPoint(0, 0)), banner->size());
    QVERIFY2(panel.contains(r), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                               .arg(banner->objectName())
                                               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                               .arg(panel.x()).arg(panel.y())
                                               .arg(panel.width()).arg(panel.height())));
    // The picture keeps its proportions and stays readable.
    QVERIFY(r.width() >= 250);
    // The picture is 3.2 times as wide as high, give or take one pixel of height. At 300 wide, a
    // height of 94 gives 30000 - 30080 = -80 and passes, while 95 gives -400 and fails.
    QVERIFY(qAbs(r.width() * 100 - r.height() * 320) <= 320);
    for (const QRect &other : rects) QVERIFY(!r.intersects(other));
    rects << r;
  }
  // Reading order: left column top to bottom, then the right column, rows aligned.
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(rects[i].y(), rects[i + 3].y());
    // QRect::right() is the last pixel inside, so columns that touch without overlapping still
    // pass.
    QVERIFY(rects[i].right() < rects[i + 3].left());
    if (i > 0) QVERIFY(rects[i].top() > rects[i - 1].bottom());
  }
}

QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
