#include "print/page_canvas.h"

#include <QtMath>

namespace print {

QFont fontFor(const TextStyle& style)
{
    QFont font;
    if (!style.family.isEmpty())
        font.setFamily(style.family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(style.size)));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace print
