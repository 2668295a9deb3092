// The screens in the smallest window (900 x 560) and in the one they were
// drawn for (1000 x 600), with the side menu open and collapsed: what a screen
// shows stays inside the window, whole, and clear of its neighbours.

#include "app/form_inc.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "charts/form7.h"
#include "analysis/form5.h"
#include "export/form9.h"
#include "simulation/form8.h"
#include "setup_fixture.h"
#include "setup/form1.h"
#include "user_actions.h"

#include <QLabel>
#include <QtTest>
#include <qcustomplot.h>

using namespace kov;
using kov::test::AppFixture;
using kov::test::inWindow;

namespace {

// Both data functions cross this list with the two menu states, so a size added here adds two rows
// to each test that uses addSizeRows and eighteen to the menu test.
const QList<QSize> kSizes = {QSize(900, 560), QSize(1000, 600)};

QString sizeName(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// The screen shown in a window of `size`, its menu opened or collapsed with
// its icon, as the user does.
void showAt(Screen *screen, QSize size, bool menuOpen) {
  // The screen comes first because each screen has its own menu. Only a visible icon is clicked,
  // so a menu already in the wanted state is left as it is. One round of events then settles the
  // layout, and the width check stops a row from measuring the wrong menu state. Callers take
  // their measurements after this.
  showScreen(screen);
  screens().window->resize(size);
  SideMenu *menu = screen->menu();
  SvgImage *icon = menuOpen ? menu->Img_Abrir : menu->Img_Fechar;
  if (icon->isVisible()) kov::test::click(icon);
  QCoreApplication::processEvents();
  QCOMPARE(menu->width(), menuOpen ? SideMenu::OpenWidth : SideMenu::CollapsedWidth);
}

// Text for failure messages: the object's name, then its left, top, width and height in window
// coordinates.
QString where(const QWidget *w) {
  const QRect r = inWindow(w);
  return QStringLiteral("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Wholly inside the window and the one the pointer finds at its centre.
void verifyReachable(const QWidget *w) {
  // childAt returns the deepest widget at the point, so a label or icon lying on `w` counts as a
  // hit on `w`, while a sibling covering the centre does not. The null check comes first because
  // childAt finds nothing where the window has no child. A failure here, as in the other helpers,
  // returns from the helper only; the test function goes on.
  const QRect r = inWindow(w);
  QVERIFY2(screens().window->rect().contains(r), qPrintable(where(w)));
  const QWidget *hit = screens().window->childAt(r.center());
  QVERIFY2(hit && (hit == w || w->isAncestorOf(hit)), qPrintable(where(w)));
}

// Touching the edge of the box still counts as inside, but a widget without any size fails, since
// QRect never contains a null rectangle.
void verifyInside(const QWidget *w, const QWidget *box) {
  QVERIFY2(inWindow(box).contains(inWindow(w)), qPrintable(where(w) + QStringLiteral(" outside ") + where(box)));
}

// Sharing an edge is allowed: a box covering x 0 to 9 and one starting at 10 have no pixel in
// common.
void verifyApart(const QWidget *a, const QWidget *b) {
  QVERIFY2(!inWindow(a).intersects(inWindow(b)), qPrintable(where(a) + QStringLiteral(" over ") + where(b)));
}

// The label shows its whole text: its lines fit its height.
void verifyWhole(const QLabel *label) {
  // heightForWidth wraps the text at the label's present width, so this means something only after
  // the layout has run. A label 32 high whose text needs 48 at that width fails, with 48 in the
  // message.
  QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
           qPrintable(where(label) + QStringLiteral(" needs ") +
                      QString::number(label->heightForWidth(label->width()))));
}

// The tests fed by these rows must fetch exactly `size` and `menuOpen`, with these types.
void addSizeRows() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  for (const QSize &size : kSizes)
    for (const bool open : {false, true})
      QTest::addRow("%s, menu %s", qPrintable(sizeName(size)), open ? "open" : "collapsed") << size << open;
}

}  // namespace

class TestWindowSizes : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Qt Test runs init and cleanup around each data row, so every row starts with a new fixture.
  void init() { m_app = std::make_unique<AppFixture>(); }
  // Released here rather than by the next init, where make_unique would build the new fixture
  // before the old one was destroyed.
  void cleanup() { m_app.reset(); }

