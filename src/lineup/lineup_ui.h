#pragma once

#include "lineup/batting_order_model.h"
#include "lineup/positions_model.h"

#include <QList>

#include <array>
#include <optional>

class MainWindow;

namespace games {
struct GameRef;
}
namespace ui {
class PopupMenu;
}

// The controls of the "Batting Order" and "Positions" pages as the lineup
// handlers fill and read them. Each row keeps its player's Playerid beside
// the name it shows: in hidden column 1 of an inning list, and on the name
// label of a position row, whose row i of the overview grid is the same player.
// Each row also keeps the rowids of the rows it was read from, and each page
// the game it was read for: a save writes those rows of that game, nothing
// else.
namespace lineup {

// Whether a game-date popup still names `game`: its selected item shows the
// game's date text (and carries its rowid, when items carry one).
bool popupShowsGame(const ui::PopupMenu& popup, const games::GameRef& game);

// ---- Batting order ------------------------------------------------------

// Empties the nine inning lists; they then show no game.
void clearBattingOrderLists(MainWindow& window);
// Fills the nine inning lists with `game`'s order, list k + 1 with inning
// k + 1's.
void showBattingOrder(MainWindow& window, const games::GameRef& game, const GameBattingOrder& order);
// The game the lists show; nullopt while they show none.
std::optional<games::GameRef> battingOrderGame(const MainWindow& window);
// The rows of each list from top to bottom (player id 0 for a row without one).
std::array<QList<ListedRow>, kInnings> battingOrderOnPage(const MainWindow& window);
// Shows list 1 and the page's buttons, labels and check box after a load.
void showBattingOrderControls(MainWindow& window);
// Lists 2..innings shown and enabled while `multiInning`, hidden and disabled
// otherwise; lists above `innings` (0..9) always hidden and disabled. List 1
// is not touched.
void showInningLists(MainWindow& window, int innings, bool multiInning);

// ---- Positions ----------------------------------------------------------

// Hides the twenty position rows and empties the inning selector; the page
// then shows no game and no inning.
void hidePositionRows(MainWindow& window);
// Empties the overview grid.
void clearPositionGrid(MainWindow& window);
// Builds the page for a game: inning selector 1..innings with inning 1
// selected (its Change handler kept quiet with Module1::Checkbit), the
// grid with one column per inning, one row per player (at most twenty, the
// page's rows) with each popup holding the positions in use and set to his
// inning 1, and the page's working controls shown.
void showGamePositions(MainWindow& window, const games::GameRef& ref, const GamePositions& game);
// The game the Positions page shows; nullopt while it shows none.
std::optional<games::GameRef> positionsGame(const MainWindow& window);
// The inning (0..8) whose stored positions the rows' popups show: inning 1
// after a game load, then the last inning read; -1 when none.
int shownInning(const MainWindow& window);
// Selects the shown inning in the inning selector again (nothing when none),
// its Change handler kept quiet.
void selectShownInning(MainWindow& window);
// The number of position rows the page shows (0..20).
int positionRowsShown(const MainWindow& window);
// Each shown row's player and what its popup shows.
QList<PositionChoice> positionChoices(const MainWindow& window);
// Sets each shown row's popup to the stored entry of inning `inning` (0..8),
// no selection when the player has none stored; that inning is then shown.
void showInning(MainWindow& window, const QHash<qint64, InningPositions>& stored, int inning);
// Clears the selection of every shown row's popup: no inning is shown.
void clearPositionSelections(MainWindow& window);
// Puts what was stored into the inning's grid column: row i gets choice i's
// code where stored[i] says its row was there to be updated.
void showSavedInning(MainWindow& window, int inning, const QList<PositionChoice>& choices,
                     const QList<bool>& stored);

} // namespace lineup
