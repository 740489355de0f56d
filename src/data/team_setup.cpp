/*
 * Reads a team's setup: the inning count, clamped to the program's range, the stored team name,
 * and the position codes marked in use. Each reader returns nullopt when its query fails.
 */
#include "data/team_setup.h"

#include "data/database.h"
#include "data/numeric_text.h"

#include <cmath>

namespace data {

int numInnings(const QString& storedText)
{
    const double n = val(storedText);
    // Zero, negative values and text with no leading number all give 0.
    if (!(n > 0))
        return 0;
    // Values at or above kInnings clamp to it, and others drop their fraction, so "6.7" gives 6.
    return n >= kInnings ? kInnings : static_cast<int>(std::floor(n));
}

std::optional<int> readNumInnings(Database& db, const QString& team)
{
    // If the team has several rows, the one with the lowest rowid is read.
    const std::optional<Rows> rows = db.select(
        QStringLiteral("select NumInnings from MainSetup where TeamName = ? order by rowid limit 1"), {team});
    if (!rows)
        return std::nullopt;
    // A team with no row gives 0 innings, not nullopt.
    return rows->isEmpty() ? 0 : numInnings(rows->first().text(QStringLiteral("NumInnings")));
}

std::optional<QString> readTeamName(Database& db, const QString& team)
{
    const std::optional<Rows> rows = db.select(
        QStringLiteral("select TeamName from MainSetup where TeamName = ? order by rowid limit 1"), {team});
    if (!rows)
        return std::nullopt;
    return rows->isEmpty() ? QString() : rows->first().text(QStringLiteral("TeamName"));
}

std::optional<QStringList> readPositionsInUse(Database& db, const QString& team)
{
    // BeingUsed must equal the text "TRUE" exactly, and the codes come back in rowid order.
    const std::optional<Rows> rows = db.select(
        QStringLiteral("select AllPosition from PositionSelected where BeingUsed = ? and TeamName = ?"
                       " order by rowid"),
        {QStringLiteral("TRUE"), team});
    if (!rows)
        return std::nullopt;
    QStringList codes;
    codes.reserve(rows->size());
    for (const Row& row : *rows)
        codes << row.text(QStringLiteral("AllPosition"));
    return codes;
}

} // namespace data
