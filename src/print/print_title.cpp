/*
 * Draws a printout's title in bold, underlined title-size type kept within the page edge, then
 * returns to the body size without underline but still bold.
 */
#include "print/print_title.h"

#include "print/page_canvas.h"
#include "print/text_room.h"

namespace print {

void DrawPrintTitle(PageCanvas& page, const QString& team, const QString& suffix, double sizeAfter)
{
    page.setBold(true);
    page.setTextFont(QString::fromLatin1(PrintFont));
    page.setTextSize(TitleSize);
    page.setUnderline(true);
    drawToPageEdge(page, team, LeftMargin, TitleBaseline, suffix);
    page.setTextSize(sizeAfter);
    page.setUnderline(false);
}

} // namespace print
