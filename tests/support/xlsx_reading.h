/*
 * The constructor of XlsxBook does the parsing, and its accessors afterwards only look up what was
 * stored, so a book shows the file as it was when the object was built. Styles and shared strings
 * are read before the sheets, because sheet cells refer to both by index. The relations are read
 * next, to turn the workbook's sheet entries into paths inside the zip. Missing entries come back
 * empty, which leaves the matching data empty rather than stopping the read.
 */
#pragma once
// Reads a workbook (.xlsx) back as a spreadsheet program does: the zip opened
// with unzip, the sheets found by name through the workbook's relations, each
// cell with its kind (number or text), its value and its number format.

#include <QHash>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <optional>

namespace kov::test {

// One entry of the zip; empty when it is missing.
inline QByteArray zipEntry(const QString &xlsx, const QString &entry) {
  QProcess unzip;
  // With -p, unzip writes the entry's bytes to standard output, so nothing is extracted to disk.
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, entry});
  unzip.waitForFinished();
  return unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
}

// Look at isNumber before using number: a text cell may carry a leftover value there, such as its
// index into the shared strings.
struct XlsxCell {
  bool isNumber = false;
  double number = 0;
  QString text;    // a text cell's text; a number cell's <v> as written
  QString format;  // the number format: "General", "0.00", "dd/mm/yyyy"
};

