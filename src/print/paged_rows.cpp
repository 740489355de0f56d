/*
 * Lays out table rows across pages: rowsPerPage counts the rows that fit under a top, and
 * drawPaged hands each page's slice of rows to a callback, starting a new page before every page
 * but the first.
 */
#include "print/paged_rows.h"

#include "print/page_canvas.h"

#include <algorithm>
#include <cmath>

namespace print {

int rowsPerPage(double pageHeight, double top, double step)
{
    return std::max(1, static_cast<int>(std::floor((pageHeight - top) / step)));
}

void drawRowRules(PageCanvas& page, const TableRows& rows, double left, double right, int count)
{
    for (int j = 0; j <= count; ++j)
        page.drawLine(left, rows.rowRule(j), right, rows.rowRule(j));
}

int drawPaged(PageCanvas& page, int total, const RowBand& band,
              const std::function<void(const PageRows&)>& drawPage)
{
    PageRows rows;
    // Runs at least once, so zero rows still draws one empty page.
    do {
        if (rows.index > 0)
            page.nextPage();
        const double top = rows.index == 0 ? band.firstPageTop : band.laterPagesTop;
        rows.count = std::min(rowsPerPage(page.pageHeight(), top, band.step), total - rows.first);
        drawPage(rows);
        rows.first += rows.count;
        ++rows.index;
    } while (rows.first < total);
    return rows.index;
}

} // namespace print
