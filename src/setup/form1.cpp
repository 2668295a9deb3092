#include "setup/form1.h"

#include "analysis/data_module.h"
#include "app/colors.h"
#include "app/edit_styles.h"
#include "app/errors.h"
#include "app/fonts.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "planner/form4.h"
#include "setup/form2.h"
#include "setup/mass_file.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kov {

namespace {

const QString kImportFilter = QStringLiteral("CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt");

// A 55-high field layout: the field fills the lower 42 units between margins
// of 30, and its caption floats over the field's top border.
class FieldLayout : public QWidget {
 public:
  FieldLayout(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setFixedHeight(55);
  }
  QLabel *caption = nullptr;
  QLineEdit *edit = nullptr;

 protected:
  void resizeEvent(QResizeEvent *e) override {
    QWidget::resizeEvent(e);
    if (edit) edit->setGeometry(30, 13, qMax(0, width() - 60), 42);
    if (caption) {
      caption->adjustSize();
      caption->move(42, 5);
      caption->raise();
    }
  }
};

QLabel *whiteText(QWidget *parent, const QString &name, const QString &text, int px) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(fonts::ui(px));
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// A dark blue button with white text and, optionally, an icon left of it.
RoundedRect *makeButton(QWidget *parent, const QString &name, const QString &text, int w, int h,
                        const QString &icon = QString()) {
  auto *button = new RoundedRect(parent, name);
  button->setFill(colors::DarkBlue);
  button->setRadius(15);
  button->setClickable(true);
  button->setFixedSize(w, h);
  auto *row = new QHBoxLayout(button);
  row->setContentsMargins(12, 0, 12, 0);
  row->setSpacing(10);
  row->addStretch();
  if (!icon.isEmpty()) {
    auto *image = new SvgImage(icon, button, name + QStringLiteral("_Icone"));
    image->setHitTestEnabled(false);
    image->setFixedSize(26, 26);
    row->addWidget(image);
  }
  row->addWidget(whiteText(button, name + QStringLiteral("_Texto"), text, 18));
  row->addStretch();
  return button;
}

QLabel *guidanceLine(QWidget *parent, const QString &name, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(fonts::ui(13));
  label->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  return label;
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : Screen(QStringLiteral("Form1"), MenuEntry::ADD, parent, ExtraButton::None) {
  auto *columns = new QHBoxLayout(content());
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);

  // Left column: title box, then the box with the fields and the buttons.
  auto *left = new QWidget(content());
  left->setObjectName(QStringLiteral("Layout_Esquerda"));
  left->setFixedWidth(385 + 40);
  auto *leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(20, 50, 20, 50);
  leftColumn->setSpacing(15);

  Rectangle_Titulo = new RoundedRect(left, QStringLiteral("Rectangle_Titulo"));
  Rectangle_Titulo->setStroke(colors::DarkBlue, 3);
  Rectangle_Titulo->setRadius(10);
  Rectangle_Titulo->setFixedHeight(57);
  {
    auto *row = new QHBoxLayout(Rectangle_Titulo);
    row->setContentsMargins(15, 0, 15, 0);
    auto *flag = new SvgImage(QStringLiteral(":/setup/flag.svg"), Rectangle_Titulo, QStringLiteral("Image_Bandeira"));
    flag->setHitTestEnabled(false);
    flag->setFixedSize(30, 30);
    auto *title = new QLabel(QStringLiteral("Montar Teste de Campo"), Rectangle_Titulo);
    title->setObjectName(QStringLiteral("Label_Titulo"));
    title->setFont(fonts::ui(20));
    title->setStyleSheet(QStringLiteral("color: #00008B; background: transparent;"));
    row->addWidget(flag);
    row->addSpacing(10);
    row->addWidget(title, 1);
  }
  leftColumn->addWidget(Rectangle_Titulo);

  Rectangle_Campos = new RoundedRect(left, QStringLiteral("Rectangle_Campos"));
  Rectangle_Campos->setStroke(colors::DarkBlue, 3);
  Rectangle_Campos->setRadius(15);
  auto *form = new QVBoxLayout(Rectangle_Campos);
  form->setContentsMargins(3, 5, 3, 15);
  form->setSpacing(0);

  struct FieldSpec {
    QWidget **layout;
    QLabel **caption;
    QLineEdit **edit;
    const char *layoutName, *captionName, *editName, *text, *initial;
    int topMargin;
  };
  const FieldSpec fields[] = {
      {&Layout_Edit1, &Label_Coletores, &Edit_NColetor, "Layout_Edit1", "Label_Coletores", "Edit_NColetor",
       "Número de Coletores", "", 15},
      {&Layout_Edit2, &Label_Repeti, &Edit_NRepeti, "Layout_Edit2", "Label_Repeti", "Edit_NRepeti",
       "Número de Repetições", "", 10},
      {&Layout_Edit3, &Label_Passadas, &Edit_NPassadas, "Layout_Edit3", "Label_Passadas", "Edit_NPassadas",
       "Número de Passadas", "", 10},
      {&Layout_Edit4, &Label_Largura, &Edit_LarguraCol, "Layout_Edit4", "Label_Largura", "Edit_LarguraCol",
       "Largura de Coletor (cm)", "25", 10},
  };
  for (const FieldSpec &f : fields) {
    auto *layout = new FieldLayout(Rectangle_Campos, QLatin1String(f.layoutName));
    auto *edit = new QLineEdit(QString::fromUtf8(f.initial), layout);
    edit->setObjectName(QLatin1String(f.editName));
    edit->setPlaceholderText(QString::fromUtf8(f.text));
    edit->setFont(fonts::ui(15));
    edit->setTextMargins(8, 0, 8, 0);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->installEventFilter(this);
    auto *caption = new QLabel(QString::fromUtf8(f.text), layout);
    caption->setObjectName(QLatin1String(f.captionName));
    caption->setFont(fonts::ui(11));
    caption->setStyleSheet(QStringLiteral("color: #0000CD; background: white; padding: 0 3px;"));
    layout->edit = edit;
    layout->caption = caption;
    *f.layout = layout;
    *f.caption = caption;
    *f.edit = edit;
    Deixa_Visivel(layout, edit);
    form->addSpacing(f.topMargin);
    form->addWidget(layout);
  }
  connect(Edit_NColetor, &QLineEdit::textChanged, this, &TForm1::Edit_NColetorChangeTracking);
  connect(Edit_NRepeti, &QLineEdit::textChanged, this, &TForm1::Edit_NRepetiChangeTracking);
  connect(Edit_NPassadas, &QLineEdit::textChanged, this, &TForm1::Edit_NPassadasChangeTracking);
  connect(Edit_LarguraCol, &QLineEdit::textChanged, this, &TForm1::Edit_LarguraColChangeTracking);

  Rectangle6 = makeButton(Rectangle_Campos, QStringLiteral("Rectangle6"), QStringLiteral("Cadastrar Dados"), 285,
                          50, QStringLiteral(":/setup/register.svg"));
  form->addSpacing(15);
  form->addWidget(Rectangle6, 0, Qt::AlignHCenter);
  Rectangle4 = makeButton(Rectangle_Campos, QStringLiteral("Rectangle4"), QStringLiteral("Editar"), 137, 50);
  Rectangle5 = makeButton(Rectangle_Campos, QStringLiteral("Rectangle5"), QStringLiteral("Importar"), 133, 50);
  {
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(Rectangle4);
    row->addSpacing(15);
    row->addWidget(Rectangle5);
    row->addStretch();
    form->addSpacing(15);
    form->addLayout(row);
  }
  connect(Rectangle6, &RoundedRect::clicked, this, &TForm1::Rectangle6Click);
  connect(Rectangle5, &RoundedRect::clicked, this, &TForm1::Rectangle5Click);
  connect(Rectangle4, &RoundedRect::clicked, this, &TForm1::Rectangle4Click);
  leftColumn->addWidget(Rectangle_Campos);
  leftColumn->addStretch();
  columns->addWidget(left);

  // Right column: the guidance box with the "Simular Agora" tab on its edge.
  auto *right = new QWidget(content());
  right->setObjectName(QStringLiteral("Layout_Direita"));
  right->setMinimumWidth(334 + 20);
  right->setMaximumWidth(376);
  auto *rightColumn = new QVBoxLayout(right);
  rightColumn->setContentsMargins(0, 50, 0, 0);
  Rectangle_Orientacoes = new RoundedRect(right, QStringLiteral("Rectangle_Orientacoes"));
  Rectangle_Orientacoes->setStroke(colors::DarkBlue, 3);
  Rectangle_Orientacoes->setRadius(15);
  Rectangle_Orientacoes->setFixedSize(334, 498);
  rightColumn->addWidget(Rectangle_Orientacoes, 0, Qt::AlignHCenter);
  rightColumn->addStretch();
  columns->addWidget(right);
  columns->addStretch();

  QWidget *box = Rectangle_Orientacoes;
  auto *guideFlag = new SvgImage(QStringLiteral(":/setup/flag.svg"), box, QStringLiteral("Image_Bandeira2"));
  guideFlag->setHitTestEnabled(false);
  guideFlag->setGeometry(15, 14, 28, 28);
  auto *guideTitle = new QLabel(QStringLiteral("Orientações"), box);
  guideTitle->setObjectName(QStringLiteral("Label_Orientacoes"));
  guideTitle->setFont(fonts::ui(20));
  guideTitle->setStyleSheet(QStringLiteral("color: #00008B; background: transparent;"));
  guideTitle->setGeometry(50, 10, 150, 36);

  Rectangle7 = new RoundedRect(box, QStringLiteral("Rectangle7"));
  Rectangle7->setFill(colors::DarkBlue);
  Rectangle7->setRadius(17.5);
  Rectangle7->setLeftCornersOnly(true);
  Rectangle7->setClickable(true);
  Rectangle7->setGeometry(334 - 139, 12, 139, 35);
  {
    QLabel *text = whiteText(Rectangle7, QStringLiteral("Label_Simular"), QStringLiteral("Simular Agora"), 14);
    text->setGeometry(14, 0, 95, 35);
    text->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    Image1 = new SvgImage(QStringLiteral(":/setup/arrow_right.svg"), Rectangle7, QStringLiteral("Image1"));
    Image1->setGeometry(109, 8, 20, 20);
    // The arrow is part of the tab: pointer and clicks go to the tab, so it
    // has one hover state and a click on the arrow opens the planner once.
    Image1->setHitTestEnabled(false);
  }
  connect(Rectangle7, &RoundedRect::clicked, this, &TForm1::Rectangle7Click);
  connect(Rectangle7, &RoundedRect::entered, this, &TForm1::Rectangle7MouseEnter);
  connect(Rectangle7, &RoundedRect::left, this, &TForm1::Rectangle7MouseLeave);

  Image_Impar = new SvgImage(QStringLiteral(":/setup/collectors_odd.svg"), box, QStringLiteral("Image_Impar"));
  Image_Impar->setHitTestEnabled(false);
  Image_Impar->setGeometry(17, 58, 300, 160);
  Label_Impar1 = guidanceLine(box, QStringLiteral("Label_Impar1"), QStringLiteral("Coletores embaixo do rodado: 3 = Ímpar"));
  Label_Impar1->setGeometry(10, 220, 314, 18);
  Label_Impar2 = guidanceLine(box, QStringLiteral("Label_Impar2"), QStringLiteral("Coletor central: 8 "));
  Label_Impar2->setGeometry(10, 238, 314, 18);
  auto *divider = new RoundedRect(box, QStringLiteral("Rectangle_Divisor"));
  divider->setFill(colors::DarkBlue);
  divider->setGeometry(15, 264, 304, 3);
  Image_Par = new SvgImage(QStringLiteral(":/setup/collectors_even.svg"), box, QStringLiteral("Image_Par"));
  Image_Par->setHitTestEnabled(false);
  Image_Par->setGeometry(17, 275, 300, 160);
  Label_Par1 = guidanceLine(box, QStringLiteral("Label_Par1"), QStringLiteral("Coletores embaixo do rodado: 2 = Par"));
  Label_Par1->setGeometry(10, 438, 314, 18);
  Label_Par2 = guidanceLine(box, QStringLiteral("Label_Par2"), QStringLiteral("Coletor central: 7 (esquerda) "));
  Label_Par2->setGeometry(10, 456, 314, 18);
  Rectangle7->raise();
}

// --- Fields -----------------------------------------------------------------

void TForm1::Edit_NColetorChangeTracking() { Deixa_Visivel(Layout_Edit1, Edit_NColetor); }
void TForm1::Edit_NRepetiChangeTracking() { Deixa_Visivel(Layout_Edit2, Edit_NRepeti); }
void TForm1::Edit_NPassadasChangeTracking() { Deixa_Visivel(Layout_Edit3, Edit_NPassadas); }
void TForm1::Edit_LarguraColChangeTracking() { Deixa_Visivel(Layout_Edit4, Edit_LarguraCol); }

namespace {
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool moveFocus(QLineEdit *target) {
  target->setFocus();
  return true;
}
}  // namespace

bool TForm1::Edit_NColetorKeyDown(int key) {
  if (isEnter(key) || key == Qt::Key_Down) return moveFocus(Edit_NRepeti);
  return false;
}

bool TForm1::Edit_NRepetiKeyDown(int key) {
  if (isEnter(key) || key == Qt::Key_Down) return moveFocus(Edit_NPassadas);
  if (key == Qt::Key_Up) return moveFocus(Edit_NColetor);
  return false;
}

bool TForm1::Edit_NPassadasKeyDown(int key) {
  if (isEnter(key) || key == Qt::Key_Down) return moveFocus(Edit_LarguraCol);
  if (key == Qt::Key_Up) return moveFocus(Edit_NRepeti);
  return false;
}

bool TForm1::Edit_LarguraColKeyDown(int key) {
  if (key == Qt::Key_Up) return moveFocus(Edit_NPassadas);
  return false;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    bool consumed = false;
    if (watched == Edit_NColetor) consumed = Edit_NColetorKeyDown(key);
    else if (watched == Edit_NRepeti) consumed = Edit_NRepetiKeyDown(key);
    else if (watched == Edit_NPassadas) consumed = Edit_NPassadasKeyDown(key);
    else if (watched == Edit_LarguraCol) consumed = Edit_LarguraColKeyDown(key);
    if (consumed) return true;
  }
  return Screen::eventFilter(watched, event);
}

