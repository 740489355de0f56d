#include "print/text_room.h"

#include "print/page_canvas.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// A place where a text may be broken in two: its first line ends before
// `firstEnd`, its second begins at `secondStart`.
struct Break {
    qsizetype firstEnd = 0;
    qsizetype secondStart = 0;
};

bool isHyphen(QChar c) { return c == QLatin1Char('-') || c == QChar(0x2010); }

// Where `text` may be broken, from its beginning: at a run of blanks (which
// neither line keeps) and after a hyphen between two letters (not in a
// date or a score). Each break leaves text on both lines.
QList<Break> breaksOf(const QString& text)
{
    QList<Break> out;
    const qsizetype n = text.size();
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            if (text.at(i - 1).isSpace())
                continue;
            qsizetype next = i + 1;
            while (next < n && text.at(next).isSpace())
                ++next;
            if (next < n)
                out.append({i, next});
        } else if (isHyphen(c) && text.at(i - 1).isLetter() && text.at(i + 1).isLetter()) {
            out.append({i + 1, i + 1});
        }
    }
    return out;
}

struct Lines {
    QString first;
    QString second;
};

Lines linesAt(const QString& text, const Break& at)
{
    return {text.left(at.firstEnd), text.mid(at.secondStart)};
}

// A width that neither line exceeds, found without laying them out.
double widerLineBound(const PageCanvas& page, const Lines& lines)
{
    return std::max(page.stringWidthBound(lines.first), page.stringWidthBound(lines.second));
}

// Whether both lines fit `room`: surely, by their bounds, or as measured.
bool linesFit(const PageCanvas& page, const Lines& lines, double room)
{
    return widerLineBound(page, lines) <= room
        || (page.stringWidth(lines.first) <= room && page.stringWidth(lines.second) <= room);
}

// The baselines of two lines at the page's current size in `band`: the
// second on `baseline`, or moved just enough to keep both lines' ink
// BandClearance inside the band; nullopt when the band cannot hold them.
std::optional<std::pair<double, double>> lineBaselines(const PageCanvas& page, const Lines& lines,
                                                       double baseline, const CellBand& band)
{
    const double pitch = LinePitch * page.style().size;
    const double highest = band.top + BandClearance + page.inkExtent(lines.first).above + pitch;
    const double lowest = band.bottom - BandClearance - page.inkExtent(lines.second).below;
    if (highest > lowest)
        return std::nullopt;
    const double second = std::clamp(baseline, highest, lowest);
    return std::pair{second - pitch, second};
}

// The largest whole size below the page's that draws `text` (`width` wide
// at the page's size) on one line within `room`, down to MinTextSize (or
// the page's size when that is smaller); nullopt when none does. Leaves the
// page at the last size tried.
std::optional<double> oneLineSize(PageCanvas& page, const QString& text, double width, double room)
{
    const double size = page.style().size;
    // Widths grow about in proportion to the size: begin at the size that
    // would just fit and step down while the text is still too wide.
    for (double smaller = std::floor(std::min(size - 1, size * std::max(room, 0.0) / width));; --smaller) {
        if (smaller <= MinTextSize) {
            smaller = std::min(size, MinTextSize);
            page.setTextSize(smaller);
            if (page.stringWidth(text) <= room)
                return smaller;
            return std::nullopt;
        }
        page.setTextSize(smaller);
        if (page.stringWidth(text) <= room)
            return smaller;
    }
}

struct TwoLines {
    double size = 0;
    Lines lines;
};

// The largest whole size, from the page's own down to MinTextSize and
// larger than `above`, that draws `text` on two lines within `room` and
// `band`, broken where the wider line is narrowest; nullopt when none does.
// Leaves the page at the last size tried.
std::optional<TwoLines> twoLineFit(PageCanvas& page, const QString& text, const QList<Break>& breaks,
                                   double room, const CellBand& band, double above)
{
    // The best break at the page's size stays the best at smaller sizes:
    // widths grow about in proportion to the size. It is chosen by the lines'
    // bounds, which kerning leaves a hair wider than the lines, to spare
    // laying out every pair.
    const double size = page.style().size;
    Lines best;
    double bestWidth = std::numeric_limits<double>::infinity();
    for (const Break& at : breaks) {
        const Lines lines = linesAt(text, at);
        const double wider = widerLineBound(page, lines);
        if (wider < bestWidth) {
            bestWidth = wider;
            best = lines;
        }
    }
    // Begin a point above the size at which both lines would just fit across
    // and down, as ink and widths grow with the size.
    const double tall =
        page.inkExtent(best.first).above + LinePitch * size + page.inkExtent(best.second).below;
    const double height = band.bottom - band.top - 2 * BandClearance;
    const double estimate = size * std::min(room / bestWidth, height / tall);
    for (double smaller = std::min(size, std::floor(estimate) + 1); smaller >= MinTextSize && smaller > above;
         --smaller) {
        page.setTextSize(smaller);
        if (lineBaselines(page, best, 0, band) && linesFit(page, best, room))
            return TwoLines{smaller, best};
    }
    return std::nullopt;
}

