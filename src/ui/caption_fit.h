#pragma once

#include <QList>

class QWidget;

namespace ui {

// The platform's fonts may be wider than the ones the forms were drawn with.
// A label, button or check box whose caption does not fit its rectangle is
// given more width (a wrapped caption more height) where no other control
// stands beside it, or else a slightly smaller text size, down to four
// fifths of its own.

// Remembers where and how large a control's form puts it, before its
// caption is fitted: the place and size every later fitting starts from.
// A control without them (one anchored to its parent's right or bottom
// edge) keeps its caption as it is.
void keepFormPlace(QWidget* control);

// Fits the captions of `made` and of the controls that earlier tables put
// on the same parents and moved or resized for their captions: one at its
// form's place and size takes no room a new control could need.
void fitCaptions(const QList<QWidget*>& made);

} // namespace ui
