#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// How a game's rows of BattingOrder, Position and BattingStats belong to its
// listings (its Attendance rows). In normal use each listing has one row of
// each table. A file kept for seasons may list a player more than once, or
// hold more or fewer rows of his than listings: then a player's k-th row of
// a table (in rowid order) belongs to his k-th listing (in rowid order), and
// the rows past his last listing to his last listing. Rows whose Playerid no
// listing names belong to no listing. Players are told apart by the player
// their stored Playerid names (wholePlayerId): 5, 5.0 and '5' are one player;
// an id that names nobody is told apart by its stored value and type, so
// 5.5, '5x' and NULL are three others, never rounded to a player.
namespace games {

// The player a stored Playerid names, one rule for every page, table, save
// and printout: player N when the value is the whole number N as a column of
// the declared type `integer` stores it, that is an integer N, a real equal
// to N (8.0), or a text holding such a number ('5', ' 5', '5.0', '1e3');
// else 0, nobody (NULL, 5.5, '5x', a blob, a number past the 64-bit range),
// never rounded. `storedId` as the SQLite driver reads a value: qint64,
// double, QString or QByteArray, null for NULL.
qint64 wholePlayerId(const QVariant& storedId);

// The same rule in SQL, for SQL text built at compile time: an expression
// giving the player rowid that `column` (a column name, a string literal,
// never a value) names, NULL for nobody. A text becomes a number only when
// the comparison with the whole number gives the column's value numeric
// affinity, that is when the whole text is a number ('5x' stays a text); a
// CAST alone would take its leading digits.
#define TM_NAMED_PLAYER_SQL(column)                                                                          \
    "(case when cast(cast(" column " as numeric) as integer) = " column " then cast(cast(" column            \
    " as numeric) as integer) end)"

// TM_NAMED_PLAYER_SQL for a column name the code holds (a constant).
QString namedPlayerSql(const char* column);

// A stored Playerid as a key of the player it names: "i" and his rowid for
// every form of his number (5, 5.0, '5'); for an id that names nobody, its
// value with its type (the fraction 5.5 and the text '5x' are two keys;
// every NULL is one).
QString playerKey(const QVariant& storedId);

// A stored Playerid as a key of its exact value and type: '5', 5 and 5.0
// are three keys. For a save's re-check that a row still holds what was
// read: another program writing 5 over '5' changed the row.
QString storedIdKey(const QVariant& storedId);

// The engine's name of the type of a stored value as the driver read it, as
// SQL's typeof() gives it: "null", "integer", "real", "text" or "blob".
QString storedType(const QVariant& storedId);

// One table's rows of a game paired with the game's listings.
struct RowPairing {
    QList<QList<int>> ofListing; // per listing, the indices of its rows, oldest first
    QList<int> listingOfRow;     // per row, the index of its listing; -1: no listing names its player
    QList<int> rankOfListing;    // per listing, which of its player's listings it is (0 for his first)
};

// Pairs the rows whose Playerids are `rowPlayers` (in rowid order) with the
// listings whose Playerids are `listingPlayers` (in rowid order), both as
// stored. Linear in the rows and listings.
RowPairing pairRows(const QList<QVariant>& listingPlayers, const QList<QVariant>& rowPlayers);

} // namespace games
