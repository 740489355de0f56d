#pragma once

#include "stats/stats_messages.h"

#include <QStringList>

// What the "Batting Stats" page says to the user, besides the texts of
// stats/stats_messages.h.
namespace stats::msg {

// "Load" has its own spelling.
inline QString noConnectionLoad() { return QStringLiteral("Could not connect to Baseball File"); }
inline QString selectGameAndPlayer() { return QStringLiteral("Please select a Game and Player"); }

// A save that stored nothing keeps the typed line and the chosen player.
// The player has no line in the game at all.
inline QString lineNotFound()
{
    return QStringLiteral("The batting line was not saved: the Player has no line in this Game. "
                          "Choose the Game again to list its Players.");
}
// The chosen line's row is gone (another program deleted it, perhaps writing
// the player's line anew, or took his listing out), while the player still
// has a line in the game.
inline QString lineGone()
{
    return QStringLiteral("The batting line was not saved: another program deleted this line of the Player. "
                          "Choose the Game again to list its lines as they are stored.");
}
// "Load" found no line for the entry chosen: its row is no longer the
// player's line of the game, or the game is no longer the one chosen.
inline QString lineGoneOnLoad()
{
    return QStringLiteral("This batting line is no longer stored: another program deleted it or changed the "
                          "Game. Choose the Game again to list its lines as they are stored.");
}
// "Load" found stored counts that their three-digit fields cannot show
// whole; `headings` are the counts' captions.
inline QString countsNotShown(const QStringList& headings)
{
    return QStringLiteral("These stored counts cannot be shown in their three-digit fields: %1. Their "
                          "fields are left empty; Submit keeps the stored counts unless you type new ones.")
        .arg(headings.join(QStringLiteral(", ")));
}
// "Submit" after "Load": another program changed the loaded line since; its
// row is still the entry's, so "Load" reads it as it is stored now.
inline QString lineChanged()
{
    return QStringLiteral("The batting line of this Player was changed by another program since it was "
                          "loaded. Load it again, or choose the Game again; nothing was saved.");
}
inline QString saveFailed() { return QStringLiteral("Could not save the batting line to Baseball file"); }
inline QString battingReadFailed()
{
    return QStringLiteral("Could not read the batting stats from Baseball file");
}

} // namespace stats::msg
