// Stands in for the tables of the "Batting Stats", "Position Stats" and
// "Game Results" pages until they are built.

#include "ui/main_window/main_window_pages.h"

namespace mainwindow {

std::span<const ui::ControlSpec> battingStatsControls() { return {}; }
std::span<const ui::ControlSpec> positionStatsControls() { return {}; }
std::span<const ui::ControlSpec> gameResultsControls() { return {}; }

} // namespace mainwindow
