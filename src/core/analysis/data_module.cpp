#include "core/analysis/data_module.h"

#include "core/app/data_folder.h"
#include "core/app/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>
#include <cmath>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::analysis)
};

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

// What went wrong, in the user's words: never the engine's own text. The
// driver gives SQLite's result code; its low byte is the primary code.
QString causeOf(const QSqlError &e) {
  bool numeric = false;
  const int code = e.nativeErrorCode().toInt(&numeric) & 0xff;
  if (!numeric) return Texts::tr("erro desconhecido do banco de dados");
  switch (code) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
      return Texts::tr("o arquivo está em uso por outro programa");
    case 8:   // SQLITE_READONLY
      return Texts::tr("o arquivo ou a sua pasta está somente para leitura");
    case 13:  // SQLITE_FULL
      return Texts::tr("o disco está cheio");
    case 14:  // SQLITE_CANTOPEN
      return Texts::tr("o arquivo não pôde ser aberto");
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
      return Texts::tr("o arquivo está danificado ou não é um banco de dados do Kovantel");
    case 10:  // SQLITE_IOERR
      return Texts::tr("houve um erro de leitura ou gravação no disco");
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
      return Texts::tr("não há permissão para usar o arquivo");
    case 1:   // SQLITE_ERROR: a statement the file cannot run
      if (e.databaseText().contains(QLatin1String("no such table")))
        return Texts::tr("o arquivo não tem a tabela de resultados");
      break;
    default:
      break;
  }
  return Texts::tr("o banco de dados recusou a operação (código %1)").arg(code);
}

// A statement that failed: its error holds why, in the user's words.
DbError storeFailure(const QSqlError &e) { return DbError(causeOf(e)); }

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
  QSqlError failure;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // A file another program holds is reported at once, not after the
    // driver's five seconds of a frozen start.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (db.open()) {
      QSqlQuery q(db);
      // The table, and a write begun and undone: a file that can be read but
      // not written (read-only, held by another program) fails here.
      if (!q.exec(kCreateTable) || !q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        failure = q.lastError();
      else
        q.exec(QStringLiteral("ROLLBACK"));
      q.finish();
      db.close();
    } else {
      failure = db.lastError();
    }
  }
  QSqlDatabase::removeDatabase(name);
  if (failure.type() == QSqlError::NoError) return true;
  if (error) *error = causeOf(failure);
  return false;
}

QString TDataModule11::notStoredMessage(const QString &why) {
  return tr("Os resultados não foram gravados no banco de dados: %1. A análise, os gráficos, a "
            "simulação e o relatório continuam funcionando.")
      .arg(why);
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
  if (!m_db.isValid()) m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
  m_db.setDatabaseName(DataFolder::databasePath());
  // No wait for a lock: the program keeps the file locked for its whole run,
  // so a lock held by another program does not go away while the window
  // freezes; the statement fails at once with the engine's "database is locked".
  m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
  if (!m_db.open()) throw storeFailure(m_db.lastError());
  // Every changing statement is its own transaction; WAL with NORMAL sync keeps
  // the per-row commits of the results table cheap and still crash-safe. The
  // program is the file's only user, so it keeps the lock for the whole run.
  QSqlQuery pragma(m_db);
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
  q.finish();
  // The same text again (one insert per row) reuses the prepared statement.
  if (m_prepared && sql == m_preparedSql) return;
  q.clear();
  m_prepared = false;
  m_preparedSql = sql;
  if (!q.prepare(sql)) throw storeFailure(q.lastError());
  m_prepared = true;
}

void TDataModule11::inTransaction(const std::function<void(QSqlQuery &)> &body) {
  QSqlDatabase &db = connection();
  if (!db.transaction()) throw storeFailure(db.lastError());
  try {
    body(query());
    query().finish();
    if (!db.commit()) throw storeFailure(db.lastError());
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
    if (!q.exec()) throw storeFailure(q.lastError());
  });
}

void TDataModule11::failureAlreadyTold() { m_failureTold = true; }

void TDataModule11::storing(const std::function<void()> &change) {
  try {
    change();
  } catch (const DbError &) {
    if (m_failureTold) return;
    m_failureTold = true;
    throw;
  }
  m_failureTold = false;
}

void TDataModule11::deleteAll() {
  storing([this] { runChange(kDelete, {}); });
}

