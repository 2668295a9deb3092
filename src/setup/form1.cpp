/*
 * Builds the screen where a field test is set up and carries out its actions: registering,
 * importing a mass file, editing the grid and opening the planner. The four fields are bound to
 * the shared document, so validation reads the setup from there and not from the widgets. An
 * import works on a copy of the document's mass grid and stores it in one step. One event filter
 * serves both the key movement between fields and the geometry the layouts leave open, so the
 * widgets it moves must exist before it watches the boxes.
 */
#include "setup/form1.h"

#include "app/workflow.h"

#include "core/analysis/data_module.h"
#include "app/colors.h"
#include "app/document_fields.h"
#include "app/edit_styles.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "core/app/test_document.h"
#include "core/setup/mass_file.h"
#include "core/setup/tray_summary.h"
#include "setup/record_sheet_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kov {

namespace {

// A 55-high field layout: the field fills the lower 42 units between margins
// of 30, and its caption floats over the field's top border.
class FieldLayout : public QWidget {
 public:
  FieldLayout(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setFixedHeight(55);
  }
  // Both pointers are filled in after construction; a resize that comes earlier finds them null
  // and skips them.
  QLabel *caption = nullptr;
  QLineEdit *edit = nullptr;

 protected:
  void resizeEvent(QResizeEvent *e) override {
    QWidget::resizeEvent(e);
    // 13 + 42 is the full height of 55. A layout 379 wide gives a field of 319, and one narrower
    // than 60 gives width 0 instead of a negative one.
    if (edit) edit->setGeometry(30, 13, qMax(0, width() - 60), 42);
    if (caption) {
      // The caption is outside any layout, so it takes the size of its own text here; raising it
      // keeps it in front of the field, whose top edge it overlaps.
      caption->adjustSize();
      caption->move(42, 5);
      caption->raise();
    }
  }
};

}  // namespace

