// The batting order and fielding chart printouts of the "Batting Order" and
// "Positions" pages.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_printouts.h"
#include "print/game_header.h"
#include "print/start_print_page.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QCheckBox>

void MainWindow::PrintBOPushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("PLRGameDatePopupMenu");
    if (!popup || popup->listIndex() < 0) {
        ui::MsgBox(lineup::msg::selectDateToPrint());
        return;
    }
    print::PrintJob job = print::StartPrintPage(print::korvathFileFailure());
    if (!job)
        return;
    const QString team = Module1::currentTeam();
    const auto game = print::readGameHeader(Module1::db(), team, popup->text(), popup->tag());
    if (!game) {
        job.closeDatabase();
        ui::MsgBox(lineup::msg::selectDateToPrint());   // the game is gone: no sheet
        return;
    }
    auto* box = control<QCheckBox>("MultiInningCheckBox");
    const auto printout = lineup::readBattingOrderPrintout(Module1::db(), team, *game, box && box->isChecked());
    job.closeDatabase();
    if (!printout) {
        ui::MsgBox(lineup::msg::readFailed());
        return;
    }
    lineup::drawBattingOrder(*job, *printout);
}

void MainWindow::PrintPositionPushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("POSGameDatePopupMenu");
    if (!popup || popup->listIndex() < 0) {
        ui::MsgBox(lineup::msg::selectDateToPrint());
        return;
    }
    print::PrintJob job = print::StartPrintPage(print::korvathFileFailure());
    if (!job)
        return;
    const QString team = Module1::currentTeam();
    const auto game = print::readGameHeader(Module1::db(), team, popup->text(), popup->tag());
    if (!game) {
        job.closeDatabase();
        ui::MsgBox(lineup::msg::selectDateToPrint());
        return;
    }
    const auto chart = lineup::readFieldingChart(Module1::db(), team, *game);
    job.closeDatabase();
    if (!chart) {
        ui::MsgBox(lineup::msg::readFailed());
        return;
    }
    lineup::drawFieldingChart(*job, *chart);
}
