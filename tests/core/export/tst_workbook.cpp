// The workbook of a test as a spreadsheet program reads it back: its sheets
// and titles, numbers that are numbers with the program's decimals whatever
// the locale (also the C library's, which Qt takes from the environment),
// texts with their accents, and a failure that leaves nothing behind.

#include "core/analysis/application_rate.h"
#include "core/app/numbers.h"
#include "core/charts/chart_data.h"
#include "core/export/workbook.h"
#include "core/setup/tray_summary.h"
#include "full_disk.h"
#include "kov_test_support.h"
#include "xlsx_reading.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace kov;
using test::XlsxBook;
using test::XlsxCell;

namespace {

bool g_ownMounts = false;

// A test of 30 trays of 50 cm and 3 repetitions, its masses written in the
// locale; with the record sheet, the tray's length gives the rates.
TestFile fieldTest(bool withSheet, const QLocale &locale = QLocale()) {
  TestFile file;
  file.test.setup = {"30", "3", "1", "50"};
  file.test.masses = MassGrid(30, 3);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 30; ++c) {
      const double mass = 20 + 15 * std::sin(M_PI * c / 31) + ((c * 7 + r * 3) % 5) * 0.37;
      file.test.masses.setText(r, c, formatGeneral(roundTo(mass, 2), locale));
    }
  if (!withSheet) return file;
  file.test.name = QStringLiteral("Ensaio de Ureia — São João");
  file.test.notes = QStringLiteral("Vento fraco; coletores nº 3 e 4 trocados");
  RecordSheet &s = file.sheet;
  s.spreader = QStringLiteral("Jan Lancer Ação");
  s.product = QStringLiteral("Ureia granulada");
  s.nitrogenBased = true;
  s.rate = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("200,5") : QStringLiteral("200.5");
  s.intendedWidth = QStringLiteral("24");
  s.speed = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("8,5") : QStringLiteral("8.5");
  s.settings = QStringLiteral("Discos 540 rpm, comporta nº 4");
  s.wind = QStringLiteral("Calmo");
  s.place = QStringLiteral("Fazenda Três Irmãos, Cristalina");
  s.testDate = QStringLiteral("2025-03-14");
  s.operatorName = QStringLiteral("Conceição Araújo");
  s.trayLength = QStringLiteral("50");
  return file;
}

const CvLimitSetting kLimit{QStringLiteral("15"), true};

// A cell as a line of a comparison shows it: a number with its format, a
// text in quotes, or "-" for an empty cell.
QString shown(const std::optional<XlsxCell> &cell) {
  if (!cell) return QStringLiteral("-");
  if (cell->isNumber) return QString::number(cell->number, 'g', 15) + QStringLiteral(" [") + cell->format + ']';
  return '"' + cell->text + '"';
}

QString number(double value, const QString &format = QStringLiteral("General")) {
  return QString::number(value, 'g', 15) + QStringLiteral(" [") + format + ']';
}

QString text(const QString &value) { return '"' + value + '"'; }

// The cells of one row, `columns` wide, as shown().
QStringList row(const XlsxBook &book, const QString &sheet, int r, int columns) {
  QStringList cells;
  for (int c = 0; c < columns; ++c) cells << shown(book.cell(sheet, r, c));
  return cells;
}

// The numbers a workbook holds are written with 16 digits: equal to a
// program's double to the last one or two bits.
QStringList rounded(QStringList cells) {
  for (QString &cell : cells) {
    const qsizetype space = cell.indexOf(QLatin1String(" ["));
    bool ok = false;
    const double value = cell.left(space).toDouble(&ok);
    if (space > 0 && ok) cell = QString::number(value, 'g', 12) + cell.mid(space);
  }
  return cells;
}

// The C library's number form set to a locale's while alive; inactive when
// the system lacks the locale.
class CNumberLocale {
 public:
  explicit CNumberLocale(const char *name) {
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    m_previous = previous ? previous : "C";
    m_active = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~CNumberLocale() { std::setlocale(LC_NUMERIC, m_previous.constData()); }
  bool active() const { return m_active; }

 private:
  QByteArray m_previous;
  bool m_active = false;
};

// `dir` mounted read-only over itself while alive, in this test's own mount
// namespace (made in main, before any thread).
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const QString &dir) : m_dir(QFile::encodeName(dir)) {
    m_active = ::mount(m_dir.constData(), m_dir.constData(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, m_dir.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyMount() { ::umount2(m_dir.constData(), MNT_DETACH); }
  bool active() const { return m_active; }

 private:
  QByteArray m_dir;
  bool m_active = false;
};

QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestWorkbook : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QVERIFY2(!QStandardPaths::findExecutable("unzip").isEmpty(), "unzip is missing (scripts/deps.sh)"); }
  void init() { m_locale = std::make_unique<test::LocaleGuard>("pt_BR"); }
  void cleanup() { m_locale.reset(); }
  void sheetsAndTitles_data();
  void sheetsAndTitles();
  void numbersAsTheProgramShowsThem_data();
  void numbersAsTheProgramShowsThem();
  void failureLeavesNothingBehind_data();
  void failureLeavesNothingBehind();

 private:
  std::unique_ptr<test::LocaleGuard> m_locale;
};

