#include "export/default_files.h"

#include "app/data_folder.h"
#include "help/guides.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kov {

QString defaultReportTemplateResource() { return QStringLiteral(":/export/report_template.kvr"); }

bool installFileIfMissing(const QString &resource, const QString &target) {
  // A folder in the file's place is not the file: writing then fails and is reported.
  if (QFileInfo(target).isFile()) return true;
  QFile source(resource);
  if (!source.open(QIODevice::ReadOnly)) return false;
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
  // Written afresh rather than copied: a copy would keep the resource's
  // read-only permissions and the user could not edit the file.
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(source.readAll());
  return out.commit();
}

bool installReportTemplate() {
  return installFileIfMissing(defaultReportTemplateResource(), DataFolder::reportTemplatePath());
}

bool installDefaultFiles(QStringList *failed) {
  const bool report = installReportTemplate();
  if (!report && failed) *failed << DataFolder::reportTemplatePath();
  const bool guides = installGuides(failed);
  return report && guides;
}

}  // namespace kov
