// The report's record sheet page ("Ficha do Ensaio"): the sheet's entries in
// the user's locale, the tray area, and the rate at each suggested width
// against rates worked out by hand.

#include "core/app/numbers.h"
#include "kov_test_support.h"
#include "pdf_reading.h"
#include "report_pages.h"

#include <QtTest>

#include <map>

using namespace kov;
using namespace kov::test;

namespace {

// 30 trays of 50 cm, three repetitions of one pass: a triangle rising by 0,3 g
// a tray to the middle, 0,2 g more on the first twelve trays, the repetitions
// 0,1 g apart around it. The mean profile is that base, 74,4 g in all.
TestFile thirtyByThree() {
  TestFile file;
  file.test.setup = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("50")};
  file.test.masses = MassGrid(30, 3);
  for (int c = 1; c <= 30; ++c) {
    const double base = 0.3 * std::min(c, 31 - c) + (c <= 12 ? 0.2 : 0.0);
    for (int r = 1; r <= 3; ++r) file.test.masses.setText(r, c, formatGeneral(roundTo(base + 0.1 * (r - 2), 2)));
  }
  return file;
}

// Five trays with the same mass: the CV is 0 at every width, so no width is
// a minimum and none is suggested.
TestFile evenFiveTrays() {
  TestFile file;
  file.test.setup = {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("50")};
  file.test.masses = MassGrid(5, 1);
  for (int c = 1; c <= 5; ++c) file.test.masses.setText(1, c, QStringLiteral("2"));
  return file;
}

RecordSheet fullSheet() {
  RecordSheet sheet;
  sheet.spreader = QStringLiteral("Vicon RS-L 1500");
  sheet.product = QStringLiteral("Ureia granulada");
  sheet.nitrogenBased = true;
  sheet.rate = QStringLiteral("200");
  sheet.intendedWidth = QStringLiteral("7") + QLocale().decimalPoint() + QStringLiteral("5");
  sheet.speed = QStringLiteral("8") + QLocale().decimalPoint() + QStringLiteral("5");
  sheet.settings = QStringLiteral("Discos de 24 pás, comporta 12, TDP 540 rpm");
  sheet.wind = QStringLiteral("Fraco, de nordeste");
  sheet.place = QStringLiteral("Fazenda Boa Vista, Passo Fundo");
  sheet.operatorName = QStringLiteral("Ana Souza");
  sheet.trayLength = QStringLiteral("50");
  return sheet;
}

}  // namespace

class TestReportRecordSheet : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void workedExample_data();
  void workedExample();
  void missingParts_data();
  void missingParts();
  void longTextsStayInsideTheirBoxes();
};

void TestReportRecordSheet::workedExample_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("date");
  QTest::newRow("pt_BR") << "pt_BR" << "14/03/2025";
  QTest::newRow("en_US") << "en_US" << "3/14/2025";
}

