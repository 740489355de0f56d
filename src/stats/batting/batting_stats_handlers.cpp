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

// Lists a game's lines in the entry's player popup, nothing chosen; each
// item carries the player's rowid. A player with two lines is two items:
// which row an item is, m_entryPlayers says, at the same index.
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

// Puts a line read from the file into the count fields, as "Load" does: a
// count its field cannot show whole is left empty, and the user told which.
// Returns the counts so left, which stand for what is stored.
stats::KeptCounts showStoredLine(const MainWindow& w, const stats::StoredLine& line)
{
    const stats::LoadedBattingLine shown = stats::showBattingLine(line.counts);
    showCounts(w, shown.shown);
    if (const QStringList hidden = stats::hiddenCountHeadings(shown); !hidden.isEmpty())
        ui::MsgBox(stats::msg::countsNotShown(hidden));
    return shown.hidden;
}

// The index of the entry of `players` read from `row` for `player`; -1 when
// the game no longer offers that row (or gave its rowid to another line).
int entryOfRow(const QList<stats::GamePlayer>& players, qint64 row, qint64 player)
{
    for (int i = 0; row > 0 && i < players.size(); ++i)
        if (players.at(i).row == row && players.at(i).playerId == player)
            return i;
    return -1;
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
// chosen in the report's popup (stats::statsScope: a game moved by another
// program, or not read, is said and empties the table).
void MainWindow::BTGStatsPushButton_Action()
{
    stats::showReport(
        *this, kReportPage,
        [](data::Database& db, const QString& team, const stats::ReportScope& scope) {
            return scope.game ? stats::readGameBatting(db, *scope.game) : stats::readSeasonBatting(db, team);
        },
        fillStatsTable);
}

void MainWindow::watchTypedCounts()
{
    for (std::size_t i = 0; i < kCountFields.size(); ++i)
        if (auto* field = control<QLineEdit>(kCountFields[i]))
            connect(field, &QLineEdit::textEdited, this, [this, i] { m_keptCounts[i] = false; });
}

// The entry's game: lists the lines of the chosen game, nothing chosen. The
// count fields keep what they show, and what they stand for; but they go
// back to "0" when they show a line "Load" read whose game another program
// has deleted since (or deleted its row), and the game chosen again while
// something is left to repair puts them back to "0" when the game no longer
// offers the row of the line loaded for it, and when that line was refused
// as changed by another program, reads it anew too, as "Load" would, with
// its entry chosen again, so that no "Submit" stores over what it refused.
void MainWindow::BTGGameDatePopupMenu_Change()
{
    auto* gamePopup = control<ui::PopupMenu>("BTGGameDatePopupMenu");
    auto* playerPopup = control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!gamePopup || !playerPopup)
        return;
    playerPopup->deleteAllRows();
    m_battingEntryGame.reset();
    m_entryPlayers.clear();
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(stats::msg::noConnection());
        noteEntryEvent(stats::EntryEvent::ReadFailed);
        return;
    }
    const ChosenGame chosen = readChosenGame(connection.db(), *gamePopup, stats::msg::battingReadFailed());
    if (chosen.outcome == ChosenGame::Outcome::Unread) {
        noteEntryEvent(stats::EntryEvent::ReadFailed);
        return;
    }
    if (m_loadedLine && !(chosen && chosen.game->id == m_loadedLine->game.id)
        && stats::loadedLineStands(connection.db(), *m_loadedLine) == false)
        resetCountFields(); // the line shown is nobody's now: nothing to submit over
    if (!chosen)
        return; // none chosen, or moved by another program: nothing to show
    const std::optional<games::GameRef>& game = chosen.game;
    const auto players = stats::readGamePlayers(connection.db(), game->id);
    if (!players) {
        ui::MsgBox(stats::msg::battingReadFailed());
        noteEntryEvent(stats::EntryEvent::ReadFailed);
        return;
    }
    m_battingEntryGame = game;
    m_entryPlayers = *players;
    fillEntryPlayers(*playerPopup, *players);
    const data::OwedRead owed = m_remedies.battingEntry.owed();
    if (owed != data::OwedRead::Nothing && m_loadedLine && m_loadedLine->game.id == game->id) {
        const int entry = entryOfRow(*players, m_loadedLine->player.row, m_loadedLine->player.playerId);
        if (entry < 0) {
            resetCountFields(); // its row is gone: nothing left to submit over
        } else if (owed == data::OwedRead::Line) {
            const std::optional<stats::StoredLine> line =
                stats::loadStoredLine(connection.db(), game->id, players->at(entry));
            if (!line) {
                ui::MsgBox(stats::msg::battingReadFailed());
                noteEntryEvent(stats::EntryEvent::ReadFailed); // the line stays owed
                return;
            }
            if (line->rowId == 0) {
                resetCountFields();
            } else {
                const QSignalBlocker block(playerPopup);
                playerPopup->setListIndex(entry);
                m_loadedLine = stats::LoadedLine{*game, players->at(entry), *line};
                m_keptCounts = showStoredLine(*this, *line);
            }
        }
    }
    noteEntryEvent(stats::EntryEvent::GameRead);
}

