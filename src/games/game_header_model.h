#pragma once

#include "print/game_header.h"

namespace games {

struct GameRef;

// The header of a single-game printout of `game` as it was read (the game
// a page's popup names, read once by MainWindow::readChosenGame): the date
// and time its text names (invalid, printed empty, for a game stored
// without a date), its location, opponent and home or visitor.
print::GameHeader gameHeader(const GameRef& game);

} // namespace games
