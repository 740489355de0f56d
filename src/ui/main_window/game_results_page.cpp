// The "Game Results" page: the framed entry area for one game's score, and
// the season results list with "Load" and "Print".
#include "ui/main_window/main_window_pages.h"

#include "games/results_model.h"

#include <array>

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

namespace {

using ui::ControlSpec;
using ui::Kind;
namespace F = ui::F;

// This is the seventh and last tab page: pageTables lists gameResultsControls last, after the
// window's own table, and the last caption of the tab bar is "Game Results".
constexpr int kPage = 7;

// Both score fields start at "0" and take three digits, and showNoResultsGame puts the same "0"
// back when the page's game goes. Each "Press to ..." caption is about centred on its button:
// "Load" at 240, 69 wide, has its centre at 274.5, and its caption at 235, 80 wide, at 275. The
// list has six headings, the second one empty, and its column count comes from games::resultsList,
// so the headings must keep pace with that count.
constexpr auto kControls = std::to_array<ControlSpec>({
    {.name = "ResultsGameDatePopupMenu", .kind = Kind::PopupMenu, .page = kPage, .x = 356,
     .y = 96, .w = 158, .h = 20, .textSize = 11, .initialIndex = 0},
    {.name = "StaticText86", .kind = Kind::Label, .page = kPage, .x = 148, .y = 96, .w = 200,
     .h = 20, .textSize = 12, .text = "Select Game to enter Results for"},
    {.name = "StaticText87", .kind = Kind::Label, .page = kPage, .x = 258, .y = 120, .w = 100,
     .h = 20, .textSize = 11, .flags = F::Bold, .text = "Our Score"},
    {.name = "StaticText88", .kind = Kind::Label, .page = kPage, .x = 388, .y = 120, .w = 100,
     .h = 20, .textSize = 11, .flags = F::Bold, .text = "Their Score"},
    {.name = "ResultsOurScoreEditField", .kind = Kind::EditField, .page = kPage, .x = 262,
     .y = 139, .w = 50, .h = 22, .textSize = 12, .flags = F::AlignCenter, .text = "0",
     .mask = "###"},
    {.name = "ResultsThemScoreEditField", .kind = Kind::EditField, .page = kPage, .x = 397,
     .y = 139, .w = 50, .h = 22, .textSize = 12, .flags = F::AlignCenter, .text = "0",
     .mask = "###"},
    // Columns as games::resultsList: the sort key of the date (width 0) is hidden.
    {.name = "ResultsListBox", .kind = Kind::ListBox, .page = kPage, .x = 155, .y = 302,
     .w = 408, .h = 299, .textSize = 11,
     .flags = F::ScrollV | F::GridH | F::GridV | F::Sortable | F::LockTop | F::LockBottom,
     .text = "Date\n\nOpponent\nOur Score\nTheir Score\nWin/Loss", .columns = games::resultsList::kColumnCount,
     .widths = "*,0,*"},
    {.name = "ResultsLoadPushButton", .kind = Kind::PushButton, .page = kPage, .x = 240,
     .y = 271, .w = 69, .h = 20, .textSize = 12, .text = "Load"},
    {.name = "StaticText89", .kind = Kind::Label, .page = kPage, .x = 235, .y = 239, .w = 80,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Load Results"},
    {.name = "GroupBox13", .kind = Kind::GroupBox, .page = kPage, .x = 43, .y = 70, .w = 659,
     .h = 131},
    {.name = "StaticText90", .kind = Kind::Label, .page = kPage, .x = 288, .y = 70, .w = 150,
     .h = 20, .textSize = 12, .flags = F::Underline, .text = "Enter Game Results",
     .parent = "GroupBox13"},
    {.name = "ResultsSavePushButton", .kind = Kind::PushButton, .page = kPage, .x = 315,
     .y = 172, .w = 69, .h = 20, .textSize = 12, .text = "Save"},
    {.name = "StaticText91", .kind = Kind::Label, .page = kPage, .x = 288, .y = 213, .w = 200,
     .h = 20, .textSize = 12, .flags = F::Underline, .text = "Season Game Results"},
    {.name = "PrintResultsPushButton", .kind = Kind::PushButton, .page = kPage, .x = 392,
     .y = 271, .w = 69, .h = 20, .textSize = 12, .text = "Print"},
    {.name = "StaticText92", .kind = Kind::Label, .page = kPage, .x = 379, .y = 239, .w = 100,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Print Results"},
});

} // namespace

// The span refers to the constexpr array itself, which lives for the whole run, so
// resetTeamControls can walk it again on every team switch.
std::span<const ui::ControlSpec> gameResultsControls()
{
    // Every call gives back the same table, in the row order above.
    return kControls;
}

} // namespace mainwindow
// clang-format on