void TestWorkbook::sheetsAndTitles_data() {
  QTest::addColumn<bool>("withSheet");
  QTest::newRow("with the record sheet") << true;
  QTest::newRow("without one") << false;
}

// The sheets in order, each with its titles in a frozen first row and its
// columns as wide as their titles; the setup and the record sheet under the
// window's captions, texts with their accents; the document's title, author
// and program.
void TestWorkbook::sheetsAndTitles() {
  QFETCH(bool, withSheet);
  const TestFile file = fieldTest(withSheet);
  const Analysis analysis = analyse(file.test, kLimit);
  QTemporaryDir dir;
  const QString path = dir.filePath("Ensaio de ureia.xlsx");
  const std::optional<QString> error = writeWorkbook(path, file, analysis, "/campo/Safra 2025.kovantel");
  QVERIFY2(!error, qPrintable(error.value_or(QString())));
  const XlsxBook book(path);

  const QMap<QString, QStringList> titles{
      {"Ensaio", {"Campo", "Valor"}},
      {"Massas", {"Coletor", "Posição (m)", "Repetição 1", "Repetição 2", "Repetição 3", "Média", "Total"}},
      {"Resultados", {"Coletor", "Largura de Aplicação", "Alt. Direito", "Alt. Esquerdo", "Contínuo", "Peso"}},
      {"Larguras", {"Percurso", "1ª largura (m)", "CV na 1ª (%)", "2ª largura (m)", "CV na 2ª (%)", "3ª largura (m)",
                    "CV na 3ª (%)", "Limite de CV (%)"}},
      {"Perfil", {"Coletor", "Posição (m)", "Massa média (g)", "Repetição 1 (g)", "Repetição 2 (g)", "Repetição 3 (g)"}},
      {"Doses", {"Largura de Aplicação (m)", "Alt. Direito (kg/ha)", "Alt. Esquerdo (kg/ha)", "Contínuo (kg/ha)", "",
                 "Percurso", "Ordem", "Largura (m)", "CV (%)", "Dose aplicada (kg/ha)", "Desvio da dose regulada (%)",
                 "Entre 90 e 110 %"}}};
  QStringList sheets{"Ensaio", "Massas", "Resultados", "Larguras", "Perfil"};
  if (withSheet) sheets << "Doses";  // only with the tray's length
  QCOMPARE(book.sheetNames(), sheets);
  for (const QString &sheet : sheets) {
    const QStringList expected = titles.value(sheet);
    QCOMPARE(book.rowTexts(sheet, 1, int(expected.size())), expected);
    QVERIFY2(book.firstRowFrozen(sheet), qPrintable(sheet));
    for (int c = 0; c < expected.size(); ++c)
      QVERIFY2(book.columnWidth(sheet, c) >= expected[c].size(), qPrintable(sheet + ": " + expected[c]));
  }

  QStringList ensaio;
  for (int r = 2; r <= book.lastRow("Ensaio"); ++r) ensaio << row(book, "Ensaio", r, 2).join(" | ");
  const QStringList setup{text("Coletores") + " | " + number(30), text("Repetições") + " | " + number(3),
                          text("Passadas") + " | " + number(1), text("Largura do coletor (cm)") + " | " + number(50)};
  if (!withSheet) {
    const QStringList bare = QStringList{"\"Nome\" | -"} + setup + QStringList{"\"Observação\" | -"};
    QCOMPARE(ensaio, bare);
    QVERIFY2(book.coreProperties().contains("<dc:title>Safra 2025</dc:title>"), qPrintable(book.coreProperties()));
    return;
  }
  // 14 March 2025 is day 45730 of a spreadsheet's calendar.
  const QStringList filled = QStringList{"\"Nome\" | \"Ensaio de Ureia — São João\""} + setup +
                       QStringList{"\"Observação\" | \"Vento fraco; coletores nº 3 e 4 trocados\"",
                                   "\"Distribuidor\" | \"Jan Lancer Ação\"",
                                   "\"Produto\" | \"Ureia granulada\"",
                                   "\"Produto nitrogenado\" | \"Sim\"",
                                   "\"Dose regulada (kg/ha)\" | " + number(200.5),
                                   "\"Largura pretendida (m)\" | " + number(24),
                                   "\"Velocidade (km/h)\" | " + number(8.5),
                                   "\"Comprimento do coletor (cm)\" | " + number(50),
                                   "\"Regulagem (discos, comporta, TDP)\" | \"Discos 540 rpm, comporta nº 4\"",
                                   "\"Vento\" | \"Calmo\"",
                                   "\"Local\" | \"Fazenda Três Irmãos, Cristalina\"",
                                   "\"Data do ensaio\" | " + number(45730, "dd/mm/yyyy"),
                                   "\"Responsável\" | \"Conceição Araújo\""};
  QCOMPARE(ensaio, filled);
  const QString core = book.coreProperties();
  QVERIFY2(core.contains("<dc:title>Ensaio de Ureia — São João</dc:title>"), qPrintable(core));
  QVERIFY2(core.contains("<dc:creator>Conceição Araújo</dc:creator>"), qPrintable(core));
  QVERIFY2(core.contains("<dc:description>Kovantel4_Desktop 4.0</dc:description>"), qPrintable(core));
  QVERIFY2(book.customProperties().contains("name=\"Programa\"><vt:lpwstr>Kovantel4_Desktop 4.0</vt:lpwstr>"),
           qPrintable(book.customProperties()));
}

