#include "analysis/form5.h"

#include "app/workflow.h"
#include "core/app/errors.h"
#include "core/analysis/data_module.h"
#include "core/analysis/overlap.h"
#include "analysis/results_table.h"
#include "app/colors.h"
#include "core/app/fonts.h"
#include "app/navigation.h"
#include "core/app/numbers.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "core/app/test_document.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace kov {

namespace {

// These prefixes, followed by a row's k, are the cells' object names and the keys that cell()
// accepts.
const QString kColetor = QStringLiteral("Lab_Coletor");
const QString kLargura = QStringLiteral("Lab_Largura");
const QString kCvad = QStringLiteral("Lab_CVAD");
const QString kCvae = QStringLiteral("Lab_CVAE");
const QString kCvc = QStringLiteral("Lab_CVC");
const QString kMassa = QStringLiteral("Lab_Massa");
// Cell name prefixes in column order.
const QString prefixes[6] = {kColetor, kLargura, kCvad, kCvae, kCvc, kMassa};

// Cells are 20 high below a top margin of 5; a column is 25.5 per row.
constexpr int kCellMargin = 5;
// A painted row takes 5 + 20 = 25 pixels while the column reserves 25.5, so ten rows fill 250 of
// 255 and leave a little space at the end.
constexpr int kCellHeight = 20;
constexpr double kRowHeight = 25.5;

// Restores the updates of a widget when the rebuild ends, also on an error.
class UpdateBracket {
 public:
  explicit UpdateBracket(QWidget *w) : m_widget(w) { m_widget->setUpdatesEnabled(false); }
  // Switches updates on whatever their state was before, so brackets on one widget must not be
  // nested.
  ~UpdateBracket() { m_widget->setUpdatesEnabled(true); }
  // A copy would switch the updates back on as soon as it was destroyed.
  UpdateBracket(const UpdateBracket &) = delete;
  UpdateBracket &operator=(const UpdateBracket &) = delete;

 private:
  QWidget *m_widget;
};

// The parent owns the result. The fixed 33 pixels and the holder's top margin of 5 make the 38 of
// m_headerHeight, so these must change together.
RoundedRect *headerCell(QWidget *parent, const QString &text, int index) {
  auto *rect = new RoundedRect(parent, QStringLiteral("Rec_Cabecalho%1").arg(index));
  rect->setFill(colors::MidnightBlue);
  rect->setRadius(10);
  rect->setFixedHeight(33);
  QLabel *label = makeLabel(rect, QStringLiteral("Lab_Cabecalho%1").arg(index), text, fonts::ui(12, true), Qt::white,
                            Qt::AlignCenter);
  label->setWordWrap(true);
  auto *layout = new QVBoxLayout(rect);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->addWidget(label);
  return rect;
}

}  // namespace

TForm5::TForm5(QWidget *parent)
    : Screen(QStringLiteral("Form5"), MenuEntry::Resultados, parent, ExtraButton::None) {
  auto *page = new QVBoxLayout(content());
  page->setContentsMargins(80, 25, 80, 15);
  page->setSpacing(15);

  Rectangle1 = makeTitleCard(content(), QStringLiteral("Rectangle1"), 57);
  Label8 = addCentredTitle(Rectangle1, QStringLiteral("Label8"), tr("Coeficiente de Variação"));
  page->addWidget(Rectangle1);

  Rectangle2 = makeFramedPanel(content(), QStringLiteral("Rectangle2"), 3, 15);
  page->addWidget(Rectangle2, 1);

  VertScrollBox1 = new QScrollArea(Rectangle2);
  VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
  VertScrollBox1->setFrameShape(QFrame::NoFrame);
  VertScrollBox1->setWidgetResizable(true);
  VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
  auto *boxLayout = new QVBoxLayout(Rectangle2);
  boxLayout->setContentsMargins(5, 10, 5, 15);
  boxLayout->addWidget(VertScrollBox1);
  Rectangle2->showFocusOf(VertScrollBox1);  // the table's box shows the keyboard's focus

  GridPanelLayout1 = new ResultsTable(QStringLiteral("GridPanelLayout1"));
  GridPanelLayout1->setAccessibleName(Label8->text());
  GridPanelLayout1->setAutoFillBackground(true);
  QPalette white = GridPanelLayout1->palette();
  white.setColor(QPalette::Window, Qt::white);
  GridPanelLayout1->setPalette(white);
  auto *grid = new QGridLayout(GridPanelLayout1);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  const QStringList headers = {tr("Coletor"),       tr("Largura de Aplicação"),
                               tr("Alt. Direito "), tr("Alt. Esquerdo"),
                               tr("Contínuo"),      tr("Peso")};
  const QStringList names = {QStringLiteral("Rec_Coletor"),  QStringLiteral("Rec_Larg"),
                             QStringLiteral("Rec_Direito"),  QStringLiteral("Rec_Esquerdo"),
                             QStringLiteral("Rec_Continuo"), QStringLiteral("Rec_Peso")};
  CellColumn **members[] = {&Rec_Coletor, &Rec_Larg, &Rec_Direito, &Rec_Esquerdo, &Rec_Continuo, &Rec_Peso};
  for (int i = 0; i < 6; ++i) {
    auto *holder = new QWidget(GridPanelLayout1);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(5, 5, 5, 0);
    holderLayout->addWidget(headerCell(holder, headers[i], i + 1));
    grid->addWidget(holder, 0, i);
    *members[i] = new CellColumn(names[i], GridPanelLayout1);
    (*members[i])->setFont(fonts::ui(14));
    (*members[i])->setFixedHeight(0);
    grid->addWidget(*members[i], 1, i, Qt::AlignTop);
    grid->setColumnStretch(i, 1);
  }
  grid->setRowStretch(2, 1);
  GridPanelLayout1->setColumns(columns().toVector(), headers);
  VertScrollBox1->setWidget(GridPanelLayout1);
}

