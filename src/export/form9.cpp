/*
 * Builds the export screen and runs its four outputs: the report, the collected data CSV, the
 * results CSV and the workbook. Each click handler reads the current test, its analysis or the
 * document when it runs, so the output follows the test as it stands at that moment. The three
 * file exports ask for a path first and write nothing when it comes back empty; the report is
 * filled from a template and shown in a modal preview. The title card's buttons lie outside its
 * layout, so an event filter on the card moves them and adjusts the title's margins at each
 * resize.
 */
#include "export/form9.h"

#include "app/workflow.h"
#include "app/colors.h"
#include "app/document_fields.h"
#include "core/app/data_folder.h"
#include "app/edit_styles.h"
#include "app/notice.h"
#include "core/app/numbers.h"
#include "core/app/fonts.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "core/export/csv_export.h"
#include "core/export/workbook.h"
#include "export/report_preview.h"
#include "setup/record_sheet_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace kov {

namespace {

SvgImage *exportPicture(QWidget *parent, const QString &name, const QString &resource) {
  auto *image = new SvgImage(resource, parent, name);
  image->setClickable(true);
  // The fixed size leaves all spare height to the stretches around the pictures.
  image->setFixedSize(338, 100);
  return image;
}

}  // namespace

TForm9::TForm9(QWidget *parent)
    : Screen(QStringLiteral("Form9"), MenuEntry::EXP, parent, ExtraButton::None) {
  QWidget *area = content();
  auto *page = new QVBoxLayout(area);
  page->setContentsMargins(30, 20, 30, 30);
  page->setSpacing(20);

  Rectangle1 = makeTitleCard(area, QStringLiteral("Rectangle1"), 57);
  Label8 = addCentredTitle(Rectangle1, QStringLiteral("Label8"), tr("Exportação"));
  page->addWidget(Rectangle1);
  // Over the card rather than in its layout, so the title stays centred.
  // Made in reading order, which Tab follows: the sheet, then the two test
  // file buttons.
  recordSheetButton = makeRecordSheetButton(Rectangle1);
  // The 20 pixel icon sits 7 from each edge of the 34 pixel button: 7 + 20 + 7 = 34.
  workbookButton = makeIconButton(Rectangle1, QStringLiteral("Rec_Planilha"), QStringLiteral(":/export/icons/workbook.svg"),
                                  colors::DarkBlue, 17, QSize(34, 34), QRect(7, 7, 20, 20), QStringLiteral("Img_Planilha"));
  workbookButton->setToolTip(tr("Exportar planilha (.xlsx) com todo o ensaio"));
  workbookButton->setAccessibleName(tr("Exportar planilha"));
  setHoverFill(workbookButton, colors::VeryDarkBlue);
  connect(workbookButton, &RoundedRect::clicked, this, &TForm9::workbookClick);
  testFileButtons = makeTestFileButtons(Rectangle1).row;
  // Installed only once the title and all the buttons exist, because the resize handling uses each
  // of their pointers unchecked.
  Rectangle1->installEventFilter(this);

  const FramedCard framed = makeFramedCard(area, QStringLiteral("Rectangle3"), QStringLiteral("Rectangle2"));
  page->addWidget(framed.frame, 1);
  RoundedRect *card = framed.card;

  auto *columns = new QHBoxLayout(card);
  columns->setContentsMargins(28, 24, 28, 24);
  columns->setSpacing(28);

  auto *left = new QVBoxLayout;
  left->setSpacing(10);
  QLabel *heading = makeLabel(card, QStringLiteral("Label_Dados"), tr("Dados do relatório"),
                              fonts::ui(17, true), colors::argb(colors::DarkBlue));
  left->addWidget(heading);
  // captionedField hands the edit and its label back through the two pointers; the connections
  // further down need both edits set.
  Layout9 = captionedField(card, QStringLiteral("Layout9"), QStringLiteral("Edit_Nome"), QStringLiteral("Label_Nome"),
                           tr("Nome"), &Edit_Nome, &Label_Nome);
  Layout10 = captionedField(card, QStringLiteral("Layout10"), QStringLiteral("Edit_OBS"), QStringLiteral("Label_OBS"),
                            tr("Observação"), &Edit_OBS, &Label_OBS);
  left->addWidget(Layout9);
  left->addWidget(Layout10);
  Image1 = new SvgImage(QStringLiteral(":/app/emblem.svg"), card, QStringLiteral("Image1"));
  Image1->setHitTestEnabled(false);
  Image1->setMinimumSize(80, 120);
  // The emblem takes the height the heading and the two fields leave, and is the part that shrinks
  // in a low window, down to its minimum of 120.
  left->addWidget(Image1, 1);
  columns->addLayout(left, 1);

  auto *right = new QVBoxLayout;
  right->setSpacing(0);
  Image2 = exportPicture(card, QStringLiteral("Image2"), QStringLiteral(":/export/banner_relatorio.svg"));
  Image3 = exportPicture(card, QStringLiteral("Image3"), QStringLiteral(":/export/banner_dados.svg"));
  Image4 = exportPicture(card, QStringLiteral("Image4"), QStringLiteral(":/export/banner_resultados.svg"));
  // One equal stretch above, between and below the pictures gives four equal gaps. In a column 500
  // high the pictures take 300, and each gap gets 200 / 4 = 50.
  right->addStretch(1);
  for (SvgImage *image : {Image2, Image3, Image4}) {
    right->addWidget(image);
    right->addStretch(1);
  }
  // Added without a stretch factor, while the left column has 1, so extra width goes to the fields
  // and not to the fixed-size pictures.
  columns->addLayout(right);

  // Connected before the fields are bound to the document, so a text set during the binding would
  // reach these handlers too.
  connect(Edit_Nome, &QLineEdit::textChanged, this, &TForm9::Edit_NomeChangeTracking);
  connect(Edit_OBS, &QLineEdit::textChanged, this, &TForm9::Edit_OBSChangeTracking);
  // The report's name and notes are the document's.
  bindToDocument(Edit_Nome, TestField::Name);
  bindToDocument(Edit_OBS, TestField::Notes);
  // A field holds a limited text: what a paste or typing brings past it is
  // not taken, and the user is told so.
  for (QLineEdit *field : {Edit_Nome, Edit_OBS})
    connect(field, &QLineEdit::inputRejected, this, [field] {
      // The limit is read from the field when the notice is raised, so the number shown is the one
      // in force then.
      raiseNotice(tr("Este campo aceita até %Ln caracteres; o texto além disso não foi incluído.", nullptr,
                     field->maxLength()));
    });
  connect(Image2, &SvgImage::clicked, this, &TForm9::Image2Click);
  connect(Image3, &SvgImage::clicked, this, &TForm9::Image3Click);
  connect(Image4, &SvgImage::clicked, this, &TForm9::Image4Click);
}

