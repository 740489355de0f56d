/*
 * Reads a game's entry controls, found by name below the window, into a GameInput: the date and
 * time popups' texts become numbers, while the home-or-visitor popup and the two fields stay text.
 */
#include "games/game_entry_ui.h"

#include "ui/form.h"
#include "ui/popup_menu.h"

#include <QLineEdit>

namespace games {

GameInput readGameEntry(const QWidget* window)
{
    auto popup = [window](const char* name) {
        auto* p = ui::control<ui::PopupMenu>(window, QLatin1String(name));
        return p ? p->text() : QString();
    };
    auto field = [window](const char* name) {
        auto* e = ui::control<QLineEdit>(window, QLatin1String(name));
        return e ? e->text() : QString();
    };
    GameInput in;
    // A missing popup gives an empty string, and toInt turns that into 0, as it does any
    // non-numeric text.
    in.year = popup("YearPopupMenu").toInt();
    in.month = popup("MonthPopupMenu").toInt();
    in.day = popup("DayPopupMenu").toInt();
    in.hour = popup("HourPopupMenu").toInt();
    in.minute = popup("MinutePopupMenu").toInt();
    in.homeVisitor = popup("HVPopupMenu");
    in.opponent = field("OpponentEditField");
    in.location = field("LocationEditField");
    return in;
}

} // namespace games
