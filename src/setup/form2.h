#pragma once
// Form2, "Entrada de Dados": one generated field per tray and repetition, the
// per-tray "Média" and "Total" columns, keyboard movement through the grid,
// "Interpolar", "Voltar" and the way on to the results.
//
// The grid remembers the size it was generated with (its own N and R) and
// every routine walks it with that size, so editing the setup fields after
// generation never makes a routine look for fields that do not exist. The
// number of passes is read from the setup screen whenever a row is summed.

#include "app/screen.h"

#include <QLineEdit>
#include <vector>

class QLabel;
class QScrollArea;

namespace kov {

class RoundedRect;
class SvgImage;

// A generated mass field; it reports its navigation keys to the screen.
class MassEdit : public QLineEdit {
  Q_OBJECT
 public:
  MassEdit(QWidget *parent, int repetition, int tray);
  int repetition() const { return m_repetition; }
  int tray() const { return m_tray; }

 Q_SIGNALS:
  // Emitted for every key press; set `consumed` to stop the edit handling it.
  void keyDown(MassEdit *edit, int key, bool &consumed);
  // Tab or Backtab is about to move the focus along the grid.
  void tabbing();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  int m_repetition;
  int m_tray;
};

// One column of the grid (Layout3 … Layout9): a header label, then one row
// every 50 units from 60 down. Rows are placed directly, without a layout
// object, so adding a thousand of them costs no relayout.
class GridColumn : public QWidget {
  Q_OBJECT
 public:
  static constexpr int HeaderHeight = 60;
  static constexpr int RowPitch = 50;   // a row of 40 and a gap of 10
  static constexpr int RowHeight = 40;

  GridColumn(QWidget *parent, const QString &name, int rowInset);
  void setHeader(QLabel *header);
  // Places the widget as the next row.
  void addRow(QWidget *row);
  void clearRows();
  int rowCount() const { return int(m_rows.size()); }
  // Shows the rows first … last (0-based) that are still hidden.
  void revealRows(int first, int last);

 protected:
  void resizeEvent(QResizeEvent *e) override;

 private:
  void place(QWidget *row, int index) const;
  QLabel *m_header = nullptr;
  std::vector<QWidget *> m_rows;
  int m_inset;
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

class TForm2 : public Screen {
  Q_OBJECT
 public:
  explicit TForm2(QWidget *parent = nullptr);

  // The size of the grid as generated (0 when there is none).
  int gridRows() const { return m_rows; }
  int gridRepetitions() const { return int(m_cells.size()); }
  // Edit<r>_I<c>, or nullptr when the grid has no such field.
  QLineEdit *massField(int r, int c) const;
  // The field named by repetition r and the exact tray text of a name
  // ("3" names tray 3, "03" names nothing).
  QLineEdit *massFieldNamed(int r, const QString &trayText) const;

  // Shows "Repetição 2" … "Repetição 5" up to `repetitions`, hides the rest.
  void showRepetitionHeaders(int repetitions);
  void hideRepetitionHeaders();

  // The grid generation of the show handler (also run by "Importar").
  void generateGrid();
  void Limpar_Grade();

  void EditTemporarioOnChange(QLineEdit *edit);
  // The field's caption shown with "Editstyle_Ativo" while it holds text,
  // hidden with "Editstyle_Kov" while it is empty.
  void Deixa_Visivel(QWidget *objeto, QLineEdit *edit);
  bool OnKeyDown(MassEdit *edit, int key);

  bool Verificar_Preenchimento();
  void Interpolar_Vazios();
  void Rec_InterpolaClick();
  void Rectangle2Click();
  void Rectangle5Click();
  void Rec_ResultadosClick();

  void FormShow() override;
  void menuEntryClicked(MenuEntry entry) override;

  RoundedRect *Rectangle1 = nullptr;  // header box
  QLabel *Label_Titulo = nullptr;
  SvgImage *Image_Bandeira = nullptr;
  RoundedRect *Rectangle2 = nullptr;  // "Interpolar"
  RoundedRect *Rectangle5 = nullptr;  // "Voltar"
  QScrollArea *VertScrollBox1 = nullptr;
  GridPanel *GridPanelLayout1 = nullptr;
  GridColumn *Layout3 = nullptr, *Layout4 = nullptr, *Layout5 = nullptr, *Layout6 = nullptr,
             *Layout7 = nullptr, *Layout8 = nullptr, *Layout9 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr;

 private:
  struct Cell {
    QWidget *retan = nullptr;
    MassEdit *edit = nullptr;
  };
  GridColumn *repetitionColumn(int r) const;
  QList<GridColumn *> columns() const;
  // Rows are created hidden beyond the first screenfuls and shown when the
  // view comes near them, so a new grid shows only what can be seen.
  std::pair<int, int> rowsNearView() const;
  void revealRowsNearView();
  void revealRow(int tray);
  void revealAllRows();
  void updateRow(int tray);
  void scrollIntoView(QWidget *field);
  void positionHeaderButtons();
  bool eventFilter(QObject *watched, QEvent *event) override;

  int m_rows = 0;
  std::vector<std::vector<Cell>> m_cells;  // [r - 1][c - 1]
  std::vector<QLabel *> m_means;           // Lab_Media<c>
  std::vector<QLabel *> m_totals;          // Lab_Total<c>
};

}  // namespace kov
