#include "charts/comparison_bar.h"

#include "app/colors.h"
#include "app/services.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "app/workflow.h"
#include "core/app/errors.h"
#include "core/app/fonts.h"

#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kov {

void ComparedTests::addFromDialog(const QVector<double> &currentWidths) {
  // A full list is said before a file is asked for.
  if (m_tests.size() >= kMaxComparedTests) {
    services().message(comparisonFullNotice());
    return;
  }
  const QString path = services().openFile(kTestFileFilter, QStringLiteral("Comparar ensaios"));
  if (path.isEmpty()) return;
  ComparedTest test;
  try {
    test = loadComparedTest(path);
  } catch (const UserError &e) {
    services().message(e.message());
    return;
  }
  if (const QString refusal = comparisonRefusal(test, m_tests, currentWidths); !refusal.isEmpty()) {
    services().message(refusal);
    return;
  }
  m_tests << test;
  emit changed();
}

void ComparedTests::remove(int index) {
  if (index < 0 || index >= m_tests.size()) return;
  m_tests.removeAt(index);
  emit changed();
}

ComparisonBar::ComparisonBar(QWidget *parent, ComparedTests *tests, std::function<QVector<double>()> currentWidths,
                             std::function<int()> schemeTag)
    : QWidget(parent), m_tests(tests), m_currentWidths(std::move(currentWidths)), m_schemeTag(std::move(schemeTag)) {
  setObjectName(QStringLiteral("Layout_Comparar"));
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  Rec_Comparar = new QPushButton(QStringLiteral("Comparar ensaios"), this);
  Rec_Comparar->setObjectName(QStringLiteral("Rec_Comparar"));
  Rec_Comparar->setToolTip(QStringLiteral("Adicionar até três ensaios salvos ao gráfico"));
  Rec_Comparar->setCursor(Qt::PointingHandCursor);
  Rec_Comparar->setFont(fonts::ui(14, true));
  Rec_Comparar->setFixedHeight(36);
  // The ring of a focus the keyboard brought takes the place of the padding
  // and moves nothing.
  showKeyboardFocus(Rec_Comparar);
  Rec_Comparar->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                             "border-radius: 18px; padding: 0 16px; }"
                                             "QPushButton:hover { background: %2; }"
                                             "QPushButton[keyboardFocus=\"true\"] { border: 2px solid %3; "
                                             "padding: 0 14px; }")
                                  .arg(QColor::fromRgba(colors::Navy).name(),
                                       QColor::fromRgba(colors::VeryDarkBlue).name(),
                                       QColor::fromRgba(colors::DodgerBlue).name()));
  row->addWidget(Rec_Comparar);
  m_names = new QHBoxLayout;
  m_names->setSpacing(12);
  row->addLayout(m_names);
  row->addStretch();
  connect(Rec_Comparar, &QPushButton::clicked, this,
          [this] { runGuarded([this] { m_tests->addFromDialog(m_currentWidths()); }); });
  connect(m_tests, &ComparedTests::changed, this, &ComparisonBar::refresh);
}

void ComparisonBar::refresh() {
  // A remove button may be the sender of this change: its chip goes later.
  for (QWidget *chip : m_chips) {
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
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                              .arg(QColor::fromRgba(comparedColour(i, tag)).name()));
    auto *name = new QLabel(chip);
    name->setObjectName(QStringLiteral("Lab_Comparado%1").arg(i + 1));
    name->setFont(fonts::ui(14, true));
    QPalette pal = name->palette();
    pal.setColor(QPalette::WindowText, text);
    name->setPalette(pal);
    name->setText(QFontMetrics(name->font()).elidedText(t.label, Qt::ElideMiddle, 150));
    name->setToolTip(QDir::toNativeSeparators(t.path));  // the file the name stands for
    name->setAccessibleName(QStringLiteral("Ensaio comparado %1: %2").arg(i + 1).arg(t.label));
    auto *remove = new QPushButton(QStringLiteral("×"), chip);
    remove->setObjectName(QStringLiteral("Rec_Remover%1").arg(i + 1));
    remove->setToolTip(QStringLiteral("Remover da comparação"));
    remove->setAccessibleName(QStringLiteral("Remover %1 da comparação").arg(t.label));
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
