#include "stats/positions/season_summary_model.h"

#include "data/database.h"
#include "stats/batting/batting_average_summary.h"
#include "stats/positions/position_stats_model.h"

namespace stats {

const QStringList& summaryReportItems()
{
    static const QStringList items{QStringLiteral("Batting Order"), QStringLiteral("Innings Played")};
    return items;
}

SummaryReport summaryReportFor(const QString& popupText)
{
    return popupText == summaryReportItems().first() ? SummaryReport::BattingAverage
                                                     : SummaryReport::InningsPlayed;
}

QStringList summaryHeadings(SummaryReport report)
{
    return {QStringLiteral("Player Name"),
            report == SummaryReport::BattingAverage ? QStringLiteral("BA") : QStringLiteral("Ings Played")};
}

bool summaryColumnSortsByValue(int column) { return column != SummaryNameColumn; }

std::optional<QList<SummaryLine>> readInningsPlayed(data::Database& db, const QString& team)
{
    auto setup = readPositionSetup(db, team);
    if (!setup)
        return std::nullopt;
    // Innings played do not depend on the positions in use: count none.
    setup->positions.clear();
    const auto season = readSeasonPositionLines(db, team, *setup);
    if (!season)
        return std::nullopt;
    QList<SummaryLine> lines;
    lines.reserve(season->size());
    for (const PositionLine& p : *season)
        lines.append({p.playerId, p.name, QString::number(p.counts.inningsPlayed)});
    return lines;
}

std::optional<QList<SummaryLine>> readSeasonSummary(data::Database& db, const QString& team,
                                                    SummaryReport report)
{
    return report == SummaryReport::BattingAverage ? readBattingAverages(db, team)
                                                   : readInningsPlayed(db, team);
}

} // namespace stats
