#pragma once

#include <QString>

namespace bench {

// The shape of a generated database file: one large team beside many small
// ones. Every game of every team has its attendance, a batting order for
// each of the nine innings, a position for every playing player in every
// inning (all nineteen codes in use, "Out" for the players on the bench), a
// batting line for every playing player and a score.
struct SeasonShape {
    int games = 500;    // of the large team, at distinct dates over several seasons
    int players = 40;   // of the large team
    int attending = 20; // players of the large team in each game
    int smallTeams = 30;
    int smallGames = 12;   // per small team
    int smallPlayers = 12; // per small team; all of them play every game
};

// The large team's name.
QString largeTeam();

// Creates the database file `file` (its folder must exist) with the nine
// tables and the teams of `shape`, through the program's own create code
// (data::createSchema, app::createTeam) and, for the games and their rows,
// the program's insert statements in one transaction. Returns an empty text,
// or what failed.
QString makeSeasonFile(const QString& file, const SeasonShape& shape);

} // namespace bench
