/*
 * Builds the row texts of the game-entry date and time popups with one counting helper, each list
 * zero-padded and in ascending order.
 */
#include "games/game_entry.h"

namespace games {

namespace {
QStringList numbers(int from, int to, int step, int width)
{
    QStringList out;
    for (int v = from; v <= to; v += step)
        out << QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
    return out;
}
} // namespace

QStringList monthRows() { return numbers(1, 12, 1, 2); }
QStringList dayRows() { return numbers(1, 31, 1, 2); }
QStringList hourRows() { return numbers(0, 23, 1, 2); }
QStringList minuteRows() { return numbers(0, 55, 5, 2); }
QStringList yearRows(int currentYear)
{
    return numbers(currentYear - kYearsBefore, currentYear + kYearsAfter, 1, 4);
}

} // namespace games
