#include "stats/positions/position_printouts.h"

#include "print/page_canvas.h"
#include "print/print_title.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

constexpr double kBodySize = 8;
const QString kTitleSuffix = QStringLiteral(" Position Stats");

// x of the rules left of the games and innings columns, and of the first
// position column.
constexpr double kGamesRule = 120;
constexpr double kInningsRule = 150;
constexpr double kPositionsLeft = 180;

double positionRule(int i) { return kPositionsLeft + PositionColumnStep * i; }

// The heading row, rows [first, first + count) of the table and its grid, on
// a page whose title (and game header) are drawn, in 8-point Helvetica.
void DrawPositionStatsTable(print::PageCanvas& page, const PositionTable& table, int first, int count)
{
    const QStringList& positions = table.setup.positions;
    const int n = static_cast<int>(positions.size());
    const double right = positionRule(n);

    page.drawLine(PositionTableLeft, PositionTableTop, right, PositionTableTop);
    page.setBold(true);
    page.drawString(QStringLiteral("Player Name"), 35, PositionHeadingBaseline);
    page.drawString(QStringLiteral("Games"), 125, PositionHeadingBaseline);
    page.drawString(QStringLiteral("#Ings"), 155, PositionHeadingBaseline);
    for (int i = 0; i < n; ++i)
        page.drawString(positions.at(i), positionRule(i) + 2, PositionHeadingBaseline);
    page.setBold(false);
    page.drawLine(PositionTableLeft, PositionHeadingRule, right, PositionHeadingRule);

    for (int r = 0; r < count; ++r) {
        const PositionLine& line = table.lines.at(first + r);
        const double y = PositionFirstRowBaseline + PositionRowStep * r;
        page.drawString(line.name, 35, y);
        page.drawString(QString::number(line.counts.games), 130, y);
        for (int i = 0; i < n && i < line.counts.atPosition.size(); ++i)
            page.drawString(QString::number(line.counts.atPosition.at(i)), positionRule(i) + 4, y);
        page.drawString(QString::number(line.counts.inningsPlayed), 156, y);
    }

    const double bottom = PositionFirstRowRule + PositionRowStep * count;
    for (double x : {PositionTableLeft, kGamesRule, kInningsRule})
        page.drawLine(x, PositionTableTop, x, bottom);
    for (int i = 0; i <= n; ++i)
        page.drawLine(positionRule(i), PositionTableTop, positionRule(i), bottom);
    for (int j = 0; j <= count; ++j) {
        const double y = PositionFirstRowRule + PositionRowStep * j;
        page.drawLine(PositionTableLeft, y, right, y);
    }
}

} // namespace

std::optional<PositionPrintout> readSeasonPositionPrintout(data::Database& db, const QString& team)
{
    auto table = readSeasonPositionTable(db, team);
    if (!table)
        return std::nullopt;
    return PositionPrintout{team, std::nullopt, std::move(*table)};
}

std::optional<PositionPrintout> readGamePositionPrintout(data::Database& db, const QString& team,
                                                         const print::GameHeader& game)
{
    auto table = readGamePositionTable(db, team, game.gameId);
    if (!table)
        return std::nullopt;
    QString title = table->setup.teamName;
    return PositionPrintout{std::move(title), game, std::move(*table)};
}

int positionRowsPerPage(double pageHeight)
{
    // Row r's lower rule lies at 160 + 20 (r + 1); it must stay on the page.
    const int fit = static_cast<int>(std::floor((pageHeight - PositionFirstRowRule) / PositionRowStep));
    return std::max(1, fit);
}

int drawPositionStats(print::PageCanvas& page, const PositionPrintout& printout)
{
    const int total = static_cast<int>(printout.table.lines.size());
    const int perPage = positionRowsPerPage(page.pageHeight());
    int pages = 0;
    int first = 0;
    do {
        if (pages > 0)
            page.nextPage();
        ++pages;
        print::DrawPrintTitle(page, printout.title, kTitleSuffix, kBodySize);
        if (printout.game) {
            print::DrawGameHeader(page, *printout.game, print::LeftMargin, print::TitleBaseline);
            page.setTextSize(kBodySize);
            page.setUnderline(false);
        }
        const int count = std::min(perPage, total - first);
        DrawPositionStatsTable(page, printout.table, first, count);
        first += count;
    } while (first < total);
    return pages;
}

} // namespace stats
