/*
 * Keeps a report page's season and single-game boxes exclusive, and turns them into the scope to
 * show or print. Controls are looked up by the page's names, and a missing one ends the call
 * without a message.
 */
#include "stats/report_page_ui.h"

#include "games/game_header_model.h"
#include "games/games_model.h"
#include "stats/stats_messages.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLabel>

namespace stats {

void chooseReport(const MainWindow& window, const ReportPage& page, Report clicked)
{
    const bool singleGame = clicked == Report::SingleGame;
    auto* self = window.control<QCheckBox>(singleGame ? page.singleGameBox : page.seasonBox);
    // Unchecking a box changes nothing else, so both boxes may end up unchecked; only a box that
    // was just checked clears the other one and sets the game controls.
    if (!self || !self->isChecked())
        return;
    if (auto* other = window.control<QCheckBox>(singleGame ? page.seasonBox : page.singleGameBox))
        other->setChecked(false);
    if (auto* label = window.control<QLabel>(page.gameLabel))
        label->setEnabled(singleGame);
    if (auto* popup = window.control<ui::PopupMenu>(page.gamePopup))
        popup->setEnabled(singleGame);
}

std::optional<ReportScope> statsScope(MainWindow& window, const ReportPage& page, ui::ListBox& table,
                                      data::Database& db)
{
    auto* season = window.control<QCheckBox>(page.seasonBox);
    auto* popup = window.control<ui::PopupMenu>(page.gamePopup);
    if (!season || !popup)
        return std::nullopt;
    // Showing goes by the season box, while printing goes by the single-game box, so with neither
    // box checked, showing needs a game and printing gives the season.
    if (season->isChecked())
        return ReportScope{};
    if (popup->listIndex() < 0) {
        table.deleteAllRows();
        ui::MsgBox(msg::selectDateToView());
        return std::nullopt;
    }
    // Nothing of a game that is not read stays on show as if it were.
    const MainWindow::ChosenGame chosen = window.readChosenGame(db, *popup, page.readFailed());
    // The table is emptied when the read fails as well; readChosenGame is passed the page's
    // failure message.
    if (!chosen) {
        table.deleteAllRows();
        return std::nullopt;
    }
    return ReportScope{.season = false, .game = chosen.game->id};
}

// There are three results: nullopt stops the print, an empty inner value prints the season, and a
// header prints that game.
std::optional<std::optional<print::GameHeader>> printScope(MainWindow& window, const ReportPage& page)
{
    auto* single = window.control<QCheckBox>(page.singleGameBox);
    auto* popup = window.control<ui::PopupMenu>(page.gamePopup);
    if (!single || !popup)
        return std::nullopt;
    if (!single->isChecked())
        return std::optional<print::GameHeader>();
    if (popup->listIndex() < 0) {
        ui::MsgBox(msg::selectDateToPrint());
        return std::nullopt;
    }
    const MainWindow::ChosenGame chosen = window.readChosenGame(Module1::db(), *popup, page.readFailed());
    if (!chosen)
        return std::nullopt;
    return games::gameHeader(*chosen.game);
}

QString printJobTitle(const MainWindow& window, const ReportPage& page, const QString& titleSuffix)
{
    const QString title = print::printoutTitle(Module1::currentTeam(), titleSuffix);
    auto* single = window.control<QCheckBox>(page.singleGameBox);
    auto* popup = window.control<ui::PopupMenu>(page.gamePopup);
    // Gives the game title only while the single-game box is checked; otherwise, or when the popup
    // is missing, it gives the team title.
    return single && single->isChecked() && popup ? ui::gameJobTitle(title, *popup) : title;
}

} // namespace stats
