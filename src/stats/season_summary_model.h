#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {
class Database;
}

// The season summary: one figure per player of a team over all his games.
namespace stats {

// The two reports of the summary window's popup.
enum class SummaryReport {
    BattingAverage, // "Batting Order": the season batting average
    InningsPlayed,  // "Innings Played": innings at any position but "Out"
};

// The popup's items, in order.
const QStringList& summaryReportItems();
// "Batting Order" gives the batting averages; any other text the innings played.
SummaryReport summaryReportFor(const QString& popupText);

// The summary list (StatsDrawerListBox): the name, then the report's figure.
enum SummaryColumn {
    SummaryNameColumn = 0,
    SummaryValueColumn = 1,
};
// "Player Name", then "BA" or "Ings Played".
QStringList summaryHeadings(SummaryReport report);
// Whether a column sorts by its numbers (the figure, not the name).
bool summaryColumnSortsByValue(int column);

// One row of the list.
struct SummaryLine {
    qint64 playerId = 0;
    QString name;
    QString value; // ".375", "1.000"; or a whole number of innings
};

// The batting averages are read by stats::readBattingAverages
// (stats/batting/batting_average_summary.h).

// Every Player row of `team`, in table order, with the innings he played over
// all his Position rows (innings 1 .. NumInnings of the team; neither "Out"
// nor blank), whatever positions the team uses.
std::optional<QList<SummaryLine>> readInningsPlayed(data::Database& db, const QString& team);

// The chosen report.
std::optional<QList<SummaryLine>> readSeasonSummary(data::Database& db, const QString& team,
                                                    SummaryReport report);

} // namespace stats
