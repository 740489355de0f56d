#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace data {
class Database;
}
namespace print {
class PageCanvas;
}

namespace games {

// One game of the printed season schedule.
struct ScheduleLine {
    QDateTime when; // invalid when the stored date does not read as one
    QString location;
    QString homeVisitor;
    QString opponent;
};

struct SeasonSchedule {
    QString teamName; // as the team's MainSetup row spells it ("" when missing)
    QList<ScheduleLine> games;
};

// One game of the printed season results; the scores and the outcome stay
// empty until they are saved.
struct ResultLine {
    QDateTime when;
    QString opponent;
    QString ourScore;
    QString themScore;
    QString winLoss;
};

// The team's name and its games in date order (games at the same date and
// time in the order they were added). nullopt when the database failed.
std::optional<SeasonSchedule> readSeasonSchedule(data::Database& db, const QString& team);
// The team's games in date order, each with its results row.
std::optional<QList<ResultLine>> readSeasonResults(data::Database& db, const QString& team);

// The printouts themselves; each returns the number of pages drawn.
int drawSeasonSchedule(print::PageCanvas& page, const SeasonSchedule& schedule);
int drawSeasonResults(print::PageCanvas& page, const QString& team, const QList<ResultLine>& results);

} // namespace games
