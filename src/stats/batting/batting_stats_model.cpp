#include "stats/batting/batting_stats_model.h"

#include "data/database.h"
#include "data/numeric_text.h"
#include "games/games_model.h"
#include "games/listing_pairing.h"
#include "players/player_model.h"
#include "stats/batting/batting_messages.h"

#include <algorithm>
#include <cmath>

namespace stats {

const QStringList& battingTableHeadings()
{
    static const QStringList headings = QStringList{QStringLiteral("Player Name")} + battingLineHeadings();
    return headings;
}

bool isCentredBattingColumn(int column) { return column >= GamesColumn && column <= SlgColumn; }

bool sortsBattingColumnByValue(int column)
{
    return column > PlayerNameColumn && column < kBattingTableColumns;
}

namespace {

const QString kPlayerid = QStringLiteral("Playerid");
const QString kPlayerName = QStringLiteral("PlayerName");

// Every query below names its count columns (or their sums) after the
// BattingStats columns, so one reader serves them all.
BattingCountTexts countTexts(const data::Row& row)
{
    BattingCountTexts texts;
    const auto& columns = battingCountColumns();
    for (int i = 0; i < kBattingCounts; ++i)
        texts[std::size_t(i)] = row.text(columns[std::size_t(i)]);
    return texts;
}

// The season statements: each player of the team with his number of lines
// and the sums of his counts. The team's lines are summed per player first
// (one pass and one sort: the table has no index), then joined to the roster,
// so that a player without a line still gets his row; a line counts for the
// player its Playerid names (%1, games::namedPlayerSql), whatever form his
// number is stored in. total() sums in double precision: any stored values,
// whereas sum() fails once a sum passes the 64-bit range. The batting
// average's statement sums only the six counts the average needs.
const QString kSeasonAllCounts = QStringLiteral(
    "select p.rowid as Playerid, p.PlayerName as PlayerName, coalesce(s.Games, 0) as Games,"
    " coalesce(s.Outstat, 0) as Outstat, coalesce(s.OneBstat, 0) as OneBstat,"
    " coalesce(s.TwoBstat, 0) as TwoBstat, coalesce(s.ThreeBstat, 0) as ThreeBstat,"
    " coalesce(s.HRstat, 0) as HRstat, coalesce(s.Rstat, 0) as Rstat, coalesce(s.RBIstat, 0) as RBIstat,"
    " coalesce(s.BBstat, 0) as BBstat, coalesce(s.HBPstat, 0) as HBPstat, coalesce(s.SFstat, 0) as SFstat,"
    " coalesce(s.SOstat, 0) as SOstat, coalesce(s.SBstat, 0) as SBstat, coalesce(s.CSstat, 0) as CSstat"
    " from Player p left join (select %1 as Player, count(*) as Games, total(Outstat) as Outstat,"
    " total(OneBstat) as OneBstat, total(TwoBstat) as TwoBstat, total(ThreeBstat) as ThreeBstat,"
    " total(HRstat) as HRstat, total(Rstat) as Rstat, total(RBIstat) as RBIstat, total(BBstat) as BBstat,"
    " total(HBPstat) as HBPstat, total(SFstat) as SFstat, total(SOstat) as SOstat, total(SBstat) as SBstat,"
    " total(CSstat) as CSstat from BattingStats where %1 in"
    " (select rowid from Player where TeamName = ?) group by %1) s"
    " on s.Player = p.rowid where p.TeamName = ? order by p.rowid");
const QString kSeasonAverageCounts = QStringLiteral(
    "select p.rowid as Playerid, p.PlayerName as PlayerName, coalesce(s.Games, 0) as Games,"
    " coalesce(s.Outstat, 0) as Outstat, coalesce(s.OneBstat, 0) as OneBstat,"
    " coalesce(s.TwoBstat, 0) as TwoBstat, coalesce(s.ThreeBstat, 0) as ThreeBstat,"
    " coalesce(s.HRstat, 0) as HRstat, coalesce(s.SOstat, 0) as SOstat"
    " from Player p left join (select %1 as Player, count(*) as Games, total(Outstat) as Outstat,"
    " total(OneBstat) as OneBstat, total(TwoBstat) as TwoBstat, total(ThreeBstat) as ThreeBstat,"
    " total(HRstat) as HRstat, total(SOstat) as SOstat from BattingStats where %1 in"
    " (select rowid from Player where TeamName = ?) group by %1) s"
    " on s.Player = p.rowid where p.TeamName = ? order by p.rowid");

// The counts each statement sums.
QList<BattingCount> summedCounts(SeasonCounts counts)
{
    if (counts == SeasonCounts::BattingAverage)
        return {Out, OneB, TwoB, ThreeB, HR, SO};
    QList<BattingCount> all;
    for (int i = 0; i < kBattingCounts; ++i)
        all.append(BattingCount(i));
    return all;
}

} // namespace

std::optional<QList<BattingRow>> readSeasonBatting(data::Database& db, const QString& team,
                                                   SeasonCounts which)
{
    const QList<BattingCount> counts = summedCounts(which);
    const QString statement = which == SeasonCounts::BattingAverage ? kSeasonAverageCounts : kSeasonAllCounts;
    const std::optional<data::Rows> rows =
        db.select(statement.arg(games::namedPlayerSql("Playerid")), {team, team});
    if (!rows)
        return std::nullopt;

    QList<BattingRow> out;
    out.reserve(rows->size());
    const auto& columns = battingCountColumns();
    for (const data::Row& row : *rows) {
        // A sum is shown as a whole number, clamped to the 64-bit range.
        BattingCountTexts sums;
        for (BattingCount c : counts)
            sums[std::size_t(c)] = QString::number(wholeNumber(row.number(columns[std::size_t(c)])));
        out.append({row.integer(kPlayerid), row.text(kPlayerName),
                    battingLine(QString::number(row.integer(QStringLiteral("Games"))), sums)});
    }
    return out;
}

std::optional<QList<BattingRow>> readGameBatting(data::Database& db, qint64 gameId)
{
    // The game's listings and its lines, each with its Playerid as stored
    // and the name of the player of the game's team it names; paired here,
    // by the one rule every page and save uses.
    const QString team = QStringLiteral(" and p.TeamName = (select TeamName from Games where rowid = ?)");
    const std::optional<data::Rows> listings =
        db.select(QStringLiteral("select a.Playerid as Playerid, p.PlayerName as PlayerName from Attendance a"
                                 " left join Player p on p.rowid = %1")
                          .arg(games::namedPlayerSql("a.Playerid"))
                      + team + QStringLiteral(" where a.Gameid = ? order by a.rowid"),
                  {gameId, gameId});
    if (!listings)
        return std::nullopt;
    const std::optional<data::Rows> lines = db.select(
        QStringLiteral("select b.Playerid as Playerid, p.PlayerName as PlayerName, b.Outstat as Outstat,"
                       " b.OneBstat as OneBstat, b.TwoBstat as TwoBstat, b.ThreeBstat as ThreeBstat,"
                       " b.HRstat as HRstat, b.Rstat as Rstat, b.RBIstat as RBIstat, b.BBstat as BBstat,"
                       " b.HBPstat as HBPstat, b.SFstat as SFstat, b.SOstat as SOstat, b.SBstat as SBstat,"
                       " b.CSstat as CSstat from BattingStats b left join Player p on p.rowid = %1")
                .arg(games::namedPlayerSql("b.Playerid"))
            + team + QStringLiteral(" where b.Gameid = ? order by b.rowid"),
        {gameId, gameId});
    if (!lines)
        return std::nullopt;

    QList<QVariant> listed;
    listed.reserve(listings->size());
    for (const data::Row& row : *listings)
        listed.append(row.stored(kPlayerid));
    QList<QVariant> lined;
    lined.reserve(lines->size());
    for (const data::Row& row : *lines)
        lined.append(row.stored(kPlayerid));
    const games::RowPairing pairing = games::pairRows(listed, lined);

    // A Playerid that is no whole number names nobody: no id, no name.
    const auto rowOf = [](const data::Row& row, const QString& games, const BattingCountTexts& counts) {
        const qint64 id = games::wholePlayerId(row.stored(kPlayerid));
        return BattingRow{id, id ? row.text(kPlayerName) : QString(), battingLine(games, counts)};
    };
    QList<BattingRow> out;
    out.reserve(listings->size() + lines->size());
    for (int i = 0; i < listings->size(); ++i) {
        const QList<int>& own = pairing.ofListing.at(i);
        if (own.isEmpty())
            out.append(rowOf(listings->at(i), QStringLiteral("0"), BattingCountTexts{}));
        for (int r : own)
            out.append(rowOf(listings->at(i), QStringLiteral("1"), countTexts(lines->at(r))));
    }
    // The lines no listing names, of a player a whole number names (the
    // player popup offers them): each is counted in its player's season.
    for (int r = 0; r < lines->size(); ++r)
        if (pairing.listingOfRow.at(r) < 0 && games::wholePlayerId(lined.at(r)) != 0)
            out.append(rowOf(lines->at(r), QStringLiteral("1"), countTexts(lines->at(r))));
    return out;
}

std::optional<QList<GamePlayer>> readGamePlayers(data::Database& db, qint64 gameId)
{
    // A player of another team is no player of this game: his name is not
    // shown, and the save checks he is still none (as a player deleted). A
    // line whose Playerid names nobody (%1 NULL) is no entry.
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select b.rowid as RowId, %1 as Playerid, p.rowid as PlayerRow,"
                       " p.PlayerName as PlayerName from BattingStats b left join Player p"
                       " on p.rowid = %1 and p.TeamName = (select TeamName from Games where rowid = ?)"
                       " where b.Gameid = ? and %1 is not null order by b.rowid")
            .arg(games::namedPlayerSql("b.Playerid")),
        {gameId, gameId});
    if (!rows)
        return std::nullopt;
    QList<GamePlayer> out;
    out.reserve(rows->size());
    for (const data::Row& row : *rows)
        out.append({row.integer(kPlayerid), row.text(kPlayerName), row.isNull(QStringLiteral("PlayerRow")),
                    row.integer(QStringLiteral("RowId"))});
    return out;
}

