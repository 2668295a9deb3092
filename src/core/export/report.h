#pragma once
// The report engine: a report is a list of pages holding positioned objects
// (millimetres from the page's top-left corner). Templates are JSON files; the
// program finds objects by name, fills text and pictures, and paints the pages
// onto any paged device (PDF writer, printer, print preview).

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;
class QPagedPaintDevice;

namespace kov {

class ReportObject {
 public:
  enum class Kind {
    Text,     // a text ("memo") with its font, alignment and wrapping
    Picture,  // a picture filled by the program (PNG), empty until then
    Band,     // dark blue rounded bar with a centred white title and an icon
    Box,      // plain rectangle: fill, frame, corner radius
    Image     // fixed artwork from the program's resources (SVG or PNG)
  };

  Kind kind = Kind::Text;
  QString name;
  QRectF rect;  // mm

  // Text, Band
  QString text;
  QString fontFamily;  // empty: the report's default family
  double fontSize = 12;  // points
  bool bold = false;
  bool italic = false;
  QColor color = Qt::black;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool wrap = false;
  double lineHeight = 0;  // mm between wrapped lines; 0: the font's own spacing
  // Above 0 the text stays inside its rect: it wraps (when `wrap` is set, also
  // inside a word too long for a line), shrinks down to this size in points,
  // and is then cut with "…".
  double minFontSize = 0;

  // Band, Box
  QColor fill;
  QColor frame;
  double frameWidth = 0;  // mm
  double radius = 0;      // mm

  // Band: icon at its left end; Image: the artwork shown
  QString source;     // resource or file path
  QRectF sourceRect;  // mm, absolute; empty: derived from the band's height

  // Picture
  QImage picture;

  bool isText() const { return kind == Kind::Text; }
  bool isPicture() const { return kind == Kind::Picture; }
};

struct ReportPage {
  QSizeF size{210, 297};  // mm, portrait A4
  QVector<ReportObject> objects;
};

class Report {
 public:
  // Replaces the content with the template in `path`. A missing or unreadable
  // file leaves the report empty; returns whether a template was loaded.
  bool loadFromFile(const QString &path);
  bool loadFromJson(const QByteArray &json, QString *error = nullptr);
  void clear();

  bool isEmpty() const { return m_pages.isEmpty(); }
  int pageCount() const { return m_pages.size(); }
  const QVector<ReportPage> &pages() const { return m_pages; }
  QVector<ReportPage> &pages() { return m_pages; }

  // The first object of that name on any page, or nullptr.
  ReportObject *findObject(const QString &name);
  const ReportObject *findObject(const QString &name) const;

  // Sets the text of a text object; false when there is no such text object.
  bool setText(const QString &name, const QString &text);
  // Loads a PNG file into a picture object; false when the object is not a
  // picture or the file cannot be read (the picture then stays as it was).
  bool loadPicture(const QString &name, const QString &pngPath);

  // Family used by objects that name none.
  static QString defaultFontFamily();

  // Paints every page, starting a new page on the device between them. The
  // device's page must be A4 with its origin at the paper's corner.
  void paint(QPainter &painter, QPagedPaintDevice &device) const;
  // Paints one page; `pixelsPerMm` converts millimetres to device units.
  void paintPage(QPainter &painter, int pageIndex, double pixelsPerMm) const;

  // Writes the report as a PDF file (A4, one PDF page per report page; an
  // empty report gives one blank page). Returns false when the file cannot be
  // written; an existing file is replaced only by a complete PDF and otherwise
  // stays as it was.
  bool writePdf(const QString &path, const QString &title = QString()) const;

 private:
  QVector<ReportPage> m_pages;
};

}  // namespace kov
