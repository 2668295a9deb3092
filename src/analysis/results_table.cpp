/*
 * Paints the results table as columns of light cells and describes it to assistive technology as a
 * real table. Cells are plain QObjects owned by their column, which stacks them by margin and
 * height and paints those in the exposed area. A column keeps a cached cell list that is marked
 * stale whenever a child comes or goes, and painting, row counts and accessibility all read that
 * list. The accessible objects hold no copy of the data: they work out positions and texts from
 * the live cells when asked.
 */
#include "analysis/results_table.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kov {

namespace {

// --- The table as assistive technology reads it -----------------------------

ResultsTable *tableOf(const TableCell *cell) {
  // Relies on the ownership chain cell, column, table; a column placed in some other parent gives
  // nullptr.
  QObject *column = cell->parent();
  return column ? qobject_cast<ResultsTable *>(column->parent()) : nullptr;
}

// One painted cell: its text, and its place in the table and on the screen.
class CellAccessible : public QAccessibleObject, public QAccessibleTableCellInterface {
 public:
  explicit CellAccessible(TableCell *cell) : QAccessibleObject(cell) {}

  // The cast holds because the factory creates this object only for a TableCell.
  TableCell *cell() const { return static_cast<TableCell *>(object()); }
  CellColumn *column() const { return qobject_cast<CellColumn *>(cell()->parent()); }

  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    const CellColumn *c = column();
    // Follows the column's visibility only; a cell scrolled out of view is not marked invisible.
    s.invisible = !c || !c->isVisible();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? cell()->text() : QString();
  }
  QRect rect() const override {
    const CellColumn *c = column();
    if (!c) return QRect();
    // Cells stack from the column's top, as the column paints them.
    int top = 0;
    // Must stack as paintEvent does. With margin 5 and height 20 the first box covers 5 to 24, the
    // next cell starts at 25 and its box at 30; the + 1 is needed because QRect's bottom is the
    // last row inside.
    for (const TableCell *other : c->cells()) {
      const QRect box(0, top + other->topMargin(), c->width(), other->cellHeight());
      if (other == cell()) return QRect(c->mapToGlobal(box.topLeft()), box.size());
      top = box.bottom() + 1;
    }
    return QRect();
  }
  // Skips the column, so that the tree is table and cells only, as TableAccessible counts its
  // children.
  QAccessibleInterface *parent() const override {
    ResultsTable *table = tableOf(cell());
    return table ? QAccessible::queryAccessibleInterface(table) : nullptr;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  void *interface_cast(QAccessible::InterfaceType type) override {
    // The cast to the interface type adjusts the pointer, which multiple inheritance requires.
    // Without this answer indexOfChild could not recognise the cell.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  int columnIndex() const override {
    const ResultsTable *table = tableOf(cell());
    return table ? int(table->columns().indexOf(column())) : -1;
  }
  // The position in the column's list is the row; a cell without a column gives -1.
  int rowIndex() const override {
    const CellColumn *c = column();
    return c ? int(c->cells().indexOf(cell())) : -1;
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return parent(); }
};

// The panel as a read-only table: its children are the cells, row by row.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableAccessible(ResultsTable *table) : QAccessibleWidget(table, QAccessible::Table) {}

  ResultsTable *resultsTable() const { return static_cast<ResultsTable *>(widget()); }

