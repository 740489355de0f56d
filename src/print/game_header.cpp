#include "print/game_header.h"

#include "data/game_date.h"
#include "print/page_canvas.h"

namespace print {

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
