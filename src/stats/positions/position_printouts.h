#pragma once

#include "print/game_header.h"
#include "stats/positions/position_stats_model.h"

#include <QString>

#include <optional>

namespace data {
class Database;
}
namespace print {
class PageCanvas;
}

namespace stats {

// The printed position statistics of the season or of one game.
struct PositionPrintout {
    QString title;                         // the team name the title begins with
    std::optional<print::GameHeader> game; // the game of a single-game page
    PositionTable table;
};

// The season page of `team`: titled with `team`, every player of the team
// over all his Position rows. nullopt when the database failed. Expects `db`
// connected.
std::optional<PositionPrintout> readSeasonPositionPrintout(data::Database& db, const QString& team);

// The page of one game of `team` (its header from games::gameHeader): titled
// with the TeamName of the team's MainSetup row, the game's attendees over
// their Position rows of that game. nullopt when the database failed.
std::optional<PositionPrintout> readGamePositionPrintout(data::Database& db, const QString& team,
                                                         const print::GameHeader& game);

// Draws the printout: the title (team + " Position Stats", Helvetica 30, bold,
// underlined) at (35, 50), the game header for a single game, and the ruled
// table of 8-point rows:
//   "Player Name" at x 35, "Games" at 125, "#Ings" at 155, position i at
//   182 + 20i, bold, on baseline 150; row r at baseline 175 + 20r with the
//   name at 35, the games at 130, the innings played at 156 and position i's
//   count at 184 + 20i; rules at y 135, 155 and 160 + 20j, and at x 30, 120,
//   150 and 180 + 20i up to the right edge 180 + 20N.
// Every text keeps to its column, up to the rule right of it, and between the
// rules above and below its row (print::drawInColumn). A grid wider than the
// printable area (nineteen positions reach x 560) is drawn scaled to fit it
// (PageCanvas::fitWidth). Rows that do not fit continue on further pages
// under the same title, game header and headings. Returns the number of pages
// drawn.
int drawPositionStats(print::PageCanvas& page, const PositionPrintout& printout);

} // namespace stats
