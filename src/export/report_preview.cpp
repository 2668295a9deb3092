#include "export/report_preview.h"

#include "app/services.h"
#include "core/export/report.h"

#include <QAction>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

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
  setWindowTitle(tr("Relatório Geral"));
  resize(960, 760);
  setUpReportPrinter(*printer());
  connect(this, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter *target) { printReport(m_report, target); });

  m_savePdf = new QAction(tr("Salvar PDF"), this);
  m_savePdf->setObjectName(QStringLiteral("Salvar_PDF"));
  m_savePdf->setToolTip(tr("Salvar o relatório como arquivo PDF"));
  connect(m_savePdf, &QAction::triggered, this, &ReportPreview::savePdf);
  if (QToolBar *toolBar = findChild<QToolBar *>()) {
    toolBar->addSeparator();
    toolBar->addAction(m_savePdf);
    // Tab reaches the bar's buttons (printing, "Salvar PDF") as well as its
    // page and zoom fields, for those who work with the keyboard alone.
    for (QToolButton *button : toolBar->findChildren<QToolButton *>()) button->setFocusPolicy(Qt::TabFocus);
  }
  // The pages hold the focus when the preview opens: the arrow and page keys
  // move through the report at once.
  if (auto *pages = findChild<QGraphicsView *>()) pages->setFocus();
}

void ReportPreview::savePdf() {
  const QString path = services().saveFile(SaveDialogOptions{tr("PDF files (*.pdf)") + QStringLiteral("|*.pdf"),
                                                             tr("Relatório Geral.pdf"),
                                                             QStringLiteral("pdf"),
                                                             tr("Salvar Relatório")});
  if (path.isEmpty()) return;
  if (!m_report.writePdf(path, tr("Relatório Geral"))) {
    services().message(tr("Não foi possível salvar o arquivo: %1").arg(QDir::toNativeSeparators(path)));
    return;
  }
  services().message(tr("Relatório salvo com sucesso em: %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace kov
