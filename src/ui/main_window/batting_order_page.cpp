#include "ui/main_window/main_window_pages.h"

namespace mainwindow {

std::span<const ui::ControlSpec> battingOrderControls() { return {}; }

} // namespace mainwindow