QList<CellColumn *> TForm5::columns() const {
  return {Rec_Coletor, Rec_Larg, Rec_Direito, Rec_Esquerdo, Rec_Continuo, Rec_Peso};
}

void TForm5::FormShow() {
  // Any flag value other than 1 leaves the table and the database as they are.
  if (gateFlag(Gate::Resultados) != 1) return;
  runGuarded([this] {
    Montar_Tabela();
    Gravar_Resultados();
    Selec_Result();
    Salvar_CV();
  });
}

void TForm5::Montar_Tabela() {
  UpdateBracket bracket(VertScrollBox1);
  // Also when the computation fails: the cells are gone then.
  const auto announce = qScopeGuard([this] { GridPanelLayout1->announceRebuilt(); });
  for (CellColumn *column : columns()) column->clearCells();
  // A computation that fails leaves an empty table and nothing for the other
  // screens to show.
  document().analyse();

  const QColor black = colors::argb(colors::Black);
  CellColumn *targets[6] = {Rec_Coletor, Rec_Larg, Rec_Direito, Rec_Esquerdo, Rec_Continuo, Rec_Peso};
  for (const OverlapRow &row : analysis().rows) {
    const QString index = QString::number(row.k);  // cell names, not user text
    for (int i = 0; i < 6; ++i)
      Criar_Texto(targets[i], prefixes[i] + index, row.texts[i], kCellMargin, kCellHeight, black);
  }

  const int n = analysis().rows.size();
  const int height = static_cast<int>(std::ceil(n * kRowHeight));
  for (CellColumn *column : columns()) column->setFixedHeight(height);
  GridPanelLayout1->setMinimumHeight(m_headerHeight + height);
}

// Any column would do, since each row adds one cell to each of the six.
int TForm5::tableRows() const { return Rec_Coletor->cells().size(); }

TableCell *TForm5::cell(const QString &prefix, int k) const {
  CellColumn *column = nullptr;
  if (prefix == kColetor) column = Rec_Coletor;
  else if (prefix == kLargura) column = Rec_Larg;
  else if (prefix == kCvad) column = Rec_Direito;
  else if (prefix == kCvae) column = Rec_Esquerdo;
  else if (prefix == kCvc) column = Rec_Continuo;
  else if (prefix == kMassa) column = Rec_Peso;
  if (!column) return nullptr;
  const QString name = prefix + QString::number(k);
  // Cells are created in order of k, so row k is usually the k-th cell.
  const QVector<TableCell *> &cells = column->cells();
  // The name is compared because k can have gaps: with rows 1, 2 and 4, k = 4 lies past the three
  // cells and is found by the search below.
  if (k >= 1 && k <= cells.size() && cells[k - 1]->objectName() == name) return cells[k - 1];
  return findDirectChild<TableCell>(column, name);
}

const Analysis &TForm5::analysis() const { return document().analysis(); }

namespace {
// The database only stores the results: a statement that fails is told (the
// store says it once) and the results go on to the other screens.
void store(const std::function<void(TDataModule11 &)> &statements) {
  try {
    statements(*screens().DataModule11);
  } catch (const DbError &e) {
    services().message(TDataModule11::notStoredMessage(e.message()));
  }
}
}  // namespace

void TForm5::Gravar_Resultados() {
  store([this](TDataModule11 &db) { db.replaceRows(resultRows(analysis())); });
}

void TForm5::Selec_Result() {
  // The document chose the best widths with the CV chart's limit; they are
  // stored here and the first of each pattern becomes its simulation width.
  store([](TDataModule11 &db) { db.resetBestWidths(); });
  if (analysis().limitError) throw ConversionError(*analysis().limitError);
  document().useSuggestedWidths();

  // Stored in the order found, so a failing statement leaves the widths
  // before it in place.
  store([this](TDataModule11 &db) {
    for (const BestWidthFind &find : analysis().selection.finds) db.setBestWidth(find.pattern, find.rank, find.width);
  });
}

void TForm5::Salvar_CV() {
  // The store reports failure as a returned text rather than an exception, so it is shown here and
  // not by the guard.
  if (const std::optional<QString> message = screens().DataModule11->storeLargestCv())
    services().message(*message);
}

}  // namespace kov
