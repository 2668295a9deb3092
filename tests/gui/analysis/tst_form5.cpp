// The results screen: table cells, stored rows, best widths on the simulation
// screen and the largest CV, as the user sees them after showing the screen.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/form_inc.h"
#include "core/app/errors.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "setup_fixture.h"
#include "charts/form7.h"
#include "setup/form1.h"
#include "simulation/form8.h"

#include <QLabel>
#include <qcustomplot.h>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

namespace {

// Runs a statement on the database file with a connection of its own.
void execOnFile(const QString &sql) {
  {
    // A connection name of its own keeps this apart from the program's connection. The inner block
    // destroys the query and the database handle before removeDatabase, which warns about a
    // connection still in use otherwise.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("side"));
    db.setDatabaseName(DataFolder::databasePath());
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY2(q.exec(sql), qPrintable(sql));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("side"));
}

QStringList rowTexts(TForm5 *form, int k) {
  QStringList texts;
  for (const char *prefix : {"Lab_Coletor", "Lab_Largura", "Lab_CVAD", "Lab_CVAE", "Lab_CVC", "Lab_Massa"}) {
    TableCell *cell = form->cell(QLatin1String(prefix), k);
    texts << (cell ? cell->text() : QStringLiteral("<none>"));
  }
  return texts;
}

}  // namespace

class TstForm5 : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void showSequence_data();
  void showSequence();
  void withoutTheResultsFlagNothingIsComputed();
  void showingAgainKeepsOneRowPerWidth();
  void gridSizeWinsOverEditedSetupField();
  void emptyMassFieldEndsTheSequence();
  void failedStoreIsToldAndTheResultsGoOn();
  void twoCollectorsChooseNothing();
  void salvarCvMessages();
  void thousandCollectors();

 private:
  // Width is in centimetres; the outer list holds repetitions, the inner ones a mass per
  // collector.
  void setUpTest(const QString &width, const QString &passes, const QVector<QStringList> &reps);
  TForm5 *form5() { return screens().Form5; }
  TForm8 *form8() { return screens().Form8; }

  std::unique_ptr<AppFixture> m_app;
};

void TstForm5::init() {
  m_app = std::make_unique<AppFixture>(false);
}

void TstForm5::cleanup() { m_app.reset(); }

void TstForm5::setUpTest(const QString &width, const QString &passes, const QVector<QStringList> &reps) {
  test::enterFieldTest(test::fieldTest(width, passes, reps));
}

void TstForm5::showSequence_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("half");
  QTest::newRow("pt_BR") << "pt_BR" << "1,5";
  QTest::newRow("en_US") << "en_US" << "1.5";
}

void TstForm5::showSequence() {
  // The five-collector example: mean profile 2, 4, 6, 5, 3 from two
  // repetitions of two passes.
  QFETCH(QString, locale);
  QFETCH(QString, half);
  // Must come before the separator is read and the screen is shown, since both follow the default
  // locale.
  test::LocaleGuard guard(locale);
  const QString sep = QLocale().decimalPoint();
  // Each mean is the sum over the repetitions, divided by repetitions and passes: collector 1
  // gives (3 + 5) / 2 / 2 = 2, collector 3 gives (12 + 12) / 2 / 2 = 6.
  setUpTest(QStringLiteral("50"), QStringLiteral("2"),
            {{"3", "7", "12", "9", "5"}, {"5", "9", "12", "11", "7"}});
  showScreen(form5());

  QVERIFY(m_app->dialogs.messages.isEmpty());
  QCOMPARE(form5()->tableRows(), 5);
  // The width of row k is k trays of 50 cm, in metres: 0.5 here and 2.5 in row 5.
  QCOMPARE(rowTexts(form5(), 1), (QStringList{"1", "0" + sep + "5", "0", "0", "0", "2"}));
  QCOMPARE(rowTexts(form5(), 2),
           (QStringList{"2", "1", "6" + sep + "73", "22" + sep + "33", "14" + sep + "14", "4"}));
  QCOMPARE(rowTexts(form5(), 5),
           (QStringList{"5", "2" + sep + "5", "30" + sep + "49", "46" + sep + "48", "39" + sep + "53", "3"}));
  QCOMPARE(form5()->cell(QStringLiteral("Lab_CVAD"), 6), nullptr);
  QCOMPARE(form5()->Rec_Direito->height(), 128);  // 5 × 25.5, rounded up
  // The profile is indexed by collector number from 1, so [3] is the middle collector.
  QCOMPARE(form5()->analysis().profile[3], 6.0);

  // One stored row per width, the best widths in rows 1..3 and the largest CV.
  const QVector<ResultRow> rows = screens().DataModule11->selectAll();
  QCOMPARE(rows.size(), 5);
  // Stored rows are indexed from 0: rows[3] is the fourth width, 4 × 0.5 m = 2 m.
  QCOMPARE(rows[3].largura, 2.0);
  QCOMPARE(rows[3].altDir, 10.5);
  QCOMPARE(rows[4].peso, 3.0);
  // Row i carries the choice of rank i + 1 for each system. One width was chosen for the right
  // alternate system, so the second row's field stays NULL.
  QCOMPARE(rows[0].mAltDir, std::optional<double>(2));
  QCOMPARE(rows[0].mAltEsq, std::optional<double>(1.5));
  QCOMPARE(rows[0].mCont, std::optional<double>(1.5));
  QCOMPARE(rows[1].mAltDir, std::nullopt);
  // 46.48 is the largest CV of the table, from the left alternate column of row 5. It is repeated
  // in the first three rows and left NULL after them.
  for (int i = 0; i < 3; ++i) QCOMPARE(rows[i].mCv, std::optional<double>(46.48));
  QCOMPARE(rows[3].mCv, std::nullopt);

  // The simulation screen and the shared values.
  QCOMPARE(form8()->Label1->text(), QStringLiteral("Largura A. Direito: 2; 00; 00"));
  QCOMPARE(form8()->Label2->text(), QStringLiteral("Largura A. Esquerdo: %1; 00; 00").arg(half));
  QCOMPARE(form8()->Label3->text(), QStringLiteral("Largura Contínuo: %1; 00; 00").arg(half));
  QCOMPARE(form8()->Edit1->text(), QStringLiteral("2"));
  QCOMPARE(form8()->Edit2->text(), half);
  QCOMPARE(form8()->Edit3->text(), half);
  QCOMPARE(form5()->analysis().widths.Larg_AD1, 2.0);
  QCOMPARE(form5()->analysis().widths.Larg_AE1, 1.5);
  // Zero stands for a choice that was not made; the labels above show it as "00".
  QCOMPARE(form5()->analysis().widths.Larg_C2, 0.0);
}

