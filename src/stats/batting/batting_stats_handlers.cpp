// The "Batting Stats" page: entering a player's batting line for a game, the
// statistics table for one game or the season, its printout, and the window
// that defines each statistic.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/numeric_text.h"
#include "games/games_model.h"
#include "print/printout_titles.h"
#include "stats/batting/batting_messages.h"
#include "stats/batting/batting_printout.h"
#include "stats/batting/batting_stats_model.h"
#include "stats/batting/bs_window.h"
#include "stats/report_page_ui.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The thirteen count fields, in the order of the counts.
constexpr std::array<const char*, stats::kBattingCounts> kCountFields = {
    "OutstatEditField",  "OneBstatsEditField", "TwoBstatsEditField", "ThreeBstatsEditField",
    "HRstatsEditField",  "RstatsEditField",    "RBIstatsEditField",  "BBstatsEditField",
    "HBPstatsEditField", "SFstatsEditField",   "SOstatsEditField",   "SBstatsEditField",
    "CSstatsEditField"};

stats::BattingCountTexts typedCounts(const MainWindow& w)
{
    stats::BattingCountTexts texts;
    for (std::size_t i = 0; i < kCountFields.size(); ++i)
        if (auto* field = w.control<QLineEdit>(kCountFields[i]))
            texts[i] = field->text();
    return texts;
}

void showCounts(const MainWindow& w, const stats::BattingCountTexts& texts)
{
    for (std::size_t i = 0; i < kCountFields.size(); ++i)
        if (auto* field = w.control<QLineEdit>(kCountFields[i]))
            field->setText(texts[i]);
}

// The player chosen in the player popup, by the rowid it carries.
std::optional<qint64> chosenPlayer(const ui::PopupMenu& popup)
{
    bool ok = false;
    const qint64 id = popup.tag().toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// The game and player popups of the line entry, as "Load" and "Submit" find
// them: both null, and the user told, when either has nothing chosen.
struct EntryPopups {
    ui::PopupMenu* game = nullptr;
    ui::PopupMenu* player = nullptr;
};

EntryPopups chosenEntry(const MainWindow& w)
{
    auto* game = w.control<ui::PopupMenu>("BTGGameDatePopupMenu");
    auto* player = w.control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!game || !player)
        return {};
    // By the choice, not its text: a game stored without a date, or a
    // player without a name, is listed with an empty text.
    if (game->listIndex() < 0 || player->listIndex() < 0) {
        ui::MsgBox(stats::msg::selectGameAndPlayer());
        return {};
    }
    return {game, player};
}

// Leaves the entry with no player chosen, so that "Submit" asks for one
// before it stores anything.
void clearPlayerChoice(const EntryPopups& entry)
{
    const QSignalBlocker block(entry.player);
    entry.player->setListIndex(-1);
}

// Lists a game's players in the entry's player popup, nothing chosen; each
// item carries the player's rowid. A player listed twice is two items: which
// listing an item is, m_entryPlayers says, at the same index.
void fillEntryPlayers(ui::PopupMenu& popup, const QList<stats::GamePlayer>& players)
{
    QStringList names;
    QVariantList ids;
    for (const stats::GamePlayer& player : players) {
        names.append(player.name);
        ids.append(player.playerId);
    }
    popup.refill(names, ids);
}

// Replaces the table's rows, in roster or attendance order.
void fillStatsTable(ui::ListBox& list, const QList<stats::BattingRow>& rows)
{
    const QSignalBlocker block(&list);
    list.setUpdatesEnabled(false);
    list.deleteAllRows();
    list.clearSortColumn();
    for (int c = 0; c < stats::kBattingTableColumns; ++c)
        if (stats::isCentredBattingColumn(c))
            list.setColumnAlignment(c, Qt::AlignHCenter);
    for (const stats::BattingRow& row : rows)
        list.addRow(row.cells());
    list.setUpdatesEnabled(true);
}