// 50 × 50 cm trays cover 0.25 m², so a rate is the mean of the window in
// grams × 40; beside each row, the window's sum over its k trays. The
// continuous window holds the whole profile once, 74.4 g; the alternating
// ones were summed pass by pass on the field, every other pass reversed.
void TestReportRecordSheet::workedExample() {
  QFETCH(QString, locale);
  QFETCH(QString, date);
  test::LocaleGuard guard(locale);
  TestFile file = thirtyByThree();
  file.sheet = fullSheet();
  const Report report = filledReport(file);
  QCOMPARE(report.pageCount(), 5);
  const QStringList lines = pageLines(report, kSheetPage);
  QCOMPARE(lines.mid(0, 2), (QStringList{"Relatório Geral", "Ficha do Ensaio"}));
  QCOMPARE(sheetLines(lines), inLocale({"Distribuidor: | Vicon RS-L 1500",
                                        "Produto: | Ureia granulada",
                                        "Produto nitrogenado: | Sim",
                                        "Dose regulada (kg/ha): | 200",
                                        "Largura pretendida (m): | 7.5",
                                        "Velocidade (km/h): | 8.5",
                                        "Regulagem (discos, comporta, TDP): | "
                                        "Discos de 24 pás, comporta 12, TDP 540 rpm",
                                        "Vento: | Fraco, de nordeste",
                                        "Local: | Fazenda Boa Vista, Passo Fundo",
                                        "Data do ensaio: | " + date,
                                        "Responsável: | Ana Souza",
                                        "Comprimento do coletor (cm): | 50",
                                        "Área do coletor: | 0.25 m²",
                                        // 38.4 g of 74.4 g on trays 1 to 15; the 0.2 g more
                                        // on trays 1 to 12 sit 5.5 to 0 m left of the centre.
                                        "Equilíbrio do perfil: | Esquerda 51.6 % · Direita 48.4 %\n"
                                        "Centro de massa: 0.15 m à esquerda"}));
  // Widest first within each pattern, as the results table suggests them.
  // The robustness and the repetitions' CVs are worked out in
  // tst_report_figures.
  QCOMPARE(tableLines(lines),
           inLocale({"Alternado Direito | 4 | 0.99 | 374 | +87 | Não | 0.99 | 0.52 a 1.43",             // 74.8 g / 8
                     "Alternado Direito | 2.5 | 0 | 592 | +196 | Não | 0 | 0 a 0",                      // 74 g / 5
                     "Alternado Esquerdo | 7.5 | 1.98 | 204.8 | +2.4 | Sim | 2.34 | 1.91 a 2.06",      // 76.8 g / 15
                     "Alternado Esquerdo | 4 | 1 | 370 | +85 | Não | 1 | 1 a 1.21",                     // 74 g / 8
                     "Alternado Esquerdo | 2.5 | 0.6 | 598.4 | +199.2 | Não | 0.6 | 0.57 a 0.62",      // 74.8 g / 5
                     "Contínuo | 7.5 | 1.67 | 198.4 | -0.8 | Sim | 2.08 | 1.6 a 1.74",                 // 74.4 g / 15
                     "Contínuo | 4 | 1.15 | 372 | +86 | Não | 1.15 | 0.99 a 1.44"}));                 // 74.4 g / 8
  keepPictures(report, QStringLiteral("ficha_") + locale);

  // The PDF reads the same.
  if (!test::havePoppler()) QSKIP("poppler-utils not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
  QVERIFY(report.writePdf(pdf));
  QCOMPARE(test::pdfPageCount(pdf), 5);
  const QString page5 = test::pdfText(pdf, 5);
  for (const QString &expected : inLocale({"Relatório Geral Ficha do Ensaio Distribuidor: Vicon RS-L 1500",
                                           "Área do coletor: 0.25 m² Equilíbrio do perfil: Esquerda 51.6 % · Direita 48.4 % "
                                           "Centro de massa: 0.15 m à esquerda Doses nas Larguras Sugeridas",
                                           "Alternado Esquerdo 7.5 1.98 204.8 +2.4 Sim 2.34 1.91 a 2.06",
                                           "Contínuo 7.5 1.67 198.4 -0.8 Sim 2.08 1.6 a 1.74 "
                                           "Contínuo 4 1.15 372 +86 Não 1.15 0.99 a 1.44"}))
    QVERIFY2(page5.contains(expected), qPrintable(expected + " | " + page5));
}

void TestReportRecordSheet::missingParts_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<bool>("widthsSuggested");
  QTest::addColumn<QStringList>("entries");     // "rate=200": the sheet's entries that are filled
  QTest::addColumn<QStringList>("sheetLines");  // lines of the sheet checked; '.' as in inLocale
  QTest::addColumn<QStringList>("tableLines");
  const QStringList widthsAndCvs{"Alternado Direito | 4 | 0.99",  "Alternado Direito | 2.5 | 0",
                                 "Alternado Esquerdo | 7.5 | 1.98", "Alternado Esquerdo | 4 | 1",
                                 "Alternado Esquerdo | 2.5 | 0.6",  "Contínuo | 7.5 | 1.67",
                                 "Contínuo | 4 | 1.15"};
  // An empty sheet: a dash for each entry, the day of the report for the
  // test's, and the widths without rates.
  QTest::newRow("empty sheet") << "pt_BR" << true << QStringList()
                               << QStringList{"Distribuidor: | –",
                                              "Produto: | –",
                                              "Produto nitrogenado: | Não",
                                              "Dose regulada (kg/ha): | –",
                                              "Largura pretendida (m): | –",
                                              "Velocidade (km/h): | –",
                                              "Regulagem (discos, comporta, TDP): | –",
                                              "Vento: | –",
                                              "Local: | –",
                                              "Data do ensaio: | 14/03/2025",
                                              "Responsável: | –",
                                              "Comprimento do coletor (cm): | –",
                                              "Área do coletor: | Não calculada: falta o comprimento do coletor."}
                               << widthsAndCvs;
  // A set rate means nothing without the area.
  QTest::newRow("set rate, no tray length")
      << "en_US" << true << QStringList{"rate=200"}
      << QStringList{"Dose regulada (kg/ha): | 200",
                     "Área do coletor: | Não calculada: falta o comprimento do coletor."}
      << widthsAndCvs;
  QTest::newRow("tray length, no set rate")
      << "pt_BR" << true << QStringList{"trayLength=40"}
      << QStringList{"Dose regulada (kg/ha): | –", "Comprimento do coletor (cm): | 40", "Área do coletor: | 0.2 m²"}
      << QStringList{"Alternado Direito | 4 | 0.99 | 467.5",    "Alternado Direito | 2.5 | 0 | 740",
                     "Alternado Esquerdo | 7.5 | 1.98 | 256",   "Alternado Esquerdo | 4 | 1 | 462.5",
                     "Alternado Esquerdo | 2.5 | 0.6 | 748",    "Contínuo | 7.5 | 1.67 | 248",
                     "Contínuo | 4 | 1.15 | 465"};
  QTest::newRow("no suggested width") << "pt_BR" << false << QStringList{"rate=200", "trayLength=50"}
                                      << QStringList{"Área do coletor: | 0.25 m²"}
                                      << QStringList{"Nenhuma largura sugerida dentro do limite de CV."};
  // Numbers typed with the other mark, as a test file of another locale
  // brings them, are written in the user's; a date typed in the file's form
  // is the user's too.
  for (const char *locale : {"pt_BR", "en_US"})
    QTest::newRow(qPrintable(QStringLiteral("other mark, %1").arg(locale)))
        << locale << true
        << QStringList{locale == QLatin1String("pt_BR") ? "speed=8.5" : "speed=8,5", "trayLength=33.3",
                       "testDate=2025-03-10"}
        << QStringList{"Velocidade (km/h): | 8.5", "Comprimento do coletor (cm): | 33.3",
                       "Área do coletor: | 0.1665 m²",
                       locale == QLatin1String("pt_BR") ? "Data do ensaio: | 10/03/2025"
                                                        : "Data do ensaio: | 3/10/2025"}
        << QStringList{"Alternado Direito | 4 | 0.99 | 561.56", "Alternado Direito | 2.5 | 0 | 888.89",
                       "Alternado Esquerdo | 7.5 | 1.98 | 307.51", "Alternado Esquerdo | 4 | 1 | 555.56",
                       "Alternado Esquerdo | 2.5 | 0.6 | 898.5", "Contínuo | 7.5 | 1.67 | 297.9",
                       "Contínuo | 4 | 1.15 | 558.56"};
}

