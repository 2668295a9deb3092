// Build tool: renders one help guide, written as HTML, into an A4 PDF file
// with a running header and page numbers.
//
//   kov_guide_pdf <guide.html> <style.css> <output.pdf>
//
// Pictures referenced by the guide (SVG or PNG) are looked up next to it. The
// text is set in the program's built-in fonts, whatever the system has. The
// running header and the page numbers are in the guide's language, as its
// <html lang="..."> names it (Portuguese without one).

#include "core/app/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kGrey(0x60, 0x60, 0x60);

// Margins of the text area in millimetres.
constexpr double kLeft = 20, kRight = 20, kTop = 26, kBottom = 22;

// Finds the guide's pictures in the folder of the HTML file, whatever the working directory is.
class GuideDocument : public QTextDocument {
 public:
  explicit GuideDocument(const QString &folder) : m_folder(folder) {}

 protected:
  QVariant loadResource(int type, const QUrl &name) override {
    if (type != QTextDocument::ImageResource) return QTextDocument::loadResource(type, name);
    // The name is appended as written: "img/a.svg" in folder /g becomes /g/img/a.svg. The suffix
    // test is case-sensitive, and other names go to QImage.
    const QString path = m_folder + QLatin1Char('/') + name.toString();
    if (path.endsWith(QLatin1String(".svg"))) {
      QSvgRenderer renderer(path);
      if (!renderer.isValid()) return QVariant();
      // Rendered large so that the picture stays sharp when printed.
      QSize size = renderer.defaultSize();
      // Fits the picture inside 1600 by 1600 and also enlarges small ones: 400 x 200 becomes 1600
      // x 800.
      size.scale(1600, 1600, Qt::KeepAspectRatio);
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      // A new QImage holds undefined pixels, so areas the SVG leaves unpainted need this fill.
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
      // The painter must let go of the image before it is copied into the returned QVariant.
      painter.end();
      return image;
    }
    QImage image(path);
    return image.isNull() ? QVariant() : QVariant(image);
  }

 private:
  QString m_folder;
};

// An unreadable file and an empty one both give an empty string. main stops on that for the guide,
// but goes on without styles for the style sheet.
QString readText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The words the tool adds to every page, in a guide's language.
struct PageWords {
  const char *lang;
  const char *header;
  const char *page;  // "%1" the page, "%2" the count
};
constexpr PageWords kPageWords[] = {
    {"pt", "Kovantel 4.0 · Guias de Ajuda", "Página %1 de %2"},
    {"en", "Kovantel 4.0 · Help Guides", "Page %1 of %2"},
    {"es", "Kovantel 4.0 · Guías de Ayuda", "Página %1 de %2"},
};

const PageWords &pageWordsOf(const QString &html) {
  const QString lang = QRegularExpression(QStringLiteral("<html[^>]*\\blang=\"([a-z]+)"))
                           .match(html)
                           .captured(1);
  for (const PageWords &words : kPageWords)
    if (lang == QLatin1String(words.lang)) return words;
  return kPageWords[0];
}

QFont baseFont(const QString &family, double points, bool bold = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  // No ligatures, so the PDF's text can be searched and copied letter for letter.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: kov_guide_pdf <guide.html> <style.css> <output.pdf>\n");
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  const QString html = readText(source);
  const QString css = readText(QString::fromLocal8Bit(argv[2]));
  const QString output = QString::fromLocal8Bit(argv[3]);
  if (html.isEmpty()) {
    std::fprintf(stderr, "kov_guide_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString title = QRegularExpression(QStringLiteral("<title>(.*?)</title>"),
                                           QRegularExpression::DotMatchesEverythingOption)
                            .match(html)
                            .captured(1)
                            .trimmed();

  const PageWords &words = pageWordsOf(html);

  QPdfWriter writer(output);
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Kovantel 4.0"));
  const double dpmm = writer.resolution() / 25.4;
  const QSizeF page(210 * dpmm, 297 * dpmm);
  const QSizeF body((210 - kLeft - kRight) * dpmm, (297 - kTop - kBottom) * dpmm);

  const QString family = kov::fonts::family();
  GuideDocument doc(QFileInfo(source).absolutePath());
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDefaultFont(baseFont(family, 10.5));
  doc.setDefaultStyleSheet(css);
  doc.setDocumentMargin(0);
  doc.setHtml(html);
  doc.setPageSize(body);

  QPainter painter;
  if (!painter.begin(&writer)) {
    std::fprintf(stderr, "kov_guide_pdf: cannot write %s\n", argv[3]);
    return 1;
  }
  const int pages = doc.pageCount();
  const QFont headerFont = baseFont(family, 8.5);
  const QFont headerBold = baseFont(family, 8.5, true);
  for (int p = 0; p < pages; ++p) {
    if (p > 0) writer.newPage();
    painter.setRenderHint(QPainter::Antialiasing);

    // Running header: program name, guide title and a rule.
    const QRectF header(kLeft * dpmm, 10 * dpmm, body.width(), 8 * dpmm);
    painter.setPen(kDarkBlue);
    painter.setFont(headerBold);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(words.header));
    painter.setFont(headerFont);
    painter.setPen(kGrey);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, title);
    painter.fillRect(QRectF(kLeft * dpmm, 18.5 * dpmm, body.width(), 0.6 * dpmm), kDarkBlue);

    // Footer: page number.
    const QRectF footer(kLeft * dpmm, page.height() - 15 * dpmm, body.width(), 6 * dpmm);
    painter.fillRect(QRectF(kLeft * dpmm, footer.top() - 1.5 * dpmm, body.width(), 0.25 * dpmm), kGrey);
    painter.setFont(headerFont);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromUtf8(words.page).arg(p + 1).arg(pages));

    painter.save();
    painter.translate(kLeft * dpmm, kTop * dpmm - p * body.height());
    const QRectF clip(0, p * body.height(), body.width(), body.height());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
  return 0;
}
