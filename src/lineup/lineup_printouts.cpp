#include "lineup/lineup_printouts.h"

#include "data/database.h"
#include "lineup/batting_order_model.h"
#include "lineup/positions_model.h"
#include "print/page_canvas.h"
#include "print/paged_rows.h"
#include "print/print_title.h"
#include "print/printout_titles.h"
#include "print/text_room.h"

#include <algorithm>

namespace lineup {

namespace {

constexpr double kBodySize = 11;

// ---- Batting order ------------------------------------------------------

constexpr int kBoxesPerPage = 4;
constexpr double kBoxLeft[kBoxesPerPage] = {35, 170, 305, 440};
constexpr double kFirstPageHeading = print::GameHeaderBodyTop; // 150
constexpr double kLaterPageHeading = 40;
// A box placed by its heading at (X, Y0): its frame runs from X - 5 to
// X + 125, from the top edge at Y0 - 15; the heading's double rule lies at
// Y0 + 5 and Y0 + 10 (the first row rule) and name r stands at Y0 + 25 + 20 r,
// as a table's rows stand under headings at Y0 (print::TableRows).
constexpr double kBoxInset = 5;
constexpr double kBoxWidth = 130;

// A player's entry in a box: "#7 Ann", or "Ann" when he has no number.
QString orderEntry(const LineupPlayer& player)
{
    return player.number.isEmpty() ? player.name
                                   : QStringLiteral("#") + player.number + QStringLiteral(" ") + player.name;
}

// The right edge of the boxes of a printout of `boxes` boxes.
double boxesRight(qsizetype boxes)
{
    const qsizetype across = std::clamp<qsizetype>(boxes, 1, kBoxesPerPage);
    return kBoxLeft[across - 1] - kBoxInset + kBoxWidth;
}

// Draws one box at heading (x, y0) holding `lines`; each text keeps inside
// the box, between the rules round its line.
void drawBox(print::PageCanvas& page, double x, double y0, const QString& heading, const QStringList& lines)
{
    const print::TableRows rows{y0};
    const int count = int(lines.size());
    const double left = x - kBoxInset;
    const double right = left + kBoxWidth;
    const double top = rows.topRule();
    const double bottom = rows.rowRule(count);
    page.drawLine(left, top, right, top);
    page.setBold(true);
    print::drawInColumn(page, heading, x, y0, right, rows.headBand());
    page.setBold(false);
    page.drawLine(left, rows.headingRule(), right, rows.headingRule());
    for (int r = 0; r < count; ++r) {
        if (!lines.at(r).isEmpty())
            print::drawInColumn(page, lines.at(r), x, rows.rowBaseline(r), right, rows.rowBand(r));
    }
    page.drawLine(left, top, left, bottom);
    page.drawLine(right, top, right, bottom);
    print::drawRowRules(page, rows, left, right, count);
}

// ---- Fielding chart -----------------------------------------------------

constexpr double kChartLeft = 30;
constexpr print::TableRows kChartRows{150}; // the headings' baseline
constexpr double kNameColumn = 35;
constexpr double kNameRule = 130; // right of the names; inning j's rule is 40 j further
constexpr double kFirstInning = 135;
constexpr double kInningStep = 40;

double inningRule(int j) { return kNameRule + kInningStep * j; }

void drawChartPage(print::PageCanvas& page, const FieldingChart& chart, int first, int count)
{
    const int n = chart.innings;
    const double right = inningRule(n); // 35 + (40 n + 95)
    print::DrawPrintTitle(page, chart.team, print::titles::GamePositions, kBodySize);
    print::DrawGameHeader(page, chart.game);
    page.setTextSize(kBodySize);
    page.setUnderline(false);
    // Headings, bold as the title left the page; each text keeps to its
    // column, up to the rule right of it, and between the rules round its row.
    const double top = kChartRows.topRule();
    page.drawLine(kChartLeft, top, right, top);
    const print::CellBand headingBand = kChartRows.headBand();
    print::drawInColumn(page, QStringLiteral("Player Name"), kNameColumn, kChartRows.heading, kNameRule,
                        headingBand);
    for (int k = 1; k <= n; ++k)
        print::drawInColumn(page, QStringLiteral("Ing%1").arg(k), kFirstInning + kInningStep * (k - 1),
                            kChartRows.heading, inningRule(k), headingBand);
    page.setBold(false);
    page.drawLine(kChartLeft, kChartRows.headingRule(), right, kChartRows.headingRule());

    for (int r = 0; r < count; ++r) {
        const QString& name = chart.rows.at(first + r).name;
        if (!name.isEmpty())
            print::drawInColumn(page, name, kNameColumn, kChartRows.rowBaseline(r), kNameRule,
                                kChartRows.rowBand(r));
    }
    for (int r = 0; r < count; ++r) {
        const QStringList& codes = chart.rows.at(first + r).codes;
        for (int m = 0; m < n && m < codes.size(); ++m) {
            if (!codes.at(m).isEmpty())
                print::drawInColumn(page, codes.at(m), kFirstInning + kInningStep * m,
                                    kChartRows.rowBaseline(r), inningRule(m + 1), kChartRows.rowBand(r));
        }
    }
    const double bottom = kChartRows.rowRule(count);
    page.drawLine(kChartLeft, top, kChartLeft, bottom);
    for (int j = 0; j <= n; ++j)
        page.drawLine(inningRule(j), top, inningRule(j), bottom);
    print::drawRowRules(page, kChartRows, kChartLeft, right, count);
}

} // namespace

std::optional<BattingOrderPrintout> readBattingOrderPrintout(data::Database& db, const QString& team,
                                                             const print::GameHeader& game, bool perInning)
{
    int innings = 1;
    if (perInning) {
        const std::optional<int> count = readNumInnings(db, team);
        if (!count)
            return std::nullopt;
        innings = *count;
    }
    const std::optional<GameBattingOrder> order = loadBattingOrder(db, game.gameId);
    if (!order)
        return std::nullopt;

    BattingOrderPrintout printout{team, game, {}};
    for (int k = 0; k < innings && k < kInnings; ++k) {
        BattingOrderBox box;
        box.heading = perInning ? QStringLiteral("Inning %1").arg(k + 1) : QStringLiteral("Batting Order");
        for (const LineupPlayer& player : order->innings[k])
            box.lines << orderEntry(player);
        printout.boxes.append(box);
    }
    return printout;
}

int drawBattingOrder(print::PageCanvas& page, const BattingOrderPrintout& printout)
{
    page.fitWidth(boxesRight(printout.boxes.size()));
    print::DrawPrintTitle(page, printout.team, print::titles::BattingOrder, kBodySize);
    print::DrawGameHeader(page, printout.game);
    page.setTextSize(kBodySize);
    page.setUnderline(false);

    int pages = 0;
    for (qsizetype band = 0; band < printout.boxes.size() || band == 0; band += kBoxesPerPage) {
        if (band > 0)
            page.nextPage();
        const double firstHeading = band == 0 ? kFirstPageHeading : kLaterPageHeading;
        const auto boxes = printout.boxes.mid(band, kBoxesPerPage);
        qsizetype longest = 0;
        for (const BattingOrderBox& box : boxes)
            longest = std::max(longest, box.lines.size());
        // The band's boxes, continued on further pages while names remain.
        pages += print::drawPaged(page, int(longest),
                                  print::TableRows{firstHeading}.paged(print::TableRows{kLaterPageHeading}),
                                  [&](const print::PageRows& rows) {
                                      const double y0 = rows.index == 0 ? firstHeading : kLaterPageHeading;
                                      for (qsizetype i = 0; i < boxes.size(); ++i)
                                          drawBox(page, kBoxLeft[i], y0, boxes.at(i).heading,
                                                  boxes.at(i).lines.mid(rows.first, rows.count));
                                  });
    }
    return pages;
}

std::optional<FieldingChart> readFieldingChart(data::Database& db, const QString& team,
                                               const print::GameHeader& game)
{
    const std::optional<int> innings = readNumInnings(db, team);
    if (!innings)
        return std::nullopt;
    const std::optional<QList<PlayerPositions>> players = readPlayerPositions(db, game.gameId);
    if (!players)
        return std::nullopt;

    FieldingChart chart{team, game, *innings, {}};
    chart.rows.reserve(players->size());
    for (const PlayerPositions& player : *players) {
        FieldingChartRow row{player.name, {}};
        for (int k = 0; k < chart.innings; ++k)
            row.codes << player.innings[k].code;
        chart.rows.append(row);
    }
    return chart;
}

int drawFieldingChart(print::PageCanvas& page, const FieldingChart& chart)
{
    page.fitWidth(inningRule(chart.innings));
    return print::drawPaged(
        page, int(chart.rows.size()), kChartRows.paged(),
        [&](const print::PageRows& rows) { drawChartPage(page, chart, rows.first, rows.count); });
}

} // namespace lineup