void TstForm5::withoutTheResultsFlagNothingIsComputed() {
  setUpTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}});
  // Cleared after the test has been entered, so the masses are there and the flag alone holds the
  // computation back.
  setGateFlag(Gate::Resultados, 0);
  showScreen(form5());
  QCOMPARE(form5()->tableRows(), 0);
  QCOMPARE(screens().DataModule11->selectAll().size(), 0);
  QCOMPARE(form8()->Label1->text(), QStringLiteral("Largura A. Direito: "));
}

void TstForm5::showingAgainKeepsOneRowPerWidth() {
  // Five visits to the results screen, then the CV chart with a switch on:
  // one stored row per width and each suggested width labelled once.
  setUpTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}});
  for (int visit = 0; visit < 5; ++visit) {
    showScreen(form5());
    // Leaving for another screen makes the next pass a new showing of the results.
    showScreen(screens().Form_Inc);
  }
  QVERIFY(m_app->dialogs.messages.isEmpty());
  const QVector<ResultRow> rows = screens().DataModule11->selectAll();
  // Five rows and not 25: a new showing replaces the stored rows.
  QCOMPARE(rows.size(), 5);
  QCOMPARE(rows[0].mAltDir, std::optional<double>(2));
  // With one pass and one repetition these masses are already the mean profile 2, 4, 6, 5, 3,
  // hence the same largest CV as in showSequence.
  QCOMPARE(rows[2].mCv, std::optional<double>(46.48));

  TForm7 *form7 = screens().Form7;
  showScreen(form7);
  QTest::mouseClick(form7->Switch_E, Qt::LeftButton);
  QStringList marks;
  for (QCPItemText *mark : form7->suggestionMarks()) marks << mark->text();
  // No locale is fixed in this test, so the expected text is formatted with the current one.
  QCOMPARE(marks, QStringList{QLocale().toString(1.5)});
  // The axis ends 0.25 m past the widest width, 5 × 0.5 = 2.5 m.
  QCOMPARE(form7->Chart1->xAxis->range().upper, 2.75);
}

void TstForm5::gridSizeWinsOverEditedSetupField() {
  // The collector field was changed to 7 after the grid of 5 was built: the
  // table follows the grid and no missing field is read.
  setUpTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}});
  screens().Form1->Edit_NColetor->setText(QStringLiteral("7"));
  screens().Form1->Edit_NRepeti->setText(QStringLiteral("3"));
  showScreen(form5());
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QCOMPARE(form5()->tableRows(), 5);
  QCOMPARE(screens().DataModule11->selectAll().size(), 5);
}

