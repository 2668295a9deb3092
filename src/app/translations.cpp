#include "app/translations.h"

#include "core/app/data_folder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace kov {

namespace {

// Each language in its own words: its name and the sentence of the notice.
// They stay out of the translations, since each is shown whatever language
// the program speaks.
struct Language {
  const char *code;
  const char *name;
  const char *nextStart;
};
constexpr Language kLanguages[] = {
    {"pt", "Português", "O programa abrirá em %1 da próxima vez."},
    {"en", "English", "The program will open in %1 next time."},
    {"es", "Español", "El programa se abrirá en %1 la próxima vez."},
};

const Language *languageOf(const QString &code) {
  for (const Language &language : kLanguages)
    if (code == QLatin1String(language.code)) return &language;
  return nullptr;
}

const QString kSettingsKey = QStringLiteral("idioma");
QString g_programLanguage = QStringLiteral("pt");

// The language part of a locale name: "en" of "en_US.UTF-8", "" of "C".
QString languagePart(const QString &locale) {
  static const QRegularExpression separators(QStringLiteral("[_.@-]"));
  const QString part = locale.section(separators, 0, 0).toLower();
  return part == QLatin1String("c") || part == QLatin1String("posix") ? QString() : part;
}

// The translator named `name` that the application holds, taken out of it.
void removeTranslator(QCoreApplication *app, const QString &name) {
  if (auto *old = app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
}

// Loads `file` from `folder` into a translator named `name`, installed in
// place of the one of that name; false when there is no such file.
bool installTranslator(QCoreApplication *app, const QString &name, const QString &file, const QString &folder) {
  removeTranslator(app, name);
  auto *translator = new QTranslator(app);
  translator->setObjectName(name);
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

QString sourceLanguage() { return QStringLiteral("pt_BR"); }

QStringList programLanguages() {
  QStringList codes;
  for (const Language &language : kLanguages) codes << QLatin1String(language.code);
  return codes;
}

QString languageName(const QString &language) {
  const Language *known = languageOf(language);
  return known ? QString::fromUtf8(known->name) : QString();
}

QString languageFromEnvironment(const QProcessEnvironment &environment) {
  QString locale;
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QLatin1String(name));
    if (!locale.isEmpty()) break;
  }
  QString language = languagePart(locale);
  if (!language.isEmpty()) {
    const QStringList preferred = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!preferred.isEmpty()) language = languagePart(preferred.constFirst());
  }
  return languageOf(language) ? language : QStringLiteral("pt");
}

QString storedLanguage() {
  const QString stored =
      QSettings(DataFolder::settingsPath(), QSettings::IniFormat).value(kSettingsKey).toString();
  return languageOf(stored) ? stored : QString();
}

void storeLanguage(const QString &language) {
  QSettings(DataFolder::settingsPath(), QSettings::IniFormat).setValue(kSettingsKey, language);
}

QString startLanguage(const QString &commandLine) {
  if (languageOf(commandLine)) return commandLine;
  const QString stored = storedLanguage();
  if (!stored.isEmpty()) return stored;
  return languageFromEnvironment(QProcessEnvironment::systemEnvironment());
}

QString programLanguage() { return g_programLanguage; }

QString nextStartNotice(const QString &language) {
  const Language *known = languageOf(language);
  if (!known) return QString();
  const QString name = QString::fromUtf8(known->name);
  QString text = QString::fromUtf8(known->nextStart).arg(name);
  if (known != &kLanguages[0]) text += QLatin1Char('\n') + QString::fromUtf8(kLanguages[0].nextStart).arg(name);
  return text;
}

bool installTranslations(const QString &requested) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app) return false;
  const QString language = requested == QLatin1String("pt") ? sourceLanguage() : requested;
  bool found = true;
  if (language == sourceLanguage()) {
    removeTranslator(app, QStringLiteral("programTexts"));
  } else {
    found = installTranslator(app, QStringLiteral("programTexts"), QStringLiteral("kovantel_") + language,
                              QStringLiteral(":/i18n"));
  }
  // qtbase holds every text of Qt Widgets and Qt Gui the program shows.
  installTranslator(app, QStringLiteral("qtTexts"), QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  g_programLanguage = found && language != sourceLanguage() ? language : QStringLiteral("pt");
  return found;
}

}  // namespace kov
