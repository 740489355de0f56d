#pragma once

#include <QList>
#include <QVariant>

// Where a save of a game's players (Game Setup) puts each row of the game,
// decided before anything is written, so that the writer carries out only
// what the change needs.
//
// A new row (a copy or an empty one) always gets a rowid above every row of
// its table, and the pairing (games/listing_pairing.h) only needs each
// player's rows in order, never the whole table. So each player's rows that
// stay where they are form the first part of the rows he is to have, in
// increasing rowid; the rest of them are written after every row of the
// table, in order; then the rows copied and the rows taken out are deleted.
// An unchanged list writes nothing, whatever order the rows stand in.
namespace games {

// One entry of the list as the save stores it: a listing of the game, or a
// player added.
struct ListPlace {
    int listing = -1; // index into the game's listings (rowid order); -1: a player added
    QVariant player;  // the player added, as his new rows name him; unused for a listing
};

// A row of the game as stored: its rowid and its Playerid as stored.
struct StoredRow {
    qint64 row = 0;
    QVariant player;
};

// What a save writes to one table of the game.
struct RowPlan {
    // A row written after every row of the table.
    struct NewRow {
        qint64 copyOf = 0;       // the row copied; 0: a new empty row
        QVariant player;         // the empty row's Playerid, as stored
        int place = -1;          // the place of the list it is written for
        bool ownListing = false; // a copy of a row that stays with its own listing
    };
    QList<qint64> kept;    // rows left where they are that stay with their own listing
    QList<NewRow> added;   // written in this order
    QList<qint64> removed; // then deleted, in increasing rowid: the rows copied and the rows taken out
};

// The plan for one of BattingOrder, Position and BattingStats: `rows` are the
// game's rows of the table (rowid order), `listingPlayers` the Playerid of
// each of the game's listings as stored (rowid order), `places` the list as
// saved (its order is that of the listings after the save).
//
// The rows belong to the listings as pairRows pairs them. Per player, with
// his places p1..pm in list order, each place's rows in this order:
// - a place of a listing kept holds that listing's own row (its first)
//   first, wherever the listing now stands;
// - a place without one (its listing had none, or a player added) takes a
//   row freed by his listings taken out, in pairing order: a listing taken
//   out takes with it every row the pairing gives it (for his last listing,
//   those past it too), except the rows his remaining listings lack;
// - a player added whom no listing names takes the game's rows that name
//   him, one per place and the rest with his last;
// - a place left without a row gets a new empty one when it is a player
//   added's, or when rows of the player come after it, so that his k-th
//   row stays his k-th listing's;
// - his last place pm then holds the rows past his last listing, after its
//   own row, when that listing stays in the list (wherever it now stands).
// So his rows, place by place, form one sequence that pairs each place with
// its own. Of it, the longest first part in increasing rowid stays where it
// is; from the first row that would not rise (or a new one), every later
// row of his is written after every row of the table, in that order, copies
// or new ones. Nothing less keeps the pairing, since what is written comes
// after every row that stays; and an unchanged list writes nothing,
// whatever order the rows stand in, as its sequence is the player's rows in
// rowid order. The rows of listings that no place takes are removed; the
// rows of a player neither listed nor added stay. `kept` and `ownListing`
// tell which rows stay with the listing the pairing gave them before.
RowPlan planRows(const QList<QVariant>& listingPlayers, const QList<StoredRow>& rows,
                 const QList<ListPlace>& places);

// The plan for the Attendance rows of the game, whose order is the list's:
// `listingRows` are the rowids of the game's listings (rowid order). The
// longest first part of the list whose listings stand in increasing rowid
// stays; the other places are written after every row, in list order (a
// listing as a copy of its row, a player added as a new row); then the rows
// copied and the listings taken out are deleted.
RowPlan planListings(const QList<qint64>& listingRows, const QList<ListPlace>& places);

} // namespace games
