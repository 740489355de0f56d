#include "games/attendance_model.h"

#include "data/database.h"
#include "data/team_guard.h"
#include "games/games_model.h"

#include <QHash>
#include <QSet>

namespace games {

QStringList attendanceListRow(const PlayerEntry& player)
{
    QStringList cells(attendanceList::kColumnCount);
    cells[attendanceList::kName] = player.name;
    cells[attendanceList::kPlayerId] = QString::number(player.id);
    return cells;
}

std::optional<QList<PlayerEntry>> readRoster(data::Database& db, qint64 gameId)
{
    const auto rows = db.select(
        QStringLiteral("select a.Playerid as Playerid, p.PlayerName as PlayerName from Attendance a "
                       "left join Player p on p.rowid = a.Playerid "
                       "where a.Gameid = ? order by a.rowid"),
        {gameId});
    if (!rows)
        return std::nullopt;
    QList<PlayerEntry> roster;
    roster.reserve(rows->size());
    for (const data::Row& r : *rows)
        roster.append({r.integer(QStringLiteral("Playerid")), r.text(QStringLiteral("PlayerName"))});
    return roster;
}

std::optional<GameAttendance> loadAttendance(data::Database& db, const QString& team, qint64 gameId)
{
    auto playing = readRoster(db, gameId);
    if (!playing)
        return std::nullopt;
    const auto players = db.select(
        QStringLiteral("select rowid, PlayerName, rowid in "
                       "(select Playerid from Attendance where Gameid = ? and Playerid is not null) as Plays "
                       "from Player where TeamName = ? order by rowid"),
        {gameId, team});
    if (!players)
        return std::nullopt;

    GameAttendance out;
    QSet<qint64> teamPlayers;
    for (const data::Row& r : *players) {
        const qint64 id = r.integer(QStringLiteral("rowid"));
        teamPlayers.insert(id);
        if (r.integer(QStringLiteral("Plays")) == 0)
            out.notPlaying.append({id, r.text(QStringLiteral("PlayerName"))});
    }
    out.playing = std::move(*playing);
    // A rowid that now names another team's player is no player of this game.
    for (PlayerEntry& p : out.playing)
        if (!teamPlayers.contains(p.id))
            p.name.clear();
    return out;
}

GameAttendance keepArrangement(const GameAttendance& stored, const GameAttendance& shown)
{
    // Each stored entry, with the list it is stored in, is taken once.
    struct Stored {
        const PlayerEntry* entry;
        bool playing;
        bool taken = false;
    };
    QList<Stored> left;
    left.reserve(stored.playing.size() + stored.notPlaying.size());
    for (const PlayerEntry& p : stored.playing)
        left.append({&p, true});
    for (const PlayerEntry& p : stored.notPlaying)
        left.append({&p, false});
    auto take = [&left](const PlayerEntry& p) {
        for (Stored& s : left)
            if (!s.taken && *s.entry == p) {
                s.taken = true;
                return true;
            }
        return false;
    };

    GameAttendance out;
    for (const PlayerEntry& p : shown.playing)
        if (take(p))
            out.playing.append(p);
    for (const PlayerEntry& p : shown.notPlaying)
        if (take(p))
            out.notPlaying.append(p);
    for (const Stored& s : std::as_const(left))
        if (!s.taken)
            (s.playing ? out.playing : out.notPlaying).append(*s.entry);
    return out;
}

namespace {
// The statements of the save, written out for each of a game's four
// per-player tables. The game's rows are found with one pass over the table
// (it has no index); every other statement goes by rowid.
struct RosterTable {
    const char* gameRows;     // the game's rows, oldest first (RowId, Playerid; the others whole)
    const char* copyRow;      // a copy of one row, appended
    const char* newRow;       // an empty row for a player
    const char* removeRow;    // one row, by rowid
    bool rowPerPlace = false; // a row for each time the list names a player (Attendance)
};
const RosterTable kRosterTables[] = {
    {"select rowid as RowId, Playerid from Attendance where Gameid = ? order by rowid",
     "insert into Attendance select * from Attendance where rowid = ?",
     "insert into Attendance(Gameid, Playerid) values(?, ?)", "delete from Attendance where rowid = ?", true},
    {"select t.rowid as RowId, t.*, p.rowid as PlayerRow, p.PlayerName as PlayerName from BattingOrder t"
     " left join Player p on p.rowid = t.Playerid where t.Gameid = ? order by t.rowid",
     "insert into BattingOrder select * from BattingOrder where rowid = ?",
     "insert into BattingOrder(Gameid, Playerid) values(?, ?)", "delete from BattingOrder where rowid = ?"},
    {"select t.rowid as RowId, t.*, p.rowid as PlayerRow, p.PlayerName as PlayerName from Position t"
     " left join Player p on p.rowid = t.Playerid where t.Gameid = ? order by t.rowid",
     "insert into Position select * from Position where rowid = ?",
     "insert into Position(Gameid, Playerid) values(?, ?)", "delete from Position where rowid = ?"},
    {"select t.rowid as RowId, t.*, p.PlayerName as PlayerName from BattingStats t"
     " left join Player p on p.rowid = t.Playerid where t.Gameid = ? order by t.rowid",
     "insert into BattingStats select * from BattingStats where rowid = ?",
     "insert into BattingStats(Gameid, Playerid) values(?, ?)", "delete from BattingStats where rowid = ?"},
};

// The player a row of the game names: its Playerid, when it is stored as a
// whole number (NULL, a fraction or a text names no player).
std::optional<qint64> rowPlayer(const data::Row& row)
{
    const QVariant id = row.value(QStringLiteral("Playerid"));
    const int type = id.isNull() ? QMetaType::UnknownType : id.typeId();
    if (type != QMetaType::LongLong && type != QMetaType::Int)
        return std::nullopt;
    return id.toLongLong();
}

// Rewrites one table's rows of the game: new rows after every existing row
// of the table, in list order, then the old rows removed. The k-th time the
// list names a player, he takes a copy of his k-th old row: a player listed
// as often as he has rows (once, in normal use; twice in some older files)
// keeps each of them as it was. A player with no old row gets one empty row,
// in Attendance one for each time he is listed. Attendance keeps no row
// the list no longer names; in the other tables, the rows of a player
// listed fewer times than he has rows (a line entered twice) follow his
// last place in the list, so that no line of a player still playing is lost.
data::Result saveRosterTable(data::Database& db, const RosterTable& table, qint64 gameId,
                             const QList<qint64>& roster, data::Rows* replaced)
{
    auto old = db.select(QString::fromLatin1(table.gameRows), {gameId});
    if (!old)
        return data::Result::failed(QStringLiteral("attendance: cannot read the game's rows"),
                                    db.lastError());
    QHash<qint64, QList<qint64>> rowsOf; // player -> his rows, oldest first
    QList<qint64> oldRows;
    oldRows.reserve(old->size());
    for (const data::Row& r : *old) {
        const qint64 row = r.integer(QStringLiteral("RowId"));
        oldRows.append(row);
        if (const std::optional<qint64> player = rowPlayer(r))
            rowsOf[*player].append(row);
    }
    std::optional<data::Statement> copyRow = db.prepare(QString::fromLatin1(table.copyRow));
    std::optional<data::Statement> newRow = db.prepare(QString::fromLatin1(table.newRow));
    std::optional<data::Statement> removeRow = db.prepare(QString::fromLatin1(table.removeRow));
    if (!copyRow || !newRow || !removeRow)
        return data::Result::failed(QStringLiteral("attendance: cannot prepare"), db.lastError());
    data::Statement* failing = nullptr;
    auto copy = [&](qint64 row) {
        const bool ok = copyRow->exec({row});
        failing = ok ? nullptr : &*copyRow;
        return ok;
    };
    auto add = [&](qint64 player) {
        const bool ok = newRow->exec({gameId, player});
        failing = ok ? nullptr : &*newRow;
        return ok;
    };

    QHash<qint64, int> places; // player -> the times the list names him
    for (qint64 player : roster)
        ++places[player];
    QHash<qint64, int> written; // player -> the rows written for him so far
    for (qint64 player : roster) {
        const QList<qint64> own = rowsOf.value(player);
        int& done = written[player];
        const bool lastPlace = --places[player] == 0;
        bool ok = true;
        if (done < own.size()) {
            ok = copy(own.at(done++));
            while (ok && lastPlace && !table.rowPerPlace && done < own.size())
                ok = copy(own.at(done++));
        } else if (table.rowPerPlace || done == 0) {
            ok = add(player);
            ++done;
        }
        if (!ok)
            return data::Result::failed(QStringLiteral("attendance: cannot add a row"), failing->lastError());
    }
    for (qint64 row : std::as_const(oldRows))
        if (!removeRow->exec({row}))
            return data::Result::failed(QStringLiteral("attendance: cannot remove an old row"),
                                        removeRow->lastError());
    if (replaced)
        *replaced = std::move(*old);
    return data::Result::done();
}
} // namespace

data::Result saveAttendance(data::Database& db, const GameRef& game, const QList<PlayerEntry>& playing,
                            GameAttendance* stored, ReplacedRows* replaced)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("attendance: cannot begin"), db.lastError());
    // The game must still be the one whose lists were loaded, and its team
    // must still be there: rows for a game or team deleted meanwhile would
    // belong to nothing, and another game that got its rowid is not this one.
    if (const data::Result same = requireGame(db, game); !same)
        return same;
    if (const data::Result team = data::requireTeam(db, game.team); !team)
        return team;
    // Each player shown must still be that player of the team: a rowid freed
    // by a delete can be given to a new player, of this team or another.
    const auto players =
        db.select(QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"),
                  {game.team});
    if (!players)
        return data::Result::failed(QStringLiteral("attendance: cannot read the players"), db.lastError());
    QList<PlayerEntry> team;
    QHash<qint64, QString> teamPlayers;
    team.reserve(players->size());
    for (const data::Row& r : *players) {
        team.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
        teamPlayers.insert(team.last().id, team.last().name);
    }
    QList<PlayerEntry> kept;
    QList<qint64> roster;
    roster.reserve(playing.size());
    for (const PlayerEntry& player : playing) {
        // A player of the team now must bear the name shown (a NULL name
        // reads as the empty one); a row shown without a name whose rowid
        // still names no player of the team (his player deleted, or another
        // team's) gets no rows. A name shown for a player gone, or a player
        // now where the lists showed none, is another program's change.
        const auto row = teamPlayers.constFind(player.id);
        const bool ofTeam = row != teamPlayers.cend();
        if (ofTeam ? *row != player.name : !player.name.isEmpty())
            return data::Result::refused(playerChangedMessage());
        if (ofTeam) {
            roster.append(player.id);
            kept.append(player);
        }
    }

    ReplacedRows before;
    data::Rows* const rowsOf[] = {nullptr, &before.battingOrder, &before.positions, &before.battingStats};
    for (std::size_t t = 0; t < std::size(kRosterTables); ++t)
        if (const data::Result saved = saveRosterTable(db, kRosterTables[t], game.id, roster, rowsOf[t]);
            !saved)
            return saved;
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("attendance: cannot commit"), db.lastError());
    if (stored) {
        const QSet<qint64> plays(roster.cbegin(), roster.cend());
        stored->playing = kept;
        stored->notPlaying.clear();
        for (const PlayerEntry& p : std::as_const(team))
            if (!plays.contains(p.id))
                stored->notPlaying.append(p);
    }
    if (replaced)
        *replaced = std::move(before);
    return data::Result::done();
}

} // namespace games
