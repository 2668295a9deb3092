// The program by keyboard and by assistive technology: every clickable control
// of every screen and window is a named button, Tab reaches the buttons, Space,
// Enter and Return run them, the focus ring shows only for the keyboard, and
// Escape closes the notice and the planner.

#include "analysis/form5.h"
#include "analysis/results_table.h"
#include "app/colors.h"
#include "app/form_inc.h"
#include "app/navigation.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/tags.h"
#include "charts/form6.h"
#include "charts/comparison_bar.h"
#include "charts/form7.h"
#include "app_fixture.h"
#include "planner/form4.h"
#include "setup/form1.h"
#include "setup/form2.h"
#include "setup_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <qcustomplot.h>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;

namespace {

// The top-level widgets the user meets: the full-window screens, the notice
// pop-up and the planner window.
QWidget *windowNamed(const QString &name) {
  if (name == QLatin1String("Form3")) return screens().Form3;
  if (name == QLatin1String("Form4")) return planner();
  return screenNamed(name);
}

// The rows are listed before the screens exist; the test checks the list.
QStringList fullWindowScreenNames() {
  return {"Form_Inc", "Form1", "Form6", "Form7", "Form8", "Form5", "Form2", "Form10", "Form9"};
}

// The clickable controls of a window, but those hidden themselves until they
// have something to show (the recent tests' empty rows).
QList<QWidget *> clickableControls(QWidget *root) {
  QList<QWidget *> found;
  for (QWidget *w : root->findChildren<QWidget *>()) {
    if (w->isHidden()) continue;
    auto *rect = qobject_cast<RoundedRect *>(w);
    auto *image = qobject_cast<SvgImage *>(w);
    if ((rect && rect->isClickable()) || (image && image->isClickable())) found << w;
  }
  return found;
}

QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
QString accessibleName(QWidget *w) { return accessible(w)->text(QAccessible::Name); }

// Presses Tab from the focused widget until `stop` says so or the focus comes
// round again; the widgets focused on the way, in order.
QList<QWidget *> tabThrough(const std::function<bool(QWidget *)> &stop = {}) {
  QList<QWidget *> visited;
  for (int i = 0; i < 200; ++i) {
    QWidget *from = QApplication::focusWidget();
    if (!from) break;
    QTest::keyClick(from, Qt::Key_Tab);
    QWidget *to = QApplication::focusWidget();
    if (!to || visited.contains(to)) break;
    visited << to;
    if (stop && stop(to)) break;
  }
  return visited;
}

QImage look(QWidget *w) { return w->grab().toImage(); }

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_app = std::make_unique<AppFixture>();
    QVERIFY(AppFixture::activateWindow({1000, 600}));
  }
  void cleanup() { m_app.reset(); }

  void everyClickableControlIsANamedButton_data();
  void everyClickableControlIsANamedButton();
  void namesComeFromWhatTheUserReads_data();
  void namesComeFromWhatTheUserReads();
  void fieldsAreNamedByTheirCaptions();
  void tabReachesTheHomeScreensButtons();
  void tabFollowsReadingOrder_data();
  void tabFollowsReadingOrder();
  void gridAndPlannerFieldsAreNamed();
  void noticeIsAnAlertWithItsText();
  void resultsTableIsATable();
  void resultsTableShowsTheKeyboardFocus();
  void chartsAreDescribed();
  void arrowsMoveAlongTheSideMenu();
  void keysRunAFocusedButton_data();
  void keysRunAFocusedButton();
  void focusRingShowsOnlyForTheKeyboard();
  void chartControlsShowTheKeyboardFocus_data();
  void chartControlsShowTheKeyboardFocus();
  void escapeClosesTheNotice();
  void escapeClosesThePlanner();

 private:
  std::unique_ptr<AppFixture> m_app;
};

void TestAccessibility::everyClickableControlIsANamedButton_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("atLeast");  // buttons the window is known to carry
  // Every full-window screen carries at least the side menu's entries and its
  // open or close icon.
  for (const QString &screen : fullWindowScreenNames()) QTest::newRow(qPrintable(screen)) << screen << 8;
  QTest::newRow("Form4") << "Form4" << 3;
  QTest::newRow("Form3") << "Form3" << 0;  // the notice has nothing to click
}

