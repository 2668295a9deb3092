#include "setup/form2.h"

#include "app/workflow.h"

#include "core/analysis/data_module.h"
#include "app/colors.h"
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
#include "setup/form1.h"
#include "core/setup/interpolation.h"
#include "core/setup/setup_validation.h"
#include "core/setup/tray_summary.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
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
  Label_Titulo = makeTitleText(Rectangle1, QStringLiteral("Label_Titulo"), QStringLiteral("Entrada de Dados"), 24);
  Label_Titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image_Bandeira = makeDecoration(Rectangle1, QStringLiteral("Image_Bandeira"), QStringLiteral(":/setup/flag.svg"),
                                  QSize(32, 32));
  Rectangle2 = makeHeaderButton(Rectangle1, QStringLiteral("Rectangle2"), QStringLiteral("Interpolar"),
                                QStringLiteral(":/setup/interpolate.svg"));
  Rectangle5 = makeHeaderButton(Rectangle1, QStringLiteral("Rectangle5"), QStringLiteral("Voltar"),
                                QStringLiteral(":/setup/back.svg"));
  connect(Rectangle2, &RoundedRect::clicked, this, &TForm2::Rectangle2Click);
  connect(Rectangle5, &RoundedRect::clicked, this, &TForm2::Rectangle5Click);
  column->addWidget(Rectangle1);

  VertScrollBox1 = new QScrollArea(area);
  VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
  VertScrollBox1->setFrameShape(QFrame::NoFrame);
  VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBox1->setWidgetResizable(true);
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
  connect(VertScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm2::revealRowsNearView);
  column->addWidget(VertScrollBox1, 1);

  Layout3 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout3"), 0);
  Layout4 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout4"), 0);
  Layout5 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout5"), 0);
  Layout6 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout6"), 0);
  Layout7 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout7"), 0);
  Layout8 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout8"), 10);
  Layout9 = new GridColumn(GridPanelLayout1, QStringLiteral("Layout9"), 10);
  GridPanelLayout1->setColumns({Layout3, Layout4, Layout5, Layout6, Layout7, Layout8, Layout9});
  Label1 = makeHeader(Layout3, QStringLiteral("Label1"), QStringLiteral("Repetição 1"));
  Label2 = makeHeader(Layout4, QStringLiteral("Label2"), QStringLiteral("Repetição 2"));
  Label3 = makeHeader(Layout5, QStringLiteral("Label3"), QStringLiteral("Repetição 3"));
  Label4 = makeHeader(Layout6, QStringLiteral("Label4"), QStringLiteral("Repetição 4"));
  Label5 = makeHeader(Layout7, QStringLiteral("Label5"), QStringLiteral("Repetição 5"));
  Label6 = makeHeader(Layout8, QStringLiteral("Label6"), QStringLiteral("Média"));
  Label7 = makeHeader(Layout9, QStringLiteral("Label7"), QStringLiteral("Total"));
  hideRepetitionHeaders();
  GridPanelLayout1->setContentHeight(GridColumn::HeaderHeight);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Rectangle1 && event->type() == QEvent::Resize) positionHeaderButtons();
  if (VertScrollBox1 && watched == VertScrollBox1->viewport() && event->type() == QEvent::Resize)
    revealRowsNearView();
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

std::pair<int, int> TForm2::rowsNearView() const {
  // The visible rows and one screenful on either side.
  const int top = VertScrollBox1->verticalScrollBar()->value();
  const int height = qMax(VertScrollBox1->viewport()->height(), 600);
  const int first = (top - height - GridColumn::HeaderHeight) / GridColumn::RowPitch;
  const int last = (top + 2 * height - GridColumn::HeaderHeight) / GridColumn::RowPitch;
  return {qMax(0, first), last};
}

void TForm2::revealRowsNearView() {
  const auto [first, last] = rowsNearView();
  for (GridColumn *column : columns()) column->revealRows(first, last);
}

void TForm2::revealRow(int tray) {
  for (GridColumn *column : columns()) column->revealRows(tray - 1, tray - 1);
}

void TForm2::revealAllRows() {
  for (GridColumn *column : columns()) column->revealRows(0, column->rowCount() - 1);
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
  return m_cells[r - 1][c - 1].edit;
}

QLineEdit *TForm2::massFieldNamed(int r, const QString &trayText) const {
  bool ok = false;
  const int c = trayText.toInt(&ok);
  if (!ok || QString::number(c) != trayText) return nullptr;
  return massField(r, c);
}

MassGrid TForm2::masses() const {
  MassGrid grid(m_rows, gridRepetitions());
  for (int r = 1; r <= grid.repetitions(); ++r)
    for (int c = 1; c <= m_rows; ++c) grid.setText(r, c, m_cells[r - 1][c - 1].edit->text());
  return grid;
}

void TForm2::showMasses(const MassGrid &masses) {
  for (int r = 1; r <= gridRepetitions(); ++r)
    for (int c = 1; c <= m_rows; ++c) {
      if (!masses.contains(r, c)) continue;
      MassEdit *edit = m_cells[r - 1][c - 1].edit;
      const QString text = masses.text(r, c);
      if (edit->text() != text) edit->setText(text);
    }
}

void TForm2::showRepetitionHeaders(int repetitions) {
  QLabel *const labels[] = {Label2, Label3, Label4, Label5};
  for (int k = 2; k <= 5; ++k) labels[k - 2]->setVisible(k <= repetitions);
}

void TForm2::hideRepetitionHeaders() { showRepetitionHeaders(1); }

void TForm2::FormShow() { generateGrid(); }

