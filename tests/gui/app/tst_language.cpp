// The program's language: the system's by default, --language on the command
// line, or the choice made on the help screen for the next start. The
// language changes the texts; numbers and dates keep following the locale.

#include "app/colors.h"
#include "app/command_line.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/side_menu.h"
#include "app/startup.h"
#include "app/translations.h"
#include "app_fixture.h"
#include "core/analysis/batch.h"
#include "core/export/csv_export.h"
#include "core/app/text_encoding.h"
#include "help/form10.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

namespace {

// The standard buttons of a question, as Qt's own translation names them.
QStringList qtButtons() {
  // The box is never shown. Its standard buttons take their texts from the translators installed
  // at this moment, so the language has to be set before this function is called.
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kovantel"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QStringList buttons;
  // The & that marks a button's shortcut key is removed, since it is no part of the word compared.
  for (QAbstractButton *button : box.buttons()) buttons << button->text().remove(QLatin1Char('&'));
  // The order of the buttons depends on the platform's style; sorting gives the callers a fixed
  // order, such as Cancelar, Não, Sim.
  buttons.sort();
  return buttons;
}

// Finds the translator of the program's own texts by its object name among the direct children of
// the application. It gives null when there is none, which is the expected state in Portuguese,
// the language the source texts are written in.
QTranslator *programTranslator() {
  return qApp->findChild<QTranslator *>(QStringLiteral("programTexts"), Qt::FindDirectChildrenOnly);
}

// The two-line text of a mistake in Portuguese. The name in it matches the path that
// languageOnTheCommandLine() passes as the first entry.
QString mistake(const QString &what) {
  return QStringLiteral("kovantel4-desktop: ") + what +
         QStringLiteral("\nUse \"kovantel4-desktop --help\" para ver as opções.\n");
}

}  // namespace

// Checks the choice of language at three levels: the functions that read the environment, the
// command line and the settings; the texts of Qt, the exports and the help screen inside this
// process; and the built program run as a separate process with its own environment. The installed
// translators belong to the application and are shared by the tests, so cleanup() puts Portuguese
// back after each one.
class TestLanguage : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cleanup();
  void languageOfTheEnvironment_data();
  void languageOfTheEnvironment();
  void languageOnTheCommandLine_data();
  void languageOnTheCommandLine();
  void helpTellsTheOption();
  void storedChoiceAtTheNextStart();
  void englishLoadsItsTranslations();
  void numbersKeepTheLocale();
  void numbersOfTheAnalysisKeepTheLocale();
  void exportsSpeakTheLanguage();
  void helpAndMistakesInTheLanguage_data();
  void helpAndMistakesInTheLanguage();
  void helpScreenKeepsTheChoice();
  void choiceLeavesTheBannersInPlace_data();
  void choiceLeavesTheBannersInPlace();
};

// Runs after each test function and each data row, also after a failed one. Without it a test that
// ends in English or Spanish would change the texts the next one compares.
void TestLanguage::cleanup() { installTranslations(QStringLiteral("pt")); }

