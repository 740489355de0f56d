// The season schedule and season results printouts.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "games/season_printouts.h"
#include "print/printout_titles.h"
#include "print/start_print_page_ui.h"
#include "ui/messages.h"

namespace {

const QString ReadFailed = QStringLiteral("Could not read the games from Baseball file");

} // namespace

void MainWindow::PrintSeasonPushButton_Action()
{
    const QString team = Module1::currentTeam();
    print::PrintJob page = print::StartPrintPage(print::printoutTitle(team, print::titles::SeasonSchedule),
                                                 print::baseballFileFailure());
    if (!page)
        return;
    const auto schedule = games::readSeasonSchedule(Module1::db(), team);
    page.closeDatabase();
    if (!schedule) {
        ui::MsgBox(ReadFailed);
        return;
    }
    games::drawSeasonSchedule(*page, *schedule);
}

void MainWindow::PrintResultsPushButton_Action()
{
    const QString team = Module1::currentTeam();
    print::PrintJob page = print::StartPrintPage(print::printoutTitle(team, print::titles::SeasonResults),
                                                 print::baseballFileFailure());
    if (!page)
        return;
    const auto results = games::readSeasonResults(Module1::db(), team);
    page.closeDatabase();
    if (!results) {
        ui::MsgBox(ReadFailed);
        return;
    }
    games::drawSeasonResults(*page, team, *results);
}
