#pragma once

// Checks that the texts of a recorded printout keep to their rooms.

#include "print/recording_canvas.h"

#include <QSizeF>
#include <QStringList>

namespace testing {

// What is wrong with the texts of a recorded printout, measured with the
// font each text was drawn in: a text that overlaps another text, touches a
// rule, leaves the printable area of a page of `page` size, or holds a
// control character, or whose ink keeps less than a point of paper to the
// ink of a rule beside it. Empty when every text keeps to its room.
QStringList textLayoutFaults(const QList<print::DrawOp>& ops, QSizeF page);

// True when texts are measured with real font metrics and "Helvetica"
// resolves to the URW font that a printer uses in its place (Nimbus Sans).
bool printerFontsInUse();

} // namespace testing
