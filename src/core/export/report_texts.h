#pragma once
// The fixed texts of the program's report template
// (resources/export/report_template.kvr): its headings, labels and
// paragraphs. The template stays in Portuguese; the report shows each text
// translated under the context "kov::report" when it is filled, and the list
// here is what lupdate finds them by. A test holds the list to the template's
// texts, so an edit of one without the other fails.

#include <QStringList>

namespace kov {

class Report;

// The template's texts as it writes them, in its order, each once: every
// text of a text or band object that holds a letter (the placeholders "0",
// "–" and the date's "00/00/0000" read the same in every language).
QStringList reportTemplateTexts();

// Every text and band object's text translated under "kov::report". A text no
// translation holds, as in a template the user edited, stays as written.
void translateTemplateTexts(Report &report);

}  // namespace kov
