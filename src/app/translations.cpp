#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kov {

namespace {

// The program speaks Brazilian Portuguese.
constexpr const char *kLanguage = "pt_BR";

}  // namespace

void installTranslations() {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || app->findChild<QTranslator *>(QStringLiteral("qtTexts"), Qt::FindDirectChildrenOnly)) return;
  auto *translator = new QTranslator(app);
  translator->setObjectName(QStringLiteral("qtTexts"));
  // qtbase holds every text of Qt Widgets and Qt Gui the program shows.
  if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(kLanguage),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
}

}  // namespace kov
