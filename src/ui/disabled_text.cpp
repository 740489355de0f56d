#include "ui/disabled_text.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kReadable = 4.5; // the contrast of readable body text

double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `grey` moved toward `ink` by the least step that reads on `background`.
QColor readableOn(const QColor& background, const QColor& grey, const QColor& ink)
{
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int from, int to) { return from + ((to - from) * step + 127) / 255; };
        const QColor c(mix(grey.red(), ink.red()), mix(grey.green(), ink.green()),
                       mix(grey.blue(), ink.blue()));
        if (contrast(c, background) >= kReadable)
            return c;
    }
    return ink;
}

class DisabledText : public QObject {
public:
    explicit DisabledText(QWidget* field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field && event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        // The desktop's colour, as the application gives it (the forms set
        // no palette on the field's parents).
        const QPalette inherited = QApplication::palette(m_field);
        QPalette own = m_field->palette();
        const QColor wanted = readableOn(own.color(QPalette::Disabled, QPalette::Base),
                                         inherited.color(QPalette::Disabled, QPalette::Text),
                                         own.color(QPalette::Active, QPalette::Text));
        if (own.color(QPalette::Disabled, QPalette::Text) == wanted)
            return; // also ends the change this one sends
        own.setColor(QPalette::Disabled, QPalette::Text, wanted);
        m_field->setPalette(own);
    }

    QWidget* m_field;
};

} // namespace

void keepDisabledTextReadable(QWidget* field)
{
    if (field)
        new DisabledText(field);
}

} // namespace ui
