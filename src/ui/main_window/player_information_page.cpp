#include "ui/main_window/main_window_pages.h"

namespace mainwindow {

std::span<const ui::ControlSpec> playerInformationControls() { return {}; }

} // namespace mainwindow
