#pragma once
// Form9: the export screen. The user's name and observation for the report,
// and three pictures that produce the general report (preview, print, PDF)
// and the two CSV files; a button of the title card writes the workbook.

#include "app/screen.h"
#include "core/export/report.h"
#include "core/export/report_filling.h"

#include <QMargins>
#include <optional>

class QLabel;
class QLineEdit;

namespace kov {

class RoundedRect;
class SvgImage;

class TForm9 : public Screen {
  Q_OBJECT
 public:
  explicit TForm9(QWidget *parent = nullptr);

  // Recomputes the best widths for CV limits 20, 15 and 10 through the CV
  // chart's field and switch, keeping each limit's smallest and largest width.
  EffectiveWidths Calcular_Larguras_Efetivas();

  void Image2Click();  // the report
  void Image3Click();  // collected data file
  void Image4Click();  // results file
  void workbookClick();  // the whole test as a workbook
  void Edit_NomeChangeTracking();
  void Edit_OBSChangeTracking();

  RoundedRect *Rectangle1 = nullptr;
  QLabel *Label8 = nullptr;
  QWidget *Layout9 = nullptr;
  QLineEdit *Edit_Nome = nullptr;
  QLabel *Label_Nome = nullptr;
  QWidget *Layout10 = nullptr;
  QLineEdit *Edit_OBS = nullptr;
  QLabel *Label_OBS = nullptr;
  SvgImage *Image1 = nullptr;
  SvgImage *Image2 = nullptr;
  SvgImage *Image3 = nullptr;
  SvgImage *Image4 = nullptr;
  Report frxReport1;
  // "Abrir ensaio" and "Salvar ensaio", at the right end of the title card,
  // and the record sheet's button at its left end.
  QWidget *testFileButtons = nullptr;
  RoundedRect *recordSheetButton = nullptr;
  // "Exportar planilha", beside the sheet's button.
  RoundedRect *workbookButton = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showReport();

  std::optional<QMargins> m_titleMargins;  // the title row's own margins
};

}  // namespace kov
