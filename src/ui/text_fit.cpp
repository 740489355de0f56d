/*
 * Fits a text into a pixel width: whole in its font if it fits, else at pixel sizes one smaller at
 * a time down to smallestTextSize, else elided at the last font tried.
 */
#include "ui/text_fit.h"

#include <QFontMetrics>

namespace ui {

FittedText fitText(const QString& text, const QFont& font, int room)
{
    if (text.isEmpty() || QFontMetrics(font).horizontalAdvance(text) <= room)
        return {text, font, false};
    QFont smaller = font;
    if (const int size = font.pixelSize(); size > 0) {
        // For a 12-pixel font, smallestTextSize gives (48 + 4) / 5 = 10, so 11 and then 10 are
        // tried.
        for (int px = size - 1; px >= smallestTextSize(size); --px) {
            smaller.setPixelSize(px);
            if (QFontMetrics(smaller).horizontalAdvance(text) <= room)
                return {text, smaller, false};
        }
    }
    const QString shortened = QFontMetrics(smaller).elidedText(text, Qt::ElideRight, room);
    return {shortened, smaller, shortened != text};
}

} // namespace ui
