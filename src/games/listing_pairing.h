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
// listing names belong to no listing. Players are told apart by their stored
// Playerid as SQL compares it: 5, 5.5 and '5x' are three players, never
// rounded to one another.
namespace games {

// A stored Playerid as a key that tells its type apart: the whole number 5,
// the fraction 5.5 and the text '5x' are three players; every NULL is one.
QString playerKey(const QVariant& storedId);

// The player rowid a stored Playerid names: a whole number, else 0 (NULL,
// a fraction, a text: nobody).
qint64 wholePlayerId(const QVariant& storedId);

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
