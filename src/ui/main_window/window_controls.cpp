// The two texts on the main window itself, above and below the tab panel.

#include "ui/main_window/main_window_pages.h"

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

using ui::Kind;
namespace F = ui::F;

namespace {
const ui::ControlSpec kWindow[] = {
    {.name = "StaticText63", .kind = Kind::Label, .x = 472, .y = 641, .w = 230, .h = 20, .textSize = 12,
     .text = "Quillfen Software   www.example.com", .color = 0xff666666},
    {.name = "StaticText41", .kind = Kind::Label, .x = 164, .y = 7, .w = 417, .h = 20, .textSize = 20,
     .flags = F::Bold | F::AlignCenter, .text = "Diamondly by Quillfen Software", .font = "Sand"},
};
} // namespace

std::span<const ui::ControlSpec> windowControls() { return kWindow; }

} // namespace mainwindow
// clang-format on
