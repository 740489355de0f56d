#include "ui/data_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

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

DataLabel::Fit DataLabel::fitted() const
{
    const QString whole = text();
    QFont font = this->font();
    if (wordWrap() || whole.isEmpty())
        return {whole, font};
    const int room = textRoom().width();
    const int size = font.pixelSize();
    if (size <= 0) // a size in points: drawn whole or shortened at it
        return {QFontMetrics(font).elidedText(whole, Qt::ElideRight, room), font};
    const int floor = (size * 4 + 4) / 5; // a fifth smaller at most, in whole pixels
    for (int px = size; px >= floor; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(whole) <= room)
            return {whole, font};
    }
    return {QFontMetrics(font).elidedText(whole, Qt::ElideRight, room), font};
}

bool DataLabel::isShortened() const { return fitted().text != text(); }

QString DataLabel::restingText() const
{
    if (!toolTip().isEmpty())
        return toolTip();
    return isShortened() ? text() : QString();
}

void DataLabel::paintEvent(QPaintEvent* event)
{
    const Fit fit = fitted();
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

bool DataLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = restingText();
        if (tip.isEmpty()) {
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this, rect());
        event->accept();
        return true;
    }
    return QLabel::event(event);
}

} // namespace ui