void TestAccessibility::everyClickableControlIsANamedButton() {
  QFETCH(QString, window);
  QFETCH(int, atLeast);
  QWidget *root = windowNamed(window);
  QVERIFY(root);
  QStringList screensNow;
  for (Screen *screen : fullWindowScreens()) screensNow << screen->objectName();
  QCOMPARE(screensNow, fullWindowScreenNames());  // the table leaves no screen out
  const QList<QWidget *> controls = clickableControls(root);
  QVERIFY2(controls.size() >= atLeast, qPrintable(QString::number(controls.size())));
  QStringList faults;
  for (QWidget *w : controls) {
    QAccessibleInterface *iface = accessible(w);
    if (!iface) faults << w->objectName() + QStringLiteral(": no interface");
    else if (iface->role() != QAccessible::Button) faults << w->objectName() + QStringLiteral(": not a button");
    else if (iface->text(QAccessible::Name).trimmed().isEmpty()) faults << w->objectName() + QStringLiteral(": no name");
    else if (!(w->focusPolicy() & Qt::TabFocus)) faults << w->objectName() + QStringLiteral(": no Tab focus");
    else if (!iface->actionInterface() || !iface->actionInterface()->actionNames().contains(
                                             QAccessibleActionInterface::pressAction()))
      faults << w->objectName() + QStringLiteral(": cannot be pressed");
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibility::namesComeFromWhatTheUserReads_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("caption") << "Form_Inc" << "Rectangle5" << "Iniciar Tutorial" << "";
  QTest::newRow("caption beside an icon") << "Form1" << "Rectangle6" << "Cadastrar Dados" << "";
  QTest::newRow("menu entry") << "Form1" << "Rec_Gr_CV" << "Gráfico CV" << "";
  QTest::newRow("icon with a hint") << "Form8" << "Circle1" << "Importar 1° sobreposição" << "Importar 1° sobreposição";
  QTest::newRow("menu icon") << "Form_Inc" << "Img_Abrir" << "Abrir menu" << "";
  QTest::newRow("export banner") << "Form9" << "Image2" << "Relatório Geral"
                                 << "Cinco páginas com gráficos, larguras, interpretação e ficha";
  QTest::newRow("guide banner") << "Form10" << "Image1" << "Aspectos teóricos"
                                << "Distribuição transversal, sobreposição e CV";
}

void TestAccessibility::namesComeFromWhatTheUserReads() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, description);
  auto *w = windowNamed(window)->findChild<QWidget *>(control);
  QVERIFY(w);
  QCOMPARE(accessible(w)->role(), QAccessible::Button);
  QCOMPARE(accessibleName(w), name);
  QCOMPARE(accessible(w)->text(QAccessible::Description), description);
}

void TestAccessibility::fieldsAreNamedByTheirCaptions() {
  QStringList names;
  for (const char *field : {"Edit_NColetor", "Edit_NRepeti", "Edit_NPassadas", "Edit_LarguraCol"})
    names << accessibleName(screens().Form1->findChild<QLineEdit *>(field));
  QCOMPARE(names, QStringList({"Número de Coletores", "Número de Repetições", "Número de Passadas",
                               "Largura de Coletor (cm)"}));
  for (QLineEdit *edit : screenNamed("Form9")->findChildren<QLineEdit *>())
    QVERIFY2(!accessibleName(edit).isEmpty(), qPrintable(edit->objectName()));
}

void TestAccessibility::tabReachesTheHomeScreensButtons() {
  TForm_Inc *home = screens().Form_Inc;
  QCOMPARE(currentScreen(), static_cast<Screen *>(home));
  // The window gives the focus to its first control when it becomes active.
  QVERIFY(QApplication::focusWidget());
  QStringList names;
  for (QWidget *w : tabThrough()) names << accessibleName(w);
  for (const char *expected : {"Iniciar Tutorial", "Home", "Adicionar Dados", "Resultados", "Gráfico Perfil",
                               "Gráfico CV", "Simulação", "Gerar Relatório", "Ajuda"})
    QVERIFY2(names.contains(QString::fromUtf8(expected)), qPrintable(names.join(QStringLiteral(" | "))));
  // The side menu's entries come top to bottom.
  const int home0 = names.indexOf(QStringLiteral("Home"));
  QVERIFY(home0 < names.indexOf(QStringLiteral("Adicionar Dados")));
  QVERIFY(names.indexOf(QStringLiteral("Adicionar Dados")) < names.indexOf(QStringLiteral("Ajuda")));
}