// The rows fix the order of precedence: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG. Of the
// name found, the part before the country, encoding or modifier counts, so en_GB@euro gives en,
// and a language the program lacks gives pt.
void TestLanguage::languageOfTheEnvironment_data() {
  QTest::addColumn<QStringList>("variables");  // NAME=value
  QTest::addColumn<QString>("language");
  QTest::newRow("nothing set") << QStringList{} << "pt";
  QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "en";
  QTest::newRow("LANG Argentina") << QStringList{"LANG=es_AR.UTF-8"} << "es";
  QTest::newRow("LANG Brazil") << QStringList{"LANG=pt_BR"} << "pt";
  QTest::newRow("LANG Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt";
  QTest::newRow("LANG language alone") << QStringList{"LANG=es"} << "es";
  QTest::newRow("LANG with modifier") << QStringList{"LANG=en_GB@euro"} << "en";
  QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "pt";
  QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "pt";
  QTest::newRow("C") << QStringList{"LANG=C"} << "pt";
  QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << "pt";
  QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "pt";
  QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=pt_BR.UTF-8", "LC_ALL=en_US.UTF-8"} << "en";
  QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LC_ALL=pt_BR.UTF-8"} << "pt";
  QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=es_MX.UTF-8"} << "es";
  // A variable that is set but empty counts as not set, so the search goes on to LANG.
  QTest::newRow("empty LC_ALL") << QStringList{"LC_ALL=", "LANG=es_AR.UTF-8"} << "es";
  QTest::newRow("LANGUAGE over the locale") << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=es_AR"} << "es";
  QTest::newRow("LANGUAGE list") << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=en_GB:en:pt"} << "en";
  // LANGUAGE may hold a list, but its later entries are no fallback: fr comes first and is not
  // available, so the result is pt, although en follows and LANG is English too.
  QTest::newRow("LANGUAGE first entry only") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=fr:en"} << "pt";
  // An empty entry at the front is skipped, and the next one, es, is taken.
  QTest::newRow("LANGUAGE empty first entry") << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=:es"} << "es";
  QTest::newRow("LANGUAGE over LC_ALL") << QStringList{"LC_ALL=es_ES.UTF-8", "LANGUAGE=en"} << "en";
  // As with the C library, a C locale speaks no other language.
  QTest::newRow("LANGUAGE under C") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=en_US"} << "pt";
}

void TestLanguage::languageOfTheEnvironment() {
  QFETCH(QStringList, variables);
  QFETCH(QString, language);
  // Starts empty, so the variables of the machine that runs the test play no part.
  QProcessEnvironment environment;
  // Splits at the first = sign: the name is what precedes it and the value all that follows.
  // LC_ALL= thus becomes a variable with an empty value, not a missing one.
  for (const QString &variable : variables) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  QCOMPARE(languageFromEnvironment(environment), language);
}

// An empty language means that the line names none; an empty failure means that the line must be
// accepted.
void TestLanguage::languageOnTheCommandLine_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("failure");
  // The rows fill %1 with the rejected value in quotes, so fr gives: --language "fr": o idioma é
  // pt (Português), and so on.
  const QString bad = QStringLiteral("--language %1: o idioma é pt (Português), en (English) ou es (Español)");
  QTest::newRow("none") << QStringList{} << "" << "";
  QTest::newRow("English") << QStringList{"--language", "en"} << "en" << "";
  QTest::newRow("Spanish with =") << QStringList{"--language=es"} << "es" << "";
  QTest::newRow("Portuguese") << QStringList{"--language", "pt"} << "pt" << "";
  // The option may be repeated, also in its two forms; the later en replaces es.
  QTest::newRow("last one counts") << QStringList{"--language=es", "--language", "en"} << "en" << "";
  QTest::newRow("with a test file") << QStringList{"--language", "en", "a.kovantel"} << "en" << "";
  QTest::newRow("with --analyse") << QStringList{"--analyse", "--language=en", "a.csv"} << "en" << "";
  QTest::newRow("with --report") << QStringList{"--report", "a.kovantel", "--output", "a.pdf", "--language", "es"}
                                 << "es" << "";
  // An unknown language is a mistake here, whereas the same language in the environment quietly
  // gives Portuguese.
  QTest::newRow("French") << QStringList{"--language", "fr"} << "" << mistake(bad.arg("\"fr\""));
  // Just the bare codes are accepted. A locale name such as pt_BR, which the environment may hold,
  // is refused, and so are the capitals in the next row.
  QTest::newRow("a locale name") << QStringList{"--language=pt_BR"} << "" << mistake(bad.arg("\"pt_BR\""));
  QTest::newRow("capitals") << QStringList{"--language", "EN"} << "" << mistake(bad.arg("\"EN\""));
  // An empty value after = is reported as a wrong language, shown as "", and not as a missing
  // value like the option at the end of the line.
  QTest::newRow("empty") << QStringList{"--language="} << "" << mistake(bad.arg("\"\""));
  QTest::newRow("missing") << QStringList{"--language"} << ""
                           << mistake(QStringLiteral("falta o valor depois de --language"));
  QTest::newRow("bad with --analyse") << QStringList{"--analyse", "--language", "de", "a.csv"} << ""
                                      << mistake(bad.arg("\"de\""));
}

