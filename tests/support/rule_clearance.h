#pragma once

// Measures, on a printed page rendered as an image, the blank paper beside
// each ruled line.

#include "print/recording_canvas.h"

#include <QImage>
#include <QPointF>
#include <QStringList>

namespace testing {

// Where a rendered page leaves less than `clearance` points of blank paper
// between a rule's ink and any other ink beside it. `image` is the page in
// grey, `dotsPerPoint` pixels to a point of paper; the rules are the lines
// that `ops` drew on page `page` (counted from 0), in the drawing's points,
// each scaled by its operation's scale and placed at `origin` (the top left
// of the printable area, in points of paper). Each rule is followed along
// its length, on both sides, away from its ends and from where another rule
// meets or crosses it; a text drawn over the rule counts as no paper at all.
// One line per rule and side that falls short, naming the narrowest gap;
// empty when every rule keeps its paper.
QStringList ruleClearanceFaults(const QImage& image, double dotsPerPoint, const QList<print::DrawOp>& ops,
                                int page, QPointF origin, double clearance = 1.0);

} // namespace testing
