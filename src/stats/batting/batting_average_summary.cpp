/*
 * Maps a team's season batting rows, read with only the counts the average needs, to summary lines
 * of player id, name and formatted BA; a failed read yields nullopt.
 */
#include "stats/batting/batting_average_summary.h"

#include "stats/batting/batting_stats_model.h"

namespace stats {

std::optional<QList<SummaryLine>> readBattingAverages(data::Database& db, const QString& team)
{
    const std::optional<QList<BattingRow>> season = readSeasonBatting(db, team, SeasonCounts::BattingAverage);
    if (!season)
        return std::nullopt;
    QList<SummaryLine> lines;
    lines.reserve(season->size());
    for (const BattingRow& row : *season)
        lines.append({row.playerId, row.name, formatRate(row.line.ba)});
    return lines;
}

} // namespace stats
