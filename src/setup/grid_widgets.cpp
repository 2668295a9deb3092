#include "setup/grid_widgets.h"

#include "core/app/fonts.h"

#include <QKeyEvent>
#include <QLabel>

namespace kov {

MassEdit::MassEdit(QWidget *parent, int repetition, int tray)
    : QLineEdit(parent), m_repetition(repetition), m_tray(tray) {}

bool MassEdit::focusNextPrevChild(bool next) {
  Q_EMIT tabbing();
  return QLineEdit::focusNextPrevChild(next);
}

void MassEdit::keyPressEvent(QKeyEvent *e) {
  bool consumed = false;
  Q_EMIT keyDown(this, e->key(), consumed);
  if (consumed) {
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

void GridColumn::addRow(QWidget *row) {
  place(row, int(m_rows.size()));
  m_rows.push_back(row);
}

void GridColumn::clearRows() {
  for (QWidget *row : m_rows) delete row;
  m_rows.clear();
}

void GridColumn::revealRows(int first, int last) {
  last = qMin(last, int(m_rows.size()) - 1);
  for (int i = qMax(0, first); i <= last; ++i)
    if (m_rows[i]->isHidden()) m_rows[i]->show();
}

void GridColumn::place(QWidget *row, int index) const {
  row->setGeometry(m_inset, HeaderHeight + index * RowPitch, qMax(0, width() - 2 * m_inset), RowHeight);
}

void GridColumn::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  if (m_header) m_header->setGeometry(0, 5, width(), HeaderHeight - 15);
  for (int i = 0; i < int(m_rows.size()); ++i) place(m_rows[i], i);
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
    m_caption = new QLabel(QStringLiteral("Recipiente %1").arg(m_tray), this);
    m_caption->setObjectName(QStringLiteral("Lab%1_Titulo%2").arg(m_repetition).arg(m_tray));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setFont(fonts::ui(10));
    m_caption->hide();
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