// The order of construction matters: widgets first, then the signals and document bindings that
// use them, and the filter on the content area last.
TForm1::TForm1(QWidget *parent)
    : Screen(QStringLiteral("Form1"), MenuEntry::ADD, parent, ExtraButton::None) {
  auto *columns = new QHBoxLayout(content());
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);

  // Left column: title box, then the box with the fields and the buttons.
  auto *left = new QWidget(content());
  left->setObjectName(QStringLiteral("Layout_Esquerda"));
  left->setFixedWidth(kFieldsBoxWidth + 40);
  m_left = left;
  auto *leftColumn = new QVBoxLayout(left);
  leftColumn->setContentsMargins(20, 50, 20, 50);
  leftColumn->setSpacing(15);

  Rectangle_Titulo = makeTitleCard(left, QStringLiteral("Rectangle_Titulo"), 57);
  {
    auto *row = new QHBoxLayout(Rectangle_Titulo);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(makeDecoration(Rectangle_Titulo, QStringLiteral("Image_Bandeira"), QStringLiteral(":/setup/flag.svg"),
                                  QSize(30, 30)));
    row->addSpacing(10);
    row->addWidget(makeTitleText(Rectangle_Titulo, QStringLiteral("Label_Titulo"),
                                 tr("Montar Teste de Campo"), 20, Qt::AlignLeft | Qt::AlignVCenter),
                   1);
    // What was tested and how, beside the setup.
    row->addWidget(makeRecordSheetButton(Rectangle_Titulo));
  }
  leftColumn->addWidget(Rectangle_Titulo);

  Rectangle_Campos = makeFramedPanel(left, QStringLiteral("Rectangle_Campos"), 3, 15);
  auto *form = new QVBoxLayout(Rectangle_Campos);
  form->setContentsMargins(3, 5, 3, 15);
  form->setSpacing(0);

  // Holds the addresses of the form's member pointers, so that one loop can create all the fields
  // and still fill in the named members the other methods use.
  struct FieldSpec {
    QWidget **layout;
    QLabel **caption;
    QLineEdit **edit;
    const char *layoutName, *captionName, *editName, *text, *initial;
    int topMargin;
  };
  // The rows appear on screen in this order. The key handlers name their neighbours directly, so a
  // change of order here must be made there too.
  const FieldSpec fields[] = {
      {&Layout_Edit1, &Label_Coletores, &Edit_NColetor, "Layout_Edit1", "Label_Coletores", "Edit_NColetor",
       QT_TR_NOOP("Número de Coletores"), "", 15},
      {&Layout_Edit2, &Label_Repeti, &Edit_NRepeti, "Layout_Edit2", "Label_Repeti", "Edit_NRepeti",
       QT_TR_NOOP("Número de Repetições"), "", 10},
      {&Layout_Edit3, &Label_Passadas, &Edit_NPassadas, "Layout_Edit3", "Label_Passadas", "Edit_NPassadas",
       QT_TR_NOOP("Número de Passadas"), "", 10},
      {&Layout_Edit4, &Label_Largura, &Edit_LarguraCol, "Layout_Edit4", "Label_Largura", "Edit_LarguraCol",
       QT_TR_NOOP("Largura de Coletor (cm)"), "25", 10},
  };
  for (const FieldSpec &f : fields) {
    auto *layout = new FieldLayout(Rectangle_Campos, QLatin1String(f.layoutName));
    auto *edit = new QLineEdit(QString::fromUtf8(f.initial), layout);
    edit->setObjectName(QLatin1String(f.editName));
    // The table only marks its texts for translation; tr() translates them here. The same text
    // serves as the prompt inside the empty field and as the caption above it.
    edit->setPlaceholderText(tr(f.text));
    edit->setFont(fonts::ui(15));
    edit->setTextMargins(8, 0, 8, 0);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->installEventFilter(this);
    QLabel *caption = makeLabel(layout, QLatin1String(f.captionName), tr(f.text), fonts::ui(11),
                                colors::argb(colors::MediumBlue));
    // The white background covers the piece of the field's border that runs behind the caption.
    setLabelBackground(caption, Qt::white, 3);
    caption->setBuddy(edit);  // the field's accessible name is its caption
    layout->edit = edit;
    layout->caption = caption;
    *f.layout = layout;
    *f.caption = caption;
    *f.edit = edit;
    // Sets the caption's first state by hand, because textChanged is not connected yet: the tray
    // width starts with "25", the other three fields start empty.
    Deixa_Visivel(layout, edit);
    form->addSpacing(f.topMargin);
    form->addWidget(layout);
  }
  // Connected before the fields are bound below, so that a text change caused by the binding also
  // updates the caption.
  connect(Edit_NColetor, &QLineEdit::textChanged, this, &TForm1::Edit_NColetorChangeTracking);
  connect(Edit_NRepeti, &QLineEdit::textChanged, this, &TForm1::Edit_NRepetiChangeTracking);
  connect(Edit_NPassadas, &QLineEdit::textChanged, this, &TForm1::Edit_NPassadasChangeTracking);
  connect(Edit_LarguraCol, &QLineEdit::textChanged, this, &TForm1::Edit_LarguraColChangeTracking);
  // The fields show the document's setup and change it as the user types.
  bindToDocument(Edit_NColetor, TestField::Collectors);
  bindToDocument(Edit_NRepeti, TestField::Repetitions);
  bindToDocument(Edit_NPassadas, TestField::Passes);
  bindToDocument(Edit_LarguraCol, TestField::TrayWidth);

  Rectangle6 = makeIconCaptionButton(Rectangle_Campos, QStringLiteral("Rectangle6"), tr("Cadastrar Dados"),
                                     QSize(285, 50), QStringLiteral(":/setup/register.svg"));
  form->addSpacing(15);
  form->addWidget(Rectangle6, 0, Qt::AlignHCenter);
  Rectangle4 = makeIconCaptionButton(Rectangle_Campos, QStringLiteral("Rectangle4"), tr("Editar"),
                                     QSize(137, 50));
  Rectangle5 = makeIconCaptionButton(Rectangle_Campos, QStringLiteral("Rectangle5"), tr("Importar"),
                                     QSize(133, 50));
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
  // Outside the column's layout, in the margin below the box, so that nothing
  // the column lays out moves.
  testFileButtons = makeTestFileButtons(left).row;
  // Installed only after testFileButtons is set, since the filter moves that row on each move or
  // resize of this box without testing the pointer.
  Rectangle_Campos->installEventFilter(this);
  columns->addWidget(left);

  // Right column: the guidance box with the "Simular Agora" tab on its edge.
  auto *right = new QWidget(content());
  right->setObjectName(QStringLiteral("Layout_Direita"));
  right->setMinimumWidth(kGuidanceWidth + 20);
  // The column may grow to 376 while the box inside keeps its fixed width, centred; the stretch
  // added after the column takes up the remaining space.
  right->setMaximumWidth(376);
  m_right = right;
  auto *rightColumn = new QVBoxLayout(right);
  rightColumn->setContentsMargins(0, 50, 0, 0);
  Rectangle_Orientacoes = makeFramedPanel(right, QStringLiteral("Rectangle_Orientacoes"), 3, 15);
  Rectangle_Orientacoes->setFixedSize(kGuidanceWidth, 498);
  rightColumn->addWidget(Rectangle_Orientacoes, 0, Qt::AlignHCenter);
  rightColumn->addStretch();
  columns->addWidget(right);
  columns->addStretch();

  QWidget *box = Rectangle_Orientacoes;
  makeDecoration(box, QStringLiteral("Image_Bandeira2"), QStringLiteral(":/setup/flag.svg"), QSize(28, 28))->move(15, 14);
  m_guidanceTitle = makeTitleText(box, QStringLiteral("Label_Orientacoes"), tr("Orientações"), 20,
                                  Qt::AlignLeft | Qt::AlignVCenter);

  // The radius is half the tab's height of 35, which makes its left end a half circle. The right
  // corners stay square because the tab ends flush with the box's right edge.
  Rectangle7 = makeClickable(box, QStringLiteral("Rectangle7"), colors::DarkBlue, 17.5);
  Rectangle7->setLeftCornersOnly(true);
  {
    QLabel *text = makeLabel(Rectangle7, QStringLiteral("Label_Simular"), tr("Simular Agora"), fonts::ui(14),
                             Qt::white);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setGeometry(14, 0, 95, 35);
    Image1 = new SvgImage(QStringLiteral(":/setup/arrow_right.svg"), Rectangle7, QStringLiteral("Image1"));
    Image1->setGeometry(109, 8, 20, 20);
    // The arrow is part of the tab: pointer and clicks go to the tab, so it
    // has one hover state and a click on the arrow opens the planner once.
    Image1->setHitTestEnabled(false);
  }
  connect(Rectangle7, &RoundedRect::clicked, this, &TForm1::Rectangle7Click);
  connect(Rectangle7, &RoundedRect::entered, this, &TForm1::Rectangle7MouseEnter);
  connect(Rectangle7, &RoundedRect::left, this, &TForm1::Rectangle7MouseLeave);

  Image_Impar =
      makeDecoration(box, QStringLiteral("Image_Impar"), QStringLiteral(":/setup/collectors_odd.svg"), QSize(300, 160));
  m_divider = new RoundedRect(box, QStringLiteral("Rectangle_Divisor"));
  m_divider->setFill(colors::DarkBlue);
  Image_Par =
      makeDecoration(box, QStringLiteral("Image_Par"), QStringLiteral(":/setup/collectors_even.svg"), QSize(300, 160));
  // The two pictures draw 29 numbers between them, the screen's heaviest
  // paint; drawn ahead, the screen opens within a frame.
  Image_Impar->prerender();
  Image_Par->prerender();
  const struct {
    QLabel **label;
    const char *name, *text;
    int y;
  } guidance[] = {{&Label_Impar1, "Label_Impar1", QT_TR_NOOP("Coletores embaixo do rodado: 3 = Ímpar"), 220},
                  {&Label_Impar2, "Label_Impar2", QT_TR_NOOP("Coletor central: 8 "), 238},
                  {&Label_Par1, "Label_Par1", QT_TR_NOOP("Coletores embaixo do rodado: 2 = Par"), 438},
                  {&Label_Par2, "Label_Par2", QT_TR_NOOP("Coletor central: 7 (esquerda) "), 456}};
  for (const auto &line : guidance) {
    *line.label = makeLabel(box, QLatin1String(line.name), tr(line.text), fonts::ui(13),
                            colors::argb(colors::Navy), Qt::AlignCenter);
    (*line.label)->move(10, line.y);
  }
  // Gives the title, tab, pictures, divider and lines their places at the design width. The lines
  // must have been moved to their heights by now, because only their y is read back.
  layoutGuidance(kGuidanceWidth);
  // The pictures, divider and lines were created after the tab and would otherwise be stacked in
  // front of it.
  Rectangle7->raise();
  // Comes last because a resize of the content area runs fitColumns, which uses both columns and
  // everything in the guidance box.
  content()->installEventFilter(this);
}