void TestAccessibility::tabFollowsReadingOrder_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("order");  // from the first control, once round
  const QStringList menu = {"Rec_Home", "Rec_ADD", "Rec_Resultados", "Rec_Gr_Perfil", "Rec_Gr_CV",
                            "Rec_Simula", "Rec_EXP", "Rec_Ajuda"};
  const QStringList openMenu = QStringList{"Img_Fechar"} + menu;
  QTest::newRow("home") << "Form_Inc" << QStringList{"Img_Abrir"} + menu + QStringList{"Rectangle5"};
  // The fields' box top to bottom, the file buttons under it, then the
  // guidance box's tab.
  QTest::newRow("setup") << "Form1"
                         << openMenu + QStringList{"Rec_Ficha", "Edit_NColetor", "Edit_NRepeti", "Edit_NPassadas", "Edit_LarguraCol",
                                                   "Rectangle6", "Rectangle4", "Rectangle5", "OpenTestButton",
                                                   "SaveTestButton", "Rectangle7"};
  // "Voltar" left of "Interpolar"; the fields down each repetition in turn.
  QTest::newRow("grid") << "Form2"
                        << QStringList{"Img_Fechar", "Rec_Home", "Rec_ADD", "Rec_Interpola"} + menu.mid(2) +
                               QStringList{"Rectangle5", "Rectangle2", "Edit1_I1", "Edit1_I2", "Edit1_I3", "Edit2_I1",
                                           "Edit2_I2", "Edit2_I3"};
  QTest::newRow("results") << "Form5" << openMenu + QStringList{"VertScrollBox1"};
  QTest::newRow("export") << "Form9"
                          << openMenu + QStringList{"Rec_Ficha", "Rec_Planilha", "OpenTestButton", "SaveTestButton", "Edit_Nome", "Edit_OBS",
                                                    "Image2", "Image3", "Image4"};
  // The guides row by row, as the subjects follow one another, then the language.
  QTest::newRow("help") << "Form10"
                        << openMenu + QStringList{"Image1", "Image4", "Image2", "Image5", "Image3", "Image6",
                                                  "Idioma_pt", "Idioma_en", "Idioma_es"};
  QTest::newRow("planner") << "Form4"
                           << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Rectangle2", "Rectangle3",
                                          "HorzScrollBox1"};
}

void TestAccessibility::tabFollowsReadingOrder() {
  QFETCH(QString, window);
  QFETCH(QStringList, order);
  test::LocaleGuard guard("pt_BR");
  test::registerGrid("3", "2", "1");  // the grid's fields exist
  QWidget *root = windowNamed(window);
  if (window == QLatin1String("Form4")) {
    showScreen(screens().Form1);
    openPlanner();
    root->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(root));
  } else {
    showScreen(static_cast<Screen *>(root));
    // The home screen's menu as built, collapsed; the others open.
    static_cast<Screen *>(root)->menu()->applyState(window == QLatin1String("Form_Inc") ? 1 : 0);
    QVERIFY(AppFixture::activateWindow());
  }
  auto *first = root->findChild<QWidget *>(order.first());
  QVERIFY(first && first->isVisible());
  first->setFocus(Qt::TabFocusReason);
  QStringList forwards{order.first()};
  for (QWidget *w : tabThrough([first](QWidget *w) { return w == first; })) forwards << w->objectName();
  QCOMPARE(forwards.takeLast(), order.first());  // round to the first again
  QCOMPARE(forwards, order);
  // Shift+Tab walks the same way back.
  QStringList backwards;
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    backwards.prepend(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(backwards, order);
}

