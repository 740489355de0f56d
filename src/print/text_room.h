#pragma once

#include <QString>

namespace print {

class PageCanvas;

// Every text of a printout has a room: the points between its x and the
// first thing to its right that it must not touch (the next column's rule,
// the next text on its baseline less FieldGap, or the printable width,
// whichever comes first).
//
// A text that fits its room is drawn exactly as the page's style says. One
// that does not is drawn in the largest whole-point size of the same font
// that fits, down to MinTextSize, on one line; or, in a cell whose band
// (below) holds two lines, in the largest size in half points that fits
// on two lines broken at a blank or after a hyphen between letters, where
// the wider line is narrowest, when that is larger. On one line, a text
// that is only kept from a size by its ink's clearance to the rule (its
// width fits) is tried half a point smaller before a whole point. A text that does not fit even at
// MinTextSize is cut and ends in "…": on the second of two lines where the
// band holds them, otherwise on its one line. Control characters (a TAB, a
// line break) are printed as a blank.
//
// Beside a rule a text keeps PaperClearance of blank paper between its ink
// and the rule's ink: on its right in a column, above and below on two
// lines. Two lines are LinePitch times their size apart and stand centred
// in their band: by the ink of the font's letters and figures, so that two
// cells of a row stand alike, or, where their own ink would then come too
// near a rule, by their own ink. Both lines begin at the text's x.

// The smallest size a text is shrunk to before it is shortened.
inline constexpr double MinTextSize = 5;
// What a field leaves free before the next text on its baseline.
inline constexpr double FieldGap = 5;
// Half the width of a rule: a column's text never reaches past this, left
// of the rule's centre line.
inline constexpr double RuleClearance = 0.5;
// Blank paper, in points of paper, between a text's ink and a rule's ink.
inline constexpr double PaperClearance = 1;
// What printing may add to the ink beside that paper, in points of paper,
// kept free as well: a rule widened to whole dots, a glyph's outline fitted
// to them (a dot at 576 dots per inch).
inline constexpr double InkAllowance = 0.125;
// Between the baselines of a text's two lines, in its size: no Latin-1
// accent of the second line reaches a descender of the first.
inline constexpr double LinePitch = 1.2;

// How far a text's ink keeps from a rule's centre line on `page`, in the
// drawing's points: half the rule, then PaperClearance and InkAllowance of
// paper (more of the drawing's points on a page drawn scaled down).
double inkClearance(const PageCanvas& page);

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
