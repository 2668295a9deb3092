/*
 * Ties a line edit to one text of the document in both directions: typing goes in through
 * textChanged, and changed() writes a differing text back.
 */
#include "app/document_fields.h"

#include "app/screens.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <memory>

namespace kov {

void finishEditing(QLineEdit *edit) {
  edit->setModified(false);
  document().finishTyping();
}

void bindToDocument(QLineEdit *edit, TestField field) {
  TestDocument &doc = document();
  doc.setText(field, edit->text());
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [field](const QString &text) { document().setText(field, text); });
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] { finishEditing(edit); });
  // Shared, as the lambda outlives this call. setText() below can come back here through
  // textChanged and changed(); the flag ends that round.
  auto showing = std::make_shared<bool>(false);
  QObject::connect(&doc, &TestDocument::changed, edit, [edit, field, showing] {
    if (*showing) return;
    const QString text = document().text(field);
    if (edit->text() == text) return;
    const QScopedValueRollback<bool> guard(*showing, true);
    edit->setText(text);
  });
}

}  // namespace kov
