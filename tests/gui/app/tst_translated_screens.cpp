// The program in another language. Its translations are built into it; a
// language's choice loads its files and Portuguese, the language the texts
// are written in, loads none of the program's. Under a stand-in translation
// made from i18n/kovantel_en.ts, whose every text reads "⟦source⟧", the
// screens (their charts and tables too), the tutorials' steps, the command
// line and the report's pages show only translated texts: none escaped tr(),
// and each is looked up under the context lupdate gave it.

#include "app/command_line.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/translations.h"
#include "app_fixture.h"
#include "charts/form6.h"
#include "charts/form7.h"
#include "charts/rate_chart.h"
#include "core/analysis/analysis.h"
#include "core/app/test_document.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"
#include "help/tutorial_engine.h"
#include "help/tutorial_home.h"
#include "planner/form4.h"
#include "setup/record_sheet_dialog.h"
#include "setup_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;
using kov::test::AppFixture;

namespace {

const QChar kOpen(0x27E6);
const QChar kClose(0x27E7);

QString marked(const QString &source) { return kOpen + source + kClose; }

// A copy of `ts` whose every message is translated as "⟦source⟧", each plural
// form alike.
bool writeStandIn(const QString &ts, const QString &out) {
  QFile in(ts), file(out);
  if (!in.open(QIODevice::ReadOnly) || !file.open(QIODevice::WriteOnly)) return false;
  QXmlStreamReader xml(&in);
  QXmlStreamWriter writer(&file);
  QString source;
  bool plural = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      writer.writeCurrentToken(xml);
    } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
      writer.writeTextElement(QStringLiteral("source"), source);
    } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
      xml.readElementText(QXmlStreamReader::IncludeChildElements);
      writer.writeStartElement(QStringLiteral("translation"));
      if (plural) {
        for (int form = 0; form < 2; ++form) writer.writeTextElement(QStringLiteral("numerusform"), marked(source));
      } else {
        writer.writeCharacters(marked(source));
      }
      writer.writeEndElement();
    } else if (!xml.isStartDocument() && !xml.isDTD()) {
      writer.writeCurrentToken(xml);
    } else if (xml.isStartDocument()) {
      writer.writeStartDocument();
    } else {
      writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    }
  }
  return !xml.hasError();
}

// A text that reads as words: two letters in a row, besides the units and
// abbreviations every language writes alike.
bool hasWords(const QString &text) {
  static const QRegularExpression units(QStringLiteral("\\b(kg/ha|cm|CV|PDF|CSV|Kovantel)\\b"));
  QString rest = text;
  rest.remove(units);
  static const QRegularExpression words(QStringLiteral("\\p{L}{2,}"));
  return rest.contains(words);
}

// What a chart shows in words: its axes' titles, its legend's entries and
// the texts drawn on it.
QStringList chartTexts(QCustomPlot *plot) {
  QStringList texts{plot->xAxis->label(), plot->yAxis->label()};
  for (int i = 0; i < plot->legend->itemCount(); ++i)
    if (auto *entry = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
      if (entry->visible() && entry->plottable()->visible()) texts << entry->plottable()->name();
  for (int i = 0; i < plot->itemCount(); ++i)
    if (auto *text = qobject_cast<QCPItemText *>(plot->item(i)))
      if (text->visible()) texts << text->text();
  return texts;
}

// A table's headings with their hints, and its cells.
QStringList tableTexts(QTableWidget *table) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c)
    if (QTableWidgetItem *heading = table->horizontalHeaderItem(c)) texts << heading->text() << heading->toolTip();
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c)
      if (QTableWidgetItem *item = table->item(r, c)) texts << item->text();
  return texts;
}

// The help screen names each language in its own words, whatever the
// language the program speaks.
bool isLanguageName(const QString &text) {
  for (const QString &language : programLanguages())
    if (text == languageName(language)) return true;
  return false;
}

// The texts `root` and its visible parts show that no translation gave;
// `translated` counts those a translation gave.
QStringList untranslatedTexts(QWidget *root, int *translated) {
  QStringList found;
  *translated = 0;
  QList<QWidget *> widgets = root->findChildren<QWidget *>();
  widgets.prepend(root);
  for (QWidget *w : widgets) {
    if (w != root && !w->isVisibleTo(root)) continue;
    QStringList texts{w->toolTip(), w->accessibleName(), w->accessibleDescription()};
    if (w->isWindow()) texts << w->windowTitle();
    if (auto *label = qobject_cast<QLabel *>(w)) texts << label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w)) texts << button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w)) texts << edit->placeholderText();
    if (auto *plot = qobject_cast<QCustomPlot *>(w)) texts << chartTexts(plot);
    if (auto *table = qobject_cast<QTableWidget *>(w)) texts << tableTexts(table);
    for (const QString &text : texts) {
      if (isLanguageName(text)) continue;
      if (text.contains(kOpen)) ++*translated;
      else if (hasWords(text)) found << w->objectName() + QStringLiteral(": ") + text;
    }
  }
  return found;
}

