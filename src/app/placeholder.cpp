/*
 * Gives a screen's content area a framed title and returns the column that holds it, so the caller
 * can add more below.
 */
#include "app/placeholder.h"

#include "app/colors.h"
#include "app/fonts.h"
#include "app/screen.h"
#include "app/widgets.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kov {

QVBoxLayout *buildPlaceholder(Screen *screen, const QString &title) {
  // The content must not have a layout yet, since Qt refuses a second one on the same widget.
  auto *column = new QVBoxLayout(screen->content());
  column->setContentsMargins(40, 25, 40, 25);
  auto *box = new RoundedRect(screen->content(), QStringLiteral("Rectangle_Titulo"));
  box->setStroke(colors::DarkBlue, 3);
  box->setRadius(10);
  box->setFixedHeight(57);
  auto *label = new QLabel(title, box);
  label->setObjectName(QStringLiteral("Label_Titulo"));
  label->setFont(fonts::ui(24));
  label->setAlignment(Qt::AlignCenter);
  // The transparent background lets the box's own fill show behind the title.
  label->setStyleSheet(QStringLiteral("color: #00008B; background: transparent;"));
  auto *inner = new QVBoxLayout(box);
  inner->addWidget(label);
  column->addWidget(box);
  return column;
}

}  // namespace kov
