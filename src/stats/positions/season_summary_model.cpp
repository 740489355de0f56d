#include "stats/positions/season_summary_model.h"

#include "data/database.h"
#include "stats/batting/batting_line.h"
#include "stats/positions/position_stats_model.h"

#include "data/position_codes.h" // the bench code

namespace stats {

namespace {

// The counts of the batting average: H = 1B+2B+3B+HR, AB = H+SO+OUT.
constexpr BattingCount kAverageCounts[] = {Out, OneB, TwoB, ThreeB, HR, SO};

// Each player of the team with the season sums of those counts (NULL when
// he has no line, or none was ever entered). The team's lines are summed per
// player first (one pass over the table, which has no index), then joined to
// the roster, so that a player without a line still gets his row.
const QString& battingAverageStatement()
{
    static const QString sql = [] {
        QString outer = QStringLiteral("select p.rowid as Playerid, p.PlayerName as PlayerName,"
                                       " coalesce(s.Games, 0) as Games");
        QString inner = QStringLiteral("select Playerid, count(*) as Games");
        for (BattingCount c : kAverageCounts) {
            const QString& column = battingCountColumns()[c];
            outer += QStringLiteral(", s.%1 as %1").arg(column);
            inner += QStringLiteral(", sum(%1) as %1").arg(column);
        }
        inner += QStringLiteral(
            " from BattingStats where Playerid in (select rowid from Player where TeamName = ?)"
            " group by Playerid");
        return outer + QStringLiteral(" from Player p left join (") + inner
            + QStringLiteral(") s on s.Playerid = p.rowid where p.TeamName = ? order by p.rowid");
    }();
    return sql;
}

} // namespace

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

std::optional<QList<SummaryLine>> readBattingAverages(data::Database& db, const QString& team)
{
    const auto rows = db.select(battingAverageStatement(), {team, team});
    if (!rows)
        return std::nullopt;
    QList<SummaryLine> lines;
    lines.reserve(rows->size());
    for (const data::Row& row : *rows) {
        std::array<QString, kBattingCounts> counts;
        for (BattingCount c : kAverageCounts)
            counts[c] = row.text(battingCountColumns()[c]);
        const BattingLine line = battingLine(row.text(QStringLiteral("Games")), counts);
        lines.append({row.integer(QStringLiteral("Playerid")), row.text(QStringLiteral("PlayerName")),
                      formatRate(line.ba)});
    }
    return lines;
}

std::optional<QList<SummaryLine>> readInningsPlayed(data::Database& db, const QString& team)
{
    auto setup = readPositionSetup(db, team);
    if (!setup)
        return std::nullopt;
    // One grouped statement counts each player's innings 0 .. innings-1 of
    // all his Position rows whose text is neither blank (or NULL) nor the
    // bench code "Out", the last of the fixed codes. A stored value is
    // compared as text, as the position table reads it. Column names are
    // built only from an innings count held to 0..9.
    const int innings = qBound(0, setup->innings, kMaxInnings);
    const QVariant bench = QString::fromLatin1(data::kPositionCodes.back().code);
    QStringList played;
    QVariantList values;
    for (int k = 0; k < innings; ++k) {
        played << QStringLiteral("(coalesce(cast(INGtxt%1 as text), '') not in ('', ?))").arg(k);
        values << bench;
    }
    values << team << team;
    const QString sql =
        QStringLiteral(
            "select p.rowid as Playerid, p.PlayerName as PlayerName, coalesce(s.Innings, 0) as Innings"
            " from Player p left join (select Playerid, sum(%1) as Innings from Position"
            " where Playerid in (select rowid from Player where TeamName = ?) group by Playerid) s"
            " on s.Playerid = p.rowid where p.TeamName = ? order by p.rowid")
            .arg(played.isEmpty() ? QStringLiteral("0") : played.join(QStringLiteral(" + ")));
    const auto rows = db.select(sql, values);
    if (!rows)
        return std::nullopt;
    QList<SummaryLine> lines;
    lines.reserve(rows->size());
    for (const data::Row& row : *rows)
        lines.append({row.integer(QStringLiteral("Playerid")), row.text(QStringLiteral("PlayerName")),
                      QString::number(row.integer(QStringLiteral("Innings")))});
    return lines;
}

std::optional<QList<SummaryLine>> readSeasonSummary(data::Database& db, const QString& team,
                                                    SummaryReport report)
{
    return report == SummaryReport::BattingAverage ? readBattingAverages(db, team)
                                                   : readInningsPlayed(db, team);
}

} // namespace stats
