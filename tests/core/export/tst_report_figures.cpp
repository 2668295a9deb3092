// The figures the report gives beyond the CV: how the mass split between the
// sides (page 4's sentence under the driving pattern, page 5's sheet), the
// stretches of widths under 20, 15 and 10 % (page 4), and the robustness and
// the repetitions' CVs at each suggested width (page 5), each against a
// computation of its own here.

#include "core/app/numbers.h"
#include "kov_test_support.h"
#include "pdf_reading.h"
#include "report_pages.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kov;
using namespace kov::test;

// masses[r - 1][c - 1]: repetition r, tray c.
using Masses = std::vector<std::vector<double>>;
Q_DECLARE_METATYPE(Masses)

namespace {

// A test of one pass over trays of 50 cm.
TestFile testOf(const Masses &masses) {
  const int R = int(masses.size());
  const int N = int(masses.front().size());
  TestFile file;
  file.test.setup = {formatGeneral(N), formatGeneral(R), QStringLiteral("1"), QStringLiteral("50")};
  file.test.masses = MassGrid(N, R);
  for (int r = 1; r <= R; ++r)
    for (int c = 1; c <= N; ++c) file.test.masses.setText(r, c, formatGeneral(masses[size_t(r - 1)][size_t(c - 1)]));
  return file;
}

// N trays: a triangle rising by 0,3 g a tray to the middle, 0,6 g more on the
// last twelve, so the right side gets more; up to three repetitions that
// differ unevenly from tray to tray. Two decimals, as typed.
Masses heavierRight(int N, int R) {
  Masses masses(size_t(R), std::vector<double>(size_t(N), 0.0));
  for (int c = 1; c <= N; ++c) {
    const double base = 0.3 * std::min(c, N + 1 - c) + (c > N - 12 ? 0.6 : 0.0);
    const double factors[] = {1.0, 1.0 + 0.04 * (c % 4 - 1.5), 0.95 + ((c % 3) == 0 ? 0.1 : 0.0)};
    for (int r = 0; r < R; ++r) masses[size_t(r)][size_t(c - 1)] = roundTo(base * factors[r], 2);
  }
  return masses;
}

Masses mirrored(Masses masses) {
  for (std::vector<double> &repetition : masses) std::reverse(repetition.begin(), repetition.end());
  return masses;
}

// Every fourth tray gets five times the others' mass: the CV of the
// continuous pattern drops under each limit at one width after another.
Masses comb(int N) {
  Masses masses(1, std::vector<double>(size_t(N), 0.0));
  for (int c = 1; c <= N; ++c) masses[0][size_t(c - 1)] = c % 4 == 0 ? 5 : 1;
  return masses;
}

// The balance worked out from the masses: the share of the mass on each side
// of the middle of the row of trays (an odd row's middle tray half to each),
// and the mean position of the mass, in m to the right of the middle.
struct Balance {
  double left = 0, right = 0, centre = 0;
};
Balance balanceByHand(const Masses &masses) {
  const int N = int(masses.front().size());
  const double middle = (N + 1) / 2.0;
  double left = 0, right = 0, moment = 0;
  for (const std::vector<double> &repetition : masses) {
    for (int c = 1; c <= N; ++c) {
      const double m = repetition[size_t(c - 1)];
      if (c < middle) left += m;
      else if (c > middle) right += m;
      else {
        left += m / 2;
        right += m / 2;
      }
      moment += (c - middle) * 0.5 * m;  // 50 cm trays
    }
  }
  const double total = left + right;
  return {left / total * 100, right / total * 100, moment / total};
}

QString fixed(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

// What page 4 says under the text on the driving pattern, and what page 5's
// sheet gives as the profile's balance.
QString expectedSentence(const Balance &b) {
  const QString centre = qRound(b.centre * 100) == 0
                             ? QStringLiteral("coincide com o centro")
                             : QStringLiteral("está a %1 m %2")
                                   .arg(fixed(std::fabs(b.centre), 2), b.centre > 0 ? "à direita" : "à esquerda");
  return QStringLiteral(
             "Neste ensaio, %1 % da massa coletada ficou à esquerda do centro e %2 % à direita; o centro de massa %3.")
      .arg(fixed(b.left, 1), fixed(b.right, 1), centre);
}
QString expectedSheetLine(const Balance &b) {
  const QString centre = qRound(b.centre * 100) == 0
                             ? QStringLiteral("no centro")
                             : QStringLiteral("%1 m %2").arg(fixed(std::fabs(b.centre), 2),
                                                             b.centre > 0 ? "à direita" : "à esquerda");
  return QStringLiteral("Equilíbrio do perfil: | Esquerda %1 % · Direita %2 %\nCentro de massa: %3")
      .arg(fixed(b.left, 1), fixed(b.right, 1), centre);
}

const QString kSentenceStart = QStringLiteral("Neste ensaio, ");
const QString kStretchHeader = QStringLiteral("Larguras | A. Direito | A. Esquerdo | Contínuo");

// The lines of page 4's table of stretches, header included.
QStringList stretchLines(const QStringList &lines) {
  const int header = int(lines.indexOf(kStretchHeader));
  return header < 0 ? QStringList{QStringLiteral("<no table>")} : lines.mid(header, 4);
}

// The CV of the results table (as its cell reads) in a pattern's column.
double tableCv(const OverlapRow &row, Pattern pattern) {
  return parseNumber(row.texts[2 + patternIndex(pattern)]).value_or(std::nan(""));
}

QString patternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::AltDireito: return QStringLiteral("Alternado Direito");
    case Pattern::AltEsquerdo: return QStringLiteral("Alternado Esquerdo");
    case Pattern::Continuo: break;
  }
  return QStringLiteral("Contínuo");
}

