#include "setup/form2.h"

#include "app/workflow.h"

#include "core/analysis/data_module.h"
#include "app/colors.h"
#include "app/document_fields.h"
#include "app/edit_styles.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "core/app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "core/app/test_document.h"
#include "core/setup/interpolation.h"
#include "core/setup/setup_validation.h"
#include "core/setup/tray_summary.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>
#include <tuple>

namespace kov {

namespace {

constexpr int kMaxRepetitions = 5;

QLabel *makeHeader(GridColumn *column, const QString &name, const QString &text) {
  auto *label = new QLabel(text, column);
  label->setObjectName(name);
  label->setFont(fonts::ui(16));
  label->setAlignment(Qt::AlignCenter);
  column->setHeader(label);
  return label;
}

RoundedRect *makeHeaderButton(QWidget *parent, const QString &name, const QString &hint,
                              const QString &icon) {
  RoundedRect *button = makeIconButton(parent, name, icon, colors::SmallButton, 10, QSize(42, 36),
                                       QRect(9, 6, 24, 24), name + QStringLiteral("_Icone"));
  button->setToolTip(hint);
  return button;
}

}  // namespace

TForm2::TForm2(QWidget *parent)
    : Screen(QStringLiteral("Form2"), MenuEntry::ADD, parent, ExtraButton::Interpola) {
  QWidget *area = content();
  auto *column = new QVBoxLayout(area);
  column->setContentsMargins(20, 25, 20, 5);
  column->setSpacing(20);

  Rectangle1 = makeTitleCard(area, QStringLiteral("Rectangle1"), 57);
  Rectangle1->installEventFilter(this);
  Label_Titulo = makeTitleText(Rectangle1, QStringLiteral("Label_Titulo"), tr("Entrada de Dados"), 24);
  Label_Titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image_Bandeira = makeDecoration(Rectangle1, QStringLiteral("Image_Bandeira"), QStringLiteral(":/setup/flag.svg"),
                                  QSize(32, 32));
  Rectangle2 = makeHeaderButton(Rectangle1, QStringLiteral("Rectangle2"), tr("Interpolar"),
                                QStringLiteral(":/setup/interpolate.svg"));
  Rectangle5 = makeHeaderButton(Rectangle1, QStringLiteral("Rectangle5"), tr("Voltar"),
                                QStringLiteral(":/setup/back.svg"));
  connect(Rectangle2, &RoundedRect::clicked, this, &TForm2::Rectangle2Click);
  connect(Rectangle5, &RoundedRect::clicked, this, &TForm2::Rectangle5Click);
  setTabOrder(Rectangle5, Rectangle2);  // "Voltar" stands left of "Interpolar"
  column->addWidget(Rectangle1);

  VertScrollBox1 = new QScrollArea(area);
  VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
  VertScrollBox1->setFrameShape(QFrame::NoFrame);
  VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBox1->setWidgetResizable(true);
  // The fields take the focus and scroll it into view; the box itself needs none.
  VertScrollBox1->setFocusPolicy(Qt::NoFocus);
  GridPanelLayout1 = new GridPanel(VertScrollBox1);
  // Generated rows inherit these, so no row needs a font or colour of its own.
  QPalette pal = GridPanelLayout1->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, colors::argb(colors::DarkBlue));
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
  pal.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
  GridPanelLayout1->setPalette(pal);
  GridPanelLayout1->setAutoFillBackground(true);
  GridPanelLayout1->setFont(fonts::ui(13));
  VertScrollBox1->setWidget(GridPanelLayout1);
  VertScrollBox1->viewport()->installEventFilter(this);
  connect(VertScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm2::buildRowsInView);
  column->addWidget(VertScrollBox1, 1);

  Layout3 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout3"), 0);
  Layout4 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout4"), 0);
  Layout5 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout5"), 0);
  Layout6 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout6"), 0);
  Layout7 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout7"), 0);
  Layout8 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout8"), 10);
  Layout9 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout9"), 10);
  GridPanelLayout1->setColumns({Layout3, Layout4, Layout5, Layout6, Layout7, Layout8, Layout9});
  Label1 = makeHeader(Layout3, QStringLiteral("Label1"), tr("Repetição %1").arg(1));
  Label2 = makeHeader(Layout4, QStringLiteral("Label2"), tr("Repetição %1").arg(2));
  Label3 = makeHeader(Layout5, QStringLiteral("Label3"), tr("Repetição %1").arg(3));
  Label4 = makeHeader(Layout6, QStringLiteral("Label4"), tr("Repetição %1").arg(4));
  Label5 = makeHeader(Layout7, QStringLiteral("Label5"), tr("Repetição %1").arg(5));
  Label6 = makeHeader(Layout8, QStringLiteral("Label6"), tr("Média"));
  Label7 = makeHeader(Layout9, QStringLiteral("Label7"), tr("Total"));
  hideRepetitionHeaders();
  GridPanelLayout1->setContentHeight(GridColumn::HeaderHeight);

