#include "lineup/lineup_printouts.h"

#include "data/database.h"
#include "lineup/batting_order_model.h"
#include "lineup/positions_model.h"
#include "print/page_canvas.h"
#include "print/print_title.h"

#include <algorithm>

namespace lineup {

namespace {

constexpr double kBodySize = 11;
constexpr double kRowStep = print::RowStep;

// ---- Batting order ------------------------------------------------------

constexpr int kBoxesPerPage = 4;
constexpr double kBoxLeft[kBoxesPerPage] = {35, 170, 305, 440};
constexpr double kFirstPageHeading = print::GameHeaderBodyTop; // 150
constexpr double kLaterPageHeading = 40;
constexpr double kBoxWidth = 130; // from X - 5 to X + 125

QString battingLine(const LineupPlayer& player)
{
    return player.number.isEmpty() ? player.name
                                   : QStringLiteral("#") + player.number + QStringLiteral(" ") + player.name;
}

// Draws one box at heading (x, y0) holding `lines`.
void drawBox(print::PageCanvas& page, double x, double y0, const QString& heading, const QStringList& lines)
{
    const double left = x - 5;
    const double right = left + kBoxWidth;
    const double top = y0 - 15;
    const double bottom = y0 + 10 + kRowStep * lines.size();
    page.drawLine(left, top, right, top);
    page.setBold(true);
    page.drawString(heading, x, y0);
    page.setBold(false);
    page.drawLine(left, y0 + 5, right, y0 + 5);
    for (int r = 0; r < lines.size(); ++r) {
        if (!lines.at(r).isEmpty())
            page.drawString(lines.at(r), x, y0 + 25 + kRowStep * r);
    }
    page.drawLine(left, top, left, bottom);
    page.drawLine(right, top, right, bottom);
    for (int j = 0; j <= lines.size(); ++j)
        page.drawLine(left, y0 + 10 + kRowStep * j, right, y0 + 10 + kRowStep * j);
}

// How many names fit in a box whose heading stands at y0 (at least one).
int namesPerBox(double pageHeight, double y0)
{
    return std::max(1, int((pageHeight - (y0 + 10)) / kRowStep));
}

// ---- Fielding chart -----------------------------------------------------

constexpr double kChartLeft = 30;
constexpr double kChartTop = 135;
constexpr double kChartHeadings = 150;
constexpr double kChartHeadingRule = 155;
constexpr double kChartFirstRowRule = 160;
constexpr double kNameColumn = 35;
constexpr double kFirstInning = 135;
constexpr double kInningStep = 40;

// How many player rows fit under the headings (at least one).
int chartRowsPerPage(double pageHeight)
{
    return std::max(1, int((pageHeight - kChartFirstRowRule) / kRowStep));
}

void drawChartPage(print::PageCanvas& page, const FieldingChart& chart, int first, int count)
{
    const int n = chart.innings;
    const double right = 130 + kInningStep * n; // 35 + (40 n + 95)
    print::DrawPrintTitle(page, chart.team, QStringLiteral(" Game Positions"), kBodySize);
    print::DrawGameHeader(page, chart.game);
    page.setTextSize(kBodySize);
    page.setUnderline(false);
    // Headings, bold as the title left the page.
    page.drawLine(kChartLeft, kChartTop, right, kChartTop);
    page.drawString(QStringLiteral("Player Name"), kNameColumn, kChartHeadings);
    for (int k = 1; k <= n; ++k)
        page.drawString(QStringLiteral("Ing%1").arg(k), kFirstInning + kInningStep * (k - 1), kChartHeadings);
    page.setBold(false);
    page.drawLine(kChartLeft, kChartHeadingRule, right, kChartHeadingRule);

    const double firstBaseline = kChartFirstRowRule + 15;
    for (int r = 0; r < count; ++r) {
        const QString& name = chart.rows.at(first + r).name;
        if (!name.isEmpty())
            page.drawString(name, kNameColumn, firstBaseline + kRowStep * r);
    }
    for (int r = 0; r < count; ++r) {
        const QStringList& codes = chart.rows.at(first + r).codes;
        for (int m = 0; m < n && m < codes.size(); ++m) {
            if (!codes.at(m).isEmpty())
                page.drawString(codes.at(m), kFirstInning + kInningStep * m, firstBaseline + kRowStep * r);
        }
    }
    const double bottom = kChartFirstRowRule + kRowStep * count;
    page.drawLine(kChartLeft, kChartTop, kChartLeft, bottom);
    for (int j = 0; j <= n; ++j)
        page.drawLine(130 + kInningStep * j, kChartTop, 130 + kInningStep * j, bottom);
    for (int r = 0; r <= count; ++r)
        page.drawLine(kChartLeft, kChartFirstRowRule + kRowStep * r, right,
                      kChartFirstRowRule + kRowStep * r);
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
            box.lines << battingLine(player);
        printout.boxes.append(box);
    }
    return printout;
}

int drawBattingOrder(print::PageCanvas& page, const BattingOrderPrintout& printout)
{
    print::DrawPrintTitle(page, printout.team, QStringLiteral(" Batting Order"), kBodySize);
    print::DrawGameHeader(page, printout.game);
    page.setTextSize(kBodySize);
    page.setUnderline(false);

    int pages = 1;
    double y0 = kFirstPageHeading;
    for (qsizetype band = 0; band < printout.boxes.size(); band += kBoxesPerPage) {
        if (band > 0) {
            page.nextPage();
            ++pages;
            y0 = kLaterPageHeading;
        }
        const auto boxes = printout.boxes.mid(band, kBoxesPerPage);
        qsizetype longest = 0;
        for (const BattingOrderBox& box : boxes)
            longest = std::max(longest, box.lines.size());
        // The band's boxes, continued on further pages while names remain.
        for (qsizetype from = 0;;) {
            const int fit = namesPerBox(page.pageHeight(), y0);
            for (qsizetype i = 0; i < boxes.size(); ++i)
                drawBox(page, kBoxLeft[i], y0, boxes.at(i).heading, boxes.at(i).lines.mid(from, fit));
            from += fit;
            if (from >= longest)
                break;
            page.nextPage();
            ++pages;
            y0 = kLaterPageHeading;
        }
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
    const int perPage = chartRowsPerPage(page.pageHeight());
    int pages = 0;
    qsizetype first = 0;
    do {
        if (pages > 0)
            page.nextPage();
        const int count = int(std::min<qsizetype>(perPage, chart.rows.size() - first));
        drawChartPage(page, chart, int(first), count);
        first += count;
        ++pages;
    } while (first < chart.rows.size());
    return pages;
}

} // namespace lineup
