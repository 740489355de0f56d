#pragma once

#include <QList>
#include <QStringList>

namespace print {

class PageCanvas;

// A table of equal columns under a page title, ruled all round:
//   top rule at 85, bold headings at baseline 100, a rule at 105,
//   row k at baseline 125 + 20k with a rule 15 points above each row and one
//   5 points under the last, column rules 5 points left of each column's text
//   from the top rule down to the last row rule, closing the table on the right.
// Columns are 100 points apart from x 35. Rows that do not fit on a page
// continue on the next page under the same title and headings. A table wider
// than the printable area is drawn scaled to fit it (PageCanvas::fitWidth);
// a cell's text keeps between the rules round it.
struct RuledTable {
    QString team; // the title: team + suffix
    QString suffix;
    double bodySize = 12; // text size of headings and rows
    QStringList headings;
    QList<QStringList> rows; // one text per heading
};

// Draws the table; returns the number of pages used.
int drawRuledTable(PageCanvas& page, const RuledTable& table);

} // namespace print
