#include "print/text_room.h"

#include "print/page_canvas.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

const QString kEllipsis = QStringLiteral("…");

// The longest beginning of `text` that fits `room` followed by "…" and
// `tail`, at the page's current size; "" when not even "…" fits.
QString shortened(const PageCanvas& page, const QString& text, const QString& tail, double room)
{
    if (!tail.isEmpty() && page.stringWidth(kEllipsis + tail) > room)
        return shortened(page, text + tail, QString(), room);
    if (page.stringWidth(kEllipsis) > room)
        return QString();
    qsizetype low = 0; // fits
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (page.stringWidth(text.left(mid) + kEllipsis + tail) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    // Never keep half of a surrogate pair, nor blanks before the "…".
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    while (low > 0 && text.at(low - 1).isSpace())
        --low;
    return text.left(low) + kEllipsis + tail;
}

// Whether `text` fits `room` without measuring it: a short Latin-1 text
// (most cells: figures, dates, codes) is no wider than its length in its
// widest characters (the kerning of the print fonts only tightens pairs).
bool fitsSurely(const PageCanvas& page, const QString& text, double room)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return double(text.size()) * page.widestLatin1Width() <= room;
}

} // namespace

QString printableText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const QChar::Category kind = c.category();
        if (kind == QChar::Other_Control || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return out;
}

void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const QString& tail)
{
    const QString printable = printableText(text + tail);
    const double room = std::min(right, page.pageWidth()) - x;
    const double size = page.style().size;
    if (printable.isEmpty() || fitsSurely(page, printable, room)) {
        page.drawString(printable, x, baseline);
        return;
    }
    const double width = page.stringWidth(printable);
    if (width <= room) {
        page.drawString(printable, x, baseline);
        return;
    }

    // Widths grow about in proportion to the size: begin at the size that
    // would just fit and step down while the text is still too wide.
    double smaller = std::floor(std::min(size - 1, size * std::max(room, 0.0) / width));
    QString drawn = printable;
    for (;; --smaller) {
        if (smaller <= MinTextSize) {
            smaller = std::min(size, MinTextSize);
            page.setTextSize(smaller);
            if (page.stringWidth(printable) > room)
                drawn = shortened(page, printable.chopped(tail.size()), printable.right(tail.size()), room);
            break;
        }
        page.setTextSize(smaller);
        if (page.stringWidth(printable) <= room)
            break;
    }
    if (!drawn.isEmpty())
        page.drawString(drawn, x, baseline);
    page.setTextSize(size);
}

void drawInColumn(PageCanvas& page, const QString& text, double x, double baseline, double ruleX)
{
    drawInRoom(page, text, x, baseline, ruleX - RuleClearance);
}

void drawToPageEdge(PageCanvas& page, const QString& text, double x, double baseline, const QString& tail)
{
    drawInRoom(page, text, x, baseline, page.pageWidth(), tail);
}

} // namespace print
