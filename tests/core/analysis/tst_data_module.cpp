// The results database: every statement against a real SQLite file, the
// missing-table and locked-file errors in the user's words, told once, and
// the largest-CV messages.

#include "core/analysis/data_module.h"
#include "core/app/errors.h"
#include "kov_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace kov;

namespace {

int rowCount() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
  db.setDatabaseName(DataFolder::databasePath());
  db.open();
  int n = -1;
  {
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM Dados_Kovantel"), db);
    if (q.next()) n = q.value(0).toInt();
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("probe"));
  return n;
}

void insertTable(TDataModule11 &db, int n) {
  for (int k = 1; k <= n; ++k) db.insertRow(k, k * 0.5, 10.0 + k, 20.0 - k, 5.0 * k, 2.0 * k);
}

}  // namespace

class TestDataModule : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    m_folder = std::make_unique<test::TempDataFolder>();
    QVERIFY(TDataModule11::prepareStore(DataFolder::databasePath()));
  }
  void cleanup() { m_folder.reset(); }

  void createsFileAndTableOnAFreshMachine();
  void runsTheStatementsOfATest();
  void opensOnFirstUse();
  void largestCvMessages();
  void missingTableIsToldInWordsOnce();
  void lockedFileFailsAndKeepsTheRows();

 private:
  std::unique_ptr<test::TempDataFolder> m_folder;
};

void TestDataModule::createsFileAndTableOnAFreshMachine() {
  QVERIFY(QFile::exists(DataFolder::databasePath()));
  QCOMPARE(rowCount(), 0);
  // Preparing again keeps what the table holds.
  {
    TDataModule11 db;
    insertTable(db, 2);
  }
  QVERIFY(TDataModule11::prepareStore(DataFolder::databasePath()));
  QCOMPARE(rowCount(), 2);
}

void TestDataModule::runsTheStatementsOfATest() {
  TDataModule11 db;
  insertTable(db, 5);
  db.resetBestWidths();
  db.setBestWidth(Pattern::AltDireito, 1, 2.0);
  db.setBestWidth(Pattern::AltEsquerdo, 1, 1.5);
  db.setBestWidth(Pattern::AltEsquerdo, 2, 1.0);
  db.setBestWidth(Pattern::Continuo, 3, 2.5);
  QVERIFY(!db.storeLargestCv().has_value());

  const QVector<ResultRow> rows = db.selectAll();
  QCOMPARE(rows.size(), 5);
  QCOMPARE(rows[1].largura, 1.0);
  QCOMPARE(rows[4].continuo, 25.0);
  QCOMPARE(rows[0].mAltDir.value(), 2.0);
  QVERIFY(!rows[1].mAltDir.has_value());
  QCOMPARE(rows[1].mAltEsq.value(), 1.0);
  QCOMPARE(rows[2].mCont.value(), 2.5);
  // The largest CV over the three CV columns, in rows 1 to 3 only.
  for (int i = 0; i < 3; ++i) QCOMPARE(rows[i].mCv.value(), 25.0);
  QVERIFY(!rows[3].mCv.has_value());

  // NULL reads as 0 in the report's read of the first three rows.
  QCOMPARE(db.selectBestWidths(), (QVector<double>{1.5, 2, 0, 1, 0, 0, 0, 0, 2.5}));

  db.resetBestWidths();
  QVERIFY(!db.selectAll()[0].mAltDir.has_value());
  db.deleteAll();
  QCOMPARE(db.selectAll().size(), 0);
}

void TestDataModule::opensOnFirstUse() {
  TDataModule11 db;
  QVERIFY(!db.connected());
  QCOMPARE(*db.storeLargestCv(), QStringLiteral("Erro: Conexão com o banco de dados não está ativa."));
  db.deleteAll();
  QVERIFY(db.connected());
}

