#pragma once
// The general report of a test as the program fills it, read as its reader
// sees it: a page's texts line by line, and pictures of pages to look at.

#include "core/analysis/analysis.h"
#include "core/export/default_files.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"
#include "core/setup/test_file.h"
#include "pdf_reading.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>
#include <map>

namespace kov::test {

inline constexpr int kInterpretationPage = 3;
inline constexpr int kSheetPage = 4;

// The report of the test analysed under `limit`, as the program fills it,
// dated 14 March 2025.
inline Report filledReport(const TestFile &file, const CvLimitSetting &limit = CvLimitSetting()) {
  const Analysis analysis = analyse(file.test, limit);
  ReportValues values = reportValuesOf(file, analysis, effectiveWidthsOf(analysis));
  values.date = QDate(2025, 3, 14);
  Report report;
  if (!report.loadFromFile(defaultReportTemplateResource())) qFatal("no report template");
  fillReport(report, values);
  return report;
}

// The page's texts line by line, top to bottom, each line's texts left to
// right joined with " | "; empty texts are left out.
inline QStringList pageLines(const Report &report, int page) {
  std::map<int, std::map<int, QString>> lines;  // by tenth of a millimetre
  for (const ReportObject &obj : report.pages().at(page).objects) {
    if (obj.kind != ReportObject::Kind::Text && obj.kind != ReportObject::Kind::Band) continue;
    if (obj.text.isEmpty()) continue;
    lines[qRound(obj.rect.top() * 10)][qRound(obj.rect.left() * 10)] = obj.text;
  }
  QStringList out;
  for (const auto &[top, texts] : lines) {
    QStringList parts;
    for (const auto &[left, text] : texts) parts << text;
    out << parts.join(QStringLiteral(" | "));
  }
  return out;
}

// The texts with a '.' between digits written as the locale's decimal mark.
inline QStringList inLocale(QStringList texts) {
  static const QRegularExpression mark(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
  for (QString &t : texts) t.replace(mark, QLocale().decimalPoint());
  return texts;
}
inline QString inLocale(const QString &text) { return inLocale(QStringList{text}).first(); }

inline const QString kTableHeader = QStringLiteral(
    "Padrão | Largura (m) | CV (%) | Dose aplicada (kg/ha) | Desvio (%) | 90–110 % | Robustez (%) | "
    "CV das repetições (%)");

// The lines of the suggested widths' table, below its header and above the
// note that ends the page.
inline QStringList tableLines(const QStringList &lines) {
  const int header = int(lines.indexOf(kTableHeader));
  return header < 0 ? QStringList{QStringLiteral("<no table>")} : lines.mid(header + 1, lines.size() - header - 2);
}

// The sheet's lines, below the page's band and above the table's title.
inline QStringList sheetLines(const QStringList &lines) {
  const int first = int(lines.indexOf(QStringLiteral("Ficha do Ensaio"))) + 1;
  const int end = int(lines.indexOf(QStringLiteral("Doses nas Larguras Sugeridas")));
  return first <= 0 || end < first ? QStringList{QStringLiteral("<no sheet>")} : lines.mid(first, end - first);
}

// The report as a PDF file and pages of it as pictures, as poppler renders
// the file, kept where KOV_KEEP_REPORT names: name.pdf, name_p4.png, ...
inline void keepPictures(const Report &report, const QString &name,
                         std::initializer_list<int> pages = {kInterpretationPage, kSheetPage}) {
  if (!qEnvironmentVariableIsSet("KOV_KEEP_REPORT")) return;
  const QString base = qEnvironmentVariable("KOV_KEEP_REPORT") + QLatin1Char('/') + name;
  if (!report.writePdf(base + QStringLiteral(".pdf")) || !havePoppler()) return;
  for (int page : pages)
    runTool(QStringLiteral("pdftoppm"),
            QStringList{QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("127"),
                        QStringLiteral("-singlefile")} +
                pageArgs(page + 1) +
                QStringList{base + QStringLiteral(".pdf"), base + QStringLiteral("_p%1").arg(page + 1)});
}

}  // namespace kov::test
