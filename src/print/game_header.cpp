#include "print/game_header.h"

#include "data/database.h"
#include "data/game_date.h"
#include "games/games_model.h"
#include "print/page_canvas.h"
#include "print/text_room.h"

namespace print {

std::optional<GameHeader> readGameHeader(data::Database& db, const QString& team, const QString& dateText,
                                         const QVariant& tag)
{
    const std::optional<QDateTime> when = data::parseGameDateText(dateText);
    if (!when)
        return std::nullopt;
    const std::optional<qint64> id = games::FindGameId(db, team, dateText, tag);
    if (!id)
        return std::nullopt;
    const std::optional<data::Row> row = db.selectOne(
        QStringLiteral("select Location, Opponent, HomeVisitor from Games where rowid = ?"), {*id});
    if (!row)
        return std::nullopt;
    return GameHeader{*id, *when, row->text(QStringLiteral("Location")),
                      row->text(QStringLiteral("Opponent")), row->text(QStringLiteral("HomeVisitor"))};
}

namespace {

// The header's lines, placed from the title's origin.
constexpr double kHeaderSize = 15;
constexpr double kRightField = 200; // x offset of the second field of a line
constexpr double kFirstLine = 30;   // y offsets of the three lines
constexpr double kSecondLine = 50;
constexpr double kThirdLine = 70;

} // namespace

void DrawGameHeader(PageCanvas& page, const GameHeader& header, double x, double y)
{
    page.setTextSize(kHeaderSize);
    page.setUnderline(false);
    // A left field's room ends short of the field beside it; the others reach
    // the page's edge.
    const double leftFieldEnd = x + kRightField - FieldGap;
    drawInRoom(page, QStringLiteral("Game Date: ") + data::shortDate(header.date.date()), x, y + kFirstLine,
               leftFieldEnd);
    drawToPageEdge(page, QStringLiteral("Game Time: ") + data::shortTime(header.date.time()), x + kRightField,
                   y + kFirstLine);
    drawInRoom(page, QStringLiteral("Location: ") + header.location, x, y + kSecondLine, leftFieldEnd);
    drawToPageEdge(page, QStringLiteral("Opponent: ") + header.opponent, x + kRightField, y + kSecondLine);
    drawToPageEdge(page, QStringLiteral("Home/Visitor: ") + header.homeVisitor, x, y + kThirdLine);
}

} // namespace print
