// The export screen: name and observation captions, and the general report
// filled from the screens, the best widths and the results database.

#include "core/analysis/data_module.h"
#include "core/app/data_folder.h"
#include "app/edit_styles.h"
#include "app/form_inc.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "app/workflow.h"
#include "app/test_files.h"
#include "core/app/test_document.h"
#include "pdf_reading.h"
#include "xlsx_reading.h"
#include "preview_watch.h"
#include "charts/chart_support.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "core/export/default_files.h"
#include "export/form9.h"
#include <qcustomplot.h>
#include "analysis/form5.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "setup/form1.h"
#include "simulation/simulation_canvas.h"
#include "simulation/form8.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using kov::test::pdfText;

namespace {

// The plain 600 x 400 image is recognised later by its size. A failing QVERIFY returns from this
// helper alone; the calling test is marked as failed but runs on.
void writeSnapshot(const QString &path, const QColor &color) {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(color);
  QVERIFY(image.save(path));
}

}  // namespace

class TestForm9 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  // The preview watch goes first, the reverse of the order in init(), so it never outlives the
  // application it was made in.
  void cleanup() {
    m_preview.reset();
    m_app.reset();
  }

  void captionsFollowTheirFields();
  void overlongTextIsNotCutSilently();
  void reportFilledFromTheScreens();
  void reportReloadsTheTemplateEachTime();
  void missingTemplateShowsAnEmptyReport();
  void reportChartsAreOfTheCurrentTest();
  void reportRightAfterLeavingTheCharts();
  void editedCountsDoNotDescribeTheGrid();
  void reportNeedsNoDatabase();
  void reportNamesTheSimulatedWidths();
  void collectedDataFile();
  void resultsFile();
  void unwritableTargetIsNotReportedAsSaved();
  void workbookOfTheTest();
  void screenLooksFinished();

 private:
  // The five-collector test (mean profile 2, 4, 6, 5, 3, trays of 50 cm)
  // computed by the results screen: its table, stored rows and best widths.
  void computeResults();
  std::unique_ptr<AppFixture> m_app;
  // Holds the reports shown since the slot began, or since the slot last cleared the list, along
  // with their window titles.
  std::unique_ptr<test::PreviewWatch> m_preview;
};

// The template is installed anew for each slot, so the slot that deletes it does not affect the
// others.
void TestForm9::init() {
  m_app = std::make_unique<AppFixture>();
  QVERIFY(installReportTemplate());
  m_preview = std::make_unique<test::PreviewWatch>();
}

// Showing Form5 is what runs the calculation, and it stays the current screen afterwards. The
// right alternating width of 2 m is where the CV dips: 15,75 at 1,5 m, 10,5 at 2 m and 30,49 at
// 2,5 m, as the table in resultsFile() shows.
void TestForm9::computeResults() {
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QCOMPARE(currentAnalysis().widths.Larg_AD1, 2.0);
}

void TestForm9::captionsFollowTheirFields() {
  TForm9 *f = screens().Form9;
  showScreen(f);
  QVERIFY(!f->Label_Nome->isVisible());
  QCOMPARE(editStyleOf(f->Edit_Nome), QStringLiteral("Editstyle_Kov"));
  QCOMPARE(f->Edit_Nome->placeholderText(), QStringLiteral("Nome"));
  QCOMPARE(f->Edit_OBS->placeholderText(), QStringLiteral("Observação"));
  // One typed text is enough to show the caption and change the style, and the other field must
  // not react to it.
  QTest::keyClicks(f->Edit_Nome, "Ana");
  QVERIFY(f->Label_Nome->isVisible());
  QCOMPARE(editStyleOf(f->Edit_Nome), QStringLiteral("Editstyle_Ativo"));
  QVERIFY(!f->Label_OBS->isVisible());
  QTest::keyClicks(f->Edit_OBS, "x");
  QVERIFY(f->Label_OBS->isVisible());
  // Clearing from code hides the caption as well, so the caption follows the text itself and not
  // the keystrokes.
  f->Edit_OBS->clear();
  QVERIFY(!f->Label_OBS->isVisible());
  QCOMPARE(editStyleOf(f->Edit_OBS), QStringLiteral("Editstyle_Kov"));
}