QString describe(const PdfWord &w) {
  return QStringLiteral("%1 at (%2, %3) - (%4, %5) mm")
      .arg(w.text)
      .arg(w.box.left(), 0, 'f', 2)
      .arg(w.box.top(), 0, 'f', 2)
      .arg(w.box.right(), 0, 'f', 2)
      .arg(w.box.bottom(), 0, 'f', 2);
}

}  // namespace

class TestReportFigures : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void balance_data();
  void balance();
  void stretchesUnderEachLimit_data();
  void stretchesUnderEachLimit();
  void robustnessAndRepetitions_data();
  void robustnessAndRepetitions();
  void profileWithoutMass();
  void figuresStayInsideTheirBoxes_data();
  void figuresStayInsideTheirBoxes();
};

void TestReportFigures::balance_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<Masses>("masses");
  QTest::addColumn<QString>("sentence");  // '.' as in inLocale
  for (const char *locale : {"pt_BR", "en_US"}) {
    // Trays 1 to 15 caught 107,76 g of the 236,24 g; the moment about the
    // middle is 96,81 g·m.
    QTest::newRow(qPrintable(QStringLiteral("30 × 3, heavier right, %1").arg(locale)))
        << locale << heavierRight(30, 3)
        << "Neste ensaio, 45.6 % da massa coletada ficou à esquerda do centro e 54.4 % à direita; o centro de "
           "massa está a 0.41 m à direita.";
    // Tray 16 in the middle, half of its 9,31 g to each side: 76,895 g of
    // 167,99 g on the left; the moment about the middle is 68,55 g·m.
    QTest::newRow(qPrintable(QStringLiteral("31 × 2, heavier right, %1").arg(locale)))
        << locale << heavierRight(31, 2)
        << "Neste ensaio, 45.8 % da massa coletada ficou à esquerda do centro e 54.2 % à direita; o centro de "
           "massa está a 0.41 m à direita.";
    QTest::newRow(qPrintable(QStringLiteral("30 × 3, heavier left, %1").arg(locale)))
        << locale << mirrored(heavierRight(30, 3))
        << "Neste ensaio, 54.4 % da massa coletada ficou à esquerda do centro e 45.6 % à direita; o centro de "
           "massa está a 0.41 m à esquerda.";
    QTest::newRow(qPrintable(QStringLiteral("symmetric, %1").arg(locale)))
        << locale << Masses{{1, 2, 3, 2, 1}}
        << "Neste ensaio, 50.0 % da massa coletada ficou à esquerda do centro e 50.0 % à direita; o centro de "
           "massa coincide com o centro.";
  }
}

