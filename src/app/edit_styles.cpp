#include "app/edit_styles.h"

#include "app/colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace kov {

QString editStyleName(EditStyle style) {
  return style == EditStyle::Kov ? QStringLiteral("Editstyle_Kov") : QStringLiteral("Editstyle_Ativo");
}

void applyEditStyle(QLineEdit *edit, EditStyle style) {
  if (!edit) return;
  const QString name = editStyleName(style);
  if (edit->property("StyleLookup").toString() == name) return;
  edit->setProperty("StyleLookup", name);
  // Empty: plain white field with grey prompt. Filled: pale blue field with
  // dark blue text, so filled and empty fields tell apart at a glance.
  QPalette pal = edit->palette();
  if (style == EditStyle::Kov) {
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
  } else {
    pal.setColor(QPalette::Base, QColor(0xEE, 0xF2, 0xFF));
    pal.setColor(QPalette::Text, colors::argb(colors::DarkBlue));
  }
  pal.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
  // An edit that already shows these colours (inherited from its container)
  // keeps its palette: setting one costs a palette propagation per edit,
  // which matters when a thousand fields are generated at once.
  if (pal == edit->palette()) return;
  edit->setPalette(pal);
}

QString editStyleOf(const QLineEdit *edit) { return edit ? edit->property("StyleLookup").toString() : QString(); }

void Deixa_Visivel(QWidget *objeto, QLineEdit *edit) {
  if (!objeto || !edit) return;
  const bool empty = edit->text().isEmpty();
  for (QLabel *label : objeto->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
    label->setVisible(!empty);
    applyEditStyle(edit, empty ? EditStyle::Kov : EditStyle::Ativo);
  }
}

}  // namespace kov
