/*
 * Draws a RuledTable: the page is first scaled so the rightmost column rule fits, then drawPaged
 * splits the rows over pages and calls back once for each page. Each call draws the title, the top
 * rule, the headings and the heading rule, then that page's rows in cells bounded by the rules,
 * and finally the column and row rules down to its last row. The number of pages comes back from
 * drawPaged.
 */
#include "print/ruled_table.h"

#include "print/page_canvas.h"
#include "print/paged_rows.h"
#include "print/print_title.h"
#include "print/text_room.h"

namespace print {

namespace {

constexpr TableRows kRows{100};               // the headings' baseline
constexpr double kTableLeft = LeftMargin - 5; // the first column rule
constexpr double kColumnStep = 100;
// The rule left of column c; column 2's is at 30 + 100 * 2 = 230, and columnRule(columns) closes
// the table on the right.
constexpr double columnRule(int c) { return kTableLeft + kColumnStep * c; }

} // namespace

int drawRuledTable(PageCanvas& page, const RuledTable& table)
{
    const int columns = static_cast<int>(table.headings.size());
    const double right = columnRule(columns);
    // A cell's room ends at the rule right of its column and lies between
    // the rules above and below its row.
    const auto drawCell = [&](const QString& text, int c, double baseline, const CellBand& band) {
        drawInColumn(page, text, LeftMargin + kColumnStep * c, baseline, columnRule(c + 1), band);
    };

    page.fitWidth(right);
    return drawPaged(page, static_cast<int>(table.rows.size()), kRows.paged(), [&](const PageRows& rows) {
        // The title leaves the page bold at the body size, so the headings are bold; bold is
        // switched off before the rows.
        DrawPrintTitle(page, table.team, table.suffix, table.bodySize);
        page.drawLine(kTableLeft, kRows.topRule(), right, kRows.topRule());
        for (int c = 0; c < columns; ++c)
            drawCell(table.headings.at(c), c, kRows.heading, kRows.headBand());
        page.setBold(false);
        page.drawLine(kTableLeft, kRows.headingRule(), right, kRows.headingRule());

        for (int k = 0; k < rows.count; ++k) {
            const QStringList& cells = table.rows.at(rows.first + k);
            // A row with fewer cells than headings leaves the rest blank; cells beyond the
            // headings are never drawn.
            for (int c = 0; c < columns && c < cells.size(); ++c)
                if (!cells.at(c).isEmpty()) // an empty cell stays blank
                    drawCell(cells.at(c), c, kRows.rowBaseline(k), kRows.rowBand(k));
        }
        // A page given no rows gets neither column nor row rules.
        if (rows.count > 0) {
            const double bottom = kRows.rowRule(rows.count);
            for (int c = 0; c <= columns; ++c)
                page.drawLine(columnRule(c), kRows.topRule(), columnRule(c), bottom);
            drawRowRules(page, kRows, kTableLeft, right, rows.count);
        }
    });
}

} // namespace print
