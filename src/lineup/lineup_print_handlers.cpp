// The batting order and fielding chart printouts of the "Batting Order" and
// "Positions" pages.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "games/game_header_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/lineup_printouts.h"
#include "print/game_header.h"
#include "print/printout_titles.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"
#include "ui/print_job.h"

#include <QCheckBox>

namespace {

// Prints the game chosen in the game-date popup `popupName`, titled with the
// team's name followed by `titleSuffix` (the job adds the game's date): no
// game chosen asks for one before the print dialog; after it the game is
// read as every page reads its chosen game (a game another program moved is
// said and the games listed anew, a game that could not be read is said;
// either prints no sheet), then `read(db, team, header)` with the database
// connected, then the printout is drawn with `draw(page, printout)`. A read
// that fails prints nothing.
template <class Read, class Draw>
void printChosenGame(MainWindow& w, const char* popupName, const QString& titleSuffix, Read read, Draw draw)
{
    auto* popup = w.control<ui::PopupMenu>(popupName);
    if (!popup || popup->listIndex() < 0) {
        ui::MsgBox(lineup::msg::selectDateToPrint());
        return;
    }
    const QString team = Module1::currentTeam();
    ui::PrintJob job = ui::StartPrintPage(ui::gameJobTitle(print::printoutTitle(team, titleSuffix), *popup),
                                          ui::korvathFileFailure());
    if (!job)
        return;
    const MainWindow::ChosenGame game = w.readChosenGame(Module1::db(), *popup, lineup::msg::readFailed());
    if (!game) {
        job.closeDatabase(); // no sheet
        return;
    }
    const print::GameHeader header = games::gameHeader(*game.game);
    ui::printRead(
        job, [&] { return read(Module1::db(), team, header); }, draw, lineup::msg::readFailed());
}

} // namespace

void MainWindow::PrintBOPushButton_Action()
{
    printChosenGame(
        *this, "PLRGameDatePopupMenu", print::titles::BattingOrder,
        [this](data::Database& db, const QString& team, const print::GameHeader& game) {
            auto* box = control<QCheckBox>("MultiInningCheckBox");
            return lineup::readBattingOrderPrintout(db, team, game, box && box->isChecked());
        },
        lineup::drawBattingOrder);
}

void MainWindow::PrintPositionPushButton_Action()
{
    printChosenGame(*this, "POSGameDatePopupMenu", print::titles::GamePositions, lineup::readFieldingChart,
                    lineup::drawFieldingChart);
}
