/*
 * Computes the rectangles of a column's banners from its size and their number: the width first,
 * then the height, the gap and the positions.
 */
#include "help/banner_column.h"

#include <QtMath>
#include <algorithm>

namespace kov {

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 100;
constexpr int kMinSideMargin = 8;
constexpr int kGap = 50;
}  // namespace

QList<QRect> bannerColumnRects(QSize column, int count) {
  QList<QRect> rects;
  if (count <= 0) return rects;
  // Side margins shrink before the banner does.
  const int widthRoom = column.width() - 2 * kMinSideMargin;
  int width = std::clamp(widthRoom, 0, kWidth);
  int height = qRound(double(width) * kHeight / kWidth);
  // Three banners in a 336 × 240 column would need a height of 300, so each becomes 256 × 80 and
  // the gap 0.
  if (height * count > column.height()) {
    height = std::max(0, column.height() / count);
    width = qRound(double(height) * kWidth / kHeight);
  }
  const int gap = std::clamp((column.height() - height * count) / count, 0, kGap);
  const int left = std::max(0, (column.width() - width) / 2);
  for (int i = 0; i < count; ++i) rects << QRect(left, gap + i * (height + gap), width, height);
  return rects;
}

}  // namespace kov
