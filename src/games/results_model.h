#pragma once

#include "data/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {
class Database;
}

namespace games {

// "Win", "Loss" or "Tie" for our score against theirs.
QString winLoss(int ours, int theirs);

// A score as typed: a whole number of runs (blanks around it allowed, leading
// zeros read as the number); nullopt for anything else, "" included.
std::optional<int> parseScore(const QString& text);

struct GameRef;

// Stores the score of `game` and its outcome, in its Results row, in one
// transaction. A game whose Results row is missing gets one. Refused, and
// nothing stored, when the team's MainSetup row no longer exists
// (data::teamGoneMessage()) or the game is no longer the one the page found
// (requireGame: gone, or its rowid now another game's).
data::Result saveResult(data::Database& db, const GameRef& game, int ours, int theirs);

// One line of the season's results, in the order the games were added.
struct ScoreRow {
    qint64 gameId = 0;
    QString dateText; // GameDate as stored
    QString opponent;
    QString ourScore; // "" while no score is saved
    QString theirScore;
    QString winLoss;
};

// The season results list "ResultsListBox" of the Game Results page: one row
// per game, its columns as below. "Date" sorts by the hidden sort key, the
// scores by their values.
namespace resultsList {
inline constexpr int kDate = 0;    // the short date of the user's locale
inline constexpr int kSortKey = 1; // hidden: the date and time as UTC seconds
inline constexpr int kOpponent = 2;
inline constexpr int kOurScore = 3;
inline constexpr int kTheirScore = 4;
inline constexpr int kWinLoss = 5;
inline constexpr int kColumnCount = 6;
} // namespace resultsList

// A game's row in the results list, columns as resultsList. A date that
// cannot be read shows as stored, sorting first.
QStringList resultsListRow(const ScoreRow& line);

// The results of every game of `team`. A results row whose game is gone is
// left out.
std::optional<QList<ScoreRow>> loadResults(data::Database& db, const QString& team);

} // namespace games
