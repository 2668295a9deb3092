/*
 * Turns a text file of collected masses, picked by the user, into one layer table of the
 * simulation. importLayer checks the pass count, asks for a path, has readLayerFile decode and
 * store the rows, then lets the layers measure the result. The steps below it throw when a file
 * cannot be opened, read or decoded; importLayer turns that into a status and a message.
 */
#include "simulation/layer_file.h"

#include "app/numbers.h"
#include "app/services.h"
#include "simulation/engine.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace kov {

namespace {

const QString kLayerFilter = QStringLiteral("CSV files (*.csv)|*.csv|Text files (*.txt)|*.txt");

// Splits at CR, LF or CR LF; a final line end does not open another line.
QStringList splitLines(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar ch = text.at(i);
    if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) continue;
    lines << text.mid(start, i - start);
    // Steps over the LF of a CR LF pair; taken as a line end of its own it would add an empty line
    // and shift the rows after it.
    if (ch == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  if (start < size) lines << text.mid(start);
  return lines;
}

// Mean of fields 1..c (c = fields - 1, at most 5); a field that is not a
// number adds nothing but still counts.
double rowMean(const QString &line, const QLocale &locale) {
  // Field 0 is left out of the mean: "3;10;12;14" has four fields, so count is 3 and the result 36
  // / 3 = 12. With "x" in place of 12 it is 24 / 3 = 8.
  QList<QStringView> fields;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= line.size(); ++i) {
    // The loop goes one step past the last character, where no separator is tested, so that the
    // last field is closed too.
    if (i < line.size()) {
      const QChar ch = line.at(i);
      if (ch != QLatin1Char(',') && ch != QLatin1Char(';') && ch != QLatin1Char('\t')) continue;
    }
    fields << QStringView(line).sliced(start, i - start);
    start = i + 1;
  }
  const int count = std::min<int>(int(fields.size()) - 1, 5);
  if (count < 1) return 0.0;
  double sum = 0;
  for (int f = 1; f <= count; ++f) {
    const auto v = parseNumber(fields.at(f).toString(), locale);
    if (v && std::isfinite(*v)) sum += *v;
  }
  return sum / count;
}

}  // namespace

QString decodeMassFileText(const QByteArray &bytes) {
  QStringConverter::Encoding encoding = QStringConverter::System;
  qsizetype bom = 0;
  const auto starts = [&bytes](std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : mark)
      if (static_cast<unsigned char>(bytes.at(i++)) != b) return false;
    return true;
  };
  if (starts({0xFF, 0xFE})) {
    encoding = QStringConverter::Utf16LE;
    bom = 2;
  } else if (starts({0xFE, 0xFF})) {
    encoding = QStringConverter::Utf16BE;
    bom = 2;
  } else if (starts({0xEF, 0xBB, 0xBF})) {
    encoding = QStringConverter::Utf8;
    bom = 3;
  }
  // Stateless makes a sequence cut short at the end of the bytes an error instead of keeping it
  // for a further call.
  QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
  // Storing into a QString runs the conversion here; before that, hasError would have nothing to
  // report.
  QString text = decoder(QByteArrayView(bytes).sliced(bom));
  if (decoder.hasError()) {
    const QString name = QString::fromLatin1(QStringConverter::nameForEncoding(encoding));
    throw EncodingError(
        QStringLiteral("o arquivo contém caracteres inválidos na codificação %1.").arg(name));
  }
  return text;
}

// Empty and exactly "0" mean one pass, while "-1" or "0,0" is refused. A value returned is finite
// and above zero, so readLayerFile can divide by it.
std::optional<double> layerPassCount(const QString &text) {
  if (text.isEmpty() || text == QLatin1String("0")) return 1.0;
  const auto p = parseNumber(text);
  if (!p || !std::isfinite(*p) || !(*p > 0)) return std::nullopt;
  return p;
}

QString invalidPassCountNotice() {
  return QStringLiteral("O número de passadas da sobreposição deve ser um número maior que zero.");
}

// The table keeps its size, and entries beyond the file's last row keep their values. `largest` is
// only raised, so the caller must set it low beforehand.
void readLayerFile(const QString &path, double passCount, std::vector<double> &table,
                   double &largest) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw FileError(QStringLiteral("não foi possível abrir \"%1\": %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw FileError(QStringLiteral("não foi possível ler \"%1\": %2").arg(path, file.errorString()));
  file.close();

  const QStringList lines = splitLines(decodeMassFileText(bytes));
  const QLocale locale;
  // The sizes are signed: an empty file gives -1 here and the loop does not run.
  const qsizetype stored = std::min<qsizetype>(lines.size() - 1, qsizetype(table.size()));
  // Row r (the r-th line after the header) is collector r, whatever its field 0
  // says. Rows past the table are not stored and do not count for the largest.
  for (qsizetype r = 1; r <= stored; ++r) {
    const double value = rowMean(lines.at(r), locale) / passCount;
    table[size_t(r - 1)] = value;
    if (value > largest) largest = value;
  }
}

LayerImportResult importLayer(int layer, const QString &passText, SimulationLayers &layers,
                              const SimulationInputs &inputs, const std::vector<double> &profile) {
  LayerImportResult result;
  layers.largest(layer) = std::numeric_limits<double>::lowest();
  const std::optional<double> passes = layerPassCount(passText);
  if (!passes) {
    result.status = LayerImportResult::Refused;
    result.message = invalidPassCountNotice();
    return result;
  }
  const QString path = services().openFile(kLayerFilter);
  if (path.isEmpty()) return result;
  try {
    // Opening, reading and decoding all come before the first store, so an error caught below
    // leaves the table as it was.
    readLayerFile(path, *passes, layers.table(layer), layers.largest(layer));
  } catch (const EncodingError &e) {
    result.status = LayerImportResult::Failed;
    result.message = QStringLiteral("Erro de codificação de caracteres: ") + e.message();
    return result;
  } catch (const UserError &e) {
    result.status = LayerImportResult::Failed;
    result.message = QStringLiteral("Erro ao importar arquivo: ") + e.message();
    return result;
  }
  result.status = LayerImportResult::Imported;
  result.fileName = QFileInfo(path).fileName();
  layers.measureAfterImport(layer, inputs, profile);
  return result;
}

}  // namespace kov
