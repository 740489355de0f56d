#include "games/attendance_model.h"

#include "data/database.h"
#include "data/team_guard.h"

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
    const auto others = db.select(
        QStringLiteral("select rowid, PlayerName from Player where TeamName = ? and rowid not in "
                       "(select Playerid from Attendance where Gameid = ? and Playerid is not null) "
                       "order by rowid"),
        {team, gameId});
    if (!others)
        return std::nullopt;

    GameAttendance out;
    out.playing = std::move(*playing);
    for (const data::Row& r : *others)
        out.notPlaying.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
    return out;
}

namespace {
// The statements of the save, written out for each of a game's four
// per-player tables.
struct RosterTable {
    const char* firstRows; // each player's first row of the game
    const char* lastRow;   // the game's highest rowid
    const char* copyRow;   // a copy of one row, appended
    const char* newRow;    // an empty row for a player
    const char* removeOld; // the game's rows up to a rowid
};
const RosterTable kRosterTables[] = {
    {"select Playerid, min(rowid) as first from Attendance where Gameid = ? group by Playerid",
     "select max(rowid) as last from Attendance where Gameid = ?",
     "insert into Attendance select * from Attendance where rowid = ?",
     "insert into Attendance(Gameid, Playerid) values(?, ?)",
     "delete from Attendance where Gameid = ? and rowid <= ?"},
    {"select Playerid, min(rowid) as first from BattingOrder where Gameid = ? group by Playerid",
     "select max(rowid) as last from BattingOrder where Gameid = ?",
     "insert into BattingOrder select * from BattingOrder where rowid = ?",
     "insert into BattingOrder(Gameid, Playerid) values(?, ?)",
     "delete from BattingOrder where Gameid = ? and rowid <= ?"},
    {"select Playerid, min(rowid) as first from Position where Gameid = ? group by Playerid",
     "select max(rowid) as last from Position where Gameid = ?",
     "insert into Position select * from Position where rowid = ?",
     "insert into Position(Gameid, Playerid) values(?, ?)",
     "delete from Position where Gameid = ? and rowid <= ?"},
    {"select Playerid, min(rowid) as first from BattingStats where Gameid = ? group by Playerid",
     "select max(rowid) as last from BattingStats where Gameid = ?",
     "insert into BattingStats select * from BattingStats where rowid = ?",
     "insert into BattingStats(Gameid, Playerid) values(?, ?)",
     "delete from BattingStats where Gameid = ? and rowid <= ?"},
};
} // namespace

data::Result saveAttendance(data::Database& db, qint64 gameId, const QList<qint64>& playing)
{
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("attendance: cannot begin"), db.lastError());
    // The game, and the team it belongs to, must still be there: rows for a
    // game or team deleted meanwhile would belong to nothing.
    const auto game = db.select(QStringLiteral("select TeamName from Games where rowid = ?"), {gameId});
    if (!game)
        return data::Result::failed(QStringLiteral("attendance: cannot read the game"), db.lastError());
    if (game->isEmpty())
        return data::Result::notFound();
    const data::Result team = data::requireTeam(db, game->first().text(QStringLiteral("TeamName")));
    if (!team)
        return team;
    // A player deleted since the lists were loaded gets no rows: they would
    // point at a player who no longer exists.
    const auto players = db.select(QStringLiteral("select rowid from Player"));
    if (!players)
        return data::Result::failed(QStringLiteral("attendance: cannot read the players"), db.lastError());
    QSet<qint64> existing;
    for (const data::Row& r : *players)
        existing.insert(r.integer(QStringLiteral("rowid")));
    QList<qint64> roster;
    for (qint64 player : playing)
        if (existing.contains(player))
            roster.append(player);

    for (const RosterTable& table : kRosterTables) {
        // The game's rows before this save: each player's first row, and the
        // highest rowid, below which everything old is removed at the end.
        const auto old = db.select(QString::fromLatin1(table.firstRows), {gameId});
        if (!old)
            return data::Result::failed(QStringLiteral("attendance: cannot read the game's rows"),
                                        db.lastError());
        QHash<qint64, qint64> kept;
        qint64 lastOld = 0;
        for (const data::Row& r : *old) {
            if (!r.isNull(QStringLiteral("Playerid")))
                kept.insert(r.integer(QStringLiteral("Playerid")), r.integer(QStringLiteral("first")));
        }
        // max() always gives one row: no row means the query failed.
        const auto top = db.selectOne(QString::fromLatin1(table.lastRow), {gameId});
        if (!top)
            return data::Result::failed(QStringLiteral("attendance: cannot read the game's last row"),
                                        db.lastError());
        lastOld = top->integer(QStringLiteral("last"));

        // New rows come after every existing row of the table, in list order:
        // a copy of the player's old row, or an empty one.
        for (qint64 player : roster) {
            const auto it = kept.constFind(player);
            const bool ok = it != kept.cend() ? db.exec(QString::fromLatin1(table.copyRow), {it.value()})
                                              : db.exec(QString::fromLatin1(table.newRow), {gameId, player});
            if (!ok)
                return data::Result::failed(QStringLiteral("attendance: cannot add a row"), db.lastError());
        }
        if (lastOld > 0 && !db.exec(QString::fromLatin1(table.removeOld), {gameId, lastOld}))
            return data::Result::failed(QStringLiteral("attendance: cannot remove the old rows"),
                                        db.lastError());
    }
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("attendance: cannot commit"), db.lastError());
    return data::Result::done();
}

} // namespace games