StoredLine storedLineFrom(const data::Row& row)
{
    StoredLine line;
    line.rowId = row.integer(QStringLiteral("RowId"));
    line.counts = countTexts(row);
    const auto& columns = battingCountColumns();
    for (std::size_t i = 0; i < line.values.size(); ++i)
        line.values[i] = row.stored(columns[i]);
    return line;
}

namespace {

// The entry's row while it is still the player's row of the game: binds the
// row, the game and the player, whom its Playerid names in any form of his
// number. A Playerid that is no whole number is nobody's.
const QString kEntryRow =
    QStringLiteral("rowid = ? and Gameid = ? and %1 = ?").arg(games::namedPlayerSql("Playerid"));

} // namespace

std::optional<StoredLine> loadStoredLine(data::Database& db, qint64 gameId, const GamePlayer& player)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select rowid as RowId, Outstat, OneBstat, TwoBstat, ThreeBstat, HRstat, Rstat,"
                       " RBIstat, BBstat, HBPstat, SFstat, SOstat, SBstat, CSstat from BattingStats where ")
            + kEntryRow,
        {player.row, gameId, player.playerId});
    if (!rows)
        return std::nullopt;
    if (rows->isEmpty())
        return StoredLine{};
    return storedLineFrom(rows->first());
}

std::optional<bool> loadedLineStands(data::Database& db, const LoadedLine& line)
{
    const auto row = db.selectOne(
        QStringLiteral("select count(*) as n from BattingStats where ") + kEntryRow
            + QStringLiteral(" and exists (select 1 from Games where rowid = ? and TeamName = ?)"),
        {line.player.row, line.game.id, line.player.playerId, line.game.id, line.game.team});
    return row ? std::optional<bool>(row->integer(QStringLiteral("n")) > 0) : std::nullopt;
}