// The cells of a workbook, by sheet and reference ("B2").
class XlsxBook {
 public:
  // Keep readStyles and readStrings ahead of the sheet loop: readSheet resolves formats and
  // strings while it parses, so tables filled later would leave cells as "General" with empty
  // shared texts.
  explicit XlsxBook(const QString &path) {
    readStyles(zipEntry(path, QStringLiteral("xl/styles.xml")));
    readStrings(zipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    QHash<QString, QString> targets;
    QXmlStreamReader rels(zipEntry(path, QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
      rels.readNext();
      if (rels.isStartElement() && rels.name() == QLatin1String("Relationship"))
        targets.insert(rels.attributes().value(QLatin1String("Id")).toString(),
                       rels.attributes().value(QLatin1String("Target")).toString());
    }
    QXmlStreamReader book(zipEntry(path, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd()) {
      book.readNext();
      if (!book.isStartElement() || book.name() != QLatin1String("sheet")) continue;
      const QString name = book.attributes().value(QLatin1String("name")).toString();
      m_names << name;
      // Targets are taken as relative to xl/: "worksheets/sheet1.xml" becomes
      // "xl/worksheets/sheet1.xml". The id is looked up by its qualified name, so the prefix must
      // be "r".
      readSheet(name, zipEntry(path, QStringLiteral("xl/") + targets.value(book.attributes().value(QLatin1String("r:id")).toString())));
    }
    m_core = QString::fromUtf8(zipEntry(path, QStringLiteral("docProps/core.xml")));
    m_custom = QString::fromUtf8(zipEntry(path, QStringLiteral("docProps/custom.xml")));
  }

  QStringList sheetNames() const { return m_names; }
  // Gives nullopt for an unknown sheet, and also for a cell that has only a style, since readSheet
  // stores a cell when it meets its value.
  std::optional<XlsxCell> cell(const QString &sheet, const QString &ref) const {
    const auto cells = m_cells.value(sheet);
    if (!cells.contains(ref)) return std::nullopt;
    return cells.value(ref);
  }
  // Column `col` (0 = A) of row `row` (1-based), as a reference.
  static QString ref(int row, int col) {
    QString letters;
    // Letters have no zero digit, hence the c - 1 in both steps. Column 27 starts at c = 28: 27 %
    // 26 = 1 gives B, then c = 27 / 26 = 1 gives A in front, so "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
  }
  std::optional<XlsxCell> cell(const QString &sheet, int row, int col) const { return cell(sheet, ref(row, col)); }
  // The texts of a row, "" for a cell that is empty or a number.
  QStringList rowTexts(const QString &sheet, int row, int columns) const {
    QStringList texts;
    for (int c = 0; c < columns; ++c) {
      const std::optional<XlsxCell> x = cell(sheet, row, c);
      texts << (x && !x->isNumber ? x->text : QString());
    }
    return texts;
  }
  // The number on the last row element read, even if that row holds no values; 0 for an unknown
  // sheet.
  int lastRow(const QString &sheet) const { return m_lastRow.value(sheet); }
  bool firstRowFrozen(const QString &sheet) const { return m_frozen.value(sheet); }
  // Widths are stored under the file's 1-based column numbers, hence col + 1; 0 when the sheet
  // sets none.
  double columnWidth(const QString &sheet, int col) const { return m_widths.value(sheet).value(col + 1); }
  QString coreProperties() const { return m_core; }
  QString customProperties() const { return m_custom; }

 private:
  void readStyles(const QByteArray &xml) {
    // Built-in formats are not spelled out in the file, so these ids are seeded; an id neither
    // seeded nor declared yields an empty format.
    QHash<int, QString> formats{{0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")}};
    QXmlStreamReader r(xml);
    bool inCellXfs = false;
    while (!r.atEnd()) {
      r.readNext();
      if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
        formats.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                       r.attributes().value(QLatin1String("formatCode")).toString());
      // The xf element also occurs under cellStyleXfs, which would shift the indexes. The flag
      // limits collection to cellXfs, so a cell with s="2" gets the third format collected.
      if (r.name() == QLatin1String("cellXfs")) inCellXfs = r.isStartElement();
      if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf"))
        m_styleFormats << formats.value(r.attributes().value(QLatin1String("numFmtId")).toInt());
    }
  }

  void readStrings(const QByteArray &xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
      r.readNext();
      // One string per si keeps positions equal to the indexes cells use; rich text splits a
      // string over several t elements, which are joined here.
      if (r.isStartElement() && r.name() == QLatin1String("si")) m_strings << QString();
      if (r.isStartElement() && r.name() == QLatin1String("t") && !m_strings.isEmpty())
        m_strings.last() += r.readElementText();
    }
  }

  void readSheet(const QString &name, const QByteArray &xml) {
    QXmlStreamReader r(xml);
    QMap<QString, XlsxCell> &cells = m_cells[name];
    QString ref, type;
    // Carried from the c element to the v or t inside it, and reset at each new c so nothing leaks
    // from the previous cell.
    XlsxCell current;
    while (!r.atEnd()) {
      r.readNext();
      if (!r.isStartElement()) continue;
      const QStringView element = r.name();
      if (element == QLatin1String("pane"))
        m_frozen[name] = r.attributes().value(QLatin1String("state")) == QLatin1String("frozen") &&
                         r.attributes().value(QLatin1String("ySplit")) == QLatin1String("1");
      else if (element == QLatin1String("col"))
        for (int c = r.attributes().value(QLatin1String("min")).toInt();
             c <= r.attributes().value(QLatin1String("max")).toInt(); ++c)
          m_widths[name][c] = r.attributes().value(QLatin1String("width")).toDouble();
      else if (element == QLatin1String("row"))
        m_lastRow[name] = r.attributes().value(QLatin1String("r")).toInt();
      else if (element == QLatin1String("c")) {
        ref = r.attributes().value(QLatin1String("r")).toString();
        type = r.attributes().value(QLatin1String("t")).toString();
        current = XlsxCell();
        // A cell without an s attribute reads as index 0, the first cell format.
        current.format = m_styleFormats.value(r.attributes().value(QLatin1String("s")).toInt(), QStringLiteral("General"));
        current.isNumber = type.isEmpty() || type == QLatin1String("n");
      } else if (element == QLatin1String("v")) {
        const QString v = r.readElementText();
        // For type "s" the value is an index: "3" means the fourth shared string, and an index out
        // of range gives an empty text.
        current.text = type == QLatin1String("s") ? m_strings.value(v.toInt()) : v;
        bool ok = false;
        current.number = v.toDouble(&ok);  // C form, whatever the locale
        // A value that does not parse, such as an empty one, turns the cell into text.
        if (current.isNumber && !ok) current.isNumber = false;
        cells.insert(ref, current);
      } else if (element == QLatin1String("t") && type == QLatin1String("inlineStr")) {
        current.text = r.readElementText();
        cells.insert(ref, current);
      }
    }
  }

  QStringList m_names;
  QStringList m_strings;
  QStringList m_styleFormats;
  QHash<QString, QMap<QString, XlsxCell>> m_cells;
  QHash<QString, int> m_lastRow;
  QHash<QString, bool> m_frozen;
  // One col element can cover a span: min 2, max 4 fills keys 2, 3 and 4.
  QHash<QString, QHash<int, double>> m_widths;
  // Both property parts are kept as raw XML, unparsed.
  QString m_core, m_custom;
};

}  // namespace kov::test