  // The grid shows the document's masses: an undo, an import or an opened
  // test changes them there.
  TestDocument &doc = document();
  connect(&doc, &TestDocument::changed, this, [this](TestDocument::Parts parts) {
    if (parts & TestDocument::Masses) runGuarded([this] { showDocumentGrid(); });
  });
  connect(&doc, &TestDocument::massChanged, this, [this](int r, int c) {
    if (r > gridRepetitions() || c > m_rows) return;
    const QString text = document().masses().text(r, c);
    if (cellText(r, c) != text) runGuarded([&] { writeCell(r, c, text, passesNow()); });
    if (rowBuilt(c)) showInterpolated(m_cells[size_t(r - 1)][size_t(c - 1)].edit, r, c);
  });
}

bool TForm2::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Rectangle1 && event->type() == QEvent::Resize) positionHeaderButtons();
  if (VertScrollBox1 && watched == VertScrollBox1->viewport() && event->type() == QEvent::Resize)
    buildRowsInView();
  return Screen::eventFilter(watched, event);
}

void TForm2::positionHeaderButtons() {
  const int w = Rectangle1->width();
  Label_Titulo->setGeometry(0, 0, w, Rectangle1->height());
  Image_Bandeira->setGeometry(15, 12, 32, 32);
  // Kept at the right end of the header, whatever the width of the menu.
  Rectangle2->move(w - 52, 10);
  Rectangle5->move(w - 102, 10);
}

QList<GridColumn *> TForm2::columns() const {
  return {Layout3, Layout4, Layout5, Layout6, Layout7, Layout8, Layout9};
}

std::pair<int, int> TForm2::rowsInView() const {
  // Built before the view is painted, as it scrolls or grows, so only the
  // rows that can be seen are needed. A screen not laid out yet counts as
  // the window's full height.
  const int top = VertScrollBox1->verticalScrollBar()->value();
  const int height = qMax(VertScrollBox1->viewport()->height(), 600);
  const int first = (top - GridColumn::HeaderHeight) / GridColumn::RowPitch;
  const int last = (top + height - GridColumn::HeaderHeight) / GridColumn::RowPitch;
  return {qMax(0, first), last};
}

void TForm2::buildRowsInView() {
  const auto [first, last] = rowsInView();
  for (int c = first + 1; c <= qMin(last + 1, m_rows); ++c) buildRow(c);
}

void TForm2::buildRow(int tray) {
  if (tray < 1 || tray > m_rows || rowBuilt(tray)) return;
  const PendingRow pending = std::exchange(m_pending[size_t(tray - 1)], PendingRow());
  const QString trayText = QString::number(tray);
  const QString caption = tr("Recipiente %1").arg(trayText);
  for (int rep = 1; rep <= gridRepetitions(); ++rep) {
    const QString repText = QString::number(rep);
    auto *box = new TrayBox(repetitionColumn(rep), QStringLiteral("Retan%1_I_%2").arg(repText, trayText), rep, tray);
    auto *edit = new MassEdit(box, rep, tray, this);
    edit->setObjectName(QStringLiteral("Edit%1_I%2").arg(repText, trayText));
    edit->setPlaceholderText(caption);
    // Read out with its column, which the prompt leaves unsaid.
    edit->setAccessibleName(tr("Repetição %1, recipiente %2").arg(repText, trayText));
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    applyEditStyle(edit, EditStyle::Kov);
    box->edit = edit;
    // The text the row kept is the field's text as it was written, already
    // handled: set before the handler is connected.
    const QString text = pending.texts.value(rep - 1);
    if (!text.isEmpty()) {
      edit->setText(text);
      Deixa_Visivel(box, edit);
    }
    if (document().isInterpolated(rep, tray)) showInterpolated(edit, rep, tray);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { runGuarded([&] { EditTemporarioOnChange(edit); }); });
    connect(edit, &QLineEdit::editingFinished, this, [edit] { finishEditing(edit); });
    repetitionColumn(rep)->setRow(tray - 1, box);
    box->show();
    m_cells[size_t(rep - 1)][size_t(tray - 1)] = {box, edit};
  }
  // The tray's "Média" and "Total" cells, level with the fields' text.
  for (auto [summary, prefix, labels, text] :
       {std::tuple{Layout8, QStringLiteral("Lab_Media"), &m_means, pending.mean},
        std::tuple{Layout9, QStringLiteral("Lab_Total"), &m_totals, pending.total}}) {
    auto *label = new QLabel(text, summary);
    label->setObjectName(prefix + trayText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setContentsMargins(0, 0, 0, 4);
    summary->setRow(tray - 1, label);
    label->show();
    (*labels)[size_t(tray - 1)] = label;
  }
}

