// The four test parameters are read by one rule on every screen: a whole
// number written with decimals ("30,0") gives the same results, drawing,
// exports and report as the plain number, and a count that would freeze the
// program is refused before anything is built or cleared.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "core/app/numbers.h"
#include "app_fixture.h"
#include "preview_watch.h"
#include "pdf_reading.h"
#include "core/export/default_files.h"
#include "export/form9.h"
#include "core/export/report.h"
#include "setup_fixture.h"
#include "simulation/form8.h"
#include "simulation/simulation_canvas.h"

#include <QGraphicsRectItem>
#include <QStandardPaths>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// Everything the user gets from one test typed with these setup texts.
struct Outcome {
  QStringList results;     // the results table, cell by cell
  QStringList drawing;     // every element of the simulation drawing
  QByteArray collected;    // "DadosColetados.csv"
  QByteArray resultsFile;  // "Resultados.csv"
  QStringList reportPages; // the report's text, page by page
  QStringList messages;
};

// A file that cannot be opened reads as "<missing>", so a failed export shows up in the comparison
// as wrong content, not as an empty file.
QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// 30 trays, 3 repetitions: a bell-shaped pattern with decimals.
QString massText(int r, int c) {
  // The centre 15.5 is the mean of trays 1 to 30, so both ends get the same curve. Tray 1 in
  // repetition 1 gives 40 - 0.12 * 14.5² + 0.25 + 0.5 = 15.52, so the masses stay well above zero.
  const double centre = 15.5;
  const double mass = 40.0 - 0.12 * (c - centre) * (c - centre) + 0.25 * r + (c % 3) * 0.5;
  return formatGeneral(roundTo(mass, 2));
}

// Goes through the screens in the order a user does: setup, grid, results, simulation, exports,
// report. Each step works on what the one before left in the application, so the order matters.
Outcome runTest(AppFixture &app, const QString &n, const QString &r, const QString &p, const QString &w) {
  Outcome out;
  showScreen(form1());
  typeSetup(n, r, p, w);
  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
  // When the setup is refused the Outcome goes back empty, and the caller's size checks fail
  // before anything is compared.
  if (currentScreen() != form2()) return out;
  for (int rep = 1; rep <= 3; ++rep)
    for (int c = 1; c <= 30; ++c)
      if (QLineEdit *field = form2()->massField(rep, c)) field->setText(massText(rep, c));
  form2()->Rec_ResultadosClick();

  TForm5 *form5 = screens().Form5;
  for (int k = 1; k <= form5->tableRows(); ++k)
    for (const char *prefix : {"Lab_Coletor", "Lab_Largura", "Lab_CVAD", "Lab_CVAE", "Lab_CVC", "Lab_Massa"}) {
      // The placeholder keeps six entries for every row, so a missing cell does not shift the ones
      // after it.
      const TableCell *cell = form5->cell(QLatin1String(prefix), k);
      out.results << (cell ? cell->text() : QStringLiteral("<none>"));
    }

  navigateFromMenu(form5, MenuEntry::Simula);
  TForm8 *form8 = screens().Form8;
  for (const QString &name : form8->VertScrollBox1->elementNames()) {
    // The scene rectangle and the tooltip go into one text per element, so a shift in place, size
    // or mass changes the list.
    const QGraphicsRectItem *e = form8->VertScrollBox1->element(name);
    const QRectF rect = e->sceneBoundingRect();
    out.drawing << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(name).arg(rect.x()).arg(rect.y()).arg(rect.width())
                       .arg(rect.height()).arg(e->toolTip());
  }

  // The watch must exist before Image2Click opens the preview. `shown` is a reference to its list
  // and fills in later.
  test::PreviewWatch preview;
  const QList<Report> &shown = preview.shown;
  TForm9 *form9 = screens().Form9;
  navigateFromMenu(form8, MenuEntry::EXP);
  const QString collected = app.folder.path() + "/dados.csv";
  const QString results = app.folder.path() + "/resultados.csv";
  // The answers are used in the order queued: Image3Click takes the collected data's path,
  // Image4Click the results' path.
  app.dialogs.saveAnswers << collected << results;
  form9->Image3Click();
  form9->Image4Click();
  out.collected = readAll(collected);
  out.resultsFile = readAll(results);
  form9->Image2Click();
  // With no preview, or more than one, reportPages stays empty and the caller's check for four
  // pages fails.
  if (shown.size() == 1) {
    const QString pdf = app.folder.path() + "/relatorio.pdf";
    if (shown.first().writePdf(pdf))
      for (int page = 1; page <= 4; ++page) out.reportPages << pdfText(pdf, page);
  }
  // Each run has its own temporary folder. Putting a fixed mark in place of its path lets messages
  // that quote it be compared between runs.
  out.messages = app.dialogs.messages.replaceInStrings(app.folder.path(), QStringLiteral("<pasta>"));
  return out;
}

}  // namespace

