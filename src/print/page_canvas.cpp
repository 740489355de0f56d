#include "print/page_canvas.h"

#include <QFontMetricsF>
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

double textWidth(const TextStyle& style, const QString& text)
{
    constexpr int kMeasureScale = 64;
    QFont font = fontFor(style);
    const int size = font.pixelSize();
    font.setPixelSize(size * kMeasureScale);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(text) / kMeasureScale;
}

} // namespace print
