#pragma once
// Form5, the results screen: the table of CVs per application width, stored in
// the results database each time the screen is shown for a new test, and the
// choice of the best widths and the largest CV.

#include "app/screen.h"
#include "core/analysis/analysis.h"

#include <QString>
#include <functional>

class QLabel;
class QScrollArea;

namespace kov {

class CellColumn;
class ResultsTable;
class RoundedRect;
class TableCell;

class TForm5 : public Screen {
  Q_OBJECT
 public:
  explicit TForm5(QWidget *parent = nullptr);

  // Show sequence: with the results flag set, Montar_Tabela,
  // Gravar_Resultados, Selec_Result and Salvar_CV; an error ends it and is
  // shown. A database that fails is told once and ends nothing: the results
  // reach the other screens all the same.
  void FormShow() override;

  // Analyses the current test and shows its table.
  void Montar_Tabela();
  // Stores one database row per table row, replacing the rows stored before;
  // a failure is shown, not passed on.
  void Gravar_Resultados();
  // Stores the best widths of the analysis shown in the database (the
  // document chose them with the CV chart's limit); a limit that is no
  // number is raised.
  void Selec_Result();
  // Stores the largest CV of the table; reports every problem in a message box.
  void Salvar_CV();

  // The analysis the table shows: the document's (empty before the first
  // results, and after a computation that failed).
  const Analysis &analysis() const;

  // Rows of the table as built (the number of Lab_Coletor cells).
  int tableRows() const;
  // The cell `prefix` + k ("Lab_CVAD", 12), or nullptr when it does not exist.
  TableCell *cell(const QString &prefix, int k) const;

  RoundedRect *Rectangle1 = nullptr;
  QLabel *Label8 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  QScrollArea *VertScrollBox1 = nullptr;
  ResultsTable *GridPanelLayout1 = nullptr;
  CellColumn *Rec_Coletor = nullptr;
  CellColumn *Rec_Larg = nullptr;
  CellColumn *Rec_Direito = nullptr;
  CellColumn *Rec_Esquerdo = nullptr;
  CellColumn *Rec_Continuo = nullptr;
  CellColumn *Rec_Peso = nullptr;

 private:
  QList<CellColumn *> columns() const;

  int m_headerHeight = 38;
};

}  // namespace kov
