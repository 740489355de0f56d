#pragma once

#include "data/result.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace data {
class Database;
}

// The batting order of a game: BO0..BO8 of its BattingOrder rows, the place
// (counted from 0) of each player in the order of innings 1..9. BO0 is also
// the order of the whole game. The page and the printout only order rows by
// these numbers.
namespace lineup {

inline constexpr int kInnings = 9; // innings 1..9, columns BO0..BO8 and ING0..ING8

// One player of a game's lineup, as the lists show him.
struct LineupPlayer {
    qint64 playerId = 0; // the Playerid of his row; rows are matched by it
    QString name;        // "" when his Player row is gone
    QString number;      // jersey number as stored, "" when none
    bool operator==(const LineupPlayer&) const = default;
};

// The game's players in the batting order of each inning: innings[k] is the
// order of inning k + 1 (column BOk). Every inning lists every BattingOrder
// row of the game: by its stored place, rows without one (NULL: never saved,
// or added by a later attendance save) after all stored places, and rows of
// equal place in table order.
struct GameBattingOrder {
    std::array<QList<LineupPlayer>, kInnings> innings;
};

// Reads the batting order of game `gameId` in one query (BattingOrder joined
// to Player by rowid). nullopt when the query failed. A game without rows
// gives nine empty lists. Expects `db` connected.
std::optional<GameBattingOrder> loadBattingOrder(data::Database& db, qint64 gameId);

// Stores the lists of the page: lists[k] holds the Playerids of inning k + 1
// from top to bottom, and each player's row of the game gets his index there
// in BOk. All nine columns are written, in one transaction (all or nothing).
// A player without a row in the game changes nothing; ids <= 0 are skipped.
// Returns done, or failed when a statement failed (nothing stored).
data::Result saveBattingOrder(data::Database& db, qint64 gameId,
                              const std::array<QList<qint64>, kInnings>& lists);

// The innings per game of `team` (MainSetup.NumInnings of its first row),
// held to 0..9; 0 when the team has no row. nullopt when the query failed.
std::optional<int> readNumInnings(data::Database& db, const QString& team);

} // namespace lineup