void TestForm9::overlongTextIsNotCutSilently() {
  // A pasted text longer than the field holds: the field keeps what fits and
  // the user is told, in the locale's digits.
  test::LocaleGuard locale("pt_BR");
  TForm9 *f = screens().Form9;
  showScreen(f);
  setAviso(QString());
  QGuiApplication::clipboard()->setText(QString(40000, QLatin1Char('a')));
  f->Edit_OBS->setFocus();
  f->Edit_OBS->paste();
  QCOMPARE(f->Edit_OBS->text().size(), 32767);
  QCOMPARE(Aviso(), QStringLiteral("Este campo aceita até 32.767 caracteres; o texto além disso não foi incluído."));
  QCOMPARE(document().text(TestField::Notes).size(), 32767);
}

void TestForm9::reportFilledFromTheScreens() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils not installed");
  test::LocaleGuard locale("pt_BR");
  computeResults();
  writeSnapshot(DataFolder::cvSnapshotPath(), Qt::yellow);
  writeSnapshot(DataFolder::profileSnapshotPath(), Qt::cyan);
  writeSnapshot(DataFolder::simulationSnapshotPath(), Qt::green);

  // A limit and a switch left on the CV chart: the report works out its own
  // limits on a copy, and the user's stay as they were.
  TForm7 *form7 = screens().Form7;
  form7->Edit1->setText("7");
  form7->Switch_E->setChecked(true);
  QCOMPARE(currentAnalysis().widths.Larg_AD1, 0.0);  // 10.5 > 7

  TForm9 *f = screens().Form9;
  showScreen(f);
  QTest::keyClicks(f->Edit_Nome, "Ana Souza");
  QTest::keyClicks(f->Edit_OBS, "Teste com ureia");
  QTest::mouseClick(f->Image2, Qt::LeftButton);

  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join(" | ")));
  QCOMPARE(m_preview->shown.size(), 1);
  QCOMPARE(m_preview->windowTitles, QStringList{QStringLiteral("Relatório Geral")});
  QCOMPARE(form7->Edit1->text(), QStringLiteral("7"));
  QVERIFY(!form7->Switch_D->isChecked());
  QVERIFY(form7->Switch_E->isChecked());
  QCOMPARE(currentAnalysis().widths.Larg_AD1, 0.0);

  const QString pdf = m_app->folder.path() + "/relatorio.pdf";
  QVERIFY(m_preview->shown.first().writePdf(pdf));
  const QString page1 = pdfText(pdf, 1);
  for (const QString &expected :
       {QString("Número de Coletores: 5"), QString("Número de Repetições: 1"), QString("Coletor Central: 3"),
        QString("Tamanho do Coletor: 50"), QString("Nome: Ana Souza"), QString("Teste com ureia"),
        "Data: " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)})
    QVERIFY2(page1.contains(expected), qPrintable(expected + " | " + page1));
  const QString page3 = pdfText(pdf, 3);
  // The best widths within the user's 7 %: only the alternating left
  // pattern has one; widths not found are never printed as widths.
  QVERIFY2(page3.contains("Contínuo (m) – 1,5 – – – – – – –"), qPrintable(page3));
  // Limits 20 and 15 keep all three first widths (2; 1,5; 1,5); at 10 the
  // alternating right CV of 10,5 no longer qualifies.
  const QString page4 = pdfText(pdf, 4);
  QVERIFY2(page4.contains("1,50 a 2,00 m, dependendo do tipo"), qPrintable(page4));
  QVERIFY(page4.contains("1,50 a 2,00 metros. Alternativamente"));
  QVERIFY(page4.contains("1,50 a 1,50 metros."));
  QVERIFY(!page4.contains("0,00"));
  QCOMPARE(m_preview->shown.first().findObject("Picture_Simu")->picture.size(), QSize(600, 400));
}

// The two reports differ in the name alone. If the second were filled over the first, "Ana" could
// remain; instead the empty field gives "Não informado", while the computed Dado2 stays the same.
void TestForm9::reportReloadsTheTemplateEachTime() {
  computeResults();
  TForm9 *f = screens().Form9;
  showScreen(f);
  QTest::keyClicks(f->Edit_Nome, "Ana");
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  f->Edit_Nome->clear();
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  QCOMPARE(m_preview->shown.size(), 2);
  QCOMPARE(m_preview->shown[0].findObject("Memo_Nome")->text, QStringLiteral("Ana"));
  QCOMPARE(m_preview->shown[1].findObject("Memo_Nome")->text, QStringLiteral("Não informado"));
  QCOMPARE(m_preview->shown[1].findObject("Dado2")->text, m_preview->shown[0].findObject("Dado2")->text);
}

