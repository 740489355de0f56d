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
// that fits, down to MinTextSize; one that does not fit even then is cut and
// ends in "…" at MinTextSize. Control characters (a TAB, a line break) are
// printed as a blank.

// The smallest size a text is shrunk to before it is shortened.
inline constexpr double MinTextSize = 5;
// What a field leaves free before the next text on its baseline.
inline constexpr double FieldGap = 5;
// Half the width of a rule: a column's text ends this far left of the
// rule's centre line, so that it never touches the rule.
inline constexpr double RuleClearance = 0.5;

// The text with every control character replaced by a blank.
QString printableText(const QString& text);

// Draws `text` followed by `tail` at (x, baseline) so that it ends at or
// before `right` and within the page's printable width. A text shortened
// keeps its `tail` whole when it can (a title keeps the printout's name).
// The page's style is the same after the call as before it.
void drawInRoom(PageCanvas& page, const QString& text, double x, double baseline, double right,
                const QString& tail = QString());

// Draws `text` in a column whose rule on the right stands at `ruleX`.
void drawInColumn(PageCanvas& page, const QString& text, double x, double baseline, double ruleX);

// Draws `text` with the printable width of the page as its room.
void drawToPageEdge(PageCanvas& page, const QString& text, double x, double baseline,
                    const QString& tail = QString());

} // namespace print