GridColumn *TForm2::repetitionColumn(int r) const {
  switch (r) {
    case 1: return Layout3;
    case 2: return Layout4;
    case 3: return Layout5;
    case 4: return Layout6;
    case 5: return Layout7;
    default: return nullptr;
  }
}

QLineEdit *TForm2::massField(int r, int c) const {
  if (r < 1 || r > int(m_cells.size()) || c < 1 || c > m_rows) return nullptr;
  // Building a row changes no text or figure: the grid reads the same.
  const_cast<TForm2 *>(this)->buildRow(c);
  return m_cells[size_t(r - 1)][size_t(c - 1)].edit;
}

QLineEdit *TForm2::massFieldNamed(int r, const QString &trayText) const {
  bool ok = false;
  const int c = trayText.toInt(&ok);
  if (!ok || QString::number(c) != trayText) return nullptr;
  return massField(r, c);
}

QString TForm2::cellText(int r, int c) const {
  if (rowBuilt(c)) return m_cells[size_t(r - 1)][size_t(c - 1)].edit->text();
  return m_pending[size_t(c - 1)].texts.value(r - 1);
}

MassGrid TForm2::masses() const {
  MassGrid grid(m_rows, gridRepetitions());
  for (int r = 1; r <= grid.repetitions(); ++r)
    for (int c = 1; c <= m_rows; ++c) grid.setText(r, c, cellText(r, c));
  return grid;
}

void TForm2::showMasses(const MassGrid &masses) {
  // The passes are read once: nothing written here changes them.
  const SetupParameter passes = passesNow();
  for (int r = 1; r <= gridRepetitions(); ++r)
    for (int c = 1; c <= m_rows; ++c) {
      if (!masses.contains(r, c)) continue;
      const QString text = masses.text(r, c);
      if (cellText(r, c) != text) writeCell(r, c, text, passes);
    }
}

void TForm2::writeCell(int r, int c, const QString &text, const SetupParameter &passes) {
  if (rowBuilt(c)) {
    m_cells[size_t(r - 1)][size_t(c - 1)].edit->setText(text);
    return;
  }
  runGuarded([&] { writePending(r, c, text, passes); });
}

void TForm2::writePending(int r, int c, const QString &text, const SetupParameter &passes) {
  // The value handling of EditTemporarioOnChange on a row without widgets:
  // the same text is kept, the same notice raised and the row figured once
  // for each change the field would have seen.
  const QLocale locale;
  PendingRow &row = m_pending[size_t(c - 1)];
  if (row.texts.size() < gridRepetitions()) row.texts.resize(gridRepetitions());
  const QString normalised = normaliseDecimalSeparator(text, int(text.size()), locale).text;
  const bool acceptable = isAcceptableMassText(normalised, locale);
  if (!acceptable && !isMendableMassText(normalised)) {
    row.texts[r - 1] = QString();
    updateRow(c, passes);
    document().setMass(r, c, QString());
    setMassRejected(true);
    raiseNotice(invalidMassNotice());
    return;
  }
  if (!acceptable) {
    setMassRejected(true);
    raiseNotice(invalidMassNotice());
  }
  row.texts[r - 1] = normalised;
  updateRow(c, passes);
  document().setMass(r, c, normalised);
}

void TForm2::showRepetitionHeaders(int repetitions) {
  QLabel *const labels[] = {Label2, Label3, Label4, Label5};
  for (int k = 2; k <= 5; ++k) labels[k - 2]->setVisible(k <= repetitions);
}

void TForm2::hideRepetitionHeaders() { showRepetitionHeaders(1); }

void TForm2::FormShow() {
  generateGrid();
  showRepetitionHeaders(gridRepetitions());
  // Ready for the first mass, whether the switch was made by key or by click.
  if (QLineEdit *first = massField(1, 1)) first->setFocus(Qt::OtherFocusReason);
}

