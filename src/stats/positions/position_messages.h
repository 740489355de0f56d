#pragma once

#include <QString>

// What the position statistics and the season summary say to the user.
namespace stats::msg {

inline QString noConnection() { return QStringLiteral("Could not connect to Baseball file"); }
inline QString selectDateToView() { return QStringLiteral("Please select a Date to view"); }
inline QString selectDateToPrint() { return QStringLiteral("Please select a Date to Print"); }
// A statement failed: the list keeps what it showed, nothing is printed.
inline QString readFailed() { return QStringLiteral("Could not read the statistics from Baseball file"); }

} // namespace stats::msg
