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

namespace kov {

// The language the texts are written in, and the one the program speaks: "pt_BR".
QString sourceLanguage();

// Loads the translations of the program's language (Portuguese) into the
// application; where the system has no Qt translations installed, Qt's texts
// stay as they are.
void installTranslations();
// The same for `language` ("en", "es", "pt_BR"): the program's own texts from
// :/i18n/kovantel_<language>.qm (none for Portuguese) and Qt's qtbase_<language>,
// in place of those loaded before. False when the program has no translation
// for the language (its texts then stay Portuguese).
bool installTranslations(const QString &language);

}  // namespace kov
