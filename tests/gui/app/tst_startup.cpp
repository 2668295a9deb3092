// Start-up: the data folder, the default files and the results database are
// prepared; what cannot be created is told once, by its cause, and the program
// starts anyway.

#include "app/animation.h"
#include "app/form_inc.h"
#include "app/screens.h"
#include "app/startup.h"
#include "app/widgets.h"
#include "dialog_support.h"
#include "core/export/default_files.h"
#include "core/help/guides.h"
#include "kov_test_support.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace kov;

namespace {

// Records, with each message, whether the home screen was already on view.
class StartupDialogs : public test::ScriptedServices {
 public:
  void message(const QString &text) override {
    ScriptedServices::message(text);
    homeShown << (currentScreen() == screens().Form_Inc && screens().window && screens().window->isVisible());
  }
  QList<bool> homeShown;
};

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

QString folderLine(const QString &relative) {
  return QStringLiteral("Pasta: ") + native(QDir(DataFolder::root()).filePath(relative));
}

const QString kStillWorks =
    QStringLiteral("A análise, os gráficos, a simulação, o relatório e as exportações funcionam normalmente.");

// The paragraph of files that could not be made because something is in their place.
QString obstructedFiles(const QStringList &lines) {
  return QStringLiteral("Não foi possível criar estes arquivos de dados do Kovantel:\n\n") + lines.join('\n') +
         QStringLiteral("\n\nO que depende deles não vai funcionar. Há uma pasta ou um arquivo com o mesmo nome no "
                        "lugar de cada um: renomeie-o ou tire-o de lá.");
}

QString unusableDatabase(const QString &why) {
  return QStringLiteral("O banco de dados de resultados não pôde ser preparado: ") + why + ".\n" +
         native(DataFolder::databasePath()) +
         QStringLiteral("\n\nOs resultados não serão gravados nele, mas a análise, os gráficos, a simulação, o "
                        "relatório e as exportações funcionam normalmente.");
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    FloatAnimation::setInstant(true);
    m_dialogs = std::make_unique<StartupDialogs>();
    m_folder = std::make_unique<test::TempDataFolder>();
    DataFolder::setRoot(m_folder->path() + "/Kovantel");
  }
  void cleanup() {
    destroyScreens();
    m_folder.reset();
    m_dialogs.reset();
    FloatAnimation::setInstant(false);
  }

  void freshFolderStartsSilently();
  void whatCannotBeCreatedIsToldOnce_data();
  void whatCannotBeCreatedIsToldOnce();

 private:
  std::unique_ptr<StartupDialogs> m_dialogs;
  std::unique_ptr<test::TempDataFolder> m_folder;
};

void TestStartup::freshFolderStartsSilently() {
  startProgram();
  QVERIFY(m_dialogs->messages.isEmpty());
  QCOMPARE(currentScreen(), screens().Form_Inc);
  QVERIFY(QFileInfo(DataFolder::databasePath()).isFile());
  // Each file holds the bytes built into the program, the compressed template as well.
  const auto sameBytes = [](const QString &path, const QString &resource) {
    QFile file(path), original(resource);
    return file.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly) && file.size() > 0 &&
           file.readAll() == original.readAll();
  };
  QVERIFY(sameBytes(DataFolder::reportTemplatePath(), defaultReportTemplateResource()));
  for (const QString &guide : guideFileNames())
    QVERIFY2(sameBytes(DataFolder::guidePath(guide), guideResource(guide)), qPrintable(guide));

  // A second start, prepared ahead as the program starts, keeps what is there and says nothing.
  destroyScreens();
  beginDataFolderPreparation();
  startProgram();
  QVERIFY(m_dialogs->messages.isEmpty());
}

enum class Blocked { WholeFolder, Database, DatabaseHeld, Guides, OneGuide };
Q_DECLARE_METATYPE(Blocked)