void TestReportRecordSheet::missingParts() {
  QFETCH(QString, locale);
  QFETCH(bool, widthsSuggested);
  QFETCH(QStringList, entries);
  QFETCH(QStringList, sheetLines);
  QFETCH(QStringList, tableLines);
  test::LocaleGuard guard(locale);
  TestFile file = widthsSuggested ? thirtyByThree() : evenFiveTrays();
  const std::map<QString, QString RecordSheet::*> members{{"rate", &RecordSheet::rate},
                                                          {"speed", &RecordSheet::speed},
                                                          {"trayLength", &RecordSheet::trayLength},
                                                          {"testDate", &RecordSheet::testDate}};
  for (const QString &entry : entries) file.sheet.*members.at(entry.section('=', 0, 0)) = entry.section('=', 1);
  const QStringList lines = pageLines(filledReport(file), kSheetPage);
  const QStringList sheet = ::sheetLines(lines);
  for (const QString &expected : inLocale(sheetLines))
    QVERIFY2(sheet.contains(expected), qPrintable(expected + "\n" + sheet.join('\n')));
  // The robustness and the repetitions' CVs, the last two columns, are
  // tst_report_figures' part.
  QStringList rates = ::tableLines(lines);
  for (QString &line : rates) {
    QStringList cells = line.split(QStringLiteral(" | "));
    if (cells.size() >= 5) cells.resize(cells.size() - 2);
    line = cells.join(QStringLiteral(" | "));
  }
  QCOMPARE(rates, inLocale(tableLines));
}

