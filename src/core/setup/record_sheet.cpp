/*
 * Checks, compares and stores the texts of a record sheet. The table kTexts ties each text member
 * to its JSON key, and comparison, emptiness, writing and reading all run over it; nitrogenBased
 * is no text and is handled separately in each. Numbers are judged by sheetNumber and dates by
 * sheetDate, and both the notices and sheetProblem build on these two. A date is typed in the
 * locale's form, stored in ISO form and turned back into the locale's form on reading.
 */
#include "core/setup/record_sheet.h"

#include "core/app/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::core::setup)
};

// Each number as its notice names it.
const char *const kNumberNames[] = {QT_TRANSLATE_NOOP("kov::core::setup", "a dose regulada em kg/ha"),
                                    QT_TRANSLATE_NOOP("kov::core::setup", "a largura pretendida em metros"),
                                    QT_TRANSLATE_NOOP("kov::core::setup", "a velocidade em km/h"),
                                    QT_TRANSLATE_NOOP("kov::core::setup", "o comprimento do coletor em cm")};

// The members of the test file's "recordSheet" object, in the sheet's order.
const struct {
  // The member's name in the file. If it is changed, files written under the old name read back
  // with this text empty, since a missing member is not an error.
  const char *key;
  QString RecordSheet::*text;
} kTexts[] = {{"spreader", &RecordSheet::spreader},         {"product", &RecordSheet::product},
              {"rateKgHa", &RecordSheet::rate},             {"intendedWidth", &RecordSheet::intendedWidth},
              {"speed", &RecordSheet::speed},               {"settings", &RecordSheet::settings},
              {"wind", &RecordSheet::wind},                 {"place", &RecordSheet::place},
              {"testDate", &RecordSheet::testDate},         {"operator", &RecordSheet::operatorName},
              {"trayLength", &RecordSheet::trayLength}};

}  // namespace

// Compares with a default sheet, so nitrogenBased alone makes a sheet not empty, and so does a
// text of blanks.
bool RecordSheet::isEmpty() const { return *this == RecordSheet(); }

bool operator==(const RecordSheet &a, const RecordSheet &b) {
  if (a.nitrogenBased != b.nitrogenBased) return false;
  for (const auto &member : kTexts)
    if (a.*member.text != b.*member.text) return false;
  return true;
}

// The kind of number is not used, as one rule holds for all four: "0", "-2" and an infinite value
// give nothing.
std::optional<double> sheetNumber(SheetNumber, const QString &text) {
  const std::optional<double> value = parseDecimalField(text.trimmed());
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return value;
}

QString sheetNumberNotice(SheetNumber which, const QString &text) {
  if (text.trimmed().isEmpty() || sheetNumber(which, text)) return QString();
  // kNumberNames is indexed by the enum's value, so its order must match that of SheetNumber.
  return Texts::tr("Por favor, coloque %1 como um número maior que 0").arg(Texts::tr(kNumberNames[int(which)]));
}

namespace {

// Turns "dd/MM/yy" into "dd/MM/yyyy". The test comes first because replacing inside a "yyyy" would
// double it to eight letters.
QString sheetDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // "yy" alone would read 25 as 1925.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

}  // namespace

QString sheetDateText(const QDate &date) { return date.isValid() ? date.toString(sheetDateFormat()) : QString(); }

QDate sheetDate(const QString &text, const QDate &saved) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return saved;
  // The locale's form is tried first; the fixed form is accepted in every locale.
  for (const QString &format : {sheetDateFormat(), QStringLiteral("yyyy-MM-dd")}) {
    const QDate date = QDate::fromString(trimmed, format);
    if (date.isValid()) return date;
  }
  return QDate();
}

QString sheetDateNotice(const QString &text) {
  if (text.trimmed().isEmpty() || sheetDate(text, QDate()).isValid()) return QString();
  // The sample day, 14, cannot be a month, so the shown date makes the order of day and month
  // plain.
  return Texts::tr("Por favor, coloque a data do ensaio como %1").arg(sheetDateText(QDate(2025, 3, 14)));
}

