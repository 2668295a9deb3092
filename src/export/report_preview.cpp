#include "export/report_preview.h"

#include "app/services.h"
#include "core/export/report.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>

namespace kov {

void setUpReportPrinter(QPrinter &printer) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void printReport(const Report &report, QPrinter *printer) {
  QPainter painter;
  if (!painter.begin(printer)) return;
  report.paint(painter, *printer);
  painter.end();
}

ReportPreview::ReportPreview(const Report &report, QWidget *parent)
    : QPrintPreviewDialog(parent), m_report(report) {
  setWindowTitle(QStringLiteral("Relatório Geral"));
  resize(960, 760);
  setUpReportPrinter(*printer());
  connect(this, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter *target) { printReport(m_report, target); });

  m_savePdf = new QAction(QStringLiteral("Salvar PDF"), this);
  m_savePdf->setObjectName(QStringLiteral("Salvar_PDF"));
  m_savePdf->setToolTip(QStringLiteral("Salvar o relatório como arquivo PDF"));
  connect(m_savePdf, &QAction::triggered, this, &ReportPreview::savePdf);
  if (QToolBar *toolBar = findChild<QToolBar *>()) {
    toolBar->addSeparator();
    toolBar->addAction(m_savePdf);
  }
}

void ReportPreview::savePdf() {
  const QString path = services().saveFile(SaveDialogOptions{QStringLiteral("PDF files (*.pdf)|*.pdf"),
                                                             QStringLiteral("Relatório Geral.pdf"),
                                                             QStringLiteral("pdf"),
                                                             QStringLiteral("Salvar Relatório")});
  if (path.isEmpty()) return;
  if (!m_report.writePdf(path, QStringLiteral("Relatório Geral"))) {
    services().message(QStringLiteral("Não foi possível salvar o arquivo: ") + QDir::toNativeSeparators(path));
    return;
  }
  services().message(QStringLiteral("Relatório salvo com sucesso em: ") + QDir::toNativeSeparators(path));
}

}  // namespace kov
