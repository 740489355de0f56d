// The season schedule and season results printouts.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "games/season_printouts.h"
#include "print/printout_titles.h"
#include "ui/messages.h"
#include "ui/print_job.h"

namespace {

// The message printRead is given by both handlers for a failed read.
const QString ReadFailed = QStringLiteral("Could not read the games from Baseball file");

} // namespace

void MainWindow::PrintSeasonPushButton_Action()
{
    const QString team = Module1::currentTeam();
    // StartPrintPage gets the titled page and the failure message to use; an empty PrintJob means
    // no page was started, and the handler stops.
    ui::PrintJob page = ui::StartPrintPage(print::printoutTitle(team, print::titles::SeasonSchedule),
                                           ui::baseballFileFailure());
    if (!page)
        return;
    // The lambda captures `team` by reference, and printRead runs it while this handler is still
    // in scope.
    ui::printRead(
        page, [&] { return games::readSeasonSchedule(Module1::db(), team); }, games::drawSeasonSchedule,
        ReadFailed);
}

void MainWindow::PrintResultsPushButton_Action()
{
    const QString team = Module1::currentTeam();
    ui::PrintJob page = ui::StartPrintPage(print::printoutTitle(team, print::titles::SeasonResults),
                                           ui::baseballFileFailure());
    if (!page)
        return;
    ui::printRead(
        page, [&] { return games::readSeasonResults(Module1::db(), team); },
        [&](print::PageCanvas& canvas, const auto& results) {
            games::drawSeasonResults(canvas, team, results);
        },
        ReadFailed);
}
