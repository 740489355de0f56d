#include "print/game_header.h"

#include "data/game_date.h"
#include "print/page_canvas.h"
#include "print/text_room.h"

namespace print {

namespace {

// The header's lines, placed from the title's origin.
constexpr double kHeaderSize = 15;
constexpr double kRightField = 200; // x offset of the second field of a line
constexpr double kFirstLine = 30;   // y offsets of the three lines
constexpr double kSecondLine = 50;
constexpr double kThirdLine = 70;

// The lines are not ruled: each has the step of a ruled row, from 15 points
// above its baseline to 5 below, as its band.
CellBand lineBand(double baseline) { return {baseline - 15, baseline + 5}; }

} // namespace

void DrawGameHeader(PageCanvas& page, const GameHeader& header, double x, double y)
{
    page.setTextSize(kHeaderSize);
    page.setUnderline(false);
    // A left field's room ends short of the field beside it; the others reach
    // the page's edge.
    const double leftFieldEnd = x + kRightField - FieldGap;
    const double pageEdge = page.pageWidth();
    const auto field = [&](const QString& text, double fieldX, double baseline, double right) {
        drawInRoom(page, text, fieldX, baseline, right, lineBand(baseline));
    };
    field(QStringLiteral("Game Date: ") + data::shortDate(header.date.date()), x, y + kFirstLine,
          leftFieldEnd);
    field(QStringLiteral("Game Time: ") + data::shortTime(header.date.time()), x + kRightField,
          y + kFirstLine, pageEdge);
    field(QStringLiteral("Location: ") + header.location, x, y + kSecondLine, leftFieldEnd);
    field(QStringLiteral("Opponent: ") + header.opponent, x + kRightField, y + kSecondLine, pageEdge);
    field(QStringLiteral("Home/Visitor: ") + header.homeVisitor, x, y + kThirdLine, pageEdge);
}

} // namespace print