void TForm1::FormActivate() { Edit_NColetor->setFocus(); }

// --- "Simular Agora" tab ----------------------------------------------------

void TForm1::Rectangle7Click() { openPlanner(); }
void TForm1::Rectangle7MouseEnter() { Rectangle7->setFill(colors::VeryDarkBlue); }
void TForm1::Rectangle7MouseLeave() { Rectangle7->setFill(colors::LightGrey); }

// --- Registering a test -----------------------------------------------------

SetupTexts TForm1::fieldTexts() const {
  return {Edit_NColetor->text(), Edit_NRepeti->text(), Edit_NPassadas->text(), Edit_LarguraCol->text()};
}

SetupParameters TForm1::parameters() const { return readSetupParameters(fieldTexts()); }

std::optional<SetupValidation> TForm1::validateFields(SetupAction action) {
  const SetupValidation result = validateSetup(fieldTexts(), action);
  if (!result.warning.isEmpty()) raiseNotice(result.warning);
  switch (result.failure) {
    case SetupValidation::Failure::Notice:
      raiseNotice(result.message);
      return std::nullopt;
    case SetupValidation::Failure::Conversion:
      services().message(result.message);
      return std::nullopt;
    case SetupValidation::Failure::None:
      break;
  }
  return result;
}

void TForm1::Rectangle6Click() {
  runGuarded([this] { registerTest(); });
}

