// The "Batting Order" page: a game's players in the batting order of each
// inning, dragged into order and saved. The "Positions" page is in
// positions_handlers.cpp, the printouts of both in lineup_print_handlers.cpp.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "games/games_model.h"
#include "lineup/batting_order_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_ui.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QCheckBox>

using namespace lineup;

void MainWindow::PLRGameDatePopupMenu_Change()
{
    // The lists never show another game's players, whatever follows.
    clearBattingOrderLists(*this, m_battingOrder);
    auto* popup = control<ui::PopupMenu>("PLRGameDatePopupMenu");
    if (!popup)
        return;
    // Whatever fails, the page owes the read: the game chosen again tries
    // once more, and "Save" says so.
    ui::PageRemedy& remedy = m_remedies.battingOrder;
    remedy.settle();
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::Beep();
        ui::MsgBox(msg::noConnectionBattingLoad());
        remedy.owe();
        return;
    }
    const ChosenGame game = readChosenGame(connection.db(), *popup, msg::readFailed(), &remedy);
    if (!game)
        return; // none chosen, moved by another program, or not read: nothing to show
    // The listings before the rows: a player another program puts into the
    // game in between has a row the lists show, and a listing the page does
    // not hold, so the save refuses rather than store an order without him.
    const auto listings = readPageListings(connection.db(), game.game->id);
    const auto order = listings ? loadBattingOrder(connection.db(), game.game->id) : std::nullopt;
    if (!order) {
        ui::MsgBox(msg::readFailed());
        remedy.owe();
        return;
    }
    showBattingOrder(*this, m_battingOrder, *game.game, *listings, *order);
    showBattingOrderControls(*this);
}

void MainWindow::showStoredBattingOrder(const games::RosterChange& change)
{
    if (!m_battingOrder.game || !followsPlayers(&*m_battingOrder.game, change.gameId))
        return;
    const games::GameRef game = *m_battingOrder.game;
    const auto listings = readPageListings(Module1::db(), game.id);
    const auto stored = listings ? loadBattingOrder(Module1::db(), game.id) : std::nullopt;
    if (!stored)
        return;
    // Only this window's change is taken on: the rows and listings it
    // replaced (or all but the deleted player's, read now) must be those the
    // page loaded. Otherwise another program changed them, and the page
    // stays as it is for its save to say so.
    const StoredOrder& before = change.gameId ? storedOrderRows(change.replaced.battingOrder) : stored->rows;
    const PageListings listedBefore = change.gameId ? pageListings(change.listingsBefore) : *listings;
    if (!rowsStillAsLoaded(m_battingOrder.loaded, before, change.deletedPlayer)
        || !rowsStillAsLoaded(m_battingOrder.listings, listedBefore, change.deletedPlayer))
        return;
    // The order dragged follows its rows: an attendance save wrote the rows
    // it kept anew (those of a listing taken out are gone) and left those of
    // no listing as they were, a row it gave to a player it now lists too;
    // a player added or deleted leaves the others where they were.
    const GameBattingOrder shown =
        keepArrangedOrder(*stored, m_battingOrder.filled, battingOrderOnPage(*this, m_battingOrder),
                          change.gameId ? &change.replaced.kept.battingOrder : nullptr, listedBefore);
    showBattingOrder(*this, m_battingOrder, game, *listings, shown, &*stored);
    m_remedies.battingOrder.settle(); // the page holds what is stored
}

bool MainWindow::BOListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::PLRSavePushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("PLRGameDatePopupMenu");
    if (!popup)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::Beep();
        ui::MsgBox(msg::noConnectionBattingSave());
        return;
    }
    // The lists are saved for the game they were loaded for, while the popup
    // still names it.
    ui::PageRemedy& remedy = m_remedies.battingOrder;
    const std::optional<games::GameRef>& game = m_battingOrder.game;
    if (!game || !popupShowsGame(*popup, *game)) {
        ui::MsgBox(noGameMessage(remedy, *popup, msg::battingOrderNotRead(), msg::selectGameForBattingOrder()));
        return;
    }
    // On failure the lists keep their order to try again.
    const ListedOrder shown = battingOrderOnPage(*this, m_battingOrder);
    StoredOrder stored;
    const data::Result saved = saveBattingOrder(connection.db(), *game, m_battingOrder.loaded, shown, &stored,
                                                &m_battingOrder.listings);
    if (saved) {
        showSavedBattingOrder(*this, m_battingOrder, std::move(stored));
        // Nothing is left to repair: the game chosen again keeps what the
        // user arranges next.
        remedy.settle();
    } else if (saved.kind() == data::Result::Kind::Refused) {
        ui::MsgBox(saved.message());
        // What the message asks: the game chosen again reads it anew.
        remedy.owe();
    } else
        ui::MsgBox(msg::battingOrderNotSaved());
}

void MainWindow::MultiInningCheckBox_Action()
{
    auto* box = control<QCheckBox>("MultiInningCheckBox");
    if (!box)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::Beep();
        ui::MsgBox(msg::noConnectionInnings());
        return;
    }
    const auto innings = readNumInnings(connection.db(), Module1::currentTeam());
    if (!innings) {
        ui::MsgBox(msg::readFailed());
        return;
    }
    showInningLists(*this, *innings, box->isChecked());
}

void MainWindow::fitInningListsToTeam()
{
    auto* box = control<QCheckBox>("MultiInningCheckBox");
    const bool multiInning = box && box->isChecked();
    int innings = 0;
    if (multiInning) {
        data::Connection connection(Module1::db());
        if (connection)
            innings = readNumInnings(connection.db(), Module1::currentTeam()).value_or(0);
    }
    showInningLists(*this, innings, multiInning);
}