// The sentence under the text on the driving pattern and the sheet's line
// give the shares and the centre of mass worked out from the masses.
void TestReportFigures::balance() {
  QFETCH(QString, locale);
  QFETCH(Masses, masses);
  QFETCH(QString, sentence);
  LocaleGuard guard(locale);
  const Balance byHand = balanceByHand(masses);
  QCOMPARE(expectedSentence(byHand), inLocale(sentence));

  const Report report = filledReport(testOf(masses));
  const QStringList page4 = pageLines(report, kInterpretationPage);
  QCOMPARE(page4.filter(kSentenceStart), QStringList{expectedSentence(byHand)});
  // It follows the text on the driving pattern, which reads as before.
  const auto text = std::find_if(page4.cbegin(), page4.cend(), [](const QString &line) {
    return line.startsWith(QStringLiteral("Para determinação do sistema de percurso"));
  });
  QVERIFY(text != page4.cend() && text + 1 != page4.cend());
  QCOMPARE(*(text + 1), expectedSentence(byHand));
  QVERIFY(text->endsWith(QStringLiteral("o circuito contínuo pode dificultar o trabalho.")));
  QVERIFY(sheetLines(pageLines(report, kSheetPage)).contains(expectedSheetLine(byHand)));

  if (!havePoppler()) QSKIP("poppler-utils not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
  QVERIFY(report.writePdf(pdf));
  const QString page4Pdf = pdfText(pdf, 4);
  QVERIFY2(page4Pdf.contains(QStringLiteral("dificultar o trabalho. ") + expectedSentence(byHand) +
                             QStringLiteral(" Largura Efetiva de Trabalho")),
           qPrintable(page4Pdf));
  const QString sheetPdf = expectedSheetLine(byHand).replace(QStringLiteral(" |"), QString()).replace('\n', ' ');
  QVERIFY2(pdfText(pdf, 5).contains(sheetPdf), qPrintable(pdfText(pdf, 5)));
}

void TestReportFigures::stretchesUnderEachLimit_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<Masses>("masses");
  QTest::addColumn<QStringList>("table");  // '.' as in inLocale
  for (const char *locale : {"pt_BR", "en_US"}) {
    // The table's CVs of the heavier right test, from 0,5 m by 0,5 m, read
    // off the results table: A. Direito stays under 10 % up to 11 m
    // (11,5 m: 10,39; 12 m: 14,15; 12,5 m: 18,38; 13 m: 22,61); A. Esquerdo
    // goes above 10 % from 5,5 to 6,5 m (10,54, 10,58, 10,02) and comes back
    // under it at 7 m (7,84) up to 9,5 m (9,66; 10 m: 13,05; 10,5 m: 16,92;
    // 11 m: 21,01); Contínuo reaches 10,13 at 10,5 m, 13,64 at 11 m, 17,75
    // at 11,5 m and 21,89 at 12 m.
    QTest::newRow(qPrintable(QStringLiteral("30 × 3, heavier right, %1").arg(locale)))
        << locale << heavierRight(30, 3)
        << QStringList{kStretchHeader, "CV até 20 % | de 0.5 a 12.5 m | de 0.5 a 10.5 m | de 0.5 a 11.5 m",
                       "CV até 15 % | de 0.5 a 12 m | de 0.5 a 10 m | de 0.5 a 11 m",
                       "CV até 10 % | de 0.5 a 11 m | de 0.5 a 5 m; de 7 a 9.5 m | de 0.5 a 10 m"};
  }
}

// Page 4 lists, per pattern and limit, every stretch of the table's widths
// whose CV is at or under the limit.
void TestReportFigures::stretchesUnderEachLimit() {
  QFETCH(QString, locale);
  QFETCH(Masses, masses);
  QFETCH(QStringList, table);
  LocaleGuard guard(locale);
  const TestFile file = testOf(masses);
  const Report report = filledReport(file);
  QCOMPARE(stretchLines(pageLines(report, kInterpretationPage)), inLocale(table));
  keepPictures(report, QStringLiteral("trechos_") + QString::fromUtf8(QTest::currentDataTag()));
}

void TestReportFigures::robustnessAndRepetitions_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<Masses>("masses");
  QTest::addColumn<QString>("limit");  // empty: no limit
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("marked");
  for (const char *locale : {"pt_BR", "en_US"}) {
    // Three minima per pattern: nine rows, no limit to mark against.
    QTest::newRow(qPrintable(QStringLiteral("30 × 3, no limit, %1").arg(locale)))
        << locale << heavierRight(30, 3) << QString() << 9 << 0;
    // Under 2 %: A. Esquerdo's 7,5 m (1,78) sits among CVs up to 7,84.
    QTest::newRow(qPrintable(QStringLiteral("30 × 3, limit 2, %1").arg(locale)))
        << locale << heavierRight(30, 3) << "2" << 4 << 1;
  }
  // Contínuo's 7,5 m (4,62) has neighbours that bring the mean to 5,05.
  QTest::newRow("31 × 2, limit 5") << "pt_BR" << heavierRight(31, 2) << "5" << 9 << 1;
  // One repetition: no spread to give.
  QTest::newRow("one repetition") << "en_US" << heavierRight(30, 1) << QString() << 8 << 0;
}

