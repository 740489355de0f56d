// The "Batting Order" page: the game selector, the nine inning lists whose
// rows are dragged into batting order, and their buttons.

#include "ui/main_window/main_window_pages.h"

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

using ui::Kind;
namespace F = ui::F;

namespace {

// This is the page number that every control in the table takes (.page = P).
constexpr int P = 3;

// Builds inning list i at (left, top), 120 by 258. #i turns the number into text, so the literal
// joins to "Inning #1\n" for i = 1. Each list starts hidden and disabled, with multiple selection,
// drag reordering and horizontal grid lines. As a ListBox width list, "100%" gives column 0 the
// whole width W. Column 1 is then unset and gets (W − W) / 1 = 0, so it is hidden and keeps a row
// id.
#define INNING(i, left, top)                                                                            \
    {.name = "BOListBox", .index = i, .kind = Kind::ListBox, .page = P, .x = left, .y = top, .w = 120,  \
     .h = 258, .textSize = 10,                                                                     \
     .flags = F::Hidden | F::Disabled | F::MultiSelect | F::DragReorder | F::GridH,                \
     .text = "Inning #" #i "\n", .columns = 2, .widths = "100%"}

// Innings 1–5 sit in a row at y 119 and innings 6–9 at y 381. The Save button, its label, the
// separator and the multi-inning check box start hidden and disabled. Print and its label start
// hidden only. The game selector, View and its label show from the start.
const ui::ControlSpec kPage[] = {
    {.name = "StaticText29", .kind = Kind::Label, .page = P, .x = 134, .y = 68, .w = 106, .h = 20, .textSize = 12, .text = "Select Game"},
    {.name = "PLRGameDatePopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 218, .y = 68, .w = 172, .h = 20, .textSize = 11},
    INNING(1, 35, 119),
    INNING(2, 175, 119),
    INNING(3, 318, 119),
    INNING(4, 455, 119),
    INNING(5, 592, 119),
    INNING(6, 101, 381),
    INNING(7, 246, 381),
    INNING(8, 391, 381),
    INNING(9, 538, 381),
    {.name = "PLRSavePushButton", .kind = Kind::PushButton, .page = P, .x = 119, .y = 94, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Hidden | F::Disabled, .text = "Save"},
    {.name = "StaticText28", .kind = Kind::Label, .page = P, .x = 38, .y = 91, .w = 80, .h = 30, .textSize = 9,
     .flags = F::Bold | F::AlignCenter | F::Multiline | F::Hidden | F::Disabled, .text = "Press to Save Batting Order"},
    {.name = "Separator5", .kind = Kind::Separator, .page = P, .x = 36, .y = 87, .w = 676, .h = 4, .flags = F::Hidden | F::Disabled},
    {.name = "MultiInningCheckBox", .kind = Kind::CheckBox, .page = P, .x = 262, .y = 95, .w = 240, .h = 20, .textSize = 11,
     .flags = F::Bold | F::Hidden | F::Disabled, .text = "Enable Multi-Inning Batting Order"},
    {.name = "PrintBOPushButton", .kind = Kind::PushButton, .page = P, .x = 632, .y = 94, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Hidden, .text = "Print"},
    {.name = "StaticText81", .kind = Kind::Label, .page = P, .x = 548, .y = 94, .w = 80, .h = 30, .textSize = 9,
     .flags = F::Bold | F::AlignCenter | F::Multiline | F::Hidden, .text = "Press to Print Batting Order"},
    {.name = "ViewPushButton", .kind = Kind::PushButton, .page = P, .x = 632, .y = 65, .w = 69, .h = 20, .textSize = 12, .text = "View"},
    {.name = "StaticText85", .kind = Kind::Label, .page = P, .x = 439, .y = 68, .w = 200, .h = 20, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline, .text = "Click to View Summary Stats"},
};

#undef INNING

} // namespace

// The table is a static array, so the span stays valid for the whole program.
std::span<const ui::ControlSpec> battingOrderControls() { return kPage; }

} // namespace mainwindow
// clang-format on
