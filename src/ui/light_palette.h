#pragma once

class QPalette;

namespace ui {

// True when a palette draws light text on a dark window or field: a dark
// desktop theme.
bool isDarkPalette(const QPalette& palette);

// Keeps the program's windows in a light palette. The windows' colours (the
// lists' light green and blue rows, the blue, green, red and grey labels) are
// chosen for a light window: under a dark desktop theme the rows would take
// the theme's light text and the labels would stand on a dark window. When
// the application's palette is dark, now or after the desktop's theme
// changes while the program runs, it is replaced by the standard light one;
// a light palette is left as the desktop gives it.
void keepPaletteLight();

} // namespace ui
