#pragma once
// Form2, "Entrada de Dados": one generated field per tray and repetition, the
// per-tray "Média" and "Total" columns, keyboard movement through the grid,
// "Interpolar", "Voltar" and the way on to the results.
//
// The grid remembers the size it was generated with (its own N and R) and
// every routine walks it with that size, so editing the setup fields after
// generation never makes a routine look for fields that do not exist. The
// number of passes is read from the setup screen whenever a row is summed.
//
// A row's widgets are built when the view reaches it or when one of its
// fields is reached by name (massField); until then the row keeps its texts
// and figures as plain data and a text written to it goes through the same
// value handling as a field's, so a grid of a thousand trays costs only the
// rows that are seen.

#include "app/screen.h"
#include "core/setup/field_test.h"
#include "core/setup/setup_validation.h"
#include "setup/grid_widgets.h"

#include <vector>

class QLabel;
class QScrollArea;

namespace kov {

class RoundedRect;
class SvgImage;

class TForm2 : public Screen, public MassEditHost {
  Q_OBJECT
 public:
  explicit TForm2(QWidget *parent = nullptr);

  // The size of the grid as generated (0 when there is none).
  int gridRows() const { return m_rows; }
  int gridRepetitions() const { return int(m_cells.size()); }
  // Edit<r>_I<c>, or nullptr when the grid has no such field. The row is
  // built if it was not yet.
  QLineEdit *massField(int r, int c) const;
  // The field named by repetition r and the exact tray text of a name
  // ("3" names tray 3, "03" names nothing).
  QLineEdit *massFieldNamed(int r, const QString &trayText) const;

  // The masses as the fields hold them, at the grid's own size.
  MassGrid masses() const;
  // Writes the texts into the fields of the grid that differ (each goes
  // through the field's own handling); texts outside the grid are ignored.
  void showMasses(const MassGrid &masses);

  // Shows "Repetição 2" … "Repetição 5" up to `repetitions`, hides the rest.
  void showRepetitionHeaders(int repetitions);
  void hideRepetitionHeaders();

  // The grid of the show handler: a fresh grid of the setup's size in the
  // document, or the document's grid as it is after "Editar", a rejected
  // mass or an import.
  void generateGrid();
  // The document's grid: built anew when its size changed, else the fields
  // that differ take its texts.
  void showDocumentGrid();
  void Limpar_Grade();

  void EditTemporarioOnChange(QLineEdit *edit);
  // The field's caption shown with "Editstyle_Ativo" while it holds text,
  // hidden with "Editstyle_Kov" while it is empty.
  // The look and hint of a tray field the interpolation filled, or its
  // usual look once a mass was typed into it.
  void showInterpolated(QLineEdit *edit, int r, int c);
  void Deixa_Visivel(QWidget *objeto, QLineEdit *edit);
  bool OnKeyDown(MassEdit *edit, int key);
  bool massKeyDown(MassEdit *edit, int key) override { return OnKeyDown(edit, key); }
  // Tab walks down a repetition and on to the top of the next one.
  bool massTab(MassEdit *edit, bool next) override;

  bool Verificar_Preenchimento();
  void Interpolar_Vazios();
  void Rec_InterpolaClick();
  void Rectangle2Click();
  void Rectangle5Click();
  void Rec_ResultadosClick();

  void FormShow() override;
  void menuEntryClicked(MenuEntry entry) override;

 protected:
  // Tab in reading order: the side menu, "Voltar", "Interpolar", then the
  // fields down each repetition in turn, and round to the menu again. The
  // fields are made as they are reached, so their place in the window's focus
  // chain says nothing of their order.
  bool focusNextPrevChild(bool next) override;

 public:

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
    TrayBox *retan = nullptr;
    MassEdit *edit = nullptr;
  };
  // A row not built yet: its texts (none = all empty) and figures.
  struct PendingRow {
    QStringList texts;
    QString mean;
    QString total;
  };
  GridColumn *repetitionColumn(int r) const;
  QList<GridColumn *> columns() const;
  // The rows the view shows (0-based).
  std::pair<int, int> rowsInView() const;
  void buildRowsInView();
  void buildGrid(const MassGrid &grid);
  void buildRow(int tray);
  bool rowBuilt(int tray) const { return m_means[size_t(tray - 1)] != nullptr; }
  QString cellText(int r, int c) const;
  // Writes a text into a field, built or not, through the value handling.
  void writeCell(int r, int c, const QString &text, const SetupParameter &passes);
  void writePending(int r, int c, const QString &text, const SetupParameter &passes);
  void updateRow(int tray, const SetupParameter &passes);
  SetupParameter passesNow() const;
  void scrollIntoView(QWidget *field);
  // Gives the field the focus and scrolls it into view.
  void focusField(QWidget *field, Qt::FocusReason reason);
  void positionHeaderButtons();
  bool eventFilter(QObject *watched, QEvent *event) override;

  int m_rows = 0;
  std::vector<std::vector<Cell>> m_cells;  // [r - 1][c - 1], empty until built
  std::vector<QLabel *> m_means;           // Lab_Media<c>, null until built
  std::vector<QLabel *> m_totals;          // Lab_Total<c>, null until built
  std::vector<PendingRow> m_pending;       // [c - 1], while the row is not built
};

}  // namespace kov
