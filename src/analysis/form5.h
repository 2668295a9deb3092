#pragma once
// Form5, the results screen: the table of CVs per application width, stored in
// the results database each time the screen is shown for a new test, and the
// choice of the best widths and the largest CV.

#include "app/screen.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace kov {

class CellColumn;
class RoundedRect;
class TableCell;

// Where the table takes its masses from: by default the data entry grid of
// Form2 (its own size, so a field that does not exist is never read).
struct MassSource {
  std::function<int()> rows;         // trays N
  std::function<int()> repetitions;  // repetitions R
  // Text of the field of repetition r, tray c; nothing when it does not exist.
  std::function<std::optional<QString>(int r, int c)> text;
};

// The CV limit as the CV chart holds it: its text and whether any of its
// three switches is on (the limit applies only then).
struct CvLimitSetting {
  QString limitText;
  bool anySwitchOn = false;
};

class TForm5 : public Screen {
  Q_OBJECT
 public:
  explicit TForm5(QWidget *parent = nullptr);

  // Show sequence: with the results flag set, Montar_Tabela,
  // Gravar_Resultados, Selec_Result and Salvar_CV; an error ends it and is shown.
  void FormShow() override;

  // Rebuilds the table from the masses and the setup fields; fills Perfil_Medio.
  void Montar_Tabela();
  // Stores one database row per table row.
  void Gravar_Resultados();
  // Chooses the best widths (with the CV limit of the limit source) and
  // writes them to Form8, the database and the shared best-width values.
  void Selec_Result();
  // Stores the largest CV of the table; reports every problem in a message box.
  void Salvar_CV();

  // Rows of the table as built (the number of Lab_Coletor cells).
  int tableRows() const;
  // The cell `prefix` + k ("Lab_CVAD", 12), or nullptr when it does not exist.
  TableCell *cell(const QString &prefix, int k) const;
  // Text of row k in column 0..5 (Coletor, Largura, CVAD, CVAE, CVC, Massa:
  // the table's order, which the results file keeps); nothing when the cell
  // does not exist.
  std::optional<QString> cellText(int column, int k) const;

  void setMassSource(const MassSource &source) { m_masses = source; }
  static MassSource gridMassSource();
  // Where Selec_Result reads the CV limit: the CV chart's field and switches,
  // connected when the screens are created. Without a source there is no limit.
  void setLimitSource(std::function<CvLimitSetting()> source) { m_limit = std::move(source); }

  RoundedRect *Rectangle1 = nullptr;
  QLabel *Label8 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  QScrollArea *VertScrollBox1 = nullptr;
  QWidget *GridPanelLayout1 = nullptr;
  CellColumn *Rec_Coletor = nullptr;
  CellColumn *Rec_Larg = nullptr;
  CellColumn *Rec_Direito = nullptr;
  CellColumn *Rec_Esquerdo = nullptr;
  CellColumn *Rec_Continuo = nullptr;
  CellColumn *Rec_Peso = nullptr;

 private:
  QList<CellColumn *> columns() const;
  double cellNumber(const QString &prefix, int k) const;

  MassSource m_masses;
  std::function<CvLimitSetting()> m_limit;
  int m_headerHeight = 38;
};

}  // namespace kov
