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
    const std::optional<QDateTime> when = data::parseGameDateText(found->dateText);
    if (!when)
        return std::nullopt;
    return print::GameHeader{found->id, *when, found->location, found->opponent, found->homeVisitor};
}

} // namespace games
