/*
 * Keeps the list of saved tests compared with the current one and draws it as a row of removable
 * chips under a chart. A click on the add button asks for a file, loads and vets it, then appends
 * the test; a chip's cross removes the test at its index. Either change emits `changed`, on which
 * the bar rebuilds its chips from the list instead of patching them. Tests and tray areas sit in
 * two parallel vectors, so an index must mean the same test in both whenever the signal goes out.
 */
#include "charts/comparison_bar.h"

#include "app/colors.h"
#include "app/services.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "app/workflow.h"
#include "charts/chart_support.h"
#include "core/analysis/application_rate.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"
#include "core/setup/test_file.h"

#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kov {

namespace {

// A compared test's name, which gives way in a row too narrow for all the
// controls: drawn shortened in the middle then, whole otherwise.
class TestName : public QLabel {
 public:
  using QLabel::QLabel;
  // A plain QLabel asks for its full text width as minimum, which would keep the layout from
  // squeezing it. Room for two wide letters and an ellipsis is enough here; the height stays the
  // label's own.
  QSize minimumSizeHint() const override {
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("W…W")), QLabel::minimumSizeHint().height());
  }

 protected:
  void paintEvent(QPaintEvent *e) override {
    // The size hint still measures the whole text, so a narrower width means the layout has
    // squeezed the label.
    if (width() >= sizeHint().width()) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
  }
};

}  // namespace

void ComparedTests::addFromDialog(const QVector<double> &currentWidths) {
  // A full list is said before a file is asked for.
  if (m_tests.size() >= kMaxComparedTests) {
    services().message(comparisonFullNotice());
    return;
  }
  const QString path = services().openFile(testFileFilter(), tr("Comparar ensaios"));
  if (path.isEmpty()) return;
  ComparedTest test;
  // Only a UserError becomes a message here; other exceptions leave the function with the list
  // untouched.
  try {
    test = loadComparedTest(path);
  } catch (const UserError &e) {
    services().message(e.message());
    return;
  }
  // Checked before the test is appended, so the new test is not compared with itself.
  if (const QString refusal = comparisonRefusal(test, m_tests, currentWidths); !refusal.isEmpty()) {
    services().message(refusal);
    return;
  }
  // The comparison carries no record sheet: the file is read again for the
  // tray's length. A file that cannot be read now gives no area.
  std::optional<double> area;
  // A failure here does not refuse the test: it is added with an empty area.
  try {
    area = trayAreaOf(test.analysis, readTestFile(path).sheet);
  } catch (const UserError &) {
  }
  // Both vectors grow before the signal, since a slot may ask for `trayArea` of the new index at
  // once.
  m_tests << test;
  m_areas << area;
  emit changed();
}

// An index outside the list is ignored without a signal. Later tests move down by one: after
// removing 0 of three, the former 1 answers to 0.
void ComparedTests::remove(int index) {
  if (index < 0 || index >= m_tests.size()) return;
  m_tests.removeAt(index);
  m_areas.removeAt(index);
  emit changed();
}

