#pragma once
// DataModule11: the results database. One connection to the SQLite file of the
// data folder, opened on first use, and one statement object that runs every
// statement of the program. Each changing statement runs in its own
// transaction and is rolled back when it fails.
//
// The database is a store: nothing the program shows is read back from it.
// A failure is told once, in the user's words (what was not stored, why, and
// that the rest goes on); while the store goes on failing, the changes fail
// quietly, until one is stored again.

#include "core/analysis/result_types.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

namespace kov {

class TDataModule11 : public QObject {
  Q_OBJECT
 public:
  explicit TDataModule11(QObject *parent = nullptr);
  ~TDataModule11() override;

  // Creates the database file and the table when they are missing, and makes
  // sure the file takes writes. Run at start-up on a connection of its own; a
  // file that exists but cannot be opened is left alone. On failure `error`
  // gets why, in the user's words ("o arquivo está em uso por outro programa").
  static bool prepareStore(const QString &path, QString *error = nullptr);

  // The user was told that the store does not work (the start said so): its
  // failures stay quiet until a change is stored again.
  void failureAlreadyTold();

  // What the user is told when the results were not stored, `why` being a
  // DbError's text: what failed, why, and that the rest goes on.
  static QString notStoredMessage(const QString &why);

  // Whether FDConnection1 is open (it opens on the first statement).
  bool connected() const;
  // Closes the connection (tests, or before the file is replaced).
  void close();

  // The changes below throw DbError, whose text says why in the user's words
  // ("o disco está cheio"), on the failure that is to be told.
  // Empties the table ("DELETE FROM Dados_Kovantel").
  void deleteAll();
  // The row insert: one row, in its own transaction. Throws DbError.
  void insertRow(double coletor, double largura, double altDir, double altEsq, double continuo,
                 double peso);
  // The rows of the current test: the table emptied and these rows inserted
  // in order, all in one transaction, so computing the results again never
  // adds a second set and a failure leaves the table as it was. Throws DbError.
  void replaceRows(const QVector<ResultRow> &rows);
  // The best-width reset: the best-width columns back to NULL. Throws DbError.
  void resetBestWidths();
  // The best-width update: best width number `rank` (1..3) of a pattern.
  // Throws DbError.
  void setBestWidth(Pattern pattern, int rank, double width);
  // The chart read: every row in table order. Throws DbError.
  QVector<ResultRow> selectAll();
  // The report's read: the first three rows' best widths, M_Alt_Esq, M_Alt_Dir, M_Cont per row,
  // in one transaction; NULL reads as 0. Throws DbError.
  QVector<double> selectBestWidths();

  // The largest-CV query and update, as the results screen stores the largest CV. Returns the message
  // to show, or nothing on success or on a failure already told; never throws.
  std::optional<QString> storeLargestCv();

 private:
  QSqlDatabase &connection();  // opens on first use; throws DbError
  QSqlQuery &query();
  // Runs `body` on the statement object inside one transaction: committed when
  // it returns, rolled back (and the error passed on) when it throws.
  void inTransaction(const std::function<void(QSqlQuery &)> &body);
  void runChange(const QString &sql, const QVector<QPair<QString, double>> &params);
  // Runs one change under the rule of telling a failure once.
  void storing(const std::function<void()> &change);
  void prepare(const QString &sql);

  QString m_connectionName;
  QSqlDatabase m_db;
  std::unique_ptr<QSqlQuery> m_query;  // FDQuery1
  QString m_preparedSql;  // the statement the query holds prepared
  bool m_prepared = false;
  bool m_failureTold = false;  // a failure was told and no change was stored since
};

}  // namespace kov
