// The "Batting Stats" page: the entry area for one player's batting line in
// one game (framed, with its title on the frame), and the report area with
// the season / single-game choice and the statistics table.
#include "ui/main_window/main_window_pages.h"

#include <array>

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

namespace {

using ui::ControlSpec;
using ui::Kind;
namespace F = ui::F;

// The page number counts tabs from one: pageTables lists this table fifth after the window's own,
// and the fifth caption of the tab bar is "Batting Stats", so every control built from this table
// lands on that tab.
constexpr int kPage = 5;

// A count field of the entry area: "0", centred, three digit places.
constexpr ControlSpec countField(const char* name, int x)
{
    // All count fields share one row at y 141 and a width of 30, and the callers step x by 34 or
    // 35, from 209 for OUT to 619 for CS, so each field sits under its bold heading at y 122.
    return {.name = name, .kind = Kind::EditField, .page = kPage, .x = x, .y = 141, .w = 30,
            .h = 22, .textSize = 11, .flags = F::AlignCenter, .text = "0", .mask = "###"};
}

// A bold heading over a count field, with its help tag.
constexpr ControlSpec countLabel(const char* name, const char* text, int x, int y, int w,
                                 const char* helpTag)
{
    // Only name, text, position, width and help tag change between headings. Height 20, size 11
    // and bold are shared, and the help tag spells out the abbreviation, as "Runs Batted In" for
    // "RBI".
    return {.name = name, .kind = Kind::Label, .page = kPage, .x = x, .y = y, .w = w, .h = 20,
            .textSize = 11, .flags = F::Bold, .text = text, .helpTag = helpTag};
}

// These 22 headings, one per line, must stay in step with the list's column count of 22 and with
// the 22 entries of kStatsWidths. A heading added or dropped here needs both of those changed too.
constexpr const char* kStatsHeadings =
    "Player Name\nGames\nAB\nOUT\nH\n1B\n2B\n3B\nHR\nR\nRBI\nBB\nHBP\nSF\nSO\nSB\nCS\nTB\nBA\nOBP\nSLG\nOPS";
// The widths are 110 for the player's name, 45 for Games and 35 for each of the other 20 columns.
// That makes 855 in all, wider than the list's 664, so the list needs its sideways scroll.
constexpr const char* kStatsWidths =
    "110,45,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35,35";

// The rows are not in screen order. The single-game popup and its "Select Game" caption start
// disabled while "Complete Season" starts checked. Each "Press to ..." caption is centred about
// its button: "Stats" at 492, 69 wide, has its centre at 526.5, and its caption at 476, 100 wide,
// at 526. The statistics list is the only control here with lock flags, on all four edges. Its
// sortable rows are ordered by BTGStatsListBox_CompareRows in the main window's bindings.
constexpr auto kControls = std::to_array<ControlSpec>({
    // Scrolls both ways: the rows of a long roster stay within reach.
    {.name = "BTGStatsListBox", .kind = Kind::ListBox, .page = kPage, .x = 41, .y = 314, .w = 664,
     .h = 300, .textSize = 10,
     .flags = F::ScrollH | F::ScrollV | F::GridH | F::GridV | F::Sortable | F::LockLeft | F::LockTop
         | F::LockRight | F::LockBottom,
     .text = kStatsHeadings, .columns = 22, .widths = kStatsWidths},
    {.name = "STSGameDatePopupMenu", .kind = Kind::PopupMenu, .page = kPage, .x = 294, .y = 261,
     .w = 158, .h = 20, .textSize = 11, .flags = F::Disabled, .initialIndex = 0},
    {.name = "StaticText30", .kind = Kind::Label, .page = kPage, .x = 212, .y = 261, .w = 100,
     .h = 20, .textSize = 12, .flags = F::Disabled, .text = "Select Game"},
    {.name = "BTGStatsPushButton", .kind = Kind::PushButton, .page = kPage, .x = 492, .y = 261,
     .w = 69, .h = 20, .textSize = 12, .text = "Stats"},
    {.name = "BTGGameDatePopupMenu", .kind = Kind::PopupMenu, .page = kPage, .x = 174, .y = 96,
     .w = 158, .h = 20, .textSize = 11, .initialIndex = 0},
    {.name = "StaticText40", .kind = Kind::Label, .page = kPage, .x = 85, .y = 95, .w = 100,
     .h = 20, .textSize = 12, .text = "Select Game"},
    {.name = "BTGPlayerPopupMenu", .kind = Kind::PopupMenu, .page = kPage, .x = 439, .y = 97,
     .w = 130, .h = 20, .textSize = 11, .initialIndex = 0},
    countField("OutstatEditField", 209),
    {.name = "StaticText57", .kind = Kind::Label, .page = kPage, .x = 355, .y = 96, .w = 100,
     .h = 20, .textSize = 12, .text = "Select Player"},
    countField("OneBstatsEditField", 244),
    countField("TwoBstatsEditField", 278),
    countField("ThreeBstatsEditField", 312),
    countField("HRstatsEditField", 346),
    countField("RstatsEditField", 380),
    countField("RBIstatsEditField", 414),
    countField("BBstatsEditField", 448),
    countField("HBPstatsEditField", 482),
    countField("SFstatsEditField", 516),
    countField("SOstatsEditField", 551),
    countField("SBstatsEditField", 585),
    countField("CSstatsEditField", 619),
    countLabel("StaticText59", "1B", 249, 122, 20, "1st Base"),
    countLabel("StaticText62", "2B", 283, 122, 20, "2nd Base"),
    countLabel("StaticText64", "3B", 317, 122, 20, "3rd Base"),
    {.name = "GroupBox12", .kind = Kind::GroupBox, .page = kPage, .x = 41, .y = 68, .w = 661,
     .h = 143},
    {.name = "StaticText76", .kind = Kind::Label, .page = kPage, .x = 294, .y = 68, .w = 150,
     .h = 20, .textSize = 12, .flags = F::Underline, .text = "Enter Batting Stats",
     .parent = "GroupBox12"},
    countLabel("StaticText65", "HR", 351, 123, 25, "Home Runs"),
    countLabel("StaticText66", "R", 388, 122, 20, "Runs"),
    // 22 wide rather than 20: the bold "RBI" of the sans-serif fallback needs 21.
    countLabel("StaticText67", "RBI", 420, 122, 22, "Runs Batted In"),
    countLabel("StaticText68", "BB", 454, 122, 30, "Bases on Balls"),
    countLabel("StaticText69", "HBP", 487, 122, 30, "Hit by Pitch"),
    countLabel("StaticText70", "SF", 523, 122, 20, "Sacrifice Fly"),
    countLabel("StaticText71", "SO", 557, 122, 20, "Strike Outs"),
    countLabel("StaticText72", "SB", 590, 122, 20, "Stolen Bases"),
    countLabel("StaticText73", "CS", 624, 122, 20, "Caught Stealing"),
    {.name = "BTGSubmitPushButton", .kind = Kind::PushButton, .page = kPage, .x = 403, .y = 176,
     .w = 69, .h = 20, .textSize = 12, .text = "Submit"},
    {.name = "SingleGameCheckBox", .kind = Kind::CheckBox, .page = kPage, .x = 87, .y = 261,
     .w = 110, .h = 20, .textSize = 12, .text = "Single Game"},
    {.name = "AllGamesCheckBox", .kind = Kind::CheckBox, .page = kPage, .x = 87, .y = 237,
     .w = 125, .h = 20, .textSize = 12, .flags = F::Checked, .text = "Complete Season"},
    {.name = "StaticText31", .kind = Kind::Label, .page = kPage, .x = 294, .y = 213, .w = 200,
     .h = 20, .textSize = 12, .flags = F::Underline, .text = "Batting Stats Report"},
    {.name = "PrintBatStatsPushButton", .kind = Kind::PushButton, .page = kPage, .x = 605,
     .y = 261, .w = 69, .h = 20, .textSize = 12, .text = "Print"},
    {.name = "StaticText8", .kind = Kind::Label, .page = kPage, .x = 476, .y = 230, .w = 100,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Display Stats"},
    {.name = "StaticText32", .kind = Kind::Label, .page = kPage, .x = 586, .y = 230, .w = 100,
     .h = 30, .textSize = 11, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to Print Stats"},
    countLabel("StaticText93", "OUT", 211, 122, 30, "Simple Out"),
    {.name = "BTGLoadPushButton", .kind = Kind::PushButton, .page = kPage, .x = 607, .y = 95,
     .w = 69, .h = 20, .textSize = 12, .text = "Load"},
    // 110 wide about the same centre rather than 100 wide at 586: in two lines
    // the caption stays clear of "Load" below it.
    {.name = "StaticText94", .kind = Kind::Label, .page = kPage, .x = 581, .y = 69, .w = 110,
     .h = 30, .textSize = 9, .flags = F::Bold | F::AlignCenter | F::Multiline,
     .text = "Press to PreLoad Player's Saved Stats"},
    {.name = "BSDefPushButton", .kind = Kind::PushButton, .page = kPage, .x = 53, .y = 149,
     .w = 132, .h = 20, .textSize = 11, .text = "Definition of Stats"},
    {.name = "StaticText95", .kind = Kind::Label, .page = kPage, .x = 75, .y = 127, .w = 100,
     .h = 20, .textSize = 10, .flags = F::Bold, .text = "Press to Display"},
});

} // namespace

// The table is a constexpr array with static storage, so the span handed back stays valid for the
// whole run. Every call returns the same rows, which buildControls and resetTeamControls both
// walk.
std::span<const ui::ControlSpec> battingStatsControls()
{
    // The array converts to the span directly: the span refers to the array's own elements and
    // carries its row count with it.
    return kControls;
}

} // namespace mainwindow
// clang-format on
