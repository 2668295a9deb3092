/*
 * Shows the recent tests as clickable rows on the home screen's card. The row widgets are built
 * once; refresh reads the list again and place then positions and fills as many rows as fit,
 * hiding the others. A refresh comes from the home screen being shown or from refreshRecentTests,
 * while a move or resize of the credits block only repeats the placing.
 */
#include "app/recent_tests_panel.h"

#include "app/colors.h"
#include "app/form_inc.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/test_files.h"
#include "app/widgets.h"
#include "core/app/fonts.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>

namespace kov {

namespace {
constexpr int kHeadingHeight = 24;
constexpr int kRowHeight = 20;
constexpr int kMaxWidth = 380;
}  // namespace

void refreshRecentTests() {
  if (const TForm_Inc *home = screens().Form_Inc)
    if (auto *panel = home->findChild<RecentTestsPanel *>()) panel->refresh();
}

// Rectangle4, Image1 and Layout1 of the home screen must exist by now: the first is the parent,
// and the refresh at the end measures the other two.
RecentTestsPanel::RecentTestsPanel(TForm_Inc *home)
    : QWidget(home->Rectangle4), m_home(home), m_credits(home->Layout1), m_homeObject(home) {
  setObjectName(QStringLiteral("Layout_Recentes"));
  m_heading = makeLabel(this, QStringLiteral("Label_Recentes"), tr("Ensaios recentes"),
                        fonts::ui(15, true), colors::argb(colors::DarkBlue));
  for (int i = 0; i < kRecentTestCount; ++i) {
    RoundedRect *row = makeClickable(this, QStringLiteral("Rec_Recente%1").arg(i + 1), colors::White, 6);
    setHoverFill(row, colors::LightGrey);
    // The file's name, shortened when long, and its date and grid size.
    QLabel *name = makeLabel(row, QStringLiteral("Label_Recente%1").arg(i + 1), QString(), fonts::ui(13),
                             colors::argb(colors::Ink));
    QLabel *details = makeLabel(row, QStringLiteral("Label_RecenteDetalhes%1").arg(i + 1), QString(), fonts::ui(12),
                                colors::argb(colors::Slate), Qt::AlignRight | Qt::AlignVCenter);
    // Lets the mouse reach the row beneath, which handles the click and the hover colour.
    for (QLabel *label : {name, details}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Binds the position, not a test, so a click opens whatever the list holds there at that
    // moment.
    connect(row, &RoundedRect::clicked, this, [this, i] { open(i); });
    m_rows << row;
    m_names << name;
    m_details << details;
  }
  // The credits block is placed last when the card is laid out.
  home->Layout1->installEventFilter(this);
  home->installEventFilter(this);
  refresh();
}

bool RecentTestsPanel::eventFilter(QObject *watched, QEvent *e) {
  if (watched == m_homeObject && e->type() == QEvent::Show) refresh();
  if (watched == m_credits && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) place();
  return QWidget::eventFilter(watched, e);
}

void RecentTestsPanel::refresh() {
  m_tests = recentTests();
  setVisible(!m_tests.isEmpty());
  place();
}

void RecentTestsPanel::place() {
  // Right of the emblem, above the credits' first line, flush with their right edge.
  const QWidget *card = m_home->Rectangle4;
  const int right = m_home->Layout1->geometry().right();
  // At most 380 wide, and at least 30 clear of the emblem. With the credits ending at 900 and the
  // emblem at 200, left is 520; with the emblem ending at 600 it is 630.
  const int left = qMax(m_home->Image1->geometry().right() + 30, right - kMaxWidth);
  const int top = 35;
  const int bottom = m_home->Layout1->y() - 6;
  setGeometry(left, top, qMax(0, right - left), qMax(0, qMin(bottom, card->height()) - top));
  m_heading->setGeometry(6, 0, width() - 6, kHeadingHeight);
  // Whole rows only: a height of 110 leaves 86 below the heading, which gives 4 rows. A height of
  // 0 gives -1, so no row is shown.
  const int fitting = (height() - kHeadingHeight) / kRowHeight;
  for (int i = 0; i < m_rows.size(); ++i) {
    const bool shown = i < m_tests.size() && i < fitting;
    m_rows[i]->setVisible(shown);
    if (!shown) continue;
    const RecentTest &test = m_tests[i];
    m_rows[i]->setGeometry(0, kHeadingHeight + i * kRowHeight, width(), kRowHeight);
    QLabel *details = m_details[i];
    details->setText(recentTestDetails(test));
    const int detailsWidth = QFontMetrics(details->font()).horizontalAdvance(details->text());
    details->setGeometry(width() - 6 - detailsWidth, 0, detailsWidth, kRowHeight);
    QLabel *name = m_names[i];
    // The name gets what the details leave, with a gap of 12 between them. Its geometry is set
    // first because the shortening below uses the label's width.
    name->setGeometry(6, 0, qMax(0, details->x() - 12 - 6), kRowHeight);
    name->setText(QFontMetrics(name->font()).elidedText(QFileInfo(test.path).completeBaseName(), Qt::ElideRight,
                                                        name->width()));
    m_rows[i]->setToolTip(recentTestText(test) + QLatin1Char('\n') + QDir::toNativeSeparators(test.path));
    m_rows[i]->setAccessibleName(recentTestText(test));
  }
}

void RecentTestsPanel::open(int index) {
  if (index >= m_tests.size()) return;
  // A copy, since opening a test can refresh the list and replace m_tests.
  const QString path = m_tests[index].path;
  runGuarded([path] { openTestAt(path); });
}

}  // namespace kov
