// The "Position Stats" page: season / single-game choice, the game popup,
// "Stats" and "Print" with their captions, and the table of innings played
// at each position.
#include "ui/main_window/main_window_pages.h"

#include <array>

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

namespace {

using ui::ControlSpec;
using ui::Kind;
namespace F = ui::F;

constexpr int kPage = 6;

constexpr auto kControls = std::to_array<ControlSpec>({
    {.name = "PostionsCompleteCheckBox", .kind = Kind::CheckBox, .page = kPage, .x = 98, .y = 119,
     .w = 130, .h = 20, .textSize = 12, .flags = F::Checked, .text = "Complete Season"},
    {.name = "PositonsSingleCheckBox", .kind = Kind::CheckBox, .page = kPage, .x = 98, .y = 151,
     .w = 110, .h = 20, .textSize = 12, .text = "Single Game"},
    {.name = "PositionstatDatePopupMenu", .kind = Kind::PopupMenu, .page = kPage, .x = 303,
     .y = 151, .w = 158, .h = 20, .textSize = 11, .flags = F::Disabled, .initialIndex = 0},
    {.name = "PositionStatsPushButton", .kind = Kind::PushButton, .page = kPage, .x = 491,
     .y = 151, .w = 69, .h = 20, .textSize = 12, .text = "Stats"},
    // No widths: the three columns share the width until "Stats" reshapes the table.
    {.name = "PositionStatListBox", .kind = Kind::ListBox, .page = kPage, .x = 66, .y = 191,
     .w = 615, .h = 367, .textSize = 10,
     .flags = F::ScrollH | F::ScrollV | F::GridH | F::GridV | F::Sortable | F::LockLeft
         | F::LockTop | F::LockRight | F::LockBottom,
     .text = "Player Name\nGames\n#Ings", .columns = 3},
    {.name = "StaticText79", .kind = Kind::Label, .page = kPage, .x = 218, .y = 151, .w = 100,
     .h = 20, .textSize = 12, .flags = F::Disabled, .text = "Select Game"},
    {.name = "PrintPosStatsPushButton", .kind = Kind::PushButton, .page = kPage, .x = 595,
     .y = 151, .w = 69, .h = 20, .textSize = 12, .text = "Print"},
    {.name = "StaticText33", .kind = Kind::Label, .page = kPage, .x = 474, .y = 120, .w = 100,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Display Stats"},
    {.name = "StaticText46", .kind = Kind::Label, .page = kPage, .x = 579, .y = 120, .w = 100,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Print Stats"},
    {.name = "StaticText1", .kind = Kind::Label, .page = kPage, .x = 301, .y = 88, .w = 160,
     .h = 20, .textSize = 13, .flags = F::Underline, .text = "Position Stats Report"},
});

} // namespace

std::span<const ui::ControlSpec> positionStatsControls()
{
    return kControls;
}

} // namespace mainwindow
// clang-format on
