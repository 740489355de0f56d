#pragma once

#include <QString>

namespace print {

class PageCanvas;

// The conventions every printout follows.
inline constexpr double LeftMargin = 35; // x of the title and of the first body column
inline constexpr double TitleBaseline = 50;
inline constexpr double TitleSize = 30;
inline constexpr double RowStep = 20; // between the baselines of two body rows
inline const char* const PrintFont = "Helvetica";

// The title line at the top left of a page: the team's name followed by the
// printout's suffix (which begins with a blank), in large bold underlined
// type. Leaves the page at `sizeAfter` points, bold, not underlined, so that
// the first line under the title (the headings) comes out bold. The title
// keeps within the page's width (drawToPageEdge): a long name makes it
// smaller, and past the smallest size the name is shortened, never the
// suffix.
void DrawPrintTitle(PageCanvas& page, const QString& team, const QString& suffix, double sizeAfter);

} // namespace print
