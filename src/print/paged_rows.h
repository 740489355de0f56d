#pragma once

#include "print/print_title.h"
#include "print/text_room.h"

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

// The rows of a table under its headings, placed by the headings' baseline
// `heading`: a rule 15 points above the headings and one 5 points under
// them, then a rule every RowStep points from 10 points under them. Row r
// stands at baseline heading + 25 + RowStep r, between its two rules.
struct TableRows {
    double heading = 0;

    constexpr double topRule() const { return heading - 15; }
    constexpr double headingRule() const { return heading + 5; }
    constexpr CellBand headBand() const { return {topRule(), headingRule()}; }
    // The rule above row j, which is the rule under row j - 1.
    constexpr double rowRule(int j) const { return heading + 10 + RowStep * j; }
    constexpr double rowBaseline(int r) const { return heading + 25 + RowStep * r; }
    constexpr CellBand rowBand(int r) const { return {rowRule(r), rowRule(r + 1)}; }
    // The rows as drawPaged places them: under the same headings on every
    // page, or under `laterPages` from the second page on.
    constexpr RowBand paged() const { return paged(*this); }
    constexpr RowBand paged(const TableRows& laterPages) const { return {rowRule(0), laterPages.rowRule(0)}; }
};

// Draws the rules of `count` rows from `left` to `right`, top to bottom: the
// one above the first row and the one under each row.
void drawRowRules(PageCanvas& page, const TableRows& rows, double left, double right, int count);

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
