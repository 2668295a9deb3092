/*
 * Rewrites a line edit's decimal mark as its text changes.
 */
#include "app/decimal_field.h"

#include "core/app/numbers.h"

#include <QLineEdit>

namespace kov {

void normaliseDecimalField(QLineEdit *edit) {
  if (!edit) return;
  const NormalisedText n = normaliseDecimalSeparator(edit->text(), edit->cursorPosition());
  // setText() below emits textChanged again; this return ends that second pass.
  if (n.text == edit->text()) return;
  edit->setText(n.text);
  edit->setCursorPosition(n.caret);
}

void attachDecimalSeparatorRule(QLineEdit *edit) {
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { normaliseDecimalField(edit); });
}

}  // namespace kov