ComparisonBar::ComparisonBar(QWidget *parent, ComparedTests *tests, std::function<QVector<double>()> currentWidths,
                             std::function<int()> schemeTag)
    : QWidget(parent), m_tests(tests), m_currentWidths(std::move(currentWidths)), m_schemeTag(std::move(schemeTag)) {
  setObjectName(QStringLiteral("Layout_Comparar"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  Rec_Comparar = makePillButton(this, QStringLiteral("Rec_Comparar"), tr("Comparar ensaios"),
                                tr("Adicionar até três ensaios salvos ao gráfico"));
  row->addWidget(Rec_Comparar);
  m_names = new QHBoxLayout;
  m_names->setSpacing(12);
  row->addLayout(m_names);
  row->addStretch();
  // The widths are asked for at each click, so the check uses the table as it is then.
  connect(Rec_Comparar, &QPushButton::clicked, this,
          [this] { runGuarded([this] { m_tests->addFromDialog(m_currentWidths()); }); });
  connect(m_tests, &ComparedTests::changed, this, &ComparisonBar::refresh);
}

// Takes effect at the next refresh; names already shown stay as they are.
void ComparisonBar::setLeftOutReason(std::function<QString(int index)> reason) {
  m_leftOutReason = std::move(reason);
}

void ComparisonBar::refresh() {
  // A remove button may be the sender of this change: its chip goes later.
  for (QWidget *chip : m_chips) {
    // Deletion waits for the event loop, so the old chip is hidden at once to free its place in
    // the row.
    chip->hide();
    chip->deleteLater();
  }
  m_chips.clear();
  m_labels.clear();
  m_removes.clear();
  const int tag = m_schemeTag();
  const QColor text = tag == 1 ? Qt::black : Qt::white;
  const QVector<ComparedTest> &tests = m_tests->tests();
  for (int i = 0; i < tests.size(); ++i) {
    const ComparedTest &t = tests[i];
    auto *chip = new QWidget(this);
    chip->setObjectName(QStringLiteral("Rec_Comparado%1").arg(i + 1));
    auto *box = new QHBoxLayout(chip);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    auto *swatch = new QLabel(chip);
    // The colour follows the position in the list, so a test can change colour when an earlier one
    // is removed.
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                              .arg(QColor::fromRgba(comparedColour(i, tag)).name()));
    const QString leftOut = m_leftOutReason ? m_leftOutReason(i) : QString();
    auto *name = new TestName(chip);
    name->setObjectName(QStringLiteral("Lab_Comparado%1").arg(i + 1));
    QFont font = fonts::ui(14, true);
    font.setStrikeOut(!leftOut.isEmpty());
    name->setFont(font);
    QPalette pal = name->palette();
    QColor nameColour = text;
    if (!leftOut.isEmpty()) nameColour.setAlphaF(0.6);
    pal.setColor(QPalette::WindowText, nameColour);
    name->setPalette(pal);
    // First shortening, to 150 pixels in the font set above; `TestName` may shorten this result
    // further when painting. The accessible name keeps the whole label.
    name->setText(QFontMetrics(name->font()).elidedText(t.label, Qt::ElideMiddle, 150));
    // The file the name stands for, and why the chart leaves the test out.
    const QString file = QDir::toNativeSeparators(t.path);
    name->setToolTip(leftOut.isEmpty() ? file : file + QLatin1Char('\n') + leftOut);
    name->setAccessibleName(leftOut.isEmpty()
                                ? tr("Ensaio comparado %1: %2").arg(i + 1).arg(t.label)
                                : tr("Ensaio comparado %1: %2. %3").arg(i + 1).arg(t.label, leftOut));
    auto *remove = new QPushButton(QStringLiteral("×"), chip);
    remove->setObjectName(QStringLiteral("Rec_Remover%1").arg(i + 1));
    remove->setToolTip(tr("Remover da comparação"));
    remove->setAccessibleName(tr("Remover %1 da comparação").arg(t.label));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setFixedSize(24, 24);
    remove->setFont(fonts::ui(16, true));
    showKeyboardFocus(remove);
    remove->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; "
                                         "border-radius: 12px; padding: 0; }"
                                         "QPushButton:hover { background: %2; color: white; }"
                                         "QPushButton[keyboardFocus=\"true\"] { border: 2px solid %3; }")
                              .arg(text.name(), QColor::fromRgba(colors::Navy).name(),
                                   QColor::fromRgba(colors::DodgerBlue).name()));
    // The index captured by value stays right because every change of the list rebuilds all the
    // buttons.
    connect(remove, &QPushButton::clicked, this, [this, i] { m_tests->remove(i); });
    box->addWidget(swatch);
    box->addWidget(name);
    box->addWidget(remove);
    m_names->addWidget(chip);
    m_chips << chip;
    m_labels << name;
    m_removes << remove;
  }
}

}  // namespace kov
