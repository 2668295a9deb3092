// The report in another language. The template's fixed texts are listed for
// the translators exactly as the template writes them, and the filled report
// shows each one translated, with the texts the program writes; a text of a
// template the user edited that no translation holds stays as written.

#include "core/analysis/analysis.h"
#include "core/app/numbers.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"
#include "core/export/report_texts.h"
#include "core/setup/test_file.h"
#include "kov_test_support.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

using namespace kov;

namespace {

const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

QString marked(const QString &source) { return kOpen + source + kClose; }

// A translation of every text lupdate finds, each reading "⟦source⟧": the
// template's texts only as listed, every text of the code.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char *context, const char *sourceText, const char *, int) const override {
    const QString source = QString::fromUtf8(sourceText);
    if (qstrcmp(context, "kov::report") == 0 && !m_listed.contains(source)) return QString();
    return marked(source);
  }

 private:
  const QStringList m_listed = reportTemplateTexts();
};

bool hasLetter(const QString &text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// A text that reads as words: two letters in a row, besides the units every
// language writes alike.
bool hasWords(const QString &text) {
  static const QRegularExpression units(QStringLiteral("\\b(kg/ha|CV)\\b"));
  static const QRegularExpression words(QStringLiteral("\\p{L}{2,}"));
  return QString(text).remove(units).contains(words);
}

// 30 trays of 50 cm, three repetitions: a triangle, the repetitions 0,1 g
// apart; the sheet gives the trays' length and a set rate.
TestFile triangleTest() {
  TestFile file;
  file.test.name = QStringLiteral("Fazenda Boa Vista");
  file.test.setup = {QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("50")};
  file.test.masses = MassGrid(30, 3);
  for (int c = 1; c <= 30; ++c) {
    const double base = 0.3 * std::min(c, 31 - c);
    for (int r = 1; r <= 3; ++r) file.test.masses.setText(r, c, formatGeneral(roundTo(base + 0.1 * (r - 2), 2)));
  }
  file.sheet.nitrogenBased = true;
  file.sheet.rate = QStringLiteral("200");
  file.sheet.trayLength = QStringLiteral("50");
  return file;
}

Report programTemplate() {
  Report report;
  if (!report.loadFromFile(defaultReportTemplateResource())) qFatal("no report template");
  return report;
}

}  // namespace

class TestReportTexts : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Dates in numbers, as a Brazilian locale writes them.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
  void cleanup() { QCoreApplication::removeTranslator(&m_translator); }
  void templateTextsAreListed();
  void filledReportIsTranslated();
  void editedTemplateKeepsItsOwnTexts();

 private:
  MarkingTranslator m_translator;
};

// Every text of the template's text and band objects that holds a letter,
// each once in the template's order: an edit of the template without the list
// (or of the list alone) fails here.
void TestReportTexts::templateTextsAreListed() {
  const Report report = programTemplate();
  QStringList inTemplate;
  for (const ReportPage &page : report.pages())
    for (const ReportObject &obj : page.objects)
      if ((obj.kind == ReportObject::Kind::Text || obj.kind == ReportObject::Kind::Band) && hasLetter(obj.text) &&
          !inTemplate.contains(obj.text))
        inTemplate << obj.text;
  const QStringList listed = reportTemplateTexts();
  QStringList unlisted, gone;
  for (const QString &t : inTemplate)
    if (!listed.contains(t)) unlisted << t;
  for (const QString &t : listed)
    if (!inTemplate.contains(t)) gone << t;
  QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("not listed:\n") + unlisted.join(QLatin1Char('\n'))));
  QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("not in the template:\n") + gone.join(QLatin1Char('\n'))));
  QCOMPARE(listed, inTemplate);
}

// Every text of every page reads "⟦…⟧" but the test's name as typed and the
// numbers; each text translated once.
void TestReportTexts::filledReportIsTranslated() {
  QCoreApplication::installTranslator(&m_translator);
  const TestFile file = triangleTest();
  const Analysis analysis = analyse(file.test, CvLimitSetting());
  ReportValues values = reportValuesOf(file, analysis, effectiveWidthsOf(analysis));
  Report report = programTemplate();
  fillReport(report, values);

  QStringList untranslated;
  int translated = 0;
  for (const ReportPage &page : report.pages())
    for (const ReportObject &obj : page.objects) {
      if (obj.kind != ReportObject::Kind::Text && obj.kind != ReportObject::Kind::Band) continue;
      if (obj.name == QLatin1String("Memo_Nome")) continue;
      if (obj.text.contains(kOpen)) ++translated;
      else if (hasWords(obj.text)) untranslated << obj.name + QStringLiteral(": ") + obj.text;
    }
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
  QVERIFY(translated > 100);

  const auto text = [&report](const char *name) {
    const ReportObject *obj = report.findObject(QLatin1String(name));
    return obj ? obj->text : QStringLiteral("(none)");
  };
  QCOMPARE(text("Memo_Nome"), QStringLiteral("Fazenda Boa Vista"));
  QCOMPARE(text("Banda_Titulo1"), marked(QStringLiteral("Relatório Geral")));
  QCOMPARE(text("Texto_Nitrogenado"), marked(QStringLiteral("Produto nitrogenado:")));
  QCOMPARE(text("Memo_OBS"), marked(QStringLiteral("Nenhuma observação.")));
  QCOMPARE(text("Memo_Nitrogenado"), marked(QStringLiteral("Sim")));
  QCOMPARE(text("Memo_Distribuidor"), marked(QStringLiteral("–")));
  QCOMPARE(text("Memo_Sug_Padrao"), marked(QStringLiteral("Alternado Direito")));
  QCOMPARE(text("Memo_Sug_Faixa"), marked(QStringLiteral("Não")));
}

// A template the user edited: the texts a translation holds are translated,
// the user's own are printed as written.
void TestReportTexts::editedTemplateKeepsItsOwnTexts() {
  QCoreApplication::installTranslator(&m_translator);
  Report report;
  QString error;
  QVERIFY2(report.loadFromJson(R"({"format": "Kovantel report", "version": 1, "pages": [{"objects": [
        {"kind": "band", "name": "Banda_Titulo1", "rect": [10, 10, 189, 20], "text": "Relatório da Cooperativa"},
        {"kind": "text", "name": "Texto_OBS", "rect": [10, 40, 60, 7], "text": "Observações:"},
        {"kind": "text", "name": "Texto_Meu", "rect": [10, 50, 60, 7], "text": "Responsável técnico: Ana"}]}]})",
                               &error),
           qPrintable(error));
  fillReport(report, ReportValues());
  QCOMPARE(report.findObject(QStringLiteral("Banda_Titulo1"))->text, QStringLiteral("Relatório da Cooperativa"));
  QCOMPARE(report.findObject(QStringLiteral("Texto_OBS"))->text, marked(QStringLiteral("Observações:")));
  QCOMPARE(report.findObject(QStringLiteral("Texto_Meu"))->text, QStringLiteral("Responsável técnico: Ana"));
}

QTEST_MAIN(TestReportTexts)
#include "tst_report_texts.moc"