void TestForm9::missingTemplateShowsAnEmptyReport() {
  computeResults();
  // init() installed the template, so it has to be removed here. The report is still shown,
  // without objects and without an error message.
  QVERIFY(QFile::remove(DataFolder::reportTemplatePath()));
  TForm9 *f = screens().Form9;
  showScreen(f);
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  QCOMPARE(m_preview->shown.size(), 1);
  QVERIFY(m_preview->shown.first().isEmpty());
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

// Test A's charts are visited, then test B goes straight to the report: the
// report's charts are B's, as B's chart screens draw them. A first test whose
// charts were never opened has both.
void TestForm9::reportChartsAreOfTheCurrentTest() {
  test::LocaleGuard locale("pt_BR");
  TForm9 *f = screens().Form9;
  const auto reportCharts = [&] {
    // Dropping earlier reports makes the size check below count this click alone. The pictures
    // returned are copies, so they outlast the next clearing.
    m_preview->shown.clear();
    showScreen(f);
    QTest::mouseClick(f->Image2, Qt::LeftButton);
    // QVERIFY and QCOMPARE leave with a plain return, which does not compile in a lambda that
    // returns a value; qFatal ends the run instead.
    if (m_preview->shown.size() != 1) qFatal("no report shown");
    return std::pair{m_preview->shown.first().findObject("Picture_Perfil")->picture,
                     m_preview->shown.first().findObject("Picture_CV")->picture};
  };
  // Showing the next screen is what leaves the previous one, so Form5 comes last to make Form7
  // write its snapshot too. finishChartPictures() must precede the reading, since the files may
  // still be in the making.
  const auto chartScreens = [&] {
    showScreen(screens().Form6);
    showScreen(screens().Form7);
    showScreen(screens().Form5);  // leaving writes the snapshots
    finishChartPictures();
    return std::pair{QImage(DataFolder::profileSnapshotPath()), QImage(DataFolder::cvSnapshotPath())};
  };

  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  // The report is asked for before chartScreens() runs. In the other order the chart screens would
  // already have been opened and the case of charts never seen would go untested.
  const auto [firstProfile, firstCv] = reportCharts();
  QVERIFY(!firstProfile.isNull() && !firstCv.isNull());
  const auto [shownProfile, shownCv] = chartScreens();
  // QImage's comparison takes the pixel format into account, and an image read back from a file
  // can have another one than the report's picture, so the formats are made equal first.
  QCOMPARE(firstProfile, shownProfile.convertToFormat(firstProfile.format()));
  QCOMPARE(firstCv, shownCv.convertToFormat(firstCv.format()));

  // Test B: other trays, other masses, registered after A's charts were seen.
  test::enterFieldTest(test::fieldTest("25", "1", {{"1", "9", "3", "8", "2", "7", "4"}}));
  showScreen(screens().Form_Inc);
  showScreen(screens().Form5);
  const auto [profileB, cvB] = reportCharts();
  // Checked apart from the comparison with the chart screens: pictures left over from test A would
  // show up here directly.
  QVERIFY(profileB != firstProfile);
  const auto [shownProfileB, shownCvB] = chartScreens();
  QCOMPARE(profileB, shownProfileB.convertToFormat(profileB.format()));
  QCOMPARE(cvB, shownCvB.convertToFormat(cvB.format()));
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

// The chart screens' snapshots are still being written when the report is
// asked for at once: the report's pictures are whole, and they stay the
// files' content afterwards.
void TestForm9::reportRightAfterLeavingTheCharts() {
  test::LocaleGuard locale("pt_BR");
  test::enterFieldTest(test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}}));
  showScreen(screens().Form5);
  // The order of screens matters: opening Form7 leaves Form6, and opening Form9 leaves Form7, so
  // both snapshots have been started when the report is clicked. finishChartPictures() is not
  // called before the click, because the wait would remove the case under test.
  showScreen(screens().Form6);
  QTest::mouseClick(screens().Form6->Circle1, Qt::LeftButton);  // light
  showScreen(screens().Form7);
  TForm9 *f = screens().Form9;
  showScreen(f);
  m_preview->shown.clear();
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  QCOMPARE(m_preview->shown.size(), 1);
  const QImage profile = m_preview->shown.first().findObject("Picture_Perfil")->picture;
  const QImage cv = m_preview->shown.first().findObject("Picture_CV")->picture;
  // A size equal to the chart's shows that the picture is whole, and the pixel near the corner
  // shows its background: white for Form6, which was switched to light, and dark for Form7, which
  // was not.
  QCOMPARE(profile.size(), screens().Form6->Chart2->size());
  QCOMPARE(profile.pixel(1, 1), QRgb(0xFFFFFFFF));
  QCOMPARE(cv.size(), screens().Form7->Chart1->size());
  QCOMPARE(cv.pixel(1, 1), QRgb(0xFF212121));

  showScreen(screens().Form5);
  // After the pending writes have ended, the files must hold what the report showed; a late write
  // with other content would fail here.
  finishChartPictures();
  QCOMPARE(QImage(DataFolder::profileSnapshotPath()).convertToFormat(profile.format()), profile);
  QCOMPARE(QImage(DataFolder::cvSnapshotPath()).convertToFormat(cv.format()), cv);
  QCOMPARE(m_app->dialogs.messages, QStringList());
}

