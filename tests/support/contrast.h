#pragma once

#include <QColor>

class QImage;
class QPalette;
class QRect;

namespace testing {

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The colour that covers most of `area` of `image`: what a text there stands on.
QColor dominantColor(const QImage& image, const QRect& area);

// The highest contrast a pixel of `area` reaches against `background`: that
// of the text drawn there (1 where nothing is drawn).
double strongestContrast(const QImage& image, const QRect& area, const QColor& background);

// A dark desktop theme's palette: light text on dark windows and fields.
QPalette darkPalette();

} // namespace testing