void TestStartup::whatCannotBeCreatedIsToldOnce_data() {
  QTest::addColumn<Blocked>("blocked");
  QTest::addColumn<bool>("preparedAhead");  // begun before startProgram, as the program does
  QTest::newRow("data folder under a file") << Blocked::WholeFolder << false;
  QTest::newRow("database path is a folder") << Blocked::Database << false;
  QTest::newRow("database held by another program") << Blocked::DatabaseHeld << false;
  QTest::newRow("guides folder is a file") << Blocked::Guides << false;
  QTest::newRow("a folder where a guide goes") << Blocked::OneGuide << false;
  QTest::newRow("a folder where a guide goes, prepared ahead") << Blocked::OneGuide << true;
  QTest::newRow("database path is a folder, prepared ahead") << Blocked::Database << true;
}

void TestStartup::whatCannotBeCreatedIsToldOnce() {
  QFETCH(Blocked, blocked);
  QFETCH(bool, preparedAhead);
  QString expected;
  std::unique_ptr<QSqlDatabase> other;
  switch (blocked) {
    case Blocked::WholeFolder: {
      // mkdir fails under a regular file even for root.
      QFile file(m_folder->path() + "/arquivo");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      DataFolder::setRoot(file.fileName() + "/Kovantel");
      // One paragraph for the data folder covers the files and folders inside it.
      expected = QStringLiteral("A pasta de dados do Kovantel não existe e não pôde ser criada:\n") +
                 native(DataFolder::root()) +
                 QStringLiteral("\n\nPor isso os resultados não serão gravados no banco de dados, a lista de ensaios "
                                "recentes não muda e o ensaio não terá cópia de recuperação: salve-o com Ctrl+S em "
                                "outro disco ou pasta para não perder o trabalho.\n\n") +
                 kStillWorks;
      break;
    }
    case Blocked::Database:
      QVERIFY(QDir().mkpath(DataFolder::databasePath()));
      expected = unusableDatabase(QStringLiteral("o arquivo não pôde ser aberto"));
      break;
    case Blocked::DatabaseHeld: {
      QVERIFY(QDir().mkpath(QFileInfo(DataFolder::databasePath()).path()));
      other = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase("QSQLITE", "other_program"));
      other->setDatabaseName(DataFolder::databasePath());
      QVERIFY(other->open());
      QSqlQuery lock(*other);
      QVERIFY(lock.exec("CREATE TABLE Outra (x)"));
      QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
      // A lock, not the disk, and said at once.
      expected = unusableDatabase(QStringLiteral("o arquivo está em uso por outro programa"));
      break;
    }
    case Blocked::Guides: {
      QVERIFY(QDir().mkpath(DataFolder::root() + "/Arquivo"));
      QFile file(DataFolder::guidesDir());
      QVERIFY(file.open(QIODevice::WriteOnly));
      expected = obstructedFiles({folderLine("Arquivo/Guias")});
      break;
    }
    case Blocked::OneGuide:
      QVERIFY(QDir().mkpath(DataFolder::guidePath("Simulação.pdf")));
      expected = obstructedFiles({QStringLiteral("Arquivo: ") + native(DataFolder::guidePath("Simulação.pdf"))});
      break;
  }

  QElapsedTimer started;
  started.start();
  if (preparedAhead) beginDataFolderPreparation();
  startProgram();

  // The program is up: every screen exists and the home screen is shown.
  QCOMPARE(currentScreen(), screens().Form_Inc);
  QVERIFY(screens().Form10 && screens().Form9 && screens().DataModule11);
  QCOMPARE(m_dialogs->messages, QStringList{expected});
  QCOMPARE(m_dialogs->homeShown, QList<bool>{true});
  QVERIFY2(started.elapsed() < 3000, qPrintable(QString::number(started.elapsed())));
  if (other) {
    other->close();
    other.reset();
    QSqlDatabase::removeDatabase("other_program");
  }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