// --- Columns ----------------------------------------------------------------

void TForm1::fitColumns() {
  // The two boxes keep their design widths while the content area holds
  // them (425 + 354). A narrower area (the open menu in a small window) takes
  // the width they lack from both, half each, the guidance box no narrower
  // than its title row with the tab needs; otherwise the boxes would overlap
  // and the guidance box would run past the window's edge.
  const int available = content()->width();
  // With 700 available, 425 + 354 - 700 leaves 79 lacking; with 779 or more the result is 0 and
  // both boxes get their design widths.
  const int lacking = qMax(0, kFieldsBoxWidth + 40 + kGuidanceWidth + 20 - available);
  // Integer division gives the guidance box the smaller half: for 79 lacking it loses 39 and
  // becomes 295 wide, unless its minimum is larger.
  const int guidance = qMax(kGuidanceMinWidth, kGuidanceWidth - lacking / 2);
  // The fields box gives up whatever the guidance box did not. For 79 lacking that is 40, so 385
  // becomes 345, and 345 + 40 plus 295 + 20 is exactly 700. When the guidance box stops at its
  // minimum, this box takes the rest of the loss, down to its own minimum.
  const int fields = qMax(kFieldsBoxMinWidth, kFieldsBoxWidth - (lacking - (kGuidanceWidth - guidance)));
  m_left->setFixedWidth(fields + 40);
  m_right->setMinimumWidth(guidance + 20);
  // Resizing the window sends many resize events; the guidance box is laid out again only when its
  // width really changes.
  if (Rectangle_Orientacoes->width() != guidance) {
    Rectangle_Orientacoes->setFixedSize(guidance, Rectangle_Orientacoes->height());
    layoutGuidance(guidance);
  }
}