namespace {

// Whether the entry's row is still the player's row of the game, inside the
// caller's transaction; nullopt when the query failed.
std::optional<bool> entryRowStored(data::Database& db, qint64 gameId, const GamePlayer& player)
{
    const auto row = db.selectOne(QStringLiteral("select count(*) as n from BattingStats where ") + kEntryRow,
                                  {player.row, gameId, player.playerId});
    return row ? std::optional<bool>(row->integer(QStringLiteral("n")) > 0) : std::nullopt;
}

// Whether the entry's line, its row still stored, is still as `loaded`
// says, inside the caller's transaction; nullopt when the query failed.
std::optional<bool> lineAsLoaded(data::Database& db, qint64 gameId, const GamePlayer& player,
                                 const StoredLine& loaded)
{
    // Load found no line: a new row of his has been given the entry's rowid
    // since.
    if (loaded.rowId <= 0)
        return false;
    // The line loaded is of another row than the entry's now (this window's
    // attendance save moved the entry, after another program had changed
    // the line): not as loaded.
    if (loaded.rowId != player.row)
        return false;
    // The row read, by its rowid, still the player's row of the game with
    // every count as read. Only column names are built here.
    QStringList asRead;
    for (const QString& column : battingCountColumns())
        asRead << column + QStringLiteral(" is ?");
    QVariantList values{player.row, gameId, player.playerId};
    for (const QVariant& value : loaded.values)
        values << value;
    const auto row = db.selectOne(QStringLiteral("select count(*) as n from BattingStats where ") + kEntryRow
                                      + QStringLiteral(" and ") + asRead.join(QStringLiteral(" and ")),
                                  values);
    return row ? std::optional<bool>(row->integer(QStringLiteral("n")) == 1) : std::nullopt;
}

// Refused with msg::lineGone() while the player still has a line in the game,
// notFound when he has none, inside the caller's transaction: what Submit
// says when the entry's row is gone.
data::Result lineGone(data::Database& db, qint64 gameId, const GamePlayer& player)
{
    const auto row = db.selectOne(QStringLiteral("select count(*) as n from BattingStats where Gameid = ? and ")
                                      + games::namedPlayerSql("Playerid") + QStringLiteral(" = ?"),
                                  {gameId, player.playerId});
    if (!row)
        return data::Result::failed(QStringLiteral("batting line: cannot look up the player's lines"),
                                    db.lastError());
    return row->integer(QStringLiteral("n")) > 0 ? data::Result::refused(msg::lineGone(), data::Result::Reason::LineGone)
                                                 : data::Result::notFound();
}

// Whether the player is still as the player popup lists him, inside the
// caller's transaction: the player of the game's team of that name, or,
// listed as missing, still no player of the team (a line of a player
// deleted long ago is his line still; one whose rowid another program has
// given to a player since is not).
data::Result requireGamePlayer(data::Database& db, const games::GameRef& game, const GamePlayer& player)
{
    if (!player.missing)
        return players::requirePlayer(db, {player.playerId, game.team, player.name},
                                      games::playerChangedMessage());
    const auto row =
        db.selectOne(QStringLiteral("select count(*) as n from Player where rowid = ? and TeamName = ?"),
                     {player.playerId, game.team});
    if (!row)
        return data::Result::failed(QStringLiteral("batting line: cannot look up the player"),
                                    db.lastError());
    return row->integer(QStringLiteral("n")) == 0 ? data::Result::done()
                                                  : data::Result::refused(games::playerChangedMessage(), data::Result::Reason::PlayerChanged);
}

} // namespace

