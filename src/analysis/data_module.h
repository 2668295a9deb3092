#pragma once
// DataModule11: the results database. One connection to the SQLite file of the
// data folder, opened on first use, and one statement object that runs every
// statement of the program. Each changing statement runs in its own
// transaction and is rolled back when it fails.

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

namespace kov {

// One row of Dados_Kovantel as read back; NULL columns are empty optionals.
struct ResultRow {
  double coletor = 0, largura = 0, altDir = 0, altEsq = 0, continuo = 0, peso = 0;
  std::optional<double> mAltDir, mAltEsq, mCont, mCv;
};

enum class Pattern { AltDireito, AltEsquerdo, Continuo };

class TDataModule11 : public QObject {
  Q_OBJECT
 public:
  explicit TDataModule11(QObject *parent = nullptr);
  ~TDataModule11() override;

  // Creates the database file and the table when they are missing. Run at
  // start-up on a connection of its own; a file that exists but cannot be
  // opened is left alone (the statements then report its error).
  static bool prepareStore(const QString &path, QString *error = nullptr);

  // Whether FDConnection1 is open (it opens on the first statement).
  bool connected() const;
  // Closes the connection (tests, or before the file is replaced).
  void close();
  // SQLite connection options for later openings (tests open read-only).
  static void setConnectOptions(const QString &options);

  // 1 and 2: "DELETE FROM Dados_Kovantel". Throws DbError.
  void deleteAll();
  // 3: one row, in its own transaction. Throws DbError.
  void insertRow(double coletor, double largura, double altDir, double altEsq, double continuo,
                 double peso);
  // 4: the best-width columns back to NULL. Throws DbError.
  void resetBestWidths();
  // 5, 6, 7: best width number `rank` (1..3) of a pattern. Throws DbError.
  void setBestWidth(Pattern pattern, int rank, double width);
  // 10, 11: every row in table order. Throws DbError.
  QVector<ResultRow> selectAll();
  // 12: the first three rows' best widths, M_Alt_Esq, M_Alt_Dir, M_Cont per row,
  // in one transaction; NULL reads as 0. Throws DbError.
  QVector<double> selectBestWidths();

  // 8 and 9, as the results screen stores the largest CV. Returns the message
  // to show, or nothing on success; never throws.
  std::optional<QString> storeLargestCv();

  // The text of the last statement run (as written, both lines for statement 3).
  QString lastStatement() const { return m_lastStatement; }

 private:
  QSqlDatabase &connection();  // opens on first use; throws DbError
  QSqlQuery &query();
  // Runs `body` on the statement object inside one transaction: committed when
  // it returns, rolled back (and the error passed on) when it throws.
  void inTransaction(const std::function<void(QSqlQuery &)> &body);
  void runChange(const QString &sql, const QVector<QPair<QString, double>> &params);
  void prepare(const QString &sql);

  QString m_connectionName;
  QSqlDatabase m_db;
  std::unique_ptr<QSqlQuery> m_query;  // FDQuery1
  QString m_lastStatement;
  bool m_prepared = false;
};

}  // namespace kov