QString sheetProblem(const RecordSheet &sheet) {
  const struct {
    SheetNumber which;
    const QString &text;
    const char *name;
  } numbers[] = {{SheetNumber::Rate, sheet.rate, QT_TRANSLATE_NOOP("kov::core::setup", "a dose regulada")},
                 {SheetNumber::IntendedWidth, sheet.intendedWidth,
                  QT_TRANSLATE_NOOP("kov::core::setup", "a largura pretendida")},
                 {SheetNumber::Speed, sheet.speed, QT_TRANSLATE_NOOP("kov::core::setup", "a velocidade")},
                 {SheetNumber::TrayLength, sheet.trayLength,
                  QT_TRANSLATE_NOOP("kov::core::setup", "o comprimento do coletor")}};
  // Reports the first bad number only, in the order of the array. Empty texts pass, because their
  // notice is empty. Both places are filled by one call of arg, so a "%1" typed by the user stays
  // as typed.
  for (const auto &n : numbers)
    if (!sheetNumberNotice(n.which, n.text).isEmpty())
      return Texts::tr("%1 \"%2\" da ficha do ensaio não é um número maior que 0")
          .arg(Texts::tr(n.name), n.text);
  if (!sheetDateNotice(sheet.testDate).isEmpty())
    return Texts::tr("a data do ensaio \"%1\" da ficha do ensaio não é uma data").arg(sheet.testDate);
  return QString();
}

std::optional<int> suggestedCvLimit(const RecordSheet &sheet) {
  if (sheet.isEmpty()) return std::nullopt;
  return sheet.nitrogenBased ? 15 : 25;
}

QJsonObject recordSheetJson(const RecordSheet &sheet) {
  QJsonObject json;
  for (const auto &member : kTexts) json.insert(QLatin1String(member.key), sheet.*member.text);
  // The date in a form every locale reads back alike.
  const QDate date = sheetDate(sheet.testDate, QDate());
  // Has to follow the loop, since this insert replaces the typed text under the same key:
  // "14/03/2025" in a dd/MM/yyyy locale is stored as "2025-03-14".
  if (date.isValid()) json.insert(QLatin1String("testDate"), date.toString(Qt::ISODate));
  json.insert(QLatin1String("nitrogenBased"), sheet.nitrogenBased);
  return json;
}

QString withoutLeadingMarks(QString text) {
  qsizetype marks = 0;
  while (marks < text.size() && text.at(marks) == QChar(0xFEFF)) ++marks;
  text.remove(0, marks);
  return text;
}

std::optional<RecordSheet> recordSheetFromJson(const QJsonObject &json, QString *damaged) {
  RecordSheet sheet;
  const auto refuse = [damaged](const char *key) {
    if (damaged) *damaged = QStringLiteral("recordSheet.") + QLatin1String(key);
    return std::nullopt;
  };
  for (const auto &member : kTexts) {
    const QJsonValue value = json.value(QLatin1String(member.key));
    // Missing members keep the default empty text. A JSON null is not undefined and not a string
    // either, so it is refused.
    if (value.isUndefined()) continue;
    if (!value.isString()) return refuse(member.key);
    sheet.*member.text = withoutLeadingMarks(value.toString());
  }
  // The file holds the date as yyyy-mm-dd only, so that a file reads alike
  // in every locale; shown in the locale's form.
  if (!sheet.testDate.isEmpty()) {
    const QDate date = QDate::fromString(sheet.testDate.trimmed(), Qt::ISODate);
    if (!date.isValid()) return refuse("testDate");
    sheet.testDate = sheetDateText(date);
  }
  const QJsonValue nitrogen = json.value(QLatin1String("nitrogenBased"));
  if (!nitrogen.isUndefined() && !nitrogen.isBool()) return refuse("nitrogenBased");
  // A missing member gives false here, the same as the default; a text such as "true" has already
  // been refused above.
  sheet.nitrogenBased = nitrogen.toBool();
  return sheet;
}

}  // namespace kov
