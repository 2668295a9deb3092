// A reproducible random walk through the whole program: clicks on the visible
// controls of every screen and window, awkward texts typed into fields, keys,
// closing secondary windows, time passing on the program's clock, file
// dialogs answered from a fixture folder. It runs under the sanitizers in CI;
// a crash or sanitizer report is the finding, and after every action exactly
// one screen must be shown.
//
//   KOV_RANDOM_START=7 KOV_RANDOM_ACTIONS=20000 tst_random_actions
// repeats a walk; every action is logged (to KOV_RANDOM_LOG when set, else the
// last actions are printed on a failure) so a walk can be replayed.

#include "app/clock.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "app_fixture.h"
#include "core/setup/test_file.h"
#include "setup_fixture.h"
#include "planner/form4.h"
#include "setup/form1.h"
#include "setup/form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace kov;
using kov::test::AppFixture;

namespace {

int envNumber(const char *name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

const QStringList kPalette = {
    "", "-", "0,0", "12.5", "abc", "1e9", "NaN", "201", "40,0", QString(2000, QLatin1Char('9')),
    "1", "2", "3", "5", "10", "25", "7,5", "0", "-3", "1000", "\"; <b>50%</b>\t",
};

// The name of a widget and of its parents up to a window, for the log.
QString pathOf(const QWidget *w) {
  QStringList parts;
  for (; w; w = w->parentWidget()) {
    parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    if (w->isWindow()) break;
  }
  return parts.join(QLatin1Char('/'));
}

}  // namespace

class TestRandomActions : public QObject {
  Q_OBJECT

  QRandomGenerator random;
  QStringList log;
  QFile logFile;
  QString fixtureFolder;

  int pick(int n) { return n <= 0 ? 0 : int(random.bounded(n)); }

  void note(const QString &action) {
    log << action;
    if (log.size() > 60) log.removeFirst();
    if (logFile.isOpen()) {
      logFile.write(action.toUtf8() + '\n');
      logFile.flush();
    }
  }

  QList<QWidget *> visibleWindows() const {
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible()) windows << w;
    // topLevelWidgets() comes from a hash: sorted, a start value replays the same walk.
    std::sort(windows.begin(), windows.end(),
              [](const QWidget *a, const QWidget *b) { return pathOf(a) < pathOf(b); });
    return windows;
  }

