/*
 * Checks the validation of the four setup texts, in the order collectors, repetitions, passes and
 * width. Each data row gives the texts, the action and the whole expected result: kind of failure,
 * message, warning and, when accepted, the numbers. validateSetup() reports the first field that
 * fails, so a row with several bad fields also fixes the order of the checks. The warning is
 * separate from the failure and may come with or without one. Nearly all rows run under two
 * locales, since the decimal mark decides what counts as a number.
 */
#include "core/setup/setup_validation.h"
#include "kov_test_support.h"

#include <QtTest>

using namespace kov;
using Failure = SetupValidation::Failure;

// Both enums are columns of the data table and pass through QVariant on their way to QFETCH.
Q_DECLARE_METATYPE(kov::SetupAction)
Q_DECLARE_METATYPE(kov::SetupValidation::Failure)

namespace {
// Messages are compared letter by letter, so a change of wording in the validation must be
// repeated here.
const QString kCollectorsRange = "Por favor, coloque um número de coletores entre 1 e 200";
const QString kCollectorsWhole = "Por favor, coloque um número inteiro de coletores";
const QString kRepetitionsRange = "Por favor, coloque um número de repetições entre 1 e 5";
const QString kRepetitionsWhole = "Por favor, coloque um número inteiro de repetições";
const QString kPassesRange = "Por favor, coloque um número de passadas maior do que 1";
const QString kPassesWhole = "Por favor, coloque um número inteiro de passadas";
// Differs from kWidthImport only in "do que" against "que". When importing, an empty width or "0"
// gives the import text, while "-5" and "00" give this one.
const QString kWidthRegister = "Por favor, coloque a largura do coletor maior do que 1";
const QString kWidthImport = "Por favor, coloque a largura do coletor maior que 1";
const QString kWidthWhole = "Por favor, coloque um número inteiro de largura";
const QString kWarning = "Projeto otimazado para 200 recipientes, mas pode continuar";
}  // namespace

class TestSetupValidation : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void checksInOrder_data();
  void checksInOrder();
  void readsWholeValuesWrittenWithDecimals();
};

