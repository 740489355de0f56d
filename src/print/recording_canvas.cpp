/*
 * Records each drawing call as a DrawOp instead of painting, and renders the list as text lines
 * that tests compare. start stamps every op with the current page index, style and scale. Each
 * draw method adds its geometry and appends the op to a list held by shared_ptr, so a test keeps
 * it after the canvas is gone. nextPage bumps the index before recording, so a NewPage op carries
 * the new page's number and pageCount is the index plus one. Measurements use the real font
 * functions when a QGuiApplication runs and fixed estimates otherwise.
 */
#include "print/recording_canvas.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace print {

namespace {

// At most 10 significant digits with no trailing zeros, so 35.0 prints as 35.
QString number(double value) { return QString::number(value, 'g', 10); }

QString point(const QPointF& p) { return number(p.x()) + QLatin1Char(',') + number(p.y()); }

// Black gives an empty string so most lines end without a colour; any other colour adds a blank
// and its #rrggbb name.
QString colour(const QColor& color)
{
    return color == QColor(Qt::black) ? QString() : QLatin1Char(' ') + color.name();
}

// Fonts can be measured only when a GUI application runs.
bool canMeasureFonts() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

QString DrawOp::describe() const
{
    switch (kind) {
    case Kind::Text: {
        QString out =
            QStringLiteral("text %1 \"%2\" %3 %4")
                .arg(point(from), text, style.family.isEmpty() ? QStringLiteral("(default)") : style.family,
                     number(style.size));
        if (style.bold)
            out += QStringLiteral(" bold");
        if (style.underline)
            out += QStringLiteral(" underline");
        return out + colour(style.color);
    }
    case Kind::Line:
        return QStringLiteral("line %1 %2").arg(point(from), point(to)) + colour(style.color);
    case Kind::FillRect:
        return QStringLiteral("fill %1 %2").arg(point(from), point(to)) + colour(style.color);
    case Kind::Picture:
        // The picture's own size follows the drawn corners, since the two differ when it is
        // scaled.
        return QStringLiteral("picture %1 %2 (%3x%4)")
            .arg(point(from), point(to))
            .arg(pictureSize.width())
            .arg(pictureSize.height());
    case Kind::NewPage:
        return QStringLiteral("page %1").arg(page);
    }
    return QString();
}

RecordingCanvas::RecordingCanvas(QSizeF page)
    : m_page(page)
{
}

DrawOp RecordingCanvas::start(DrawOp::Kind kind) const
{
    DrawOp op;
    op.kind = kind;
    // The index in force at the call, so every op drawn after nextPage carries the later page.
    op.page = m_pageIndex;
    op.style = style();
    op.scale = scale();
    return op;
}

void RecordingCanvas::drawString(const QString& text, double x, double baseline)
{
    DrawOp op = start(DrawOp::Kind::Text);
    op.text = text;
    op.from = QPointF(x, baseline);
    m_ops->append(op);
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    DrawOp op = start(DrawOp::Kind::Line);
    op.from = QPointF(x1, y1);
    op.to = QPointF(x2, y2);
    m_ops->append(op);
}

void RecordingCanvas::fillRect(double x, double y, double width, double height)
{
    DrawOp op = start(DrawOp::Kind::FillRect);
    op.from = QPointF(x, y);
    op.to = QPointF(x + width, y + height);
    m_ops->append(op);
}

void RecordingCanvas::drawPicture(const QImage& picture, double x, double y, double width, double height)
{
    DrawOp op = start(DrawOp::Kind::Picture);
    op.pictureSize = picture.size();
    op.from = QPointF(x, y);
    // A zero or negative width or height means the picture's own size; a 40x20 image at (10,10)
    // records its bottom right as 50,30.
    if (width <= 0 || height <= 0) {
        width = picture.width();
        height = picture.height();
    }
    op.to = QPointF(x + width, y + height);
    m_ops->append(op);
}

void RecordingCanvas::nextPage()
{
    ++m_pageIndex;
    m_ops->append(start(DrawOp::Kind::NewPage));
}

double RecordingCanvas::stringWidth(const QString& text) const
{
    if (canMeasureFonts())
        return textWidth(style(), text);
    // Without fonts, 5 characters at 12 points estimate to 0.55 * 12 * 5 = 33 points.
    return 0.55 * style().size * text.size();
}

double RecordingCanvas::stringWidthBound(const QString& text) const
{
    if (canMeasureFonts())
        return textWidthBound(style(), text);
    // With no font metrics the bound is the estimate itself, so bound and width agree.
    return stringWidth(text);
}

InkExtent RecordingCanvas::inkExtent(const QString& text) const
{
    if (canMeasureFonts())
        return textInk(style(), text);
    return {0.75 * style().size, 0.25 * style().size};
}

QStringList RecordingCanvas::describe() const { return print::describe(*m_ops); }

QStringList describe(const QList<DrawOp>& ops)
{
    QStringList out;
    out.reserve(ops.size());
    for (const DrawOp& op : ops)
        out.append(op.describe());
    return out;
}

} // namespace print
