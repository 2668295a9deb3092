// Start-up: the data folder, the default files and the results database are
// prepared; what cannot be created is told once, and the program starts anyway.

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
#include <QRegularExpression>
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

// The message with the database's own error text left open.
QRegularExpression expectedMessage(const QStringList &lines, bool databaseFails) {
  QString pattern = QRegularExpression::escape(
      QStringLiteral("Não foi possível criar os arquivos de dados do Kovantel:\n\n") + lines.join('\n'));
  if (databaseFails)
    pattern += QRegularExpression::escape((lines.isEmpty() ? "" : "\n") + QStringLiteral("Banco de dados: ") +
                                          native(DataFolder::databasePath()) + " (") +
               ".+\\)";
  pattern += QRegularExpression::escape(
      QStringLiteral("\n\nO programa será aberto mesmo assim, mas o que depende desses arquivos não vai "
                     "funcionar. Verifique se há espaço livre no disco e permissão de gravação em ") +
      native(DataFolder::root()) + ".");
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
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

enum class Blocked { WholeFolder, Database, Guides, OneGuide };
Q_DECLARE_METATYPE(Blocked)

void TestStartup::whatCannotBeCreatedIsToldOnce_data() {
  QTest::addColumn<Blocked>("blocked");
  QTest::addColumn<bool>("preparedAhead");  // begun before startProgram, as the program does
  QTest::newRow("data folder under a file") << Blocked::WholeFolder << false;
  QTest::newRow("database path is a folder") << Blocked::Database << false;
  QTest::newRow("guides folder is a file") << Blocked::Guides << false;
  QTest::newRow("a folder where a guide goes") << Blocked::OneGuide << false;
  QTest::newRow("a folder where a guide goes, prepared ahead") << Blocked::OneGuide << true;
  QTest::newRow("database path is a folder, prepared ahead") << Blocked::Database << true;
}

void TestStartup::whatCannotBeCreatedIsToldOnce() {
  QFETCH(Blocked, blocked);
  QFETCH(bool, preparedAhead);
  QStringList lines;
  bool databaseFails = false;
  switch (blocked) {
    case Blocked::WholeFolder: {
      // mkdir fails under a regular file even for root, as it would on a
      // read-only or full disk.
      QFile file(m_folder->path() + "/arquivo");
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      DataFolder::setRoot(file.fileName() + "/Kovantel");
      // One line for the data folder covers the files and folders inside it.
      lines << QStringLiteral("Pasta: ") + native(DataFolder::root());
      databaseFails = true;
      break;
    }
    case Blocked::Database:
      QVERIFY(QDir().mkpath(DataFolder::databasePath()));
      databaseFails = true;
      break;
    case Blocked::Guides: {
      QVERIFY(QDir().mkpath(DataFolder::root() + "/Arquivo"));
      QFile file(DataFolder::guidesDir());
      QVERIFY(file.open(QIODevice::WriteOnly));
      lines << folderLine("Arquivo/Guias");
      break;
    }
    case Blocked::OneGuide:
      QVERIFY(QDir().mkpath(DataFolder::guidePath("Simulação.pdf")));
      lines << QStringLiteral("Arquivo: ") + native(DataFolder::guidePath("Simulação.pdf"));
      break;
  }

  if (preparedAhead) beginDataFolderPreparation();
  startProgram();

  // The program is up: every screen exists and the home screen is shown.
  QCOMPARE(currentScreen(), screens().Form_Inc);
  QVERIFY(screens().Form10 && screens().Form9 && screens().DataModule11);
  QCOMPARE(m_dialogs->messages.size(), 1);
  QCOMPARE(m_dialogs->homeShown, QList<bool>{true});
  const QString message = m_dialogs->messages.constFirst();
  QVERIFY2(expectedMessage(lines, databaseFails).match(message).hasMatch(), qPrintable(message));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