void TestAccessibility::gridAndPlannerFieldsAreNamed() {
  test::LocaleGuard guard("pt_BR");
  // A grid longer than the view: rows are built as they are reached, and
  // every one built carries its names.
  test::registerGrid("40", "3", "1");
  TForm2 *grid = screens().Form2;
  for (auto [r, c] : {std::pair{2, 14}, std::pair{1, 1}, std::pair{3, 40}})
    QCOMPARE(accessibleName(grid->massField(r, c)), QStringLiteral("Repetição %1, recipiente %2").arg(r).arg(c));
  QStringList named;
  for (QLineEdit *edit : grid->findChildren<QLineEdit *>())
    if (accessibleName(edit).isEmpty()) named << edit->objectName();
  QVERIFY2(named.isEmpty(), qPrintable(named.join(QLatin1Char(' '))));

  TForm4 *planner = kov::planner();
  QStringList names;
  for (QLineEdit *edit : {planner->Edit1, planner->Edit2, planner->Edit3, planner->Edit4, planner->Edit5})
    names << accessibleName(edit);
  QCOMPARE(names, QStringList({"Largura Total da Deposição (m)", "Largura do Coletor (m)",
                               "Coletores na Faixa do Rodado", "Coletores Sob a Máquina", "Coletores Inexistentes"}));
}

void TestAccessibility::noticeIsAnAlertWithItsText() {
  // The pop-up also sends an alert event each time it shows a notice, which
  // only a live assistive-technology bridge receives (none runs offscreen).
  TForm3 *notice = screens().Form3;
  raiseNotice(QStringLiteral("Por favor, adicione valores primeiro!"));
  QAccessibleInterface *iface = accessible(notice);
  QCOMPARE(iface->role(), QAccessible::AlertMessage);
  QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Atenção"));
  QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Por favor, adicione valores primeiro!"));
  // A second notice while the first is still up reads as the new one.
  raiseNotice(QStringLiteral("Por favor, gere os resultados primeiro!"));
  QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Por favor, gere os resultados primeiro!"));
}

void TestAccessibility::resultsTableIsATable() {
  test::LocaleGuard guard("pt_BR");
  test::analyseBellProfile(12);
  TForm5 *f = screens().Form5;
  showScreen(f);
  QAccessibleInterface *table = accessible(f->GridPanelLayout1);
  QCOMPARE(table->role(), QAccessible::Table);
  QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Coeficiente de Variação"));
  QAccessibleTableInterface *cells = table->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->rowCount(), 12);
  QCOMPARE(cells->columnCount(), 6);
  QStringList headings;
  for (int c = 0; c < 6; ++c) headings << cells->columnDescription(c);
  QCOMPARE(headings, QStringList({"Coletor", "Largura de Aplicação", "Alt. Direito", "Alt. Esquerdo", "Contínuo",
                                  "Peso"}));
  QCOMPARE(table->childCount(), 72);
  // Row 4 as the screen shows it, read cell by cell, with the comma.
  const QStringList prefixes = {"Lab_Coletor", "Lab_Largura", "Lab_CVAD", "Lab_CVAE", "Lab_CVC", "Lab_Massa"};
  for (int c = 0; c < 6; ++c) {
    QAccessibleInterface *cell = cells->cellAt(3, c);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), f->cell(prefixes[c], 4)->text());
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 3);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
    QCOMPARE(cell->parent(), table);
    QCOMPARE(table->indexOfChild(cell), 3 * 6 + c);
    QCOMPARE(table->child(3 * 6 + c), cell);
    // On the screen where the column paints it.
    auto *column = qobject_cast<CellColumn *>(f->cell(prefixes[c], 4)->parent());
    QVERIFY(QRect(column->mapToGlobal(QPoint(0, 0)), column->size()).contains(cell->rect()));
  }
  QCOMPARE(cells->cellAt(3, 1)->text(QAccessible::Name), QStringLiteral("1"));  // 4 trays of 25 cm
  QVERIFY(cells->cellAt(11, 5)->text(QAccessible::Name).contains(QLatin1Char(',')));
  QCOMPARE(cells->cellAt(12, 0), nullptr);
}

void TestAccessibility::arrowsMoveAlongTheSideMenu() {
  // The data entry screen's menu carries the extra "Interpolar" entry.
  Screen *form2 = screens().Form2;
  showScreen(form2);
  SideMenu *menu = form2->menu();
  menu->applyState(0);  // open
  menu->entry(MenuEntry::ADD)->setFocus(Qt::TabFocusReason);
  QStringList walked;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    walked << accessibleName(QApplication::focusWidget());
  }
  QCOMPARE(walked.mid(0, 7), QStringList({"Interpolar", "Resultados", "Gráfico Perfil", "Gráfico CV", "Simulação",
                                          "Gerar Relatório", "Ajuda"}));
  QCOMPARE(walked.last(), QStringLiteral("Ajuda"));  // stays at the end
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(accessibleName(QApplication::focusWidget()), QStringLiteral("Gerar Relatório"));
  for (int i = 0; i < 10; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(accessibleName(QApplication::focusWidget()), QStringLiteral("Home"));
}

