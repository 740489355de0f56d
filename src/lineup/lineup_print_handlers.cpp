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

namespace {

// Prints the game chosen in the game-date popup `popupName`: no game chosen
// asks for one before the print dialog; after it the game's header is read
// (a game that is gone asks again, and no sheet is printed), then
// `read(db, team, header)` with the database connected, then the printout
// is drawn with `draw(page, printout)`. A read that fails prints nothing.
template <class Read, class Draw>
void printChosenGame(const MainWindow& w, const char* popupName, Read read, Draw draw)
{
    auto* popup = w.control<ui::PopupMenu>(popupName);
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
        ui::MsgBox(lineup::msg::selectDateToPrint()); // the game is gone: no sheet
        return;
    }
    const auto printout = read(Module1::db(), team, *game);
    job.closeDatabase();
    if (!printout) {
        ui::MsgBox(lineup::msg::readFailed());
        return;
    }
    draw(*job, *printout);
}

} // namespace

void MainWindow::PrintBOPushButton_Action()
{
    printChosenGame(
        *this, "PLRGameDatePopupMenu",
        [this](data::Database& db, const QString& team, const print::GameHeader& game) {
            auto* box = control<QCheckBox>("MultiInningCheckBox");
            return lineup::readBattingOrderPrintout(db, team, game, box && box->isChecked());
        },
        lineup::drawBattingOrder);
}

void MainWindow::PrintPositionPushButton_Action()
{
    printChosenGame(*this, "POSGameDatePopupMenu", lineup::readFieldingChart, lineup::drawFieldingChart);
}