void TForm1::registerTest() {
  const std::optional<SetupValidation> setup = validateFields(SetupAction::Register);
  if (!setup) return;
  TForm2 *form2 = screens().Form2;
  form2->Limpar_Grade();
  form2->showRepetitionHeaders(setup->repetitions);
  copyMenuState(this, form2);
  setArrivalFlag(1);
  setTag(Rectangle6, 1);
  setGateFlag(Gate::Resultados, 1);
  for (Gate gate : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) setGateFlag(gate, 0);
  setTag(screens().Form3, 0);
  setTag(Rectangle5, 0);
  // Showing Form2 generates the fresh grid and empties the results table.
  showScreen(form2);
}

void TForm1::Rectangle5Click() {
  runGuarded([this] { importTest(); });
}

void TForm1::importTest() {
  const std::optional<SetupValidation> setup = validateFields(SetupAction::Import);
  if (!setup) return;
  const Screens &s = screens();
  TForm2 *form2 = s.Form2;
  form2->Limpar_Grade();
  try {
    if (s.DataModule11) s.DataModule11->deleteAll();
  } catch (const DbError &e) {
    services().message(QStringLiteral("Erro ao executar a operação: ") + e.message());
  }
  form2->showRepetitionHeaders(setup->repetitions);
  setTag(Rectangle5, 0);
  setTag(s.Form3, 0);
  form2->generateGrid();

  if (!ImportarArquivo()) return;

  copyMenuState(this, form2);
  setArrivalFlag(1);
  setGateFlag(Gate::Resultados, 1);
  for (Gate gate : {Gate::GrPerfil, Gate::GrCV, Gate::Simula, Gate::EXP}) setGateFlag(gate, 0);
  setTag(s.Form3, 0);
  // The import flag is set, so showing Form2 keeps the imported grid.
  showScreen(form2);
}

