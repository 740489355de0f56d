#include "stats/season_summary_model.h"

#include "data/database.h"
#include "data/position_codes.h"
#include "data/team_setup.h"
#include "games/listing_pairing.h"
#include "stats/batting/batting_average_summary.h"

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
    const std::optional<int> numInnings = data::readNumInnings(db, team);
    if (!numInnings)
        return std::nullopt;
    // One grouped statement counts each player's innings 0 .. innings-1 of
    // all his Position rows (those whose Playerid names him, %2, in any form
    // of his number) whose text is neither blank (or NULL) nor the bench
    // code "Out". A stored value is compared as text, as the position
    // table reads it. Column names are built only from an innings count held
    // to 0..9.
    const int innings = qBound(0, *numInnings, data::kInnings);
    const QVariant bench = QString::fromLatin1(data::kOut);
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
            " from Player p left join (select %2 as Player, sum(%1) as Innings from Position"
            " where %2 in (select rowid from Player where TeamName = ?) group by %2) s"
            " on s.Player = p.rowid where p.TeamName = ? order by p.rowid")
            .arg(played.isEmpty() ? QStringLiteral("0") : played.join(QStringLiteral(" + ")),
                 games::namedPlayerSql("Playerid"));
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
