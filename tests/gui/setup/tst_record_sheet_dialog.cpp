// The record sheet's window: opened from the setup and export screens, its
// fields the test document's, its numbers read in the user's locale, a bad
// number told and left out, and the whole sheet kept by the test file.

#include "app/notice.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "core/app/test_document.h"
#include "core/setup/test_file.h"
#include "charts/form7.h"
#include "export/form9.h"
#include "setup/form1.h"
#include "setup/record_sheet_dialog.h"
#include "setup_fixture.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

namespace {

RecordSheetDialog *openFrom(Screen *screen) {
  showScreen(screen);
  auto *button = screen->findChild<RoundedRect *>(QStringLiteral("Rec_Ficha"));
  if (!button || !button->isVisible()) return nullptr;
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  auto *sheet = screens().window->findChild<RecordSheetDialog *>();
  // The keys go to the window the user looks at.
  if (sheet && !QTest::qWaitForWindowActive(sheet)) return nullptr;
  return sheet;
}

// Typed as a user types: the field takes the focus, the keys, then Tab.
void typeInto(QLineEdit *edit, const QString &text) {
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

}  // namespace

class TestRecordSheetDialog : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { m_app = std::make_unique<AppFixture>(); }
  void cleanup() { m_app.reset(); }

  void openedFromSetupAndExport();
  void numbersInTheUsersLocale_data();
  void numbersInTheUsersLocale();
  void sheetTravelsWithTheTestFile();
  void firstOpenedOnASavedSheet();
  void sheetSuggestsTheCvLimit();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestRecordSheetDialog::openedFromSetupAndExport() {
  RecordSheetDialog *sheet = openFrom(screens().Form1);
  QVERIFY(sheet && sheet->isVisible());
  QCOMPARE(sheet->windowTitle(), QStringLiteral("Ficha do ensaio — Kovantel 4.0"));
  // It fits the smallest window.
  QVERIFY2(sheet->sizeHint().width() <= 900 && sheet->sizeHint().height() <= 560,
           qPrintable(QStringLiteral("%1 x %2").arg(sheet->sizeHint().width()).arg(sheet->sizeHint().height())));
  sheet->close();
  QCOMPARE(openFrom(screens().Form9), sheet);  // the same window, brought forward
  QVERIFY(sheet->isVisible());
  QCOMPARE(sheet->Edit_Dose->placeholderText(), QStringLiteral("Dose regulada (kg/ha)"));
  QCOMPARE(sheet->Switch_Nitrogenado->accessibleName(), QStringLiteral("Produto nitrogenado"));

  typeInto(sheet->Edit_Distribuidor, QStringLiteral("DPX 24"));
  QCOMPARE(document().text(TestField::Spreader), QStringLiteral("DPX 24"));
  QTest::mouseClick(sheet->Switch_Nitrogenado, Qt::LeftButton);
  QVERIFY(document().file().sheet.nitrogenBased);
  // An undo turns the switch back; the sheet is part of the test's changes.
  document().undoChange();
  QVERIFY(!sheet->Switch_Nitrogenado->isChecked());
  document().undoChange();
  QCOMPARE(sheet->Edit_Distribuidor->text(), QString());
  QTest::mouseClick(sheet->Rec_Fechar, Qt::LeftButton, {}, sheet->Rec_Fechar->rect().center());
  QVERIFY(!sheet->isVisible());
}

void TestRecordSheetDialog::numbersInTheUsersLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("kept");
  QTest::newRow("comma") << "pt_BR" << "200,5" << "200,5";
  QTest::newRow("point turned into comma") << "pt_BR" << "200.5" << "200,5";
  QTest::newRow("point") << "en_US" << "200.5" << "200.5";
}

void TestRecordSheetDialog::numbersInTheUsersLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, typed);
  QFETCH(QString, kept);
  const test::LocaleGuard guard(locale);
  RecordSheetDialog *sheet = openFrom(screens().Form1);
  QVERIFY(sheet);
  typeInto(sheet->Edit_Dose, typed);
  QCOMPARE(document().text(TestField::Rate), kept);

  // A rate that is no number is told and changes nothing.
  setAviso(QString());
  typeInto(sheet->Edit_Dose, QStringLiteral("duzentos"));
  QCOMPARE(Aviso(), QStringLiteral("Por favor, coloque a dose regulada em kg/ha como um número maior que 0"));
  QCOMPARE(sheet->Edit_Dose->text(), kept);
  QCOMPARE(document().text(TestField::Rate), kept);
  typeInto(sheet->Edit_DataEnsaio, QStringLiteral("ontem"));
  QVERIFY2(Aviso().startsWith(QStringLiteral("Por favor, coloque a data do ensaio como ")), qPrintable(Aviso()));
  QCOMPARE(document().text(TestField::TestDate), QString());
}

