// The "Game Setup" page: adding, listing, editing and deleting games, and
// choosing the players of each game.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/game_date.h"
#include "data/numeric_text.h"
#include "data/team_guard.h"
#include "games/attendance_model.h"
#include "games/edit_game_window.h"
#include "games/game_entry_ui.h"
#include "games/game_messages.h"
#include "games/games_model.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QDataStream>
#include <QIODevice>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>

#include <algorithm>

namespace {

// Hidden columns, as the games core defines the lists: the attendance lists
// keep a player's rowid, the games list a game's sort key and its rowid.
constexpr int kPlayerIdColumn = games::attendanceList::kPlayerId;
constexpr int kListingColumn = games::attendanceList::kListing;
constexpr int kGameKeyColumn = games::gamesList::kSortKey;
constexpr int kGameIdColumn = games::gamesList::kGameId;

// Moves the selected rows of one list to the end of the other, in order,
// with all their cells.
void moveSelectedRows(ui::ListBox* from, ui::ListBox* to)
{
    if (!from || !to)
        return;
    const int last = from->rowCount() - 1;
    for (int i = 0; i <= last; ++i)
        if (from->isSelected(i))
            to->addRow(from->rowCells(i));
    for (int i = last; i >= 0; --i)
        if (from->isSelected(i))
            from->removeRow(i);
    from->viewport()->update();
    to->viewport()->update();
}

// What tells an attendance list's row apart: its player and its listing.
QString rowKey(const QString& player, const QString& listing) { return player + QLatin1Char('/') + listing; }

// The keys of the attendance list rows a drag carries (an item view's own
// drag format); empty for anything else, plain text included.
QSet<QString> draggedRowKeys(const QMimeData& data)
{
    const QString format = QStringLiteral("application/x-qabstractitemmodeldatalist");
    if (!data.hasFormat(format))
        return {};
    QByteArray encoded = data.data(format);
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    QMap<int, QStringList> rows;
    while (!stream.atEnd()) {
        int row = 0;
        int col = 0;
        QMap<int, QVariant> roles;
        stream >> row >> col >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        QStringList& cells = rows[row];
        cells.resize(games::attendanceList::kColumnCount);
        if (col >= 0 && col < cells.size())
            cells[col] = roles.value(Qt::DisplayRole).toString();
    }
    QSet<QString> out;
    for (const QStringList& cells : std::as_const(rows))
        if (games::attendanceListEntry(cells))
            out.insert(rowKey(cells.at(kPlayerIdColumn), cells.at(kListingColumn)));
    return out;
}

// The players a list shows, each with the rowid and listing kept beside his
// name.
QList<games::PlayerEntry> listedPlayers(const ui::ListBox& list)
{
    QList<games::PlayerEntry> players;
    players.reserve(list.rowCount());
    for (int i = 0; i < list.rowCount(); ++i)
        if (const auto entry = games::attendanceListEntry(list.rowCells(i)))
            players.append(*entry);
    return players;
}

void fillAttendanceLists(ui::ListBox& notPlaying, ui::ListBox& playing,
                         const games::GameAttendance& attendance)
{
    notPlaying.deleteAllRows();
    playing.deleteAllRows();
    for (const games::PlayerEntry& p : attendance.playing)
        playing.addRow(games::attendanceListRow(p));
    for (const games::PlayerEntry& p : attendance.notPlaying)
        notPlaying.addRow(games::attendanceListRow(p));
}

// The game row `row` of the games list shows, as it was listed; nullopt
// when the row names no game listed.
std::optional<games::GameRef> listedGame(const QList<games::GameRef>& listed, const ui::ListBox& list,
                                         int row)
{
    const auto id = games::rowIdFromText(list.cell(row, kGameIdColumn));
    if (!id)
        return std::nullopt;
    const auto game =
        std::find_if(listed.begin(), listed.end(), [&](const games::GameRef& g) { return g.id == *id; });
    return game == listed.end() ? std::nullopt : std::optional<games::GameRef>(*game);
}

} // namespace

void MainWindow::GamePushButton_Action()
{
    const games::GameInput in = games::readGameEntry(this);
    // An impossible date (31 February) is refused, not rolled over.
    if (!data::gameDateText(in.year, in.month, in.day, in.hour, in.minute)) {
        ui::MsgBox(games::msg::invalidDate());
        return;
    }
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(games::msg::noConnection());
        return;
    }
    const data::Result added = games::addGame(connection.db(), Module1::currentTeam(), in);
    if (added)
        RebuildGameList();
    else if (added.kind() == data::Result::Kind::Refused)
        ui::MsgBox(added.message()); // the team is gone
    else
        ui::MsgBox(games::msg::saveFailed());
}