// Places by coordinates everything in the guidance box that depends on its width. It can be called
// repeatedly, since each size is worked out from the design width and not from the current one.
void TForm1::layoutGuidance(int width) {
  // The design places everything for a box 334 wide; a narrower box keeps
  // the heights and narrows the pictures (drawn centred, in proportion), the
  // lines and the divider.
  const int inner = width - kGuidanceWidth;
  // The tab keeps its size and follows the right edge: x is 195 in a box 334 wide and 156 in one
  // of 295. The title then gets what is left before the tab, 145 or 106, so the two never overlap
  // at these widths.
  Rectangle7->setGeometry(width - 139, 12, 139, 35);
  m_guidanceTitle->setGeometry(50, 10, qMin(150, Rectangle7->x() - 50), 36);
  // The difference from the design width is zero or negative here, so at 295 the pictures shrink
  // by 39 to 261, the divider to 265 and the lines to 275.
  for (SvgImage *picture : {Image_Impar, Image_Par}) picture->setFixedSize(300 + inner, 160);
  Image_Impar->move(17, 58);
  Image_Par->move(17, 275);
  m_divider->setGeometry(15, 264, 304 + inner, 3);
  for (QLabel *line : {Label_Impar1, Label_Impar2, Label_Par1, Label_Par2})
    line->setGeometry(10, line->y(), 314 + inner, 18);
}

