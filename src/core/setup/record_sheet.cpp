#include "core/setup/record_sheet.h"

#include "core/app/numbers.h"

#include <QLocale>
#include <cmath>

namespace kov {

namespace {

// Each number as its notice names it.
const char *const kNumberNames[] = {"a dose regulada em kg/ha", "a largura pretendida em metros",
                                    "a velocidade em km/h", "o comprimento do coletor em cm"};

// The members of the test file's "recordSheet" object, in the sheet's order.
const struct {
  const char *key;
  QString RecordSheet::*text;
} kTexts[] = {{"spreader", &RecordSheet::spreader},         {"product", &RecordSheet::product},
              {"rateKgHa", &RecordSheet::rate},             {"intendedWidth", &RecordSheet::intendedWidth},
              {"speed", &RecordSheet::speed},               {"settings", &RecordSheet::settings},
              {"wind", &RecordSheet::wind},                 {"place", &RecordSheet::place},
              {"testDate", &RecordSheet::testDate},         {"operator", &RecordSheet::operatorName},
              {"trayLength", &RecordSheet::trayLength}};

}  // namespace

bool RecordSheet::isEmpty() const { return *this == RecordSheet(); }

bool operator==(const RecordSheet &a, const RecordSheet &b) {
  if (a.nitrogenBased != b.nitrogenBased) return false;
  for (const auto &member : kTexts)
    if (a.*member.text != b.*member.text) return false;
  return true;
}

std::optional<double> sheetNumber(SheetNumber, const QString &text) {
  const std::optional<double> value = parseDecimalField(text.trimmed());
  if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
  return value;
}

QString sheetNumberNotice(SheetNumber which, const QString &text) {
  if (text.trimmed().isEmpty() || sheetNumber(which, text)) return QString();
  return QStringLiteral("Por favor, coloque %1 como um número maior que 0").arg(QString::fromUtf8(kNumberNames[int(which)]));
}

QDate sheetDate(const QString &text, const QDate &saved) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return saved;
  const QLocale locale;
  for (const QString &format : {locale.dateFormat(QLocale::ShortFormat), QStringLiteral("yyyy-MM-dd"),
                                QStringLiteral("d/M/yyyy")}) {
    const QDate date = QDate::fromString(trimmed, format);
    if (date.isValid()) return date;
  }
  return QDate();
}

QString sheetDateNotice(const QString &text) {
  if (text.trimmed().isEmpty() || sheetDate(text, QDate()).isValid()) return QString();
  return QStringLiteral("Por favor, coloque a data do ensaio como %1")
      .arg(QLocale().toString(QDate(2025, 3, 14), QLocale::ShortFormat));
}

QJsonObject recordSheetJson(const RecordSheet &sheet) {
  QJsonObject json;
  for (const auto &member : kTexts) json.insert(QLatin1String(member.key), sheet.*member.text);
  json.insert(QLatin1String("nitrogenBased"), sheet.nitrogenBased);
  return json;
}

std::optional<RecordSheet> recordSheetFromJson(const QJsonObject &json, QString *damaged) {
  RecordSheet sheet;
  const auto refuse = [damaged](const char *key) {
    if (damaged) *damaged = QStringLiteral("recordSheet.") + QLatin1String(key);
    return std::nullopt;
  };
  for (const auto &member : kTexts) {
    const QJsonValue value = json.value(QLatin1String(member.key));
    if (value.isUndefined()) continue;
    if (!value.isString()) return refuse(member.key);
    sheet.*member.text = value.toString();
  }
  const QJsonValue nitrogen = json.value(QLatin1String("nitrogenBased"));
  if (!nitrogen.isUndefined() && !nitrogen.isBool()) return refuse("nitrogenBased");
  sheet.nitrogenBased = nitrogen.toBool();
  return sheet;
}

}  // namespace kov