void TstForm5::emptyMassFieldEndsTheSequence() {
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  setUpTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}});
  // This first visit succeeds and leaves five cells rows and five stored rows for the failing
  // visit to meet.
  showScreen(form5());
  showScreen(screens().Form_Inc);

  screens().Form2->massField(1, 3)->clear();
  screens().Form2->massField(1, 1)->setText(QStringLiteral("7"));
  showScreen(form5());
  QCOMPARE(m_app->dialogs.messages, QStringList{QStringLiteral("'' não é um número válido.")});
  QCOMPARE(form5()->tableRows(), 0);                          // the old cells are gone
  // These are the first visit's rows: the masses are read before the stored rows are touched, so a
  // bad field costs no earlier result.
  QCOMPARE(screens().DataModule11->selectAll().size(), 5);   // nothing new stored
  QVERIFY(form5()->analysis().isEmpty());                    // nothing for the other screens
}

void TstForm5::failedStoreIsToldAndTheResultsGoOn() {
  setUpTest(QStringLiteral("50"), QStringLiteral("1"), {{"2", "4", "6", "5", "3"}});
  screens().DataModule11->close();
  execOnFile(QStringLiteral("DROP TABLE Dados_Kovantel"));
  showScreen(form5());
  // In words, once: what was not stored, why, and what still works.
  QCOMPARE(m_app->dialogs.messages,
           QStringList{QStringLiteral("Os resultados não foram gravados no banco de dados: o arquivo não tem a tabela "
                                      "de resultados. A análise, os gráficos, a simulação e o relatório continuam "
                                      "funcionando.")});
  QCOMPARE(form5()->tableRows(), 5);
  // The best widths reach the simulation all the same.
  QCOMPARE(form8()->Label1->text(), QStringLiteral("Largura A. Direito: 2; 00; 00"));
  QCOMPARE(form8()->Edit1->text(), QStringLiteral("2"));
  // Shown again while the store still fails: nothing more is said.
  showScreen(screens().Form_Inc);
  showScreen(form5());
  QCOMPARE(m_app->dialogs.messages.size(), 1);
}

void TstForm5::twoCollectorsChooseNothing() {
  setUpTest(QStringLiteral("25"), QStringLiteral("1"), {{"4", "6"}});
  showScreen(form5());
  QVERIFY(m_app->dialogs.messages.isEmpty());
  // Three "00" mean that the choice ran and found nothing, unlike the bare label left when it did
  // not run.
  QCOMPARE(form8()->Label1->text(), QStringLiteral("Largura A. Direito: 00; 00; 00"));
  QCOMPARE(form8()->Label2->text(), QStringLiteral("Largura A. Esquerdo: 00; 00; 00"));
  QCOMPARE(form8()->Label3->text(), QStringLiteral("Largura Contínuo: 00; 00; 00"));
  QCOMPARE(form8()->Edit2->text(), QStringLiteral("11"));  // unchanged
  // The shared width becomes zero even though the edit field keeps its old text.
  QCOMPARE(form5()->analysis().widths.Larg_AE2, 0.0);
  const QVector<ResultRow> rows = screens().DataModule11->selectAll();
  QCOMPARE(rows.size(), 2);
  QVERIFY(rows[0].mCv.has_value());  // the largest CV is still stored
}

void TstForm5::salvarCvMessages() {
  // Before any statement the connection is not open.
  form5()->Salvar_CV();
  QCOMPARE(m_app->dialogs.messages.takeLast(),
           QStringLiteral("Erro: Conexão com o banco de dados não está ativa."));
  // An empty table has no maxima.
  screens().DataModule11->deleteAll();
  form5()->Salvar_CV();
  QCOMPARE(m_app->dialogs.messages.takeLast(), QStringLiteral("Erro: Um ou mais valores são NULL"));
  // The query cannot be opened (the table went missing while connected):
  // its failure was told by the change before it and is not told again.
  screens().DataModule11->close();
  execOnFile(QStringLiteral("DROP TABLE Dados_Kovantel"));
  QVERIFY_THROWS_EXCEPTION(DbError, screens().DataModule11->deleteAll());
  form5()->Salvar_CV();
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TstForm5::thousandCollectors() {
  QStringList masses;
  // Masses run through 10 to 16, so the profile varies and has no zero.
  for (int c = 1; c <= 1000; ++c) masses << QString::number(10 + (c % 7));
  setUpTest(QStringLiteral("25"), QStringLiteral("1"), {masses});
  showScreen(form5());
  QVERIFY(m_app->dialogs.messages.isEmpty());
  QCOMPARE(form5()->tableRows(), 1000);
  // 1000 trays of 25 cm make 250 m.
  QCOMPARE(form5()->cell(QStringLiteral("Lab_Largura"), 1000)->text(), QStringLiteral("250"));
  QCOMPARE(screens().DataModule11->selectAll().size(), 1000);
  // One more than the collectors, because index 0 belongs to none of them.
  QCOMPARE(form5()->analysis().profile.size(), std::size_t(1001));
}

// The screens are widgets, so this test needs the full QApplication.
QTEST_MAIN(TstForm5)
#include "tst_form5.moc"