void TestDataModule::largestCvMessages() {
  TDataModule11 db;
  db.deleteAll();
  QCOMPARE(*db.storeLargestCv(), QStringLiteral("Erro: Um ou mais valores são NULL"));
  // N = 2: the update of row 3 changes nothing, the others hold the maximum.
  insertTable(db, 2);
  QVERIFY(!db.storeLargestCv().has_value());
  const QVector<ResultRow> rows = db.selectAll();
  QCOMPARE(rows[0].mCv.value(), 19.0);
  QCOMPARE(rows[1].mCv.value(), 19.0);
}

void TestDataModule::missingTableIsToldInWordsOnce() {
  {
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
    raw.setDatabaseName(DataFolder::databasePath());
    QVERIFY(raw.open());
    QSqlQuery(QStringLiteral("DROP TABLE Dados_Kovantel"), raw);
    raw.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("drop"));
  const QString why = QStringLiteral("o arquivo não tem a tabela de resultados");
  {
    TDataModule11 db;
    try {
      db.deleteAll();
      QFAIL("no error");
    } catch (const DbError &e) {
      QCOMPARE(e.message(), why);
    }
    // Told once: while the store goes on failing, nothing more is said.
    db.insertRow(1, 1, 1, 1, 1, 1);
    QVERIFY(!db.storeLargestCv().has_value());
  }
  {
    TDataModule11 db;
    QCOMPARE(db.storeLargestCv().value_or(QString()), QStringLiteral("Erro: Conexão com o banco de dados não está ativa."));
    // A read opens the connection and tells nothing; the largest CV, failing
    // first, is told in a whole sentence, and the change after it is quiet.
    QVERIFY_THROWS_EXCEPTION(DbError, db.selectAll());
    QCOMPARE(db.storeLargestCv().value_or(QString()),
             QStringLiteral("Os resultados não foram gravados no banco de dados: o arquivo não tem a tabela de "
                            "resultados. A análise, os gráficos, a simulação e o relatório continuam funcionando."));
    db.deleteAll();
  }
  {
    // The start told that the store does not work: nothing is said again.
    TDataModule11 db;
    db.failureAlreadyTold();
    db.deleteAll();
    QVERIFY(!db.storeLargestCv().has_value());
    // Once a change is stored again, the next failure is told again.
    db.close();
    QVERIFY(TDataModule11::prepareStore(DataFolder::databasePath()));
    db.deleteAll();
    db.close();
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
    raw.setDatabaseName(DataFolder::databasePath());
    QVERIFY(raw.open());
    QSqlQuery(QStringLiteral("DROP TABLE Dados_Kovantel"), raw);
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    QVERIFY_THROWS_EXCEPTION(DbError, db.insertRow(1, 1, 1, 1, 1, 1));
  }
}

void TestDataModule::lockedFileFailsAndKeepsTheRows() {
  {
    TDataModule11 db;
    insertTable(db, 3);
  }
  {
    // Another program holds the file's lock (the tests run as root, which
    // writes any file, so a lock stands in for a file that cannot be written).
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other_program"));
    other.setDatabaseName(DataFolder::databasePath());
    QVERIFY(other.open());
    QSqlQuery lock(other);
    QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    TDataModule11 db;
    QElapsedTimer waited;
    waited.start();
    try {
      db.insertRow(4, 2, 0, 0, 0, 0);
      QFAIL("no error");
    } catch (const DbError &e) {
      QCOMPARE(e.message(), QStringLiteral("o arquivo está em uso por outro programa"));
    }
    // Reported at once: waiting for the lock would only freeze the window.
    QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
    // Told once: the next changes fail without a word.
    db.deleteAll();
    QVERIFY(!db.storeLargestCv().has_value());
    QString why;
    QVERIFY(!TDataModule11::prepareStore(DataFolder::databasePath(), &why));
    QCOMPARE(why, QStringLiteral("o arquivo está em uso por outro programa"));
    db.close();
    lock.finish();
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other_program"));
  TDataModule11 writable;
  QCOMPARE(writable.selectAll().size(), 3);
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_data_module.moc"
