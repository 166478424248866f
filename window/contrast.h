#pragma once
// Contrast as the web's accessibility guidelines (WCAG 2) measure it, and
// the colours the game draws in when the desktop or the player asks for
// high contrast: the window's lilac becomes black, every text colour keeps
// its hue where it reads at 4.5 : 1 or more on what lies under it and is
// otherwise lightened or darkened until it does, and the cells' outlines
// turn white.

#include <QColor>

namespace contrast {

// The least contrast of text against what is right around it.
constexpr double textMinimum = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& colour);
// (L1 + 0.05) / (L2 + 0.05), the lighter over the darker: 1 to 21.
double ratio(const QColor& a, const QColor& b);

// In high contrast: the window's colour (and a cover's, which is the
// same) is black; any other background is kept.
QColor background(const QColor& design);
// In high contrast: the text colour, moved towards white or black (the one
// that contrasts more with the background) just far enough to reach
// textMinimum against it.
QColor text(const QColor& design, const QColor& background);
// In high contrast: the cells' outlines.
QColor outline();

}  // namespace contrast
