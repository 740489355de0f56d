#pragma once

#include "print/game_header.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace data {
class Database;
}
namespace print {
class PageCanvas;
}

// The two printouts of one game's lineup: the batting order (one box, or one
// box per inning, four to a page) and the fielding chart (players by
// innings). Both print what is stored, never what a page shows unsaved, under
// the title and the game header.
namespace lineup {

// One box of the batting order printout: its heading and its players from
// top to bottom ("#7 Ann", or "Ann" when he has no number).
struct BattingOrderBox {
    QString heading;
    QStringList lines;
};

struct BattingOrderPrintout {
    QString team; // the title: team + " Batting Order"
    print::GameHeader game;
    QList<BattingOrderBox> boxes;
};

// Reads the batting order of `game` as the printout shows it: one box
// "Batting Order" in the order of BO0, or, `perInning`, one box "Inning k"
// per inning of the team (NumInnings) in the order of its column. Players
// without a stored place come after the others. Two queries at most;
// nullopt when one failed. Expects `db` connected.
std::optional<BattingOrderPrintout> readBattingOrderPrintout(data::Database& db, const QString& team,
                                                             const print::GameHeader& game, bool perInning);

// Draws the printout: title at (35, 50), game header, then the boxes, each
// 130 points wide with its heading at (X, Y0), names 20 points apart from
// Y0 + 25, ruled above the heading, under it twice, between the names and
// round the sides. Boxes 1..4 stand at X 35, 170, 305, 440 with Y0 150 on the
// first page; every further four boxes begin a new page at Y0 40. A page
// ends only when something follows. Names that do not fit on a page continue
// on the next one in the same boxes under the same headings. Four boxes
// reach x 565, past a 540-point printable width: the printout is then drawn
// scaled to fit (PageCanvas::fitWidth). Returns the number of pages drawn.
int drawBattingOrder(print::PageCanvas& page, const BattingOrderPrintout& printout);

// One row of the fielding chart: a playing player and his code in each inning.
struct FieldingChartRow {
    QString name;      // "" when his Player row is gone
    QStringList codes; // one per inning of the chart, "" where none is stored
};

struct FieldingChart {
    QString team; // the title: team + " Game Positions"
    print::GameHeader game;
    int innings = 0;              // NumInnings of the team, 0..9
    QList<FieldingChartRow> rows; // every attendance row, in table order
};

// Reads the chart of `game`: the team's innings, then the game's listings in
// attendance order with the codes of their own Position rows, as the
// Positions page pairs them (readPlayerPositions). Three queries; nullopt
// when one failed. Expects `db` connected.
std::optional<FieldingChart> readFieldingChart(data::Database& db, const QString& team,
                                               const print::GameHeader& game);

// Draws the chart: title, game header, then a grid from x 30 to 130 + 40 n
// (n innings): headings "Player Name" at (35, 150) and "Ing1".."Ing<n>" 40
// points apart from x 135, rules at 135 and 155; player r's name at
// (35, 175 + 20 r) and his codes under the inning headings; a rule 15 points
// above every row and 5 under the last; column rules at 30 and 130 + 40 j.
// Rows that do not fit on a page continue on the next page under the same
// title, header and headings. Returns the number of pages drawn.
int drawFieldingChart(print::PageCanvas& page, const FieldingChart& chart);

} // namespace lineup
