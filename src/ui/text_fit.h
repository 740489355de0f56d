#pragma once

#include <QFont>
#include <QString>

namespace ui {

// How a control draws a stored text (a name, a park) in the room it has:
// whole at its font's size where it fits; otherwise at a smaller size, at
// most a fifth smaller than its own (in whole pixels); where even that is too
// long, shortened at the end with "…" at that smallest size. A control that
// shortens a text shows it whole as its tool tip.
struct FittedText {
    QString text; // what is drawn
    QFont font;   // what it is drawn in
    bool shortened = false;
};

// The smallest pixel size a text of `pixelSize` is drawn at before it is
// shortened: four fifths of it, in whole pixels.
inline int smallestTextSize(int pixelSize) { return (pixelSize * 4 + 4) / 5; }

// `room` is the width in pixels the text may take. A font sized in points
// (no pixel size) is not made smaller: the text is drawn whole or shortened.
FittedText fitText(const QString& text, const QFont& font, int room);

} // namespace ui
