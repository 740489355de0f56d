/*
 * A small fixed dialog built from a static table of five controls, with one binding: its Close
 * button hides the window. The constructor builds and binds the form onto the FormWindow's content
 * and makes the window application-modal. aboutWindow() keeps at most one live instance, creating
 * and showing a new one only when none exists.
 */
#include "app/about_window.h"

#include "ui/form.h"

#include <QPointer>

namespace app {

namespace {

using ui::Kind;
namespace F = ui::F;

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "StaticText1", .kind = Kind::Label, .x = 56, .y = 19, .w = 260, .h = 60, .textSize = 40,
     .flags = F::Bold, .text = "Diamondly", .color = 0xff0000ff, .font = "Sand"},
    {.name = "StaticText2", .kind = Kind::Label, .x = 146, .y = 79, .w = 100, .h = 20, .textSize = 12,
     .text = "v2.7.0"},
    {.name = "StaticText3", .kind = Kind::Label, .x = 76, .y = 95, .w = 200, .h = 20, .textSize = 12,
     .text = "Designed By: Quillfen Software"},
    {.name = "StaticText4", .kind = Kind::Label, .x = 126, .y = 111, .w = 150, .h = 20, .textSize = 12,
     .text = "www.example.com"},
    {.name = "ClosePushButton", .kind = Kind::PushButton, .x = 139, .y = 143, .w = 69, .h = 20, .textSize = 10,
     .text = "Close"},
};
// clang-format on

using B = ui::Binding<AboutWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "ClosePushButton", .event = ui::Event::Action, .handler = &AboutWindow::ClosePushButton_Action},
};
// clang-format on

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("AboutWindow"), QStringLiteral("About"), QSize(346, 180), parent)
{
    setWindowModality(Qt::ApplicationModal);
    // No pages and no page origin: all controls sit directly on the content widget at their table
    // coordinates.
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    ui::bindForm<AboutWindow>(this, kBindings);
    setResizable(true);
}

// Only hides, so the instance stays alive and aboutWindow() keeps returning it without creating
// another.
void AboutWindow::ClosePushButton_Action() { hide(); }

AboutWindow* aboutWindow()
{
    // QPointer becomes null when the window is deleted, which WA_DeleteOnClose causes on close.
    static QPointer<AboutWindow> window;
    if (!window) {
        window = new AboutWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Shown only when newly created; a call that finds an existing instance returns it as it
        // is.
        window->show();
    }
    return window;
}

} // namespace app
