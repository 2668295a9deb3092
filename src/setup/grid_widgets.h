#pragma once
// The widgets the data entry grid is made of: the mass field that reports its
// navigation keys, the box of one tray with its floating caption, the column
// of rows and the panel that lays the seven columns side by side.

#include <QLineEdit>
#include <QWidget>
#include <vector>

class QLabel;

namespace kov {

class MassEdit;

// What the grid does with the keys and the Tab of its fields, called by the
// field itself, so a field costs no connection of its own for them.
class MassEditHost {
 public:
  virtual ~MassEditHost() = default;
  // A key pressed in the field; true when the grid consumed it.
  virtual bool massKeyDown(MassEdit *edit, int key) = 0;
  // Tab (next) or Backtab; true when the grid moved the focus.
  virtual bool massTab(MassEdit *edit, bool next) = 0;
};

// A generated mass field; it hands its navigation keys to the grid.
class MassEdit : public QLineEdit {
  Q_OBJECT
 public:
  MassEdit(QWidget *parent, int repetition, int tray, MassEditHost *host);
  int repetition() const { return m_repetition; }
  int tray() const { return m_tray; }

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  int m_repetition;
  int m_tray;
  MassEditHost *m_host;
};

// One column of the grid (Layout3 … Layout9): a header label, then one row
// slot every 50 units from 60 down. Rows are placed directly, without a
// layout object, so a slot is filled at no relayout; a slot stays empty until
// its row is built.
class GridColumn : public QWidget {
  Q_OBJECT
 public:
  static constexpr int HeaderHeight = 60;
  static constexpr int RowPitch = 50;   // a row of 40 and a gap of 10
  static constexpr int RowHeight = 40;

  GridColumn(QWidget *parent, const QString &name, int rowInset);
  void setHeader(QLabel *header);
  // Frees the rows and makes `count` empty slots.
  void setRowCount(int count);
  int rowCount() const { return int(m_rows.size()); }
  // Places the widget in slot `index` (0-based).
  void setRow(int index, QWidget *row);

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void place(QWidget *row, int index) const;
  QLabel *m_header = nullptr;
  std::vector<QWidget *> m_rows;
  int m_inset;
};

// Retan<r>_I_<c>: the row box holding the field and its floating caption.
// Its white fill without a stroke is the panel's own background, so it paints
// nothing. The caption Lab<r>_Titulo<c> is only shown while the field holds
// text, so it is made the first time the field gets some: a grid of a
// thousand empty fields then costs a thousand fewer labels.
class TrayBox : public QWidget {
 public:
  TrayBox(QWidget *parent, const QString &name, int repetition, int tray);
  QLineEdit *edit = nullptr;

  QLabel *caption() const { return m_caption; }
  QLabel *ensureCaption();

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void placeChildren();
  int m_repetition;
  int m_tray;
  QLabel *m_caption = nullptr;
};

// GridPanelLayout1: seven columns, 16 % for each repetition and 10 % for each
// summary column, each column layout centred in its cell.
class GridPanel : public QWidget {
  Q_OBJECT
 public:
  explicit GridPanel(QWidget *parent);
  void setColumns(const QList<GridColumn *> &columns) { m_columns = columns; }
  // Height of every column (N × 50 + 60); the panel is at least this high and
  // fills the rest of the scroll box when the grid is shorter.
  void setContentHeight(int height);

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void placeColumns();
  QList<GridColumn *> m_columns;
  int m_contentHeight = 0;
};

}  // namespace kov
