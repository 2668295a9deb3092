// What the user typed in the grid survives: a visit to every screen and
// window, exports that cannot be written (a folder that disappeared, a name
// that is a folder, a full disk) and a results database that is garbage or
// locked by another program. Each fault shows its message and the program
// goes on.

#include "core/analysis/data_module.h"
#include "analysis/form5.h"
#include "setup/form2.h"
#include "core/app/data_folder.h"
#include "app/navigation.h"
#include "app/screens.h"
#include "app_fixture.h"
#include "export/form9.h"
#include "help/form10.h"
#include "planner/form4.h"
#include "setup_fixture.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace kov;
using namespace kov::test;

namespace {

const QStringList kTyped = {"12,5", "13", "0", "7,25", "40,0", "1000"};  // 3 trays, 2 repetitions

QStringList gridTexts() {
  QStringList texts;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) texts << fieldText(r, c);
  return texts;
}

void click(Screen *screen, MenuEntry entry) {
  QTest::mouseClick(screen->menu()->entry(entry), Qt::LeftButton, {}, QPoint(20, 20));
}

}  // namespace

class TestMassesSurviveFaults : public QObject {
  Q_OBJECT
  std::unique_ptr<LocaleGuard> locale;
  std::unique_ptr<AppFixture> app;

 private Q_SLOTS:
  void init() {
    locale = std::make_unique<LocaleGuard>("pt_BR");
    app = std::make_unique<AppFixture>();
    registerGrid("3", "2", "1");
    int i = 0;
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 2; ++r) {
        QLineEdit *field = form2()->massField(r, c);
        QVERIFY(field);
        QTest::keyClicks(field, kTyped.at(i++));
      }
    QCOMPARE(gridTexts(), kTyped);
  }
  void cleanup() {
    app.reset();
    locale.reset();
  }

  // Every screen, the planner and the help, then back to the grid with "Editar".
  void visitToEveryScreen() {
    const Screens &s = screens();
    click(form2(), MenuEntry::Resultados);
    QCOMPARE(currentScreen(), s.Form5);
    for (Screen *target : fullWindowScreens()) {
      if (target == s.Form2) continue;
      Trocar_Tela(currentScreen(), target);
      QCOMPARE(currentScreen(), target);
    }
    showScreen(s.Form1);
    QTest::mouseClick(s.Form1->Rectangle7, Qt::LeftButton);  // "Simular Agora": the planner
    QVERIFY(planner()->isVisible());
    planner()->close();
    QTest::mouseClick(s.Form1->Rectangle4, Qt::LeftButton);  // "Editar"
    QCOMPARE(currentScreen(), s.Form2);
    QCOMPARE(gridTexts(), kTyped);
  }

  // Exports to a target that cannot take the file.
  void failedExports_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder that disappeared") << "gone/DadosColetados.csv";
    QTest::newRow("name that is a folder") << "pasta";
  }
  void failedExports() {
    QFETCH(QString, target);
    const QString folder = app->folder.path() + "/saida";
    QVERIFY(QDir().mkpath(folder + "/gone"));
    QVERIFY(QDir().mkpath(folder + "/pasta"));
    QVERIFY(QDir(folder + "/gone").removeRecursively());
    Trocar_Tela(currentScreen(), screens().Form9);
    for (SvgImage *export_ : {screens().Form9->Image3, screens().Form9->Image4}) {
      app->dialogs.messages.clear();
      app->dialogs.saveAnswers.enqueue(folder + "/" + target);
      QTest::mouseClick(export_, Qt::LeftButton);
      QCOMPARE(app->dialogs.messages.size(), 1);
      QVERIFY2(app->dialogs.messages.first().startsWith("Não foi possível gravar o arquivo \"" +
                                                        QDir::toNativeSeparators(folder + "/" + target) + "\""),
               qPrintable(app->dialogs.messages.first()));
    }
    QVERIFY(QFileInfo(folder + "/pasta").isDir());
    QCOMPARE(gridTexts(), kTyped);
  }

  // A full disk: the old file stays as it was and the message says so.
  void fullDiskKeepsTheOldExport() {
    const QString path = app->folder.path() + "/DadosColetados.csv";
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    Trocar_Tela(currentScreen(), screens().Form9);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    limit.rlim_cur = 16;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    app->dialogs.saveAnswers.enqueue(path);
    QTest::mouseClick(screens().Form9->Image3, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    QCOMPARE(app->dialogs.messages.size(), 1);
    QVERIFY2(app->dialogs.messages.first().startsWith("Não foi possível gravar o arquivo"),
             qPrintable(app->dialogs.messages.first()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("antigo"));
    QCOMPARE(gridTexts(), kTyped);
  }

  // "Resultados" with a database that cannot be used: the engine's error is
  // shown, the program goes on and the grid keeps its masses.
  void unusableDatabase_data() {
    QTest::addColumn<bool>("garbage");
    QTest::newRow("garbage bytes") << true;
    QTest::newRow("locked by another program") << false;
  }
  void unusableDatabase() {
    QFETCH(bool, garbage);
    screens().DataModule11->close();
    const QString dbPath = DataFolder::databasePath();
    std::unique_ptr<QSqlDatabase> other;
    if (garbage) {
      QFile file(dbPath);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(QByteArray(4096, '\x5a'));
    } else {
      // Another program holds the file's write lock; the program does not wait for it.
      other = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase("QSQLITE", "other_program"));
      other->setDatabaseName(dbPath);
      QVERIFY(other->open());
      QSqlQuery lock(*other);
      QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
    }
    app->dialogs.messages.clear();
    click(form2(), MenuEntry::Resultados);
    QVERIFY(!app->dialogs.messages.isEmpty());
    const QString shown = app->dialogs.messages.join('\n');
    QVERIFY2(shown.contains(garbage ? "danificado" : "em uso por outro programa"), qPrintable(shown));
    QVERIFY(currentScreen() && currentScreen()->isVisible());
    Trocar_Tela(currentScreen(), screens().Form1);
    QTest::mouseClick(screens().Form1->Rectangle4, Qt::LeftButton);  // "Editar"
    QCOMPARE(gridTexts(), kTyped);
    if (other) {
      other->close();
      other.reset();
      QSqlDatabase::removeDatabase("other_program");
    }
  }
};

QTEST_MAIN(TestMassesSurviveFaults)
#include "tst_masses_survive_faults.moc"
