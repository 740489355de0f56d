#include "games/game_header_model.h"

#include "data/game_date.h"
#include "games/games_model.h"

namespace games {

print::GameHeader gameHeader(const GameRef& game)
{
    // A game stored without a date (an older file holds some) is printed all
    // the same, its date and time left empty.
    const QDateTime when = data::parseGameDateText(game.dateText).value_or(QDateTime());
    return print::GameHeader{game.id, when, game.location, game.opponent, game.homeVisitor};
}

} // namespace games
