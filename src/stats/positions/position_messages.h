#pragma once

#include "stats/stats_messages.h"

// What the position statistics and the season summary say to the user,
// besides the texts of stats/stats_messages.h.
namespace stats::msg {

// A statement failed: the list keeps what it showed, nothing is printed.
inline QString statisticsReadFailed()
{
    return QStringLiteral("Could not read the statistics from Baseball file");
}

} // namespace stats::msg
