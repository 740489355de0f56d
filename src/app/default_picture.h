#pragma once

#include <QImage>

namespace app {

// The default player picture, shipped with the program. Read once and kept;
// a null image while it cannot be read (the next call tries again).
QImage DRDP();

} // namespace app