data::OwedRead repairAfter(data::OwedRead owed, EntryEvent event)
{
    using Owed = data::OwedRead;
    switch (event) {
    case EntryEvent::Stored:
    case EntryEvent::GameRead:
        return Owed::Nothing;
    case EntryEvent::LineRefused:
        return Owed::Line;
    case EntryEvent::GameRefused:
    case EntryEvent::ReadFailed:
        // Reading the line anew reads the game too.
        return owed == Owed::Line ? Owed::Line : Owed::Game;
    case EntryEvent::LineGone:
        // No line is left to read: the game's lines are, which no "Load" reads.
        return Owed::Game;
    case EntryEvent::PlayersFollowed:
        return owed == Owed::Game ? Owed::Nothing : owed;
    case EntryEvent::LineRead:
        return owed == Owed::Line ? Owed::Nothing : owed;
    }
    return owed;
}

int countFromText(const QString& text)
{
    const double value = data::val(text);
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return value >= 1e9 ? 1000000000 : static_cast<int>(value);
}

LoadedBattingLine showBattingLine(const BattingCountTexts& stored)
{
    LoadedBattingLine line;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const QString& text = stored[i];
        const bool whole = text.size() <= kCountFieldDigits
            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        line.shown[i] = whole ? text : QString();
        line.hidden[i] = !whole;
    }
    return line;
}