void TestAccessibility::keysRunAFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestAccessibility::keysRunAFocusedButton() {
  QFETCH(int, key);
  test::LocaleGuard guard("pt_BR");
  // "Adicionar Dados" from the home screen's side menu, by keyboard.
  tabThrough([](QWidget *w) { return accessibleName(w) == QStringLiteral("Adicionar Dados"); });
  QCOMPARE(accessibleName(QApplication::focusWidget()), QStringLiteral("Adicionar Dados"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  TForm1 *f = screens().Form1;
  QCOMPARE(currentScreen(), static_cast<Screen *>(f));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Edit_NColetor));

  for (auto [edit, text] : {std::pair{f->Edit_NColetor, "3"}, std::pair{f->Edit_NRepeti, "2"},
                            std::pair{f->Edit_NPassadas, "1"}, std::pair{f->Edit_LarguraCol, "50"}}) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
  f->Edit_LarguraCol->setFocus(Qt::TabFocusReason);
  tabThrough([](QWidget *w) { return accessibleName(w) == QStringLiteral("Cadastrar Dados"); });
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->Rectangle6));
  QTest::keyClick(f->Rectangle6, Qt::Key(key));
  // The grid of the typed test, as the mouse would have opened it.
  QCOMPARE(currentScreen(), static_cast<Screen *>(screens().Form2));
  QCOMPARE(screens().Form2->gridRows(), 3);
  QCOMPARE(screens().Form2->gridRepetitions(), 2);
  QCOMPARE(gateFlag(Gate::Resultados), 1);
}

void TestAccessibility::focusRingShowsOnlyForTheKeyboard() {
  TForm1 *f = screens().Form1;
  showScreen(f);
  RoundedRect *button = f->Rectangle6;  // "Cadastrar Dados"
  f->Edit_NColetor->setFocus();
  const QImage idle = look(button);

  // A click gives the focus and leaves the look.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));  // a corner: no caption under the pointer
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
  QCOMPARE(look(button), idle);

  // Tab onto it draws the ring, inside the button, in the program's blue.
  f->Edit_LarguraCol->setFocus(Qt::TabFocusReason);
  tabThrough([button](QWidget *w) { return w == button; });
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
  const QImage ringed = look(button);
  QVERIFY(ringed != idle);
  auto ringPixelsInRow = [&ringed](int y) {
    int count = 0;
    for (int x = 0; x < ringed.width(); ++x) count += ringed.pixel(x, y) == colors::DodgerBlue;
    return count;
  };
  QCOMPARE(ringPixelsInRow(0), 0);                          // the edge keeps the button's fill
  QVERIFY(ringPixelsInRow(2) > ringed.width() / 2);         // the ring runs along the top, inside

  // Leaving by Tab takes the ring away.
  tabThrough([button](QWidget *w) { return w != button; });
  QCOMPARE(look(button), idle);

  // A switch by a click moves the focus off the hidden screen without a ring,
  // though the keyboard was used before.
  QTest::mouseClick(f->menu()->entry(MenuEntry::Ajuda), Qt::LeftButton, {}, QPoint(20, 20));
  QCOMPARE(currentScreen()->objectName(), QStringLiteral("Form10"));
  QWidget *focused = QApplication::focusWidget();
  QVERIFY(focused && focused->isVisible());
  const QImage withFocus = look(focused);
  focused->clearFocus();
  QCOMPARE(look(focused), withFocus);
}

void TestAccessibility::chartControlsShowTheKeyboardFocus_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("switch") << "Switch_D";
  QTest::newRow("comparison") << "Rec_Comparar";
}

