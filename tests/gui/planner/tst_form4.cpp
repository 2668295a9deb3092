// The planner window: typing the fields, "Montar" drawing the strip with the
// states of the trays and the totals, refusals that keep the drawing, "Limpar",
// and the way back to the setup screen.

#include "app/edit_styles.h"
#include "app/notice.h"
#include "app/screens.h"
#include "app/tags.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "planner/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

using namespace kov;
using kov::test::AppFixture;
using kov::test::LocaleGuard;

namespace {

// The state a drawn position shows: the legend entry whose picture it shows;
// None when the position is not drawn.
TrayState drawnState(const TForm4 *form, int position) {
  // A position without a label and a label without a pixmap both count as not drawn, so callers
  // may ask for positions past the end of the strip.
  const auto *picture = findChildByName<QLabel>(form->HorzScrollBox1->widget(), "Image" + QString::number(position));
  if (!picture || picture->pixmap().isNull()) return TrayState::None;
  // Copies of a QPixmap share one cache key, so equal keys mean the strip uses the legend's own
  // pixmap. A separately rendered picture that merely looks the same would come out as None.
  const qint64 key = picture->pixmap().cacheKey();
  if (key == form->Image3->pixmap().cacheKey()) return TrayState::Laid;
  if (key == form->Image4->pixmap().cacheKey()) return TrayState::Interpolated;
  if (key == form->Image5->pixmap().cacheKey()) return TrayState::TyreTrack;
  return TrayState::None;
}

// One character per drawn position: L laid, T tyre track, . to be interpolated.
QString drawnRow(const TForm4 *form) {
  QString out;
  // The walk starts at 1 and stops at the first position that is not drawn, so a gap cuts the
  // string short. Comparing the whole string therefore checks the number of positions as well as
  // their states.
  for (int i = 1; drawnState(form, i) != TrayState::None; ++i) {
    const TrayState s = drawnState(form, i);
    out += s == TrayState::Laid ? 'L' : s == TrayState::TyreTrack ? 'T' : '.';
  }
  return out;
}

// The row starts with a laid tray, so an odd count also ends with one: 5 gives "L.L.L". That is 11
// laid and 10 to interpolate for the 21 used below.
QString alternating(int count) {
  QString out;
  for (int i = 0; i < count; ++i) out += i % 2 == 0 ? 'L' : '.';
  return out;
}

// Pictures and numbers are both labels lying directly on the strip, so a drawing of n positions
// gives 2n elements and an empty strip gives 0.
QList<QLabel *> stripElements(const TForm4 *form) {
  return form->HorzScrollBox1->widget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

class TestForm4 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    // The locale has to be in force before the application is built, since the expected texts and
    // the typed decimals are those of pt_BR.
    m_locale = std::make_unique<LocaleGuard>("pt_BR");
    m_app = std::make_unique<AppFixture>();
    // The planner is looked up again for each test and each data row, because the fixture before
    // it is gone.
    f = planner();
  }
  void cleanup() {
    // This is the reverse of init: the application goes while its locale is still set.
    m_app.reset();
    m_locale.reset();
  }

  void drawsTheWorkedExamples_data();
  void drawsTheWorkedExamples();
  void refusedInputKeepsDrawingAndTotals_data();
  void refusedInputKeepsDrawingAndTotals();
  void limparAndMontarAgain();
  void narrowRowDrawsNothing();
  void numbersOfThreeDigitsAndTheBound();
  void decimalFieldsTakeEitherMark_data();
  void decimalFieldsTakeEitherMark();
  void captionsFollowTheFields();
  void opensFromSetupAndReturnsOnClose();

 private:
  // Takes the values in the order Edit1 to Edit5: total width, tray width, trays per tyre track,
  // trays under the machine, missing trays. They are typed key by key so that the fields' own key
  // handling takes part; an empty string leaves its field cleared. The list must hold five
  // entries.
  void fill(const QStringList &fields) {
    QLineEdit *edits[] = {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5};
    for (int i = 0; i < 5; ++i) {
      edits[i]->clear();
      QTest::keyClicks(edits[i], fields[i]);
    }
  }
  void montar() { QTest::mouseClick(f->Rectangle2, Qt::LeftButton, {}, QPoint(20, 20)); }
  void limpar() { QTest::mouseClick(f->Rectangle3, Qt::LeftButton, {}, QPoint(20, 20)); }
  QStringList totals() const { return {f->Label12->text(), f->Label13->text(), f->Label14->text()}; }

