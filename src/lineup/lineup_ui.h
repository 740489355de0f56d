#pragma once

#include "lineup/batting_order_model.h"
#include "lineup/lineup_pages.h"
#include "lineup/positions_model.h"

#include <QHash>
#include <QList>

#include <array>

class MainWindow;

namespace games {
struct GameRef;
}
namespace ui {
class PopupMenu;
}

// The controls of the "Batting Order" and "Positions" pages as the lineup
// handlers fill and read them, together with what each page loaded
// (lineup_pages.h): the game, the inning shown, and per row the player and
// the rowids it was read from. A save reads those from the page's record,
// never from the controls' texts, and writes those rows of that game.
namespace lineup {

// Whether a game-date popup still names `game`: its selected item shows the
// game's date text (and carries its rowid, when items carry one).
bool popupShowsGame(const ui::PopupMenu& popup, const games::GameRef& game);

// ---- Batting order ------------------------------------------------------

// Empties the nine inning lists; they then show no game.
void clearBattingOrderLists(MainWindow& window, BattingOrderPage& page);
// Fills the nine inning lists with `game`'s order, list k + 1 with inning
// k + 1's; the page holds `listings`, the game's listings read with it.
// `stored` is the order as stored when the lists show another (the user's
// arrangement kept over a new read, keepArrangedOrder); nullptr when `order`
// is the stored one.
void showBattingOrder(MainWindow& window, BattingOrderPage& page, const games::GameRef& game,
                      const PageListings& listings, const GameBattingOrder& order,
                      const GameBattingOrder* stored = nullptr);
// The rows of each list from top to bottom, as loaded.
ListedOrder battingOrderOnPage(const MainWindow& window, const BattingOrderPage& page);
// After a save of the lists (saveBattingOrder), `stored` the rows as it
// stored them and the page's listings renewed by it: the page holds them,
// the rows the save found gone with their player (another program deleted
// him) leave the lists, and what the lists show is the stored order.
void showSavedBattingOrder(MainWindow& window, BattingOrderPage& page, StoredOrder stored);
// Shows list 1 and the page's buttons, labels and check box after a load.
void showBattingOrderControls(MainWindow& window);
// Lists 2..innings shown and enabled while `multiInning`, hidden and disabled
// otherwise; lists above `innings` (0..9) always hidden and disabled. List 1
// is not touched.
void showInningLists(MainWindow& window, int innings, bool multiInning);

// ---- Positions ----------------------------------------------------------

// Hides the position rows and empties the inning selector; the page then
// shows no game and no inning.
void hidePositionRows(MainWindow& window, PositionsPage& page);
// Empties the overview grid.
void clearPositionGrid(MainWindow& window);
// Builds the page for a game: inning selector 1..innings with inning 1
// selected (its Change handler kept quiet with Module1::Checkbit), the
// grid with one column per inning, one row per attendance row (at most the
// page's kPositionRows) with each popup holding the positions in use and set
// to his inning 1, and the page's working controls shown. A row that names
// no player shows an empty name and its stored positions; its popup is
// disabled, as there is no player to save a position for.
void showGamePositions(MainWindow& window, PositionsPage& page, const games::GameRef& ref,
                       const GamePositions& game);
// Builds the page again for the game it shows, from `game` as read now (its
// players as stored after a change made in this window), keeping what the
// user did there and has not saved: the inning shown stays shown, and a
// popup set to another position than it was shown with keeps that choice
// for its listing, wherever it now stands. `movedListings`, when given, maps
// each listing's Attendance rowid to the one it has now (an attendance save
// writes the listings it keeps anew, games::KeptRows): a listing it does not
// hold was taken out, and its choice with it. Without it the listings keep
// their rowids.
void showGamePositionsAgain(MainWindow& window, PositionsPage& page, const games::GameRef& ref,
                            const GamePositions& game, const QHash<qint64, qint64>* movedListings = nullptr);
// Selects the shown inning in the inning selector again (nothing when none),
// its Change handler kept quiet.
void selectShownInning(MainWindow& window, const PositionsPage& page);
// Each shown row's player and what its popup shows.
QList<PositionChoice> positionChoices(const MainWindow& window, const PositionsPage& page);
// Sets each shown row's popup to the entry of inning `inning` (0..8) stored
// in its own Position row (the first of its rowids) in `stored`, no
// selection when it has none; that inning is then shown.
void showInning(MainWindow& window, PositionsPage& page, const StoredPositions& stored, int inning);
// After a new read of the game's listings and Position rows (`listings`
// and `stored`: after another inning was chosen, or as a save left them):
// the page holds them as loaded, and shows what is stored; each row holds
// its listing's rows as games::pairRows pairs them (a row made by a save
// from then on); a row whose listing is gone (its player deleted by another
// program) leaves the page, the rows below it moving up, and the listings
// past the page's rows follow, with their rows as stored now, so that it
// shows the game's first kPositionRows listings, each named after its
// player as stored now; the grid shows every row's codes as stored, and
// each row's popup the entry of inning `inning` (0..8).
// A choice that could not be stored (its rows went with its deleted player)
// is not shown.
void showStoredPositionRows(MainWindow& window, PositionsPage& page, const PageListings& listings,
                            const StoredPositions& stored, int inning);
// Clears the selection of every shown row's popup: no inning is shown.
void clearPositionSelections(MainWindow& window, PositionsPage& page);

} // namespace lineup
