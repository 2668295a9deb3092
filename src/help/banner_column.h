#pragma once
// Where the guide banners of one column of the help screen go. As drawn they
// are 320 × 100, centred (at least 20 from the column's sides in a column as
// built) and 50 below the banner above or the top of the card. A column too
// small for that first gives up side margin (down to 8) and space between the
// banners, then shrinks them, keeping their proportions, so every banner stays
// whole at every window size.

#include <QList>
#include <QRect>
#include <QSize>

namespace kov {

QList<QRect> bannerColumnRects(QSize column, int count);

}  // namespace kov
