#pragma once

#include "data/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace data { class Database; }

namespace games {

// "Win", "Loss" or "Tie" for our score against theirs.
QString winLoss(int ours, int theirs);

// A score as typed: a whole number of runs (blanks around it allowed, leading
// zeros read as the number); nullopt for anything else, "" included.
std::optional<int> parseScore(const QString& text);

// Stores the score of game `gameId` of `team` and its outcome, in its Results
// row. A game whose Results row is missing gets one. notFound when `team` has
// no game `gameId`.
data::Result saveResult(data::Database& db, const QString& team, qint64 gameId, int ours,
                        int theirs);

// One line of the season's results, in the order the games were added.
struct ScoreRow {
    qint64 gameId = 0;
    QString dateText;     // GameDate as stored
    QString opponent;
    QString ourScore;     // "" while no score is saved
    QString theirScore;
    QString winLoss;
};

// The results of every game of `team`. A results row whose game is gone is
// left out.
std::optional<QList<ScoreRow>> loadResults(data::Database& db, const QString& team);

} // namespace games
