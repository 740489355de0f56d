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
// Two lines are centred by the ink of these: the font's tallest letters and
// figures and its descenders, whatever the text's own.
const QString kLettersAndFigures =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// How far from its x a text may reach: its advance up to `width`, its ink
// up to `ink` (no nearer to a rule than inkClearance).
struct Room {
    double width = 0;
    double ink = std::numeric_limits<double>::infinity();
};

enum class Fit {
    Fits,
    InkTooNear, // as wide as the room allows, but its ink comes too near the rule
    TooWide,
};

// How `text` fits `room` at the page's current size, and its width there.
struct Measured {
    Fit fit = Fit::TooWide;
    double width = 0;
};

Measured measure(const PageCanvas& page, const QString& text, const Room& room)
{
    // Most texts (figures, dates, codes, short names) fit by the sum of their
    // characters' advances, found without laying them out: the kerning of
    // the print fonts only tightens pairs. The others are laid out.
    const double past = std::isinf(room.ink) ? 0 : page.inkExtent(text).past;
    const double bound = page.stringWidthBound(text);
    if (bound <= room.width && bound + past <= room.ink)
        return {Fit::Fits, bound};
    const double width = page.stringWidth(text);
    if (width > room.width)
        return {Fit::TooWide, width};
    if (width + past <= room.ink)
        return {Fit::Fits, width};
    return {Fit::InkTooNear, width};
}

bool fits(const PageCanvas& page, const QString& text, const Room& room)
{
    return measure(page, text, room).fit == Fit::Fits;
}

// The longest beginning of `text` that fits `room` followed by "…" and
// `tail`, at the page's current size; "" when not even "…" fits.
QString shortened(const PageCanvas& page, const QString& text, const QString& tail, const Room& room)
{
    if (!tail.isEmpty() && !fits(page, kEllipsis + tail, room))
        return shortened(page, text + tail, QString(), room);
    if (!fits(page, kEllipsis, room))
        return QString();
    qsizetype low = 0; // fits
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(page, text.left(mid) + kEllipsis + tail, room))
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

bool linesFit(const PageCanvas& page, const Lines& lines, const Room& room)
{
    return fits(page, lines.first, room) && fits(page, lines.second, room);
}

// The baselines of two lines at the page's current size in `band`, centred
// in it with both lines' own ink inkClearance inside it; nullopt when the
// band cannot hold them.
std::optional<std::pair<double, double>> lineBaselines(const PageCanvas& page, const Lines& lines,
                                                       const CellBand& band)
{
    const double pitch = LinePitch * page.style().size;
    const double clearance = inkClearance(page);
    const double highest = band.top + clearance + page.inkExtent(lines.first).above + pitch;
    const double lowest = band.bottom - clearance - page.inkExtent(lines.second).below;
    if (highest > lowest)
        return std::nullopt;
    // The second baseline that puts the letters' ink of both lines midway
    // between the band's edges; where their own ink would then come too
    // near an edge, the one that puts their own ink midway.
    const InkExtent letters = page.inkExtent(kLettersAndFigures);
    const double centred = (band.top + band.bottom + pitch + letters.above - letters.below) / 2;
    const double second = centred >= highest && centred <= lowest ? centred : (highest + lowest) / 2;
    return std::pair{second - pitch, second};
}

// The largest size below the page's that draws `text` (measured as
// `atSize` at the page's size) on one line within `room`: whole sizes down
// to MinTextSize (or the page's size when that is smaller), and half a point
// below a size at which only its ink comes too near the rule; nullopt when
// none does. Leaves the page at the last size tried.
std::optional<double> oneLineSize(PageCanvas& page, const QString& text, const Measured& atSize,
                                  const Room& room)
{
    const double size = page.style().size;
    const auto fitsHalfBelow = [&](double at, Fit fitAt) {
        if (fitAt != Fit::InkTooNear || at - 0.5 < MinTextSize)
            return false;
        page.setTextSize(at - 0.5);
        return fits(page, text, room);
    };
    if (fitsHalfBelow(size, atSize.fit))
        return size - 0.5;
    // Widths grow about in proportion to the size: begin at the size that
    // would just fit and step down while the text is still too wide.
    for (double smaller = std::floor(std::min(size - 1, size * std::max(room.width, 0.0) / atSize.width));;
         --smaller) {
        if (smaller <= MinTextSize) {
            smaller = std::min(size, MinTextSize);
            page.setTextSize(smaller);
            if (fits(page, text, room))
                return smaller;
            return std::nullopt;
        }
        page.setTextSize(smaller);
        const Fit fitAt = measure(page, text, room).fit;
        if (fitAt == Fit::Fits)
            return smaller;
        if (fitsHalfBelow(smaller, fitAt))
            return smaller - 0.5;
    }
}

