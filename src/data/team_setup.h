#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace data {

class Database;

// What a team's set-up fixes for all its games, read one way by every page,
// printout and report.

// A game has at most nine innings: columns BO0..BO8, ING0..ING8 and
// INGtxt0..INGtxt8, one per inning.
inline constexpr int kInnings = 9;

// The innings per game that a stored NumInnings stands for: the whole number
// its text starts with, as a number typed into a text is read ("7", "7.9" and
// "7x" are 7; leading blanks are skipped), held to 0..9. No number (NULL,
// "", "x7") and negative numbers are 0; "12" is 9.
int numInnings(const QString& storedText);

// The innings per game of `team`: numInnings() of NumInnings of the team's
// first MainSetup row, 0 when it has none. nullopt when the query failed.
// Expects `db` connected.
std::optional<int> readNumInnings(Database& db, const QString& team);

// The TeamName of `team`'s first MainSetup row as stored, "" when the team has
// none (another copy of the program deleted it). nullopt when the query
// failed. Expects `db` connected.
std::optional<QString> readTeamName(Database& db, const QString& team);

// The team's positions in use: AllPosition of its PositionSelected rows whose
// BeingUsed is 'TRUE', in table order (codes repeat when two teams of one name
// left their rows). nullopt when the query failed. Expects `db` connected.
std::optional<QStringList> readPositionsInUse(Database& db, const QString& team);

} // namespace data
