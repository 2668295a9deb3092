#pragma once
// The palette of the program, as 32-bit ARGB values.

#include <QColor>

namespace kov::colors {

inline QColor argb(quint32 value) { return QColor::fromRgba(value); }

constexpr quint32 DarkBlue = 0xFF00008B;      // menu, borders, buttons
constexpr quint32 VeryDarkBlue = 0xFF000058;  // current or hovered menu entry
constexpr quint32 SmallButton = 0xFF01017F;   // small buttons
constexpr quint32 LightGrey = 0xFFDCDCDC;     // hover of light buttons
constexpr quint32 Shade = 0xD8000000;         // translucent shades
constexpr quint32 White = 0xFFFFFFFF;
constexpr quint32 Black = 0xFF000000;
constexpr quint32 MidnightBlue = 0xFF191970;
constexpr quint32 Navy = 0xFF000080;
constexpr quint32 Silver = 0xFFC0C0C0;

}  // namespace kov::colors