QStringList hiddenCountHeadings(const LoadedBattingLine& line)
{
    QStringList headings;
    for (std::size_t i = 0; i < line.hidden.size(); ++i)
        if (line.hidden[i])
            headings << battingCountHeadings()[i];
    return headings;
}

BattingCountsToStore countsToStore(const BattingCountTexts& typed, const KeptCounts& kept)
{
    BattingCountsToStore counts;
    for (std::size_t i = 0; i < typed.size(); ++i)
        counts[i] = kept[i] ? std::nullopt : std::optional<int>(countFromText(typed[i]));
    return counts;
}

data::Result submitBattingLine(data::Database& db, const games::GameRef& game, const GamePlayer& player,
                               const BattingCountsToStore& counts, const StoredLine* loaded)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("batting line: no transaction"), db.lastError());
    if (const data::Result same = games::requireGame(db, game); !same)
        return same;
    if (const data::Result same = requireGamePlayer(db, game, player); !same)
        return same;
    const std::optional<bool> stored = entryRowStored(db, game.id, player);
    if (!stored)
        return data::Result::failed(QStringLiteral("batting line: cannot look up the line"), db.lastError());
    if (!*stored)
        return lineGone(db, game.id, player);
    if (loaded) {
        const std::optional<bool> same = lineAsLoaded(db, game.id, player, *loaded);
        if (!same)
            return data::Result::failed(QStringLiteral("batting line: cannot look up the line"),
                                        db.lastError());
        if (!*same)
            return data::Result::refused(msg::lineChanged(), data::Result::Reason::LineChanged);
    }
    QVariantList values;
    values.reserve(kBattingCounts + 3);
    for (const std::optional<int>& count : counts)
        values.append(count ? QVariant(*count) : QVariant(QMetaType(QMetaType::Int)));
    values << player.row << game.id << player.playerId;
    // The entry's own row alone: a file of an older installation may hold
    // more than one line of a player in a game. A count given as NULL keeps
    // what the row holds.
    if (!db.exec(QStringLiteral("update BattingStats set Outstat = ifnull(?, Outstat),"
                                " OneBstat = ifnull(?, OneBstat), TwoBstat = ifnull(?, TwoBstat),"
                                " ThreeBstat = ifnull(?, ThreeBstat), HRstat = ifnull(?, HRstat),"
                                " Rstat = ifnull(?, Rstat), RBIstat = ifnull(?, RBIstat),"
                                " BBstat = ifnull(?, BBstat), HBPstat = ifnull(?, HBPstat),"
                                " SFstat = ifnull(?, SFstat), SOstat = ifnull(?, SOstat),"
                                " SBstat = ifnull(?, SBstat), CSstat = ifnull(?, CSstat) where ")
                     + kEntryRow,
                 values))
        return data::Result::failed(QStringLiteral("batting line: update failed"), db.lastError());
    const std::optional<data::Row> changed = db.selectOne(QStringLiteral("select changes() as changed"));
    if (!changed)
        return data::Result::failed(QStringLiteral("batting line: no change count"), db.lastError());
    if (changed->integer(QStringLiteral("changed")) == 0)
        return data::Result::notFound();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("batting line: commit failed"), db.lastError());
    return data::Result::done();
}

} // namespace stats