// Places the title card's buttons by hand and keeps the title clear of them. The event is not
// consumed: it still goes on to the base class, whose answer is returned.
bool TForm9::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Rectangle1 && event->type() == QEvent::Resize) {
    const int buttonsLeft = Rectangle1->width() - 15 - testFileButtons->width();
    testFileButtons->move(buttonsLeft, (Rectangle1->height() - testFileButtons->height()) / 2);
    // The sheet's button at the card's other end, clear of the title.
    recordSheetButton->move(15, (Rectangle1->height() - recordSheetButton->height()) / 2);
    // QRect::right() is the last pixel inside the button, so adding 9 leaves a gap of 8 between
    // the two.
    workbookButton->move(recordSheetButton->geometry().right() + 9, recordSheetButton->y());
    // The title is centred on the card while the buttons leave it room (a
    // narrow window with the menu open does not): centred left of them then.
    QLayout *row = Rectangle1->layout();
    // The margins are remembered once, before the first change, and every resize starts again from
    // them. Working from the current margins instead would keep the widened ones after the window
    // grows back.
    if (!m_titleMargins) m_titleMargins = row->contentsMargins();
    const int titleWidth = Label8->sizeHint().width();
    QMargins margins = *m_titleMargins;
    // Example with test file buttons 200 wide and a title 160 wide: on a card of 700 they start at
    // 485, and the title needs 350 + 80 + 10 = 440, so it stays centred. On a card of 500 they
    // start at 285 and the title needs 340, so the right margin becomes 500 - 285 + 10 = 225.
    if (Rectangle1->width() / 2 + titleWidth / 2 + 10 > buttonsLeft) {
      margins.setRight(std::max(margins.right(), Rectangle1->width() - buttonsLeft + 10));
      margins.setLeft(std::max(margins.left(), workbookButton->geometry().right() + 10));
    }
    // Set only when they differ, so that a plain resize does not make the layout start over.
    if (row->contentsMargins() != margins) row->setContentsMargins(margins);
  }
  return Screen::eventFilter(watched, event);
}

