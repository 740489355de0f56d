#pragma once

#include "print/game_header.h"

#include <QtGlobal>

#include <optional>

class MainWindow;
namespace ui {
class PopupMenu;
}

// What the "Batting Stats" and "Position Stats" pages share in their
// handlers: the report choice ("Single Game" or "Complete Season" and the
// game-date popup naming the single game) and reading the game a popup names.
namespace mainwindow {

// The controls of one page's report choice, by name.
struct ReportChoice {
    const char* singleGameBox; // "Single Game"
    const char* seasonBox;     // "Complete Season"
    const char* gameLabel;     // the label of the game-date popup
    const char* gamePopup;
};

enum class Report { SingleGame, Season };

// The Action of either check box, `clicked` saying which: checking one
// unchecks the other and enables (single game) or disables (season) the
// game-date popup and its label. Unchecking changes nothing else.
void chooseReport(const MainWindow& window, const ReportChoice& choice, Report clicked);

// The game chosen in a game-date popup, within the current team; nullopt
// when none is chosen or it is no game of the team. Expects Module1::db()
// connected.
std::optional<qint64> chosenGame(const ui::PopupMenu& popup);

// The header of that game for a single-game printout; nullopt as above, or
// when the database failed. Expects Module1::db() connected.
std::optional<print::GameHeader> chosenGameHeader(const ui::PopupMenu& popup);

} // namespace mainwindow
