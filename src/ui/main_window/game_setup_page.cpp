// The "Game Setup" page: the new-game entry, the season games list with its
// buttons, and the attendance lists.

#include "ui/main_window/main_window_pages.h"

#include "games/attendance_model.h"
#include "games/game_entry.h"
#include "games/games_model.h"

#include <QStringList>

#include <string>
#include <vector>

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

using ui::Kind;
namespace F = ui::F;

namespace {

// This is the tab number, counted from one: this table is the first page table after the window's
// own, and the first caption of the tab bar is "Game Setup".
constexpr int P = 1;

// A popup's rows as the control table gives them: one text, a line each.
std::string itemsText(const QStringList& rows)
{
    // Joining with '\n' gives the same one-row-per-line text that the other tables write inline,
    // as in "Home\nVisitor". An empty list of rows gives an empty text.
    return rows.join(QLatin1Char('\n')).toStdString();
}

// Unlike the other pages' constexpr arrays, this table is built at run time because the date and
// time popups take their rows from the games functions. A ControlSpec keeps only a const char* to
// its text. So those texts are held in function-local statics below, which outlive the returned
// table, and their c_str() pointers stay valid for as long as the table is used.
std::vector<ui::ControlSpec> makeTable()
{
    // The rows the edit-game window offers too.
    static const std::string years = itemsText(games::yearRows());
    // Each of these texts is computed once, on the first call. A later call of makeTable would
    // reuse the same strings rather than read the rows again.
    static const std::string months = itemsText(games::monthRows());
    static const std::string days = itemsText(games::dayRows());
    static const std::string hours = itemsText(games::hourRows());
    static const std::string minutes = itemsText(games::minuteRows());
    // These are the flags shared by the "Press to ..." and "To ... Press ..." hints: bold, centred
    // and wrapped over several lines.
    const unsigned hint = F::Bold | F::AlignCenter | F::Multiline;
    // The "/" captions at 145 and 218 fall in the gaps after the month popup, which ends at 142,
    // and the day popup, which ends at 216. The ":" at 192 falls between the hour popup, ending at
    // 188, and the minute popup, from 200. Only the year popup starts off row 0, at
    // games::kCurrentYearRow. The games list has seven headings, the second and fourth empty, and
    // its 0% widths hide those two columns. The hidden vertical separators at 429 and 578 sit at
    // the borders between the three hints over Delete, Edit and Print.
    return {
        // New-game entry
        {.name = "MonthPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 82, .y = 100, .w = 60, .h = 20, .textSize = 11, .text = months.c_str(), .initialIndex = 0},
        {.name = "DayPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 156, .y = 100, .w = 60, .h = 20, .textSize = 11, .text = days.c_str(), .initialIndex = 0},
        {.name = "YearPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 228, .y = 100, .w = 78, .h = 20, .textSize = 11, .text = years.c_str(), .initialIndex = games::kCurrentYearRow},
        {.name = "HourPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 128, .y = 127, .w = 60, .h = 20, .textSize = 11, .text = hours.c_str(), .initialIndex = 0},
        {.name = "MinutePopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 200, .y = 127, .w = 60, .h = 20, .textSize = 11, .text = minutes.c_str(), .initialIndex = 0},
        {.name = "HVPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 158, .y = 154, .w = 80, .h = 20, .textSize = 11, .text = "Home\nVisitor", .initialIndex = 0},
        {.name = "OpponentEditField", .kind = Kind::EditField, .page = P, .x = 158, .y = 178, .w = 80, .h = 22, .textSize = 12},
        {.name = "LocationEditField", .kind = Kind::EditField, .page = P, .x = 158, .y = 204, .w = 80, .h = 22, .textSize = 12},
        {.name = "GamePushButton", .kind = Kind::PushButton, .page = P, .x = 162, .y = 232, .w = 69, .h = 20, .textSize = 12, .text = "Submit"},
        // Attendance
        {.name = "PLRMasterListBox", .kind = Kind::ListBox, .page = P, .x = 134, .y = 338, .w = 144, .h = 280, .textSize = 11,
         .flags = F::MultiSelect | F::DragOut | F::GridH, .text = "Not Playing\n", .columns = games::attendanceList::kColumnCount, .widths = "100%"},
        {.name = "PLRSelectionListBox", .kind = Kind::ListBox, .page = P, .x = 361, .y = 338, .w = 150, .h = 280, .textSize = 11,
         .flags = F::MultiSelect | F::DragReorder | F::GridH, .text = "Playing\n", .columns = games::attendanceList::kColumnCount, .widths = "100%"},
        {.name = "PLRAddPushButton", .kind = Kind::PushButton, .page = P, .x = 284, .y = 457, .w = 69, .h = 20, .textSize = 12, .text = ">>"},
        {.name = "PLRGameSelectionPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 331, .y = 312, .w = 172, .h = 20, .textSize = 11},
        {.name = "PLRRemovePushButton", .kind = Kind::PushButton, .page = P, .x = 284, .y = 489, .w = 69, .h = 20, .textSize = 12, .text = "<<"},
        {.name = "PLRSelectionPushButton", .kind = Kind::PushButton, .page = P, .x = 573, .y = 492, .w = 69, .h = 20, .textSize = 12, .text = "Save"},
        // Captions of the entry, the season games list and the hints
        {.name = "StaticText3", .kind = Kind::Label, .page = P, .x = 83, .y = 179, .w = 100, .h = 20, .textSize = 12, .text = "Opponent"},
        {.name = "StaticText12", .kind = Kind::Label, .page = P, .x = 91, .y = 205, .w = 100, .h = 20, .textSize = 12, .text = "Location"},
        {.name = "StaticText13", .kind = Kind::Label, .page = P, .x = 63, .y = 154, .w = 100, .h = 20, .textSize = 12, .text = "Home/Visitor"},
        {.name = "StaticText14", .kind = Kind::Label, .page = P, .x = 80, .y = 127, .w = 60, .h = 20, .textSize = 12, .text = "Time"},
        {.name = "StaticText15", .kind = Kind::Label, .page = P, .x = 192, .y = 127, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = ":"},
        {.name = "StaticText16", .kind = Kind::Label, .page = P, .x = 145, .y = 100, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = "/"},
        {.name = "StaticText19", .kind = Kind::Label, .page = P, .x = 218, .y = 100, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = "/"},
        {.name = "StaticText21", .kind = Kind::Label, .page = P, .x = 41, .y = 100, .w = 50, .h = 20, .textSize = 12, .text = "Date"},
        {.name = "StaticText22", .kind = Kind::Label, .page = P, .x = 98, .y = 75, .w = 200, .h = 20, .textSize = 12, .flags = F::Underline, .text = "Enter information to add Game"},
        {.name = "GamesListBox", .kind = Kind::ListBox, .page = P, .x = 318, .y = 95, .w = 376, .h = 150, .textSize = 9,
         .flags = F::ScrollV | F::GridH | F::GridV, .text = "Date\n\nTime\n\nH/V\nOpponent\nLocation", .columns = games::gamesList::kColumnCount, .widths = "20%,0%,20%,0%"},
        {.name = "StaticText23", .kind = Kind::Label, .page = P, .x = 464, .y = 75, .w = 100, .h = 20, .textSize = 12, .flags = F::Underline, .text = "Season Games"},
        {.name = "StaticText24", .kind = Kind::Label, .page = P, .x = 144, .y = 311, .w = 200, .h = 20, .textSize = 12, .text = "Select Game to select players"},
        {.name = "StaticText26", .kind = Kind::Label, .page = P, .x = 539, .y = 460, .w = 140, .h = 30, .textSize = 11, .flags = hint, .text = "Press to Save Player Selection"},
        {.name = "DeleteGamePushButton", .kind = Kind::PushButton, .page = P, .x = 337, .y = 273, .w = 69, .h = 20, .textSize = 12, .text = "Delete"},
        {.name = "StaticText77", .kind = Kind::Label, .page = P, .x = 298, .y = 248, .w = 140, .h = 30, .textSize = 9, .flags = hint, .text = "To delete a Game Select it and Press Delete"},
        {.name = "StaticText78", .kind = Kind::Label, .page = P, .x = 284, .y = 373, .w = 70, .h = 90, .textSize = 11, .flags = hint, .text = "Select Players then press direction button to move"},
        {.name = "PrintSeasonPushButton", .kind = Kind::PushButton, .page = P, .x = 614, .y = 273, .w = 69, .h = 20, .textSize = 12, .text = "Print"},
        {.name = "StaticText60", .kind = Kind::Label, .page = P, .x = 575, .y = 248, .w = 140, .h = 30, .textSize = 9, .flags = hint, .text = "To print Season Schedule Press Print"},
        {.name = "EditPushButton", .kind = Kind::PushButton, .page = P, .x = 477, .y = 273, .w = 69, .h = 20, .textSize = 12, .text = "Edit"},
        {.name = "StaticText96", .kind = Kind::Label, .page = P, .x = 438, .y = 248, .w = 140, .h = 30, .textSize = 9, .flags = hint, .text = "To modify Game Info Select it and Press Edit"},
        {.name = "Separator2", .kind = Kind::Separator, .page = P, .x = 429, .y = 249, .w = 5, .h = 45, .flags = F::Hidden | F::Vertical},
        {.name = "Separator3", .kind = Kind::Separator, .page = P, .x = 578, .y = 249, .w = 5, .h = 45, .flags = F::Hidden | F::Vertical},
        {.name = "StaticText98", .kind = Kind::Label, .page = P, .x = 98, .y = 616, .w = 565, .h = 20, .textSize = 10,
         .text = "*Note:  The Playing Order is not the Batting Order.  Use the Batting Order Tab to Drag-n-Drop the correct Order."},
    };
}

} // namespace

// The vector is built on the first call and kept in a function-local static, so the returned span
// refers to storage that lives for the whole run. Later calls return the same rows without
// building them again.
std::span<const ui::ControlSpec> gameSetupControls()
{
    // If the vector were a fresh local made on each call, the span returned would point into a
    // vector already destroyed when the function returns.
    static const std::vector<ui::ControlSpec> table = makeTable();
    // The span covers every row in the order written, and buildControls and resetTeamControls walk
    // it in that order.
    return table;
}

} // namespace mainwindow
// clang-format on
