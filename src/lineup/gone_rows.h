#pragma once

#include "data/result.h"

#include <QSet>

#include <optional>

namespace data {
class Database;
}

// A row a lineup page read and finds gone from its game (another program
// deleted it) went with its player, and a save leaves it out, only when the
// player himself was deleted: his Player row is gone, as "Delete Player"
// leaves his rows. A row gone while its player stays, or one that named
// nobody, is a change the coach has not seen, and the save refuses. The
// Batting Order save, the Positions save and the Positions inning change
// all decide by this one rule, so that they decide alike.
namespace lineup {

// The players among `players` (player rowids) whose Player row is gone; one
// query, none for an empty set. nullopt when the query failed.
// Expects `db` connected.
std::optional<QSet<qint64>> deletedPlayers(data::Database& db, const QSet<qint64>& players);

// Whether a row of `playerId` (games::wholePlayerId, 0: nobody) found gone
// went with its player: he is one of `deleted` (deletedPlayers).
bool goneWithPlayer(qint64 playerId, const QSet<qint64>& deleted);

// The BattingOrder rows the Batting Order save, in its transaction, found
// no longer as its page read them, told apart: still in the game (changed:
// the save refuses at once) or gone from it (left out, if the rule above
// allows it). The Positions save decides on one read of the game's rows
// instead (positions_model.h).
class GoneRows {
public:
    explicit GoneRows(qint64 gameId);

    // Row `rowId` of `playerId` was not as read: done when it is gone from
    // the game (noted), refused with msg::rowsChanged() when the game still
    // has it, failed when the look-up failed.
    data::Result note(data::Database& db, qint64 rowId, qint64 playerId);
    // Done when every row noted went with its player (goneWithPlayer),
    // refused with msg::rowsChanged() when one did not, failed when a
    // look-up failed.
    data::Result requireGoneWithPlayers(data::Database& db) const;

    bool contains(qint64 rowId) const { return m_rows.contains(rowId); }

private:
    qint64 m_gameId = 0;
    QSet<qint64> m_rows;    // the rows noted gone
    QSet<qint64> m_players; // and their players
};

} // namespace lineup
