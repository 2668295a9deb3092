#pragma once
// A titled, empty content area for screens whose content is not built yet.

#include <QString>

class QVBoxLayout;

namespace kov {

class Screen;
QVBoxLayout *buildPlaceholder(Screen *screen, const QString &title);

}  // namespace kov