// `text` on two lines at the page's size: the first line as full as `room`
// allows, the second shortened with "…" to fit it (whole when it fits);
// nullopt when no first line fits or the band cannot hold the two.
std::optional<Lines> shortenedLines(const PageCanvas& page, const QString& text, const QList<Break>& breaks,
                                    double room, const CellBand& band)
{
    // The first line grows with each later break: find the last that fits.
    qsizetype low = -1;
    qsizetype high = breaks.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (page.stringWidth(text.left(breaks.at(mid).firstEnd)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    if (low < 0)
        return std::nullopt;
    Lines lines = linesAt(text, breaks.at(low));
    if (page.stringWidth(lines.second) > room)
        lines.second = shortened(page, lines.second, QString(), room);
    if (lines.second.isEmpty() || !lineBaselines(page, lines, 0, band))
        return std::nullopt;
    return lines;
}

void drawLines(PageCanvas& page, const Lines& lines, double x, double baseline, const CellBand& band)
{
    const auto baselines = lineBaselines(page, lines, baseline, band);
    if (!baselines)
        return;
    page.drawString(lines.first, x, baselines->first);
    page.drawString(lines.second, x, baselines->second);
}

// Draws `printable`, whose last `tailSize` characters are its tail, at
// (x, baseline) within `room` and `band` by the rule above. The page's style
// is the same after the call as before it.
void drawFitted(PageCanvas& page, const QString& printable, qsizetype tailSize, double x, double baseline,
                double room, const CellBand& band)
{
    if (printable.isEmpty() || fitsSurely(page, printable, room)) {
        page.drawString(printable, x, baseline);
        return;
    }
    const double width = page.stringWidth(printable);
    if (width <= room) {
        page.drawString(printable, x, baseline);
        return;
    }

    const double size = page.style().size;
    const std::optional<double> oneLine = oneLineSize(page, printable, width, room);
    // Two lines only where the band holds them, and only when larger than
    // the one line.
    const QList<Break> breaks = band.isEmpty() ? QList<Break>() : breaksOf(printable);
    std::optional<TwoLines> twoLines;
    if (!breaks.isEmpty()) {
        page.setTextSize(size);
        twoLines = twoLineFit(page, printable, breaks, room, band, oneLine.value_or(0));
    }

    if (twoLines) {
        page.setTextSize(twoLines->size);
        drawLines(page, twoLines->lines, x, baseline, band);
    } else if (oneLine) {
        page.setTextSize(*oneLine);
        page.drawString(printable, x, baseline);
    } else {
        page.setTextSize(std::min(size, MinTextSize));
        const std::optional<Lines> cut =
            breaks.isEmpty() ? std::nullopt : shortenedLines(page, printable, breaks, room, band);
        if (cut) {
            drawLines(page, *cut, x, baseline, band);
        } else {
            const QString drawn =
                shortened(page, printable.chopped(tailSize), printable.right(tailSize), room);
            if (!drawn.isEmpty())
                page.drawString(drawn, x, baseline);
        }
    }
    page.setTextSize(size);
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
    drawFitted(page, printableText(text + tail), tail.size(), x, baseline,
               std::min(right, page.pageWidth()) - x, CellBand{});
}

void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const CellBand& band)
{
    drawFitted(page, printableText(text), 0, x, baseline, std::min(right, page.pageWidth()) - x, band);
}

void drawInColumn(PageCanvas& page, const QString& text, double x, double baseline, double ruleX,
                  const CellBand& band)
{
    drawInRoom(page, text, x, baseline, ruleX - RuleClearance, band);
}

void drawToPageEdge(PageCanvas& page, const QString& text, double x, double baseline, const QString& tail)
{
    drawInRoom(page, text, x, baseline, page.pageWidth(), tail);
}

} // namespace print
