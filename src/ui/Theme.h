#pragma once

#include <QColor>
#include <QFont>

/// The application's colours by role, its font and the measures of its screen. A point is one logical pixel.
class QPainter;
class QPainterPath;

namespace theme {

// Text, from strongest to faintest.
inline constexpr QColor heading{78, 63, 60};
inline constexpr QColor title{84, 66, 61};
inline constexpr QColor body{118, 104, 100};
inline constexpr QColor secondary{138, 123, 118};
inline constexpr QColor detail{153, 138, 135};
inline constexpr QColor hint{191, 178, 176};
inline constexpr QColor placeholder{214, 205, 203};
inline constexpr QColor neutralText{153, 153, 153};
inline constexpr QColor textOnPrimary{119, 53, 42};

// Brand colours.
inline constexpr QColor accent{238, 107, 82};
inline constexpr QColor accentPressed{241, 85, 67};
inline constexpr QColor accentDark{164, 65, 50};
inline constexpr QColor primary{247, 190, 56};
inline constexpr QColor primaryPressed{248, 177, 49};
inline constexpr QColor highlight{251, 214, 39};

// Surfaces and lines.
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor clear{0, 0, 0, 0};
inline constexpr QColor background{242, 242, 242};
inline constexpr QColor panel{250, 250, 250};
inline constexpr QColor separator{230, 230, 230};
inline constexpr QColor border{217, 217, 217};
inline constexpr QColor fieldBorder{235, 231, 230};
inline constexpr QColor dimming{0, 0, 0, 110};

// Series of charts and legends, beside the brand colours.
inline constexpr QColor green{105, 193, 112};
inline constexpr QColor blue{88, 189, 229};
inline constexpr QColor purple{155, 131, 213};
inline constexpr QColor pink{240, 144, 219};
inline constexpr QColor teal{90, 196, 196};
inline constexpr QColor navy{88, 135, 187};
inline constexpr QColor orange{255, 161, 0};

inline constexpr int screenWidth = 375;
inline constexpr int screenHeight = 667;
inline constexpr int statusBarHeight = 20;
inline constexpr int navigationBarHeight = 44;
inline constexpr int tabBarHeight = 49;
/// The usual distance of content from the screen's sides.
inline constexpr int margin = 14;

QFont font(int size);
QFont boldFont(int size);

/// The height of one line of text: 1.2 times the size, much less than the font's own generous metrics.
int lineHeight(const QFont& font);
/// The distance from the top of such a line to its baseline.
qreal baseline(const QFont& font);
/// The width of one line of text, rounded up.
int textWidth(const QString& text, const QFont& font);

QColor withAlpha(QColor color, qreal alpha);

/// The ring that shows where the keyboard's focus is: drawn inside the outline, over whatever the view shows there.
void paintFocus(QPainter& painter, const QPainterPath& outline);

} // namespace theme