// A text that is no number is a Conversion failure and is quoted with its field's name; a number
// that is not whole or is out of range is a Notice. Wholeness is checked before range: "-2,5"
// collectors gives the whole-number message, "-3" the range one. An empty text gives the range
// message too. More than 200 collectors only warns, and the warning stays when a later field
// fails, as with 201 collectors and no repetitions.
void TestSetupValidation::checksInOrder_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("n");
  QTest::addColumn<QString>("r");
  QTest::addColumn<QString>("p");
  QTest::addColumn<QString>("w");
  QTest::addColumn<SetupAction>("action");
  QTest::addColumn<Failure>("failure");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("warning");
  QTest::addColumn<QList<int>>("values");  // N, R, P, width when accepted

  const auto reg = SetupAction::Register;
  const auto imp = SetupAction::Import;
  // Rejected rows carry an empty list, which is not compared.
  const QList<int> none;
  // The locale goes in front of the row's name, so the same case has a distinct name in each pass.
  for (const char *loc : {"pt_BR", "en_US"}) {
    const bool comma = QString(loc) == "pt_BR";
    // Written with the decimal mark of the current locale. The group separator is not accepted:
    // "1.000" in pt_BR is a Conversion failure, not 1000.
    const QString half = comma ? "2,5" : "2.5";
    // A fraction of zero is still a whole number: "25,0" is accepted as 25.
    const QString whole = comma ? "25,0" : "25.0";
    // Returns a pointer because newRow() gives a reference, and a lambda without a declared return
    // type would try to copy the row. Hence the * before each call.
    auto row = [&](const char *name) { return &QTest::newRow(qPrintable(QString("%1 %2").arg(loc, name))); };

    *row("valid") << loc << "10" << "3" << "2" << "25" << reg << Failure::None << "" << "" << QList<int>{10, 3, 2, 25};
    *row("N 200 no warning") << loc << "200" << "1" << "1" << "1" << reg << Failure::None << "" << "" << QList<int>{200, 1, 1, 1};
    *row("N 201 warns and goes on") << loc << "201" << "5" << "1" << "25" << reg << Failure::None << "" << kWarning << QList<int>{201, 5, 1, 25};
    *row("N 201 then empty R") << loc << "201" << "" << "1" << "25" << reg << Failure::Notice << kRepetitionsRange << kWarning << none;
    *row("N empty") << loc << "" << "" << "" << "" << reg << Failure::Notice << kCollectorsRange << "" << none;
    *row("N 0") << loc << "0" << "1" << "1" << "25" << reg << Failure::Notice << kCollectorsRange << "" << none;
    *row("N 00") << loc << "00" << "1" << "1" << "25" << reg << Failure::Notice << kCollectorsRange << "" << none;
    *row("N negative") << loc << "-3" << "1" << "1" << "25" << reg << Failure::Notice << kCollectorsRange << "" << none;
    *row("N not whole") << loc << half << "1" << "1" << "25" << reg << Failure::Notice << kCollectorsWhole << "" << none;
    *row("N negative not whole") << loc << "-" + half << "1" << "1" << "25" << reg << Failure::Notice << kCollectorsWhole << "" << none;
    *row("N letters") << loc << "abc" << "" << "" << "" << reg << Failure::Conversion
                      << "O texto 'abc' do campo \"Número de Coletores\" não é um número válido." << "" << none;
    *row("N grouped thousands") << loc << (comma ? "1.000" : "1,000") << "1" << "1" << "25" << reg << Failure::Conversion
                                << QString("O texto '%1' do campo \"Número de Coletores\" não é um número válido.").arg(comma ? "1.000" : "1,000") << "" << none;
    *row("R 0") << loc << "10" << "0" << "1" << "25" << reg << Failure::Notice << kRepetitionsRange << "" << none;
    *row("R 5") << loc << "10" << "5" << "1" << "25" << reg << Failure::None << "" << "" << QList<int>{10, 5, 1, 25};
    *row("R 6") << loc << "10" << "6" << "1" << "25" << reg << Failure::Notice << kRepetitionsRange << "" << none;
    *row("R not whole") << loc << "10" << half << "1" << "25" << reg << Failure::Notice << kRepetitionsWhole << "" << none;
    *row("R letters after warning") << loc << "300" << "x" << "1" << "25" << reg << Failure::Conversion
                                    << "O texto 'x' do campo \"Número de Repetições\" não é um número válido." << kWarning << none;
    *row("P empty") << loc << "10" << "2" << "" << "25" << reg << Failure::Notice << kPassesRange << "" << none;
    *row("P 1 accepted") << loc << "10" << "2" << "1" << "25" << reg << Failure::None << "" << "" << QList<int>{10, 2, 1, 25};
    *row("P -1") << loc << "10" << "2" << "-1" << "25" << reg << Failure::Notice << kPassesRange << "" << none;
    *row("P not whole") << loc << "10" << "2" << half << "25" << reg << Failure::Notice << kPassesWhole << "" << none;
    *row("width empty register") << loc << "10" << "2" << "2" << "" << reg << Failure::Notice << kWidthRegister << "" << none;
    *row("width empty import") << loc << "10" << "2" << "2" << "" << imp << Failure::Notice << kWidthImport << "" << none;
    *row("width 0 import") << loc << "10" << "2" << "2" << "0" << imp << Failure::Notice << kWidthImport << "" << none;
    *row("width negative import") << loc << "10" << "2" << "2" << "-5" << imp << Failure::Notice << kWidthRegister << "" << none;
    *row("width 00 import") << loc << "10" << "2" << "2" << "00" << imp << Failure::Notice << kWidthRegister << "" << none;
    *row("width not whole") << loc << "10" << "2" << "2" << half << imp << Failure::Notice << kWidthWhole << "" << none;
    *row("width 1 accepted") << loc << "10" << "2" << "2" << "1" << imp << Failure::None << "" << "" << QList<int>{10, 2, 2, 1};
    *row("whole with decimals") << loc << "10" << "2" << "2" << whole << reg << Failure::None << "" << "" << QList<int>{10, 2, 2, 25};
  }
  // The other locale's decimal mark is not a number in this one.
  QTest::newRow("pt_BR point is not a decimal mark")
      << "pt_BR" << "2.5" << "1" << "1" << "25" << SetupAction::Register << Failure::Conversion
      << "O texto '2.5' do campo \"Número de Coletores\" não é um número válido." << "" << QList<int>{};
}

void TestSetupValidation::checksInOrder() {
  QFETCH(QString, locale);
  QFETCH(QString, n);
  QFETCH(QString, r);
  QFETCH(QString, p);
  QFETCH(QString, w);
  QFETCH(SetupAction, action);
  QFETCH(Failure, failure);
  QFETCH(QString, message);
  QFETCH(QString, warning);
  QFETCH(QList<int>, values);

  // Must be in place before validateSetup(), which gets only the texts and the action and reads
  // the numbers in the current locale.
  kov::test::LocaleGuard guard(locale);
  const SetupValidation result = validateSetup({n, r, p, w}, action);
  QCOMPARE(result.failure, failure);
  QCOMPARE(result.message, message);
  QCOMPARE(result.warning, warning);
  // A warning alone does not make the result fail: 201 collectors is still ok().
  QCOMPARE(result.ok(), failure == Failure::None);
  // The numbers are compared only for accepted input; nothing here fixes what they hold after a
  // failure.
  if (result.ok())
    QCOMPARE((QList<int>{result.collectors, result.repetitions, result.passes, result.width}), values);
}

// An empty result stands alike for a fraction, for letters and for an empty text, so the caller
// cannot tell from it which message applies. An empty text is not read as 0.
void TestSetupValidation::readsWholeValuesWrittenWithDecimals() {
  kov::test::LocaleGuard guard("pt_BR");
  QCOMPARE(readSetupInteger("25,0"), std::optional<int>(25));
  QCOMPARE(readSetupInteger("7"), std::optional<int>(7));
  QCOMPARE(readSetupInteger("2,5"), std::nullopt);
  QCOMPARE(readSetupInteger("abc"), std::nullopt);
  QCOMPARE(readSetupInteger(""), std::nullopt);
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include supplies the
// meta-object code of a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSetupValidation)
#include "tst_setup_validation.moc"