// The counts typed after the grid was built describe no test: the report and
// the simulation keep to the grid's 5 trays and 1 repetition, and print the
// passes and tray width the results were computed with.
void TestForm9::editedCountsDoNotDescribeTheGrid() {
  test::LocaleGuard locale("pt_BR");
  computeResults();
  TForm1 *form1 = screens().Form1;
  // Typed after computeResults(), so these values differ from the ones the analysis used: 40 trays
  // against 5, 3 repetitions against 1 and 2 passes against 1.
  form1->Edit_NColetor->setText("40");
  form1->Edit_NRepeti->setText("3");
  form1->Edit_NPassadas->setText("2");

  TForm8 *form8 = screens().Form8;
  showScreen(form8);
  const QStringList drawn = form8->VertScrollBox1->elementNames();
  // Tray 5 present and tray 6 absent fixes the number drawn to the grid's 5; with the typed count
  // there would also be a Peso_Coletor6.
  QVERIFY(drawn.contains("Peso_Coletor5"));
  QVERIFY(!drawn.contains("Peso_Coletor6"));

  TForm9 *f = screens().Form9;
  showScreen(f);
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  QCOMPARE(m_preview->shown.size(), 1);
  const auto text = [&](const char *name) { return m_preview->shown.first().findObject(name)->text; };
  QCOMPARE(text("Memo_NC"), QStringLiteral("5"));
  QCOMPARE(text("Memo_Rep"), QStringLiteral("1"));
  // The centre of 5 trays is (5 + 1) / 2 = 3, so this number too comes from the grid and not from
  // the typed 40.
  QCOMPARE(text("Memo_Central"), QStringLiteral("3"));
  QCOMPARE(text("Memo_Pass"), QStringLiteral("1"));
  QCOMPARE(text("Memo_Larg"), QStringLiteral("50"));
}

void TestForm9::reportNeedsNoDatabase() {
  computeResults();
  screens().DataModule11->close();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tst_form9_drop");
    db.setDatabaseName(DataFolder::databasePath());
    QVERIFY(db.open());
    QVERIFY(QSqlQuery(db).exec("DROP TABLE Dados_Kovantel"));
    db.close();
  }
  QSqlDatabase::removeDatabase("tst_form9_drop");
  const QString limit = screens().Form7->Edit1->text();
  TForm9 *f = screens().Form9;
  showScreen(f);
  QTest::mouseClick(f->Image2, Qt::LeftButton);
  // The report is made from the analysis; the database is only its store.
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join(" | ")));
  QCOMPARE(m_preview->shown.size(), 1);
  QCOMPARE(screens().Form7->Edit1->text(), limit);
}

