// The season schedule and season results printouts.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "games/season_printouts.h"
#include "print/printout_titles.h"
#include "ui/messages.h"
#include "ui/print_job.h"

namespace {

const QString ReadFailed = QStringLiteral("Could not read the games from Baseball file");

} // namespace

void MainWindow::PrintSeasonPushButton_Action()
{
    const QString team = Module1::currentTeam();
    ui::PrintJob page = ui::StartPrintPage(print::printoutTitle(team, print::titles::SeasonSchedule),
                                           ui::baseballFileFailure());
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
    ui::PrintJob page = ui::StartPrintPage(print::printoutTitle(team, print::titles::SeasonResults),
                                           ui::baseballFileFailure());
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
