/*
 * Positions the pieces of the mass entry grid by arithmetic, without layout objects. A key or Tab
 * pressed in a field goes to the host first and falls back to QLineEdit when the host declines it.
 * Geometry flows down on resize: the panel places its columns, a column its header and filled
 * slots, a tray box its caption and field. A column needs its row count before it is given rows,
 * since a row for a missing slot is ignored, and the panel needs its columns before its content
 * height to place them at once.
 */
#include "setup/grid_widgets.h"

#include "core/app/fonts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kov {

namespace {
// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::setup)
};
}  // namespace

MassEdit::MassEdit(QWidget *parent, int repetition, int tray, MassEditHost *host)
    : QLineEdit(parent), m_repetition(repetition), m_tray(tray), m_host(host) {}

bool MassEdit::focusNextPrevChild(bool next) {
  if (m_host && m_host->massTab(this, next)) return true;
  return QLineEdit::focusNextPrevChild(next);
}

void MassEdit::keyPressEvent(QKeyEvent *e) {
  if (m_host && m_host->massKeyDown(this, e->key())) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------------------

GridColumn::GridColumn(QWidget *parent, const QString &name, int rowInset)
    : QWidget(parent), m_inset(rowInset) {
  setObjectName(name);
}

void GridColumn::setHeader(QLabel *header) {
  m_header = header;
  m_header->setGeometry(0, 5, width(), HeaderHeight - 15);
}

void GridColumn::setRowCount(int count) {
  for (QWidget *row : m_rows) delete row;
  m_rows.assign(size_t(qMax(0, count)), nullptr);
}

void GridColumn::setRow(int index, QWidget *row) {
  if (index < 0 || index >= int(m_rows.size())) return;
  place(row, index);
  m_rows[size_t(index)] = row;
}

void GridColumn::place(QWidget *row, int index) const {
  // Slot 2 starts at y = 60 + 2 × 50 = 160 and ends at 200, which leaves the gap of 10 before slot
  // 3.
  row->setGeometry(m_inset, HeaderHeight + index * RowPitch, qMax(0, width() - 2 * m_inset), RowHeight);
}

void GridColumn::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  if (m_header) m_header->setGeometry(0, 5, width(), HeaderHeight - 15);
  for (int i = 0; i < int(m_rows.size()); ++i)
    if (m_rows[size_t(i)]) place(m_rows[size_t(i)], i);
}

GridPanel::GridPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GridPanelLayout1"));
}

void GridPanel::setContentHeight(int height) {
  m_contentHeight = height;
  setMinimumHeight(height);
  placeColumns();
}

void GridPanel::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  placeColumns();
}

void GridPanel::placeColumns() {
  static const double percent[] = {16, 16, 16, 16, 16, 10, 10};
  double x = 0;
  for (int k = 0; k < m_columns.size() && k < 7; ++k) {
    // In a panel 1000 wide the first column gets x = 5 and a width of 150, the sixth x = 805 and
    // 90. The running x stays a double so that cut fractions do not add up.
    const double cell = width() * percent[k] / 100.0;
    m_columns[k]->setGeometry(int(x + 5), 0, qMax(0, int(cell) - 10), m_contentHeight);
    x += cell;
  }
}

// ---------------------------------------------------------------------------

TrayBox::TrayBox(QWidget *parent, const QString &name, int repetition, int tray)
    : QWidget(parent), m_repetition(repetition), m_tray(tray) {
  setObjectName(name);
}

QLabel *TrayBox::ensureCaption() {
  if (!m_caption) {
    m_caption = new QLabel(Texts::tr("Recipiente %1").arg(m_tray), this);
    m_caption->setObjectName(QStringLiteral("Lab%1_Titulo%2").arg(m_repetition).arg(m_tray));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setFont(fonts::ui(10));
    m_caption->hide();
    // The box may have had its resize already, so a caption made later has to be placed here.
    placeChildren();
  }
  return m_caption;
}

void TrayBox::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  placeChildren();
}

void TrayBox::placeChildren() {
  const int w = qMax(0, width() - 20);
  if (m_caption) m_caption->setGeometry(10, 0, w, 15);
  if (edit) edit->setGeometry(10, 15, w, 25);
}

}  // namespace kov
