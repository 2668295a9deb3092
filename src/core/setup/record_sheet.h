#pragma once
// The record sheet of a field test ("Ficha do ensaio"): what was tested and
// how, typed by the user beside the setup. Every entry is optional and kept
// as typed; the numbers among them are checked with the program's number
// rules before they are taken.

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace kov {

struct RecordSheet {
  QString spreader;            // Edit_Distribuidor
  QString product;             // Edit_Produto
  bool nitrogenBased = false;  // Switch_Nitrogenado
  QString rate;                // Edit_Dose: the rate set on the spreader, kg/ha
  QString intendedWidth;       // Edit_LarguraPretendida: m
  QString speed;               // Edit_Velocidade: km/h
  QString settings;            // Edit_Regulagem: discs, vanes, gate, PTO
  QString wind;                // Edit_Vento
  QString place;               // Edit_Local
  QString testDate;            // Edit_DataEnsaio: empty for the day the test was saved
  QString operatorName;        // Edit_Responsavel
  QString trayLength;          // Edit_ComprimentoCol: along the driving direction, cm

  bool isEmpty() const;
  friend bool operator==(const RecordSheet &a, const RecordSheet &b);
  friend bool operator!=(const RecordSheet &a, const RecordSheet &b) { return !(a == b); }
};

// The numbers of the sheet: the text read with either decimal mark, finite
// and above 0; nothing for an empty or refused text.
enum class SheetNumber { Rate, IntendedWidth, Speed, TrayLength };
std::optional<double> sheetNumber(SheetNumber which, const QString &text);
// The notice for a text that is not such a number; empty for a good or an
// empty one.
QString sheetNumberNotice(SheetNumber which, const QString &text);

// The date of the test: typed in the locale's short form (with a four-digit
// year) or as yyyy-mm-dd; an empty text is `saved`. An invalid date for a
// text that is not a date.
QDate sheetDate(const QString &text, const QDate &saved);
QString sheetDateNotice(const QString &text);
// The locale's short date form with a four-digit year: how a date is shown.
QString sheetDateText(const QDate &date);

// Why the sheet cannot be kept in a test file (a number or the date that is
// not one), empty when it can.
QString sheetProblem(const RecordSheet &sheet);

// The CV limit the sheet suggests (New Zealand's spreader scheme): 15 % for a
// nitrogen-based product, 25 % otherwise; nothing while the sheet is empty.
std::optional<int> suggestedCvLimit(const RecordSheet &sheet);

// A text read from a test file without the byte-order marks (U+FEFF) it may
// begin with: Qt's JSON reader drops one there most of the time, so a text
// is kept as it reads back after it is saved again.
QString withoutLeadingMarks(QString text);

// The sheet as the test file holds it, and back; a missing member is empty.
// The file holds the date as yyyy-mm-dd (any other text refuses it), shown
// in the locale's form.
// Nothing for a member of the wrong kind, named in `damaged`
// ("recordSheet.rateKgHa"): the file is refused as a whole.
QJsonObject recordSheetJson(const RecordSheet &sheet);
std::optional<RecordSheet> recordSheetFromJson(const QJsonObject &json, QString *damaged = nullptr);

}  // namespace kov
