#pragma once

class QLabel;

namespace ui {

// Labels let the pointer through to the fields they overlap, so no tool-tip
// event ever reaches one. Once a label is named here, the nearest of its
// parents that takes the pointer answers for it: while the pointer rests on
// the label, and nothing under the pointer shows a tool tip of its own, the
// label's help tag shows (for a data label drawn shortened, its whole text).
void showTipsOf(QLabel* label);

} // namespace ui
