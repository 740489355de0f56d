#pragma once

#include "games/games_model.h"

class QWidget;

namespace games {

// The game a window's entry controls give: the date and time popups
// (YearPopupMenu, MonthPopupMenu, DayPopupMenu, HourPopupMenu,
// MinutePopupMenu), HVPopupMenu and the fields OpponentEditField and
// LocationEditField, found by name below `window`. A control the window lacks
// reads as 0 or "". The Game Setup page and the edit-game window share it.
GameInput readGameEntry(const QWidget* window);

} // namespace games