  // Headings are not counted as children; they are given by columnDescription.
  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface *child(int index) const override {
    const int columns = columnCount();
    // With six columns, child 8 is row 8 / 6 = 1, column 8 % 6 = 2. The test for 0 columns
    // prevents a division by zero, and an index past the end gets nullptr from cellAt.
    return index < 0 || columns == 0 ? nullptr : cellAt(index / columns, index % columns);
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    if (!child || child->role() != QAccessible::Cell) return -1;
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    // A cell of another table is refused. Comparing pointers works because Qt keeps one accessible
    // interface per object.
    if (!cell || cell->table() != this) return -1;
    // The reverse of child(): row 1, column 2 of six gives 1 * 6 + 2 = 8.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  QAccessibleInterface *cellAt(int row, int column) const override {
    const QVector<CellColumn *> &columns = resultsTable()->columns();
    if (column < 0 || column >= columns.size()) return nullptr;
    const QVector<TableCell *> &cells = columns[column]->cells();
    // Checked against this column's own cells, so a column shorter than the first gives nullptr
    // rather than reading past its end.
    if (row < 0 || row >= cells.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(cells[row]);
  }
  int columnCount() const override { return int(resultsTable()->columns().size()); }
  int rowCount() const override { return resultsTable()->rowCount(); }
  QString columnDescription(int column) const override { return resultsTable()->heading(column); }
  QString rowDescription(int) const override { return QString(); }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface *> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Cells cannot be selected, so each selection request is answered with false.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// Qt calls this for objects of all kinds; nullptr leaves the others to their usual accessible
// classes.
QAccessibleInterface *resultsTableAccessible(const QString &, QObject *object) {
  if (auto *table = qobject_cast<ResultsTable *>(object)) return new TableAccessible(table);
  if (auto *cell = qobject_cast<TableCell *>(object)) return new CellAccessible(cell);
  return nullptr;
}

}  // namespace

TableCell::TableCell(QObject *column, const QString &name, const QString &text, int topMargin,
                     int height, QColor colour)
    : QObject(column), m_text(text), m_topMargin(topMargin), m_height(height), m_colour(colour) {
  setObjectName(name);
}

void TableCell::setText(const QString &text) {
  if (text == m_text) return;
  m_text = text;
  // The whole column is repainted, since a cell is no widget and has no update of its own.
  if (auto *column = qobject_cast<QWidget *>(parent())) column->update();
}

CellColumn::CellColumn(const QString &name, QWidget *parent) : QWidget(parent) {
  setObjectName(name);
  // Promises Qt that paintEvent covers the whole exposed area, which its white fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QVector<TableCell *> &CellColumn::cells() const {
  if (!m_cellsValid) {
    m_cells.clear();
    // Children are listed in order of creation, and that order is the row order. The list is
    // rebuilt only on request after a change.
    for (QObject *child : children())
      if (auto *cell = qobject_cast<TableCell *>(child)) m_cells.append(cell);
    m_cellsValid = true;
  }
  return m_cells;
}

void CellColumn::clearCells() {
  // Works on a copy, since each delete sends the column a child event that marks its own list
  // stale.
  const QVector<TableCell *> owned = cells();
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) delete *it;
  // The list still holds the deleted cells' pointers at this point.
  m_cells.clear();
  m_cellsValid = false;
  update();
}

void CellColumn::childEvent(QChildEvent *event) {
  if (event->added() || event->removed()) {
    // Only marks the list stale: when the event arrives, the child is still being built or already
    // being destroyed, and a cast to TableCell would fail.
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
    // Moves on before the tests below, so skipped cells still take their space. For an exposed
    // area of 100 to 149 the box ending at 99 is skipped, those at 105 and 130 are drawn, and the
    // one at 155 ends the loop.
    top = box.bottom() + 1;
    if (box.bottom() < visible.top()) continue;
    if (box.top() > visible.bottom()) break;
    painter.setPen(cell->colour());
    painter.drawText(box, Qt::AlignCenter, cell->text());
  }
}

ResultsTable::ResultsTable(const QString &name, QWidget *parent) : QWidget(parent) {
  // The static makes the factory install once per process, with the first table created.
  static const bool installed = [] {
    QAccessible::installFactory(resultsTableAccessible);
    return true;
  }();
  Q_UNUSED(installed);
  setObjectName(name);
}

// Keeps the pointers without owning the columns; their order gives the column numbers. Headings
// are trimmed for reading aloud, so "Alt. Direito " loses its final space.
void ResultsTable::setColumns(const QVector<CellColumn *> &columns, const QStringList &headings) {
  m_columns = columns;
  m_headings.clear();
  for (const QString &heading : headings) m_headings << heading.simplified();
}

// The first column speaks for the table, so columns must be filled to the same length.
int ResultsTable::rowCount() const { return m_columns.isEmpty() ? 0 : int(m_columns.first()->cells().size()); }

// To be called after cells were replaced, since assistive technology may still hold the old rows.
void ResultsTable::announceRebuilt() {
  QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
}

TableCell *Criar_Texto(CellColumn *parent, const QString &name, const QString &text, int topMargin,
                       int height, QColor colour) {
  // The column owns the cell, and the pointer is valid until clearCells. The column's height is
  // not changed; the caller sets it.
  return new TableCell(parent, name, text, topMargin, height, colour);
}

}  // namespace kov