// The robustness is the mean of the table's CVs within 10 % of the width,
// marked when above the limit that the width's own CV meets; the
// repetitions' CVs are those of each repetition's test alone.
void TestReportFigures::robustnessAndRepetitions() {
  QFETCH(QString, locale);
  QFETCH(Masses, masses);
  QFETCH(QString, limit);
  QFETCH(int, rows);
  QFETCH(int, marked);
  LocaleGuard guard(locale);
  const CvLimitSetting setting{limit, !limit.isEmpty()};
  const TestFile file = testOf(masses);
  const Analysis analysis = analyse(file.test, setting);
  // Each repetition analysed as a test of its own.
  std::vector<Analysis> alone;
  if (masses.size() > 1)
    for (const std::vector<double> &repetition : masses) alone.push_back(analyse(testOf({repetition}).test, {}));

  const Report report = filledReport(file, setting);
  const QStringList lines = pageLines(report, kSheetPage);
  const QStringList table = tableLines(lines);
  QCOMPARE(table.size(), rows);
  int marks = 0;
  for (const QString &line : table) {
    const QStringList cells = line.split(QStringLiteral(" | "));
    QVERIFY2(cells.size() == 5, qPrintable(line));  // no tray length: no rates
    const Pattern pattern = cells[0] == patternName(Pattern::AltDireito)    ? Pattern::AltDireito
                            : cells[0] == patternName(Pattern::AltEsquerdo) ? Pattern::AltEsquerdo
                                                                            : Pattern::Continuo;
    const double width = *parseNumber(cells[1]);
    const double cv = *parseNumber(cells[2]);
    double sum = 0;
    int count = 0;
    int at = -1;
    for (int w = 0; w < analysis.rows.size(); ++w) {
      const double largura = analysis.rows[w].largura;
      if (qFuzzyCompare(largura, width)) at = w;
      const double near = tableCv(analysis.rows[w], pattern);
      if (std::fabs(largura - width) <= 0.1 * width + 1e-9 && !std::isnan(near)) {
        sum += near;
        ++count;
      }
    }
    QVERIFY(at >= 0 && count > 0);
    const double robustness = roundTo(sum / count, 2);
    const bool over = !limit.isEmpty() && cv <= limit.toDouble() && sum / count > limit.toDouble();
    marks += over;
    QCOMPARE(cells[3], formatGeneral(robustness) + (over ? QStringLiteral(" *") : QString()));

    QString spread = QStringLiteral("–");
    if (!alone.empty()) {
      double lowest = INFINITY, highest = -INFINITY;
      for (const Analysis &repetition : alone) {
        const double own = tableCv(repetition.rows[at], pattern);
        lowest = std::min(lowest, own);
        highest = std::max(highest, own);
      }
      spread = QStringLiteral("%1 a %2").arg(formatGeneral(lowest), formatGeneral(highest));
    }
    QCOMPARE(cells[4], spread);
  }
  QCOMPARE(marks, marked);
  const QString footnote = QStringLiteral("* robustez acima do limite de CV, embora o CV da largura esteja dentro dele.");
  QCOMPARE(lines.last().endsWith(QStringLiteral("\n") + footnote), marks > 0);
  keepPictures(report, QStringLiteral("robustez_") + QString::fromUtf8(QTest::currentDataTag()));
}

// A test whose trays caught nothing: the report says the balance could not
// be measured, suggests no width and prints no "nan".
void TestReportFigures::profileWithoutMass() {
  LocaleGuard guard(QStringLiteral("pt_BR"));
  Masses masses(3, std::vector<double>(30, 0.0));
  TestFile file = testOf(masses);
  file.sheet.trayLength = QStringLiteral("50");
  file.sheet.rate = QStringLiteral("200");
  const Report report = filledReport(file, {QStringLiteral("20"), true});
  keepPictures(report, QStringLiteral("sem_massa"));
  const QStringList page4 = pageLines(report, kInterpretationPage);
  QCOMPARE(page4.filter(kSentenceStart),
           QStringList{"Neste ensaio, o equilíbrio do perfil entre a esquerda e a direita não pôde ser medido."});
  // The table's CV over a window of one tray is 0 whatever it caught; over
  // any wider one it is undefined (0 / 0), and under no limit.
  QCOMPARE(stretchLines(page4),
           (QStringList{kStretchHeader, "CV até 20 % | de 0,5 a 0,5 m | de 0,5 a 0,5 m | de 0,5 a 0,5 m",
                        "CV até 15 % | de 0,5 a 0,5 m | de 0,5 a 0,5 m | de 0,5 a 0,5 m",
                        "CV até 10 % | de 0,5 a 0,5 m | de 0,5 a 0,5 m | de 0,5 a 0,5 m"}));
  const QStringList page5 = pageLines(report, kSheetPage);
  QVERIFY(sheetLines(page5).contains(QStringLiteral("Equilíbrio do perfil: | –")));
  QCOMPARE(tableLines(page5), QStringList{"Nenhuma largura sugerida dentro do limite de CV."});
  for (int page = 0; page < report.pageCount(); ++page)
    for (const QString &line : pageLines(report, page))
      QVERIFY2(!line.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(line));

  if (!havePoppler()) QSKIP("poppler-utils not installed");
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
  QVERIFY(report.writePdf(pdf));
  for (int page = 1; page <= 5; ++page)
    QVERIFY2(!pdfText(pdf, page).contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(pdfText(pdf, page)));
}

