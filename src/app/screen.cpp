/*
 * Builds the frame shared by the screens, with the side menu on the left and a content area taking
 * the remaining width. Clicks in the menu pass through menuEntryClicked to navigateFromMenu.
 */
#include "app/screen.h"

#include "app/navigation.h"

#include <QHBoxLayout>
#include <QPalette>

namespace kov {

Screen::Screen(const QString &name, MenuEntry current, QWidget *parent, ExtraButton extra, bool builtCollapsed)
    : QWidget(parent) {
  setObjectName(name);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  m_menu = new SideMenu(this, current, extra, builtCollapsed);
  m_content = new QWidget(this);
  m_content->setObjectName(QStringLiteral("Layout_Conteudo"));
  row->addWidget(m_menu);
  row->addWidget(m_content, 1);
  connect(m_menu, &SideMenu::entryClicked, this, [this](MenuEntry e) { menuEntryClicked(e); });
}

// Ends the program through qFatal, so it does not return to the caller. The cast makes the count
// match %lld on platforms where qsizetype is narrower.
void missingPart(const QObject *screen, const char *name, qsizetype found) {
  qFatal("%s has %lld parts named %s, not one", qPrintable(screen->objectName()), static_cast<long long>(found),
         name);
}

void Screen::menuEntryClicked(MenuEntry entry) { navigateFromMenu(this, entry); }

}  // namespace kov
