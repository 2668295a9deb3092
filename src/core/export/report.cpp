#include "core/export/report.h"

#include "core/app/file_save.h"
#include "core/app/fonts.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace kov {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
const QString kFormatName = QStringLiteral("Kovantel report");
constexpr int kFormatVersion = 1;

const QColor kBandBlue = QColor::fromRgba(0xFF00008B);

// --- template reading ------------------------------------------------------

// A template is a file the user may edit: every measure is kept within what a
// page can hold, so a slip (a size of 1e9) can neither overflow nor stall the
// layout, which shrinks text half a point at a time.
double bounded(const QJsonValue &value, double fallback, double lo, double hi) {
  const double v = value.toDouble(fallback);
  return std::isfinite(v) ? qBound(lo, v, hi) : fallback;
}

constexpr double kMaxMm = 10000;
constexpr double kMaxPoints = 400;

QRectF rectFrom(const QJsonValue &value) {
  const QJsonArray a = value.toArray();
  if (a.size() != 4) return QRectF();
  return QRectF(bounded(a[0], 0, -kMaxMm, kMaxMm), bounded(a[1], 0, -kMaxMm, kMaxMm),
                bounded(a[2], 0, -kMaxMm, kMaxMm), bounded(a[3], 0, -kMaxMm, kMaxMm));
}


QColor colorFrom(const QJsonValue &value, const QColor &fallback) {
  if (!value.isString()) return fallback;
  const QColor c = QColor::fromString(value.toString());
  return c.isValid() ? c : fallback;
}

ReportObject::Kind kindFrom(const QString &text, bool *ok) {
  *ok = true;
  if (text == QLatin1String("text")) return ReportObject::Kind::Text;
  if (text == QLatin1String("picture")) return ReportObject::Kind::Picture;
  if (text == QLatin1String("band")) return ReportObject::Kind::Band;
  if (text == QLatin1String("box")) return ReportObject::Kind::Box;
  if (text == QLatin1String("image")) return ReportObject::Kind::Image;
  *ok = false;
  return ReportObject::Kind::Text;
}

Qt::Alignment horizontalFrom(const QString &text, Qt::Alignment fallback) {
  if (text == QLatin1String("left")) return Qt::AlignLeft;
  if (text == QLatin1String("center")) return Qt::AlignHCenter;
  if (text == QLatin1String("right")) return Qt::AlignRight;
  if (text == QLatin1String("justify")) return Qt::AlignJustify;
  return fallback;
}

Qt::Alignment verticalFrom(const QString &text, Qt::Alignment fallback) {
  if (text == QLatin1String("top")) return Qt::AlignTop;
  if (text == QLatin1String("center")) return Qt::AlignVCenter;
  if (text == QLatin1String("bottom")) return Qt::AlignBottom;
  return fallback;
}

// Bands carry the report's house look unless the template says otherwise.
ReportObject objectFrom(const QJsonObject &o, bool *ok) {
  ReportObject obj;
  obj.kind = kindFrom(o.value(QLatin1String("kind")).toString(), ok);
  if (!*ok) return obj;
  const bool band = obj.kind == ReportObject::Kind::Band;
  obj.name = o.value(QLatin1String("name")).toString();
  obj.rect = rectFrom(o.value(QLatin1String("rect")));
  obj.text = o.value(QLatin1String("text")).toString();
  obj.fontFamily = o.value(QLatin1String("font")).toString();
  obj.fontSize = bounded(o.value(QLatin1String("size")), band ? 16 : 12, 1, kMaxPoints);
  obj.bold = o.value(QLatin1String("bold")).toBool(band);
  obj.italic = o.value(QLatin1String("italic")).toBool(false);
  obj.color = colorFrom(o.value(QLatin1String("color")), band ? QColor(Qt::white) : QColor(Qt::black));
  const Qt::Alignment h = horizontalFrom(o.value(QLatin1String("align")).toString(),
                                         band ? Qt::AlignHCenter : Qt::AlignLeft);
  const Qt::Alignment v = verticalFrom(o.value(QLatin1String("valign")).toString(),
                                       band ? Qt::AlignVCenter : Qt::AlignTop);
  obj.alignment = h | v;
  obj.wrap = o.value(QLatin1String("wrap")).toBool(false);
  obj.lineHeight = bounded(o.value(QLatin1String("lineHeight")), 0, 0, kMaxMm);
  obj.minFontSize = bounded(o.value(QLatin1String("minSize")), 0, 0, kMaxPoints);
  obj.fill = colorFrom(o.value(QLatin1String("fill")), band ? kBandBlue : QColor());
  obj.frame = colorFrom(o.value(QLatin1String("frame")), QColor());
  obj.frameWidth = bounded(o.value(QLatin1String("frameWidth")), 0, 0, kMaxMm);
  obj.radius = bounded(o.value(QLatin1String("radius")), band ? 3 : 0, 0, kMaxMm);
  obj.source = o.value(QLatin1String("source")).toString();
  obj.sourceRect = rectFrom(o.value(QLatin1String("sourceRect")));
  return obj;
}

