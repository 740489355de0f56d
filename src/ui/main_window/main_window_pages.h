#pragma once

#include "ui/form.h"

#include <span>

// The controls of the main window, page by page, each table in creation
// order (which is also the page's focus and stacking order). Page numbers:
// 1 "Game Setup", 2 "Player Information", 3 "Batting Order", 4 "Positions",
// 5 "Batting Stats", 6 "Position Stats", 7 "Game Results"; 0 is the window.
namespace mainwindow {

std::span<const ui::ControlSpec> windowControls();            // page 0, besides the tab panel
std::span<const ui::ControlSpec> gameSetupControls();         // page 1
std::span<const ui::ControlSpec> playerInformationControls(); // page 2
std::span<const ui::ControlSpec> battingOrderControls();      // page 3
std::span<const ui::ControlSpec> positionsControls();         // page 4
std::span<const ui::ControlSpec> battingStatsControls();      // page 5
std::span<const ui::ControlSpec> positionStatsControls();     // page 6
std::span<const ui::ControlSpec> gameResultsControls();       // page 7

} // namespace mainwindow
