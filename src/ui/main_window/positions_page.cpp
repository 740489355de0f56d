// The "Positions" page: the game selector, one row per playing player (name
// and position popup), the inning selector and the overview of all innings.

#include "ui/main_window/main_window_pages.h"

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

using ui::Kind;
namespace F = ui::F;

namespace {

// Page 4, the "Positions" tab, set on every row, including the rows the macros below make.
constexpr int P = 4;

// Top of player row i, with rows 22 pixels apart: row 0 is at 146, and row 19 is at 146 + 22·19 =
// 564. Row 19's 20-high name then ends at 584, inside the group box that spans 109 to 594.
#define ROW_TOP(i) (146 + 22 * (i))
// Row i's position popup. Every one shares the name "PLRPopupMenu" and is told apart only by its
// index; each starts hidden with its first item chosen and sits at x 182.
#define POSITION(i)                                                                                \
    {.name = "PLRPopupMenu", .index = i, .kind = Kind::PopupMenu, .page = P, .x = 182,             \
     .y = ROW_TOP(i), .w = 70, .h = 17, .textSize = 11, .flags = F::Hidden, .initialIndex = 0}
// Row i's player name. At x 41 and 140 wide it ends at 181, just left of the popup at 182 on the
// same top. It starts hidden, with the text "Label:".
#define NAME(i)                                                                                    \
    {.name = "PLRStaticText", .index = i, .kind = Kind::Label, .page = P, .x = 41, .y = ROW_TOP(i), \
     .w = 140, .h = 20, .textSize = 11, .flags = F::Hidden | F::Data, .text = "Label:"}

// Rows are created in this order, so all 20 popups come before all 20 names and focus walks down
// the popups first. Only the "Select Game" caption, its popup, "View" and its caption start
// visible; every other control starts hidden. The list box header is "Player Name" followed by
// nine newlines, giving nine empty titles and 10 in all, matching columns = 10. The pre-load
// caption and its popup start both hidden and disabled.
const ui::ControlSpec kPage[] = {
    {.name = "GroupBox11", .kind = Kind::GroupBox, .page = P, .x = 34, .y = 109, .w = 225, .h = 485, .textSize = 12,
     .flags = F::Hidden | F::LockTop | F::LockBottom},
    {.name = "StaticText27", .kind = Kind::Label, .page = P, .x = 134, .y = 68, .w = 106, .h = 20, .textSize = 12, .text = "Select Game"},
    {.name = "POSGameDatePopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 218, .y = 68, .w = 170, .h = 20, .textSize = 11},
    {.name = "PositonsListBox", .kind = Kind::ListBox, .page = P, .x = 290, .y = 234, .w = 411, .h = 301, .textSize = 10,
     .flags = F::Hidden | F::MultiSelect | F::ScrollV | F::ScrollH | F::GridH | F::GridV | F::LockLeft | F::LockTop | F::LockBottom,
     .text = "Player Name\n\n\n\n\n\n\n\n\n", .columns = 10, .widths = "100"},
    {.name = "StaticText6", .kind = Kind::Label, .page = P, .x = 483, .y = 213, .w = 100, .h = 20, .textSize = 12,
     .flags = F::Bold | F::Hidden, .text = "Innings"},
    {.name = "StaticText7", .kind = Kind::Label, .page = P, .x = 402, .y = 147, .w = 100, .h = 20, .textSize = 11,
     .flags = F::Bold | F::Hidden, .text = "Select Inning"},
    {.name = "POSInningPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 494, .y = 148, .w = 80, .h = 20, .textSize = 11,
     .flags = F::Hidden, .initialIndex = 0},
    POSITION(0), POSITION(1), POSITION(2), POSITION(3), POSITION(4),
    POSITION(5), POSITION(6), POSITION(7), POSITION(8), POSITION(9),
    POSITION(10), POSITION(11), POSITION(12), POSITION(13), POSITION(14),
    POSITION(15), POSITION(16), POSITION(17), POSITION(18), POSITION(19),
    NAME(0), NAME(1), NAME(2), NAME(3), NAME(4), NAME(5), NAME(6), NAME(7), NAME(8), NAME(9),
    NAME(10), NAME(11), NAME(12), NAME(13), NAME(14), NAME(15), NAME(16), NAME(17), NAME(18), NAME(19),
    {.name = "POSSavePushButton", .kind = Kind::PushButton, .page = P, .x = 422, .y = 180, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Hidden, .text = "Save"},
    {.name = "StaticText25", .kind = Kind::Label, .page = P, .x = 306, .y = 176, .w = 110, .h = 30, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline | F::Hidden, .text = "Press to Save Inning Positions"},
    {.name = "Separator1", .kind = Kind::Separator, .page = P, .x = 34, .y = 93, .w = 671, .h = 4, .flags = F::Hidden},
    {.name = "StaticText74", .kind = Kind::Label, .page = P, .x = 86, .y = 120, .w = 100, .h = 20, .textSize = 12,
     .flags = F::Underline | F::Hidden, .text = "Select Positions"},
    {.name = "StaticText75", .kind = Kind::Label, .page = P, .x = 409, .y = 119, .w = 200, .h = 20, .textSize = 12,
     .flags = F::Underline | F::Hidden, .text = "Select Inning to Change"},
    {.name = "PrintPositionPushButton", .kind = Kind::PushButton, .page = P, .x = 606, .y = 180, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Hidden, .text = "Print"},
    {.name = "StaticText82", .kind = Kind::Label, .page = P, .x = 506, .y = 176, .w = 100, .h = 30, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline | F::Hidden, .text = "Press to Print Positions"},
    {.name = "StaticText61", .kind = Kind::Label, .page = P, .x = 302, .y = 544, .w = 200, .h = 30, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline | F::Hidden | F::Disabled,
     .text = "To pre-load another games position setup select Game Date"},
    {.name = "PositionGameLoadPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 510, .y = 550, .w = 170, .h = 20, .textSize = 11,
     .flags = F::Hidden | F::Disabled, .initialIndex = 0},
    {.name = "ViewPushButton2", .kind = Kind::PushButton, .page = P, .x = 637, .y = 67, .w = 69, .h = 20, .textSize = 12, .text = "View"},
    {.name = "StaticText58", .kind = Kind::Label, .page = P, .x = 444, .y = 70, .w = 200, .h = 20, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline, .text = "Click to View Summary Stats"},
};

#undef POSITION
#undef NAME
#undef ROW_TOP

} // namespace

// Returns a span over the static table, which stays valid for the program's run; callers may keep
// it.
std::span<const ui::ControlSpec> positionsControls() { return kPage; }

} // namespace mainwindow
// clang-format on