// --- Fields -----------------------------------------------------------------

void TForm1::Edit_NColetorChangeTracking() { Deixa_Visivel(Layout_Edit1, Edit_NColetor); }
// These slots only update the caption; the typed text reaches the document through the binding.
void TForm1::Edit_NRepetiChangeTracking() { Deixa_Visivel(Layout_Edit2, Edit_NRepeti); }
void TForm1::Edit_NPassadasChangeTracking() { Deixa_Visivel(Layout_Edit3, Edit_NPassadas); }
void TForm1::Edit_LarguraColChangeTracking() { Deixa_Visivel(Layout_Edit4, Edit_LarguraCol); }

namespace {
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
// Returns true so that a key handler can move the focus and report the key as consumed in one
// statement.
bool moveFocus(QLineEdit *target) {
  target->setFocus();
  return true;
}
}  // namespace

// The first field has no field above it, so Up is left unconsumed and continues along the normal
// path.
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

// In the last field Enter and Down are not consumed: repeated Enter walks from the collectors
// through repetitions and passes to the width and stops there.
bool TForm1::Edit_LarguraColKeyDown(int key) {
  if (key == Qt::Key_Up) return moveFocus(Edit_NPassadas);
  return false;
}

// The geometry branches consume nothing: they react and let the event continue to its widget. Only
// a key that moved the focus ends here.
bool TForm1::eventFilter(QObject *watched, QEvent *event) {
  if (watched == content() && event->type() == QEvent::Resize) fitColumns();
  if (watched == Rectangle_Campos && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    const QRect box = Rectangle_Campos->geometry();
    // Centres the button row under the box. QRect::bottom() is the box's last pixel row, so adding
    // 9 leaves 8 free rows between them. Both Move and Resize matter, as either one shifts the
    // centre or the bottom edge.
    testFileButtons->move(box.center().x() - testFileButtons->width() / 2, box.bottom() + 9);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    bool consumed = false;
    if (watched == Edit_NColetor) consumed = Edit_NColetorKeyDown(key);
    else if (watched == Edit_NRepeti) consumed = Edit_NRepetiKeyDown(key);
    else if (watched == Edit_NPassadas) consumed = Edit_NPassadasKeyDown(key);
    else if (watched == Edit_LarguraCol) consumed = Edit_LarguraColKeyDown(key);
    // Returning true keeps the key from the line edit, which would otherwise handle it as well;
    // keys that are not consumed go on to the base screen's filter.
    if (consumed) return true;
  }
  return Screen::eventFilter(watched, event);
}

void TForm1::FormActivate() { Edit_NColetor->setFocus(); }

// --- "Simular Agora" tab ----------------------------------------------------

void TForm1::Rectangle7Click() { openPlanner(); }
void TForm1::Rectangle7MouseEnter() { Rectangle7->setFill(colors::VeryDarkBlue); }
// Back to its resting fill: its white caption would be lost on light grey.
void TForm1::Rectangle7MouseLeave() { Rectangle7->setFill(colors::DarkBlue); }

// --- Registering a test -----------------------------------------------------

SetupTexts TForm1::fieldTexts() const { return document().test().setup; }

// Works from the document's texts, so it gives the same values as validateFields would see,
// whatever has the focus.
SetupParameters TForm1::parameters() const { return readSetupParameters(fieldTexts()); }