void TForm2::generateGrid() {
  TestDocument &doc = document();
  if (!takeKeepGridOnShow()) {
    // A fresh grid of the setup's size, as the show handler makes it.
    const SetupParameters setup = readSetupParameters(doc.test().setup);
    const int n = qMax(0, setup.collectors.valueOr(0));
    const int r = qBound(0, setup.repetitions.valueOr(0), kMaxRepetitions);
    // A count edited past the limit after registering: the grid and the stored
    // results stay as they are rather than freezing on millions of fields.
    if (n > kMaxCollectors) {
      raiseNotice(tooManyCollectorsNotice());
      return;
    }
    if (screens().DataModule11) {
      try {
        screens().DataModule11->deleteAll();
      } catch (const DbError &e) {
        // The grid does not need the store: the user may already be typing
        // the first mass, which a box would take (its Enter among them).
        raiseNotice(tr("Os resultados anteriores não puderam ser apagados do banco de dados (%1). "
                       "A entrada de dados continua normalmente.")
                        .arg(e.message()));
      }
    }
    // The results of the grid before are gone with it.
    doc.clearAnalysis();
    const MassGrid fresh(r > 0 ? n : 0, r);
    if (fresh != doc.masses() || m_rows != fresh.trays() || gridRepetitions() != fresh.repetitions()) {
      doc.setMasses(fresh);
      buildGrid(fresh);
    }
    return;
  }
  showDocumentGrid();
}

void TForm2::showDocumentGrid() {
  const MassGrid &grid = document().masses();
  if (m_rows == grid.trays() && gridRepetitions() == grid.repetitions()) {
    showMasses(grid);
    return;
  }
  buildGrid(grid);
}

void TForm2::buildGrid(const MassGrid &grid) {
  // One update bracket for the whole grid: the panel is hidden while the rows
  // are created, so nothing is laid out or painted per field.
  GridPanelLayout1->setUpdatesEnabled(false);
  GridPanelLayout1->hide();
  Limpar_Grade();

  const int r = grid.repetitions();
  m_rows = r > 0 ? grid.trays() : 0;
  m_cells.assign(size_t(r), std::vector<Cell>(size_t(m_rows)));
  m_means.assign(size_t(m_rows), nullptr);
  m_totals.assign(size_t(m_rows), nullptr);
  m_pending.assign(size_t(m_rows), PendingRow{QStringList(), kNoFigures, kNoFigures});
  // The texts are the document's, already as a field keeps them.
  const SetupParameter passes = passesNow();
  for (int c = 1; c <= m_rows; ++c) {
    bool any = false;
    for (int rep = 1; rep <= r && !any; ++rep) any = !grid.text(rep, c).isEmpty();
    if (!any) continue;  // a row without texts keeps the empty figures
    QStringList &texts = m_pending[size_t(c - 1)].texts;
    for (int rep = 1; rep <= r; ++rep) texts << grid.text(rep, c);
    updateRow(c, passes);
  }
  for (int rep = 1; rep <= r; ++rep) repetitionColumn(rep)->setRowCount(m_rows);
  Layout8->setRowCount(m_rows);
  Layout9->setRowCount(m_rows);
  buildRowsInView();
  // The first field exists with its grid wherever the view stands: the screen
  // and the guided tutorial hand it the focus, the tutorial by its name.
  buildRow(1);

  const int height = m_rows * GridColumn::RowPitch + GridColumn::HeaderHeight;
  GridPanelLayout1->setContentHeight(height);
  GridPanelLayout1->show();
  GridPanelLayout1->setUpdatesEnabled(true);
}

void TForm2::Limpar_Grade() {
  VertScrollBox1->setUpdatesEnabled(false);
  for (GridColumn *column : columns()) column->setRowCount(0);
  m_cells.clear();
  m_means.clear();
  m_totals.clear();
  m_pending.clear();
  m_rows = 0;
  VertScrollBox1->setUpdatesEnabled(true);
}