void TestWorkbook::numbersAsTheProgramShowsThem_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QByteArray>("cLocale");  // the C library's, as Qt sets it from the environment
  QTest::newRow("comma") << "pt_BR" << QByteArray("pt_BR.UTF-8");
  QTest::newRow("point") << "en_US" << QByteArray("C.UTF-8");
}

// Every figure is the one the program shows, as a number, with the decimals
// of its rounding as the cell's format: the results table's cells, the data
// grid's masses and its "Média" and "Total", the profile chart's bars at the
// chart's positions, the best widths under the limit, and the rates.
void TestWorkbook::numbersAsTheProgramShowsThem() {
  QFETCH(QString, locale);
  QFETCH(QByteArray, cLocale);
  const test::LocaleGuard inLocale(locale);
  const CNumberLocale cNumbers(cLocale.constData());
  if (!cNumbers.active()) QSKIP(qPrintable("the system lacks the locale " + cLocale + " (scripts/deps.sh makes it)"));
  const TestFile file = fieldTest(true);
  const Analysis analysis = analyse(file.test, kLimit);
  QTemporaryDir dir;
  const QString path = dir.filePath("planilha.xlsx");
  const std::optional<QString> error = writeWorkbook(path, file, analysis);
  QVERIFY2(!error, qPrintable(error.value_or(QString())));
  const XlsxBook book(path);
  const QString cv = QStringLiteral("0.00");

  const QVector<ResultRow> rows = resultRows(analysis);
  QCOMPARE(rows.size(), 30);
  const SeriesData bars = profileSeries(rows);
  QCOMPARE(book.lastRow("Resultados"), 31);
  for (int i = 0; i < 30; ++i) {
    const ResultRow &r = rows[i];
    QCOMPARE(rounded(row(book, "Resultados", i + 2, 6)),
             rounded({number(r.coletor), number(r.largura), number(r.altDir, cv), number(r.altEsq, cv),
                      number(r.continuo, cv), number(r.peso, cv)}));
    QStringList masses{number(i + 1), number(bars.x[i])};
    QStringList texts;
    for (int rep = 1; rep <= 3; ++rep) {
      texts << file.test.masses.text(rep, i + 1);
      masses << number(*parseNumber(texts.last()));
    }
    const TraySummary figures = summariseTray(texts, SetupParameter{"1", 1}, kNoFigures);
    masses << number(*parseNumber(figures.mean), cv) << number(*parseNumber(figures.total), cv);
    QCOMPARE(rounded(row(book, "Massas", i + 2, 7)), rounded(masses));
    QStringList profile{number(i + 1), number(bars.x[i]), number(bars.y[i], cv)};
    for (int rep = 0; rep < 3; ++rep) profile << number(roundTo(analysis.repetitionProfiles[rep][i + 1], 2), cv);
    QCOMPARE(rounded(row(book, "Perfil", i + 2, 6)), rounded(profile));
  }

  // The best widths as the selection found them, with the table's CV there.
  QStringList widths[3];
  for (int p = 0; p < 3; ++p) widths[p] = QStringList(7, QStringLiteral("-"));
  for (const BestWidthFind &find : analysis.selection.finds) {
    const int p = patternIndex(find.pattern);
    widths[p][2 * find.rank - 1] = number(find.width);
    widths[p][2 * find.rank] = number(analysis.curves.cv[p][analysis.tableIndexOf(find.width)], cv);
  }
  QVERIFY(analysis.selection.finds.size() >= 3);
  const QStringList names{"\"Alternado Direito\"", "\"Alternado Esquerdo\"", "\"Contínuo\""};
  for (int p = 0; p < 3; ++p) {
    widths[p][0] = names[p];
    QCOMPARE(rounded(row(book, "Larguras", p + 2, 8)), rounded(widths[p] + QStringList{number(15)}));
  }

  // 50 × 50 cm trays: the rates against width, then each suggested width's
  // rate against the 200,5 kg/ha set.
  const RateCurves curves = rateCurves(analysis, 0.25);
  for (int i = 0; i < 30; ++i)
    QCOMPARE(rounded(row(book, "Doses", i + 2, 4)),
             rounded({number(curves.largura[i]), number(roundTo(curves.rate[0][i], 2), cv),
                      number(roundTo(curves.rate[1][i], 2), cv), number(roundTo(curves.rate[2][i], 2), cv)}));
  const QVector<SuggestedWidthRate> suggested = suggestedWidthRates(analysis, 0.25, 200.5);
  QCOMPARE(suggested.size(), analysis.selection.finds.size());
  for (int i = 0; i < suggested.size(); ++i) {
    const SuggestedWidthRate &s = suggested[i];
    QStringList cells = row(book, "Doses", i + 2, 12).mid(5);
    QCOMPARE(rounded(cells), rounded({names[patternIndex(s.pattern)], number(s.rank), number(s.width), number(s.cv, cv),
                                      number(roundTo(s.rate, 2), cv), number(roundTo(*s.deviation, 1), "0.0"),
                                      s.withinTolerance ? "\"Sim\"" : "\"Não\""}));
  }
  QCOMPARE(shown(book.cell("Doses", int(suggested.size()) + 2, 5)), QStringLiteral("-"));
}