namespace {

// The data entry grid as the import sees it: fields named by repetition and
// the exact tray text of a line.
class GridTarget : public MassImportTarget {
 public:
  explicit GridTarget(TForm2 *grid) : m_grid(grid) {}
  bool hasField(int repetition, const QString &trayText) const override {
    return m_grid && m_grid->massFieldNamed(repetition, trayText);
  }
  void setField(int repetition, const QString &trayText, const QString &value) override {
    if (QLineEdit *field = m_grid ? m_grid->massFieldNamed(repetition, trayText) : nullptr)
      field->setText(value);
  }

 private:
  TForm2 *m_grid;
};

}  // namespace

bool TForm1::ImportarArquivo() {
  const QString path = services().openFile(kImportFilter);
  if (path.isEmpty()) {
    services().message(QStringLiteral("Importação cancelada pelo usuário."));
    setTag(Rectangle5, 0);
    return false;
  }
  const SetupParameters setup = parameters();
  const int collectors = setup.collectors.valueOr(0);
  const int repetitions = setup.repetitions.valueOr(0);
  GridTarget grid(screens().Form2);
  try {
    TextFileLines lines(path);
    const bool trayFound = readMassLines(lines, collectors, repetitions, grid);
    setTag(Rectangle5, 1);
    return trayFound;
  } catch (const EncodingError &e) {
    services().message(QStringLiteral("Erro de codificação de caracteres: ") + e.message());
  } catch (const UserError &e) {
    services().message(QStringLiteral("Erro ao importar arquivo: ") + e.message());
  }
  setTag(Rectangle5, 0);
  return false;
}

// --- "Editar" ---------------------------------------------------------------

void TForm1::Rectangle4Click() {
  if (tagOf(Rectangle6) != 1 && tagOf(Rectangle5) != 1) return;
  TForm2 *form2 = screens().Form2;
  form2->showRepetitionHeaders(parameters().repetitions.valueOr(0));
  copyMenuState(this, form2);
  setArrivalFlag(1);
  setTag(Rectangle4, 1);
  showScreen(form2);
}

}  // namespace kov
