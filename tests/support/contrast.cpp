/*
 * Measures how readable drawn text is in a rendered image. Relative luminance gives the WCAG
 * contrast ratio of two colours. dominantColor takes the most frequent colour of an area as the
 * background, and strongestContrast finds the highest ratio any pixel there reaches against it,
 * which is the text's. darkPalette supplies a dark theme to render under.
 */
#include "support/contrast.h"

#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace testing {

namespace {

// Linearises each sRGB channel and then weights it: white gives 1 and black 0, so their ratio is
// (1 + 0.05) / (0 + 0.05) = 21.
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor dominantColor(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    // Clipped to the image so pixel() is never asked for a point outside it. An empty intersection
    // leaves counts empty and yields opaque black.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the first of tied colours in hash order, which Qt does not
        // specify.
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

double strongestContrast(const QImage& image, const QRect& area, const QColor& background)
{
    // Starts at 1, the ratio of a colour to itself, so an area holding only the background or no
    // pixels gives 1.
    double best = 1;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrastRatio(QColor::fromRgb(image.pixel(x, y)), background));
    return best;
}

QPalette darkPalette()
{
    // The constructor derives every role from these two colours. The loop then sets the roles the
    // tests read, the same in all three groups, so disabled and inactive widgets render like
    // active ones.
    QPalette p(QColor(238, 238, 236), QColor(53, 53, 53)); // text, window
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(36, 36, 36));
        p.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        p.setColor(group, QPalette::Text, QColor(238, 238, 236));
        p.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        p.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        p.setColor(group, QPalette::Button, QColor(60, 60, 60));
        p.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

} // namespace testing