  void everyMenuEntryCanBeReached_data();
  void everyMenuEntryCanBeReached();
  // Qt Test finds a test's rows through the slot of the same name ending in _data, so each test
  // sharing these rows still needs its own forwarding slot.
  void setupBoxesStayApartAndInside_data() { addSizeRows(); }
  void setupBoxesStayApartAndInside();
  void homeCreditsShowWhole_data() { addSizeRows(); }
  void homeCreditsShowWhole();
  void cvChartNamesShowWhole_data() { addSizeRows(); }
  void cvChartNamesShowWhole();
  void bestWidthsShowWholeOnTheSimulation_data() { addSizeRows(); }
  void bestWidthsShowWholeOnTheSimulation();
  void exportTitleClearOfItsButtons_data() { addSizeRows(); }
  void exportTitleClearOfItsButtons();

 private:
  std::unique_ptr<AppFixture> m_app;
};

// Screens are passed by name, not by pointer, because Qt Test calls this before init, when the
// row's fixture does not exist yet. Nine screens, two sizes and two menu states make 36 rows.
void TestWindowSizes::everyMenuEntryCanBeReached_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("menuOpen");
  for (const char *screen : {"Form_Inc", "Form1", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10"})
    for (const QSize &size : kSizes)
      for (const bool open : {false, true})
        QTest::addRow("%s, %s, menu %s", screen, qPrintable(sizeName(size)), open ? "open" : "collapsed")
            << QString::fromLatin1(screen) << size << open;
}

// "Ajuda" last, under "Interpolar" or "Simular" where the screen has one.
void TestWindowSizes::everyMenuEntryCanBeReached() {
  QFETCH(QString, screen);
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  Screen *s = screenNamed(screen);
  showAt(s, size, menuOpen);
  const SideMenu *menu = s->menu();
  int entries = 0;
  // Walks the enum by value, so it relies on the entries running without gaps from Home to Ajuda.
  for (int e = int(MenuEntry::Home); e <= int(MenuEntry::Ajuda); ++e) {
    const RoundedRect *entry = menu->entry(MenuEntry(e));
    if (!entry || !entry->isVisible()) continue;
    verifyReachable(entry);
    verifyApart(entry, menu->Img_Kov);
    // The labels are looked at only with the menu open, and held to the window rather than to
    // their entry.
    for (const QLabel *label : entry->findChildren<QLabel *>())
      if (menuOpen) verifyInside(label, screens().window);
    ++entries;
  }
  // Without a minimum, a menu showing no entries would pass, since the loop skips what is missing
  // or hidden.
  QVERIFY(entries >= 8);
}

void TestWindowSizes::setupBoxesStayApartAndInside() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  TForm1 *f = screens().Form1;
  showAt(f, size, menuOpen);
  const QWidget *fields = f->Rectangle_Campos;
  const QWidget *guidance = f->Rectangle_Orientacoes;
  verifyInside(guidance, f->content());
  verifyApart(guidance, fields);
  verifyApart(guidance, f->Rectangle_Titulo);
  // The element type is spelled out so that pointers to different widget classes can share one
  // loop.
  for (const QWidget *w : std::initializer_list<const QWidget *>{f->Edit_NColetor, f->Edit_NRepeti, f->Edit_NPassadas,
                                                                  f->Edit_LarguraCol, f->Rectangle6, f->Rectangle4,
                                                                  f->Rectangle5}) {
    verifyInside(w, fields);
    verifyReachable(w);
  }
  verifyInside(f->Rectangle7, guidance);
  verifyReachable(f->Rectangle7);
  // The title beside the tab, and each line of the guidance on one line, whole.
  const QLabel *title = guidance->findChild<QLabel *>(QStringLiteral("Label_Orientacoes"));
  QVERIFY(title);
  // Measures where the text ends, not the label, whose box may be wider: a title starting at 300
  // with 120 pixels of text needs the tab to start beyond 420.
  QVERIFY2(inWindow(title).left() + title->fontMetrics().horizontalAdvance(title->text()) < inWindow(f->Rectangle7).left(),
           qPrintable(where(title)));
  for (const QLabel *line : {f->Label_Impar1, f->Label_Impar2, f->Label_Par1, f->Label_Par2}) {
    verifyInside(line, guidance);
    // horizontalAdvance measures the text as a single line, so a text that would have to wrap
    // fails.
    QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), qPrintable(where(line)));
  }
  for (const QWidget *picture : {static_cast<QWidget *>(f->Image_Impar), static_cast<QWidget *>(f->Image_Par)})
    verifyInside(picture, guidance);
}

