#pragma once
// Form1, "Montar Teste de Campo": the four test parameters with their floating
// captions, "Cadastrar Dados", "Importar", "Editar", the "Simular Agora" tab
// and the guidance box on counting the central collector.

#include "app/screen.h"
#include "core/setup/setup_validation.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace kov {

class RoundedRect;
class SvgImage;

class TForm1 : public Screen {
  Q_OBJECT
 public:
  explicit TForm1(QWidget *parent = nullptr);

  // Fills the grid of Form2 from a file the user picks; true when a line named
  // a tray that exists in the grid.
  bool ImportarArquivo();

  void Rectangle6Click();  // "Cadastrar Dados"
  void Rectangle5Click();  // "Importar"
  void Rectangle4Click();  // "Editar"
  void Rectangle7Click();  // "Simular Agora"
  void Rectangle7MouseEnter();
  void Rectangle7MouseLeave();

  // Keyboard movement between the four fields; true when the key moved the focus.
  bool Edit_NColetorKeyDown(int key);
  bool Edit_NRepetiKeyDown(int key);
  bool Edit_NPassadasKeyDown(int key);
  bool Edit_LarguraColKeyDown(int key);

  void Edit_NColetorChangeTracking();
  void Edit_NRepetiChangeTracking();
  void Edit_NPassadasChangeTracking();
  void Edit_LarguraColChangeTracking();

  void FormActivate() override;

  // The four test parameters of the test document, which the fields show.
  // Every screen reads N, R, P and the tray width through this, with the one
  // rule of this screen.
  SetupTexts fieldTexts() const;
  SetupParameters parameters() const;
  // Runs the validation and raises its notices; the parsed values when it passed.
  std::optional<SetupValidation> validateFields(SetupAction action);

  QWidget *Layout_Edit1 = nullptr, *Layout_Edit2 = nullptr, *Layout_Edit3 = nullptr,
          *Layout_Edit4 = nullptr;
  QLabel *Label_Coletores = nullptr, *Label_Repeti = nullptr, *Label_Passadas = nullptr,
         *Label_Largura = nullptr;
  QLineEdit *Edit_NColetor = nullptr;
  QLineEdit *Edit_NRepeti = nullptr;
  QLineEdit *Edit_NPassadas = nullptr;
  QLineEdit *Edit_LarguraCol = nullptr;

  RoundedRect *Rectangle_Titulo = nullptr;
  RoundedRect *Rectangle_Campos = nullptr;
  RoundedRect *Rectangle6 = nullptr;  // "Cadastrar Dados"
  RoundedRect *Rectangle4 = nullptr;  // "Editar"
  RoundedRect *Rectangle5 = nullptr;  // "Importar"
  RoundedRect *Rectangle_Orientacoes = nullptr;
  RoundedRect *Rectangle7 = nullptr;  // "Simular Agora"
  // "Abrir ensaio" and "Salvar ensaio", below the fields' box.
  QWidget *testFileButtons = nullptr;
  SvgImage *Image1 = nullptr;         // the tab's arrow
  SvgImage *Image_Impar = nullptr;
  SvgImage *Image_Par = nullptr;
  QLabel *Label_Impar1 = nullptr, *Label_Impar2 = nullptr, *Label_Par1 = nullptr, *Label_Par2 = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  static constexpr int kFieldsBoxWidth = 385;
  static constexpr int kFieldsBoxMinWidth = 305;  // "Cadastrar Dados" (285) and a margin
  static constexpr int kGuidanceWidth = 334;
  static constexpr int kGuidanceMinWidth = 308;   // the title "Orientações" beside the tab
  void fitColumns();
  void layoutGuidance(int width);

  QWidget *m_left = nullptr;
  QWidget *m_right = nullptr;
  QLabel *m_guidanceTitle = nullptr;
  RoundedRect *m_divider = nullptr;
};

}  // namespace kov