// The rows of a tutorial's steps whose texts no translation gave.
QStringList untranslatedRows(const TutorialEngine *steps) {
  QStringList found;
  for (int i = 0; i < steps->count(); ++i) {
    const TutorialStep &row = steps->row(i);
    const QString texts[] = {steps->titleOf(i), steps->textOf(i), steps->captionOf(i),
                             steps->translated(row.nextLabel)};
    for (const QString &text : texts)
      if (hasWords(text) && !text.contains(kOpen)) found << QString::number(i) + QStringLiteral(": ") + text;
  }
  return found;
}

QStringList qtButtons() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kovantel"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  QStringList buttons;
  for (QAbstractButton *button : box.buttons()) buttons << button->text().remove(QLatin1Char('&'));
  buttons.sort();
  return buttons;
}

QTranslator *programTranslator() {
  return qApp->findChild<QTranslator *>(QStringLiteral("programTexts"), Qt::FindDirectChildrenOnly);
}

}  // namespace

class TestTranslatedScreens : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void cleanup();
  void programCarriesItsTranslations();
  void languageChoiceLoadsItsFiles();
  void screensShowOnlyTranslatedTexts();
  void chartViewsShowOnlyTranslatedTexts();
  void reportPagesAreTranslated();
  void tutorialStepsAreTranslated();
  void commandLineIsTranslated();

 private:
  void installStandIn();
  QTemporaryDir m_dir;
  QTranslator *m_standIn = nullptr;
};

void TestTranslatedScreens::initTestCase() {
  QVERIFY(m_dir.isValid());
  const QString ts = m_dir.filePath(QStringLiteral("standin.ts"));
  QVERIFY(writeStandIn(QStringLiteral(KOV_TS_DIR "/kovantel_en.ts"), ts));
  QProcess lrelease;
  lrelease.start(QStringLiteral(KOV_LRELEASE),
                 {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), m_dir.filePath(QStringLiteral("standin.qm"))});
  QVERIFY(lrelease.waitForFinished(60000));
  QCOMPARE(lrelease.exitCode(), 0);
}

void TestTranslatedScreens::installStandIn() {
  m_standIn = new QTranslator(this);
  QVERIFY(m_standIn->load(m_dir.filePath(QStringLiteral("standin.qm"))));
  QVERIFY(!m_standIn->isEmpty());
  QCoreApplication::installTranslator(m_standIn);
}

void TestTranslatedScreens::cleanup() {
  if (m_standIn) QCoreApplication::removeTranslator(m_standIn);
  delete m_standIn;
  m_standIn = nullptr;
  installTranslations(sourceLanguage());
}

void TestTranslatedScreens::programCarriesItsTranslations() {
  for (const char *language : {"en", "es"}) {
    const QString file = QStringLiteral(":/i18n/kovantel_%1.qm").arg(QLatin1String(language));
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
  }
}

// Spanish loads the program's texts and Qt's own; back in Portuguese, Qt's
// texts are Portuguese and no file of the program's is loaded.
void TestTranslatedScreens::languageChoiceLoadsItsFiles() {
  QVERIFY(installTranslations(QStringLiteral("es")));
  QVERIFY(programTranslator());
  QCOMPARE(qtButtons(), (QStringList{"No", "Sí"}));
  QVERIFY(installTranslations(sourceLanguage()));
  QVERIFY(!programTranslator());
  QCOMPARE(qtButtons(), (QStringList{"Não", "Sim"}));
  // A language the program has no translation for keeps its texts Portuguese.
  QVERIFY(!installTranslations(QStringLiteral("xx")));
  QVERIFY(!programTranslator());
  QCOMPARE(QCoreApplication::translate("kov::TForm_Inc", "Iniciar Tutorial"), QStringLiteral("Iniciar Tutorial"));
}

void TestTranslatedScreens::screensShowOnlyTranslatedTexts() {
  installStandIn();
  AppFixture app;
  test::analyseBellProfile(20);
  for (const char *name : {"Form_Inc", "Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10"}) {
    Screen *screen = screenNamed(QLatin1String(name));
    showScreen(screen);
    QCoreApplication::processEvents();
    int translated = 0;
    const QStringList left = untranslatedTexts(screen, &translated);
    QVERIFY2(left.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(":\n") + left.join(QLatin1Char('\n'))));
    QVERIFY2(translated >= 3, name);
  }
  // The planner with a layout made: its totals come from the core.
  openPlanner();
  TForm4 *form4 = planner();
  for (auto [edit, text] : {std::pair{form4->Edit1, "12"}, std::pair{form4->Edit2, "1"}, std::pair{form4->Edit3, "2"},
                            std::pair{form4->Edit4, "2"}, std::pair{form4->Edit5, "0"}})
    edit->setText(QLatin1String(text));
  form4->Rectangle2Click();
  int translated = 0;
  const QStringList left = untranslatedTexts(planner(), &translated);
  QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
  QVERIFY(translated >= 10);
  // The record sheet's window, and a notice: a screen the user may not open yet.
  const QStringList sheet = untranslatedTexts(openRecordSheet(), &translated);
  QVERIFY2(sheet.isEmpty(), qPrintable(sheet.join(QLatin1Char('\n'))));
  QVERIFY(translated >= 10);
  const std::optional<QString> gate = gateMessage(QStringLiteral("Form_Inc"), MenuEntry::Resultados);
  QVERIFY(gate && gate->startsWith(kOpen));
  raiseNotice(*gate);
  QCOMPARE(screens().Form3->Label1->text(), *gate);
  const QStringList notice = untranslatedTexts(screens().Form3, &translated);
  QVERIFY2(notice.isEmpty(), qPrintable(notice.join(QLatin1Char('\n'))));
}

