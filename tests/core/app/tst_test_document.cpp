// The test document is what every screen edits through: its undo stack must
// group typing the way a user expects, track unsaved changes exactly, and
// give back the very contents an undo is meant to restore.

#include "core/app/test_document.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kov;

namespace {

using Touched = TestDocument::Parts;

// QSignalSpy stores each emission as a list of QVariants. The first argument of the spied signal
// must be the Parts flags, and i must be below spy.size().
Touched touchedAt(const QSignalSpy &spy, int i) { return qvariant_cast<Touched>(spy.at(i).at(0)); }

// An emission counts once when its flags share a bit with the given one, whatever other parts it
// names, so a change that touches several parts is still found.
int countCarrying(const QSignalSpy &spy, int flag) {
  int n = 0;
  for (int i = 0; i < spy.size(); ++i) n += (touchedAt(spy, i) & flag) != 0;
  return n;
}

// The texts run tray by tray through repetition 1, then repetition 2, and so on. With 3 trays and
// 6 texts, index 4 lands in repetition 4 / 3 + 1 = 2, tray 4 % 3 + 1 = 2. The number of texts must
// be a multiple of the trays: the division that sizes the grid rounds down, so leftover texts
// would fall in a repetition it does not have.
MassGrid gridOf(int trays, const QStringList &texts) {
  MassGrid grid(trays, int(texts.size() / trays));
  for (int i = 0; i < texts.size(); ++i) grid.setText(i / trays + 1, i % trays + 1, texts[i]);
  return grid;
}

// A complete test that analyses: 5 trays of 50 cm, one repetition, one pass.
TestFile analysableTest() {
  TestFile file;
  // The order is trays, repetitions, passes and tray width in centimetres. The first two must
  // agree with the grid built below.
  file.test.setup = {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("50")};
  file.test.masses = gridOf(5, {"2", "4", "6", "5", "3"});
  // Widths typed in advance, so that switchesChooseWidths can tell a width that was kept from one
  // that the analysis chose.
  file.widthAD = QStringLiteral("9");
  file.widthC = QStringLiteral("8");
  return file;
}

// Name and the three trays of repetition 1, as a user sees them.
QString seen(const TestDocument &doc) {
  // Reads trays 1 to 3 of repetition 1, so the document's grid needs at least that size. A name
  // Ana with 2,5 in the first tray gives "Ana|2,5||".
  const MassGrid &m = doc.masses();
  return QStringList{doc.text(TestField::Name), m.text(1, 1), m.text(1, 2), m.text(1, 3)}.join('|');
}

// Steps: "n:<text>" types the name, "<c>:<text>" types tray c, "|" finishes typing.
void play(TestDocument &doc, const QStringList &steps) {
  for (const QString &step : steps) {
    if (step == "|") {
      doc.finishTyping();
      continue;
    }
    // The text is all that follows the first colon, so "n:" gives an empty text and clears the
    // name.
    const QString target = step.section(':', 0, 0), text = step.section(':', 1);
    if (target == "n")
      doc.setText(TestField::Name, text);
    else
      doc.setMass(1, target.toInt(), text);
  }
}

}  // namespace

