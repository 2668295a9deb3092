/*
 * Keeps the results table Dados_Kovantel in an SQLite file through one lazily opened connection
 * and one reused query. connection() opens the file on first need, query() creates the query on
 * it, and prepare() loads a statement into that query unless it is already there. Changes to rows
 * go through inTransaction(), which commits, or rolls back and rethrows, except in
 * storeLargestCv(), which manages its own transaction and returns its errors as text. Rows must be
 * inserted before best widths or the largest CV are set, since those are UPDATEs matched on
 * Coletor.
 */
#include "core/analysis/data_module.h"

#include "core/app/data_folder.h"
#include "core/app/errors.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <cmath>

namespace kov {

namespace {

const QString kCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS Dados_Kovantel (Coletor REAL, Largura REAL, Alt_Dir REAL, "
    "Alt_Esq REAL, Continuo REAL, Peso REAL, M_Alt_Esq REAL, M_Alt_DIR REAL, M_Cont REAL, "
    "M_CV REAL)");

const QString kDelete = QStringLiteral("DELETE FROM Dados_Kovantel");
const QString kInsert = QStringLiteral(
    "INSERT INTO Dados_Kovantel (Coletor, Largura, Alt_Dir, Alt_Esq, Continuo, Peso)\n"
    "VALUES (:pcol, :plar, :pdir, :pesq, :pcont, :ppeso)");
// M_CV is left alone here; only kSetMaxCv gives it a value.
const QString kResetBest =
    QStringLiteral("UPDATE Dados_Kovantel SET M_Alt_Dir = NULL, M_Alt_Esq = NULL, M_Cont = NULL");
const QString kMaxCv = QStringLiteral(
    "SELECT MAX(Alt_DIR) AS MaxAltDir, MAX(Alt_ESQ) AS MaxAltEsq, MAX(Continuo) AS MaxContinuo "
    "FROM Dados_Kovantel");
const QString kSetMaxCv =
    QStringLiteral("UPDATE Dados_Kovantel SET M_CV = :pMaxValue WHERE Coletor IN (1, 2, 3)");
const QString kSelectAll = QStringLiteral("SELECT * FROM Dados_Kovantel");
const QString kSelectBest = QStringLiteral("SELECT M_Alt_Esq, M_Alt_Dir, M_Cont FROM Dados_Kovantel LIMIT 3");

// NULL means that no value was stored, so it stays distinct from 0.
std::optional<double> optionalDouble(const QVariant &v) {
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

// SQLite stores a NaN CV (a window of zeros) as NULL; it reads back as NaN.
double cvValue(const QVariant &v) { return v.isNull() ? std::nan("") : v.toDouble(); }

QString errorText(const QSqlError &e) {
  // The driver's own text ("no such table: Dados_Kovantel", ...).
  const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  return text.isEmpty() ? e.driverText() : text;
}

}  // namespace

TDataModule11::TDataModule11(QObject *parent) : QObject(parent) {
  setObjectName(QStringLiteral("DataModule11"));
  // Qt keeps connections in a registry by name, and adding a name twice replaces the earlier one,
  // so each instance takes a unique name.
  m_connectionName = QStringLiteral("FDConnection1-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TDataModule11::~TDataModule11() {
  close();
  // Qt expects no QSqlDatabase copy or query to be left on a connection when it is removed, so the
  // member handle is dropped first.
  m_db = QSqlDatabase();
  QSqlDatabase::removeDatabase(m_connectionName);
}

bool TDataModule11::prepareStore(const QString &path, QString *error) {
  const QString name = QStringLiteral("Kovantel-prepare");
  bool ok = false;
  {
    // The inner block destroys the query and the handle before removeDatabase() runs on their
    // name.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      ok = q.exec(kCreateTable);
      if (!ok && error) *error = errorText(q.lastError());
      db.close();
    } else if (error) {
      *error = errorText(db.lastError());
    }
  }
  QSqlDatabase::removeDatabase(name);
  return ok;
}

bool TDataModule11::connected() const { return m_db.isValid() && m_db.isOpen(); }

void TDataModule11::close() {
  // The query goes before its connection closes, and the flag with it, as a new query has no
  // statement prepared.
  m_query.reset();
  m_prepared = false;
  if (m_db.isValid()) m_db.close();
}

QSqlDatabase &TDataModule11::connection() {
  if (connected()) return m_db;
  // After close() the handle is still valid but not open, so it is reopened under the same name
  // rather than added again.
  if (!m_db.isValid()) m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
  m_db.setDatabaseName(DataFolder::databasePath());
  // No wait for a lock: the program keeps the file locked for its whole run,
  // so a lock held by another program does not go away while the window
  // freezes; the statement fails at once with the engine's "database is locked".
  m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
  if (!m_db.open()) throw DbError(errorText(m_db.lastError()));
  // Every changing statement is its own transaction; WAL with NORMAL sync keeps
  // the per-row commits of the results table cheap and still crash-safe. The
  // program is the file's only user, so it keeps the lock for the whole run.
  QSqlQuery pragma(m_db);
  // Exclusive locking is set before WAL: entering WAL that way lets SQLite keep the WAL index in
  // process memory instead of a shared memory file.
  pragma.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
  pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
  return m_db;
}

QSqlQuery &TDataModule11::query() {
  QSqlDatabase &db = connection();
  if (!m_query) m_query = std::make_unique<QSqlQuery>(db);
  return *m_query;
}

void TDataModule11::prepare(const QString &sql) {
  QSqlQuery &q = query();
  // Ends the previous run but keeps its statement, so new values can be bound and executed.
  q.finish();
  // The same text again (one insert per row) reuses the prepared statement.
  if (m_prepared && sql == m_preparedSql) return;
  q.clear();
  // Stays false if preparing fails, so the same text is prepared anew next time instead of being
  // taken as ready.
  m_prepared = false;
  m_preparedSql = sql;
  if (!q.prepare(sql)) throw DbError(errorText(q.lastError()));
  m_prepared = true;
}

void TDataModule11::inTransaction(const std::function<void(QSqlQuery &)> &body) {
  QSqlDatabase &db = connection();
  if (!db.transaction()) throw DbError(errorText(db.lastError()));
  try {
    // The body gets the same query object that prepare() works on, so what it prepares is what it
    // binds and runs through its argument.
    body(query());
    query().finish();
    if (!db.commit()) throw DbError(errorText(db.lastError()));
  } catch (...) {
    if (m_query) m_query->finish();
    db.rollback();
    throw;
  }
}

void TDataModule11::runChange(const QString &sql, const QVector<QPair<QString, double>> &params) {
  inTransaction([&](QSqlQuery &q) {
    prepare(sql);
    for (const auto &p : params) q.bindValue(p.first, p.second);
    if (!q.exec()) throw DbError(errorText(q.lastError()));
  });
}

void TDataModule11::deleteAll() { runChange(kDelete, {}); }

void TDataModule11::insertRow(double coletor, double largura, double altDir, double altEsq,
                              double continuo, double peso) {
  runChange(kInsert, {{QStringLiteral(":pcol"), coletor},
                      {QStringLiteral(":plar"), largura},
                      {QStringLiteral(":pdir"), altDir},
                      {QStringLiteral(":pesq"), altEsq},
                      {QStringLiteral(":pcont"), continuo},
                      {QStringLiteral(":ppeso"), peso}});
}

void TDataModule11::replaceRows(const QVector<ResultRow> &rows) {
  // The delete and the inserts share one transaction, so a failing row brings the old table back.
  // Only six columns are written: mAltDir, mAltEsq, mCont and mCv of the rows are ignored, and
  // their columns start as NULL.
  inTransaction([&](QSqlQuery &q) {
    prepare(kDelete);
    if (!q.exec()) throw DbError(errorText(q.lastError()));
    prepare(kInsert);
    for (const ResultRow &row : rows) {
      q.bindValue(QStringLiteral(":pcol"), row.coletor);
      q.bindValue(QStringLiteral(":plar"), row.largura);
      q.bindValue(QStringLiteral(":pdir"), row.altDir);
      q.bindValue(QStringLiteral(":pesq"), row.altEsq);
      q.bindValue(QStringLiteral(":pcont"), row.continuo);
      q.bindValue(QStringLiteral(":ppeso"), row.peso);
      if (!q.exec()) throw DbError(errorText(q.lastError()));
    }
  });
}

void TDataModule11::resetBestWidths() { runChange(kResetBest, {}); }

void TDataModule11::setBestWidth(Pattern pattern, int rank, double width) {
  QString column, param;
  switch (pattern) {
    case Pattern::AltDireito: column = QStringLiteral("M_Alt_Dir"); param = QStringLiteral(":pMAD"); break;
    case Pattern::AltEsquerdo: column = QStringLiteral("M_Alt_Esq"); param = QStringLiteral(":pMAE"); break;
    case Pattern::Continuo: column = QStringLiteral("M_Cont"); param = QStringLiteral(":pMC"); break;
  }
  // The two-text arg() fills %1 and %2 together, then the rank takes %3: AltEsquerdo with rank 2
  // gives "SET M_Alt_Esq = :pMAE WHERE Coletor = 2". If no row has that Coletor, nothing changes
  // and no error is raised.
  const QString sql = QStringLiteral("UPDATE Dados_Kovantel SET %1 = %2 WHERE Coletor = %3")
                          .arg(column, param)
                          .arg(rank);
  runChange(sql, {{param, width}});
}

QVector<ResultRow> TDataModule11::selectAll() {
  prepare(kSelectAll);
  QSqlQuery &q = query();
  if (!q.exec()) throw DbError(errorText(q.lastError()));
  // Columns are found by name, which QSqlRecord compares without regard to case, so their order in
  // the table does not matter.
  const QSqlRecord rec = q.record();
  const auto col = [&rec](const char *name) { return rec.indexOf(QLatin1String(name)); };
  const int iCol = col("Coletor"), iLar = col("Largura"), iDir = col("Alt_Dir"), iEsq = col("Alt_Esq"),
            iCont = col("Continuo"), iPeso = col("Peso"), iMDir = col("M_Alt_Dir"),
            iMEsq = col("M_Alt_Esq"), iMCont = col("M_Cont"), iMCv = col("M_CV");
  QVector<ResultRow> rows;
  while (q.next()) {
    ResultRow r;
    r.coletor = q.value(iCol).toDouble();
    r.largura = q.value(iLar).toDouble();
    r.altDir = cvValue(q.value(iDir));
    r.altEsq = cvValue(q.value(iEsq));
    r.continuo = cvValue(q.value(iCont));
    r.peso = q.value(iPeso).toDouble();
    r.mAltDir = optionalDouble(q.value(iMDir));
    r.mAltEsq = optionalDouble(q.value(iMEsq));
    r.mCont = optionalDouble(q.value(iMCont));
    r.mCv = optionalDouble(q.value(iMCv));
    rows.append(r);
  }
  q.finish();
  return rows;
}

QVector<double> TDataModule11::selectBestWidths() {
  QVector<double> values;
  inTransaction([&](QSqlQuery &q) {
    prepare(kSelectBest);
    if (!q.exec()) throw DbError(errorText(q.lastError()));
    // Values come row by row as M_Alt_Esq, M_Alt_Dir, M_Cont, which is not the kPatterns order.
    // Three rows give nine values, fewer rows a shorter list.
    while (q.next() && values.size() < 9)
      for (int i = 0; i < 3; ++i) values.append(q.value(i).isNull() ? 0.0 : q.value(i).toDouble());
  });
  return values;
}

std::optional<QString> TDataModule11::storeLargestCv() {
  // The query is closed and its field list cleared before the largest-CV query.
  if (m_query) {
    m_query->finish();
    m_query->clear();
  }
  // Running kMaxCv directly replaces the prepared statement, so prepare(kSetMaxCv) must not take
  // an old one as still loaded.
  m_prepared = false;
  if (!connected()) return QStringLiteral("Erro: Conexão com o banco de dados não está ativa.");
  QSqlDatabase &db = m_db;
  if (!db.transaction()) return QStringLiteral("Erro: ") + errorText(db.lastError());
  QSqlQuery &q = query();
  m_preparedSql = kMaxCv;
  // An aggregate without GROUP BY returns one row even from an empty table, holding NULLs, which
  // the check below reports.
  if (!q.exec(kMaxCv) || !q.next()) {
    const QString error = errorText(q.lastError());
    q.finish();
    db.rollback();
    return QStringLiteral("Erro ao abrir a consulta: ") + error;
  }
  // The values are copied out before finish(), after which the query no longer has a current row.
  const QVariant maxDir = q.value(QStringLiteral("MaxAltDir"));
  const QVariant maxEsq = q.value(QStringLiteral("MaxAltEsq"));
  const QVariant maxCont = q.value(QStringLiteral("MaxContinuo"));
  q.finish();
  if (maxDir.isNull() || maxEsq.isNull() || maxCont.isNull()) {
    db.rollback();
    return QStringLiteral("Erro: Um ou mais valores são NULL");
  }
  double v = maxDir.toDouble();
  if (maxEsq.toDouble() > v) v = maxEsq.toDouble();
  if (maxCont.toDouble() > v) v = maxCont.toDouble();
  try {
    prepare(kSetMaxCv);
    q.bindValue(QStringLiteral(":pMaxValue"), v);
    if (!q.exec()) throw DbError(errorText(q.lastError()));
    q.finish();
    if (!db.commit()) throw DbError(errorText(db.lastError()));
  } catch (const DbError &e) {
    q.finish();
    db.rollback();
    return QStringLiteral("Erro: ") + e.message();
  }
  return std::nullopt;
}

}  // namespace kov
