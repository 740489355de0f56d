#pragma once

#include "print/page_canvas.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <memory>

namespace print {

// One drawing operation as a recording canvas keeps it.
struct DrawOp {
    enum class Kind { Text, Line, FillRect, Picture, NewPage };

    Kind kind = Kind::Text;
    int page = 0;      // counted from 0
    QString text;      // Text
    QPointF from;      // Text: (x, baseline); Line: first end; FillRect, Picture: top left
    QPointF to;        // Line: second end; FillRect, Picture: bottom right
    QSize pictureSize; // Picture: the picture's own size
    TextStyle style;   // the state when the operation was drawn
    double scale = 1;  // the page's scale (PageCanvas::scale) when it was drawn

    // A compact readable form for comparisons in tests, for example
    //   text 35,50 "Tigers Season Schedule" Helvetica 30 bold underline
    //   line 30,85 530,85
    //   fill 0,0 10,10 #ff0000
    //   page 1
    // in the drawing's points; colours are named only when they are not
    // black, the scale not at all.
    QString describe() const;
};

// A canvas that draws nothing and keeps every operation, for tests. Its
// operations may be shared with the test that made it, so they outlive the
// canvas (a printout's handler destroys its page when it ends).
class RecordingCanvas : public PageCanvas {
public:
    // A letter-sized printable area with half-inch margins by default.
    explicit RecordingCanvas(QSizeF page = QSizeF(540, 720));

    void drawString(const QString& text, double x, double baseline) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void fillRect(double x, double y, double width, double height) override;
    void drawPicture(const QImage& picture, double x, double y, double width = 0, double height = 0) override;
    void nextPage() override;

    double printableWidth() const override { return m_page.width(); }
    double printableHeight() const override { return m_page.height(); }
    // Real font metrics when a GUI application runs; otherwise a fixed
    // estimate of 0.55 of the text size per character, with ink from 0.75 of
    // the size above the baseline to 0.25 below.
    double stringWidth(const QString& text) const override;
    double stringWidthBound(const QString& text) const override;
    InkExtent inkExtent(const QString& text) const override;

    const QList<DrawOp>& ops() const { return *m_ops; }
    std::shared_ptr<const QList<DrawOp>> sharedOps() const { return m_ops; }
    QStringList describe() const;
    int pageCount() const { return m_pageIndex + 1; }

private:
    DrawOp start(DrawOp::Kind kind) const;

    QSizeF m_page;
    int m_pageIndex = 0;
    std::shared_ptr<QList<DrawOp>> m_ops = std::make_shared<QList<DrawOp>>();
};

QStringList describe(const QList<DrawOp>& ops);

} // namespace print
