/*
 * Decides whether BattingOrder rows a save finds missing from its game may be left out, which is
 * allowed only when the player's Player row is gone. A save calls GoneRows::note for each row not
 * as read; note refuses at once if the game still holds that row. Once every such row is noted,
 * requireGoneWithPlayers checks all their players with one deletedPlayers query.
 */
#include "lineup/gone_rows.h"

#include "data/database.h"
#include "lineup/lineup_messages.h"

#include <QStringList>

namespace lineup {

namespace {

data::Result rowsChanged()
{
    return data::Result::refused(msg::rowsChanged(), data::Result::Reason::RowsChanged);
}

} // namespace

std::optional<QSet<qint64>> deletedPlayers(data::Database& db, const QSet<qint64>& players)
{
    QSet<qint64> deleted;
    QStringList ids;
    for (qint64 player : players)
        if (player > 0) // names nobody: no Player row to be deleted
            ids << QString::number(player);
    // No ids means no query, and an empty set is returned.
    if (ids.isEmpty())
        return deleted;
    // The players go in as one bound value, a JSON array.
    const std::optional<data::Rows> rows = db.select(
        QStringLiteral("select value as id from json_each(?) where value not in (select rowid from Player)"),
        {QStringLiteral("[%1]").arg(ids.join(QLatin1Char(',')))});
    if (!rows)
        return std::nullopt;
    for (const data::Row& row : *rows)
        deleted.insert(row.integer(QStringLiteral("id")));
    return deleted;
}

bool goneWithPlayer(qint64 playerId, const QSet<qint64>& deleted)
{
    return playerId > 0 && deleted.contains(playerId);
}

GoneRows::GoneRows(qint64 gameId)
    : m_gameId(gameId)
{
}

data::Result GoneRows::note(data::Database& db, qint64 rowId, qint64 playerId)
{
    const std::optional<data::Row> left =
        db.selectOne(QStringLiteral("select count(*) as n from BattingOrder where rowid = ? and Gameid = ?"),
                     {rowId, m_gameId});
    if (!left)
        return data::Result::failed(QStringLiteral("lineup: cannot look up a row"), db.lastError());
    // A count above zero means the row still exists in this game but changed.
    if (left->integer(QStringLiteral("n")) > 0)
        return rowsChanged();
    m_rows.insert(rowId);
    // A playerId of 0 is noted too, and goneWithPlayer later rejects it, so the save is refused.
    m_players.insert(playerId);
    return data::Result::done();
}

data::Result GoneRows::requireGoneWithPlayers(data::Database& db) const
{
    const std::optional<QSet<qint64>> deleted = deletedPlayers(db, m_players);
    if (!deleted)
        return data::Result::failed(QStringLiteral("lineup: cannot look up a player"), db.lastError());
    for (qint64 player : m_players)
        if (!goneWithPlayer(player, *deleted))
            return rowsChanged();
    return data::Result::done();
}

} // namespace lineup