constexpr stats::ReportPage kReportPage{.singleGameBox = "SingleGameCheckBox",
                                        .seasonBox = "AllGamesCheckBox",
                                        .gameLabel = "StaticText30",
                                        .gamePopup = "STSGameDatePopupMenu",
                                        .table = "BTGStatsListBox",
                                        .readFailed = stats::msg::battingReadFailed};

} // namespace

bool MainWindow::BTGStatsListBox_CompareRows(ui::ListBox&, const QTreeWidgetItem& a, const QTreeWidgetItem& b,
                                             int column, int& order)
{
    if (!stats::sortsBattingColumnByValue(column))
        return false; // "Player Name" sorts by its text
    order = data::CompareRowsNumeric(a.text(column), b.text(column));
    return true;
}

bool MainWindow::BTGStatsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row,
                                                     int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::SingleGameCheckBox_Action()
{
    stats::chooseReport(*this, kReportPage, stats::Report::SingleGame);
}

void MainWindow::AllGamesCheckBox_Action() { stats::chooseReport(*this, kReportPage, stats::Report::Season); }

// "Stats": the season when "Complete Season" is checked, otherwise the game
// chosen in the report's popup. A game that is no longer found gives an
// empty table.
void MainWindow::BTGStatsPushButton_Action()
{
    stats::showReport(
        *this, kReportPage,
        [](data::Database& db, const QString& team, const stats::ReportScope& scope) {
            if (scope.season)
                return stats::readSeasonBatting(db, team);
            return scope.game ? stats::readGameBatting(db, *scope.game)
                              : std::optional<QList<stats::BattingRow>>(QList<stats::BattingRow>());
        },
        fillStatsTable);
}

void MainWindow::watchTypedCounts()
{
    for (std::size_t i = 0; i < kCountFields.size(); ++i)
        if (auto* field = control<QLineEdit>(kCountFields[i]))
            connect(field, &QLineEdit::textEdited, this, [this, i] { m_keptCounts[i] = false; });
}

// The entry's game: lists the players of the chosen game, nothing chosen.
// The count fields keep what they show, and what they stand for.
void MainWindow::BTGGameDatePopupMenu_Change()
{
    auto* gamePopup = control<ui::PopupMenu>("BTGGameDatePopupMenu");
    auto* playerPopup = control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!gamePopup || !playerPopup)
        return;
    playerPopup->deleteAllRows();
    m_battingEntryGame.reset();
    m_entryPlayers.clear();
    // The fields may still show a loaded line; a game chosen again (after a
    // refused save, say) no longer checks it.
    if (m_loadedLine)
        m_loadedLine->checked = false;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(stats::msg::noConnection());
        return;
    }
    const std::optional<games::GameRef> game = gamePopup->listIndex() < 0
        ? std::nullopt
        : games::findGame(connection.db(), Module1::currentTeam(), gamePopup->text(), gamePopup->tag());
    if (!game) {
        gameChangedSinceListed(connection.db(), *gamePopup);
        return;
    }
    const auto players = stats::readGamePlayers(connection.db(), game->id);
    if (!players) {
        ui::MsgBox(stats::msg::battingReadFailed());
        return;
    }
    m_battingEntryGame = game;
    m_entryPlayers = *players;
    fillEntryPlayers(*playerPopup, *players);
}

std::optional<stats::GamePlayer> MainWindow::chosenEntryPlayer() const
{
    auto* popup = control<ui::PopupMenu>("BTGPlayerPopupMenu");
    const std::optional<qint64> id = popup ? chosenPlayer(*popup) : std::nullopt;
    if (!id)
        return std::nullopt;
    const int index = popup->listIndex();
    if (index < m_entryPlayers.size() && m_entryPlayers.at(index).playerId == *id)
        return m_entryPlayers.at(index);
    return stats::GamePlayer{*id, popup->text()};
}