void TForm9::Edit_NomeChangeTracking() { Deixa_Visivel(Layout9, Edit_Nome); }
void TForm9::Edit_OBSChangeTracking() { Deixa_Visivel(Layout10, Edit_OBS); }

// The result is not kept on the screen: Image2Click asks for it afresh at each click and passes it
// straight to the report's values.
EffectiveWidths TForm9::Calcular_Larguras_Efetivas() { return computeReportWidths(); }

void TForm9::Image2Click() {
  runGuarded([this] {
    const EffectiveWidths effective = Calcular_Larguras_Efetivas();
    // The charts are drawn from the test now in the grid, never taken from
    // what a chart screen showed last.
    writeReportCharts();
    // The template is loaded again for each report, and before the filling, which works on the
    // loaded report.
    frxReport1.loadFromFile(DataFolder::reportTemplatePath());
    fillReport(frxReport1, currentReportValues(effective));
    showReport();
  });
}

void TForm9::showReport() {
  // The preview holds a reference to the report, not a copy. frxReport1 is a member and exec()
  // returns only when the window closes, so the report outlives it.
  ReportPreview preview(frxReport1, window());
  preview.exec();
  noteDialogClosed();
}

void TForm9::Image3Click() {
  runGuarded([] {
    // The filter is a list of name and pattern pairs, all separated by a vertical bar.
    const QString filter =
        tr("CSV files (*.csv)") + QStringLiteral("|*.csv|") + tr("Text files (*.txt)") + QStringLiteral("|*.txt");
    const QString path = services().saveFile(
        SaveDialogOptions{filter, collectedDataFileName(), QStringLiteral("csv"), tr("Salvar Dados Coletados")});
    if (path.isEmpty()) {
      services().message(tr("Salvamento cancelado pelo usuário."));
      return;
    }
    // The grid's own size: a setup field edited since the grid was generated
    // does not change what the file holds.
    writeFileBytes(path, collectedDataCsv(currentTest().masses));
    services().message(tr("Dados salvos com sucesso em: %1").arg(QDir::toNativeSeparators(path)));
  });
}

void TForm9::workbookClick() {
  runGuarded([] {
    const TestDocument &doc = document();
    // Named after the test's file, or "Ensaio" before it has one.
    const QString base = doc.path().isEmpty() ? tr("Ensaio") : QFileInfo(doc.path()).completeBaseName();
    // completeBaseName drops only the last suffix, so a test saved as "solo.v2.abc" suggests
    // "solo.v2.xlsx".
    const QString path =
        services().saveFile(SaveDialogOptions{tr("Planilhas do Excel (*.xlsx)") + QStringLiteral("|*.xlsx"),
                                              base + QStringLiteral(".xlsx"), QStringLiteral("xlsx"),
                                              tr("Exportar planilha")});
    if (path.isEmpty()) {
      services().message(tr("Salvamento cancelado pelo usuário."));
      return;
    }
    // writeWorkbook returns a text only when it could not do its work; an empty optional means the
    // workbook was written.
    if (const std::optional<QString> problem = writeWorkbook(path, currentTestFile(), doc.analysis(), doc.path())) {
      services().message(*problem);
      return;
    }
    services().message(tr("Planilha salva com sucesso em: %1").arg(QDir::toNativeSeparators(path)));
  });
}

void TForm9::Image4Click() {
  runGuarded([] {
    const QString path = services().saveFile(SaveDialogOptions{tr("CSV files (*.csv)") + QStringLiteral("|*.csv"),
                                                               resultsFileName(), QStringLiteral("csv"),
                                                               tr("Salvar Resultados")});
    // Cancelling here ends without a message, unlike the other two file exports.
    if (path.isEmpty()) return;
    writeFileBytes(path, resultsCsv(currentAnalysis().rows));
    services().message(tr("Valores salvos com sucesso!"));
  });
}

}  // namespace kov