  std::unique_ptr<LocaleGuard> m_locale;
  std::unique_ptr<AppFixture> m_app;
  TForm4 *f = nullptr;
};

void TestForm4::drawsTheWorkedExamples_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("marks");
  // 24 m at 0.5 m per tray gives 48 positions: 21 on each side and 6 in the middle, which are two
  // trays under the machine between two tracks of two. The point is typed here and the comma in
  // the next row, and both must be taken.
  QTest::newRow("r even") << QStringList{"24", "0.5", "2", "2", "1"}
                          << alternating(21) + "TTLLTT" + alternating(21);
  // Three trays under the machine make the middle 7 wide and leave 41 positions, split 20 and 21.
  // The even side begins with two laid trays in a row, so that a laid tray still stands next to
  // the tyre track on both sides.
  QTest::newRow("r odd") << QStringList{"24", "0,5", "2", "3", "1"}
                         << "L" + alternating(19) + "TTLLLTT" + alternating(21);
}

void TestForm4::drawsTheWorkedExamples() {
  QFETCH(QStringList, fields);
  QFETCH(QString, marks);
  fill(fields);
  montar();

  QCOMPARE(Aviso(), QString());
  QCOMPARE(drawnRow(f), marks);
  // 48 positions, each with a picture and a number.
  QCOMPARE(stripElements(f).size(), 96);
  // The first, a middle and the last position show that the 40 pixel pitch holds along the strip:
  // position 1 starts at x = 40 and position 48 at x = 1920.
  for (int i : {1, 24, 48}) {
    const auto *picture = findChildByName<QLabel>(f->HorzScrollBox1, "Image" + QString::number(i));
    const auto *number = findChildByName<QLabel>(f->HorzScrollBox1, "Label" + QString::number(i));
    QVERIFY(picture && number);
    QCOMPARE(picture->geometry(), QRect(40 * i, 30, 35, 35));
    QCOMPARE(number->text(), QString::number(i));
    QCOMPARE(number->pos(), QPoint(40 * i - 8, 45));
    // The window is not opened in this test, so isVisible() would not do; isVisibleTo() asks
    // whether the labels would show along with the form.
    QVERIFY(picture->isVisibleTo(f) && number->isVisibleTo(f));
  }
  QCOMPARE(totals(), (QStringList{"Média de Coletores Por Metro: 2", "Total de Coletores: 48",
                                  "Total de Coletores Usados: 26"}));
}

void TestForm4::refusedInputKeepsDrawingAndTotals_data() {
  // The index of the one field to spoil, counted from 0 in the order fill() uses.
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("text");
  // A refusal speaks either through the notice or through a message dialog. Each row fills in one
  // of the two and leaves the other empty, and the test checks both.
  QTest::addColumn<QString>("notice");
  QTest::addColumn<QString>("message");
  QTest::newRow("tyre track empty") << 2 << "" << "Por favor, adicione a quantidade de coletores na faixa do rodado"
                                    << "";
  QTest::newRow("W not whole") << 0 << "24,5"
                               << "Por favor, adicione um número inteiro na largura total da deposição" << "";
  QTest::newRow("tray width 0") << 1 << "0" << "Por favor, adicione uma largura do Coletor maior que zero (m)"
                                << "";
  QTest::newRow("o = -1") << 4 << "-1"
                          << "Por favor, adicione uma quantidade de coletores inexistentes igual ou maior que zero"
                          << "";
  // 24 / 0.001 = 24000 positions, far over the limit of 2000.
  QTest::newRow("too many positions")
      << 1 << "0,001"
      << "A disposição teria 24000 coletores, acima do limite de 2000. Aumente a largura do coletor ou diminua "
         "a largura total."
      << "";
  // Text that cannot be read as a number is the one case here that ends in a dialog and leaves the
  // notice empty.
  QTest::newRow("no number") << 3 << "dois" << "" << "'dois' não é um número válido.";
  QTest::newRow("tyre track -1") << 2 << "-1"
      << "Por favor, adicione uma quantidade de coletores na faixa do rodado igual ou maior que zero" << "";
  // With 48 positions and two trays under the machine, 23 per track just fits (2 * 23 + 2 = 48),
  // while 24 would need 50.
  QTest::newRow("tyre tracks beyond the row") << 2 << "24"
      << "Por favor, adicione no máximo 23 coletores na faixa do rodado" << "";
  QTest::newRow("tray wider than the row") << 1 << "25"
      << "Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)" << "";
}

