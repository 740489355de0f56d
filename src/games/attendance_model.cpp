#include "games/attendance_model.h"

#include "data/database.h"

#include <QHash>

namespace games {

std::optional<GameAttendance> loadAttendance(data::Database& db, const QString& team, qint64 gameId)
{
    const auto playing = db.select(
        QStringLiteral("select a.Playerid as Playerid, p.PlayerName as PlayerName from Attendance a "
                       "left join Player p on p.rowid = a.Playerid "
                       "where a.Gameid = ? order by a.rowid"),
        {gameId});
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
    for (const data::Row& r : *playing)
        out.playing.append({r.integer(QStringLiteral("Playerid")), r.text(QStringLiteral("PlayerName"))});
    for (const data::Row& r : *others)
        out.notPlaying.append({r.integer(QStringLiteral("rowid")), r.text(QStringLiteral("PlayerName"))});
    return out;
}

bool saveAttendance(data::Database& db, qint64 gameId, const QList<qint64>& playing)
{
    data::Transaction tx(db);
    if (!tx.active())
        return false;
    for (const char* name : {"Attendance", "BattingOrder", "Position", "BattingStats"}) {
        const QString table = QLatin1String(name);
        // The game's rows before this save: each player's first row, and the
        // highest rowid, below which everything old is removed at the end.
        const auto old = db.select(
            QStringLiteral("select Playerid, min(rowid) as first from %1 where Gameid = ? group by Playerid")
                .arg(table),
            {gameId});
        if (!old)
            return false;
        QHash<qint64, qint64> kept;
        qint64 lastOld = 0;
        for (const data::Row& r : *old) {
            if (!r.isNull(QStringLiteral("Playerid")))
                kept.insert(r.integer(QStringLiteral("Playerid")), r.integer(QStringLiteral("first")));
        }
        if (const auto top = db.selectOne(
                QStringLiteral("select max(rowid) as last from %1 where Gameid = ?").arg(table), {gameId}))
            lastOld = top->integer(QStringLiteral("last"));

        // New rows come after every existing row of the table, in list order:
        // a copy of the player's old row, or an empty one.
        for (qint64 player : playing) {
            const auto it = kept.constFind(player);
            const bool ok = it != kept.cend()
                ? db.exec(QStringLiteral("insert into %1 select * from %1 where rowid = ?").arg(table),
                          {it.value()})
                : db.exec(QStringLiteral("insert into %1(Gameid, Playerid) values(?, ?)").arg(table),
                          {gameId, player});
            if (!ok)
                return false;
        }
        if (lastOld > 0
            && !db.exec(QStringLiteral("delete from %1 where Gameid = ? and rowid <= ?").arg(table),
                        {gameId, lastOld}))
            return false;
    }
    return tx.commit();
}

} // namespace games
