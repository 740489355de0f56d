/*
 * Draws a label's stored text fitted to its box: fitted() takes the room inside the margin and
 * asks fitText for the text and font that fit it, and paintEvent draws those unless they equal the
 * label's own.
 */
#include "ui/data_label.h"

#include <QPainter>
#include <QStyle>

namespace ui {

DataLabel::DataLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText); // stored names are never markup
}

QRect DataLabel::textRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

FittedText DataLabel::fitted() const
{
    // A wrapping label is never shrunk or shortened.
    if (wordWrap())
        return {text(), font(), false};
    return fitText(text(), font(), textRoom().width());
}

QString DataLabel::restingText() const
{
    if (!toolTip().isEmpty())
        return toolTip();
    return isShortened() ? text() : QString();
}

void DataLabel::paintEvent(QPaintEvent* event)
{
    const FittedText fit = fitted();
    // Unchanged text and font leave drawing to QLabel.
    if (fit.text == text() && fit.font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fit.font);
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, textRoom(), align, palette(), isEnabled(), fit.text, foregroundRole());
}

} // namespace ui
