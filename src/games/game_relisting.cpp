/*
 * Decides, after the games are listed anew, whether a game is still listed unchanged: each check
 * finds the game by rowid, then compares the whole GameRef.
 */
#include "games/game_relisting.h"

#include <algorithm>

namespace games {

namespace {

// The index of the game with rowid `id` in `games`, -1 when none has it.
qsizetype indexOfGame(const QList<GameRef>& games, qint64 id)
{
    const auto it = std::find_if(games.cbegin(), games.cend(), [id](const GameRef& g) { return g.id == id; });
    return it == games.cend() ? -1 : it - games.cbegin();
}

} // namespace

bool stillListed(const QList<GameRef>& after, const GameRef& game)
{
    const qsizetype i = indexOfGame(after, game.id);
    // A rowid that is found but has any field changed counts as not listed.
    return i >= 0 && after.at(i) == game;
}

int keptGameChoice(const QList<GameRef>& before, const QList<GameRef>& after, const QVariant& chosen,
                   const GameRef* loaded)
{
    if (!chosen.isValid() || chosen.isNull())
        return -1;
    bool ok = false;
    const qint64 id = chosen.toLongLong(&ok);
    // A tag that is not a number, or a rowid of 0 or less, is treated as no choice.
    if (!ok || id <= 0)
        return -1;
    // The page's loaded copy is compared when its rowid matches; otherwise the row the popup took
    // from the earlier listing is.
    const GameRef* shown = loaded && loaded->id == id ? loaded : nullptr;
    if (!shown) {
        const qsizetype listed = indexOfGame(before, id);
        if (listed < 0)
            return -1;
        shown = &before.at(listed);
    }
    const qsizetype now = indexOfGame(after, id);
    return now >= 0 && after.at(now) == *shown ? int(now) : -1;
}

} // namespace games
