#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace stats {

// Where the season summary window opens: the rectangle of its frame (the
// title bar and borders the window manager draws around it, `frame`, with
// the window inside), for the main window's frame `anchor`, on a screen
// whose area for windows is `available`. Beside the main window, top edges
// level, where the screen has room for the framed window: on its right,
// else on its left. Where neither side has room (a wide main window, a
// small screen), over the main window, against its right edge. Always
// within `available`, frame included: moved in where it would stand out.
// The window inside is `size` (its designed size) wherever the screen
// allows it, and smaller only as far as `available`, less the frame,
// forces; a size it was given for another screen plays no part. The
// window's own rectangle is the result less `frame` (marginsRemoved).
QRect summaryPlacement(const QRect& anchor, const QSize& size, const QMargins& frame, const QRect& available);

} // namespace stats
