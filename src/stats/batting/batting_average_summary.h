#pragma once

#include "stats/season_summary_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace data {
class Database;
}

namespace stats {

// The "Batting Order" report of the season summary: every Player row of
// `team`, in table order, with his season batting average, the "BA" of his
// season line in the batting statistics table (the same read, summing only
// the counts the average needs), shown "#.000". nullopt when the database failed. Expects `db`
// connected.
std::optional<QList<SummaryLine>> readBattingAverages(data::Database& db, const QString& team);

} // namespace stats
