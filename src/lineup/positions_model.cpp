#include "lineup/positions_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "games/attendance_model.h"
#include "games/games_model.h"

namespace lineup {

namespace {

// The column pairs of innings 1..9.
const char* const kEntryColumns[kInnings] = {"ING0", "ING1", "ING2", "ING3", "ING4",
                                             "ING5", "ING6", "ING7", "ING8"};
const char* const kCodeColumns[kInnings] = {"INGtxt0", "INGtxt1", "INGtxt2", "INGtxt3", "INGtxt4",
                                            "INGtxt5", "INGtxt6", "INGtxt7", "INGtxt8"};

// A player's Position rows of a game: their rowids, and the innings of the
// first.
struct StoredRows {
    QList<qint64> rowIds;
    InningPositions innings;
};

// The game's Position rows by Playerid, in one query; nullopt when it failed.
std::optional<QHash<qint64, StoredRows>> readStoredRows(data::Database& db, qint64 gameId)
{
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral(
            "select rowid as RowId, Playerid, ING0, INGtxt0, ING1, INGtxt1, ING2, INGtxt2,"
            " ING3, INGtxt3, ING4, INGtxt4, ING5, INGtxt5, ING6, INGtxt6, ING7, INGtxt7, ING8, INGtxt8"
            " from Position where Gameid = ? order by rowid"),
        {gameId});
    if (!rows)
        return std::nullopt;
    QHash<qint64, StoredRows> stored;
    stored.reserve(rows->size());
    for (const data::Row& row : *rows) {
        StoredRows& player = stored[row.integer(QStringLiteral("Playerid"))];
        player.rowIds << row.integer(QStringLiteral("RowId"));
        if (player.rowIds.size() > 1)
            continue; // the first row of a player gives his positions
        for (int k = 0; k < kInnings; ++k) {
            player.innings[k].entry = int(row.integer(QString::fromLatin1(kEntryColumns[k])));
            player.innings[k].code = row.text(QString::fromLatin1(kCodeColumns[k]));
        }
    }
    return stored;
}

} // namespace

std::optional<QHash<qint64, InningPositions>> readStoredPositions(data::Database& db, qint64 gameId)
{
    const auto rows = readStoredRows(db, gameId);
    if (!rows)
        return std::nullopt;
    QHash<qint64, InningPositions> stored;
    stored.reserve(rows->size());
    for (auto it = rows->cbegin(); it != rows->cend(); ++it)
        stored.insert(it.key(), it->innings);
    return stored;
}

std::optional<QList<PlayerPositions>> readPlayerPositions(data::Database& db, qint64 gameId)
{
    const auto roster = games::readRoster(db, gameId);
    if (!roster)
        return std::nullopt;
    const auto stored = readStoredRows(db, gameId);
    if (!stored)
        return std::nullopt;

    QList<PlayerPositions> players;
    players.reserve(roster->size());
    for (const games::PlayerEntry& entry : *roster) {
        const StoredRows rows = stored->value(entry.id);
        players.append({entry.id, entry.name, rows.innings, rows.rowIds});
    }
    return players;
}

std::optional<GamePositions> loadPositions(data::Database& db, const QString& team, qint64 gameId)
{
    const std::optional<int> innings = readNumInnings(db, team);
    if (!innings)
        return std::nullopt;
    std::optional<QStringList> inUse = data::readPositionsInUse(db, team);
    if (!inUse)
        return std::nullopt;
    std::optional<QList<PlayerPositions>> players = readPlayerPositions(db, gameId);
    if (!players)
        return std::nullopt;
    return GamePositions{*innings, std::move(*inUse), std::move(*players)};
}

data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const QList<PositionChoice>& rows, QList<bool>* stored)
{
    if (inning < 0 || inning >= kInnings)
        return data::Result::refused(QString());
    data::Transaction tx(db);
    if (!tx.active())
        return data::Result::failed(QStringLiteral("positions: no transaction"), db.lastError());
    if (const data::Result same = games::requireGame(db, game); !same)
        return same;
    // The column names come from the inning, checked above to lie in 0..8.
    const QString setInning =
        QStringLiteral("update Position set ING%1 = ?, INGtxt%1 = ? where ").arg(inning);
    std::optional<data::Statement> byRow =
        db.prepare(setInning + QStringLiteral("rowid = ? and Gameid = ? and Playerid = ?"));
    std::optional<data::Statement> byPlayer =
        db.prepare(setInning + QStringLiteral("Gameid = ? and Playerid = ?"));
    if (!byRow || !byPlayer)
        return data::Result::failed(QStringLiteral("positions: cannot prepare"), db.lastError());
    QList<bool> found;
    found.reserve(rows.size());
    for (const PositionChoice& row : rows) {
        // No entry is stored as 0 and empty text, as an entry is: never NULL.
        const QString code = row.code.isNull() ? QStringLiteral("") : row.code;
        int written = 0;
        for (qint64 rowId : row.rowIds) {
            if (!byRow->exec({row.entry, code, rowId, game.id, row.playerId}))
                return data::Result::failed(QStringLiteral("positions: update failed"), byRow->lastError());
            written += byRow->rowsAffected();
        }
        if (written == 0) {
            if (!byPlayer->exec({row.entry, code, game.id, row.playerId}))
                return data::Result::failed(QStringLiteral("positions: update failed"),
                                            byPlayer->lastError());
            written = byPlayer->rowsAffected();
        }
        found.append(written > 0);
    }
    byRow.reset();
    byPlayer.reset();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (stored)
        *stored = found;
    return data::Result::done();
}

std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows)
{
    for (int a = 0; a < rows.size(); ++a) {
        if (rows[a].code.isEmpty() || rows[a].code == QLatin1String(data::kOut))
            continue;
        for (int b = 0; b < rows.size(); ++b) {
            if (a != b && rows[a].entry == rows[b].entry)
                return rows[a].code;
        }
    }
    return std::nullopt;
}

} // namespace lineup
