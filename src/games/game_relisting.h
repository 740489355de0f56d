#pragma once

#include "games/games_model.h"

#include <QList>
#include <QVariant>

// When the games are listed anew because another copy of the program changed
// them, what each game-date popup keeps: its choice, while the game it
// names is still listed as it was.
namespace games {

// Whether `after` (a listing of the team's games) lists `game` exactly as it
// is held: the same rowid with every listed field the same.
bool stillListed(const QList<GameRef>& after, const GameRef& game);

// The row of `after` a game-date popup chooses again once the games are
// listed anew, -1 for none. `chosen` is the tag (the game's rowid) of the
// popup's chosen item, invalid when none is chosen; `before` is the listing
// that item came from; `loaded` is the game the popup's page holds as it
// loaded it (nullptr for none). The choice is kept while its game is still
// listed as the page loaded it, or, when the page holds no game of that
// rowid, as it was listed before.
int keptGameChoice(const QList<GameRef>& before, const QList<GameRef>& after, const QVariant& chosen,
                   const GameRef* loaded = nullptr);

} // namespace games
