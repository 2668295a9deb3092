#pragma once
// The translations the program loads: its own texts in the program's
// language, and Qt's own texts (file dialogs, the standard buttons of message
// boxes, the fields' context menu, the print preview) in the same language,
// so no English appears in the middle of a Portuguese workflow.
//
// The texts are written in Brazilian Portuguese, exactly as the screens show
// them; English and Spanish are translations kept in i18n/kovantel_<lang>.ts
// (lupdate: `cmake --build build/dev --target update_translations`), built
// into the program as :/i18n/kovantel_<lang>.qm. Portuguese loads no file of
// the program's: the source texts are the Portuguese ones.
//
// Every user-visible text goes through Qt's translation functions, and the
// context that groups it for translators follows one rule:
//  - In a class with Q_OBJECT: tr("..."), whose context is the class's full
//    name, e.g. "kov::TForm6".
//  - Elsewhere (free functions, plain classes, static tables) the context is
//    the file's subsystem: its folder under src/ with "::" for "/", as
//    "kov::app", "kov::setup", "kov::charts", "kov::help", "kov::core::setup",
//    "kov::core::analysis". Such a file declares in its anonymous namespace
//        struct Texts {
//          Q_DECLARE_TR_FUNCTIONS(kov::setup)
//        };
//    and writes Texts::tr("..."); QCoreApplication::translate("kov::setup",
//    "...") is the same. A table of texts marks them with
//    QT_TRANSLATE_NOOP("kov::setup", "...") and the code that shows one
//    translates it with that context; a table inside a member function of a
//    Q_OBJECT class uses QT_TR_NOOP("...") and tr(), the class's context.
//    The tutorials' step rows are such tables: QT_TR_NOOP in the tutorial
//    class that builds them (kov::SetupTutorial, ...), translated by the
//    tutorial engine in that class's context.
//  - A text is translated when it is shown, never into a QString at
//    namespace scope: those are made before any translation is loaded.
//  - A count shown with its number: tr("%n ...", nullptr, n) where the
//    Portuguese text reads the same for every count the program shows.
//  - Left as they are: object names, file-format and JSON keys, the column
//    titles of files the program reads back, SQL, resource paths, and texts
//    that code compares.

#include <QString>
#include <QStringList>

class QProcessEnvironment;

namespace kov {

// The languages the program speaks, as --language and the settings name them:
// "pt" (the texts as written), "en", "es".
QStringList programLanguages();
// The language's name in its own words ("Português", "English", "Español"):
// a reader finds their language whatever language the program speaks now.
QString languageName(const QString &language);

// The system's language, one of programLanguages(): the first entry of
// LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, the first one set ("es_AR.UTF-8"
// is "es"). As with the C library, LANGUAGE counts only when the locale is
// not C or POSIX. Portuguese when the program has no translation for it.
QString languageFromEnvironment(const QProcessEnvironment &environment);

// The language chosen on the help screen, kept in the data folder's settings;
// empty when none was chosen.
QString storedLanguage();
void storeLanguage(const QString &language);

// The language the program starts in: `commandLine` (--language) when given,
// else the stored choice, else the system's.
QString startLanguage(const QString &commandLine = QString());

// The language installTranslations installed last, one of programLanguages().
QString programLanguage();

// What the notice says once a language is chosen: that the program opens in
// it next time, in its own words and, for another language, in Portuguese.
QString nextStartNotice(const QString &language);

// The language the texts are written in: "pt_BR".
QString sourceLanguage();

// Loads the translations of `language` ("en", "es", "pt_BR" or "pt") into the
// application: the program's own texts from
// :/i18n/kovantel_<language>.qm (none for Portuguese) and Qt's qtbase_<language>,
// in place of those loaded before (where the system has no Qt translations
// installed, Qt's texts stay as they are). False when the program has no
// translation for the language (its texts then stay Portuguese).
bool installTranslations(const QString &language);

}  // namespace kov
