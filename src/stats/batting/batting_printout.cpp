#include "stats/batting/batting_printout.h"

#include "print/page_canvas.h"
#include "print/paged_rows.h"
#include "print/print_title.h"
#include "print/printout_titles.h"
#include "print/text_room.h"

namespace stats {

namespace {

constexpr double kLeft = print::LeftMargin - 5;      // 30: left border of rules and grid
constexpr double kRight = print::LeftMargin + 507;   // 542: right border
constexpr double kNameRule = print::LeftMargin + 75; // 110: right of the names
constexpr double kGamesX = print::LeftMargin + 80;   // 115
constexpr double kFirstCountX = 145;                 // "AB"; the counts stand 20 apart
constexpr double kCountStep = 20;
constexpr double kRuleBeforeCount = 3; // a count's rule stands this far left of it
constexpr double kSeasonHeadings = 110;
constexpr double kGameHeadings = print::GameHeaderBodyTop; // 150
constexpr double kBodySize = 8;
constexpr double kGameTitleSize = 15; // the size the title leaves for the game lines

// The table's rows, under headings at the game lines' foot or under the title.
print::TableRows tableRows(bool singleGame) { return {singleGame ? kGameHeadings : kSeasonHeadings}; }

// The x of the grid's vertical line number `line` (0..22).
double verticalX(int line)
{
    if (line == 0)
        return kLeft;
    if (line == 1)
        return kNameRule;
    return kFirstCountX - kRuleBeforeCount + kCountStep * (line - 2);
}

// The x of a column of the printout (0 "Player Name" .. 21 "OPS").
double columnX(int column)
{
    if (column <= PlayerNameColumn)
        return print::LeftMargin;
    if (column == GamesColumn)
        return kGamesX;
    return kFirstCountX + kCountStep * (column - 2);
}

} // namespace

int drawBattingPrintout(print::PageCanvas& page, const BattingPrintout& printout)
{
    const bool singleGame = printout.game.has_value();
    const print::TableRows table = tableRows(singleGame);
    const double h = table.heading;
    const double top = table.topRule();
    const QStringList& headings = battingTableHeadings();
    // A column's room ends at the grid line right of it; a cell lies between
    // the rules above and below its row.
    const auto drawCell = [&](const QString& text, int c, double baseline, const print::CellBand& band) {
        print::drawInColumn(page, text, columnX(c), baseline, verticalX(c + 1), band);
    };

    // The grid is wider than a 540-point printable width.
    page.fitWidth(kRight);
    return print::drawPaged(page, static_cast<int>(printout.rows.size()), table.paged(),
                            [&](const print::PageRows& rows) {
                                print::DrawPrintTitle(page, printout.team, print::titles::BattingStats,
                                                      singleGame ? kGameTitleSize : kBodySize);
                                if (singleGame)
                                    print::DrawGameHeader(page, *printout.game);
                                page.setTextSize(kBodySize);
                                page.setUnderline(false);

                                // The table head.
                                page.drawLine(kLeft, top, kRight, top);
                                page.setBold(true);
                                for (int c = 0; c < headings.size(); ++c)
                                    drawCell(headings.at(c), c, h, table.headBand());
                                page.setBold(false);
                                page.drawLine(kLeft, table.headingRule(), kRight, table.headingRule());

                                // The rows of this page.
                                for (int k = 0; k < rows.count; ++k) {
                                    const QStringList cells = printout.rows.at(rows.first + k).cells();
                                    for (int c = 0; c < cells.size() && c < kBattingTableColumns; ++c)
                                        if (!cells.at(c).isEmpty()) // a count never submitted draws nothing
                                            drawCell(cells.at(c), c, table.rowBaseline(k), table.rowBand(k));
                                }

                                // The grid: verticals left to right, then the row lines top to bottom.
                                const double bottom = table.rowRule(rows.count);
                                for (int line = 0; line <= kBattingTableColumns; ++line)
                                    page.drawLine(verticalX(line), top, verticalX(line), bottom);
                                print::drawRowRules(page, table, kLeft, kRight, rows.count);
                            });
}

} // namespace stats