void MainWindow::noteEntryEvent(stats::EntryEvent event)
{
    ui::PageRemedy& remedy = m_remedies.battingEntry;
    const data::OwedRead read = stats::repairAfter(remedy.owed(), event);
    if (read == data::OwedRead::Nothing)
        remedy.settle();
    else
        remedy.owe(read);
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
    return stats::GamePlayer{*id, popup->text()}; // no row: nothing to load or write
}

// The entry and its loaded line follow this window's change with their
// listing: an attendance save keeps a listing's own rows, wherever it puts
// them (change.replaced.kept says where each now stands); a row it has no
// entry for went with its listing, taken out, or now belongs to another
// listing of its player, wherever its rowid stands. The rows of a player the
// game does not list belong to no listing, and the save leaves them as they
// are (those of a player it took out are gone). A player added or deleted
// leaves the other rows where they were; the deleted player's are gone.
void MainWindow::showStoredEntryPlayers(const games::RosterChange& change)
{
    auto* playerPopup = control<ui::PopupMenu>("BTGPlayerPopupMenu");
    if (!playerPopup)
        return;
    // Where the row of `player`'s line in game `gameId` stands now; 0 when
    // it went with its listing.
    const auto rowNow = [&](qint64 gameId, const stats::GamePlayer& player) -> qint64 {
        if (change.gameId != gameId)
            return player.row;
        const QHash<qint64, qint64>& kept = change.replaced.kept.battingStats;
        if (const auto it = kept.constFind(player.row); it != kept.cend())
            return *it;
        return change.playing.contains(player.playerId) ? 0 : player.row;
    };
    if (m_battingEntryGame && followsPlayers(&*m_battingEntryGame, change.gameId)) {
        if (const auto players = stats::readGamePlayers(Module1::db(), m_battingEntryGame->id)) {
            // The entry chosen (its player, as listed, and his row) stays
            // chosen while the game still offers its row; the count fields
            // keep what was typed.
            const std::optional<stats::GamePlayer> chosen = chosenEntryPlayer();
            m_entryPlayers = *players;
            fillEntryPlayers(*playerPopup, *players);
            if (chosen) {
                stats::GamePlayer followed = *chosen;
                followed.row = rowNow(m_battingEntryGame->id, *chosen);
                const QSignalBlocker block(playerPopup);
                playerPopup->setListIndex(followed.row ? int(players->indexOf(followed)) : -1);
            }
            noteEntryEvent(stats::EntryEvent::PlayersFollowed);
        }
    }
    if (!m_loadedLine)
        return;
    stats::LoadedLine& line = *m_loadedLine;
    const bool deleted = change.deletedPlayer != 0 && change.deletedPlayer == line.player.playerId;
    if (!deleted && change.gameId != line.game.id)
        return; // its row is where it was
    stats::GamePlayer followed = line.player;
    followed.row = rowNow(line.game.id, line.player);
    std::optional<stats::StoredLine> now = stats::StoredLine{};
    if (!deleted && followed.row)
        now = stats::loadStoredLine(Module1::db(), line.game.id, followed);
    if (!now)
        return; // not read: it stays as it is, and its Submit says what became of it
    if (now->rowId == 0) {
        // Its row went with its player, or with its listing: its counts are
        // nobody's now, and go, unless the user has chosen another line to
        // type.
        const std::optional<stats::GamePlayer> chosen = chosenEntryPlayer();
        if (!chosen
            || (m_battingEntryGame && m_battingEntryGame->id == line.game.id
                && chosen->row == line.player.row))
            resetCountFields();
        else
            m_loadedLine.reset();
        noteEntryEvent(stats::EntryEvent::LineRead);
        return;
    }
    // This window's attendance save of its game kept the line, perhaps in a
    // new row: the entry follows it, and the line is read again while the
    // row as the save found it held what was loaded, so another program's
    // change is never taken on unseen (its Submit refuses).
    const qint64 loadedRow = line.player.row;
    line.player = followed;
    const auto replaced =
        std::find_if(change.replaced.battingStats.cbegin(), change.replaced.battingStats.cend(),
                     [&](const data::Row& row) { return row.integer(QStringLiteral("RowId")) == loadedRow; });
    if (replaced != change.replaced.battingStats.cend() && stats::storedLineFrom(*replaced) == line.stored) {
        line.stored = *now;
        noteEntryEvent(stats::EntryEvent::LineRead);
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

// "Load": the stored line of the chosen entry (its own row) in the chosen
// game; a count never submitted shows as an empty field. A count its
// three-digit field cannot show whole shows as an empty field too, kept as
// stored until the user types into it, and the user is told which. A line
// that is no longer stored (its row deleted by another program, or the game
// changed) is not shown: the user is told, the fields go back to "0" with no
// entry chosen, and the game chosen again lists its lines anew. A Load that
// fails lets the player choice go: the fields still show the line shown
// before, which may be another player's, and must not be submitted as his.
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
    if (game && player) {
        const data::Result same = games::requireGame(connection.db(), *game);
        if (same)
            line = stats::loadStoredLine(connection.db(), game->id, *player);
        else if (same.kind() == data::Result::Kind::Failed)
            line.reset();
    }
    m_loadedLine.reset();
    if (!line) {
        clearPlayerChoice(entry);
        ui::MsgBox(stats::msg::battingReadFailed());
        return;
    }
    if (line->rowId == 0) {
        // The entry's row is gone: nothing is left to load or to submit.
        resetCountFields();
        clearPlayerChoice(entry);
        ui::MsgBox(stats::msg::lineGoneOnLoad());
        noteEntryEvent(stats::EntryEvent::LineGone);
        return;
    }
    // "Submit" of this entry stores the line only while it is still stored
    // as read now. A line refused as changed is repaired by this read; a
    // refused game or player is not (the game chosen again reads it).
    m_loadedLine = stats::LoadedLine{*game, *player, *line};
    noteEntryEvent(stats::EntryEvent::LineRead);
    m_keptCounts = showStoredLine(*this, *line);
}

// "Submit": stores the typed line as the line of the chosen entry (its own
// row; a player with two lines keeps his other one) in the chosen game,
// while that game is still the one found when it was chosen (every field of
// it) and the player still the one the popup lists. A field "Load" left
// empty because it could not show its count keeps the stored count of the
// line written, whichever it is, unless a new one was typed there. Only a
// save that stored the line resets the fields and the player choice;
// otherwise the user is told and keeps both (but a line loaded whose game or
// row is gone: its fields go back to "0"), and what was refused is left to
// repair (the entry's remedy, stats::repairAfter).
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
    // After "Load" of this entry's line (its game and row, followed through
    // this window's saves), it is stored only while it is as loaded.
    const stats::LoadedLine* loaded = game && player && m_loadedLine && m_loadedLine->game.id == game->id
            && m_loadedLine->player.row == player->row && m_loadedLine->player.playerId == player->playerId
        ? &*m_loadedLine
        : nullptr;
    if (!game)
        result = data::Result::refused(games::gameChangedMessage(), data::Result::Reason::GameChanged);
    else if (player)
        result = stats::submitBattingLine(connection.db(), *game, *player,
                                          stats::countsToStore(typedCounts(*this), m_keptCounts),
                                          loaded ? &loaded->stored : nullptr);
    // The entry's row gone takes the line loaded for it along; a line typed
    // stays for the entry the game chosen again lists.
    const stats::EntryEvent gone = loaded ? stats::EntryEvent::LineGone : stats::EntryEvent::GameRefused;
    switch (result.kind()) {
    case data::Result::Kind::Done:
        resetCountFields();
        clearPlayerChoice(entry);
        noteEntryEvent(stats::EntryEvent::Stored);
        break;
    case data::Result::Kind::NotFound:
        ui::MsgBox(stats::msg::lineNotFound());
        noteEntryEvent(gone);
        break;
    case data::Result::Kind::Refused:
        ui::MsgBox(result.message());
        switch (result.reason()) {
        case data::Result::Reason::LineChanged:
            noteEntryEvent(stats::EntryEvent::LineRefused);
            break;
        case data::Result::Reason::LineGone:
            noteEntryEvent(gone);
            break;
        default:
            noteEntryEvent(stats::EntryEvent::GameRefused);
            break;
        }
        break;
    case data::Result::Kind::Failed:
        ui::MsgBox(stats::msg::saveFailed());
        break;
    }
    // A refusal whose line loaded is gone (another program deleted its game,
    // or its row) leaves nothing of it to submit anywhere: the fields go back
    // to "0", as when this window deletes its player.
    const bool refused =
        result.kind() == data::Result::Kind::Refused || result.kind() == data::Result::Kind::NotFound;
    if (loaded && refused && stats::loadedLineStands(connection.db(), *loaded) == false)
        resetCountFields();
}

// "Print": the game chosen in the report's popup when "Single Game" is
// checked, otherwise the season. A game moved by another program, or not
// read, is said and prints nothing (stats::printScope).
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