// Each test makes its own document, so no undo history passes from one to the next. Only the
// default locale is shared.
class TestTestDocument : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests, since masses and widths are written here with a decimal comma, as
  // in "2,5".
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

  // The commands column leaves out the one that sets up the grid. Where it is 0 there is no typing
  // to undo, and afterUndo stays empty because it is not compared.
  void typingMerges_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("afterUndo");
    QTest::addColumn<QString>("final");
    QTest::newRow("name typed") << QStringList{"n:A", "n:An", "n:Ana"} << 1 << "|||" << "Ana|||";
    QTest::newRow("finished between") << QStringList{"n:A", "|", "n:An"} << 2 << "A|||" << "An|||";
    // Typing back to the starting text leaves nothing to undo, so the merged command must vanish
    // from the stack instead of staying as an empty step.
    QTest::newRow("name back to start") << QStringList{"n:A", "n:"} << 0 << "" << "|||";
    QTest::newRow("tray typed") << QStringList{"1:2", "1:2,", "1:2,5"} << 1 << "|||" << "|2,5||";
    // Merging stops at the tray: the second tray's text is a command of its own, and one undo
    // leaves the first tray's 2 in place.
    QTest::newRow("another tray") << QStringList{"1:2", "2:4"} << 2 << "|2||" << "|2|4|";
    QTest::newRow("tray back to start") << QStringList{"1:2", "1:"} << 0 << "" << "|||";
    QTest::newRow("name then tray") << QStringList{"n:A", "1:2"} << 2 << "A|||" << "A|2||";
  }
  void typingMerges() {
    QFETCH(QStringList, steps);
    QFETCH(int, commands);
    QFETCH(QString, afterUndo);
    QFETCH(QString, final);
    TestDocument doc;
    doc.setMasses(MassGrid(3, 1));  // one command of its own, never merged into
    play(doc, steps);
    QCOMPARE(seen(doc), final);
    QCOMPARE(doc.undo().count(), 1 + commands);
    // With no typing on the stack, an undo here would take back the grid set up above.
    if (commands == 0) return;
    doc.undoChange();
    QCOMPARE(seen(doc), afterUndo);
    doc.redoChange();
    QCOMPARE(seen(doc), final);
  }

  void groupedChangeIsOneStep() {
    TestDocument doc;
    TestFile file;
    file.test.masses = gridOf(3, {"1", "2,5", ""});
    doc.load(file, QString());
    // A copy, so that the later edits cannot alter what the undo is compared with.
    const MassGrid before = doc.masses();
    doc.beginChange(QStringLiteral("Importar"));
    doc.setMass(1, 1, QStringLiteral("7"));
    doc.setMass(1, 3, QStringLiteral("8"));
    // The new grid replaces the 7 and the 8 typed just before, so neither shows in the result, yet
    // the undo must still get back to 1 and 2,5. It also has to come before the next line, because
    // the loaded grid has no repetition 2 and no tray 4.
    doc.setMasses(MassGrid(4, 2));
    doc.setMass(2, 4, QStringLiteral("9,5"));
    doc.endChange();
    MassGrid after(4, 2);
    after.setText(2, 4, QStringLiteral("9,5"));
    QCOMPARE(doc.masses(), after);
    QCOMPARE(doc.undo().count(), 1);
    doc.undoChange();
    QCOMPARE(doc.masses(), before);
    QVERIFY(!doc.undo().canUndo());
    doc.redoChange();
    QCOMPARE(doc.masses(), after);
  }

  // Interpolated marks go with the grid: an import over them takes them
  // away, its undo gives them back; a mass typed over one is the user's.
  void interpolatedMarksFollowTheGrid() {
    TestDocument doc;
    TestFile file;
    file.test.masses = gridOf(3, {"1", "", "3"});
    doc.load(file, QString());
    // The mass and its mark share one group, so a single undo further down removes both and a
    // single redo brings both back.
    doc.beginChange(QStringLiteral("Interpolar"));
    doc.setMass(1, 2, QStringLiteral("2"));
    doc.markInterpolated({{1, 2}, {1, 9}});  // a field the grid does not have is left out
    doc.endChange();
    QVERIFY(doc.isInterpolated(1, 2) && !doc.isInterpolated(1, 1) && !doc.isInterpolated(1, 9));

    doc.setMasses(gridOf(3, {"4", "5", "6"}));
    QVERIFY(!doc.isInterpolated(1, 2));
    doc.undoChange();
    QVERIFY(doc.isInterpolated(1, 2));
    QCOMPARE(doc.masses().text(1, 2), QStringLiteral("2"));

    // Typed after an undo, this takes the place of the undone import on the stack. The two undos
    // that follow therefore take back this text first and the interpolation second.
    doc.setMass(1, 2, QStringLiteral("2,5"));
    QVERIFY(!doc.isInterpolated(1, 2));
    doc.undoChange();
    QVERIFY(doc.isInterpolated(1, 2));
    doc.undoChange();
    QVERIFY(!doc.isInterpolated(1, 2));
    QCOMPARE(doc.masses().text(1, 2), QString());
    doc.redoChange();
    QVERIFY(doc.isInterpolated(1, 2));
    doc.load(file, QString());
    QVERIFY(!doc.isInterpolated(1, 2));
  }

  // The record sheet is part of the test: typed and switched as commands,
  // undone, saved and loaded with the rest.
  void recordSheetIsPartOfTheTest() {
    TestDocument doc;
    QSignalSpy changes(&doc, &TestDocument::changed);
    doc.setText(TestField::Spreader, QStringLiteral("D"));
    doc.setText(TestField::Spreader, QStringLiteral("DPX"));
    doc.finishTyping();
    doc.setText(TestField::Rate, QStringLiteral("200"));
    doc.setNitrogenBased(true);
    // Three commands: both Spreader texts merged into one, the rate, and the nitrogen switch.
    QCOMPARE(doc.undo().count(), 3);
    QCOMPARE(doc.file().sheet.spreader, QStringLiteral("DPX"));
    QVERIFY(doc.file().sheet.nitrogenBased);
    QVERIFY(countCarrying(changes, TestDocument::Sheet) >= 3);
    QVERIFY(doc.isModified());
    doc.undoChange();
    QVERIFY(!doc.file().sheet.nitrogenBased);
    doc.undoChange();
    QCOMPARE(doc.text(TestField::Rate), QString());
    // One undo takes back "DPX" and "D" together, which empties the sheet and reaches the state
    // the document started from.
    doc.undoChange();
    QVERIFY(doc.file().sheet.isEmpty());
    QVERIFY(!doc.isModified());

    TestFile file;
    file.sheet.product = QStringLiteral("Ureia");
    doc.load(file, QString());
    QCOMPARE(doc.text(TestField::Product), QStringLiteral("Ureia"));
    QVERIFY(!doc.isModified());
  }

  void cleanStateFollowsTheFile() {
    TestDocument doc;
    TestFile file;
    file.test.name = QStringLiteral("Ana");
    const QString path = QStringLiteral("/x/a.kovantel");
    doc.load(file, path);
    QVERIFY(!doc.isModified());
    QVERIFY(!doc.undo().canUndo());
    QCOMPARE(doc.path(), path);
    // Spied only after the load, so that the signals of loading are not counted.
    QSignalSpy changed(&doc, &TestDocument::changed);
    doc.setText(TestField::Notes, QStringLiteral("chuva"));
    doc.setText(TestField::Notes, QStringLiteral("chuva forte"));
    QVERIFY(doc.isModified());
    QCOMPARE(countCarrying(changed, TestDocument::Identity), 1);  // only when clean changes
    changed.clear();
    // Both Notes texts were merged, so one undo is enough to return to the loaded contents and
    // make the document clean again.
    doc.undoChange();
    QVERIFY(!doc.isModified());
    QCOMPARE(countCarrying(changed, TestDocument::Identity), 1);
    doc.setText(TestField::Name, QStringLiteral("Bia"));
    const QString saved = QStringLiteral("/x/b.kovantel");
    doc.markSaved(saved);
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.path(), saved);
    doc.setText(TestField::Notes, QStringLiteral("vento"));
    // Detaching forgets the path and the undo history but keeps the contents, and the Notes text
    // typed since the save then counts as unmodified.
    doc.detachFromFile();
    QVERIFY(doc.path().isEmpty());
    QVERIFY(!doc.undo().canUndo());
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.text(TestField::Name), QStringLiteral("Bia"));
    QCOMPARE(doc.text(TestField::Notes), QStringLiteral("vento"));
  }

  void switchesChooseWidths() {
    TestDocument doc;
    doc.load(analysableTest(), QString());
    doc.analyse();
    QVERIFY(!doc.analysis().isEmpty());
    const std::array<QString, 3> before = doc.widths();
    QCOMPARE(doc.analysis().selection.finds.size(), 3);  // without a limit every pattern has one

    doc.setText(TestField::CvLimit, QStringLiteral("7"));
    // The arguments are the switches D, E and C, the same order as the widths compared below.
    doc.setSwitches(false, true, false);
    // Only Alternado Esquerdo has a best width under 7 %: the others keep theirs.
    QCOMPARE(doc.widths(), (std::array<QString, 3>{"9", "1,5", "8"}));
    QCOMPARE(doc.undo().count(), 2);  // the limit's text, then the click

    QSignalSpy undone(&doc, &TestDocument::undoneOrRedone);
    doc.undoChange();
    QVERIFY(!doc.file().switchD && !doc.file().switchE && !doc.file().switchC);
    // Both flags must be present, since the click changed the switch and the width together and a
    // single undo restores both.
    QVERIFY(touchedAt(undone, 0).testFlags(TestDocument::Limit | TestDocument::Widths));
    QCOMPARE(doc.widths(), before);
    // The limit was typed as a separate command, so undoing the click leaves it alone.
    QCOMPARE(doc.text(TestField::CvLimit), QStringLiteral("7"));
  }

  void switchClicksMerge_data() {
    QTest::addColumn<bool>("second");  // Switch_E turned on by the second call
    QTest::addColumn<int>("commands");
    QTest::newRow("one click") << true << 1;
    QTest::newRow("back to start") << false << 0;
  }
  // The first call turns D on and the second turns it off again. Merged, they leave either E alone
  // as the net change, which is one command, or no change at all, which is none.
  void switchClicksMerge() {
    QFETCH(bool, second);
    QFETCH(int, commands);
    TestDocument doc;
    doc.setSwitches(true, false, false);
    doc.setSwitches(false, second, false);
    QCOMPARE(doc.undo().count(), commands);
    QCOMPARE(doc.file().switchD, false);
    QCOMPARE(doc.file().switchE, second);
    QCOMPARE(doc.isModified(), commands > 0);
  }

  void recoveredTestIsOneUndoAway_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("recovered");
    QTest::newRow("with its file") << QStringLiteral("/x/a.kovantel") << false;
    QTest::newRow("never saved") << QString() << true;
  }
  // The original has to be the clean state, with the recovered contents as a single command on top
  // of it. The two grids differ in their number of trays, so the undo must restore the size as
  // well as the texts.
  void recoveredTestIsOneUndoAway() {
    QFETCH(QString, path);
    QFETCH(bool, recovered);
    TestFile original, shown;
    original.test.name = QStringLiteral("Original");
    original.test.masses = gridOf(2, {"1", "2"});
    shown.test.name = QStringLiteral("Recuperado");
    shown.test.masses = gridOf(3, {"1", "2", "3"});
    shown.switchC = true;
    TestDocument doc;
    doc.loadRecovered(original, shown, path);
    QCOMPARE(doc.text(TestField::Name), QStringLiteral("Recuperado"));
    QCOMPARE(doc.masses(), shown.test.masses);
    QVERIFY(doc.isModified());
    QCOMPARE(doc.isRecovered(), recovered);
    QCOMPARE(doc.path(), path);
    doc.undoChange();
    QCOMPARE(doc.text(TestField::Name), QStringLiteral("Original"));
    QCOMPARE(doc.masses(), original.test.masses);
    QVERIFY(!doc.file().switchC);
    QVERIFY(!doc.isModified());
    QVERIFY(!doc.undo().canUndo());
  }

  void undoNamesWhatChanged_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<Touched>("touched");
    QTest::newRow("mass") << 0 << Touched(TestDocument::Masses);
    QTest::newRow("name") << 1 << Touched(TestDocument::Notes);
    QTest::newRow("switches") << 2 << Touched(TestDocument::Limit);
  }
  // The flags are compared for equality, so a part named needlessly fails the test just as a
  // missing one does.
  void undoNamesWhatChanged() {
    QFETCH(int, change);
    QFETCH(Touched, touched);
    TestDocument doc;
    TestFile file;
    file.test.masses = MassGrid(3, 1);
    doc.load(file, QString());
    // An earlier change keeps the undo away from the clean state, which would add Identity.
    doc.setText(TestField::Collectors, QStringLiteral("3"));
    doc.finishTyping();
    if (change == 0) doc.setMass(1, 2, QStringLiteral("4,5"));
    if (change == 1) doc.setText(TestField::Name, QStringLiteral("Ana"));
    if (change == 2) doc.setSwitches(false, false, true);
    // Both spies start after the change itself, so they hear only the undo and the redo, one
    // undoneOrRedone signal each.
    QSignalSpy spy(&doc, &TestDocument::undoneOrRedone);
    QSignalSpy masses(&doc, &TestDocument::massChanged);
    doc.undoChange();
    doc.redoChange();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(touchedAt(spy, 0), touched);
    QCOMPARE(touchedAt(spy, 1), touched);
    // A tray's undo names the tray, so the grid can show it alone.
    QCOMPARE(masses.size(), change == 0 ? 2 : 0);
    // The arguments are the repetition and then the tray, as in setMass.
    if (change == 0) QCOMPARE(masses.at(0), (QVariantList{1, 2}));
  }
};

// The document needs no window system, so a core application is enough to run these tests.
QTEST_GUILESS_MAIN(TestTestDocument)
#include "tst_test_document.moc"
