#pragma once

#include <QString>

namespace data {

// A team or player name is one line of text: it may not hold a line break
// (line feed, carriage return or any other line or paragraph separator).
bool holdsLineBreak(const QString& name);

// What the user is told when a typed name holds a line break.
QString nameLineBreakMessage();

} // namespace data
