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

// Fills the page with the game a game-date popup names.
void loadPositionsPage(MainWindow& window, const ui::PopupMenu& popup)
{
    hidePositionRows(window);
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnectionPositionsLoad());
        return;
    }
    const QString team = Module1::currentTeam();
    const auto game = games::FindGameId(connection.db(), team, popup.text(), popup.tag());
    if (!game) {
        clearPositionGrid(window); // no game chosen, or it is gone: nothing to show
        return;
    }
    const auto positions = loadPositions(connection.db(), team, *game);
    if (!positions) {
        clearPositionGrid(window);
        ui::MsgBox(msg::readFailed());
        return;
    }
    showGamePositions(window, *positions);
    // The page has rows for the first players only: say who is left out.
    QStringList notShown;
    for (qsizetype i = lineup::kPositionRows; i < positions->players.size(); ++i)
        notShown << positions->players.at(i).name;
    if (!notShown.isEmpty())
        ui::MsgBox(msg::playersNotShown(lineup::kPositionRows, notShown));
}

} // namespace

void MainWindow::POSGameDatePopupMenu_Change()
{
    if (auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu"))
        loadPositionsPage(*this, *popup);
}

void MainWindow::PositionGameLoadPopupMenu_Change()
{
    // Only a game chosen in this popup loads the page; refilling it never does.
    auto* popup = control<ui::PopupMenu>("PositionGameLoadPopupMenu");
    if (popup && popup->listIndex() >= 0)
        loadPositionsPage(*this, *popup);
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
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnectionPositionsLoad());
        return;
    }
    const auto game = games::FindGameId(connection.db(), Module1::currentTeam(), popup->text(), popup->tag());
    if (!game) {
        clearPositionSelections(*this);
        return;
    }
    const auto stored = readStoredPositions(connection.db(), *game);
    if (!stored) {
        ui::MsgBox(msg::readFailed());
        return;
    }
    showInning(*this, *stored, inning);
}

void MainWindow::POSSavePushButton_Action()
{
    auto* innings = control<ui::PopupMenu>("POSInningPopupMenu");
    auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu");
    if (!innings || !popup)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnectionPositionsSave());
        return;
    }
    const auto game = games::FindGameId(connection.db(), Module1::currentTeam(), popup->text(), popup->tag());
    if (!game) {
        ui::MsgBox(msg::selectGameForPositions());
        return;
    }
    const int inning = innings->listIndex();
    if (inning < 0 || inning >= kInnings)
        return; // no inning shown: nothing to save
    const QList<PositionChoice> choices = positionChoices(*this);
    QList<bool> stored;
    if (!savePositions(connection.db(), *game, inning, choices, &stored)) {
        ui::MsgBox(msg::positionsNotSaved()); // the grid keeps what is stored
        return;
    }
    showSavedInning(*this, inning, choices, stored);
    if (const auto code = duplicatePosition(choices))
        ui::MsgBox(msg::duplicatePosition(*code));
}
