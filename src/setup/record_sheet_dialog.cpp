/*
 * Shows the record sheet of the test document in one window and carries edits back to it. A table
 * drives the construction: for each entry the constructor makes a captioned field, fills it from
 * the document, binds it and hooks its checks. The text a field had on entry is remembered, and a
 * number or date that fails its check when editing finishes is replaced by it. The nitrogen switch
 * writes its toggles to the document and follows the document's change signal. The window is held
 * by a guarded pointer and reused until it is deleted.
 */
#include "setup/record_sheet_dialog.h"

#include "app/colors.h"
#include "app/decimal_field.h"
#include "app/document_fields.h"
#include "app/edit_styles.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/widgets.h"
#include "core/app/fonts.h"
#include "core/app/test_document.h"
#include "core/setup/record_sheet.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::setup)
};

// The sheet's fields in the order of the window, left column first.
struct SheetEntry {
  QLineEdit *RecordSheetDialog::*edit;
  const char *name;
  const char *prompt;
  TestField field;
  int column;
};

// The prompts are only marked for translation here; the constructor translates them when it builds
// the window. Entries with the same column fill its rows from the top in table order.
const SheetEntry kEntries[] = {
    {&RecordSheetDialog::Edit_Distribuidor, "Edit_Distribuidor", QT_TRANSLATE_NOOP("kov::setup", "Distribuidor"),
     TestField::Spreader, 0},
    {&RecordSheetDialog::Edit_Produto, "Edit_Produto", QT_TRANSLATE_NOOP("kov::setup", "Produto"), TestField::Product,
     0},
    {&RecordSheetDialog::Edit_Dose, "Edit_Dose", QT_TRANSLATE_NOOP("kov::setup", "Dose regulada (kg/ha)"),
     TestField::Rate, 0},
    {&RecordSheetDialog::Edit_LarguraPretendida, "Edit_LarguraPretendida",
     QT_TRANSLATE_NOOP("kov::setup", "Largura pretendida (m)"), TestField::IntendedWidth, 0},
    {&RecordSheetDialog::Edit_Velocidade, "Edit_Velocidade", QT_TRANSLATE_NOOP("kov::setup", "Velocidade (km/h)"),
     TestField::Speed, 0},
    {&RecordSheetDialog::Edit_ComprimentoCol, "Edit_ComprimentoCol",
     QT_TRANSLATE_NOOP("kov::setup", "Comprimento do coletor (cm)"), TestField::TrayLength, 0},
    {&RecordSheetDialog::Edit_Regulagem, "Edit_Regulagem",
     QT_TRANSLATE_NOOP("kov::setup", "Regulagem (discos, comporta, TDP)"), TestField::Settings, 1},
    {&RecordSheetDialog::Edit_Vento, "Edit_Vento", QT_TRANSLATE_NOOP("kov::setup", "Vento"), TestField::Wind, 1},
    {&RecordSheetDialog::Edit_Local, "Edit_Local", QT_TRANSLATE_NOOP("kov::setup", "Local"), TestField::Place, 1},
    {&RecordSheetDialog::Edit_DataEnsaio, "Edit_DataEnsaio", QT_TRANSLATE_NOOP("kov::setup", "Data do ensaio"),
     TestField::TestDate, 1},
    {&RecordSheetDialog::Edit_Responsavel, "Edit_Responsavel", QT_TRANSLATE_NOOP("kov::setup", "Responsável"),
     TestField::Operator, 1},
};

// Decides which fields count as numbers: these four get the decimal separator rule and the number
// check. An empty result means free text, or the date, which checkField tests by itself.
std::optional<SheetNumber> numberOf(TestField field) {
  switch (field) {
    case TestField::Rate: return SheetNumber::Rate;
    case TestField::IntendedWidth: return SheetNumber::IntendedWidth;
    case TestField::Speed: return SheetNumber::Speed;
    case TestField::TrayLength: return SheetNumber::TrayLength;
    default: return std::nullopt;
  }
}

// Turns null by itself when the window is deleted, which is how openRecordSheet knows that it has
// to make a new one.
QPointer<RecordSheetDialog> g_dialog;

}  // namespace

