#pragma once

class QWidget;

namespace ui {

// Keeps the text of a field readable while the field is disabled: a
// disabled field still shows what the user entered. The desktop's disabled
// text colour stays where it reaches 4.5:1 against the disabled field's
// background; otherwise it is moved toward the field's own text colour just
// far enough to reach that, so it stays greyer than the enabled text on the
// disabled background and the field still looks disabled. Followed anew
// whenever the palette changes (a new desktop theme, the light palette).
void keepDisabledTextReadable(QWidget* field);

} // namespace ui
