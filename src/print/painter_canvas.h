#pragma once

#include "print/page_canvas.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPagedPaintDevice;

namespace print {

// A canvas that paints on a paged device (a printer, a PDF writer). The
// painter begins only with the first drawing, so a canvas on which nothing is
// drawn produces no page at all. The device's coordinates are scaled so that
// one unit is one point of the drawing (a point of paper times scale());
// fonts are sized in pixels of that 72-unit page, a half-point size drawn
// from a font twice as large at half the scale.
// The job ends (the document is written, the printer gets its pages) when
// finish() is called or the canvas is destroyed.
class PainterCanvas : public PageCanvas {
public:
    // Paints on a device that the caller keeps alive longer than the canvas.
    explicit PainterCanvas(QPagedPaintDevice& device);
    // Paints on a device that the canvas owns and deletes after finishing.
    explicit PainterCanvas(std::unique_ptr<QPagedPaintDevice> device);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    void drawString(const QString& text, double x, double baseline) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(double x, double y, double width, double height) override;
    void drawPicture(const QImage& picture, double x, double y, double width = 0, double height = 0) override;
    void nextPage() override;

    double printableWidth() const override;
    double printableHeight() const override;
    double stringWidth(const QString& text) const override;
    double stringWidthBound(const QString& text) const override;
    InkExtent inkExtent(const QString& text) const override;

    // True once anything has been painted.
    bool started() const { return m_painter.isActive(); }
    // False when the device refused to begin painting (a printer that cannot
    // be opened, a file that cannot be written).
    bool failed() const { return m_failed; }
    // Ends the job; later drawing is ignored.
    void finish();

protected:
    void scaleChanged() override;

private:
    QPainter* painter();
    // Device units per point of paper.
    double dotsPerPoint() const;
    void applyScale();

    std::unique_ptr<QPagedPaintDevice> m_owned;
    QPagedPaintDevice* m_device = nullptr;
    QPainter m_painter;
    bool m_failed = false;
    bool m_finished = false;
    std::optional<TextStyle> m_applied; // the style the painter's pen and font are set for
};

} // namespace print