void TForm2::generateGrid() {
  const Screens &s = screens();
  TForm1 *form1 = s.Form1;
  if (form1 && takeKeepGridOnShow()) return;

  const SetupParameters setup = form1 ? form1->parameters() : SetupParameters();
  const int n = qMax(0, setup.collectors.valueOr(0));
  const int r = qBound(0, setup.repetitions.valueOr(0), kMaxRepetitions);
  // A count edited past the limit after registering: the grid and the stored
  // results stay as they are rather than freezing on millions of fields.
  if (n > kMaxCollectors) {
    raiseNotice(kTooManyCollectorsNotice);
    return;
  }

  if (s.DataModule11) {
    try {
      s.DataModule11->deleteAll();
    } catch (const DbError &e) {
      services().message(QStringLiteral("Erro ao executar a operação: ") + e.message());
    }
  }

  // One update bracket for the whole grid: the panel is hidden while the rows
  // are created, so nothing is laid out or painted per field.
  GridPanelLayout1->setUpdatesEnabled(false);
  GridPanelLayout1->hide();
  Limpar_Grade();

  const int lastShown = rowsNearView().second;
  m_cells.assign(r, {});
  m_means.reserve(n);
  m_totals.reserve(n);
  for (int rep = 1; rep <= r; ++rep) {
    GridColumn *column = repetitionColumn(rep);
    std::vector<Cell> &cells = m_cells[rep - 1];
    cells.reserve(n);
    const QString repText = QString::number(rep);
    for (int c = 1; c <= n; ++c) {
      const QString trayText = QString::number(c);
      auto *box = new TrayBox(column, QStringLiteral("Retan%1_I_%2").arg(repText, trayText), rep, c);
      auto *edit = new MassEdit(box, rep, c);
      edit->setObjectName(QStringLiteral("Edit%1_I%2").arg(repText, trayText));
      edit->setPlaceholderText(QStringLiteral("Recipiente ") + trayText);
      edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
      applyEditStyle(edit, EditStyle::Kov);
      box->edit = edit;
      connect(edit, &QLineEdit::textChanged, this,
              [this, edit] { runGuarded([&] { EditTemporarioOnChange(edit); }); });
      connect(edit, &MassEdit::keyDown, this,
              [this](MassEdit *e, int key, bool &consumed) { consumed = OnKeyDown(e, key); });
      connect(edit, &MassEdit::tabbing, this, &TForm2::revealAllRows);
      if (c - 1 > lastShown) box->hide();
      column->addRow(box);
      cells.push_back({box, edit});

      if (rep == 1) {
        // The tray's "Média" and "Total" cells, level with the fields' text.
        for (auto [summary, prefix, labels] : {std::tuple{Layout8, QStringLiteral("Lab_Media"), &m_means},
                                               std::tuple{Layout9, QStringLiteral("Lab_Total"), &m_totals}}) {
          auto *label = new QLabel(kNoFigures, summary);
          label->setObjectName(prefix + trayText);
          label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
          label->setContentsMargins(0, 0, 0, 4);
          if (c - 1 > lastShown) label->hide();
          summary->addRow(label);
          labels->push_back(label);
        }
      }
    }
  }
  m_rows = r > 0 ? n : 0;

  const int height = m_rows * GridColumn::RowPitch + GridColumn::HeaderHeight;
  GridPanelLayout1->setContentHeight(height);
  GridPanelLayout1->show();
  GridPanelLayout1->setUpdatesEnabled(true);
}

void TForm2::Limpar_Grade() {
  VertScrollBox1->setUpdatesEnabled(false);
  for (GridColumn *column : {Layout3, Layout4, Layout5, Layout6, Layout7, Layout8, Layout9}) column->clearRows();
  m_cells.clear();
  m_means.clear();
  m_totals.clear();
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
    raiseNotice(kInvalidMassNotice);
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
    raiseNotice(kInvalidMassNotice);
  }

  updateRow(field->tray());
  Deixa_Visivel(field->parentWidget(), field);
}

void TForm2::Deixa_Visivel(QWidget *objeto, QLineEdit *edit) {
  if (auto *box = dynamic_cast<TrayBox *>(objeto); box && !edit->text().isEmpty()) box->ensureCaption();
  kov::Deixa_Visivel(objeto, edit);
}

void TForm2::updateRow(int tray) {
  if (tray < 1 || tray > m_rows) return;
  QStringList texts;
  for (const std::vector<Cell> &cells : m_cells) texts << cells[tray - 1].edit->text();
  const TForm1 *form1 = screens().Form1;
  const SetupParameter passes = form1 ? form1->parameters().passes : SetupParameter();
  QLabel *mean = m_means[tray - 1];
  QLabel *total = m_totals[tray - 1];
  const TraySummary summary = summariseTray(texts, passes, total->text());
  mean->setText(summary.mean);
  total->setText(summary.total);
}

bool TForm2::OnKeyDown(MassEdit *edit, int key) {
  const int r = edit->repetition();
  const int c = edit->tray();
  int targetR = r;
  int targetC = c;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
    revealRow(targetC);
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
  revealRow(empty.tray);
  field->setFocus();
  raiseNotice(notice);
  return false;
}

void TForm2::Interpolar_Vazios() {
  const QLocale locale;
  // Each repetition is filled from its own trays only, so one reading serves all.
  const MassGrid current = masses();
  for (int r = 1; r <= gridRepetitions(); ++r)
    for (const TrayFill &fill : interpolateRepetition(current, r, locale))
      m_cells[r - 1][fill.tray - 1].edit->setText(formatGeneral(fill.value, locale));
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
  Rec_InterpolaClick();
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