class TestSetupParameters : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void wholeNumbersWithDecimalsReadAsTheNumbers();
  void collectorCountAboveTheLimitIsRefused_data();
  void collectorCountAboveTheLimitIsRefused();
  void countEditedPastTheLimitKeepsTheGrid();
  void exportsFollowTheGridNotTheEditedFields();
};

void TestSetupParameters::wholeNumbersWithDecimalsReadAsTheNumbers() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils not installed");
  // The decimal comma of pt_BR is what makes "30,0" a number here.
  LocaleGuard locale("pt_BR");
  Outcome plain, decimals;
  {
    // Each run has its own block, so the first application is gone before the second is built and
    // nothing typed carries over.
    AppFixture app;
    QVERIFY(installReportTemplate());
    plain = runTest(app, "30", "3", "1", "50");
  }
  {
    AppFixture app;
    QVERIFY(installReportTemplate());
    decimals = runTest(app, "30,0", "3,0", "1,0", "50,0");
  }
  QCOMPARE(plain.results.size(), 30 * 6);
  // Row 1 is a single tray: 50 cm, shown as 0,5 m.
  QCOMPARE(plain.results.mid(0, 2), (QStringList{"1", "0,5"}));
  QVERIFY(plain.drawing.size() > 100);
  QVERIFY(plain.collected.startsWith("\xEF\xBB\xBF" "Coletores;Repeti1;Repeti2;Repeti3\r\n"));
  // The header and 30 rows, each ending in CR LF.
  QCOMPARE(plain.resultsFile.count("\r\n"), 31);
  QCOMPARE(plain.reportPages.size(), 4);

  QCOMPARE(decimals.messages, plain.messages);
  QCOMPARE(decimals.results, plain.results);
  QCOMPARE(decimals.drawing, plain.drawing);
  QCOMPARE(decimals.collected, plain.collected);
  QCOMPARE(decimals.resultsFile, plain.resultsFile);
  // The report prints the four setup values as typed; nothing else differs.
  QCOMPARE(decimals.reportPages.mid(1), plain.reportPages.mid(1));
  // Each typed value must be found first and is then turned into the plain one ("30,0" into "30").
  // The final comparison therefore proves that the rest of the page is identical.
  QString page1 = decimals.reportPages.value(0);
  for (const auto &[label, value] : {std::pair{"Número de Coletores:", "30"}, std::pair{"Número de Repetições:", "3"},
                                     std::pair{"Número de Passadas:", "1"}, std::pair{"Tamanho do Coletor:", "50"}}) {
    const QString typed = QStringLiteral("%1 %2,0").arg(label, value);
    QVERIFY2(page1.contains(typed), qPrintable(page1));
    page1.replace(typed, QStringLiteral("%1 %2").arg(label, value));
  }
  QCOMPARE(page1, plain.reportPages.value(0));
}

void TestSetupParameters::collectorCountAboveTheLimitIsRefused_data() {
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("notice");
  QTest::addColumn<bool>("registered");
  const QString limit = QStringLiteral(
      "O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado.");
  // 1000 is the limit itself and still accepted: the notice only warns, and the grid is built with
  // 1000 rows.
  QTest::newRow("1000 warns and registers")
      << "1000" << "Projeto otimazado para 200 recipientes, mas pode continuar" << true;
  QTest::newRow("1001") << "1001" << limit << false;
  QTest::newRow("20000") << "20000" << limit << false;
  // Written with decimals, the count must be read as a number and refused for its size, not for
  // its form.
  QTest::newRow("2000000,0") << "2000000,0" << limit << false;
}

