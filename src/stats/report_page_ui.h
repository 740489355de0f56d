#pragma once

#include "app/module1.h"
#include "data/connection.h"
#include "print/game_header.h"
#include "print/printout_titles.h"
#include "stats/stats_messages.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"
#include "ui/print_job.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ui {
class PopupMenu;
}

// The report area that the "Batting Stats" and "Position Stats" pages share:
// the report choice ("Single Game" or "Complete Season", and the game-date
// popup naming the single game), "Stats" filling the page's table and
// "Print" drawing its printout. Both pages behave alike through these; each
// gives only what it reads and how it shows or draws it.
namespace stats {

// The controls of one page's report area, by name, and the page's text for
// a read that failed.
struct ReportPage {
    const char* singleGameBox; // "Single Game"
    const char* seasonBox;     // "Complete Season"
    const char* gameLabel;     // the label of the game-date popup
    const char* gamePopup;
    const char* table;
    QString (*readFailed)();
};

enum class Report { SingleGame, Season };

// The Action of either check box, `clicked` saying which: checking one
// unchecks the other and enables (single game) or disables (season) the
// game-date popup and its label. Unchecking changes nothing else.
void chooseReport(const MainWindow& window, const ReportPage& page, Report clicked);

// What "Stats" shows: the season, or one game as it is stored now.
struct ReportScope {
    bool season = true;
    std::optional<qint64> game;
};

// The scope "Stats" reads: the season when "Complete Season" is checked,
// otherwise the game of the popup, read as every page reads its chosen game
// (MainWindow::readChosenGame). With no game chosen the user is asked for
// one; a game another program moved, or one that could not be read, is
// said once. Each of those empties the table and gives nullopt. Expects
// `db` connected.
std::optional<ReportScope> statsScope(MainWindow& window, const ReportPage& page, ui::ListBox& table,
                                      data::Database& db);

// "Stats": connects, reads the table of the chosen scope with
// `read(db, team, scope)` (an optional table, nullopt when the database
// failed) and gives it to `show(list, table)`, which replaces the list's
// rows. When the connection or a read fails the user is told once and the
// list is emptied, so that nothing it showed before is taken for what is
// stored now; "Stats" pressed again reads anew.
template <class Read, class Show>
void showReport(MainWindow& window, const ReportPage& page, Read read, Show show)
{
    auto* list = window.control<ui::ListBox>(page.table);
    if (!list)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        list->deleteAllRows();
        ui::MsgBox(msg::noConnection());
        return;
    }
    const std::optional<ReportScope> scope = statsScope(window, page, *list, connection.db());
    if (!scope)
        return;
    const auto table = read(connection.db(), Module1::currentTeam(), *scope);
    if (!table) {
        list->deleteAllRows();
        ui::MsgBox(page.readFailed());
        return;
    }
    show(*list, *table);
}

// The game "Print" prints: none for the season (when "Single Game" is not
// checked), otherwise the popup's game, read as statsScope reads it. nullopt
// when the printout stops there: no game chosen, the game moved by another
// program, or not read (the user has been told which). Expects Module1::db()
// connected.
std::optional<std::optional<print::GameHeader>> printScope(MainWindow& window, const ReportPage& page);

// The title that names the job "Print" starts: the printout's title, the
// team followed by `titleSuffix`, and for a single game the game's date
// (ui::gameJobTitle).
QString printJobTitle(const MainWindow& window, const ReportPage& page, const QString& titleSuffix);

// "Print": the print dialog (the job named by printJobTitle) and the
// connection first, then `read(db, team, game)` (an optional printout,
// nullopt when the database failed; `game` is none for the season) with the
// database closed before `draw(page, printout)` draws it. A failed read is
// told and draws nothing.
template <class Read, class Draw>
void printReport(MainWindow& window, const ReportPage& page, const QString& titleSuffix, Read read,
                 Draw draw)
{
    ui::PrintJob job = ui::StartPrintPage(printJobTitle(window, page, titleSuffix), ui::korvathFileFailure());
    if (!job)
        return;
    const auto game = printScope(window, page);
    if (!game) {
        job.closeDatabase();
        return;
    }
    ui::printRead(
        job, [&] { return read(Module1::db(), Module1::currentTeam(), *game); }, draw, page.readFailed());
}

} // namespace stats
