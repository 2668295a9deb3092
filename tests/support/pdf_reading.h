#pragma once
// Reads a PDF file back through poppler-utils (pdftotext, pdfinfo, pdfimages,
// pdffonts), so tests check what a reader of the file gets.

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace kov::test {

inline bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

inline QString runTool(const QString &tool, const QStringList &args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline QStringList pageArgs(int page) {
  return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

// Text of one page of a PDF file as poppler reads it back, on one line.
inline QString pdfText(const QString &pdf, int page) {
  return runTool(QStringLiteral("pdftotext"),
                 QStringList{QStringLiteral("-layout")} + pageArgs(page) + QStringList{pdf, QStringLiteral("-")})
      .simplified();
}

inline int pdfPageCount(const QString &pdf) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                        .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages on which the PDF holds a picture (pdfimages lists one per line after
// two header lines).
inline QList<int> pdfImagePages(const QString &pdf) {
  QList<int> pages;
  const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (int i = 2; i < lines.size(); ++i) pages << lines.at(i).simplified().section(QLatin1Char(' '), 0, 0).toInt();
  return pages;
}

// Names of the fonts embedded in the PDF, without the subset prefix
// ("ABCDEF+OpenSans-Bold" -> "OpenSans-Bold").
inline QStringList pdfFonts(const QString &pdf) {
  QStringList fonts;
  const QStringList lines = runTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (int i = 2; i < lines.size(); ++i) fonts << lines.at(i).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
  fonts.removeDuplicates();
  return fonts;
}

// One page of a PDF file as poppler renders it, in grey at `dpi`.
inline QImage pdfPageImage(const QString &pdf, int page, int dpi = 100) {
  const QString prefix = pdf + QStringLiteral(".page");
  runTool(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                                                  QStringLiteral("-r"), QString::number(dpi)} +
                                          pageArgs(page) + QStringList{pdf, prefix});
  return QImage(prefix + QStringLiteral(".pgm"));
}

// One word as poppler finds it on a page; the box is in millimetres from the
// page's top-left corner.
struct PdfWord {
  QString text;
  QRectF box;
};

inline QList<PdfWord> pdfWords(const QString &pdf, int page) {
  const QString html = runTool(QStringLiteral("pdftotext"),
                               QStringList{QStringLiteral("-bbox")} + pageArgs(page) + QStringList{pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
  constexpr double mmPerPoint = 25.4 / 72;
  QList<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text = m.captured(5);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QPointF topLeft(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
    const QPointF bottomRight(m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
    words.push_back({text, QRectF(topLeft, bottomRight)});
  }
  return words;
}

}  // namespace kov::test