// The charts' other views: the profile in kg/ha, the suggested widths'
// panel under a limit, and the rates at each width against the set rate.
void TestTranslatedScreens::chartViewsShowOnlyTranslatedTexts() {
  installStandIn();
  AppFixture app;
  test::analyseBellProfile(20);
  document().setText(TestField::TrayLength, QStringLiteral("50"));
  document().setText(TestField::Rate, QStringLiteral("200"));
  document().setText(TestField::CvLimit, QStringLiteral("15"));
  TForm6 *form6 = screens().Form6;
  showScreen(form6);
  form6->Switch_Dose->click();
  QVERIFY(form6->Switch_Dose->isChecked());
  int translated = 0;
  QStringList left = untranslatedTexts(form6, &translated);
  QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
  QVERIFY(form6->Chart2->yAxis->label().startsWith(kOpen));

  TForm7 *form7 = screens().Form7;
  showScreen(form7);
  form7->Rec_Larguras->click();
  QVERIFY(form7->Tab_Larguras->isVisibleTo(form7) && form7->Tab_Larguras->rowCount() > 0);
  left = untranslatedTexts(form7, &translated);
  QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("widths:\n") + left.join(QLatin1Char('\n'))));
  form7->Rec_Dose->click();
  QVERIFY(form7->rateView->isVisibleTo(form7) && form7->rateView->Tab_Doses->rowCount() > 0);
  left = untranslatedTexts(form7, &translated);
  QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("rates:\n") + left.join(QLatin1Char('\n'))));
  QVERIFY(translated >= 30);
}

// Every text of the report's pages as the program fills them, the template's
// own and those the program writes.
void TestTranslatedScreens::reportPagesAreTranslated() {
  installStandIn();
  AppFixture app;
  test::analyseBellProfile(20);
  document().setText(TestField::TrayLength, QStringLiteral("50"));
  document().setText(TestField::Rate, QStringLiteral("200"));
  const Analysis &analysis = document().analysis();
  Report report;
  QVERIFY(report.loadFromFile(defaultReportTemplateResource()));
  const ReportValues values = reportValuesOf(document().file(), analysis, effectiveWidthsOf(analysis));
  fillReport(report, values);
  // The day of the report, as the locale writes it.
  const QString date = QLocale().toString(values.date, QLocale::ShortFormat);
  QStringList left;
  int translated = 0;
  for (int p = 0; p < report.pageCount(); ++p)
    for (const ReportObject &obj : report.pages()[p].objects) {
      if (obj.kind != ReportObject::Kind::Text && obj.kind != ReportObject::Kind::Band) continue;
      if (obj.text.contains(kOpen)) ++translated;
      else if (hasWords(obj.text) && obj.text != date) left << QStringLiteral("page %1, %2: %3").arg(p + 1).arg(obj.name, obj.text);
    }
  QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
  QVERIFY(translated > 100);
}

void TestTranslatedScreens::tutorialStepsAreTranslated() {
  installStandIn();
  AppFixture app;
  QList<const TutorialEngine *> engines;
  for (const char *name : {"Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9"})
    engines << tutorial::tutorialOf(screenNamed(QLatin1String(name)))->steps();
  // "Iniciar Tutorial" builds the home screen's steps.
  screens().Form_Inc->tutorial->Rectangle5Click();
  engines << screens().Form_Inc->tutorial->findChild<TutorialEngine *>();
  engines << planner()->findChild<TutorialEngine *>();
  for (const TutorialEngine *steps : engines) {
    QVERIFY(steps && steps->count() > 0);
    const QStringList left = untranslatedRows(steps);
    QVERIFY2(left.isEmpty(), qPrintable(QLatin1String(steps->parent()->metaObject()->className()) +
                                        QStringLiteral(":\n") + left.join(QLatin1Char('\n'))));
  }
}

void TestTranslatedScreens::commandLineIsTranslated() {
  installStandIn();
  const CommandLine help = readCommandLine({QStringLiteral("kovantel"), QStringLiteral("--help")});
  QVERIFY(help.text.startsWith(kOpen));
  const CommandLine mistake = readCommandLine({QStringLiteral("kovantel"), QStringLiteral("--nada")});
  QCOMPARE(mistake.action, CommandLine::Action::Fail);
  QVERIFY2(mistake.text.count(kOpen) == 2, qPrintable(mistake.text));
}

QTEST_MAIN(TestTranslatedScreens)
#include "tst_translated_screens.moc"