namespace {

QString describe(const test::PdfWord &w) {
  return QStringLiteral("%1 at (%2, %3) - (%4, %5) mm")
      .arg(w.text)
      .arg(w.box.left(), 0, 'f', 2)
      .arg(w.box.top(), 0, 'f', 2)
      .arg(w.box.right(), 0, 'f', 2)
      .arg(w.box.bottom(), 0, 'f', 2);
}

}  // namespace

// Long texts typed on the sheet print inside their boxes, at 7 pt at the
// least, whatever their length: cut with "…" when they cannot fit.
void TestReportRecordSheet::longTextsStayInsideTheirBoxes() {
  if (!test::havePoppler()) QSKIP("poppler-utils not installed");
  test::LocaleGuard guard(QStringLiteral("pt_BR"));
  TestFile file = thirtyByThree();
  file.sheet = fullSheet();
  file.sheet.spreader =
      QStringLiteral("Distribuidor centrífugo de dois discos Jan Lancer Inox 1500 com kit de taxa variável");
  file.sheet.product = QStringLiteral("x").repeated(300);
  file.sheet.settings =
      QStringLiteral("Discos de 24 pás, comporta na posição 12, TDP a 540 rpm, palhetas invertidas. ").repeated(25);
  file.sheet.place = QStringLiteral("Fazenda Boa Esperança, talhão 14, Passo Fundo (RS)");
  Report report = filledReport(file);
  keepPictures(report, QStringLiteral("ficha_longa"));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
  QVERIFY(report.writePdf(pdf));
  const char *const boxes[] = {"Memo_Distribuidor", "Memo_Produto", "Memo_Regulagem", "Memo_Local"};
  for (const char *name : boxes) report.setText(QString::fromLatin1(name), QString());
  const QString blankPdf = dir.filePath(QStringLiteral("sem_textos.pdf"));
  QVERIFY(report.writePdf(blankPdf));

  const QList<test::PdfWord> blank = test::pdfWords(blankPdf, 5);
  const auto label = std::find_if(blank.cbegin(), blank.cend(),
                                  [](const test::PdfWord &w) { return w.text == QStringLiteral("Distribuidor:"); });
  QVERIFY(label != blank.cend());
  const double fullHeight = label->box.height();  // 12 pt
  int added = 0;
  for (const test::PdfWord &w : test::pdfWords(pdf, 5)) {
    const bool fixed = std::any_of(blank.cbegin(), blank.cend(), [&](const test::PdfWord &b) {
      return b.text == w.text && qAbs(b.box.x() - w.box.x()) < 0.05 && qAbs(b.box.y() - w.box.y()) < 0.05;
    });
    if (fixed) continue;
    ++added;
    const bool inside = std::any_of(std::begin(boxes), std::end(boxes), [&](const char *name) {
      return report.findObject(QString::fromLatin1(name))->rect.adjusted(-0.1, -0.1, 0.1, 0.1).contains(w.box);
    });
    QVERIFY2(inside, qPrintable(describe(w)));
    QVERIFY2(w.box.height() >= fullHeight * 7 / 12 - 0.05, qPrintable(describe(w)));
  }
  QVERIFY(added > 20);
  QVERIFY(test::pdfText(pdf, 5).contains(QStringLiteral("…")));
}

QTEST_MAIN(TestReportRecordSheet)
#include "tst_report_record_sheet.moc"
