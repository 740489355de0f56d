#pragma once

#include <QRect>
#include <QSize>

namespace stats {

// Where the season summary window opens, as a frame rectangle of `size`
// (the window's frame) for the main window's frame `anchor`, on a screen
// whose area for windows is `available`. Beside the main window, top edges
// level, where the screen has room for it: on its right, else on its left.
// Where neither side has room (a wide main window, a small screen), over
// the main window, against its right edge. Always within `available`:
// moved in where it would stand out, and no larger than it.
QRect summaryPlacement(const QRect& anchor, const QSize& size, const QRect& available);

} // namespace stats
