#include "print/ruled_table.h"

#include "print/page_canvas.h"
#include "print/print_title.h"

#include <QtMath>

#include <algorithm>

namespace print {

int ruledTableRowsPerPage(double pageHeight)
{
    // Row k's lower rule lies at 110 + 20 (k + 1); it must stay on the page.
    const int fit = static_cast<int>(std::floor((pageHeight - FirstRowRule) / RowStep));
    return std::max(1, fit);
}

int drawRuledTable(PageCanvas& page, const RuledTable& table)
{
    const int columns = static_cast<int>(table.headings.size());
    const double left = LeftMargin - 5;
    const double right = left + ColumnStep * columns;
    const int perPage = ruledTableRowsPerPage(page.pageHeight());
    const int total = static_cast<int>(table.rows.size());

    int pages = 0;
    int first = 0;
    do {
        if (pages > 0)
            page.nextPage();
        ++pages;

        DrawPrintTitle(page, table.team, table.suffix, table.bodySize);
        page.drawLine(left, TableTop, right, TableTop);
        for (int c = 0; c < columns; ++c)
            page.drawString(table.headings.at(c), LeftMargin + ColumnStep * c, HeadingBaseline);
        page.setBold(false);
        page.drawLine(left, HeadingRule, right, HeadingRule);

        const int count = std::min(perPage, total - first);
        for (int k = 0; k < count; ++k) {
            const QStringList& cells = table.rows.at(first + k);
            const double baseline = FirstRowRule + 15 + RowStep * k;
            for (int c = 0; c < columns && c < cells.size(); ++c)
                if (!cells.at(c).isEmpty()) // an empty cell stays blank
                    page.drawString(cells.at(c), LeftMargin + ColumnStep * c, baseline);
        }
        if (count > 0) {
            const double bottom = FirstRowRule + RowStep * count;
            for (int c = 0; c <= columns; ++c)
                page.drawLine(left + ColumnStep * c, TableTop, left + ColumnStep * c, bottom);
            for (int j = 0; j <= count; ++j)
                page.drawLine(left, FirstRowRule + RowStep * j, right, FirstRowRule + RowStep * j);
        }
        first += count;
    } while (first < total);
    return pages;
}

} // namespace print