bool MainWindow::PLRMasterListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row,
                                                      int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

bool MainWindow::PLRSelectionListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell,
                                                         int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::PLRSelectionListBox_DropObject(QWidget&, const QMimeData& data, Qt::DropAction)
{
    // Rows dragged out of "Not Playing" move with their player and listing,
    // as ">>" moves them; anything else dropped here (text from elsewhere) is
    // ignored, since a row naming neither could not be stored.
    auto* notPlaying = control<ui::ListBox>("PLRMasterListBox");
    auto* playing = control<ui::ListBox>("PLRSelectionListBox");
    const QSet<QString> keys = draggedRowKeys(data);
    if (!notPlaying || !playing || keys.isEmpty())
        return;
    notPlaying->clearSelection();
    for (int i = 0; i < notPlaying->rowCount(); ++i)
        if (keys.contains(rowKey(notPlaying->cell(i, kPlayerIdColumn), notPlaying->cell(i, kListingColumn))))
            notPlaying->topLevelItem(i)->setSelected(true);
    moveSelectedRows(notPlaying, playing);
}

void MainWindow::PLRSelectionListBox_Open()
{
    // "Playing" takes drops (its drop handler decides what they add);
    // "Not Playing" lets its rows be dragged out from its creation.
    if (auto* playing = control<ui::ListBox>("PLRSelectionListBox"))
        playing->setAcceptDrops(true);
}

void MainWindow::PLRAddPushButton_Action()
{
    moveSelectedRows(control<ui::ListBox>("PLRMasterListBox"), control<ui::ListBox>("PLRSelectionListBox"));
}

void MainWindow::PLRRemovePushButton_Action()
{
    moveSelectedRows(control<ui::ListBox>("PLRSelectionListBox"), control<ui::ListBox>("PLRMasterListBox"));
}

void MainWindow::PLRGameSelectionPopupMenu_Change()
{
    auto* notPlaying = control<ui::ListBox>("PLRMasterListBox");
    auto* playing = control<ui::ListBox>("PLRSelectionListBox");
    auto* popup = control<ui::PopupMenu>("PLRGameSelectionPopupMenu");
    if (!notPlaying || !playing || !popup)
        return;
    // The lists show no other game's players, whatever follows; whatever
    // fails, the page owes the read: the game chosen again tries once more.
    notPlaying->deleteAllRows();
    playing->deleteAllRows();
    m_attendanceGame = {};
    m_attendanceLoaded.clear();
    ui::PageRemedy& remedy = m_remedies.gameSetup;
    remedy.settle();

    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(games::msg::noConnectionAttendanceLoad());
        remedy.owe();
        return;
    }
    data::Database& db = connection.db();
    const ChosenGame game = readChosenGame(db, *popup, games::msg::readFailed(), &remedy);
    if (!game)
        return; // none chosen, moved by another program, or not read: no players to show
    const auto attendance = games::loadAttendance(db, Module1::currentTeam(), game.game->id);
    if (!attendance) {
        ui::MsgBox(games::msg::readFailed());
        remedy.owe();
        return;
    }
    fillAttendanceLists(*notPlaying, *playing, *attendance);
    m_attendanceGame = *game.game;
    m_attendanceLoaded = attendance->listings;
}

void MainWindow::PLRSelectionPushButton_Action()
{
    auto* notPlaying = control<ui::ListBox>("PLRMasterListBox");
    auto* playing = control<ui::ListBox>("PLRSelectionListBox");
    auto* popup = control<ui::PopupMenu>("PLRGameSelectionPopupMenu");
    if (!notPlaying || !playing || !popup)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(games::msg::noConnectionAttendanceSave());
        return;
    }
    if (popup->listIndex() < 0) {
        ui::MsgBox(games::msg::selectGameForPlayers());
        return;
    }
    // Only lists loaded for the game chosen are stored: after a failed load
    // they are empty, and storing them would delete the game's roster. The
    // save checks in its transaction that the game (every field read when it
    // was chosen) and each player are still those shown; another copy of the
    // program may have changed or deleted them since.
    ui::PageRemedy& remedy = m_remedies.gameSetup;
    if (m_attendanceGame.id == 0) {
        ui::MsgBox(noGameMessage(remedy, *popup, games::msg::attendanceNotLoaded(),
                                 games::msg::selectGameForPlayers()));
        return;
    }
    const QList<games::PlayerEntry> shown = listedPlayers(*playing);
    games::GameAttendance stored;
    games::RosterChange change;
    change.gameId = m_attendanceGame.id;
    change.listingsBefore = m_attendanceLoaded; // what the save checks is stored
    const data::Result saved = games::saveAttendance(connection.db(), m_attendanceGame, shown, &stored,
                                                     &change.replaced, &m_attendanceLoaded);
    if (saved) {
        m_attendanceLoaded = stored.listings;
        // The lists show what is stored (a row without a player is not), the
        // other pages the game's players as saved.
        fillAttendanceLists(*notPlaying, *playing,
                            games::keepArrangement(stored, {shown, listedPlayers(*notPlaying), {}}));
        for (const games::PlayerEntry& p : std::as_const(stored.playing))
            change.playing.append(p.id);
        remedy.settle(); // the lists show what is stored
        showStoredGamePlayers(change);
    } else if (saved.kind() == data::Result::Kind::Refused) {
        ui::MsgBox(saved.message()); // the game or a player changed, or the team is gone
        remedy.owe();
    } else
        ui::MsgBox(games::msg::saveFailed());
}

