#include "print/game_header.h"

#include "data/database.h"
#include "data/game_date.h"
#include "games/games_model.h"
#include "print/page_canvas.h"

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

void DrawGameHeader(PageCanvas& page, const GameHeader& header, double x, double y)
{
    page.setTextSize(15);
    page.setUnderline(false);
    page.drawString(QStringLiteral("Game Date: ") + data::shortDate(header.date.date()), x, y + 30);
    page.drawString(QStringLiteral("Game Time: ") + data::shortTime(header.date.time()), x + 200, y + 30);
    page.drawString(QStringLiteral("Location: ") + header.location, x, y + 50);
    page.drawString(QStringLiteral("Opponent: ") + header.opponent, x + 200, y + 50);
    page.drawString(QStringLiteral("Home/Visitor: ") + header.homeVisitor, x, y + 70);
}

} // namespace print
