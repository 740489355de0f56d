#pragma once

#include "stats/stats_messages.h"

// What the "Batting Stats" page says to the user, besides the texts of
// stats/stats_messages.h.
namespace stats::msg {

// "Load" has its own spelling.
inline QString noConnectionLoad() { return QStringLiteral("Could not connect to Baseball File"); }
inline QString selectGameAndPlayer() { return QStringLiteral("Please select a Game and Player"); }

// A save that stored nothing keeps the typed line and the chosen player.
inline QString lineNotFound()
{
    return QStringLiteral("The batting line was not saved: the Player has no line in this Game. "
                          "Choose the Game again to list its Players.");
}
inline QString saveFailed() { return QStringLiteral("Could not save the batting line to Baseball file"); }
inline QString battingReadFailed()
{
    return QStringLiteral("Could not read the batting stats from Baseball file");
}

} // namespace stats::msg
