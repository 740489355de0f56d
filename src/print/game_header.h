#pragma once

#include <QDateTime>
#include <QString>

namespace print {

class PageCanvas;

// The five lines that name one game under the title of a single-game printout.
// The subsystem that owns the games makes them (games::gameHeader); the
// printing layer only draws them.
struct GameHeader {
    qint64 gameId = 0; // the game's Games rowid
    QDateTime date;    // as the popup text names it, not read from the row
    QString location;  // "" when NULL
    QString opponent;
    QString homeVisitor; // "Home" or "Visitor" as stored
};

// Draws the header under a title drawn at (x, y) (every printout uses 35, 50):
//   "Game Date: " date at (x, y+30)     "Game Time: " time at (x+200, y+30)
//   "Location: " at (x, y+50)           "Opponent: " at (x+200, y+50)
//   "Home/Visitor: " at (x, y+70)
// in 15 point type, underline off, bold as the title left it. Leaves the page
// at 15 points, underline off. The body below begins at y+100. A left field
// has the room up to the field beside it (less FieldGap), the others the
// page's width; each line has the band of a 20-point row, from 15 points
// above its baseline to 5 below (drawInRoom).
void DrawGameHeader(PageCanvas& page, const GameHeader& header, double x = 35, double y = 50);

inline constexpr double GameHeaderBodyTop = 150; // first body baseline under title and header

} // namespace print