void TestSetupParameters::collectorCountAboveTheLimitIsRefused() {
  QFETCH(QString, count);
  QFETCH(QString, notice);
  QFETCH(bool, registered);
  LocaleGuard locale("pt_BR");
  AppFixture app;
  registerGrid("3", "1", "1");
  // The 7 marks the old grid: it is still there only if a refused count rebuilt and cleared
  // nothing.
  form2()->massField(1, 2)->setText("7");
  showScreen(form1());
  typeSetup(count, "2", "1");
  QTest::mouseClick(form1()->Rectangle6, Qt::LeftButton);
  QCOMPARE(Aviso(), notice);
  // The cast gives both branches of the conditional one type, since the two forms are different
  // classes.
  QCOMPARE(currentScreen(), registered ? static_cast<Screen *>(form2()) : form1());
  QCOMPARE(form2()->gridRows(), registered ? 1000 : 3);
  if (!registered) QCOMPARE(fieldText(1, 2), QString("7"));  // the old grid is untouched

  // "Importar" validates the same way before it clears anything.
  if (registered) return;
  QTest::mouseClick(form1()->Rectangle5, Qt::LeftButton);
  QCOMPARE(Aviso(), notice);
  // No filter was recorded, so the refusal came before the file dialog was asked for.
  QVERIFY(app.dialogs.openFilters.isEmpty());
  QCOMPARE(fieldText(1, 2), QString("7"));
}

void TestSetupParameters::countEditedPastTheLimitKeepsTheGrid() {
  LocaleGuard locale("pt_BR");
  AppFixture app;
  registerGrid("3", "1", "1");
  form2()->massField(1, 2)->setText("7");
  showScreen(form1());
  // Set directly in the field, without registering, so the count first meets the limit when the
  // grid is shown.
  form1()->Edit_NColetor->setText("50000");
  // Showing the grid again regenerates it from the fields; above the limit it
  // refuses and keeps what was typed.
  showScreen(form2());
  QCOMPARE(Aviso(), QStringLiteral(
      "O programa aceita no máximo 1000 coletores. Confira o número de coletores digitado."));
  QCOMPARE(form2()->gridRows(), 3);
  QCOMPARE(fieldText(1, 2), QString("7"));
}

void TestSetupParameters::exportsFollowTheGridNotTheEditedFields() {
  LocaleGuard locale("en_US");
  AppFixture app;
  registerGrid("3", "2", "1");
  // Each mass names its place: 21 is repetition 2, tray 1. Swapped rows or columns would show in
  // the exported text.
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) form2()->massField(r, c)->setText(QString::number(r * 10 + c));
  form2()->Rec_ResultadosClick();
  QCOMPARE(screens().Form5->tableRows(), 3);
  // The fields are edited afterwards without registering again.
  form1()->Edit_NColetor->setText("5");
  // Neither edit may reach the files: 5 would add two rows, and "abc" gives no repetition count at
  // all.
  form1()->Edit_NRepeti->setText("abc");
  const QString collected = app.folder.path() + "/dados.csv";
  const QString results = app.folder.path() + "/resultados.csv";
  app.dialogs.saveAnswers << collected << results;
  screens().Form9->Image3Click();
  screens().Form9->Image4Click();
  QCOMPARE(readAll(collected),
           QByteArray("\xEF\xBB\xBF" "Coletores;Repeti1;Repeti2\r\n1;11;21\r\n2;12;22\r\n3;13;23\r\n"));
  QCOMPARE(readAll(results).count("\r\n"), 4);  // the header and the table's three rows
  QCOMPARE(app.dialogs.messages.size(), 2);     // the two success messages
}

QTEST_MAIN(TestSetupParameters)
#include "tst_setup_parameters.moc"
