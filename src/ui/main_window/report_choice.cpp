/*
 * Pairs a page's "Single Game" and "Complete Season" check boxes with its game-date popup, finding
 * each control by name in the main window. It also turns a popup's chosen text and tag into the
 * current team's game id or game header.
 */
#include "ui/main_window/report_choice.h"

#include "app/module1.h"
#include "games/game_header_model.h"
#include "games/games_model.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLabel>

namespace mainwindow {

void chooseReport(const MainWindow& window, const ReportChoice& choice, Report clicked)
{
    const bool singleGame = clicked == Report::SingleGame;
    auto* self = window.control<QCheckBox>(singleGame ? choice.singleGameBox : choice.seasonBox);
    // This runs on only when the clicked box ended up checked. Unchecking leaves the other box and
    // the popup as they are, so both boxes can end up unchecked.
    if (!self || !self->isChecked())
        return;
    if (auto* other = window.control<QCheckBox>(singleGame ? choice.seasonBox : choice.singleGameBox))
        other->setChecked(false);
    if (auto* label = window.control<QLabel>(choice.gameLabel))
        label->setEnabled(singleGame);
    if (auto* popup = window.control<ui::PopupMenu>(choice.gamePopup))
        popup->setEnabled(singleGame);
}

std::optional<qint64> chosenGame(const ui::PopupMenu& popup)
{
    if (popup.text().isEmpty())
        return std::nullopt;
    return games::FindGameId(Module1::db(), Module1::currentTeam(), popup.text(), popup.tag());
}

std::optional<print::GameHeader> chosenGameHeader(const ui::PopupMenu& popup)
{
    if (popup.text().isEmpty())
        return std::nullopt;
    return games::readGameHeader(Module1::db(), Module1::currentTeam(), popup.text(), popup.tag());
}

} // namespace mainwindow