void TestLanguage::languageOnTheCommandLine() {
  QFETCH(QStringList, args);
  QFETCH(QString, language);
  QFETCH(QString, failure);
  const CommandLine line = readCommandLine(QStringList{"/usr/bin/kovantel4-desktop"} + args);
  // Holds in both directions: a row with a failure text must fail, and a row without one must not.
  QCOMPARE(line.action == CommandLine::Action::Fail, !failure.isEmpty());
  if (!failure.isEmpty()) QCOMPARE(line.text, failure);
  // Checked after a mistake too: a rejected value must leave the language empty.
  QCOMPARE(line.language, language);
}

void TestLanguage::helpTellsTheOption() {
  const CommandLine line = readCommandLine({"kovantel4-desktop", "--help"});
  // The newline and two spaces at the front tie the match to the start of an option's line, so a
  // mention of --language elsewhere in the help does not satisfy it.
  QVERIFY2(line.text.contains(QStringLiteral("\n  --language <idioma>   Idioma da janela, de --report e de --analyse: pt "
                                             "(Português), en (English) ou es (Español).")),
           qPrintable(line.text));
}

// A choice kept in the settings is the language of the next start, unless
// the command line names another; without a choice, the system's (C here).
void TestLanguage::storedChoiceAtTheNextStart() {
  // Created before anything touches the settings; the test relies on starting with no stored
  // choice, as the next line checks.
  test::TempDataFolder folder;
  QCOMPARE(storedLanguage(), QString());
  configureApplication();
  QCOMPARE(programLanguage(), QStringLiteral("pt"));
  storeLanguage(QStringLiteral("es"));
  // Reads the file directly instead of through storedLanguage(), which fixes the key idioma and
  // the INI format. With another key, choices already saved would no longer be found.
  QCOMPARE(QSettings(DataFolder::settingsPath(), QSettings::IniFormat).value("idioma").toString(), "es");
  // The stored choice takes effect when the application is configured again, which plays the part
  // of the next start here.
  configureApplication();
  QCOMPARE(programLanguage(), QStringLiteral("es"));
  QCOMPARE(qtButtons(), (QStringList{"Cancelar", "No", "Sí"}));
  // A language passed in comes before the stored es.
  configureApplication(QStringLiteral("en"));
  QCOMPARE(programLanguage(), QStringLiteral("en"));
  // Portuguese passed in must also win over the stored es; it is a real choice and not the same as
  // passing none.
  configureApplication(QStringLiteral("pt"));
  QCOMPARE(programLanguage(), QStringLiteral("pt"));
  // A value the program does not know (an edited file) is no choice.
  QSettings(DataFolder::settingsPath(), QSettings::IniFormat).setValue("idioma", "fr");
  // The unknown fr reads as no choice, so the next start falls back to the system's language
  // instead of failing.
  QCOMPARE(storedLanguage(), QString());
  configureApplication();
  QCOMPARE(programLanguage(), QStringLiteral("pt"));
}

// English: Qt's texts in English and the program's from its English
// translation; back in Portuguese, neither.
void TestLanguage::englishLoadsItsTranslations() {
  // English is passed in explicitly below, so the result depends neither on the environment nor on
  // a stored choice.
  test::TempDataFolder folder;
  configureApplication(QStringLiteral("en"));
  QCOMPARE(qtButtons(), (QStringList{"Cancel", "No", "Yes"}));
  QTranslator *english = programTranslator();
  QVERIFY(english);
  // The translation comes from the program's resources, under a name made with the language code.
  QCOMPARE(english->filePath(), QStringLiteral(":/i18n/kovantel_en.qm"));
  // Where the translation already has the text, the program shows it.
  const char *source = "Documentação de Ajuda";
  // Asks the translator itself, which gives an empty string for a text it lacks. The application
  // then shows the source text, so the comparison below holds both with and without an entry for
  // it.
  const QString translated = english->translate("kov::TForm10", source);
  QCOMPARE(QCoreApplication::translate("kov::TForm10", source),
           translated.isEmpty() ? QString::fromUtf8(source) : translated);

  // Going back must remove the English translator and not just add a Portuguese one on top;
  // otherwise the English texts would still be found.
  configureApplication(QStringLiteral("pt"));
  QCOMPARE(qtButtons(), (QStringList{"Cancelar", "Não", "Sim"}));
  QVERIFY(!programTranslator());
  QCOMPARE(QCoreApplication::translate("kov::TForm10", source), QString::fromUtf8(source));
}

