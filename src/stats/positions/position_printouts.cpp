#include "stats/positions/position_printouts.h"

#include "print/page_canvas.h"
#include "print/paged_rows.h"
#include "print/print_title.h"
#include "print/printout_titles.h"
#include "print/text_room.h"

namespace stats {

namespace {

constexpr double kBodySize = 8;
const QString& kTitleSuffix = print::titles::PositionStats;

// x of the rules left of the games and innings columns, and of the first
// position column.
constexpr double kGamesRule = 120;
constexpr double kInningsRule = 150;
constexpr double kPositionsLeft = 180;
// x of the columns' headings and values; a position column's heading stands
// 2 points and its count 4 points right of its rule.
constexpr double kNameX = print::LeftMargin;
constexpr double kGamesHeadingX = 125;
constexpr double kGamesX = 130;
constexpr double kInningsHeadingX = 155;
constexpr double kInningsX = 156;
constexpr double kPositionHeadingInset = 2;
constexpr double kPositionCountInset = 4;

double positionRule(int i) { return kPositionsLeft + PositionColumnStep * i; }

// The heading row, rows [first, first + count) of the table and its grid, on
// a page whose title (and game header) are drawn, in 8-point Helvetica. Each
// text keeps to its column, up to the rule right of it.
void DrawPositionStatsTable(print::PageCanvas& page, const PositionTable& table, int first, int count)
{
    const QStringList& positions = table.setup.positions;
    const int n = static_cast<int>(positions.size());
    const double right = positionRule(n);

    page.drawLine(PositionTableLeft, PositionTableTop, right, PositionTableTop);
    page.setBold(true);
    const print::CellBand headBand{PositionTableTop, PositionHeadingRule};
    print::drawInColumn(page, QStringLiteral("Player Name"), kNameX, PositionHeadingBaseline, kGamesRule,
                        headBand);
    print::drawInColumn(page, QStringLiteral("Games"), kGamesHeadingX, PositionHeadingBaseline, kInningsRule,
                        headBand);
    print::drawInColumn(page, QStringLiteral("#Ings"), kInningsHeadingX, PositionHeadingBaseline,
                        kPositionsLeft, headBand);
    for (int i = 0; i < n; ++i)
        print::drawInColumn(page, positions.at(i), positionRule(i) + kPositionHeadingInset,
                            PositionHeadingBaseline, positionRule(i + 1), headBand);
    page.setBold(false);
    page.drawLine(PositionTableLeft, PositionHeadingRule, right, PositionHeadingRule);

    for (int r = 0; r < count; ++r) {
        const PositionLine& line = table.lines.at(first + r);
        const double y = PositionFirstRowBaseline + PositionRowStep * r;
        const print::CellBand band{PositionFirstRowRule + PositionRowStep * r,
                                   PositionFirstRowRule + PositionRowStep * (r + 1)};
        print::drawInColumn(page, line.name, kNameX, y, kGamesRule, band);
        print::drawInColumn(page, QString::number(line.counts.games), kGamesX, y, kInningsRule, band);
        for (int i = 0; i < n && i < line.counts.atPosition.size(); ++i)
            print::drawInColumn(page, QString::number(line.counts.atPosition.at(i)),
                                positionRule(i) + kPositionCountInset, y, positionRule(i + 1), band);
        print::drawInColumn(page, QString::number(line.counts.inningsPlayed), kInningsX, y, kPositionsLeft,
                            band);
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

int drawPositionStats(print::PageCanvas& page, const PositionPrintout& printout)
{
    page.fitWidth(positionRule(static_cast<int>(printout.table.setup.positions.size())));
    return print::drawPaged(
        page, static_cast<int>(printout.table.lines.size()),
        {PositionFirstRowRule, PositionFirstRowRule, PositionRowStep}, [&](const print::PageRows& rows) {
            print::DrawPrintTitle(page, printout.title, kTitleSuffix, kBodySize);
            if (printout.game) {
                print::DrawGameHeader(page, *printout.game, print::LeftMargin, print::TitleBaseline);
                page.setTextSize(kBodySize);
                page.setUnderline(false);
            }
            DrawPositionStatsTable(page, printout.table, rows.first, rows.count);
        });
}

} // namespace stats
