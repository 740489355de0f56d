#include "ui/text_fit.h"

#include <QFontMetrics>

namespace ui {

FittedText fitText(const QString& text, const QFont& font, int room)
{
    if (text.isEmpty() || QFontMetrics(font).horizontalAdvance(text) <= room)
        return {text, font, false};
    QFont smaller = font;
    if (const int size = font.pixelSize(); size > 0) {
        const int floor = (size * 4 + 4) / 5; // a fifth smaller at most
        for (int px = size - 1; px >= floor; --px) {
            smaller.setPixelSize(px);
            if (QFontMetrics(smaller).horizontalAdvance(text) <= room)
                return {text, smaller, false};
        }
    }
    const QString shortened = QFontMetrics(smaller).elidedText(text, Qt::ElideRight, room);
    return {shortened, smaller, shortened != text};
}

} // namespace ui
