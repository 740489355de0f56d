#include "ui/light_palette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace ui {

namespace {

// The standard light palette, every role of every group set explicitly, so
// that no role falls back to the desktop theme's dark one.
QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion ? fusion->standardPalette() : QPalette(Qt::black, QColor(239, 239, 239));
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
    const auto darker = [&palette](QPalette::ColorRole background, QPalette::ColorRole text) {
        return palette.color(background).lightnessF() < palette.color(text).lightnessF();
    };
    return darker(QPalette::Window, QPalette::WindowText) || darker(QPalette::Base, QPalette::Text);
}

void keepPaletteLight()
{
    if (!qApp)
        return;
    lightenIfDark();
    static QPointer<PaletteWatch> watch;
    if (!watch) {
        watch = new PaletteWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace ui
