// Undo and redo of the test from the keyboard, the unsaved mark following
// them, and a test that keeps to its own file.

#include "analysis/form5.h"
#include "app/test_files.h"
#include "app/workflow.h"
#include "app_fixture.h"
#include "setup_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace kov;
using namespace kov::test;

namespace {

// Keys go where the user's keys go: to the widget with the focus.
void press(QKeyCombination keys) {
  QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : screens().window;
  QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

QStringList grid(int trays) {
  QStringList texts;
  for (int c = 1; c <= trays; ++c) texts << fieldText(1, c);
  return texts;
}

QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TstUndo : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    m_locale = std::make_unique<LocaleGuard>("pt_BR");
    m_app = std::make_unique<AppFixture>();
    QVERIFY(AppFixture::activateWindow());
  }
  void cleanup() {
    m_app.reset();
    m_locale.reset();
  }

  void importOverTypedMassesIsUndone();
  void undoingToTheSavedTestLeavesNothingUnsaved();
  void undoAfterEnterGoesBackTrayByTray();
  void newSetupNeverWritesTheOpenedFile();
  void openingOnTheResultsShowsTheOpenedTest();

 private:
  // Five masses typed tray by tray, Enter after each, as the user types them.
  void typeMasses(const QStringList &masses) {
    for (int c = 1; c <= masses.size(); ++c) {
      QLineEdit *field = form2()->massField(1, c);
      field->setFocus();
      QTest::keyClicks(field, masses[c - 1]);
      QTest::keyClick(field, Qt::Key_Return);
    }
  }
  QString importFile(const QByteArray &bytes) {
    const QString path = writeFile(m_app->folder.dir, QStringLiteral("massas.csv"), bytes);
    showScreen(form1());
    m_app->dialogs.openAnswers << path;
    QTest::mouseClick(form1()->Rectangle5, Qt::LeftButton);
    return path;
  }
  QString saveAs(const QString &name) {
    const QString path = m_app->folder.dir.filePath(name);
    m_app->dialogs.saveAnswers << path;
    press(Qt::CTRL | Qt::Key_S);
    return path;
  }

  std::unique_ptr<LocaleGuard> m_locale;
  std::unique_ptr<AppFixture> m_app;
};

void TstUndo::importOverTypedMassesIsUndone() {
  registerGrid("5", "1", "1");
  const QStringList typed = {"10", "12,5", "15", "12,5", "10"};
  typeMasses(typed);
  QCOMPARE(grid(5), typed);

  importFile("Coletor;Repeticao 1\n1;7\n2;7\n3;7\n4;7\n5;7\n");
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(grid(5), QStringList(5, "7"));

  // The field with the focus has no typing of its own: the test's undo runs.
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(grid(5), typed);
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(grid(5), (QStringList{"10", "12,5", "15", "12,5", ""}));
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  QCOMPARE(grid(5), typed);
  press(Qt::CTRL | Qt::Key_Y);
  QCOMPARE(grid(5), QStringList(5, "7"));

  // Undone from another screen, the grid comes forward.
  showScreen(form1());
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(currentScreen(), form2());
  QCOMPARE(grid(5), typed);
  QVERIFY(m_app->dialogs.messages.isEmpty());
}

void TstUndo::undoingToTheSavedTestLeavesNothingUnsaved() {
  registerGrid("3", "1", "1");
  typeMasses({"1", "2"});
  saveAs(QStringLiteral("ensaio"));
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("ensaio.kovantel — Kovantel 4.0"));

  QLineEdit *field = form2()->massField(1, 3);
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("3,5"));
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("ensaio.kovantel* — Kovantel 4.0"));
  // While the field holds typing of its own, Ctrl+Z undoes that first.
  QTest::keyClick(field, Qt::Key_Return);
  field->clearFocus();
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(fieldText(1, 3), QString());
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("ensaio.kovantel — Kovantel 4.0"));

  screens().window->close();
  QVERIFY(m_app->dialogs.questions.isEmpty());
  QCOMPARE(m_app->dialogs.quitRequests, 1);
}

void TstUndo::undoAfterEnterGoesBackTrayByTray() {
  registerGrid("3", "1", "1");
  // Enter on the last tray keeps the focus there, with the field's typing.
  typeMasses({"1", "2", "3"});
  QCOMPARE(QApplication::focusWidget(), form2()->massField(1, 3));
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(grid(3), (QStringList{"1", "2", ""}));
  press(Qt::CTRL | Qt::Key_Z);
  QCOMPARE(grid(3), (QStringList{"1", "", ""}));
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  QCOMPARE(grid(3), (QStringList{"1", "2", "3"}));
}

void TstUndo::newSetupNeverWritesTheOpenedFile() {
  registerGrid("3", "1", "1");
  typeMasses({"1", "2", "3"});
  const QString path = saveAs(QStringLiteral("sino")) + QStringLiteral(".kovantel");
  const QByteArray saved = readAll(path);

  // A changed test asks first; the new setup is then an untitled test.
  typeMasses({"4"});
  m_app->dialogs.askAnswers << 1;  // "Não salvar"
  registerGrid("4", "1", "1");
  QCOMPARE(m_app->dialogs.questions,
           QStringList{QStringLiteral("Salvar as alterações do ensaio antes de começar outro?")});
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Kovantel 4.0"));
  typeMasses({"9"});
  const QString other = m_app->folder.dir.filePath(QStringLiteral("outro"));
  m_app->dialogs.saveAnswers << other;
  press(Qt::CTRL | Qt::Key_S);
  QCOMPARE(m_app->dialogs.saveRequests.size(), 2);  // asked for a name
  QCOMPARE(readAll(path), saved);
  QCOMPARE(readTestFile(other + QStringLiteral(".kovantel")).test.masses.trays(), 4);

  // The same for an import into the opened test.
  m_app->dialogs.openAnswers << path;
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("sino.kovantel — Kovantel 4.0"));
  importFile("Coletor;Repeticao 1\n1;7\n2;7\n3;7\n");
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("Kovantel 4.0"));
  QCOMPARE(readAll(path), saved);
}

void TstUndo::openingOnTheResultsShowsTheOpenedTest() {
  registerGrid("5", "1", "1");
  typeMasses({"2", "4", "6", "5", "3"});
  const QString path = saveAs(QStringLiteral("cinco")) + QStringLiteral(".kovantel");

  m_app->dialogs.askAnswers << 1;  // the setup typed anew changed the saved test
  registerGrid("3", "1", "1");
  typeMasses({"1", "2", "1"});
  form2()->Rec_ResultadosClick();
  QCOMPARE(currentScreen(), screens().Form5);
  QCOMPARE(screens().Form5->tableRows(), 3);

  m_app->dialogs.askAnswers << 1;
  m_app->dialogs.openAnswers << path;
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(currentScreen(), screens().Form5);
  QCOMPARE(screens().Form5->tableRows(), 5);
  QCOMPARE(screens().window->windowTitle(), QStringLiteral("cinco.kovantel — Kovantel 4.0"));
}

QTEST_MAIN(TstUndo)
#include "tst_undo.moc"
