#pragma once

#include "data/result.h"
#include "lineup/batting_order_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace data {
class Database;
}
namespace games {
struct GameRef;
}

// The fielding positions of a game: for inning k + 1 (k = 0..8) each
// player's Position row holds INGk, the number of the chosen entry among the
// team's positions in use counted from 1 (0 or NULL: none), and INGtxtk, the
// chosen PositionCode ("" or NULL: none). Displays, printouts and statistics
// read the code; the number only sets a popup's selection back.
namespace lineup {

inline constexpr int kPositionRows = 20; // player rows of the Positions page

// One inning of one player.
struct InningPosition {
    int entry = 0; // 1-based entry among the positions in use, 0 for none
    QString code;  // "" for none
    bool operator==(const InningPosition&) const = default;
};
using InningPositions = std::array<InningPosition, kInnings>;

// A playing player of a game with his stored positions.
struct PlayerPositions {
    qint64 playerId = 0;     // the Playerid of his attendance row
    QString name;            // "" when his Player row is gone
    InningPositions innings; // all "" / 0 when he has no Position row
    QList<qint64> rowIds;    // the rowids of his Position rows of the game
};

// Everything the Positions page shows of a game.
struct GamePositions {
    int innings = 0;                // NumInnings of the team, 0..9
    QStringList positionsInUse;     // the team's codes marked used, in table order
    QList<PlayerPositions> players; // every attendance row of the game, in table order
};

// The game's playing players in attendance order (games::readRoster), each
// with the positions of his first Position row of the game (matched by
// Playerid) and the rowids of all his rows of the game. Two queries. nullopt
// when a query failed. Expects `db` connected.
std::optional<QList<PlayerPositions>> readPlayerPositions(data::Database& db, qint64 gameId);

// The stored positions of the game by Playerid (each player's first Position
// row), in one query; nullopt when it failed.
std::optional<QHash<qint64, InningPositions>> readStoredPositions(data::Database& db, qint64 gameId);

// The team's innings, its positions in use and the game's players with their
// positions: four queries in all. nullopt when one failed.
std::optional<GamePositions> loadPositions(data::Database& db, const QString& team, qint64 gameId);

// One page row at saving: the player and what his popup shows.
struct PositionChoice {
    qint64 playerId = 0;
    int entry = 0;        // popup index + 1, 0 for no selection
    QString code;         // the popup's text, "" for none
    QList<qint64> rowIds; // his Position rows of the game as loaded
};

// Stores inning `inning` (0..8: columns INGk and INGtxtk) of every row in
// `rows` for `game`, in one transaction: all rows or none. Each row's
// Position rows are written by their rowids; a row none of whose rowids is
// still his row of the game (the attendance was saved again since the page
// was loaded) is written by game and player. `stored`, when given, receives
// one flag per row: whether a Position row of his was there to be updated (a
// player taken off the game since the page was loaded has none).
// Refuses (nothing written) an inning outside 0..8, and with
// games::gameChangedMessage() when the game no longer is `game`; failed when
// a statement failed (nothing written).
data::Result savePositions(data::Database& db, const games::GameRef& game, int inning,
                           const QList<PositionChoice>& rows, QList<bool>* stored = nullptr);

// The duplicate check of a saved inning: the code of the lowest row whose
// entry another row also holds, rows on "Out" or on no entry never counting;
// nullopt when no position other than "Out" is held twice.
std::optional<QString> duplicatePosition(const QList<PositionChoice>& rows);

} // namespace lineup
