#pragma once

#include "print/game_header.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace data {
class Database;
}

namespace games {

struct GameRef;

// The header of a single-game printout of `game` as it was read: the date
// and time its text names (invalid, printed empty, for a game stored
// without a date), its location, opponent and home or visitor.
print::GameHeader gameHeader(const GameRef& game);

// The header of a single-game printout for the game a game-date popup item
// stands for, within `team`: the game is found as findGame finds it (an item
// with a rowid `tag` by that rowid alone, while that row is the team's game
// at the item's date text, and never by its date text; an item without a
// tag by its date text, the first game of `team` stored at it); the date and
// time are those the game's text names (invalid, printed empty, for a game
// stored without a date), and location, opponent and home or visitor come
// from the game's row (gameHeader). nullopt when no game of `team` matches, or the
// database failed: the caller then prints nothing. Expects `db` connected.
std::optional<print::GameHeader> readGameHeader(data::Database& db, const QString& team,
                                                const QString& dateText, const QVariant& tag = {});

} // namespace games