void TDataModule11::insertRow(double coletor, double largura, double altDir, double altEsq,
                              double continuo, double peso) {
  storing([&] {
    runChange(kInsert, {{QStringLiteral(":pcol"), coletor},
                        {QStringLiteral(":plar"), largura},
                        {QStringLiteral(":pdir"), altDir},
                        {QStringLiteral(":pesq"), altEsq},
                        {QStringLiteral(":pcont"), continuo},
                        {QStringLiteral(":ppeso"), peso}});
  });
}

void TDataModule11::replaceRows(const QVector<ResultRow> &rows) {
  storing([&] { inTransaction([&](QSqlQuery &q) {
    prepare(kDelete);
    if (!q.exec()) throw storeFailure(q.lastError());
    prepare(kInsert);
    for (const ResultRow &row : rows) {
      q.bindValue(QStringLiteral(":pcol"), row.coletor);
      q.bindValue(QStringLiteral(":plar"), row.largura);
      q.bindValue(QStringLiteral(":pdir"), row.altDir);
      q.bindValue(QStringLiteral(":pesq"), row.altEsq);
      q.bindValue(QStringLiteral(":pcont"), row.continuo);
      q.bindValue(QStringLiteral(":ppeso"), row.peso);
      if (!q.exec()) throw storeFailure(q.lastError());
    }
  }); });
}

void TDataModule11::resetBestWidths() {
  storing([this] { runChange(kResetBest, {}); });
}

void TDataModule11::setBestWidth(Pattern pattern, int rank, double width) {
  QString column, param;
  switch (pattern) {
    case Pattern::AltDireito: column = QStringLiteral("M_Alt_Dir"); param = QStringLiteral(":pMAD"); break;
    case Pattern::AltEsquerdo: column = QStringLiteral("M_Alt_Esq"); param = QStringLiteral(":pMAE"); break;
    case Pattern::Continuo: column = QStringLiteral("M_Cont"); param = QStringLiteral(":pMC"); break;
  }
  const QString sql = QStringLiteral("UPDATE Dados_Kovantel SET %1 = %2 WHERE Coletor = %3")
                          .arg(column, param)
                          .arg(rank);
  storing([&] { runChange(sql, {{param, width}}); });
}

QVector<ResultRow> TDataModule11::selectAll() {
  prepare(kSelectAll);
  QSqlQuery &q = query();
  if (!q.exec()) throw storeFailure(q.lastError());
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
    if (!q.exec()) throw storeFailure(q.lastError());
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
  m_prepared = false;
  // While a failure the user was told of goes on, its consequences are not told again.
  const auto told = [this](const QString &message) -> std::optional<QString> {
    if (m_failureTold) return std::nullopt;
    return message;
  };
  const auto failed = [this](const DbError &e) -> std::optional<QString> {
    if (m_failureTold) return std::nullopt;
    m_failureTold = true;
    return notStoredMessage(e.message());
  };
  if (!connected()) return told(tr("Erro: Conexão com o banco de dados não está ativa."));
  QSqlDatabase &db = m_db;
  if (!db.transaction()) return failed(storeFailure(db.lastError()));
  QSqlQuery &q = query();
  m_preparedSql = kMaxCv;
  if (!q.exec(kMaxCv) || !q.next()) {
    const DbError error = storeFailure(q.lastError());
    q.finish();
    db.rollback();
    return failed(error);
  }
  const QVariant maxDir = q.value(QStringLiteral("MaxAltDir"));
  const QVariant maxEsq = q.value(QStringLiteral("MaxAltEsq"));
  const QVariant maxCont = q.value(QStringLiteral("MaxContinuo"));
  q.finish();
  if (maxDir.isNull() || maxEsq.isNull() || maxCont.isNull()) {
    db.rollback();
    return told(tr("Erro: Um ou mais valores são NULL"));
  }
  double v = maxDir.toDouble();
  if (maxEsq.toDouble() > v) v = maxEsq.toDouble();
  if (maxCont.toDouble() > v) v = maxCont.toDouble();
  try {
    prepare(kSetMaxCv);
    q.bindValue(QStringLiteral(":pMaxValue"), v);
    if (!q.exec()) throw storeFailure(q.lastError());
    q.finish();
    if (!db.commit()) throw storeFailure(db.lastError());
  } catch (const DbError &e) {
    q.finish();
    db.rollback();
    return failed(e);
  }
  m_failureTold = false;
  return std::nullopt;
}

}  // namespace kov
