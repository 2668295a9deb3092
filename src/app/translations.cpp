#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kov {

namespace {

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

void installTranslations() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || app->findChild<QTranslator *>(QStringLiteral("qtTexts"), Qt::FindDirectChildrenOnly)) return;
  installTranslations(sourceLanguage());
}

bool installTranslations(const QString &language) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app) return false;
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
  return found;
}

}  // namespace kov
