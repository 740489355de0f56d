/*
 * Keeps the application in a light palette. keepPaletteLight replaces a dark application palette
 * with a fully written-out light one, then installs a single application event filter so that each
 * later ApplicationPaletteChange runs the same check again. isDarkPalette judges darkness by
 * comparing each background role's lightness with that of its text role. Any palette change raised
 * by setting the light palette passes that check and is left as it is.
 */
#include "ui/light_palette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>

namespace ui {

namespace {

// The standard light palette (Fusion's light colours), every role of every
// group set explicitly, so that no role falls back to the desktop theme's.
// Written out: a style's own standard palette may be the desktop's.
QPalette lightPalette()
{
    const QColor window(239, 239, 239);
    const QColor text(Qt::black);
    const QColor disabledText(190, 190, 190);
    // Arguments in QPalette's order: window text, button, light, dark, mid, text, bright text,
    // base, window. Fields (Base) are white on the grey window.
    QPalette p(text, window, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184), text, Qt::white,
               Qt::white, window);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Setting each brush to its own value marks every role of every group as set in the palette's
    // resolve mask.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            p.setBrush(group, role, p.brush(group, role));
        }
    }
    return p;
}

void lightenIfDark()
{
    if (isDarkPalette(QApplication::palette()))
        QApplication::setPalette(lightPalette());
}

// Watches the application for a new palette (the desktop's theme changed).
class PaletteWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            lightenIfDark();
        return false;
    }
};

} // namespace

bool isDarkPalette(const QPalette& palette)
{
    // True when the text role is lighter than its background. For example, Window at lightness 0.2
    // under WindowText at 0.9 counts as dark.
    const auto darker = [&palette](QPalette::ColorRole background, QPalette::ColorRole text) {
        return palette.color(background).lightnessF() < palette.color(text).lightnessF();
    };
    // Either pair is enough: a light window with dark fields still counts as dark.
    return darker(QPalette::Window, QPalette::WindowText) || darker(QPalette::Base, QPalette::Text);
}

void keepPaletteLight()
{
    // With no application object, there is no palette to read or replace.
    if (!qApp)
        return;
    lightenIfDark();
    // Only one watcher is kept per process. Because it is a child of qApp, the QPointer empties if
    // that application is destroyed, so a later call installs a new watcher.
    static QPointer<PaletteWatch> watch;
    if (!watch) {
        watch = new PaletteWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace ui
