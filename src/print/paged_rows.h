#pragma once

#include "print/print_title.h"

#include <functional>

namespace print {

class PageCanvas;

// Where a table's rows start on its pages: the y of the rule above its first
// row, on the first page and on every further one. Each row takes `step`
// points below that rule, and a row fits while the rule under it stays on
// the page.
struct RowBand {
    double firstPageTop = 0;
    double laterPagesTop = 0;
    double step = RowStep;
};

// How many rows fit between `top` and the foot of a page `pageHeight` high;
// at least one, so that every page carries a row.
int rowsPerPage(double pageHeight, double top, double step = RowStep);

// The rows of one page: rows [first, first + count) on the `index`th page of
// the table, counted from 0.
struct PageRows {
    int index = 0;
    int first = 0;
    int count = 0;
};

// Draws `total` rows page by page: `drawPage` draws one page's head and its
// rows, and a new page is begun between two of them. A table without rows
// still gets its one page. Returns the number of pages drawn.
int drawPaged(PageCanvas& page, int total, const RowBand& band,
              const std::function<void(const PageRows&)>& drawPage);

} // namespace print
