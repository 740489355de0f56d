#include "print/page_canvas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QtMath>

#include <algorithm>
#include <array>
#include <deque>

namespace print {

namespace {

// A style's size in half points.
int halfPoints(const TextStyle& style) { return qMax(2, qRound(style.size * 2)); }

} // namespace

int fontMagnification(const TextStyle& style) { return halfPoints(style) % 2 == 0 ? 1 : 2; }

QFont fontFor(const TextStyle& style)
{
    QFont font;
    if (!style.family.isEmpty())
        font.setFamily(style.family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(halfPoints(style) * fontMagnification(style) / 2);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

namespace {

// Texts are measured unhinted at this multiple of their size, then scaled
// back: advances come in 64ths of a pixel, too coarse at 5 to 8 points (a
// five-figure rate came out 0.04 point short). Far larger sizes measure no
// better and are much slower to measure. Even, so that a half-point size is
// measured in whole pixels.
constexpr int kMeasureScale = 16;

bool isPrintableLatin1(char16_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// The metrics a style is measured with, made once per family, size and
// weight while the application runs: building a font and its metrics costs
// more than measuring a text. Underline and colour change no width.
class MeasuringMetrics : public QObject {
public:
    // Each Latin-1 character's advance, its ink above and below the
    // baseline and past its advance, in points: a text's ink reaches as far
    // up and down as its farthest character's, and past its end as far as
    // its last character's.
    struct Latin1Glyphs {
        std::array<double, 0x100> advance{};
        std::array<float, 0x100> above{};
        std::array<float, 0x100> below{};
        std::array<double, 0x100> past{};
    };

    struct Entry {
        QString family;
        int halfPoints;
        bool bold;
        QFontMetricsF metrics;
        Latin1Glyphs latin1;
    };

    static const Entry& of(const TextStyle& style)
    {
        static QPointer<MeasuringMetrics> cache;
        if (!cache)
            cache = new MeasuringMetrics(QCoreApplication::instance());
        return cache->lookUp(style);
    }

private:
    explicit MeasuringMetrics(QObject* parent)
        : QObject(parent)
    {
    }

    const Entry& lookUp(const TextStyle& style)
    {
        const int size = halfPoints(style);
        const auto matches = [&](const Entry& entry) {
            return entry.halfPoints == size && entry.bold == style.bold && entry.family == style.family;
        };
        // A printout measures many texts in one style before the next.
        if (m_last && matches(*m_last))
            return *m_last;
        for (const Entry& entry : m_entries)
            if (matches(entry))
                return *(m_last = &entry);
        QFont font = fontFor(style);
        font.setUnderline(false);
        font.setPixelSize(size * kMeasureScale / 2);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        Latin1Glyphs glyphs;
        for (char16_t c = 0x20; c <= 0xFF; ++c) {
            if (isPrintableLatin1(c)) {
                glyphs.advance[c] = metrics.horizontalAdvance(QChar(c)) / kMeasureScale;
                const QRectF glyph = metrics.boundingRect(QChar(c));
                glyphs.above[c] = float(std::max(0.0, -glyph.top() / kMeasureScale));
                glyphs.below[c] = float(std::max(0.0, glyph.bottom() / kMeasureScale));
                // A blank has no ink: it ends where it begins.
                const double inkEnd = glyph.isEmpty() ? 0.0 : glyph.right() / kMeasureScale;
                glyphs.past[c] = inkEnd - glyphs.advance[c];
            }
        }
        m_entries.push_back({style.family, size, style.bold, metrics, glyphs});
        return *(m_last = &m_entries.back());
    }

    std::deque<Entry> m_entries; // references to entries stay valid as it grows
    const Entry* m_last = nullptr; // the entry found last
};

} // namespace

double textWidth(const TextStyle& style, const QString& text)
{
    return MeasuringMetrics::of(style).metrics.horizontalAdvance(text) / kMeasureScale;
}

double textWidthBound(const TextStyle& style, const QString& text)
{
    const auto& entry = MeasuringMetrics::of(style);
    double width = 0;
    for (const QChar c : text) {
        if (!isPrintableLatin1(c.unicode()))
            return entry.metrics.horizontalAdvance(text) / kMeasureScale;
        width += entry.latin1.advance[c.unicode()];
    }
    return width;
}

InkExtent textInk(const TextStyle& style, const QString& text)
{
    const auto& entry = MeasuringMetrics::of(style);
    // Characters are not moved up or down, and nothing follows the last one:
    // a Latin-1 text's ink is that of its characters, looked up, and ends
    // where its last inked character's does, less the blanks after it. Any
    // other text is measured.
    InkExtent ink;
    double blanksAfter = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!isPrintableLatin1(code)) {
            const QRectF box = entry.metrics.tightBoundingRect(text);
            const double advance = entry.metrics.horizontalAdvance(text);
            return {std::max(0.0, -box.top() / kMeasureScale), std::max(0.0, box.bottom() / kMeasureScale),
                    (box.isEmpty() ? 0.0 : box.right() - advance) / kMeasureScale};
        }
        ink.above = std::max(ink.above, double(entry.latin1.above[code]));
        ink.below = std::max(ink.below, double(entry.latin1.below[code]));
        if (entry.latin1.above[code] > 0 || entry.latin1.below[code] > 0) {
            ink.past = entry.latin1.past[code];
            blanksAfter = 0;
        } else {
            blanksAfter += entry.latin1.advance[code];
        }
    }
    ink.past -= blanksAfter;
    return ink;
}

void PageCanvas::fitWidth(double width)
{
    const double printable = printableWidth();
    const double scale = width > printable && printable > 0 ? printable / width : 1.0;
    if (scale == m_scale)
        return;
    m_scale = scale;
    scaleChanged();
}

} // namespace print