void MainWindow::showStoredEntryPlayers(const games::RosterChange& change)
{
    auto* gamePopup = control<ui::PopupMenu>("BTGGameDatePopupMenu");
    auto* playerPopup = control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!gamePopup || !playerPopup)
        return;
    bool playersRead = false;
    if (m_battingEntryGame && followsPlayers(&*m_battingEntryGame, change.gameId)) {
        if (const auto players = stats::readGamePlayers(Module1::db(), m_battingEntryGame->id)) {
            playersRead = true;
            // The listing chosen (the player, his name and which of his
            // listings) stays chosen while the game still lists it; the
            // count fields keep what was typed.
            const std::optional<stats::GamePlayer> chosen = chosenEntryPlayer();
            m_entryPlayers = *players;
            fillEntryPlayers(*playerPopup, *players);
            const QSignalBlocker block(playerPopup);
            for (int i = 0; chosen && i < players->size(); ++i)
                if (players->at(i) == *chosen) {
                    playerPopup->setListIndex(i);
                    break;
                }
        }
    }
    // The player popup lists the game as stored: a refusal that asked for
    // the game to be chosen again has nothing left to repair, unless a line
    // loaded for this game is still checked and was not read anew below.
    const auto endWait = [&] {
        if (playersRead)
            gamePopup->endReloadOnSameChoice();
    };
    if (!m_loadedLine || !m_loadedLine->checked || !m_battingEntryGame
        || m_loadedLine->game != *m_battingEntryGame)
        endWait();
    if (!m_loadedLine)
        return;
    // The loaded line of a player deleted, or taken out of its game: its
    // counts are nobody's now, and go, unless the user has chosen another
    // player to type a line for.
    const stats::LoadedLine& line = *m_loadedLine;
    const qint64 player = line.player.playerId;
    const bool inGame = change.gameId != line.game.id || change.playing.contains(player);
    if (change.deletedPlayer == player || !inGame) {
        const std::optional<qint64> chosen = chosenPlayer(*playerPopup);
        if (!chosen || *chosen == player)
            resetCountFields();
        else
            m_loadedLine.reset();
        endWait();
        return;
    }
    // This window's attendance save gave the line a new row: it is read again
    // while the row it replaced held what was loaded, so another program's
    // change is never taken on unseen.
    if (!line.checked || change.gameId != line.game.id)
        return;
    const auto replaced = std::find_if(
        change.replaced.battingStats.cbegin(), change.replaced.battingStats.cend(),
        [&](const data::Row& row) { return row.integer(QStringLiteral("RowId")) == line.stored.rowId; });
    if (replaced == change.replaced.battingStats.cend() || stats::storedLineFrom(*replaced) != line.stored)
        return;
    if (const auto now = stats::loadStoredLine(Module1::db(), line.game.id, player, line.player.listing)) {
        m_loadedLine->stored = *now;
        endWait();
    }
}

void MainWindow::resetCountFields()
{
    stats::BattingCountTexts zeros;
    zeros.fill(QStringLiteral("0"));
    showCounts(*this, zeros);
    m_keptCounts = {};
    m_loadedLine.reset();
}

// "Load": the stored line of the chosen listing of a player in the chosen
// game (a player listed twice has a line for each listing); a count never
// submitted, or a line that is not found, shows as an empty field. A count
// its three-digit field cannot show whole shows as an empty field too, kept
// as stored until the user types into it, and the user is told which. A
// Load that fails lets the player choice go: the fields still show the line
// shown before, which may be another player's, and must not be submitted as
// his.
void MainWindow::BTGLoadPushButton_Action()
{
    const EntryPopups entry = chosenEntry(*this);
    if (!entry.game)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        clearPlayerChoice(entry);
        ui::MsgBox(stats::msg::noConnectionLoad());
        return;
    }
    // A game no longer the one chosen (another copy of the program deleted
    // or replaced it) has no line to show.
    std::optional<stats::StoredLine> line = stats::StoredLine{};
    const std::optional<games::GameRef>& game = m_battingEntryGame;
    const std::optional<stats::GamePlayer> player = chosenEntryPlayer();
    bool read = false;
    if (game && player) {
        const data::Result same = games::requireGame(connection.db(), *game);
        if (same) {
            line = stats::loadStoredLine(connection.db(), game->id, player->playerId, player->listing);
            read = true;
        } else if (same.kind() == data::Result::Kind::Failed) {
            line.reset();
        }
    }
    m_loadedLine.reset();
    if (!line) {
        clearPlayerChoice(entry);
        ui::MsgBox(stats::msg::battingReadFailed());
        return;
    }
    // "Submit" for this game and listing stores the line only while it is
    // still stored as read now. The game chosen again after a refusal then
    // keeps what is typed next: the page holds what is stored.
    if (read) {
        m_loadedLine = stats::LoadedLine{*game, *player, *line};
        entry.game->endReloadOnSameChoice();
    }
    const stats::LoadedBattingLine shown = stats::showBattingLine(line->counts);
    showCounts(*this, shown.shown);
    m_keptCounts = shown.hidden;
    if (const QStringList hidden = stats::hiddenCountHeadings(shown); !hidden.isEmpty())
        ui::MsgBox(stats::msg::countsNotShown(hidden));
}

