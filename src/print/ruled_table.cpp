#include "print/ruled_table.h"

#include "print/page_canvas.h"
#include "print/paged_rows.h"
#include "print/print_title.h"
#include "print/text_room.h"

namespace print {

namespace {

constexpr double kTableLeft = LeftMargin - 5;           // the first column rule
constexpr double kFirstRowBaseline = FirstRowRule + 15; // row 0
constexpr double columnRule(int c) { return kTableLeft + ColumnStep * c; }

} // namespace

int ruledTableRowsPerPage(double pageHeight) { return rowsPerPage(pageHeight, FirstRowRule); }

int drawRuledTable(PageCanvas& page, const RuledTable& table)
{
    const int columns = static_cast<int>(table.headings.size());
    const double right = columnRule(columns);
    // A cell's room ends at the rule right of its column and lies between
    // the rules above and below its row.
    const auto drawCell = [&](const QString& text, int c, double baseline, const CellBand& band) {
        drawInColumn(page, text, LeftMargin + ColumnStep * c, baseline, columnRule(c + 1), band);
    };

    page.fitWidth(right);
    return drawPaged(
        page, static_cast<int>(table.rows.size()), {FirstRowRule, FirstRowRule}, [&](const PageRows& rows) {
            DrawPrintTitle(page, table.team, table.suffix, table.bodySize);
            page.drawLine(kTableLeft, TableTop, right, TableTop);
            for (int c = 0; c < columns; ++c)
                drawCell(table.headings.at(c), c, HeadingBaseline, CellBand{TableTop, HeadingRule});
            page.setBold(false);
            page.drawLine(kTableLeft, HeadingRule, right, HeadingRule);

            for (int k = 0; k < rows.count; ++k) {
                const QStringList& cells = table.rows.at(rows.first + k);
                const double baseline = kFirstRowBaseline + RowStep * k;
                const CellBand band{FirstRowRule + RowStep * k, FirstRowRule + RowStep * (k + 1)};
                for (int c = 0; c < columns && c < cells.size(); ++c)
                    if (!cells.at(c).isEmpty()) // an empty cell stays blank
                        drawCell(cells.at(c), c, baseline, band);
            }
            if (rows.count > 0) {
                const double bottom = FirstRowRule + RowStep * rows.count;
                for (int c = 0; c <= columns; ++c)
                    page.drawLine(columnRule(c), TableTop, columnRule(c), bottom);
                for (int j = 0; j <= rows.count; ++j)
                    page.drawLine(kTableLeft, FirstRowRule + RowStep * j, right, FirstRowRule + RowStep * j);
            }
        });
}

} // namespace print
