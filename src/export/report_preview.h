#pragma once
// The report's preview window: Qt's print preview over the report's pages,
// with an extra "Salvar PDF" button that writes the report to a PDF file
// without going through a printer.

#include <QPrintPreviewDialog>

class QAction;
class QPrinter;

namespace kov {

class Report;

// Prepares a printer for the report: A4 portrait, full page, no margins.
void setUpReportPrinter(QPrinter &printer);
// Prints the report through a printer (also the preview's printer).
void printReport(const Report &report, QPrinter *printer);

class ReportPreview : public QPrintPreviewDialog {
  Q_OBJECT
 public:
  // The report must outlive the window.
  explicit ReportPreview(const Report &report, QWidget *parent = nullptr);

  QAction *savePdfAction() const { return m_savePdf; }

  // Asks for a file name and writes the report there.
  void savePdf();

 private:
  const Report &m_report;
  QAction *m_savePdf = nullptr;
};

}  // namespace kov
