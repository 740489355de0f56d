#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace data {
class Database;
}

namespace print {

class PageCanvas;

// The five lines that name one game under the title of a single-game printout.
struct GameHeader {
    qint64 gameId = 0; // the game's Games rowid
    QDateTime date;    // as the popup text names it, not read from the row
    QString location;  // "" when NULL
    QString opponent;
    QString homeVisitor; // "Home" or "Visitor" as stored
};

// Finds the game a game-date popup item stands for, within `team` (by the
// item's rowid `tag` when it carries one, otherwise the first game stored at
// that date text). nullopt when the text is no game date, no game of `team`
// matches, or the database failed: the caller then prints nothing. Expects
// `db` connected.
std::optional<GameHeader> readGameHeader(data::Database& db, const QString& team, const QString& dateText,
                                         const QVariant& tag = {});

// Draws the header under a title drawn at (x, y) (every printout uses 35, 50):
//   "Game Date: " date at (x, y+30)     "Game Time: " time at (x+200, y+30)
//   "Location: " at (x, y+50)           "Opponent: " at (x+200, y+50)
//   "Home/Visitor: " at (x, y+70)
// in 15 point type, underline off, bold as the title left it. Leaves the page
// at 15 points, underline off. The body below begins at y+100. A left field
// has the room up to the field beside it (less FieldGap), the others the
// page's width (drawInRoom).
void DrawGameHeader(PageCanvas& page, const GameHeader& header, double x = 35, double y = 50);

inline constexpr double GameHeaderBodyTop = 150; // first body baseline under title and header

} // namespace print