void TForm2::EditTemporarioOnChange(QLineEdit *edit) {
  auto *field = qobject_cast<MassEdit *>(edit);
  if (!field) return;
  const QLocale locale;
  const QString text = field->text();
  const NormalisedText normalised = normaliseDecimalSeparator(text, field->cursorPosition(), locale);

  const bool acceptable = isAcceptableMassText(normalised.text, locale);
  if (!acceptable && !isMendableMassText(normalised.text)) {
    // Emptying is itself a change: the field's own handling brings it to its
    // empty look and updates the row.
    field->setText(QString());
    setMassRejected(true);
    raiseNotice(invalidMassNotice());
    return;
  }
  if (normalised.text != text) {
    // The change made here runs this handler again with the normalised text,
    // which does the rest.
    field->setText(normalised.text);
    field->setCursorPosition(normalised.caret);
    return;
  }
  if (!acceptable) {
    // Digits and marks only: kept for the user to mend, so that the keys typed
    // next do not make another number of what is left.
    setMassRejected(true);
    raiseNotice(invalidMassNotice());
  }

  updateRow(field->tray(), passesNow());
  Deixa_Visivel(field->parentWidget(), field);
  document().setMass(field->repetition(), field->tray(), text);
}

void TForm2::Deixa_Visivel(QWidget *objeto, QLineEdit *edit) {
  if (auto *box = dynamic_cast<TrayBox *>(objeto); box && !edit->text().isEmpty()) box->ensureCaption();
  kov::Deixa_Visivel(objeto, edit);
  if (auto *field = qobject_cast<MassEdit *>(edit); field && document().isInterpolated(field->repetition(), field->tray()))
    showInterpolated(field, field->repetition(), field->tray());
}

SetupParameter TForm2::passesNow() const { return readSetupParameters(document().test().setup).passes; }

void TForm2::updateRow(int tray, const SetupParameter &passes) {
  if (tray < 1 || tray > m_rows) return;
  const bool built = rowBuilt(tray);
  PendingRow &pending = m_pending[size_t(tray - 1)];
  QStringList texts;
  for (int r = 1; r <= gridRepetitions(); ++r) texts << cellText(r, tray);
  const QString previousTotal = built ? m_totals[size_t(tray - 1)]->text() : pending.total;
  // While the last repetition is empty the row shows no figures, whatever the
  // others hold; with readable passes nothing needs reading to know it.
  const TraySummary summary = passes.value && !texts.isEmpty() && texts.constLast().isEmpty()
                                  ? TraySummary{kNoFigures, kNoFigures}
                                  : summariseTray(texts, passes, previousTotal);
  if (built) {
    m_means[size_t(tray - 1)]->setText(summary.mean);
    m_totals[size_t(tray - 1)]->setText(summary.total);
  } else {
    pending.mean = summary.mean;
    pending.total = summary.total;
  }
}

bool TForm2::massTab(MassEdit *edit, bool next) {
  int r = edit->repetition();
  int c = edit->tray();
  if (next && c < m_rows) {
    ++c;
  } else if (next) {
    ++r;
    c = 1;
  } else if (c > 1) {
    --c;
  } else {
    --r;
    c = m_rows;
  }
  QLineEdit *target = massField(r, c);
  if (!target) return false;
  focusField(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TForm2::focusField(QWidget *field, Qt::FocusReason reason) {
  field->setFocus(reason);
  // As the scroll box does for the focus moving inside it.
  VertScrollBox1->ensureWidgetVisible(field);
}

bool TForm2::focusNextPrevChild(bool next) {
  QWidget *from = QApplication::focusWidget();
  if (!from || m_rows == 0 || gridRepetitions() == 0) return Screen::focusNextPrevChild(next);
  const auto *field = qobject_cast<MassEdit *>(from);
  const bool onFirstField = field && field->repetition() == 1 && field->tray() == 1;
  const bool onLastField = field && field->repetition() == gridRepetitions() && field->tray() == m_rows;
  // The screen's first control: the menu's open or close icon.
  QWidget *first = nullptr;
  for (QWidget *w = nextInFocusChain(); w && w != this && !first; w = w->nextInFocusChain())
    if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) first = w;
  const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
  if (next && from == Rectangle2) focusField(massField(1, 1), reason);
  else if (!next && onFirstField) Rectangle2->setFocus(reason);
  else if (next && onLastField && first) first->setFocus(reason);
  else if (!next && from == first) focusField(massField(gridRepetitions(), m_rows), reason);
  else return Screen::focusNextPrevChild(next);
  return true;
}

bool TForm2::OnKeyDown(MassEdit *edit, int key) {
  const int r = edit->repetition();
  const int c = edit->tray();
  int targetR = r;
  int targetC = c;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter ends the field's editing, also on the last tray where the
      // focus stays.
      finishEditing(edit);
      if (c != m_rows) targetC = c + 1;
      break;
    case Qt::Key_Down:
      if (c != m_rows) targetC = c + 1;
      break;
    case Qt::Key_Up:
      if (c != 1) targetC = c - 1;
      break;
    case Qt::Key_Right:
      if (r != gridRepetitions()) targetR = r + 1;
      break;
    case Qt::Key_Left:
      if (r != 1) targetR = r - 1;
      break;
    default:
      return false;
  }
  if (QLineEdit *target = massField(targetR, targetC)) {
    scrollIntoView(target);
    target->setFocus();
  }
  return true;
}