  // Visible, enabled widgets with a name, inside visible windows, in creation order.
  QList<QWidget *> targets() const {
    QList<QWidget *> list;
    for (QWidget *window : visibleWindows())
      for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && w->isVisible() && w->isEnabled() && !w->objectName().startsWith("qt_"))
          list << w;
    return list;
  }

  void queueDialogAnswers(kov::test::ScriptedServices &dialogs) {
    const QStringList answers = {fixtureFolder + "/dados.csv", fixtureFolder + "/camada.txt",
                                 fixtureFolder + "/novo_" + QString::number(pick(5)) + ".csv",
                                 fixtureFolder + "/figura.png", fixtureFolder + "/pasta", QString(),
                                 fixtureFolder + "/ensaio.kovantel", fixtureFolder + "/incompleto.kovantel",
                                 fixtureFolder + "/enorme.kovantel", fixtureFolder + "/cortado.kovantel",
                                 fixtureFolder + "/futuro.kovantel",
                                 fixtureFolder + "/salvo_" + QString::number(pick(3)) + ".kovantel"};
    while (dialogs.openAnswers.size() < 2) dialogs.openAnswers.enqueue(answers.at(pick(answers.size())));
    while (dialogs.saveAnswers.size() < 2) dialogs.saveAnswers.enqueue(answers.at(pick(answers.size())));
  }

  // What a user does to get further: a valid test registered on the setup
  // screen, or the masses of the grid typed in (now and then one left empty).
  void fillLikeAUser(AppFixture &app) {
    Screen *current = currentScreen();
    if (current == app.s().Form1) {
      const QStringList values = {QString::number(1 + pick(30)), QString::number(1 + pick(5)),
                                  QString::number(1 + pick(3)), QString::number(10 + pick(50))};
      note("register " + values.join(' '));
      TForm1 *f = app.s().Form1;
      const QList<QLineEdit *> fields = {f->Edit_NColetor, f->Edit_NRepeti, f->Edit_NPassadas, f->Edit_LarguraCol};
      for (int i = 0; i < 4; ++i) fields[i]->setText(values[i]);
      QTest::mouseClick(f->Rectangle6, Qt::LeftButton, {}, f->Rectangle6->rect().center());
    } else if (current == app.s().Form2) {
      note("fill grid");
      for (QLineEdit *edit : current->findChildren<QLineEdit *>())
        if (edit->objectName().startsWith("Edit") && edit->text().isEmpty() && pick(20) != 0)
          edit->setText(QLocale().toString(pick(10000) / 100.0));
    }
  }

  void act(AppFixture &app) {
    const QList<QWidget *> all = targets();
    const int kind = pick(100);
    if (kind < 45 && !all.isEmpty()) {
      QWidget *w = all.at(pick(all.size()));
      note("click " + pathOf(w));
      QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    } else if (kind < 75) {
      QList<QLineEdit *> edits;
      for (QWidget *w : all)
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly()) edits << e;
      if (edits.isEmpty()) return;
      QLineEdit *edit = edits.at(pick(edits.size()));
      const QString text = kPalette.at(pick(kPalette.size()));
      note("type " + pathOf(edit) + " '" + (text.size() > 40 ? QString::number(text.size()) + " chars" : text) + "'");
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      if (text.size() > 40) edit->insert(text);
      else QTest::keyClicks(edit, text);
    } else if (kind < 85) {
      // Undo and redo among them: they reach every screen's view of the test.
      static const QKeyCombination keys[] = {
          Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backspace,          Qt::Key_Delete,
          Qt::Key_Left,   Qt::Key_Up,     Qt::Key_Down, Qt::Key_F1,                 Qt::CTRL | Qt::Key_Z,
          Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_S};
      const QKeyCombination key = keys[pick(int(std::size(keys)))];
      QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : app.s().window;
      note("key " + QString::number(key.toCombined(), 16) + " on " + pathOf(target));
      QTest::keyClick(target, key.key(), key.keyboardModifiers());
    } else if (kind < 89) {
      fillLikeAUser(app);
    } else if (kind < 94) {
      // Closes a secondary window (the planner, the notice); the main window stays.
      QList<QWidget *> secondary;
      for (QWidget *w : visibleWindows())
        if (w != app.s().window) secondary << w;
      if (secondary.isEmpty()) return;
      QWidget *w = secondary.at(pick(secondary.size()));
      note("close " + pathOf(w));
      w->close();
    } else if (kind < 97) {
      // Time passes: animations end, the tutorial's waits and the notice's timer fire.
      const int ms = 20 + pick(9000);
      note("wait " + QString::number(ms) + " ms");
      programClock::advance(ms);
    } else {
      // A menu switch to any screen, as the side menu of the current one would do.
      const QList<Screen *> screens = fullWindowScreens();
      Screen *current = currentScreen();
      const QList<RoundedRect *> entries = current ? current->menu()->findChildren<RoundedRect *>() : QList<RoundedRect *>();
      if (entries.isEmpty()) return;
      RoundedRect *entry = entries.at(pick(entries.size()));
      if (!entry->isVisible()) return;
      note("menu " + pathOf(entry));
      QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
    }
  }

  // One screen is shown in the application window, the current one; the
  // window itself is hidden only while the planner stands in for it.
  void checkOneScreen(AppFixture &app) {
    QWidget *window = app.s().window;
    int shown = 0;
    for (Screen *s : fullWindowScreens()) shown += s->isVisibleTo(window);
    const bool screenOk = shown == 1 && currentScreen() && currentScreen()->isVisibleTo(window);
    const bool windowOk = window->isVisible() || planner()->isVisible();
    if (!screenOk || !windowOk) {
      QStringList windows;
      for (QWidget *w : visibleWindows()) windows << pathOf(w);
      qWarning().noquote() << "last actions:\n" + log.join('\n') + "\ncurrent screen: " +
                                  (currentScreen() ? currentScreen()->objectName() : QString("none")) +
                                  ", visible windows: " + windows.join(", ");
      QFAIL(qPrintable(QString::number(shown) + " screens shown in the window"));
    }
  }

 private Q_SLOTS:
  void walk() {
    const quint32 start = quint32(envNumber("KOV_RANDOM_START", 20240513));
    const int actions = envNumber("KOV_RANDOM_ACTIONS", 3000);
    random = QRandomGenerator(start);
    if (const QString path = qEnvironmentVariable("KOV_RANDOM_LOG"); !path.isEmpty()) {
      logFile.setFileName(path);
      QVERIFY(logFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    test::LocaleGuard locale(QStringLiteral("pt_BR"));
    AppFixture app;
    QTemporaryDir fixtures;
    fixtureFolder = fixtures.path();
    QDir(fixtureFolder).mkdir("pasta");
    const QByteArray mass = "Coletores;Repeti1;Repeti2\r\n1;12,5;13\r\n2;;7\r\n3;1e9;NaN\r\n4;abc;-\r\n";
    for (const char *name : {"dados.csv", "camada.txt"}) {
      QFile f(fixtureFolder + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(mass);
    }
    // Test files to open, compare and save over: a whole one, one with empty
    // trays, one of masses too large to analyse, a cut one and one of a later
    // format.
    TestFile whole;
    whole.test = test::fieldTest("50", "1", {{"2", "4", "6", "5", "3"}, {"3", "4", "5", "5", "2"}});
    whole.test.name = QStringLiteral("Ensaio do passeio");
    writeTestFile(fixtureFolder + "/ensaio.kovantel", whole);
    TestFile incomplete = whole;
    incomplete.test.masses.setText(2, 3, QString());
    writeTestFile(fixtureFolder + "/incompleto.kovantel", incomplete);
    {
      // Masses the program refuses to save: the file is written by hand.
      QJsonObject json = QJsonDocument::fromJson(encodeTestFile(whole)).object();
      QJsonArray masses = json.value(QStringLiteral("masses")).toArray();
      masses[0] = QJsonArray{"1e308", "1e308", "1e308", "1e308", "1e308"};
      json.insert(QStringLiteral("masses"), masses);
      QFile f(fixtureFolder + "/enorme.kovantel");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QJsonDocument(json).toJson());
    }
    QFile wholeFile(fixtureFolder + "/ensaio.kovantel");
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = wholeFile.readAll();
    for (const auto &[name, content] : {std::pair{"cortado.kovantel", bytes.left(bytes.size() / 2)},
                                        std::pair{"futuro.kovantel", QByteArray(bytes).replace("\"formatVersion\": 1",
                                                                                               "\"formatVersion\": 9")}}) {
      QFile f(fixtureFolder + "/" + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    // Modal windows that do not go through the dialog service (the report
    // preview) are closed as soon as they run their event loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(0);

    qInfo("start value %u, %d actions", start, actions);
    for (int i = 0; i < actions; ++i) {
      queueDialogAnswers(app.dialogs);
      note(QString::number(i) + ":");
      act(app);
      QCoreApplication::processEvents();
      checkOneScreen(app);
      if (QTest::currentTestFailed()) return;
      // Messages pile up in the scripted dialogs; only their count matters here.
      if (app.dialogs.messages.size() > 100) app.dialogs.messages.clear();
    }
  }
};

QTEST_MAIN(TestRandomActions)
#include "tst_random_actions.moc"
