#include "stats/batting/batting_printout.h"

#include "print/page_canvas.h"
#include "print/print_title.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

constexpr double kLeft = print::LeftMargin - 5;    // 30: left border of rules and grid
constexpr double kRight = print::LeftMargin + 507; // 542: right border
constexpr double kSeasonHeadings = 110;
constexpr double kGameHeadings = print::GameHeaderBodyTop; // 150
constexpr double kBodySize = 8;

double headingBaseline(bool singleGame) { return singleGame ? kGameHeadings : kSeasonHeadings; }

// The x of the grid's vertical line number `line` (0..22).
double verticalX(int line)
{
    if (line == 0)
        return kLeft;
    if (line == 1)
        return print::LeftMargin + 75;
    return 142 + print::RowStep * (line - 2);
}

} // namespace

double battingPrintColumnX(int column)
{
    if (column <= PlayerNameColumn)
        return print::LeftMargin;
    if (column == GamesColumn)
        return print::LeftMargin + 80;
    return 145 + print::RowStep * (column - 2);
}

int battingPrintRowsPerPage(double pageHeight, bool singleGame)
{
    // The foot of row k's band, first row's baseline + 20k + 5, stays on the page.
    const double firstRow = headingBaseline(singleGame) + 25;
    const int fit = static_cast<int>(std::floor((pageHeight - firstRow - 5) / print::RowStep)) + 1;
    return std::max(1, fit);
}

int drawBattingPrintout(print::PageCanvas& page, const BattingPrintout& printout)
{
    const bool singleGame = printout.game.has_value();
    const double h = headingBaseline(singleGame);
    const double firstRow = h + 25;
    const int perPage = battingPrintRowsPerPage(page.pageHeight(), singleGame);
    const int total = static_cast<int>(printout.rows.size());
    const QStringList& headings = battingTableHeadings();

    int pages = 0;
    int first = 0;
    do {
        if (pages > 0)
            page.nextPage();
        ++pages;

        print::DrawPrintTitle(page, printout.team, QStringLiteral(" Batting Stats"),
                              singleGame ? 15 : kBodySize);
        if (singleGame)
            print::DrawGameHeader(page, *printout.game);
        page.setTextSize(kBodySize);
        page.setUnderline(false);

        // The table head.
        page.drawLine(kLeft, h - 15, kRight, h - 15);
        page.setBold(true);
        for (int c = 0; c < headings.size(); ++c)
            page.drawString(headings.at(c), battingPrintColumnX(c), h);
        page.setBold(false);
        page.drawLine(kLeft, h + 5, kRight, h + 5);

        // The rows of this page.
        const int count = std::min(perPage, total - first);
        for (int k = 0; k < count; ++k) {
            const QStringList cells = printout.rows.at(first + k).cells();
            const double baseline = firstRow + print::RowStep * k;
            for (int c = 0; c < cells.size() && c < kBattingTableColumns; ++c)
                if (!cells.at(c).isEmpty()) // a count never submitted draws nothing
                    page.drawString(cells.at(c), battingPrintColumnX(c), baseline);
        }

        // The grid: verticals left to right, then the row lines top to bottom.
        const double bottom = firstRow + print::RowStep * count - 15;
        for (int line = 0; line <= kBattingTableColumns; ++line)
            page.drawLine(verticalX(line), h - 15, verticalX(line), bottom);
        for (int j = 0; j <= count; ++j) {
            const double y = firstRow - 15 + print::RowStep * j;
            page.drawLine(kLeft, y, kRight, y);
        }
        first += count;
    } while (first < total);
    return pages;
}

} // namespace stats
