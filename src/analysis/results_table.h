#pragma once
// Cells of the results table. A table of N widths holds 6 × N text cells; as
// widgets they would cost tens of milliseconds to create and destroy, so a
// cell is a light named object and its column rectangle paints the cells it
// owns, stacked from the top in creation order.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace kov {

// One text cell: owned by and drawn in its column; found by name
// (Lab_CVAD12) through its owner like any control.
class TableCell : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  TableCell(QObject *column, const QString &name, const QString &text, int topMargin, int height,
            QColor colour);

  QString text() const { return m_text; }
  void setText(const QString &text);
  int topMargin() const { return m_topMargin; }
  int cellHeight() const { return m_height; }
  QColor colour() const { return m_colour; }

 private:
  QString m_text;
  int m_topMargin;
  int m_height;
  QColor m_colour;
};

// A column rectangle of the table: white, no border, painting its cells with
// their text centred.
class CellColumn : public QWidget {
  Q_OBJECT

 public:
  explicit CellColumn(const QString &name, QWidget *parent = nullptr);

  // The cells it owns, in creation order.
  const QVector<TableCell *> &cells() const;
  // Frees every cell it owns, from the last to the first.
  void clearCells();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void childEvent(QChildEvent *event) override;

 private:
  mutable QVector<TableCell *> m_cells;
  mutable bool m_cellsValid = false;
};

// The panel holding the table's columns under their headings. Painted cells
// are invisible to assistive technology, so the panel presents itself as a
// table: one row per width, the six columns, each cell with its text.
class ResultsTable : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsTable(const QString &name, QWidget *parent = nullptr);

  // The columns in order, with the headings read out for them.
  void setColumns(const QVector<CellColumn *> &columns, const QStringList &headings);
  const QVector<CellColumn *> &columns() const { return m_columns; }
  QString heading(int column) const { return m_headings.value(column); }
  // Rows of cells (those of the first column).
  int rowCount() const;
  // Tells assistive technology that the cells were built again.
  void announceRebuilt();

 private:
  QVector<CellColumn *> m_columns;
  QStringList m_headings;
};

// Criar_Texto: one cell in a column (top-aligned, so cells stack in the
// order they are created).
TableCell *Criar_Texto(CellColumn *parent, const QString &name, const QString &text, int topMargin,
                       int height, QColor colour);

}  // namespace kov
