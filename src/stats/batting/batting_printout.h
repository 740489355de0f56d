#pragma once

#include "print/game_header.h"
#include "stats/batting/batting_stats_model.h"

#include <optional>

namespace print {
class PageCanvas;
}

namespace stats {

// The printed batting statistics: the table's rows under the title
// team + " Batting Stats", for one game (with its header) or the season.
struct BattingPrintout {
    QString team;
    std::optional<print::GameHeader> game; // none: the season page
    QList<BattingRow> rows;
};

// Layout, in points (y is a baseline):
//   title at (35, 50), Helvetica 30 bold underlined;
//   one game: the five game lines at 80..120 (15 bold), headings at H = 150;
//   season: headings at H = 110;
//   a rule from x 30 to 542 at H - 15 and one at H + 5; the 22 headings in
//   8 bold at their columns' x; row k in 8 plain at H + 25 + 20k (an empty
//   cell draws nothing);
//   the grid: 23 verticals at x 30, 110 and 142 + 20j (j = 0..20) from
//   H - 15 down to the last row band's foot, and a line at the top of the
//   first row's band and at the foot of every row's band.
// Every text keeps to its column, up to the grid line right of it, and to the
// band between the rules above and below it (print::drawInColumn). The grid
// is wider than a 540-point printable width: the printout is drawn scaled to
// fit (PageCanvas::fitWidth). Rows that do not fit continue on further pages
// under the same title, game lines and headings. Returns the number of pages
// drawn.
int drawBattingPrintout(print::PageCanvas& page, const BattingPrintout& printout);

} // namespace stats
