#pragma once

#include <QString>

namespace print {

class PageCanvas;

// Every text of a printout has a room: the points between its x and the
// first thing to its right that it must not touch (the ink of the next
// column's rule, the next text on its baseline less FieldGap, or the
// printable width, whichever comes first).
//
// A text that fits its room is drawn exactly as the page's style says. One
// that does not is drawn in the largest whole-point size of the same font
// that fits, down to MinTextSize: on one line, or, in a cell whose band
// (below) holds two lines of that size, on two lines broken at a blank or
// after a hyphen between letters, where the wider line is narrowest. At the
// same size one line is preferred. A text that does not fit even at
// MinTextSize is cut and ends in "…": on the second of two lines where the
// band holds them, otherwise on its one line. Control characters (a TAB, a
// line break) are printed as a blank.
//
// Two lines are LinePitch times their size apart. The second stands on the
// text's baseline unless that would bring either line's ink nearer than
// BandClearance to the band's edges: then the pair moves up or down just
// enough. Both lines begin at the text's x.

// The smallest size a text is shrunk to before it is shortened.
inline constexpr double MinTextSize = 5;
// What a field leaves free before the next text on its baseline.
inline constexpr double FieldGap = 5;
// Half the width of a rule: a column's text ends this far left of the
// rule's centre line, so that it never touches the rule.
inline constexpr double RuleClearance = 0.5;
// Between the baselines of a text's two lines, in its size: no Latin-1
// accent of the second line reaches a descender of the first.
inline constexpr double LinePitch = 1.2;
// Between the ink of a text on two lines and the rules above and below it:
// half a rule and half a point.
inline constexpr double BandClearance = 1;

// The vertical room of a cell: the y of the rules above and below its text
// (their centre lines), or, where rows are not ruled, the limits of its
// row's step. An empty band (the default) holds one line only.
struct CellBand {
    double top = 0;
    double bottom = 0;

    bool isEmpty() const { return bottom <= top; }
};

// The text with every control character replaced by a blank.
QString printableText(const QString& text);

// Draws `text` followed by `tail` at (x, baseline) so that it ends at or
// before `right` and within the page's printable width. A text shortened
// keeps its `tail` whole when it can (a title keeps the printout's name).
// The page's style is the same after the call as before it.
void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const QString& tail = QString());

// Draws `text` at (x, baseline) in a cell ending at or before `right` (and
// within the page's printable width) whose vertical room is `band`.
void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const CellBand& band);

// Draws `text` in a column whose rule on the right stands at `ruleX`, in a
// cell whose vertical room is `band`.
void drawInColumn(PageCanvas& page, const QString& text, double x, double baseline, double ruleX,
                  const CellBand& band = {});

// Draws `text` with the printable width of the page as its room.
void drawToPageEdge(PageCanvas& page, const QString& text, double x, double baseline,
                    const QString& tail = QString());

} // namespace print
