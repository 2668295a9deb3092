#pragma once
// The palette of the program, as 32-bit ARGB values.

#include <QColor>
#include <QString>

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
constexpr quint32 MediumBlue = 0xFF0000CD;  // captions of the setup fields
constexpr quint32 StrongBlue = 0xFF0000C4;  // notice frame, planner captions
constexpr quint32 CaptionBlue = 0xFF1E3CC8; // captions of the export fields
constexpr quint32 Ink = 0xFF1A1A2E;         // body text on white
constexpr quint32 Slate = 0xFF505070;       // captions of the simulation widths
constexpr quint32 PaleBlue = 0xFF9AA3C8;    // field borders, scroll handles
constexpr quint32 RuleGrey = 0xFF8A93B8;    // dashed rule of the planner card
constexpr quint32 PaleCard = 0xFFF4F6FC;    // planner cards
constexpr quint32 PaleCardBorder = 0xFFC9D0EA;
constexpr quint32 DarkGrey = 0xFF505050;     // the tutorial card's pill behind white icons
constexpr quint32 DodgerBlue = 0xFF1E90FF;   // switches on, the second tutorial arc
constexpr quint32 HeaderShade = 0xA7000000;  // the tutorial's shade over header buttons
constexpr quint32 PanelBacking = 0xCC000000; // the planner tutorial's backing
constexpr quint32 DimGrey = 0xFFA9A9A9;      // a button the planner's step is not about
constexpr quint32 Derived = 0xFF8A2BB0;      // text of a value the program worked out (an interpolated mass)

// The colour as a style sheet writes it ("#rrggbb", opaque colours only).
inline QString styleColour(quint32 value) { return argb(value).name(); }

}  // namespace kov::colors