void TestReportFigures::figuresStayInsideTheirBoxes_data() {
  QTest::addColumn<Masses>("masses");
  QTest::addColumn<QString>("limit");
  QTest::addColumn<bool>("cut");  // a text too long for its box ends with "…"
  QTest::newRow("nine suggested widths") << heavierRight(30, 3) << QString() << false;
  QTest::newRow("marked robustness") << heavierRight(30, 3) << "2" << false;
  QTest::newRow("heavier left") << mirrored(heavierRight(30, 3)) << QString() << false;
  // Four stretches in a cell of the continuous pattern.
  QTest::newRow("several stretches") << comb(30) << QString() << true;
}

// The figures print inside their boxes on pages 4 and 5 and meet no other
// text; page 4's other texts print where they did without them, and page
// 5's table fits the page at nine rows.
void TestReportFigures::figuresStayInsideTheirBoxes() {
  if (!havePoppler()) QSKIP("poppler-utils not installed");
  QFETCH(Masses, masses);
  QFETCH(QString, limit);
  QFETCH(bool, cut);
  LocaleGuard guard(QStringLiteral("pt_BR"));
  TestFile file = testOf(masses);
  file.sheet.trayLength = QStringLiteral("50");
  file.sheet.rate = QStringLiteral("200");
  Report report = filledReport(file, {limit, !limit.isEmpty()});
  keepPictures(report, QStringLiteral("caixas_") + QString::fromUtf8(QTest::currentDataTag()));
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
  QVERIFY(report.writePdf(pdf));

  // The objects that hold figures, emptied: what is left prints the same.
  QVector<ReportObject> figures;
  for (int page : {kInterpretationPage, kSheetPage})
    for (ReportObject &obj : report.pages()[page].objects) {
      const bool figure = obj.name == QLatin1String("Memo_Percurso_Ensaio") ||
                          obj.name.startsWith(QLatin1String("Memo_Trechos")) ||
                          obj.name.startsWith(QLatin1String("Memo_Sug_")) || obj.name == QLatin1String("Memo_Equilibrio");
      if (!figure || !obj.isText()) continue;
      figures << obj;
      obj.text.clear();
    }
  const QString blankPdf = dir.filePath(QStringLiteral("sem_valores.pdf"));
  QVERIFY(report.writePdf(blankPdf));

  bool anyCut = false;
  for (int page : {kInterpretationPage + 1, kSheetPage + 1}) {
    const QList<PdfWord> blank = pdfWords(blankPdf, page);
    const QList<PdfWord> words = pdfWords(pdf, page);
    int added = 0;
    for (const PdfWord &w : words) {
      // Inside the page's margins, and overlapping no other word.
      QVERIFY2(w.box.left() >= 10 && w.box.right() <= 199 && w.box.bottom() <= 291, qPrintable(describe(w)));
      for (const PdfWord &other : words)
        QVERIFY2(&other == &w || !w.box.adjusted(0.1, 0.1, -0.1, -0.1).intersects(other.box),
                 qPrintable(describe(w) + " meets " + describe(other)));
      const bool fixed = std::any_of(blank.cbegin(), blank.cend(), [&](const PdfWord &b) {
        return b.text == w.text && qAbs(b.box.x() - w.box.x()) < 0.05 && qAbs(b.box.y() - w.box.y()) < 0.05;
      });
      if (fixed) continue;
      ++added;
      anyCut = anyCut || w.text.contains(QStringLiteral("…"));
      const bool inside = std::any_of(figures.cbegin(), figures.cend(), [&](const ReportObject &obj) {
        return obj.rect.adjusted(-0.1, -0.1, 0.1, 0.1).contains(w.box);
      });
      QVERIFY2(inside, qPrintable(QStringLiteral("page %1: ").arg(page) + describe(w)));
    }
    QVERIFY(added > 10);
    QCOMPARE(words.size() - added, blank.size());
  }
  QCOMPARE(anyCut, cut);
}

QTEST_MAIN(TestReportFigures)
#include "tst_report_figures.moc"