void TestRecordSheetDialog::sheetTravelsWithTheTestFile() {
  const test::LocaleGuard guard(QStringLiteral("pt_BR"));
  RecordSheetDialog *sheet = openFrom(screens().Form1);
  QVERIFY(sheet);
  typeInto(sheet->Edit_Produto, QStringLiteral("Ureia granulada"));
  typeInto(sheet->Edit_ComprimentoCol, QStringLiteral("50"));
  typeInto(sheet->Edit_DataEnsaio, QStringLiteral("14/03/2025"));
  QTest::mouseClick(sheet->Switch_Nitrogenado, Qt::LeftButton);
  TestFile file = document().file();
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  file.sheet = document().file().sheet;
  QTemporaryDir dir;
  writeTestFile(dir.filePath("ficha.kovantel"), file);

  document().load(TestFile(), QString());
  QCOMPARE(sheet->Edit_Produto->text(), QString());
  QVERIFY(!sheet->Switch_Nitrogenado->isChecked());
  document().load(readTestFile(dir.filePath("ficha.kovantel")), dir.filePath("ficha.kovantel"));
  QCOMPARE(sheet->Edit_Produto->text(), QStringLiteral("Ureia granulada"));
  QCOMPARE(sheet->Edit_ComprimentoCol->text(), QStringLiteral("50"));
  QCOMPARE(sheet->Edit_DataEnsaio->text(), QStringLiteral("14/03/2025"));
  QVERIFY(sheet->Switch_Nitrogenado->isChecked());
}

// A test opened with its sheet before the window was ever opened: the
// window shows the sheet and the test stays as it was, unmodified.
void TestRecordSheetDialog::firstOpenedOnASavedSheet() {
  const test::LocaleGuard guard(QStringLiteral("pt_BR"));
  TestFile file;
  file.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}});
  file.sheet.spreader = QStringLiteral("Jan Lancer 1500");
  file.sheet.rate = QStringLiteral("200");
  file.sheet.trayLength = QStringLiteral("50");
  file.sheet.nitrogenBased = true;
  QTemporaryDir dir;
  writeTestFile(dir.filePath("ficha.kovantel"), file);
  document().load(readTestFile(dir.filePath("ficha.kovantel")), dir.filePath("ficha.kovantel"));
  const RecordSheet saved = document().file().sheet;
  QVERIFY(!document().isModified());

  RecordSheetDialog *sheet = openFrom(screens().Form9);
  QVERIFY(sheet);
  QCOMPARE(sheet->Edit_Distribuidor->text(), QStringLiteral("Jan Lancer 1500"));
  QCOMPARE(sheet->Edit_Dose->text(), QStringLiteral("200"));
  QCOMPARE(sheet->Edit_ComprimentoCol->text(), QStringLiteral("50"));
  QVERIFY(sheet->Switch_Nitrogenado->isChecked());
  QVERIFY(document().file().sheet == saved);
  QVERIFY(!document().isModified());
}

// With the sheet filled the CV chart's empty limit field offers 15 % for a
// nitrogen-based product and 25 % otherwise; Enter takes the offer, and
// nothing else changes until then.
void TestRecordSheetDialog::sheetSuggestsTheCvLimit() {
  const test::LocaleGuard guard(QStringLiteral("pt_BR"));
  TForm7 *cv = screens().Form7;
  showScreen(cv);
  QCOMPARE(cv->Edit1->placeholderText(), QStringLiteral("CV Desejado (%)"));
  QCOMPARE(cv->Edit1->toolTip(), QString());
  document().setText(TestField::Product, QStringLiteral("Cloreto de potássio"));
  QCOMPARE(cv->Edit1->placeholderText(), QStringLiteral("CV sugerido: 25 %"));
  QVERIFY(cv->Edit1->toolTip().contains(QStringLiteral("25 % para um produto não nitrogenado")));
  document().setNitrogenBased(true);
  QCOMPARE(cv->Edit1->placeholderText(), QStringLiteral("CV sugerido: 15 %"));
  QCOMPARE(document().text(TestField::CvLimit), QString());  // only offered

  cv->Edit1->setFocus();
  QTest::keyClick(cv->Edit1, Qt::Key_Return);
  QCOMPARE(cv->Edit1->text(), QStringLiteral("15"));
  QCOMPARE(document().text(TestField::CvLimit), QStringLiteral("15"));
  QVERIFY(!cv->Switch_D->isChecked() && !cv->Switch_E->isChecked() && !cv->Switch_C->isChecked());
  // A limit of the user's own is kept: Enter in a filled field takes nothing.
  cv->Edit1->setText(QStringLiteral("12"));
  QTest::keyClick(cv->Edit1, Qt::Key_Return);
  QCOMPARE(document().text(TestField::CvLimit), QStringLiteral("12"));
}

QTEST_MAIN(TestRecordSheetDialog)
#include "tst_record_sheet_dialog.moc"
