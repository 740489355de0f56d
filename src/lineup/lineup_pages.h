#pragma once

#include "games/games_model.h"
#include "lineup/batting_order_model.h"
#include "lineup/positions_model.h"

#include <QList>

#include <optional>

// What the "Batting Order" and "Positions" pages loaded, kept by the main
// window beside their controls: the game, and for every row the player and
// the rowids it was read from. A save writes those rows of that game and
// reads them from here, never from the controls' texts.
namespace lineup {

// The Batting Order page. Each row of the nine inning lists carries the index
// of its BattingOrder row in `rows`, so that a row dragged elsewhere keeps it.
struct BattingOrderPage {
    std::optional<games::GameRef> game; // nullopt while the lists show no game
    QList<ListedRow> rows;              // the game's BattingOrder rows, in table order
    // Each inning's rows in the stored order the lists were last filled
    // from: a list that no longer shows it was arranged by the user.
    ListedOrder filled;
    // The game's rows as last read or saved: what a save checks is still
    // stored so.
    StoredOrder loaded;
    // The game's listings as last read, before its rows: a save checks that
    // the game still lists the players whose rows the lists show.
    PageListings listings;
};

// One row of the Positions page (row i of the overview grid, PLRStaticText(i)
// and PLRPopupMenu(i)): one listing of the game.
struct PositionRow {
    qint64 playerId = 0;  // 0: an attendance row that names no player (never saved)
    QList<qint64> rowIds; // his Position rows of the game, as loaded
    int shownIndex = -1;  // the popup selection the shown inning's stored pair was shown with
    qint64 listing = 0;   // the Attendance rowid of the listing the row shows
};

// The Positions page.
struct PositionsPage {
    std::optional<games::GameRef> game; // nullopt while the page shows no game
    int inning = -1;                    // the inning (0..8) the rows show; -1 for none
    QList<PositionRow> rows;            // the shown rows, at most kPositionRows
    // The game's Position rows as last read or saved: what a save checks is
    // still stored so.
    StoredPositions loaded;
    // The game's listings as last read, before its rows (as on the Batting
    // Order page).
    PageListings listings;
    // The listings past the page's rows, as read: a save that takes shown
    // rows out moves them up.
    QList<PlayerPositions> unshown;
};

} // namespace lineup