void TestForm4::refusedInputKeepsDrawingAndTotals() {
  QFETCH(int, field);
  QFETCH(QString, text);
  QFETCH(QString, notice);
  QFETCH(QString, message);
  QStringList fields{"24", "0,5", "2", "2", "1"};
  fill(fields);
  montar();
  // A valid drawing comes first, so that there is something a refusal could wrongly erase or
  // change.
  const QString row = drawnRow(f);
  const QStringList before = totals();

  // Only one value differs from the accepted input, so the refusal can come from nothing else.
  fields[field] = text;
  fill(fields);
  montar();
  QCOMPARE(Aviso(), notice);
  QCOMPARE(m_app->dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(drawnRow(f), row);
  QCOMPARE(totals(), before);
}

void TestForm4::limparAndMontarAgain() {
  limpar();  // nothing drawn yet: nothing happens
  QCOMPARE(stripElements(f).size(), 0);

  fill({"24", "0,5", "2", "2", "1"});
  montar();
  // 10 / 0.5 = 20 positions and so 40 labels. With no missing trays the sides are laid throughout:
  // 8 + 4 + 8.
  fill({"10", "0,5", "1", "2", "0"});
  montar();  // replaces the first drawing
  QCOMPARE(stripElements(f).size(), 40);
  // Labels are found by name, so one left over from the first drawing would make later lookups
  // ambiguous.
  QCOMPARE(f->HorzScrollBox1->findChildren<QLabel *>("Image1").size(), 1);
  QCOMPARE(drawnRow(f), QString(8, 'L') + "TLLT" + QString(8, 'L'));
  const QStringList after = totals();
  QCOMPARE(after[1], "Total de Coletores: 20");

  limpar();
  // "Limpar" takes away the strip only; the totals of the last drawing stay on show.
  QCOMPARE(stripElements(f).size(), 0);
  QCOMPARE(totals(), after);
}

void TestForm4::narrowRowDrawsNothing() {
  // Read before anything is typed, so the comparison at the end is with the texts of an untouched
  // window.
  const QStringList before = totals();
  fill({"1", "2", "2", "2", "1"});
  montar();
  QCOMPARE(stripElements(f).size(), 0);
  // No tray fits: said, and no totals (a negative number used) from it.
  QCOMPARE(Aviso(), "Por favor, adicione uma largura do Coletor menor ou igual à largura total da deposição (m)");
  QCOMPARE(totals(), before);
}

void TestForm4::numbersOfThreeDigitsAndTheBound() {
  // 500 / 0.25 = 2000 positions, exactly the largest number accepted, hence 4000 labels.
  fill({"500", "0,25", "2", "2", "1"});
  montar();  // its speed is measured by bench/bench_planner_draw
  QCOMPARE(stripElements(f).size(), 4000);
  // Every number is centred under its tray, three digits as well as one.
  for (int i : {9, 100, 1999}) {
    const auto *picture = findChildByName<QLabel>(f->HorzScrollBox1, "Image" + QString::number(i));
    const auto *number = findChildByName<QLabel>(f->HorzScrollBox1, "Label" + QString::number(i));
    QCOMPARE(number->alignment(), Qt::AlignCenter);
    // Centres are whole pixels, so labels of odd and even widths may differ by one even when
    // properly centred.
    QVERIFY(qAbs(number->geometry().center().x() - picture->geometry().center().x()) <= 1);
    QCOMPARE(number->y(), 45);
  }
  QCOMPARE(findChildByName<QLabel>(f->HorzScrollBox1, "Label2000")->text(), "2000");
  QCOMPARE(drawnState(f, 2000), TrayState::Laid);
  // The last picture starts at x = 80000 and is 35 wide; a narrower strip could not be scrolled to
  // show it whole.
  QVERIFY(f->HorzScrollBox1->widget()->width() >= 40 * 2000 + 35);
  QCOMPARE(f->Label13->text(), "Total de Coletores: 2000");
}

void TestForm4::decimalFieldsTakeEitherMark_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("field");  // 0 = Edit1, 1 = Edit2
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("point in pt_BR, Edit2") << "pt_BR" << 1 << "0.5" << "0,5";
  QTest::newRow("point in pt_BR, Edit1") << "pt_BR" << 0 << "24.0" << "24,0";
  QTest::newRow("comma in en_US") << "en_US" << 1 << "0,5" << "0.5";
}

