#pragma once
// Files the program brings along and puts into the data folder on first start:
// the report template and the help guides, taken from the installed
// application data or else from the program itself. A file already there is
// kept, so a user's own edits survive later starts.

#include <QString>
#include <QStringList>

namespace kov {

// The report template shipped inside the program.
QString defaultReportTemplateResource();

// The report template into DataFolder::reportTemplatePath().
bool installReportTemplate();

// The template and the six guides in `language`; returns false when any
// could not be written, and adds each such file to `failed` when given.
bool installDefaultFiles(QStringList *failed = nullptr, const QString &language = QStringLiteral("pt"));

}  // namespace kov
