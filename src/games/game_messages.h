/*
 * Gives the texts that the games pages and the edit-game window show in message boxes, each as an
 * inline function that returns a QString literal.
 */
#pragma once

#include <QString>

// What the games pages and the edit-game window say to the user.
namespace games::msg {

inline QString noConnection() { return QStringLiteral("Could not connect to Baseball file"); }
// The attendance load uses this wording and the attendance save the next one; since each text is
// its own function, changing one leaves the others as they are.
inline QString noConnectionAttendanceLoad() { return QStringLiteral("Could not connect to Baseball"); }
inline QString noConnectionAttendanceSave() { return QStringLiteral("Could not connect Baseball"); }
inline QString selectGameToDelete() { return QStringLiteral("Select a Game to Delete"); }
inline QString selectGameToEdit() { return QStringLiteral("Select a Game to Edit"); }
inline QString selectGameAndScores() { return QStringLiteral("Select a Game Date and enter all Scores."); }
inline QString selectGameForPlayers() { return QStringLiteral("Select a Game to save its Players"); }
// Shown when the chosen year, month and day make no real date, so the date is refused rather than
// rolled over.
inline QString invalidDate()
{
    return QStringLiteral("This date does not exist. Please select a valid Game Date.");
}
inline QString gameNotFound() { return QStringLiteral("The selected Game could not be found."); }
inline QString wholeScores() { return QStringLiteral("Scores must be whole numbers."); }
inline QString saveFailed() { return QStringLiteral("Could not update Baseball file"); }
// Used when a save finds no game read for the current choice; the text tells the user that nothing
// was stored and to choose the game again.
inline QString attendanceNotLoaded()
{
    return QStringLiteral(
        "The players of this game could not be read; choose the Game again, then Save. Nothing was saved.");
}
inline QString readFailed() { return QStringLiteral("Could not read Baseball file"); }
inline QString gameNotRead()
{
    return QStringLiteral(
        "This Game could not be read; choose the Game again, then Save. Nothing was saved.");
}

} // namespace games::msg
