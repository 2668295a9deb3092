#include "analysis/results_table.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kov {

TableCell::TableCell(QObject *column, const QString &name, const QString &text, int topMargin,
                     int height, QColor colour)
    : QObject(column), m_text(text), m_topMargin(topMargin), m_height(height), m_colour(colour) {
  setObjectName(name);
}

void TableCell::setText(const QString &text) {
  if (text == m_text) return;
  m_text = text;
  if (auto *column = qobject_cast<QWidget *>(parent())) column->update();
}

CellColumn::CellColumn(const QString &name, QWidget *parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QVector<TableCell *> &CellColumn::cells() const {
  if (!m_cellsValid) {
    m_cells.clear();
    for (QObject *child : children())
      if (auto *cell = qobject_cast<TableCell *>(child)) m_cells.append(cell);
    m_cellsValid = true;
  }
  return m_cells;
}

void CellColumn::clearCells() {
  const QVector<TableCell *> owned = cells();
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
  m_cells.clear();
  m_cellsValid = false;
  update();
}

void CellColumn::childEvent(QChildEvent *event) {
  if (event->added() || event->removed()) {
    m_cellsValid = false;
    update();
  }
  QWidget::childEvent(event);
}

void CellColumn::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.setFont(font());
  const QRect visible = event->rect();
  int top = 0;
  for (TableCell *cell : cells()) {
    const QRect box(0, top + cell->topMargin(), width(), cell->cellHeight());
    top = box.bottom() + 1;
    if (box.bottom() < visible.top()) continue;
    if (box.top() > visible.bottom()) break;
    painter.setPen(cell->colour());
    painter.drawText(box, Qt::AlignCenter, cell->text());
  }
}

TableCell *Criar_Texto(CellColumn *parent, const QString &name, const QString &text, int topMargin,
                       int height, QColor colour) {
  return new TableCell(parent, name, text, topMargin, height, colour);
}

}  // namespace kov
