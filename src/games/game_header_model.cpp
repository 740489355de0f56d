#include "games/game_header_model.h"

#include "data/game_date.h"
#include "games/games_model.h"

namespace games {

std::optional<print::GameHeader> readGameHeader(data::Database& db, const QString& team,
                                                const QString& dateText, const QVariant& tag)
{
    const std::optional<GameRef> found = findGame(db, team, dateText, tag);
    if (!found)
        return std::nullopt;
    // A game stored without a date (an older file holds some) is printed all
    // the same, its date and time left empty.
    const QDateTime when = data::parseGameDateText(found->dateText).value_or(QDateTime());
    return print::GameHeader{found->id, when, found->location, found->opponent, found->homeVisitor};
}

} // namespace games