// The simulation's own widths and the CV chart as the user set it reach the
// report, which names the widths beside their picture and changes neither.
void TestForm9::reportNamesTheSimulatedWidths() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils not installed");
  test::LocaleGuard locale("pt_BR");
  computeResults();
  TForm7 *form7 = screens().Form7;
  showScreen(form7);
  form7->Edit1->setText("15");
  QTest::mouseClick(form7->Switch_D, Qt::LeftButton);
  TForm8 *form8 = screens().Form8;
  showScreen(form8);
  for (QLineEdit *width : {form8->Edit1, form8->Edit2, form8->Edit3}) {
    width->selectAll();
    QTest::keyClicks(width, "7,5");
  }
  QTest::keyClick(form8->Edit3, Qt::Key_Return);
  form8->menuEntryClicked(MenuEntry::Simular);
  form8->Rec_EXPClick();
  QCOMPARE(currentScreen(), screens().Form9);
  QTest::mouseClick(screens().Form9->Image2, Qt::LeftButton);
  QVERIFY2(m_app->dialogs.messages.isEmpty(), qPrintable(m_app->dialogs.messages.join(" | ")));
  QCOMPARE(m_preview->shown.size(), 1);

  const QString pdf = m_app->folder.path() + "/relatorio.pdf";
  QVERIFY(m_preview->shown.first().writePdf(pdf));
  const QString page3 = pdfText(pdf, 3);
  QVERIFY2(page3.contains("Larguras simuladas: Alternado Direito 7,5 m, Alternado Esquerdo 7,5 m, Contínuo 7,5 m"),
           qPrintable(page3));
  // The CV chart keeps the suggestions of the 15 % limit.
  QVERIFY(form7->Series4->visible());
  QVERIFY(form7->Series4->data()->size() > 0);
  for (QLineEdit *width : {form8->Edit1, form8->Edit2, form8->Edit3}) QCOMPARE(width->text(), QStringLiteral("7,5"));
  QCOMPARE(form7->Edit1->text(), QStringLiteral("15"));
  QVERIFY(form7->Switch_D->isChecked());
  QVERIFY(document().isModified());
}

void TestForm9::collectedDataFile() {
  screens().Form1->Edit_NColetor->setText("3");
  screens().Form1->Edit_NRepeti->setText("2");
  TForm9 *f = screens().Form9;
  showScreen(f);
  const QString target = m_app->folder.path() + "/DadosColetados.csv";
  // The answers are used in order: the empty name cancels the first dialog, the second click gets
  // the target.
  m_app->dialogs.saveAnswers << QString() << target;

  QTest::mouseClick(f->Image3, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{"Salvamento cancelado pelo usuário."});
  QVERIFY(!QFile::exists(target));
  const SaveDialogOptions &asked = m_app->dialogs.saveRequests.first();
  QCOMPARE(asked.filter, QStringLiteral("CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt"));
  QCOMPARE(asked.fileName, QStringLiteral("DadosColetados.csv"));
  QCOMPARE(asked.defaultSuffix, QStringLiteral("csv"));

  QTest::mouseClick(f->Image3, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages.last(), "Dados salvos com sucesso em: " + QDir::toNativeSeparators(target));
  QFile file(target);
  // The file is compared as raw bytes, starting with the UTF-8 byte order mark. The mark is a
  // string literal of its own because the C of "Coletores" is a hexadecimal digit and would
  // otherwise be read as part of the last escape.
  QVERIFY(file.open(QIODevice::ReadOnly));
  // No grid yet: the file holds the header alone, whatever the setup fields say.
  QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF" "Coletores\r\n"));
}

void TestForm9::resultsFile() {
  test::LocaleGuard locale("pt_BR");
  computeResults();
  TForm9 *f = screens().Form9;
  showScreen(f);
  const QString target = m_app->folder.path() + "/Resultados.csv";
  // As in collectedDataFile(), the first click is cancelled and the second saves.
  m_app->dialogs.saveAnswers << QString() << target;

  QTest::mouseClick(f->Image4, Qt::LeftButton);
  // Cancelling this export is silent, whereas cancelling the collected data shows a message.
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QVERIFY(!QFile::exists(target));
  QCOMPARE(m_app->dialogs.saveRequests.first().filter, QStringLiteral("CSV files (*.csv)|*.csv"));
  QCOMPARE(m_app->dialogs.saveRequests.first().fileName, QStringLiteral("Resultados.csv"));

  QTest::mouseClick(f->Image4, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{"Valores salvos com sucesso!"});
  QFile file(target);
  // The accented letters are expected as single bytes, such as E7 for "ç", and no byte order mark
  // comes first, unlike in the collected data file.
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The results table's cells as displayed, in the file's code page.
  QCOMPARE(file.readAll(), QByteArray("Coletor;Largura de Aplica\xE7\xE3o;Alternado Direito;Alternado Esquerdo;"
                                      "Cont\xEDnuo;Peso\r\n"
                                      "1;0,5;0;0;0;2\r\n"
                                      "2;1;6,73;22,33;14,14;4\r\n"
                                      "3;1,5;15,75;0;8,66;6\r\n"
                                      "4;2;10,5;22,22;16,33;5\r\n"
                                      "5;2,5;30,49;46,48;39,53;3\r\n"));
}