void TestWorkbook::failureLeavesNothingBehind_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("a folder that is a file") << "file";
  QTest::newRow("a folder that is missing") << "missing";
  QTest::newRow("a read-only folder") << "read-only";
  QTest::newRow("a full disk") << "full";
}

// A workbook that cannot be written is told in the exports' words; an old
// workbook stays as it was, and no temporary file is left, neither beside it
// nor in the temporary folder.
void TestWorkbook::failureLeavesNothingBehind() {
  QFETCH(QString, where);
  const TestFile file = fieldTest(true);
  const Analysis analysis = analyse(file.test, kLimit);
  QTemporaryDir dir;
  QTemporaryDir temporary;
  const QByteArray previousTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temporary.path()));
  const auto restore = qScopeGuard([&] { qputenv("TMPDIR", previousTemp); });

  QString folder = dir.path();
  if (where == "file") {
    QFile plain(dir.filePath("pasta"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    folder = plain.fileName();
  } else if (where == "missing") {
    folder = dir.filePath("sem pasta");
  }
  const QString path = folder + "/Ensaio.xlsx";
  const QByteArray old = "planilha anterior";
  if (where == "read-only" || where == "full") {
    QFile previous(path);
    QVERIFY(previous.open(QIODevice::WriteOnly) && previous.write(old) == old.size());
  }
  const QStringList before = entriesOf(dir.path());

  std::optional<QString> error;
  if (where == "read-only") {
    if (!g_ownMounts) QSKIP("no mount namespace of its own (needs root)");
    const ReadOnlyMount readOnly(dir.path());
    QVERIFY(readOnly.active());
    error = writeWorkbook(path, file, analysis);
  } else if (where == "full") {
    const test::FullDisk full(4 * 1024);
    QVERIFY(full.active());
    error = writeWorkbook(path, file, analysis);
  } else {
    error = writeWorkbook(path, file, analysis);
  }
  QVERIFY(error);
  const QString start = QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(path);
  QVERIFY2(error->startsWith(start), qPrintable(*error));
  if (where != "full")
    QCOMPARE(error->section('\n', 0, 0), start + ". Verifique se a pasta existe e permite gravação e se o arquivo "
                                                  "não está aberto em outro programa.");
  QCOMPARE(entriesOf(dir.path()), before);
  if (where == "read-only" || where == "full") {
    QFile previous(path);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), old);
  }
  QCOMPARE(entriesOf(temporary.path()), QStringList());
}

// A mount namespace of the test's own, for the read-only folder, made before
// any thread starts (a thread keeps the namespace it was started in).
int main(int argc, char **argv) {
  g_ownMounts = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  QCoreApplication app(argc, argv);
  // As the program names itself (nameApplication).
  QCoreApplication::setApplicationName(QStringLiteral("Kovantel4_Desktop"));
  QCoreApplication::setApplicationVersion(QStringLiteral("4.0"));
  TestWorkbook test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_workbook.moc"
