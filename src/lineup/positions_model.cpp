#include "lineup/positions_model.h"

#include "data/database.h"

namespace lineup {

namespace {

// The column pairs of innings 1..9.
const char* const kEntryColumns[kInnings] = {"ING0", "ING1", "ING2", "ING3", "ING4",
                                             "ING5", "ING6", "ING7", "ING8"};
const char* const kCodeColumns[kInnings] = {"INGtxt0", "INGtxt1", "INGtxt2", "INGtxt3", "INGtxt4",
                                            "INGtxt5", "INGtxt6", "INGtxt7", "INGtxt8"};

// The save of one inning, for one player's row of the game.
const char* const kSetInning[kInnings] = {
    "update Position set ING0 = ?, INGtxt0 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING1 = ?, INGtxt1 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING2 = ?, INGtxt2 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING3 = ?, INGtxt3 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING4 = ?, INGtxt4 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING5 = ?, INGtxt5 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING6 = ?, INGtxt6 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING7 = ?, INGtxt7 = ? where Gameid = ? and Playerid = ?",
    "update Position set ING8 = ?, INGtxt8 = ? where Gameid = ? and Playerid = ?",
};

const QString kOut = QStringLiteral("Out");

} // namespace

std::optional<QHash<qint64, InningPositions>> readStoredPositions(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select Playerid, ING0, INGtxt0, ING1, INGtxt1, ING2, INGtxt2, ING3, INGtxt3,"
                       " ING4, INGtxt4, ING5, INGtxt5, ING6, INGtxt6, ING7, INGtxt7, ING8, INGtxt8"
                       " from Position where Gameid = ? order by rowid"),
        {gameId});
    if (!rows)
        return std::nullopt;
    QHash<qint64, InningPositions> stored;
    stored.reserve(rows->size());
    for (const data::Row& row : *rows) {
        const qint64 player = row.integer(QStringLiteral("Playerid"));
        if (stored.contains(player))
            continue; // the first row of a player counts
        InningPositions innings;
        for (int k = 0; k < kInnings; ++k) {
            innings[k].entry = int(row.integer(QString::fromLatin1(kEntryColumns[k])));
            innings[k].code = row.text(QString::fromLatin1(kCodeColumns[k]));
        }
        stored.insert(player, innings);
    }
    return stored;
}

std::optional<QList<PlayerPositions>> readPlayerPositions(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows =
        db.select(QStringLiteral("select a.Playerid as Playerid, p.PlayerName as PlayerName from Attendance a"
                                 " left join Player p on p.rowid = a.Playerid"
                                 " where a.Gameid = ? order by a.rowid"),
                  {gameId});
    if (!rows)
        return std::nullopt;
    const auto stored = readStoredPositions(db, gameId);
    if (!stored)
        return std::nullopt;

    QList<PlayerPositions> players;
    players.reserve(rows->size());
    for (const data::Row& row : *rows) {
        PlayerPositions player;
        player.playerId = row.integer(QStringLiteral("Playerid"));
        player.name = row.text(QStringLiteral("PlayerName"));
        player.innings = stored->value(player.playerId);
        players.append(player);
    }
    return players;
}

std::optional<QStringList> readPositionsInUse(data::Database& db, const QString& team)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select AllPosition from PositionSelected where BeingUsed = ? and TeamName = ?"
                       " order by rowid"),
        {QStringLiteral("TRUE"), team});
    if (!rows)
        return std::nullopt;
    QStringList codes;
    codes.reserve(rows->size());
    for (const data::Row& row : *rows)
        codes << row.text(QStringLiteral("AllPosition"));
    return codes;
}

std::optional<GamePositions> loadPositions(data::Database& db, const QString& team, qint64 gameId)
{
    const std::optional<int> innings = readNumInnings(db, team);
    if (!innings)
        return std::nullopt;
    std::optional<QStringList> inUse = readPositionsInUse(db, team);
    if (!inUse)
        return std::nullopt;
    std::optional<QList<PlayerPositions>> players = readPlayerPositions(db, gameId);
    if (!players)
        return std::nullopt;
    return GamePositions{*innings, std::move(*inUse), std::move(*players)};
}

data::Result savePositions(data::Database& db, qint64 gameId, int inning, const QList<PositionChoice>& rows,
                           QList<bool>* stored)
{
    if (inning < 0 || inning >= kInnings)
        return data::Result::refused(QString());
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("positions: no transaction"), db.lastError());
    std::optional<data::Statement> setInning = db.prepare(QString::fromLatin1(kSetInning[inning]));
    if (!setInning)
        return data::Result::failed(QStringLiteral("positions: cannot prepare"), db.lastError());
    QList<bool> found;
    found.reserve(rows.size());
    for (const PositionChoice& row : rows) {
        // No entry is stored as 0 and empty text, as an entry is: never NULL.
        const QString code = row.code.isNull() ? QStringLiteral("") : row.code;
        if (!setInning->exec({row.entry, code, gameId, row.playerId}))
            return data::Result::failed(QStringLiteral("positions: update failed"), setInning->lastError());
        found.append(setInning->rowsAffected() > 0);
    }
    setInning.reset();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (stored)
        *stored = found;
    return data::Result::done();
}

std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows)
{
    for (int a = 0; a < rows.size(); ++a) {
        if (rows[a].code.isEmpty() || rows[a].code == kOut)
            continue;
        for (int b = 0; b < rows.size(); ++b) {
            if (a != b && rows[a].entry == rows[b].entry)
                return rows[a].code;
        }
    }
    return std::nullopt;
}

} // namespace lineup
