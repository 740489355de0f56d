/*
 * Paints the page canvas onto a paged Qt device through one QPainter that starts lazily at the
 * first draw. Every drawing call goes through painter(), which begins the painter, installs the
 * point-scale transform and syncs pen and font with the current style; once finish() runs or begin
 * fails, painter() returns null and drawing does nothing. Measurement calls need no painter and go
 * to the shared text metrics.
 */
#include "print/painter_canvas.h"

#include <QPagedPaintDevice>
#include <QPen>
#include <QTransform>

namespace print {

PainterCanvas::PainterCanvas(QPagedPaintDevice& device)
    : m_device(&device)
{
}

PainterCanvas::PainterCanvas(std::unique_ptr<QPagedPaintDevice> device)
    : m_owned(std::move(device))
    , m_device(m_owned.get())
{
}

PainterCanvas::~PainterCanvas() { finish(); }

void PainterCanvas::finish()
{
    if (m_painter.isActive())
        m_painter.end();
    m_finished = true;
}

double PainterCanvas::dotsPerPoint() const
{
    const int dpi = m_device ? m_device->logicalDpiX() : 72;
    return dpi > 0 ? dpi / 72.0 : 1.0;
}

QPainter* PainterCanvas::painter()
{
    // A failed begin is remembered, so the device is not asked again.
    if (m_finished || m_failed || !m_device)
        return nullptr;
    if (!m_painter.isActive()) {
        if (!m_painter.begin(m_device)) {
            m_failed = true;
            return nullptr;
        }
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Beginning resets the painter's state, so the transform is set again and the applied
        // style forgotten, forcing pen and font to be set below.
        applyScale();
        m_applied.reset();
    }
    // The pen and font follow the style, set again only when it changed.
    if (m_applied != style()) {
        QPen pen(style().color, 1.0);
        // Not cosmetic: the 1-unit width scales with the transform, so a line is one point of the
        // drawing.
        pen.setCosmetic(false);
        m_painter.setPen(pen);
        m_painter.setFont(fontFor(style()));
        m_applied = style();
    }
    return &m_painter;
}

void PainterCanvas::applyScale()
{
    // For example, 300 dpi and scale 0.5 give 300 / 72 * 0.5, about 2.08 device units per drawing
    // point.
    const double factor = dotsPerPoint() * scale();
    m_painter.setTransform(QTransform::fromScale(factor, factor));
}

void PainterCanvas::scaleChanged()
{
    // An inactive painter gets the scale when it begins.
    if (m_painter.isActive())
        applyScale();
}

void PainterCanvas::drawString(const QString& text, double x, double baseline)
{
    QPainter* p = painter();
    if (!p)
        return;
    const int magnification = fontMagnification(style());
    if (magnification == 1) {
        p->drawText(QPointF(x, baseline), text);
        return;
    }
    // A half-point size: the font of the whole size twice as large, drawn
    // at half the scale.
    p->save();
    p->translate(x, baseline);
    p->scale(1.0 / magnification, 1.0 / magnification);
    p->drawText(QPointF(0, 0), text);
    p->restore();
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    if (QPainter* p = painter())
        p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::fillRect(double x, double y, double width, double height)
{
    if (QPainter* p = painter())
        p->fillRect(QRectF(x, y, width, height), style().color);
}

void PainterCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        return;
    // If either size is not positive, the picture's pixel size is used in points.
    if (width <= 0 || height <= 0) {
        width = picture.width();
        height = picture.height();
    }
    if (QPainter* p = painter())
        p->drawImage(QRectF(x, y, width, height), picture);
}

void PainterCanvas::nextPage()
{
    // A page break before anything was drawn still gives the first page: the
    // printout asked for it.
    if (!painter())
        return;
    m_device->newPage();
}

double PainterCanvas::printableWidth() const { return m_device ? m_device->width() / dotsPerPoint() : 0; }

double PainterCanvas::printableHeight() const { return m_device ? m_device->height() / dotsPerPoint() : 0; }

double PainterCanvas::stringWidth(const QString& text) const { return textWidth(style(), text); }

double PainterCanvas::stringWidthBound(const QString& text) const { return textWidthBound(style(), text); }

InkExtent PainterCanvas::inkExtent(const QString& text) const { return textInk(style(), text); }

} // namespace print