void TForm2::scrollIntoView(QWidget *field) {
  QScrollBar *bar = VertScrollBox1->verticalScrollBar();
  const int top = field->mapTo(GridPanelLayout1, QPoint(0, 0)).y();
  const int bottom = top + field->height();
  const int visibleTop = bar->value();
  const int visibleBottom = visibleTop + VertScrollBox1->viewport()->height();
  if (top < visibleTop)
    bar->setValue(bar->value() - (visibleTop - top) - 20);
  else if (bottom > visibleBottom)
    bar->setValue(bar->value() + (bottom - visibleBottom));
}

bool TForm2::Verificar_Preenchimento() {
  const std::optional<UnfilledField> unfilled = firstUnfilledField(masses());
  if (!unfilled) return true;
  const GridPosition &empty = unfilled->position;
  const QString &notice = unfilled->notice;
  setAviso(notice);
  QLineEdit *field = massField(empty.repetition, empty.tray);
  scrollIntoView(field);
  field->setFocus();
  raiseNotice(notice);
  return false;
}

void TForm2::Interpolar_Vazios() {
  const QLocale locale;
  // Each repetition is filled from its own trays only, so one reading serves all.
  const MassGrid current = masses();
  const SetupParameter passes = passesNow();
  // Every tray filled is one change to undo.
  TestDocument &doc = document();
  doc.beginChange(tr("Interpolar"));
  const auto end = qScopeGuard([&doc] { doc.endChange(); });
  TestDocument::Cells filled;
  for (int r = 1; r <= gridRepetitions(); ++r)
    for (const TrayFill &fill : interpolateRepetition(current, r, locale)) {
      writeCell(r, fill.tray, formatGeneral(fill.value, locale), passes);
      filled.insert({r, fill.tray});
    }
  // The filled fields say so until the user types into them: an
  // interpolated value must not pass for a measured one.
  doc.markInterpolated(filled);
}

void TForm2::showInterpolated(QLineEdit *edit, int r, int c) {
  const bool marked = document().isInterpolated(r, c);
  const QString hint = marked ? tr("Valor interpolado") : QString();
  if (edit->toolTip() != hint) {
    edit->setToolTip(hint);
    edit->setAccessibleDescription(hint);
  }
  // Over the colours of the field's style, which a change of style resets.
  QPalette pal = edit->palette();
  const QColor text = marked ? colors::argb(colors::Derived)
                      : editStyleOf(edit) == editStyleName(EditStyle::Ativo) ? colors::argb(colors::DarkBlue)
                                                                            : QColor(0x20, 0x20, 0x20);
  if (pal.color(QPalette::Text) == text) return;
  pal.setColor(QPalette::Text, text);
  edit->setPalette(pal);
}

void TForm2::Rec_InterpolaClick() {
  runGuarded([this] { Interpolar_Vazios(); });
}

void TForm2::Rectangle2Click() { Rec_InterpolaClick(); }

void TForm2::Rectangle5Click() {
  hideRepetitionHeaders();
  Trocar_Tela(this, screenNamed(QStringLiteral("Form1")), /*setArrival=*/false);
}

void TForm2::Rec_ResultadosClick() {
  if (!Verificar_Preenchimento()) return;
  Screen *form5 = screenNamed(QStringLiteral("Form5"));
  copyMenuState(this, form5);
  // The interpolation comes next, but the check has just found every field
  // holding a readable mass: it would fill nothing and raise nothing, so the
  // grid is not read a third time.
  setArrivalFlag(1);
  setGateFlag(Gate::GrPerfil, 1);
  setGateFlag(Gate::GrCV, 1);
  setGateFlag(Gate::Simula, 1);
  showScreen(form5);
}

void TForm2::menuEntryClicked(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::Resultados:
      Rec_ResultadosClick();
      return;
    case MenuEntry::Interpola:
      Rec_InterpolaClick();
      return;
    case MenuEntry::ADD:
      hideRepetitionHeaders();
      break;
    default:
      break;
  }
  Screen::menuEntryClicked(entry);
}

}  // namespace kov