RecordSheetDialog::RecordSheetDialog(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RecordSheetDialog"));
  setWindowTitle(tr("Ficha do ensaio — Kovantel 4.0"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto *page = new QVBoxLayout(this);
  page->setContentsMargins(20, 16, 20, 16);
  page->setSpacing(12);
  RoundedRect *title = makeTitleCard(this, QStringLiteral("Rectangle_Titulo"), 50);
  addCentredTitle(title, QStringLiteral("Label_Titulo"), tr("Ficha do Ensaio"));
  page->addWidget(title);

  const FramedCard framed = makeFramedCard(this, QStringLiteral("Rectangle_Moldura"), QStringLiteral("Rectangle_Ficha"));
  auto *grid = new QGridLayout(framed.card);
  grid->setContentsMargins(22, 14, 22, 14);
  grid->setHorizontalSpacing(22);
  grid->setVerticalSpacing(0);
  // The next free row of the two columns. Six entries fill rows 0 to 5 on the left and five fill
  // rows 0 to 4 on the right, so the nitrogen switch lands in row 5 of the right column.
  int rows[2] = {0, 0};
  for (const SheetEntry &entry : kEntries) {
    const QString part = QLatin1String(entry.name).mid(5);  // "Edit_Dose": "Dose"
    QLabel *caption = nullptr;
    // The address of the member named by the entry is passed in, so the field can be read back
    // through the same member pointer right after this call.
    QWidget *box = captionedField(framed.card, QStringLiteral("Layout_") + part, QLatin1String(entry.name),
                                  QStringLiteral("Label_") + part, Texts::tr(entry.prompt),
                                  &(this->*entry.edit), &caption);
    QLineEdit *edit = this->*entry.edit;
    m_fields.insert(edit, entry.field);
    edit->setMinimumWidth(300);
    if (numberOf(entry.field)) attachDecimalSeparatorRule(edit);
    connect(edit, &QLineEdit::textChanged, this, [box, edit] { Deixa_Visivel(box, edit); });
    // The window is made when first opened, maybe for a test that already
    // has a sheet: the field shows it before it is bound, so binding takes
    // the sheet's text instead of emptying it.
    edit->setText(document().text(entry.field));
    // Setting a text leaves the cursor at its end; from the start, a text longer than the field
    // shows its beginning.
    edit->setCursorPosition(0);
    bindToDocument(edit, entry.field);
    // Needed besides the connection above: setting an empty text on an empty field emits no
    // textChanged, so the caption would not get its first state.
    Deixa_Visivel(box, edit);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { checkField(edit); });
    edit->installEventFilter(this);
    grid->addWidget(box, rows[entry.column]++, entry.column);
  }

  // The product's kind, under the right column.
  auto *nitrogen = new QWidget(framed.card);
  nitrogen->setObjectName(QStringLiteral("Layout_Nitrogenado"));
  nitrogen->setFixedHeight(56);
  auto *switchRow = new QHBoxLayout(nitrogen);
  switchRow->setContentsMargins(0, 8, 0, 8);
  switchRow->setSpacing(10);
  Switch_Nitrogenado = new ToggleSwitch(nitrogen, QStringLiteral("Switch_Nitrogenado"));
  QLabel *nitrogenName = makeLabel(nitrogen, QStringLiteral("Label_Nitrogenado"),
                                   tr("Produto nitrogenado"), fonts::ui(15), colors::argb(colors::Ink));
  nitrogenName->setBuddy(Switch_Nitrogenado);
  Switch_Nitrogenado->setAccessibleName(tr("Produto nitrogenado"));
  switchRow->addWidget(Switch_Nitrogenado);
  switchRow->addWidget(nitrogenName);
  switchRow->addStretch();
  grid->addWidget(nitrogen, rows[1]++, 1);
  page->addWidget(framed.frame, 1);

  Rec_Fechar = makeCaptionButton(this, QStringLiteral("Rec_Fechar"), QStringLiteral("Label_Fechar"),
                                 tr("Fechar"), fonts::ui(15), 17, QMargins(16, 0, 16, 0));
  Rec_Fechar->setFixedSize(130, 36);
  Rec_Fechar->setAccessibleName(tr("Fechar a ficha do ensaio"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Rec_Fechar);
  page->addLayout(buttons);
  // Closing hides the window without deleting it, as no delete-on-close attribute is set; the next
  // opening shows the same fields.
  connect(Rec_Fechar, &RoundedRect::clicked, this, &QDialog::close);

  // The switch is the document's: a click is one change; an undo or an
  // opened test turns it back.
  const auto showSwitch = [this] {
    // Without the blocker, showing the document's value would emit toggled and call
    // setNitrogenBased from inside the document's own change signal.
    const QSignalBlocker block(Switch_Nitrogenado);
    Switch_Nitrogenado->setChecked(document().file().sheet.nitrogenBased);
  };
  showSwitch();
  connect(Switch_Nitrogenado, &QAbstractButton::toggled, this, [](bool on) { document().setNitrogenBased(on); });
  connect(&document(), &TestDocument::changed, this, [showSwitch](TestDocument::Parts parts) {
    if (parts & TestDocument::Sheet) showSwitch();
  });
  // Made again with a new set of screens, whose document this one is not.
  connect(&document(), &QObject::destroyed, this, &QObject::deleteLater);
}

RecordSheetDialog::~RecordSheetDialog() {
  // QDialog's destructor hides the window, which takes the focus from a
  // field and so finishes its editing: by then nothing of this window is
  // left to check the field.
  for (QLineEdit *edit : m_fields.keys()) {
    disconnect(edit, nullptr, this, nullptr);
    edit->removeEventFilter(this);
  }
}

bool RecordSheetDialog::eventFilter(QObject *watched, QEvent *event) {
  // Notes the text on entry, before a key can change it, so that checkField has something to go
  // back to. The event is passed on either way.
  if (event->type() == QEvent::FocusIn)
    if (auto *edit = qobject_cast<QLineEdit *>(watched)) m_before.insert(edit, edit->text());
  return QDialog::eventFilter(watched, event);
}

void RecordSheetDialog::checkField(QLineEdit *edit) {
  const TestField field = m_fields.value(edit);
  const std::optional<SheetNumber> number = numberOf(field);
  // At most one check applies: numbers by their kind, the date by the date rule. The remaining
  // fields yield an empty notice and pass as typed.
  const QString notice = number                         ? sheetNumberNotice(*number, edit->text())
                         : field == TestField::TestDate ? sheetDateNotice(edit->text())
                                                        : QString();
  if (!notice.isEmpty()) {
    raiseNotice(notice);
    // Nothing changes: the field takes back the text it had.
    edit->setText(m_before.value(edit));
  }
  // Called on both paths, and after a refused text has been put back, so it works on the text that
  // stays in the field.
  finishEditing(edit);
}

RecordSheetDialog *openRecordSheet() {
  // True on first use and again after the window was deleted along with its document. The new
  // window is then parented to the application window of the current set of screens.
  if (!g_dialog) {
    g_dialog = new RecordSheetDialog(screens().window);
    g_dialog->setWindowFlag(Qt::Dialog);
  }
  g_dialog->show();
  g_dialog->raise();
  g_dialog->activateWindow();
  return g_dialog;
}

RoundedRect *makeRecordSheetButton(QWidget *parent) {
  RoundedRect *button = makeIconButton(parent, QStringLiteral("Rec_Ficha"), QStringLiteral(":/export/icons/experiment.svg"),
                                       colors::DarkBlue, 17, QSize(34, 34), QRect(7, 7, 20, 20),
                                       QStringLiteral("Img_Ficha"));
  button->setToolTip(Texts::tr("Ficha do ensaio"));
  button->setAccessibleName(Texts::tr("Ficha do ensaio"));
  setHoverFill(button, colors::VeryDarkBlue);
  QObject::connect(button, &RoundedRect::clicked, button, [] { openRecordSheet(); });
  return button;
}

}  // namespace kov