// Returns the validated setup, or nullopt once the user has been told why it failed. The action is
// passed on to validateSetup, so the outcome may depend on what the setup is needed for.
std::optional<SetupValidation> TForm1::validateFields(SetupAction action) {
  const SetupValidation result = validateSetup(fieldTexts(), action);
  // A warning does not refuse the input: it is shown first, and the result is still returned when
  // there is no failure. Input with both a warning and a failure produces both messages.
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
  runGuarded([] { registerTest(); });
}

void TForm1::Rectangle5Click() {
  runGuarded([] { importTest(); });
}

// Returns true only when the file was read without an error and readMassLines reported success.
// Rejected masses do not change the result; they raise a notice of their own.
bool TForm1::ImportarArquivo() {
  // The filter is a list of description and pattern pairs separated by bars, so a new file type
  // needs both parts.
  const QString path = services().openFile(tr("CSV files (*.csv)") + QStringLiteral("|*.csv|") +
                                           tr("Text files (*.txt)") + QStringLiteral("|*.txt"));
  if (path.isEmpty()) {
    services().message(tr("Importação cancelada pelo usuário."));
    // Cancelling also clears the flag left by an earlier import, while the masses in the document
    // stay untouched.
    setGridImported(false);
    return false;
  }
  TestDocument &doc = document();
  // Reading fills this local grid and leaves the document as it was, which the comparison in the
  // loop below depends on. An exception other than the two caught here leaves before setMasses, so
  // the document keeps its old masses.
  MassGrid grid = doc.masses();
  QString error;
  bool trayFound = false;
  try {
    // Built inside the try block so that an error raised while opening the file is reported in the
    // same way as one raised while reading it.
    TextFileLines lines(path);
    trayFound = readMassLines(lines, grid);
  } catch (const EncodingError &e) {
    error = tr("Erro de codificação de caracteres: %1").arg(e.message());
  } catch (const UserError &e) {
    error = tr("Erro ao importar arquivo: %1").arg(e.message());
  }
  // What was read before an error stays in the grid, each text as the mass
  // field keeps it.
  const QLocale locale;
  bool rejected = false;
  // Repetitions and trays both count from 1.
  for (int r = 1; r <= grid.repetitions(); ++r)
    for (int c = 1; c <= grid.trays(); ++c) {
      const QString text = grid.text(r, c);
      // Only texts the file changed are processed. If the document already holds "12" in a cell
      // and the file brings "12" again, the cell is skipped; if it brings "13", that text goes
      // through handleMassText.
      if (text.isEmpty() || text == doc.masses().text(r, c)) continue;
      const HandledMass kept = handleMassText(text, locale);
      // The handled text replaces the one read even when it was rejected, so the raw text from the
      // file is not what gets stored.
      grid.setText(r, c, kept.text);
      // One rejected cell is enough to set this, and it stays set, so the user gets a single
      // notice after the loop instead of one for each cell.
      rejected = rejected || kept.rejected;
    }
  // Stored before any message appears, and on the error path too, so the document is already up to
  // date while the user reads the notice.
  doc.setMasses(grid);
  if (rejected) {
    setMassRejected(true);
    raiseNotice(invalidMassNotice());
  }
  if (error.isEmpty()) {
    // The grid counts as imported after any read without an error, even if trayFound is false and
    // the caller is told so.
    setGridImported(true);
    return trayFound;
  }
  services().message(error);
  // After a partial read the masses are in the document but the grid does not count as imported,
  // so "Editar" opens only if a test is registered.
  setGridImported(false);
  return false;
}

// --- "Editar" ---------------------------------------------------------------

void TForm1::Rectangle4Click() {
  // Without a registered test or an imported grid there is nothing to edit, and the click is
  // ignored without a message.
  if (!testRegistered() && !gridImported()) return;
  Screen *form2 = screenNamed(QStringLiteral("Form2"));
  copyMenuState(this, form2);
  // Both values are set before the switch, so that whatever the grid screen does on being shown
  // already finds them.
  setArrivalFlag(1);
  setEditingGrid(true);
  showScreen(form2);
}

}  // namespace kov
