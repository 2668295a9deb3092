#pragma once
// A field that shows one text of the test document and changes it as the
// user types: the one way every screen binds its fields to the document.

#include "core/app/test_document.h"

class QLineEdit;

namespace kov {

// The document takes the field's text now and on every change; editing
// finished ends the command the typing made. When the document's text
// changes (an undo, an opened test), the field takes it. A field's own rule
// (a decimal mark turned into the locale's) may change what it is given: that
// change goes back to the document and is not shown again.
void bindToDocument(QLineEdit *edit, TestField field);

// A field's editing finished: the next key starts another command, and Ctrl+Z
// no longer undoes the field's own typing but the test's last change.
void finishEditing(QLineEdit *edit);

}  // namespace kov
