#include "lineup/positions_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "games/attendance_model.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"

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

int popupIndexFor(const InningPosition& stored, const QStringList& positionsInUse)
{
    if (stored.entry >= 1 && stored.entry <= positionsInUse.size())
        return stored.entry - 1;
    if (stored.code.isEmpty())
        return -1;
    return int(positionsInUse.indexOf(stored.code));
}

bool keepsStoredPair(const InningPosition& stored, int shownIndex, int index, const QString& text)
{
    if (index != shownIndex)
        return false;
    const InningPosition written = index < 0 ? InningPosition{} : InningPosition{index + 1, text};
    return stored != written;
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
    // The columns are the inning's, checked above to lie in 0..8. A kept
    // pair is "written" as itself, which tells whether the row is there.
    const QString entry = QString::fromLatin1(kEntryColumns[inning]);
    const QString code = QString::fromLatin1(kCodeColumns[inning]);
    const QString setInning = QStringLiteral("update Position set %1 = ?, %2 = ? where ").arg(entry, code);
    const QString keepInning = QStringLiteral("update Position set %1 = %1 where ").arg(entry);
    const QString byRowId = QStringLiteral("rowid = ? and Gameid = ? and Playerid = ?");
    const QString byPlayer = QStringLiteral("Gameid = ? and Playerid = ?");
    std::optional<data::Statement> setByRow = db.prepare(setInning + byRowId);
    std::optional<data::Statement> setByPlayer = db.prepare(setInning + byPlayer);
    std::optional<data::Statement> keepByRow = db.prepare(keepInning + byRowId);
    std::optional<data::Statement> keepByPlayer = db.prepare(keepInning + byPlayer);
    if (!setByRow || !setByPlayer || !keepByRow || !keepByPlayer)
        return data::Result::failed(QStringLiteral("positions: cannot prepare"), db.lastError());

    QString error;
    auto write = [&](const PositionChoice& row, std::optional<qint64> rowId, int& written) {
        // No entry is stored as 0 and empty text, as an entry is: never NULL.
        const QString code = row.code.isNull() ? QStringLiteral("") : row.code;
        QVariantList values;
        if (!row.keepStored)
            values << row.entry << code;
        if (rowId)
            values << *rowId;
        values << game.id << row.playerId;
        data::Statement& update =
            row.keepStored ? (rowId ? *keepByRow : *keepByPlayer) : (rowId ? *setByRow : *setByPlayer);
        if (!update.exec(values)) {
            error = update.lastError();
            return false;
        }
        written += update.rowsAffected();
        return true;
    };

    // First by the rowids loaded; then, only while some of them are still
    // the game's rows, by game and player for the rows whose ids are gone.
    QList<int> written(rows.size(), 0);
    qsizetype loaded = 0;
    int found = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].playerId <= 0)
            continue;
        for (qint64 rowId : rows[i].rowIds) {
            if (!write(rows[i], rowId, written[i]))
                return data::Result::failed(QStringLiteral("positions: update failed"), error);
            ++loaded;
        }
        found += written[i];
    }
    if (loaded > 0 && found == 0)
        return data::Result::refused(msg::rowsChanged());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].playerId > 0 && written[i] == 0 && !write(rows[i], std::nullopt, written[i]))
            return data::Result::failed(QStringLiteral("positions: update failed"), error);
    }
    setByRow.reset();
    setByPlayer.reset();
    keepByRow.reset();
    keepByPlayer.reset();
    if (!tx.commit())
        return data::Result::failed(QStringLiteral("positions: commit failed"), db.lastError());
    if (stored) {
        stored->clear();
        for (int n : std::as_const(written))
            stored->append(n > 0);
    }
    return data::Result::done();
}

std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows)
{
    auto counts = [](const PositionChoice& row) {
        return row.playerId > 0 && row.entry > 0 && !row.code.isEmpty()
            && row.code != QLatin1String(data::kOut);
    };
    for (int a = 0; a < rows.size(); ++a) {
        if (!counts(rows[a]))
            continue;
        for (int b = 0; b < rows.size(); ++b) {
            if (a != b && rows[b].playerId > 0 && rows[a].entry == rows[b].entry)
                return rows[a].code;
        }
    }
    return std::nullopt;
}

} // namespace lineup
