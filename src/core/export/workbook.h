#pragma once
// The workbook (.xlsx) of a whole test, and the plain one-sheet workbook of a
// table (the batch's summary). A spreadsheet reads a workbook's numbers and
// accents the same whatever its language settings, which a CSV file's
// separator and encoding do not.
//
// Numbers are written as numbers, with the decimals the program shows them
// with as the cell's number format; the first row of every sheet holds the
// titles and stays in view. The file is written whole or not at all.

#include "core/analysis/analysis.h"
#include "core/setup/test_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <optional>

namespace kov {

// The workbook of a test, sheets "Ensaio" (the setup and the record sheet),
// "Massas", "Resultados", "Larguras", "Perfil" and, when the record sheet
// gives the tray's length, "Doses". `file` is the test as the document holds
// it (its `saved` date stands for an empty test date), `analysis` its current
// results, `testPath` the test's file, if any: the workbook's title is the
// test's name or, without one, that file's name. Nothing, with the reason in
// `reason`, when the workbook could not be made (no room for its temporary
// files).
std::optional<QByteArray> testWorkbook(const TestFile &file, const Analysis &analysis, const QString &testPath,
                                       QString *reason = nullptr);

// Writes the workbook of the test at `path`, replacing an old file only once
// the new one is complete. The message for the user when it could not be
// made or written ("Não foi possível gravar o arquivo …"); nothing else is
// left behind then.
std::optional<QString> writeWorkbook(const QString &path, const TestFile &file, const Analysis &analysis,
                                     const QString &testPath = QString());

// One cell of a table: a number, shown with `decimals` decimals (-1: as
// short as it goes), or else the text (empty: a blank cell).
struct SheetCell {
  QString text;
  std::optional<double> number;
  int decimals = -1;
};

// A workbook of one table, its rows written as they come: the memory used
// does not grow with the number of rows.
class TableWorkbook {
 public:
  TableWorkbook(const QString &sheetName, const QStringList &titles, const QString &title);
  ~TableWorkbook();
  TableWorkbook(const TableWorkbook &) = delete;
  TableWorkbook &operator=(const TableWorkbook &) = delete;

  void addRow(const QVector<SheetCell> &cells);
  // The workbook's bytes; nothing, with the reason, when it could not be
  // made. Ends the workbook: no row is taken after it.
  std::optional<QByteArray> finish(QString *reason = nullptr);

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace kov
