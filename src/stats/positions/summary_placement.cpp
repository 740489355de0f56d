/*
 * Works out the framed rectangle where the season summary window opens. It tries the main window's
 * right side, then its left side, and otherwise falls back to a spot over the main window. The
 * result is then clamped into the screen's area.
 */
#include "stats/positions/summary_placement.h"

#include <algorithm>

namespace stats {

QRect summaryPlacement(const QRect& anchor, const QSize& size, const QMargins& frame, const QRect& available)
{
    const int width = std::min(size.width() + frame.left() + frame.right(), available.width());
    const int height = std::min(size.height() + frame.top() + frame.bottom(), available.height());
    int x = anchor.right() + 1 - width; // over the main window, against its right edge
    // Suppose the anchor's right edge is 999, the width is 260 and the available right edge is
    // 1919. Then 1000 + 260 <= 1920, so the window opens at x = 1000.
    if (anchor.right() + 1 + width <= available.right() + 1)
        x = anchor.right() + 1;
    else if (anchor.left() - width >= available.left())
        x = anchor.left() - width;
    x = std::clamp(x, available.left(), available.right() + 1 - width);
    const int y = std::clamp(anchor.top(), available.top(), available.bottom() + 1 - height);
    return {x, y, width, height};
}

} // namespace stats
