#pragma once
// The report's preview window: Qt's print preview over the report's pages,
// with an extra "Salvar PDF" button that writes the report to a PDF file
// without going through a printer.

#include <QPrintPreviewDialog>

class QAction;

namespace kov {

class Report;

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
