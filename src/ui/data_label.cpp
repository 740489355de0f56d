#include "ui/data_label.h"

#include "ui/text_fit.h"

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
    if (wordWrap())
        return {text(), font()};
    const FittedText fit = fitText(text(), font(), textRoom().width());
    return {fit.text, fit.font};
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