void TestWindowSizes::homeCreditsShowWhole() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  TForm_Inc *home = screens().Form_Inc;
  showAt(home, size, menuOpen);
  for (const QWidget *card : {home->Rectangle3, home->Rectangle1}) verifyInside(card, home->content());
  for (const QWidget *logo : {home->Image3, home->Image4, home->Image7, home->Image6}) verifyInside(logo, home->Rectangle2);
  // Each label is compared with the one before it, so the order of this list decides which pairs
  // are checked for overlap.
  const QList<QLabel *> credits = {home->Label5, home->Label3, home->Label10,
                                   home->Label11, home->Label4, home->Label8};
  for (int i = 0; i < credits.size(); ++i) {
    verifyWhole(credits[i]);
    verifyInside(credits[i], home->Rectangle4);
    verifyApart(credits[i], home->Image1);
    verifyApart(credits[i], home->Rectangle5);
    if (i > 0) verifyApart(credits[i], credits[i - 1]);
  }
}

// The CV chart's switch names and legend entries keep their whole text: the
// gaps between the switches and the legend's columns give way instead.
void TestWindowSizes::cvChartNamesShowWhole() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  test::analyseBellProfile(12);
  TForm7 *f = screens().Form7;
  showAt(f, size, menuOpen);
  for (QLabel *name : {f->Label2, f->Label3, f->Label4}) {
    QVERIFY2(name->width() >= name->sizeHint().width(), qPrintable(where(name)));
    verifyInside(name, f->Layout2);
  }
  verifyApart(f->Label2, f->Rectangle3);
  verifyApart(f->Label3, f->Rectangle1);
  f->Switch_D->click();  // the suggestions join the legend
  // The legend is laid out during a replot, so the entries' rectangles read below are current only
  // after this call.
  f->Chart1->replot();
  const QRect plot = f->Chart1->rect();
  for (int i = 0; i < f->Chart1->legend->elementCount(); ++i) {
    auto *item = qobject_cast<QCPAbstractLegendItem *>(f->Chart1->legend->elementAt(i));
    // elementAt gives null for an empty cell of the legend's grid, and the cast gives null for an
    // element of another kind.
    if (!item) continue;
    QVERIFY2(item->outerRect().width() >= item->minimumOuterSizeHint().width() && plot.contains(item->outerRect()),
             qPrintable(QStringLiteral("legend entry %1 at %2,%3 %4 wide").arg(i).arg(item->outerRect().x())
                            .arg(item->outerRect().y()).arg(item->outerRect().width())));
  }
}

// The export screen's title is not covered by "Abrir ensaio" and "Salvar
// ensaio" on its card.
void TestWindowSizes::exportTitleClearOfItsButtons() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  TForm9 *f = screens().Form9;
  showAt(f, size, menuOpen);
  const QLabel *title = f->Label8;
  const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
  QRect text = inWindow(title);
  // The arithmetic below holds only for centred text.
  QVERIFY(title->alignment() & Qt::AlignHCenter);
  // Narrows the label's box to its text. With a label at 200, 400 wide, and 100 pixels of text,
  // the left edge moves to 200 + (400 - 100) / 2 = 350. setLeft keeps the right edge, leaving a
  // width of 250, so setWidth must follow to bring it to 100.
  text.setLeft(text.left() + (text.width() - textWidth) / 2);
  text.setWidth(textWidth);
  QVERIFY2(!text.intersects(inWindow(f->testFileButtons)),
           qPrintable(QStringLiteral("title at %1..%2, ").arg(text.left()).arg(text.right()) + where(f->testFileButtons)));
  QVERIFY(inWindow(f->Rectangle1).contains(text));
}

// The simulation's three best-width lines keep their whole text, the longest
// taking room from the others.
void TestWindowSizes::bestWidthsShowWholeOnTheSimulation() {
  QFETCH(QSize, size);
  QFETCH(bool, menuOpen);
  // 15 trays of 25 cm, whose best widths have two decimals.
  test::enterFieldTest(test::fieldTest(
      "25", "1", {{"1", "2.5", "4", "6", "7.5", "9", "10", "10.5", "9", "8", "6", "4.5", "2", "1", "1"}}));
  showScreen(screens().Form5);
  TForm8 *f = screens().Form8;
  showAt(f, size, menuOpen);
  for (QLabel *line : {f->Label1, f->Label2, f->Label3}) {
    // Checked before the width, so that a short text lacking its list of values cannot pass as one
    // that fits.
    QVERIFY2(line->text().contains(QLatin1Char(';')), qPrintable(line->text()));
    QVERIFY2(line->width() >= line->sizeHint().width(), qPrintable(where(line) + QStringLiteral(" ") + line->text()));
    verifyInside(line, f->Layout4);
  }
}

QTEST_MAIN(TestWindowSizes)
#include "tst_window_sizes.moc"
