#pragma once

#include <QString>

// What the statistics pages say alike. The batting and position statistics
// add their own texts in stats/batting/batting_messages.h and
// stats/positions/position_messages.h; all three share the namespace
// stats::msg, so each name is defined in one of them only.
namespace stats::msg {

inline QString noConnection() { return QStringLiteral("Could not connect to Baseball file"); }
inline QString selectDateToView() { return QStringLiteral("Please select a Date to view"); }
inline QString selectDateToPrint() { return QStringLiteral("Please select a Date to Print"); }

} // namespace stats::msg
