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

// The table's rows under headings at baseline 150; its left rule.
constexpr print::TableRows kRows{150};
constexpr double kTableLeft = 30;
// x of the rules left of the games and innings columns, and of the first
// position column, and the width of a position column.
constexpr double kGamesRule = 120;
constexpr double kInningsRule = 150;
constexpr double kPositionsLeft = 180;
constexpr double kPositionColumnStep = 20;
// x of the columns' headings and values; a position column's heading stands
// 2 points and its count 4 points right of its rule.
constexpr double kNameX = print::LeftMargin;
constexpr double kGamesHeadingX = 125;
constexpr double kGamesX = 130;
constexpr double kInningsHeadingX = 155;
constexpr double kInningsX = 156;
constexpr double kPositionHeadingInset = 2;
constexpr double kPositionCountInset = 4;

double positionRule(int i) { return kPositionsLeft + kPositionColumnStep * i; }

// The heading row, rows [first, first + count) of the table and its grid, on
// a page whose title (and game header) are drawn, in 8-point Helvetica. Each
// text keeps to its column, up to the rule right of it.
void DrawPositionStatsTable(print::PageCanvas& page, const PositionTable& table, int first, int count)
{
    const QStringList& positions = table.setup.positions;
    const int n = static_cast<int>(positions.size());
    const double right = positionRule(n);

    const double top = kRows.topRule();
    const double h = kRows.heading;
    page.drawLine(kTableLeft, top, right, top);
    page.setBold(true);
    const print::CellBand headBand = kRows.headBand();
    print::drawInColumn(page, QStringLiteral("Player Name"), kNameX, h, kGamesRule, headBand);
    print::drawInColumn(page, QStringLiteral("Games"), kGamesHeadingX, h, kInningsRule, headBand);
    print::drawInColumn(page, QStringLiteral("#Ings"), kInningsHeadingX, h, kPositionsLeft, headBand);
    for (int i = 0; i < n; ++i)
        print::drawInColumn(page, positions.at(i), positionRule(i) + kPositionHeadingInset, h,
                            positionRule(i + 1), headBand);
    page.setBold(false);
    page.drawLine(kTableLeft, kRows.headingRule(), right, kRows.headingRule());

    for (int r = 0; r < count; ++r) {
        const PositionLine& line = table.lines.at(first + r);
        const double y = kRows.rowBaseline(r);
        const print::CellBand band = kRows.rowBand(r);
        print::drawInColumn(page, line.name, kNameX, y, kGamesRule, band);
        print::drawInColumn(page, QString::number(line.counts.games), kGamesX, y, kInningsRule, band);
        for (int i = 0; i < n && i < line.counts.atPosition.size(); ++i)
            print::drawInColumn(page, QString::number(line.counts.atPosition.at(i)),
                                positionRule(i) + kPositionCountInset, y, positionRule(i + 1), band);
        print::drawInColumn(page, QString::number(line.counts.inningsPlayed), kInningsX, y, kPositionsLeft,
                            band);
    }

    const double bottom = kRows.rowRule(count);
    for (double x : {kTableLeft, kGamesRule, kInningsRule})
        page.drawLine(x, top, x, bottom);
    for (int i = 0; i <= n; ++i)
        page.drawLine(positionRule(i), top, positionRule(i), bottom);
    print::drawRowRules(page, kRows, kTableLeft, right, count);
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
        page, static_cast<int>(printout.table.lines.size()), kRows.paged(), [&](const print::PageRows& rows) {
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
