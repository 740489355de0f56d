// The "Positions" page: every playing player's fielding position in each
// inning of a game, one inning at a time, with the overview of all innings.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_ui.h"
#include "lineup/positions_model.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

using namespace lineup;

namespace {

// Fills the page with the game a game-date popup names. Whatever fails, the
// page is left showing no game, so nothing of another game can be saved,
// and the page owes the read: the game chosen again in either of its popups
// tries once more.
void loadPositionsPage(MainWindow& window, PositionsPage& page, ui::PopupMenu& popup)
{
    hidePositionRows(window, page);
    ui::PageRemedy& remedy = window.remedies().positions;
    remedy.settle();
    data::Connection connection(Module1::db());
    if (!connection) {
        clearPositionGrid(window);
        ui::MsgBox(msg::noConnectionPositionsLoad());
        remedy.owe();
        return;
    }
    const QString team = Module1::currentTeam();
    const MainWindow::ChosenGame game =
        window.readChosenGame(connection.db(), popup, msg::readFailed(), &remedy);
    if (!game) {
        clearPositionGrid(window); // none chosen, moved by another program, or not read: nothing to show
        return;
    }
    const auto positions = loadPositions(connection.db(), team, game.game->id);
    if (!positions) {
        clearPositionGrid(window);
        ui::MsgBox(msg::readFailed());
        remedy.owe();
        return;
    }
    showGamePositions(window, page, *game.game, *positions);
    // The page has rows for the first players only: say who is left out.
    QStringList notShown;
    for (qsizetype i = kPositionRows; i < positions->players.size(); ++i)
        notShown << positions->players.at(i).name;
    if (!notShown.isEmpty())
        ui::MsgBox(msg::playersNotShown(kPositionRows, notShown));
}

} // namespace

void MainWindow::POSGameDatePopupMenu_Change()
{
    if (auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu"))
        loadPositionsPage(*this, m_positions, *popup);
}

void MainWindow::PositionGameLoadPopupMenu_Change()
{
    // Only a game chosen in this popup loads the page; refilling it never does.
    auto* popup = control<ui::PopupMenu>("PositionGameLoadPopupMenu");
    if (popup && popup->listIndex() >= 0)
        loadPositionsPage(*this, m_positions, *popup);
}

void MainWindow::showStoredPositions(const games::RosterChange& change)
{
    if (!m_positions.game || !followsPlayers(&*m_positions.game, change.gameId))
        return;
    const games::GameRef game = *m_positions.game;
    const auto positions = loadPositions(Module1::db(), game.team, game.id);
    if (!positions)
        return;
    // Only this window's change is taken on (as on the Batting Order page).
    const StoredPositions& before =
        change.gameId ? storedPositionRows(change.replaced.positions) : positions->rows;
    const PageListings listedBefore =
        change.gameId ? pageListings(change.listingsBefore) : positions->listings;
    if (rowsStillAsLoaded(m_positions.loaded, before, change.deletedPlayer)
        && rowsStillAsLoaded(m_positions.listings, listedBefore, change.deletedPlayer)) {
        // The positions chosen follow their listings: an attendance save
        // wrote the listings it kept anew; a player added or deleted leaves
        // the others where they were.
        showGamePositionsAgain(*this, m_positions, game, *positions,
                               change.gameId ? &change.replaced.kept.listings : nullptr);
        m_remedies.positions.settle(); // the page holds what is stored
    }
}

bool MainWindow::PositonsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row,
                                                     int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::POSInningPopupMenu_Change()
{
    // Quiet while code selects the inning (the game load shows inning 1 itself).
    if (Module1::Checkbit != 1)
        return;
    auto* innings = control<ui::PopupMenu>("POSInningPopupMenu");
    auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu");
    const int inning = innings ? innings->listIndex() : -1;
    if (!popup || inning < 0 || inning >= kInnings)
        return;
    // Whatever fails below, the selector goes back to the inning the rows
    // still show, so a save never takes them for the chosen one.
    data::Connection connection(Module1::db());
    if (!connection) {
        selectShownInning(*this, m_positions);
        ui::MsgBox(msg::noConnectionPositionsLoad());
        return;
    }
    const std::optional<games::GameRef>& game = m_positions.game;
    if (!game || !popupShowsGame(*popup, *game)) {
        clearPositionSelections(*this, m_positions); // no game chosen: no inning to show
        return;
    }
    // Another copy of the program may have replaced the game, its players,
    // or its rows, meanwhile: the rows are shown again only where a save of
    // them would not be refused for it, and the page then holds what it read
    // now (the positions another copy stored included).
    const data::Result same = games::requireGame(connection.db(), *game);
    const std::optional<InningRead> read = same
        ? readInningAnew(connection.db(), game->id, m_positions.loaded, m_positions.listings,
                         positionChoices(*this, m_positions))
        : std::nullopt;
    if (!read && same.kind() != data::Result::Kind::Refused) {
        selectShownInning(*this, m_positions);
        ui::MsgBox(msg::readFailed());
        return;
    }
    if (!read || read->changed) {
        selectShownInning(*this, m_positions);
        ui::MsgBox(msg::inningNotShown());
        m_remedies.positions.owe();
        return;
    }
    showStoredPositionRows(*this, m_positions, read->listings, read->rows, inning);
    m_remedies.positions.settle(); // the page holds what it read now
}

void MainWindow::POSSavePushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu");
    if (!popup)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnectionPositionsSave());
        return;
    }
    // The rows are saved for the game they were read for, while the popup
    // still names it, into the inning whose positions they were set from.
    ui::PageRemedy& remedy = m_remedies.positions;
    const std::optional<games::GameRef>& game = m_positions.game;
    if (!game || !popupShowsGame(*popup, *game)) {
        ui::MsgBox(noGameMessage(remedy, *popup, msg::positionsNotRead(), msg::selectGameForPositions()));
        return;
    }
    const int inning = m_positions.inning;
    if (inning < 0) {
        ui::MsgBox(msg::noInningToSave());
        return;
    }
    const QList<PositionChoice> choices = positionChoices(*this, m_positions);
    SavedInning saved;
    const data::Result result = savePositions(connection.db(), *game, inning, m_positions.loaded, choices,
                                              &m_positions.listings, &saved);
    if (!result) {
        // The grid keeps what is stored.
        if (result.kind() == data::Result::Kind::Refused) {
            ui::MsgBox(result.message());
            remedy.owe();
        } else {
            ui::MsgBox(msg::positionsNotSaved());
        }
        return;
    }
    remedy.settle(); // nothing is left to repair
    showStoredPositionRows(*this, m_positions, saved.listings, saved.rows, inning);
    // The check reads what the page shows now: what is stored.
    if (const auto code = duplicatePosition(positionChoices(*this, m_positions)))
        ui::MsgBox(msg::duplicatePosition(*code));
}