// The CV chart's switches and its comparison button, reached by Tab, show
// a ring in the program's blue; a click leaves their look.
void TestAccessibility::chartControlsShowTheKeyboardFocus() {
  QFETCH(QString, control);
  TForm7 *f = screens().Form7;
  showScreen(f);
  auto *target = f->findChild<QAbstractButton *>(control);
  QVERIFY(target);
  f->Edit1->setFocus();
  const QImage idle = look(target);
  const auto bluePixels = [](const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colors::DodgerBlue;
    return count;
  };

  if (control == QLatin1String("Rec_Comparar")) {
    target->setFocus(Qt::MouseFocusReason);
    QCOMPARE(look(target), idle);
  }
  f->Edit1->setFocus(Qt::TabFocusReason);
  tabThrough([target](QWidget *w) { return w == target; });
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(target));
  QVERIFY(bluePixels(look(target)) > bluePixels(idle) + target->width());
  tabThrough([target](QWidget *w) { return w != target; });
  QCOMPARE(look(target), idle);
}

void TestAccessibility::resultsTableShowsTheKeyboardFocus() {
  test::analyseBellProfile(12);
  TForm5 *f = screens().Form5;
  showScreen(f);
  // The frame of the table's box, halfway down its left side.
  auto frameIsBlue = [f] {
    const QImage frame = look(f->Rectangle2);
    return frame.pixel(1, frame.height() / 2) == colors::DodgerBlue;
  };
  QWidget *box = f->VertScrollBox1;
  box->setFocus(Qt::OtherFocusReason);
  QVERIFY(!frameIsBlue());  // no key pressed yet

  // Tab away and back: the frame turns the focus ring's blue.
  QTest::keyClick(box, Qt::Key_Backtab);
  QVERIFY(QApplication::focusWidget() != box);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), box);
  QVERIFY(frameIsBlue());
  QTest::keyClick(box, Qt::Key_Tab);
  QVERIFY(!frameIsBlue());

  // A click into the table leaves the frame as it is drawn.
  QTest::mouseClick(f->GridPanelLayout1, Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(QApplication::focusWidget(), box);
  QVERIFY(!frameIsBlue());
}

void TestAccessibility::chartsAreDescribed() {
  test::LocaleGuard guard("pt_BR");
  test::analyseBellProfile(12);
  showScreen(screens().Form5);  // the results stored, as the charts read them
  TForm6 *profile = screens().Form6;
  showScreen(profile);
  const QString bars = accessible(profile->Chart2)->text(QAccessible::Description);
  QVERIFY2(bars.startsWith(QStringLiteral("Gráfico de barras do perfil médio de distribuição: massa (g) por "
                                          "distância (m), 12 barras de 0,25 m a 3 m.")),
           qPrintable(bars));
  QVERIFY2(bars.contains(QStringLiteral("Melhores larguras: Alternado Direito ")), qPrintable(bars));

  // The CV chart's words follow its switches, as its marks do.
  TForm7 *cv = screens().Form7;
  showScreen(cv);
  auto description = [&] { return accessible(cv->Chart1)->text(QAccessible::Description); };
  QVERIFY2(description().startsWith(QStringLiteral("Gráfico de linhas do coeficiente de variação (%) por largura "
                                                   "de aplicação (m), de 0,25 m a 3 m")),
           qPrintable(description()));
  const bool wasOn = cv->Switch_C->isChecked();
  QTest::mouseClick(cv->Switch_C, Qt::LeftButton);
  QCOMPARE(cv->Switch_C->isChecked(), !wasOn);
  QCOMPARE(description().contains(QStringLiteral("Sugestões de largura marcadas: Contínuo.")), !wasOn);
}

void TestAccessibility::escapeClosesTheNotice() {
  TForm3 *notice = screens().Form3;
  raiseNotice(QStringLiteral("Por favor, adicione valores primeiro!"));
  QVERIFY(notice->isVisible());
  // The notice never takes the focus: Escape reaches it from the screen below.
  QWidget *typing = QApplication::focusWidget();
  QVERIFY(typing && typing->window() == screens().window);
  QTest::keyClick(typing, Qt::Key_Escape);
  QVERIFY(!notice->isVisible());
  // With no notice up, Escape does nothing to it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!notice->isVisible());
}

void TestAccessibility::escapeClosesThePlanner() {
  showScreen(screens().Form1);
  openPlanner();
  TForm4 *planner = kov::planner();
  QVERIFY(planner->isVisible());
  planner->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(planner));
  QTest::keyClick(planner->focusWidget(), Qt::Key_Escape);
  QVERIFY(!planner->isVisible());
  QVERIFY(screens().window->isVisible());
  QCOMPARE(currentScreen(), static_cast<Screen *>(screens().Form1));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