void MainWindow::showStoredAttendance(qint64 deletedPlayer, qint64 addedPlayer)
{
    auto* notPlaying = control<ui::ListBox>("PLRMasterListBox");
    auto* playing = control<ui::ListBox>("PLRSelectionListBox");
    if (!notPlaying || !playing || !followsPlayers(&m_attendanceGame, 0))
        return;
    const auto stored = games::loadAttendance(Module1::db(), m_attendanceGame.team, m_attendanceGame.id);
    // Only this window's change is taken on: when another program changed
    // the game's players first, the lists stay as they are, for their save
    // to say so.
    if (!stored || !games::listingsFollow(m_attendanceLoaded, stored->listings, deletedPlayer, addedPlayer))
        return;
    m_attendanceLoaded = stored->listings;
    fillAttendanceLists(
        *notPlaying, *playing,
        games::keepArrangement(*stored, {listedPlayers(*playing), listedPlayers(*notPlaying), {}}));
    m_remedies.gameSetup.settle(); // the lists show what is stored
}

bool MainWindow::GamesListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                          const QTreeWidgetItem& b, int, int& order)
{
    // The "Date" column sorts by the hidden seconds key; the others by text.
    if (sender.headingIndex() != games::gamesList::kDate)
        return false;
    order = data::CompareRowsNumeric(a.text(kGameKeyColumn), b.text(kGameKeyColumn));
    return true;
}

bool MainWindow::GamesListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::DeleteGamePushButton_Action()
{
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(games::msg::noConnection());
        return;
    }
    auto* list = control<ui::ListBox>("GamesListBox");
    const int row = list ? list->listIndex() : -1;
    const auto game = row < 0 ? std::nullopt : listedGame(m_listedGames, *list, row);
    if (!game) {
        ui::MsgBox(games::msg::selectGameToDelete());
        return;
    }
    // Deleted only while its row still is the game listed. Refused, the list
    // is read anew, so that the game can be chosen again as it is stored now;
    // the pages whose games still stand keep them.
    const data::Result deleted = games::deleteGame(connection.db(), *game);
    if (deleted)
        RebuildGameList();
    else if (deleted.kind() == data::Result::Kind::Refused) {
        ui::MsgBox(deleted.message());
        listGamesChangedElsewhere();
    } else
        ui::MsgBox(games::msg::saveFailed());
}

void MainWindow::EditPushButton_Action()
{
    games::LoadedGame loaded;
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(games::msg::noConnection());
            return;
        }
        auto* list = control<ui::ListBox>("GamesListBox");
        const int row = list ? list->listIndex() : -1;
        if (row < 0) {
            ui::MsgBox(games::msg::selectGameToEdit());
            return;
        }
        // The window opens only on the game listed, while its row still is
        // it. Otherwise the list is read anew (the pages whose games still
        // stand keep them), so that the game can be chosen again as it is
        // stored now.
        if (const auto game = listedGame(m_listedGames, *list, row))
            loaded = games::loadListedGame(connection.db(), *game);
        if (loaded.result.kind() == data::Result::Kind::Refused) {
            ui::MsgBox(loaded.result.message());
            listGamesChangedElsewhere();
            return;
        }
    }
    if (!loaded.result) {
        ui::MsgBox(games::msg::gameNotFound());
        return;
    }
    games::EditGameWindow* window = games::editGameWindow();
    window->loadGame(loaded.game);
    window->show();
    window->raise();
    window->activateWindow();
}
