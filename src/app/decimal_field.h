#pragma once
// Decimal fields accept "." and "," while typing: on every change the mark that
// is not the locale's separator is replaced by it, and the caret keeps its place.

class QLineEdit;

namespace kov {

// Applies the rule to the edit's current text (also usable from a handler).
void normaliseDecimalField(QLineEdit *edit);
// Connects the rule to every text change of the edit.
void attachDecimalSeparatorRule(QLineEdit *edit);

}  // namespace kov