void TestLanguage::numbersKeepTheLocale() {
  test::TempDataFolder folder;
  // The guard sets the locale before configureApplication() runs, so the checks show that choosing
  // English leaves the locale as it was.
  test::LocaleGuard brazil(QStringLiteral("pt_BR"));
  configureApplication(QStringLiteral("en"));
  QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));
  // Under pt_BR the day comes first, so 9 March 2026 is 09/03/2026 even with English texts.
  QCOMPARE(QLocale().toString(QDate(2026, 3, 9), QLocale::ShortFormat), QStringLiteral("09/03/2026"));
  test::LocaleGuard us(QStringLiteral("en_US"));
  // The opposite pairing: Portuguese texts with the decimal point of en_US.
  configureApplication(QStringLiteral("pt"));
  QCOMPARE(QLocale().toString(1.5), QStringLiteral("1.5"));
}

// The program itself, its locale from LANG and its language from
// --language: the summary of --analyse writes the locale's decimal mark.
// The summary's numbers follow the locale, its titles the language.
void TestLanguage::numbersOfTheAnalysisKeepTheLocale() {
  // The program is looked for one folder above the one that holds this test's executable.
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Kovantel4_Desktop"));
  // A build without the program skips the test instead of failing it.
  if (!QFileInfo::exists(program)) QSKIP("the program is not built");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // Writes twelve rows of two masses with a decimal comma, separated by semicolons; the counts
  // have to agree with --trays 12 and --repetitions 2 below. For tray 1 the remainders are both 1,
  // which gives the row 1;11,5;13,25.
  QByteArray masses = "Coletor;Rep1;Rep2\r\n";
  for (int c = 1; c <= 12; ++c)
    masses += QByteArray::number(c) + ';' + QByteArray::number(10 + c % 4) + ",5;" + QByteArray::number(12 + c % 3) +
              ",25\r\n";
  QFile file(dir.filePath(QStringLiteral("ensaio.csv")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(masses);
  // Closing writes out what is still buffered, so that the program started below reads the
  // complete file.
  file.close();
  // Runs one analysis with the given LANG and --language and returns the summary table it prints.
  const auto summary = [&](const char *lang, const char *language) {
    QProcess run;
    // The relative names ensaio.csv and saida resolve here, so both the input and the results stay
    // in the temporary folder.
    run.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each of these would take precedence over LANG for the language or for part of the locale.
    // They are removed so that the value passed in decides, whatever the tester's session has set.
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
    environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
    run.setProcessEnvironment(environment);
    run.start(program, {"--language", language, "--data-dir", dir.filePath("dados"), "--analyse", "--trays", "12",
                        "--repetitions", "2", "--passes", "1", "--tray-width", "50", "--output", "saida",
                        "ensaio.csv"});
    // If the program fails or takes over a minute, its error output is returned instead. That text
    // does not start with the expected titles, so the checks below fail and print it.
    if (!run.waitForFinished(60000) || run.exitCode() != 0) return QString::fromUtf8(run.readAllStandardError());
    return QString::fromUtf8(run.readAllStandardOutput());
  };
  // A digit is required on both sides of the mark, so the point in a file name such as ensaio.csv
  // does not count as a decimal point.
  const QRegularExpression comma(QStringLiteral("\\d,\\d"));
  const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
  // Each run pairs a locale with the other language. If the numbers followed the language, this
  // one would show 1.5 instead of 1,5, and the run below the reverse.
  const QString brazil = summary("pt_BR.UTF-8", "en");
  QVERIFY2(brazil.contains(comma) && !brazil.contains(point), qPrintable(brazil));
  QVERIFY2(brazil.startsWith("File;Trays;Repetitions;Passes;Tray width (cm);"), qPrintable(brazil));
  const QString us = summary("en_US.UTF-8", "pt");
  QVERIFY2(us.contains(point) && !us.contains(comma), qPrintable(us));
  QVERIFY2(us.startsWith("Arquivo;Coletores;Repetições;Passadas;"), qPrintable(us));
}

// The two CSV files' titles are in the program's language, and a file
// written in Spanish imports back as the same grid.
void TestLanguage::exportsSpeakTheLanguage() {
  // Installs the translations alone, without configuring the whole application; the exports look
  // up their titles at the time they are called.
  QVERIFY(installTranslations(QStringLiteral("es")));
  MassGrid grid(3, 2);
  const QStringList masses{"2", "4", "6", "5", "3", "1"};
  // The repetition comes first and the tray second, and the list fills tray after tray. For i = 3
  // that is repetition 2 of tray 2, which gets 5; the trays end up with 2 and 4, 6 and 5, 3 and 1.
  for (int i = 0; i < 6; ++i) grid.setText(i % 2 + 1, i / 2 + 1, masses[i]);
  const QByteArray collected = collectedDataCsv(grid);
  // The file starts with the UTF-8 byte order mark. The literal is split after it because a
  // hexadecimal escape takes in every hex digit that follows, and the B of Bandejas would be read
  // as part of it.
  QVERIFY2(collected.startsWith("\xEF\xBB\xBF" "Bandejas;Rep1;Rep2\r\n"), collected.constData());
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("datos.csv")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(collected);
  file.close();
  BatchRequest request;
  // In order: trays, repetitions, passes and tray width in cm. The first two have to match the
  // size of the grid written above.
  request.setup = SetupTexts{"3", "2", "1", "50"};
  // Reads the file back while Spanish is still installed, so the import has to accept the Spanish
  // titles.
  const BatchResult back = analyseBatchInput(file.fileName(), request);
  QVERIFY2(back.ok, qPrintable(back.error));
  QVERIFY(back.test.masses == grid);
  const QByteArray results = resultsCsv(back.analysis.rows);
  // Compares the title line alone; the calculated figures are not the subject here.
  QCOMPARE(results.left(results.indexOf("\r\n")),
           QByteArray("Bandeja;Ancho de labor;Ida y vuelta derecho;Ida y vuelta izquierdo;Continuo;Peso"));
  QVERIFY(installTranslations(QStringLiteral("pt")));
  // The same grid now gets Portuguese titles, so the language is not stored with the grid. The
  // literal is split as above, since C is a hex digit too.
  QVERIFY(collectedDataCsv(grid).startsWith("\xEF\xBB\xBF" "Coletores;Repeti1;Repeti2\r\n"));
}

// The program itself: its help and the mistakes of an analysis are told in
// the language of --language, or else of the system.
void TestLanguage::helpAndMistakesInTheLanguage_data() {
  // The rows give LANG, the arguments, how the output must start and a word found further on.
  // Spanish and Portuguese help both start with Uso, so that word, [opciones] or [opções], tells
  // them apart.
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("words");  // further on in what is told
  QTest::newRow("help, --language en") << "pt_BR.UTF-8" << QStringList{"--language", "en", "--help"} << "Usage: "
                                       << "[options]";
  // The language comes after --help and still applies, so the help must not be written before the
  // whole line has been read.
  QTest::newRow("help, --language=es after it") << "en_US.UTF-8" << QStringList{"--help", "--language=es"} << "Uso: "
                                                << "[opciones]";
  QTest::newRow("help, the system's Spanish") << "es_AR.UTF-8" << QStringList{"--help"} << "Uso: " << "[opciones]";
  QTest::newRow("help, Portuguese") << "pt_BR.UTF-8" << QStringList{"--help"} << "Uso: " << "[opções]";
  // The message starts with Kovantel4_Desktop because that is the file name under which the built
  // program is run.
  QTest::newRow("mistake, the system's Spanish") << "es_AR.UTF-8" << QStringList{"--analyse"}
                                                 << "Kovantel4_Desktop: --analyse necesita al menos un archivo"
                                                 << "--help";
  QTest::newRow("mistake, --language en") << "pt_BR.UTF-8" << QStringList{"--language", "en", "--analyse"}
                                          << "Kovantel4_Desktop: --analyse needs at least one file" << "--help";
  // Mistakes of a start that would open the window.
  QTest::newRow("unknown option, the system's Spanish")
      << "es_AR.UTF-8" << QStringList{"--bogus"} << "Kovantel4_Desktop: opción desconocida \"--bogus\"" << "--help";
  QTest::newRow("analysis option alone, --language en")
      << "pt_BR.UTF-8" << QStringList{"--language", "en", "--trays", "3"}
      << "Kovantel4_Desktop: the option --trays only works with --analyse" << "--help";
}
void TestLanguage::helpAndMistakesInTheLanguage() {
  QFETCH(QString, lang);
  QFETCH(QStringList, arguments);
  QFETCH(QString, start);
  QFETCH(QString, words);
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Kovantel4_Desktop"));
  if (!QFileInfo::exists(program)) QSKIP("the program is not built");
  QTemporaryDir dir;
  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
  // Neither needs a display.
  for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  // After the removals above, LANG is what gives the system's language; a row with --language must
  // override it.
  environment.insert(QStringLiteral("LANG"), lang);
  run.setProcessEnvironment(environment);
  // The data folder goes at the end of each line, which keeps the run away from the tester's own
  // data. It is an option with its value and not a file, so --analyse alone is still reported as
  // lacking one.
  run.start(program, arguments + QStringList{"--data-dir", dir.filePath("dados")});
  QVERIFY(run.waitForFinished(60000));
  // Checked before the exit code, which has no meaning when the process has crashed.
  QCOMPARE(run.exitStatus(), QProcess::NormalExit);
  // Help ends with 0. The other rows are mistakes in the options and end with 2.
  QCOMPARE(run.exitCode(), arguments.contains(QLatin1String("--help")) ? 0 : 2);
  // Both outputs are joined, so a row need not say which one is used. Anything printed before the
  // expected start makes the check fail.
  const QString told = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
  QVERIFY2(told.startsWith(start) && told.contains(words), qPrintable(told));
}

// A click on a language keeps it for the next start and says so, in that
// language and in Portuguese.
void TestLanguage::helpScreenKeepsTheChoice() {
  AppFixture app;
  TForm10 *help = app.s().Form10;
  showScreen(help);
  QCOMPARE(help->Label_Idioma->text(), QStringLiteral("Idioma"));
  // Collects the visible names in the order of programLanguages(), which is the order the
  // comparison expects.
  QStringList names;
  for (const QString &language : programLanguages())
    names << help->languageButton(language)->findChild<QLabel *>()->text();
  QCOMPARE(names, (QStringList{"Português", "English", "Español"}));
  QCOMPARE(help->nextLanguage(), QStringLiteral("pt"));  // no choice yet: the language it speaks
  // Dark blue marks the button of the language for the next start, and white the others; each
  // click has to move the mark.
  QCOMPARE(help->languageButton("pt")->fill(), colors::argb(colors::DarkBlue));
  QCOMPARE(help->languageButton("en")->fill(), colors::argb(colors::White));

  // The choice is made in three ways in this test: a real mouse click here, click() for Spanish
  // and the space key for Portuguese.
  QTest::mouseClick(help->languageButton("en"), Qt::LeftButton);
  QCOMPARE(storedLanguage(), QStringLiteral("en"));
  QCOMPARE(help->nextLanguage(), QStringLiteral("en"));
  QCOMPARE(help->languageButton("en")->fill(), colors::argb(colors::DarkBlue));
  QCOMPARE(help->languageButton("pt")->fill(), colors::argb(colors::White));
  // The notice is a screen of its own, Form3. Its text has the chosen language's line first and
  // the Portuguese one below.
  QVERIFY(screens().Form3->isVisible());
  QCOMPARE(screens().Form3->Label1->text(),
           QStringLiteral("The program will open in English next time.\nO programa abrirá em English da próxima vez."));
  // The window goes on in its language until the next start.
  QCOMPARE(programLanguage(), QStringLiteral("pt"));

  help->languageButton("es")->click();
  QCOMPARE(storedLanguage(), QStringLiteral("es"));
  QCOMPARE(screens().Form3->Label1->text(), QStringLiteral("El programa se abrirá en Español la próxima vez.\n"
                                                           "O programa abrirá em Español da próxima vez."));
  // The keyboard reaches the choice too.
  help->languageButton("pt")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(help->languageButton("pt"), Qt::Key_Space);
  QCOMPARE(storedLanguage(), QStringLiteral("pt"));
  // For Portuguese the two lines would be the same, so the notice has just one.
  QCOMPARE(screens().Form3->Label1->text(), QStringLiteral("O programa abrirá em Português da próxima vez."));

  // The next start speaks the choice, and its help screen shows it.
  help->languageButton("es")->click();
  // Configuring again stands for the next start. The help screen is then built anew, because the
  // one in use was created before the change.
  configureApplication();
  QCOMPARE(programLanguage(), QStringLiteral("es"));
  TForm10 again;
  QCOMPARE(again.nextLanguage(), QStringLiteral("es"));
}

void TestLanguage::choiceLeavesTheBannersInPlace_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  // Three window sizes, each with the menu closed and open, give six rows with names such as
  // 900x560 menu open.
  for (const QSize size : {QSize(900, 560), QSize(1000, 600), QSize(1400, 900)})
    for (const bool open : {false, true})
      QTest::addRow("%dx%d menu %s", size.width(), size.height(), open ? "open" : "closed") << size << open;
}

// The choice stays inside the card, above the banners, touching none.
void TestLanguage::choiceLeavesTheBannersInPlace() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  AppFixture app;
  TForm10 *help = app.s().Form10;
  showScreen(help);
  // The size and the menu are changed while the screen is already shown, so the layout has to
  // adapt as it does for a user.
  screens().window->resize(size);
  if (menuOpen) help->menu()->Img_AbrirClick();
  // Lets the pending resize and layout events run; the positions read below could otherwise be
  // those from before the change.
  QCoreApplication::processEvents();
  // The choice and the banners are both mapped to the coordinates of Rectangle2, the card, because
  // their own positions are relative to their parents and could not be compared.
  const QRect choice(help->Layout_Idioma->mapTo(help->Rectangle2, QPoint()), help->Layout_Idioma->size());
  QVERIFY(help->Layout_Idioma->isVisible());
  QVERIFY(help->Rectangle2->rect().contains(choice));
  // Being inside the card is not enough: a layout squeezed below its preferred width could cut off
  // the names.
  QVERIFY(choice.width() >= help->Layout_Idioma->sizeHint().width());
  for (SvgImage *banner : {help->Image1, help->Image2, help->Image3, help->Image4, help->Image5, help->Image6}) {
    const QRect placed(banner->mapTo(help->Rectangle2, QPoint()), banner->size());
    QVERIFY2(!placed.intersects(choice), qPrintable(banner->objectName()));
  }
  // The check against overlap would also pass with the choice beside or below the banners, so this
  // one puts it above Image4. QRect::bottom() is the last row inside the rectangle: a choice with
  // y 10 and height 20 ends at 29, and a banner at 30 is accepted.
  QVERIFY(choice.bottom() < help->Image4->mapTo(help->Rectangle2, QPoint()).y());
}

// Message boxes and screens are widgets, so this test needs the main function that creates a full
// QApplication.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
