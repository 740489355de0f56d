#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace print {

// The drawing state of a page: set by the printouts, applied to every text
// drawn afterwards. Sizes are points of the 72-unit page.
struct TextStyle {
    QString family; // empty: the platform's sans serif
    double size = 12;
    bool bold = false;
    bool underline = false;
    QColor color = Qt::black;

    bool operator==(const TextStyle&) const = default;
};

// Text sizes are whole or half points. A half-point size is drawn with the
// font of twice its size, scaled by a half: fonts are sized in whole pixels.
// How many times its size a style's font is made at: 1, or 2 for a half point.
int fontMagnification(const TextStyle& style);

// The font that draws a style on a page measured in points: sized in pixels
// of the 72-unit page (times fontMagnification), falling back to sans serif
// when the family is missing.
QFont fontFor(const TextStyle& style);

// The width in points of `text` drawn in `style`, as a printer lays it out:
// measured on the font's outlines at a larger size and scaled down, so that
// the hinting of a screen font plays no part. Needs a GUI application.
double textWidth(const TextStyle& style, const QString& text);

// A width in points that `text` drawn in `style` never exceeds: the sum of
// its characters' advances, looked up for Latin-1 (the kerning of the print
// fonts only tightens pairs), measured for any other text. Needs a GUI
// application.
double textWidthBound(const TextStyle& style, const QString& text);

// How far the ink of a text reaches above and below its baseline, and past
// the end of its advance (less than 0 where the ink ends short of it), in
// points.
struct InkExtent {
    double above = 0;
    double below = 0;
    double past = 0;
};

// The ink of `text` drawn in `style`, measured as textWidth measures. Needs a
// GUI application.
InkExtent textInk(const TextStyle& style, const QString& text);

// A printed page, in points, with its origin at the top left of the printable
// area; x grows to the right and y downwards. Texts are drawn on one line at
// their baseline, never wrapped, shortened or clipped; lines are 1 point wide.
// The state setters only change what later drawing looks like.
//
// A printout wider than the printable area says so (fitWidth) before it
// draws: the whole drawing is then scaled down uniformly until that width
// just fits, and the page's points are the drawing's points, so that the
// page is wider and taller than the paper's printable area by the same
// factor. A printout that fits is drawn at its own size.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    void setTextFont(const QString& family) { m_style.family = family; }
    void setTextSize(double points) { m_style.size = points; }
    void setBold(bool on) { m_style.bold = on; }
    void setUnderline(bool on) { m_style.underline = on; }
    void setForeColor(const QColor& color) { m_style.color = color; }
    const TextStyle& style() const { return m_style; }

    virtual void drawString(const QString& text, double x, double baseline) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Filled in the current colour.
    virtual void fillRect(double x, double y, double width, double height) = 0;
    // Scaled to the given size; a size of 0 (or less) keeps the picture's own
    // size in points.
    virtual void drawPicture(const QImage& picture, double x, double y, double width = 0,
                             double height = 0) = 0;
    // Ends the current page and begins the next one.
    virtual void nextPage() = 0;

    // Declares the width of the drawing that follows, in its own points. A
    // drawing wider than the printable area is drawn scaled by the printable
    // width over `width` from here on; one that fits is drawn unscaled.
    void fitWidth(double width);
    // Points of paper per point of the drawing: 1, or less for a drawing
    // declared wider than the paper's printable area.
    double scale() const { return m_scale; }

    // The printable area in the drawing's points: the paper's printable
    // area over the scale.
    double pageWidth() const { return printableWidth() / m_scale; }
    double pageHeight() const { return printableHeight() / m_scale; }
    // The printable area of the paper in points.
    virtual double printableWidth() const = 0;
    virtual double printableHeight() const = 0;
    // The width in points of a text drawn in the current style.
    virtual double stringWidth(const QString& text) const = 0;
    // A width the text never exceeds in the current style, found without
    // laying it out where it can be.
    virtual double stringWidthBound(const QString& text) const = 0;
    // The ink of a text drawn in the current style.
    virtual InkExtent inkExtent(const QString& text) const = 0;

protected:
    PageCanvas() = default;
    PageCanvas(const PageCanvas&) = default;
    PageCanvas& operator=(const PageCanvas&) = default;

    // Called when fitWidth changed the scale; the drawing after it is
    // scaled by scale().
    virtual void scaleChanged() { }

private:
    TextStyle m_style;
    double m_scale = 1;
};

} // namespace print
