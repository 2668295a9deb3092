/*
 * Places the report template and the help guides in the data folder, and gathers the paths that
 * failed for the caller.
 */
#include "core/export/default_files.h"

#include "core/app/data_folder.h"
#include "core/help/guides.h"

namespace kov {

QString defaultReportTemplateResource() { return QStringLiteral(":/export/report_template.kvr"); }

bool installReportTemplate() {
  return DataFolder::installIfMissing(DataFolder::reportTemplatePath(), defaultReportTemplateResource());
}

bool installDefaultFiles(QStringList *failed, const QString &language) {
  const bool report = installReportTemplate();
  if (!report && failed) *failed << DataFolder::reportTemplatePath();
  // Called before the && below, so a failed template does not keep the guides from being
  // installed.
  const bool guides = installGuides(failed, language);
  return report && guides;
}

}  // namespace kov