void TestForm9::unwritableTargetIsNotReportedAsSaved() {
  screens().Form1->Edit_NColetor->setText("2");
  screens().Form1->Edit_NRepeti->setText("1");
  TForm9 *f = screens().Form9;
  showScreen(f);
  // A folder that does not exist cannot take the file.
  const QString target = m_app->folder.path() + "/sem_pasta/Resultados.csv";
  // Both exports must fail in the same way. The messages are cleared and a new answer queued in
  // each round, so the count of 1 belongs to one click.
  for (SvgImage *image : {f->Image3, f->Image4}) {
    m_app->dialogs.messages.clear();
    m_app->dialogs.saveAnswers << target;
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(m_app->dialogs.messages.size(), 1);
    QVERIFY2(m_app->dialogs.messages.first().contains(QDir::toNativeSeparators(target)),
             qPrintable(m_app->dialogs.messages.first()));
    // The single message must name the target and must not be the success text, which contains
    // "sucesso" in both exports.
    QVERIFY(!m_app->dialogs.messages.first().contains("sucesso"));
    QVERIFY(!QFile::exists(target));
  }
}

// "Exportar planilha": the whole test in a workbook, its numbers as numbers
// whatever the locale; cancelled, nothing is written; a folder that does not
// exist gets the message and no file.
void TestForm9::workbookOfTheTest() {
  test::LocaleGuard locale("pt_BR");
  computeResults();
  TForm9 *f = screens().Form9;
  showScreen(f);
  QCOMPARE(f->workbookButton->accessibleName(), QStringLiteral("Exportar planilha"));
  const QString target = m_app->folder.path() + "/Ensaio.xlsx";
  m_app->dialogs.saveAnswers << QString() << target << m_app->folder.path() + "/sem_pasta/Ensaio.xlsx";

  QTest::mouseClick(f->workbookButton, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages, QStringList{"Salvamento cancelado pelo usuário."});
  const SaveDialogOptions &asked = m_app->dialogs.saveRequests.first();
  QCOMPARE(asked.fileName, QStringLiteral("Ensaio.xlsx"));
  QCOMPARE(asked.defaultSuffix, QStringLiteral("xlsx"));
  QVERIFY(!QFile::exists(target));

  QTest::mouseClick(f->workbookButton, Qt::LeftButton);
  QCOMPARE(m_app->dialogs.messages.last(), "Planilha salva com sucesso em: " + QDir::toNativeSeparators(target));
  const test::XlsxBook book(target);
  QVERIFY(book.sheetNames().contains(QStringLiteral("Resultados")));
  // Row 3 of the table (k = 2): 1 m, CVs 6,73, 22,33 and 14,14, mass 4.
  const QStringList refs{"B3", "C3", "D3", "E3", "F3"};
  const QList<double> values{1, 6.73, 22.33, 14.14, 4};
  for (int i = 0; i < refs.size(); ++i) {
    const std::optional<test::XlsxCell> cell = book.cell(QStringLiteral("Resultados"), refs[i]);
    QVERIFY2(cell && cell->isNumber, qPrintable(refs[i]));
    QCOMPARE(cell->number, values[i]);
  }

  QTest::mouseClick(f->workbookButton, Qt::LeftButton);
  QVERIFY(m_app->dialogs.messages.last().startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
  QVERIFY(!QFile::exists(m_app->folder.path() + "/sem_pasta/Ensaio.xlsx"));
}

void TestForm9::screenLooksFinished() {
  // The window gets a fixed size before the screen is shown, so the image sizes checked below do
  // not depend on the desktop.
  screens().window->resize(1000, 600);
  TForm9 *f = screens().Form9;
  showScreen(f);
  QCOMPARE(f->Label8->text(), QStringLiteral("Exportação"));
  for (SvgImage *image : {f->Image2, f->Image3, f->Image4}) {
    QVERIFY(image->isVisible());
    QCOMPARE(image->size(), QSize(338, 100));
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
  }
  QTest::keyClicks(f->Edit_Nome, "Ana Souza");
  // The picture is saved only when the variable names a folder; otherwise the slot ends with its
  // checks. The name typed before makes the caption and active style part of the picture.
  if (qEnvironmentVariableIsSet("KOV_SCREENSHOTS"))
    screens().window->grab().save(qEnvironmentVariable("KOV_SCREENSHOTS") + "/Form9.png");
}

QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
