#include "ui/disabled_text.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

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

double contrast(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// `grey` moved toward `ink` by the least step that reads on `background`.
QColor readableOn(const QColor& background, const QColor& grey, const QColor& ink)
{
    const double lb = luminance(background);
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int from, int to) { return from + ((to - from) * step + 127) / 255; };
        const QColor c(mix(grey.red(), ink.red()), mix(grey.green(), ink.green()),
                       mix(grey.blue(), ink.blue()));
        if (contrast(luminance(c), lb) >= kReadable)
            return c;
    }
    return ink;
}

// The same, worked out once for each set of colours: a window's fields share
// their colours, and the search takes a few hundred steps.
QColor readableOnCached(const QColor& background, const QColor& grey, const QColor& ink)
{
    using Key = std::array<QRgba64, 3>;
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept
        {
            return qHashMulti(0, quint64(k[0]), quint64(k[1]), quint64(k[2]));
        }
    };
    static std::unordered_map<Key, QColor, KeyHash> found;
    const Key key{background.rgba64(), grey.rgba64(), ink.rgba64()};
    auto it = found.find(key);
    if (it == found.end())
        it = found.emplace(key, readableOn(background, grey, ink)).first;
    return it->second;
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
        const QColor wanted = readableOnCached(own.color(QPalette::Disabled, QPalette::Base),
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