void TestForm4::decimalFieldsTakeEitherMark() {
  QFETCH(QString, locale);
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  // Overrides the pt_BR set by init for the length of this test.
  LocaleGuard guard(locale);
  QLineEdit *edit = field == 0 ? f->Edit1 : f->Edit2;
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(edit->cursorPosition(), shown.size());

  // A mark typed in the middle keeps the caret right after it.
  edit->setText("05");
  edit->setCursorPosition(1);
  QTest::keyClicks(edit, locale == "pt_BR" ? "." : ",");
  QCOMPARE(edit->text(), locale == "pt_BR" ? "0,5" : "0.5");
  // The caret belongs after "0,", at 2. Swapping the mark by setting the whole text would send it
  // to the end, at 3, which the check above with the caret already at the end cannot tell apart.
  QCOMPARE(edit->cursorPosition(), 2);
}

void TestForm4::captionsFollowTheFields() {
  const QList<QPair<QLineEdit *, QLabel *>> pairs{
      {f->Edit1, f->Label2}, {f->Edit2, f->Label3}, {f->Edit3, f->Label4}, {f->Edit4, f->Label9}, {f->Edit5, f->Label5}};
  // A caption repeats its field's prompt and shows only while the field holds text, that is, while
  // the prompt itself is hidden. One key and one Backspace take each field through both states.
  for (const auto &[edit, caption] : pairs) {
    QCOMPARE(caption->text(), edit->placeholderText());
    QVERIFY(!caption->isVisibleTo(f));
    QCOMPARE(editStyleOf(edit), "Editstyle_Kov");
    QCOMPARE(tagOf(edit), 1);
    QTest::keyClicks(edit, "3");
    QVERIFY(caption->isVisibleTo(f));
    QCOMPARE(editStyleOf(edit), "Editstyle_Ativo");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!caption->isVisibleTo(f));
  }
  QCOMPARE(f->Label8->text(), "Simulação da Disposição do Teste de Campo");
  QCOMPARE(f->Edit4->placeholderText(), "Coletores Sob a Máquina");
}

void TestForm4::opensFromSetupAndReturnsOnClose() {
  // Closing the planner returns to the screen that was current, so one is chosen first.
  showScreen(screenNamed("Form1"));
  openPlanner();
  QVERIFY(f->isVisible());
  QVERIFY(f->isWindow());
  QCOMPARE(f->size(), QSize(1000, 420));
  QVERIFY(!screens().window->isVisible());
  // The window's focusWidget() is asked rather than hasFocus(), which would also depend on the
  // platform making the window active.
  QCOMPARE(f->focusWidget(), f->Edit1);

  fill({"24", "0,5", "2", "2", "1"});
  montar();
  // Closing must only hide the window: the same form is used again below.
  f->close();
  QVERIFY(!f->isVisible());
  QVERIFY(screens().window->isVisible());
  QCOMPARE(currentScreen()->objectName(), "Form1");

  // The drawing survives hiding and showing the window.
  openPlanner();
  QCOMPARE(stripElements(f).size(), 96);
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