// "Submit": stores the typed line as the line of the chosen listing of a
// player in the chosen game (his own row for that listing; a player listed
// twice keeps his other line), while that game is still the one found when
// it was chosen (every field of it) and the player still the one the popup
// lists. A field "Load" left empty because it could not show its count keeps
// the stored count of the line written, whichever it is, unless a new one
// was typed there. Only a save that stored the line resets the fields and
// the player choice, and ends any wait for the game to be chosen again;
// otherwise the user is told and keeps both.
void MainWindow::BTGSubmitPushButton_Action()
{
    const EntryPopups entry = chosenEntry(*this);
    if (!entry.game)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(stats::msg::noConnection());
        return;
    }
    const std::optional<games::GameRef>& game = m_battingEntryGame;
    const std::optional<stats::GamePlayer> player = chosenEntryPlayer();
    data::Result result = data::Result::notFound();
    if (!game)
        result = data::Result::refused(games::gameChangedMessage());
    else if (player) {
        const stats::GamePlayer& chosen = *player;
        // After "Load" of this very line (game and listing), it is stored
        // only while it is as loaded.
        const stats::LoadedLine* loaded = m_loadedLine && m_loadedLine->checked && m_loadedLine->game == *game
                && m_loadedLine->player == chosen
            ? &*m_loadedLine
            : nullptr;
        result = stats::submitBattingLine(connection.db(), *game, chosen,
                                          stats::countsToStore(typedCounts(*this), m_keptCounts),
                                          loaded ? &loaded->stored : nullptr);
    }
    switch (result.kind()) {
    case data::Result::Kind::Done:
        resetCountFields();
        clearPlayerChoice(entry);
        entry.game->endReloadOnSameChoice(); // nothing is left to repair
        break;
    case data::Result::Kind::NotFound:
        ui::MsgBox(stats::msg::lineNotFound());
        entry.game->reloadOnSameChoice();
        break;
    case data::Result::Kind::Refused:
        ui::MsgBox(result.message());
        entry.game->reloadOnSameChoice(); // the game chosen again reads it anew
        break;
    case data::Result::Kind::Failed:
        ui::MsgBox(stats::msg::saveFailed());
        break;
    }
}

// "Print": the game chosen in the report's popup when "Single Game" is
// checked, otherwise the season. A game that is not found prints nothing.
void MainWindow::PrintBatStatsPushButton_Action()
{
    stats::printReport(
        *this, kReportPage, print::titles::BattingStats,
        [](data::Database& db, const QString& team, const std::optional<print::GameHeader>& game) {
            const auto rows =
                game ? stats::readGameBatting(db, game->gameId) : stats::readSeasonBatting(db, team);
            return rows ? std::optional<stats::BattingPrintout>({.team = team, .game = game, .rows = *rows})
                        : std::nullopt;
        },
        stats::drawBattingPrintout);
}

void MainWindow::BSDefPushButton_Action()
{
    stats::BSWindow* window = stats::bsWindow();
    window->setVisible(true);
    window->raise();
}
