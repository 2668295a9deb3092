// The results screen stores one row per width, each in its own transaction.
// Target: 200 single-row transactions take at most twice the time of one
// transaction holding the same 200 rows.

#include "core/analysis/data_module.h"
#include "kov_test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kov;

namespace {

// Takes its own copy, so sorting leaves the caller's samples in run order. The vector must not be
// empty; with the 11 samples main collects, index 5 is the exact middle.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Empties the table before the clock starts, so each run times 200 inserts into an empty table and
// not the deletion. Widths run from 0.25 to 50.
double perRowTransactions(TDataModule11 &db) {
  db.deleteAll();
  QElapsedTimer t;
  t.start();
  for (int k = 1; k <= 200; ++k) db.insertRow(k, k * 0.25, 10, 11, 12, 3);
  return t.nsecsElapsed() / 1e6;
}

double oneTransaction() {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("batch"));
  db.setDatabaseName(DataFolder::databasePath());
  db.open();
  double ms = 0;
  {
    // The query lives in an inner block because it must be destroyed before its connection is
    // removed below.
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("DELETE FROM Dados_Kovantel"));
    QElapsedTimer t;
    t.start();
    db.transaction();
    // The same statement handling as one stored row: text set, prepared, bound by name.
    for (int k = 1; k <= 200; ++k) {
      q.clear();
      q.prepare(QStringLiteral("INSERT INTO Dados_Kovantel (Coletor, Largura, Alt_Dir, Alt_Esq, Continuo, Peso)\n"
                               "VALUES (:pcol, :plar, :pdir, :pesq, :pcont, :ppeso)"));
      q.bindValue(QStringLiteral(":pcol"), double(k));
      q.bindValue(QStringLiteral(":plar"), k * 0.25);
      q.bindValue(QStringLiteral(":pdir"), 10.0);
      q.bindValue(QStringLiteral(":pesq"), 11.0);
      q.bindValue(QStringLiteral(":pcont"), 12.0);
      q.bindValue(QStringLiteral(":ppeso"), 3.0);
      q.exec();
    }
    db.commit();
    ms = t.nsecsElapsed() / 1e6;
  }
  db.close();
  // Drops the last handle to the connection; removeDatabase expects no open use of the name, which
  // the next run adds again.
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("batch"));
  return ms;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  test::TempDataFolder folder;
  TDataModule11::prepareStore(DataFolder::databasePath());
  std::vector<double> perRow, batch;
  {
    // This scope ends the module's life before oneTransaction asks for exclusive locking on the
    // same file.
    TDataModule11 db;
    for (int i = 0; i < 11; ++i) perRow.push_back(perRowTransactions(db));
  }
  for (int i = 0; i < 11; ++i) batch.push_back(oneTransaction());
  const double a = median(perRow), b = median(batch);
  // Above 1 means single-row transactions cost more: 6 ms against 4 ms gives 1.50, which meets the
  // target.
  const double ratio = a / b;
  std::printf("200 single-row transactions: %.2f ms median\n", a);
  std::printf("one transaction of 200 rows: %.2f ms median\n", b);
  std::printf("ratio %.2f (target <= 2.00): %s\n", ratio, ratio <= 2.0 ? "met" : "MISSED");
  return ratio <= 2.0 ? 0 : 1;
}