struct TwoLines {
    double size = 0;
    Lines lines;
};

// The largest size in half points, from the page's own down to MinTextSize
// and larger than `above`, that draws `text` on two lines within `room` and
// `band`, broken where the wider line is narrowest; nullopt when none does.
// Leaves the page at the last size tried.
std::optional<TwoLines> twoLineFit(PageCanvas& page, const QString& text, const QList<Break>& breaks,
                                   const Room& room, const CellBand& band, double above)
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
    const double height = band.bottom - band.top - 2 * inkClearance(page);
    const double estimate = size * std::min(room.width / bestWidth, height / tall);
    for (double smaller = std::min(size, std::floor(estimate) + 1); smaller >= MinTextSize && smaller > above;
         smaller -= 0.5) {
        page.setTextSize(smaller);
        if (lineBaselines(page, best, band) && linesFit(page, best, room))
            return TwoLines{smaller, best};
    }
    return std::nullopt;
}

// `text` on two lines at the page's size: the first line as full as `room`
// allows, the second shortened with "…" to fit it (whole when it fits);
// nullopt when no first line fits or the band cannot hold the two.
std::optional<Lines> shortenedLines(const PageCanvas& page, const QString& text, const QList<Break>& breaks,
                                    const Room& room, const CellBand& band)
{
    // The first line grows with each later break: find the last that fits.
    qsizetype low = -1;
    qsizetype high = breaks.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(page, text.left(breaks.at(mid).firstEnd), room))
            low = mid;
        else
            high = mid - 1;
    }
    if (low < 0)
        return std::nullopt;
    Lines lines = linesAt(text, breaks.at(low));
    if (!fits(page, lines.second, room))
        lines.second = shortened(page, lines.second, QString(), room);
    if (lines.second.isEmpty() || !lineBaselines(page, lines, band))
        return std::nullopt;
    return lines;
}

void drawLines(PageCanvas& page, const Lines& lines, double x, const CellBand& band)
{
    const auto baselines = lineBaselines(page, lines, band);
    if (!baselines)
        return;
    page.drawString(lines.first, x, baselines->first);
    page.drawString(lines.second, x, baselines->second);
}

// Draws `printable`, whose last `tailSize` characters are its tail, at
// (x, baseline) within `room` and `band` by the rule above. The page's style
// is the same after the call as before it.
void drawFitted(PageCanvas& page, const QString& printable, qsizetype tailSize, double x, double baseline,
                const Room& room, const CellBand& band)
{
    const Measured atSize = printable.isEmpty() ? Measured{Fit::Fits} : measure(page, printable, room);
    if (atSize.fit == Fit::Fits) {
        page.drawString(printable, x, baseline);
        return;
    }

    const double size = page.style().size;
    const std::optional<double> oneLine = oneLineSize(page, printable, atSize, room);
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
        drawLines(page, twoLines->lines, x, band);
    } else if (oneLine) {
        page.setTextSize(*oneLine);
        page.drawString(printable, x, baseline);
    } else {
        page.setTextSize(std::min(size, MinTextSize));
        const std::optional<Lines> cut =
            breaks.isEmpty() ? std::nullopt : shortenedLines(page, printable, breaks, room, band);
        if (cut) {
            drawLines(page, *cut, x, band);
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
    const auto unprintable = [](QChar c) {
        const QChar::Category kind = c.category();
        return kind == QChar::Other_Control || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph;
    };
    // Most texts hold none, and are kept as they are, not copied.
    if (std::none_of(text.begin(), text.end(), unprintable))
        return text;
    QString out = text;
    for (QChar& c : out)
        if (unprintable(c))
            c = QLatin1Char(' ');
    return out;
}

double inkClearance(const PageCanvas& page)
{
    return RuleClearance + (PaperClearance + InkAllowance) / page.scale();
}

void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const QString& tail)
{
    drawFitted(page, printableText(text + tail), tail.size(), x, baseline,
               Room{std::min(right, page.pageWidth()) - x}, CellBand{});
}

void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const CellBand& band)
{
    drawFitted(page, printableText(text), 0, x, baseline, Room{std::min(right, page.pageWidth()) - x}, band);
}

void drawInColumn(PageCanvas& page, const QString& text, double x, double baseline, double ruleX,
                  const CellBand& band)
{
    const Room room{std::min(ruleX - RuleClearance, page.pageWidth()) - x, ruleX - inkClearance(page) - x};
    drawFitted(page, printableText(text), 0, x, baseline, room, band);
}

void drawToPageEdge(PageCanvas& page, const QString& text, double x, double baseline, const QString& tail)
{
    drawInRoom(page, text, x, baseline, page.pageWidth(), tail);
}

} // namespace print