// --- painting ----------------------------------------------------------------

QRectF toDevice(const QRectF &mm, double scale) {
  return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
}

QFont fontFor(const ReportObject &obj, double points, double scale) {
  QFont font;
  font.setFamilies(fonts::families(obj.fontFamily.isEmpty() ? Report::defaultFontFamily() : obj.fontFamily));
  font.setPixelSize(qMax(1, qRound(points * kMmPerPoint * scale)));
  font.setBold(obj.bold);
  font.setItalic(obj.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  // No ligatures: the PDF's text then reads back letter for letter.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The text as drawn: line breaks of any system become "\n" and tabs and other
// control characters a space, so a typed text prints as it reads.
QString drawableText(const QString &text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (QChar &c : out)
    if (c != QLatin1Char('\n') && c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  return out;
}

// Lines of a text laid out paragraph by paragraph ("\n" starts a new one),
// positioned from the top of the block. With a fixed line height every line
// sits centred in a slot of that height, so running text can meet objects
// placed on its lines.
// Device units a laid-out text may exceed its box by, for rounding in the layout.
constexpr double kLayoutTolerance = 0.5;

struct TextBlock {
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  std::vector<QTextLine> lines;
  QVector<int> lineStarts;      // position of each line's first character in the text
  QVector<double> slotBottoms;  // bottom of each line's slot
  double height = 0;
  double widest = 0;  // natural width of the widest line

  bool fitsIn(const QSizeF &box) const {
    return height <= box.height() + kLayoutTolerance && widest <= box.width() + kLayoutTolerance;
  }
};

struct TextStyle {
  QFont font;
  QTextOption option;
  double pitch = 0;  // fixed line height in device units; 0: the font's own
  QPaintDevice *device = nullptr;
};

// Places `line` in its slot at height `top` and adds it to the block; returns
// the slot's height.
double placeLine(TextBlock &block, QTextLine line, const TextStyle &style, double width, double top, int start) {
  line.setLineWidth(width);
  const double slot = style.pitch > 0 ? style.pitch : line.height();
  line.setPosition(QPointF(0, top + (slot - line.height()) / 2));
  block.lines.push_back(line);
  block.lineStarts << start;
  block.slotBottoms << top + slot;
  block.widest = qMax(block.widest, line.naturalTextWidth());
  return slot;
}

TextBlock layOutText(const QString &text, const TextStyle &style, double width) {
  TextBlock block;
  int offset = 0;
  for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
    auto layout = std::make_unique<QTextLayout>(paragraph, style.font, style.device);
    layout->setTextOption(style.option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
      block.height += placeLine(block, line, style, width, block.height, offset + line.textStart());
    layout->endLayout();
    offset += paragraph.size() + 1;
    block.layouts.push_back(std::move(layout));
  }
  return block;
}

// Keeps the lines that fit in the box's height and ends the last of them, which
// then carries the rest of the text on one line, with "…".
TextBlock elidedText(const QString &text, const TextStyle &style, const QSizeF &box) {
  TextBlock block = layOutText(text, style, box.width());
  int visible = 1;
  while (visible < int(block.lines.size()) && block.slotBottoms[visible] <= box.height() + kLayoutTolerance)
    ++visible;
  const int last = visible - 1;
  QString rest = text.mid(block.lineStarts[last]);
  rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString shortened = QFontMetricsF(style.font, style.device).elidedText(rest, Qt::ElideRight, box.width());

  const double top = last > 0 ? block.slotBottoms[last - 1] : 0;
  block.lines.resize(last);
  block.lineStarts.resize(last);
  block.slotBottoms.resize(last);
  block.widest = 0;
  for (const QTextLine &line : block.lines) block.widest = qMax(block.widest, line.naturalTextWidth());
  TextStyle oneLine = style;
  oneLine.option.setWrapMode(QTextOption::NoWrap);
  auto layout = std::make_unique<QTextLayout>(shortened, style.font, style.device);
  layout->setTextOption(oneLine.option);
  layout->beginLayout();
  block.height = top + placeLine(block, layout->createLine(), oneLine, box.width(), top, 0);
  layout->endLayout();
  block.layouts.push_back(std::move(layout));
  return block;
}

// Draws a text object. One with a smallest size stays inside its box: it wraps
// (when allowed), shrinks half a point at a time down to that size, and is cut
// with "…" when it still does not fit.
void drawTextBlock(QPainter &painter, const ReportObject &obj, const QRectF &r, double scale) {
  const QString text = drawableText(obj.text);
  if (text.isEmpty()) return;
  const bool fit = obj.minFontSize > 0;
  TextStyle style;
  style.device = painter.device();
  style.pitch = obj.lineHeight > 0 ? obj.lineHeight * scale : 0;
  style.option.setWrapMode(!obj.wrap ? QTextOption::NoWrap
                           : fit     ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::WordWrap);
  style.option.setAlignment(obj.alignment & Qt::AlignHorizontal_Mask);

  double points = obj.fontSize;
  style.font = fontFor(obj, points, scale);
  TextBlock block = layOutText(text, style, r.width());
  while (fit && !block.fitsIn(r.size()) && points > obj.minFontSize) {
    points = qMax(obj.minFontSize, points - 0.5);
    style.font = fontFor(obj, points, scale);
    block = layOutText(text, style, r.width());
  }
  if (fit && !block.fitsIn(r.size())) block = elidedText(text, style, r.size());

  double top = r.top();
  if (obj.alignment & Qt::AlignVCenter) top += (r.height() - block.height) / 2;
  else if (obj.alignment & Qt::AlignBottom) top += r.height() - block.height;

  painter.save();
  painter.setPen(obj.color);
  for (const QTextLine &line : block.lines) line.draw(&painter, QPointF(r.left(), top));
  painter.restore();
}

void drawArtwork(QPainter &painter, const QString &source, const QRectF &r) {
  if (source.isEmpty() || r.isEmpty()) return;
  if (source.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgRenderer renderer(source);
    if (renderer.isValid()) renderer.render(&painter, r);
    return;
  }
  const QImage image(source);
  if (!image.isNull()) painter.drawImage(r, image);
}

void drawPicture(QPainter &painter, const QImage &picture, const QRectF &r) {
  if (picture.isNull() || r.isEmpty()) return;
  // Keeps the picture's proportions and centres it in its frame.
  QSizeF size = picture.size();
  size.scale(r.size(), Qt::KeepAspectRatio);
  const QRectF target(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                      size.width(), size.height());
  painter.drawImage(target, picture);
}

void drawShape(QPainter &painter, const ReportObject &obj, const QRectF &r, double scale) {
  painter.save();
  painter.setBrush(obj.fill.isValid() ? QBrush(obj.fill) : QBrush(Qt::NoBrush));
  if (obj.frame.isValid() && obj.frameWidth > 0) {
    QPen pen(obj.frame);
    pen.setWidthF(obj.frameWidth * scale);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  const double radius = obj.radius * scale;
  if (radius > 0) painter.drawRoundedRect(r, radius, radius);
  else painter.drawRect(r);
  painter.restore();
}

void drawObject(QPainter &painter, const ReportObject &obj, double scale) {
  const QRectF r = toDevice(obj.rect, scale);
  switch (obj.kind) {
    case ReportObject::Kind::Text:
      drawTextBlock(painter, obj, r, scale);
      break;
    case ReportObject::Kind::Picture:
      drawPicture(painter, obj.picture, r);
      break;
    case ReportObject::Kind::Box:
      drawShape(painter, obj, r, scale);
      break;
    case ReportObject::Kind::Image:
      drawArtwork(painter, obj.source, r);
      break;
    case ReportObject::Kind::Band: {
      drawShape(painter, obj, r, scale);
      QRectF icon = obj.sourceRect;
      if (icon.isEmpty()) {
        const double side = obj.rect.height() * 0.6;
        const double inset = (obj.rect.height() - side) / 2;
        icon = QRectF(obj.rect.left() + inset + 1, obj.rect.top() + inset, side, side);
      }
      const QRectF iconRect = toDevice(icon, scale);
      drawArtwork(painter, obj.source, iconRect);
      // The title is centred on the band; when that would run into the icon it
      // is centred on the part of the band right of the icon instead.
      QRectF textRect = r;
      const double gap = 2 * scale;
      const double textWidth =
          QFontMetricsF(fontFor(obj, obj.fontSize, scale), painter.device()).horizontalAdvance(obj.text);
      if (!obj.source.isEmpty() && r.center().x() - textWidth / 2 < iconRect.right() + gap)
        textRect.setLeft(iconRect.right() + gap);
      drawTextBlock(painter, obj, textRect, scale);
      break;
    }
  }
}

}  // namespace

// --- Report ------------------------------------------------------------------

void Report::clear() { m_pages.clear(); }

bool Report::loadFromFile(const QString &path) {
  clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return loadFromJson(file.readAll());
}

bool Report::loadFromJson(const QByteArray &json, QString *error) {
  clear();
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  auto fail = [&](const QString &why) {
    clear();
    if (error) *error = why;
    return false;
  };
  if (doc.isNull()) return fail(parseError.errorString());
  const QJsonObject root = doc.object();
  if (root.value(QLatin1String("format")).toString() != kFormatName)
    return fail(QStringLiteral("not a report template"));
  if (root.value(QLatin1String("version")).toInt() > kFormatVersion)
    return fail(QStringLiteral("template version not supported"));

  for (const QJsonValue &pageValue : root.value(QLatin1String("pages")).toArray()) {
    ReportPage page;
    for (const QJsonValue &objectValue : pageValue.toObject().value(QLatin1String("objects")).toArray()) {
      bool ok = false;
      ReportObject obj = objectFrom(objectValue.toObject(), &ok);
      if (!ok) return fail(QStringLiteral("unknown object kind"));
      page.objects.push_back(obj);
    }
    m_pages.push_back(page);
  }
  return true;
}

ReportObject *Report::findObject(const QString &name) {
  for (ReportPage &page : m_pages)
    for (ReportObject &obj : page.objects)
      if (obj.name == name) return &obj;
  return nullptr;
}

const ReportObject *Report::findObject(const QString &name) const {
  return const_cast<Report *>(this)->findObject(name);
}

bool Report::setText(const QString &name, const QString &text) {
  ReportObject *obj = findObject(name);
  if (!obj || !obj->isText()) return false;
  obj->text = text;
  return true;
}

bool Report::loadPicture(const QString &name, const QString &pngPath) {
  ReportObject *obj = findObject(name);
  if (!obj || !obj->isPicture()) return false;
  QImage image;
  if (!image.load(pngPath)) return false;
  obj->picture = image;
  return true;
}

QString Report::defaultFontFamily() { return fonts::family(); }

void Report::paintPage(QPainter &painter, int pageIndex, double pixelsPerMm) const {
  if (pageIndex < 0 || pageIndex >= m_pages.size()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const ReportObject &obj : m_pages.at(pageIndex).objects) drawObject(painter, obj, pixelsPerMm);
  painter.restore();
}

void Report::paint(QPainter &painter, QPagedPaintDevice &device) const {
  const double scale = device.logicalDpiX() / 25.4;
  for (int i = 0; i < m_pages.size(); ++i) {
    if (i > 0) device.newPage();
    paintPage(painter, i, scale);
  }
}

bool Report::writePdf(const QString &path, const QString &title) const {
  // Painted into memory first: the chosen file is replaced only by a complete PDF.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setCreator(QStringLiteral("Kovantel 4.0"));
    if (!title.isEmpty()) writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    paint(painter, writer);
    if (!painter.end()) return false;
  }
  return saveFileAtomically(path, pdf.data());
}

}  // namespace kov
